// The player's skills: the loadout's five slots on the HUD's skill buttons (bound by kind, an empty slot
// to the empty behaviour), one combo per active skill in slot order, and the skill copies, which the
// loadout lends to the handlers: over loading, re-derivation, property rebuilds, slot changes and the
// battle's end each copy goes back to the skill pool exactly once.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_Skill.h"
#include "actor/components/ActorHandler_SkillTransfer.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "battle/hud/Slot_Battle.h"
#include "battle/hud/Slot_Battle_Handler.h"
#include "battle/loadout/BattleInfo_Base.h"
#include "battle/seams/CombatToBattleImpl.h"
#include "combat/seams/ActorToCombatImpl.h"
#include "combat/setup/CombatSetup.h"
#include "combat/skills/SkillCombo.h"
#include "combat/skills/SkillPool.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "engine/assets/AssetPackage.h"
#include "engine/core/Log.h"
#include "foundation/assets/BundleHelper.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

using Json = nlohmann::json;
using Quor::Controller_LocalPlayer;
using Quor::Slot_Battle;
using SkillType = Quor::Data_Skill_Base::SkillType;

// The loadout under test: slot 0 the normal attack, then an active skill, an empty slot, a halo and a
// second active skill.
constexpr std::int64_t kNormalAtk = 9100, kFireball = 9101, kHalo = 9102, kIceball = 9103;
constexpr std::array<std::int64_t, 5> kSlots{kNormalAtk, kFireball, -1, kHalo, kIceball};
constexpr std::array<std::int64_t, 4> kSkills{kNormalAtk, kFireball, kHalo, kIceball};

class PlayerSkillTest : public actortest::ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        UseDefaultPackage();  // the player's template and record, the button's template
        Quor::CombatSetup::Register();
        Slot_Battle::RegisterHudTemplateTypes();
        player_ = Controller_LocalPlayer::Instance();
        Quor::Data::Data_Config_PlayerActor::Instance();
        for (std::size_t k = 0; k < buttons_.size(); ++k) {
            engine::GameObject* object = Quor::BundleHelper::Instantiate_Sync("Slot_Battle");
            ASSERT_NE(object, nullptr);
            object->transform()->SetParent(world_->transform(), false);
            buttons_[k] = object->GetComponent<Slot_Battle>();
            actorSeams.battle.skillButtons[k] = buttons_[k];
        }
        actorSeams.battle.skillCopy = [this](int k) -> std::shared_ptr<Quor::Data::SoDataBase> {
            return main_ ? main_->DataSkill(k) : nullptr;
        };
        actorSeams.battle.bindEmptyButton = [](Slot_Battle& slot) { slot.Bind(nullptr); };
        actorSeams.battle.rebuild = [this] {
            if (main_) main_->UpdateProperty_LocalPlayer();
        };

        previousDefault_ = engine::AssetPackage::Default();
        auto skill = [this](std::int64_t id, const char* type) {
            const Json json{
                {"$type", type}, {"m_name", std::to_string(id)}, {"m_skillType", 0}, {"m_range", 3}};
            builder_.Entry("玩家技能_" + std::to_string(id), "data", "skills/" + std::to_string(id) + ".json",
                           {}, json.dump().c_str());
        };
        skill(kNormalAtk, "Data_Skill_NormalAtk");
        skill(kFireball, "Data_Skill_Common");
        skill(kHalo, "Data_Skill_Halo");
        skill(kIceball, "Data_Skill_Common");
        package_ = builder_.Open();
        engine::AssetPackage::SetDefault(package_.get());
        for (const std::int64_t id : kSkills) {
            auto a = Quor::SkillPool::Get(SkillType::玩家技能, id);
            auto b = Quor::SkillPool::Get(SkillType::玩家技能, id);
            Quor::SkillPool::Recycle(a);
            Quor::SkillPool::Recycle(b);
        }
        for (int k = 0; k < 5; ++k) {
            main_->Update_SkillId(k, kSlots[static_cast<std::size_t>(k)]);
            main_->Update_DataSkill(k);
        }
        player_->Active({0, 0});  // rebuilds from the loadout
        // The pool outlives each test: counts are taken against what is idle now (at least one copy each).
        for (std::size_t i = 0; i < kSkills.size(); ++i) base_[i] = Idle(kSkills[i]);
    }
    void TearDown() override {
        if (player_ != nullptr && player_->m_actorHandler_skill) Holder().ClearData();
        main_.reset();
        engine::AssetPackage::SetDefault(previousDefault_);
        ActorTest::TearDown();
    }

    static int Idle(std::int64_t id) { return Quor::SkillPool::IdleCount(SkillType::玩家技能, id); }
    // Every skill's idle count against the set-up's, by `delta`.
    void ExpectIdle(int delta, const std::string& step) {
        for (std::size_t i = 0; i < kSkills.size(); ++i)
            EXPECT_EQ(Idle(kSkills[i]), base_[i] + delta) << step << ", skill " << kSkills[i];
    }
    int Base(std::int64_t id) const {
        for (std::size_t i = 0; i < kSkills.size(); ++i)
            if (kSkills[i] == id) return base_[i];
        return 0;
    }
    Quor::ActorHandler_Skill& Holder() { return *player_->m_actorHandler_skill; }
    // The skill ids of the queued combos' items, in queue order.
    std::vector<std::int64_t> QueuedComboSkills() {
        std::vector<std::int64_t> ids;
        for (const auto& combo : Holder().m_queue_skillCombo) {
            for (const auto& item : actorToCombat_.SkillComboItems(*combo)) ids.push_back(item.skillId);
        }
        return ids;
    }

    engine::LogCapture log_;
    Quor::ActorToCombatImpl actorToCombat_;
    Quor::ScopedSeam<Quor::ActorToCombat> combatSeam_{&actorToCombat_};
    Quor::CombatToBattleImpl combatToBattle_;
    Quor::ScopedSeam<Quor::CombatToBattle> buttonSeam_{&combatToBattle_};
    Controller_LocalPlayer* player_ = nullptr;
    std::array<Slot_Battle*, 5> buttons_{};
    std::unique_ptr<Quor::BattleInfo_Main> main_ = std::make_unique<Quor::BattleInfo_Main>();
    quor::test::PackageBuilder builder_;
    std::unique_ptr<engine::AssetPackage> package_;
    std::array<int, kSkills.size()> base_{};

  private:
    engine::AssetPackage* previousDefault_ = nullptr;
};

TEST_F(PlayerSkillTest, LoadingBindsTheFiveButtonsByKindAndQueuesOneComboPerActiveSkillInSlotOrder) {
    player_->Load_Skill();

    EXPECT_NE(dynamic_cast<Quor::Slot_Battle_Handler_NormalAtk*>(buttons_[0]->SlotHandler()), nullptr);
    EXPECT_NE(dynamic_cast<Quor::Slot_Battle_Handler_Common*>(buttons_[1]->SlotHandler()), nullptr);
    EXPECT_NE(dynamic_cast<Quor::Slot_Battle_Handler_Null*>(buttons_[2]->SlotHandler()), nullptr);
    EXPECT_NE(dynamic_cast<Quor::Slot_Battle_Handler_Halo*>(buttons_[3]->SlotHandler()), nullptr);
    EXPECT_NE(dynamic_cast<Quor::Slot_Battle_Handler_Common*>(buttons_[4]->SlotHandler()), nullptr);
    EXPECT_EQ(actorSeams.battle.emptyButtonBindings, 1);

    // The handlers run the loadout's own copies, in slot order.
    ASSERT_EQ(Holder().m_dict_skillHandler.size(), 4u);
    const std::array<int, 4> filled{0, 1, 3, 4};
    for (std::size_t i = 0; i < filled.size(); ++i) {
        EXPECT_EQ(Holder().m_dict_skillHandler[i]->SkillData(), main_->DataSkill(filled[i]).get()) << i;
    }

    EXPECT_EQ(QueuedComboSkills(), (std::vector<std::int64_t>{kFireball, kIceball}));
    for (const auto& queued : Holder().m_queue_skillCombo) {
        const auto& combo = dynamic_cast<const Quor::SkillCombo&>(*queued);
        EXPECT_EQ(combo.m_comboType, Quor::SkillCombo::ComboType::技能组);
        EXPECT_EQ(combo.m_priority, 1);
        EXPECT_TRUE(combo.m_data_judge.empty()) << "the package has no judge of the player's skills";
        ASSERT_EQ(combo.m_list_comboItem.size(), 1u);
        EXPECT_EQ(combo.m_list_comboItem[0].m_waitTime, 0);
    }
    EXPECT_EQ(dynamic_cast<const Quor::SkillCombo&>(*Holder().m_queue_skillCombo[0])
                  .m_list_comboItem[0]
                  .Data_Skill(),
              main_->DataSkill(1));
    ExpectIdle(0, "loading takes no copy");
}

TEST_F(PlayerSkillTest, EachCopyGoesBackOnceOverDerivationRebuildSlotChangeAndTheBattlesEnd) {
    player_->Load_Skill();
    // Counted after loading: the pool may hold combos given back by an earlier case in this process.
    const int idleCombos = Quor::SkillPool::IdleComboCount();
    Holder().ClearData();
    ExpectIdle(0, "the handlers leave the loadout's copies alone");
    EXPECT_EQ(Quor::SkillPool::IdleComboCount(), idleCombos + 2);

    // A change of the trait transfers derives every handler's copy again: each handler takes a fresh copy
    // of its own; the loadout keeps its copy.
    player_->Load_Skill();
    for (const auto& handler : Holder().m_dict_skillHandler)
        player_->m_actorHandler_skillTransfer->Derive_SkillHandler(*handler);
    ExpectIdle(-1, "each handler took a fresh copy");
    for (int k : {0, 1, 3, 4}) {
        EXPECT_NE(Holder().Get_SkillHandler(kSlots[static_cast<std::size_t>(k)])->SkillData(),
                  main_->DataSkill(k).get());
    }
    main_->UpdateProperty_LocalPlayer();  // the handlers' own copies and the slots' copies back
    ExpectIdle(0, "rebuild");
    EXPECT_TRUE(Holder().m_dict_skillHandler.empty());

    // The battle's end: the player leaves play and is rebuilt from the loadout.
    player_->Load_Skill();
    player_->m_actorHandler_event->ToRecycle();
    ExpectIdle(0, "battle's end");
    EXPECT_TRUE(Holder().m_queue_skillCombo.empty());

    // A slot change between battles, then the next battle's loading.
    main_->Update_SkillId(4, -1);
    main_->Update_DataSkill(4);
    main_->UpdateProperty_LocalPlayer();
    EXPECT_EQ(Idle(kIceball), Base(kIceball) + 1);
    player_->Active({0, 0});
    player_->Load_Skill();
    EXPECT_NE(dynamic_cast<Quor::Slot_Battle_Handler_Null*>(buttons_[4]->SlotHandler()), nullptr);
    EXPECT_EQ(QueuedComboSkills(), (std::vector<std::int64_t>{kFireball}));
    player_->m_actorHandler_event->ToRecycle();

    main_.reset();  // the loadout gives back what it holds
    ExpectIdle(1, "the loadout's end");
    EXPECT_FALSE(log_.Contains("already in the pool")) << "no copy went back twice";
}

}  // namespace
