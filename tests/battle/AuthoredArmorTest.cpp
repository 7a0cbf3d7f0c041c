// The package's authored armour types on the game's own wiring: a piece of each type that has effects is
// worn alone in a free-test battle, and what its effects did is read off the player, a monster and the
// player's events, against the same piece (same random properties) of a type without effects. The numbers
// expected are the type's own quality values, so the effects are checked to do what the descriptions say.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_ExecuteTransfer.h"
#include "actor/components/ActorHandler_GeneraterTransfer.h"
#include "actor/components/ActorHandler_Immunity.h"
#include "actor/components/DoubleClickDash.h"
#include "actor/components/Enum_State.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/kinds/Controller_Monster.h"
#include "actor/records/ActorSetup.h"
#include "actor/seams/ActorToCombat.h"
#include "battle/loadout/BattleHandler.h"
#include "battle/loadout/BattleInfo_Base.h"
#include "battle/seams/BattleToScreens.h"
#include "battle/spawn/SpawnHandler.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/skills/SkillHelper.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/Data_Armor.h"
#include "data/rules/ValueChanger.h"
#include "data/stores/Config_Inventory.h"
#include "foundation/assets/BuiltinResources.h"
#include "foundation/assets/SceneAssetBuilder.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/BattleHelper.h"
#include "tests/battle/GameBattleFixture.h"
#include "tests/foundation/startup/StartupFixture.h"

namespace {

using Quor::BattleScene;
using Quor::Controller_Base;
using Quor::Controller_LocalPlayer;
using Quor::Enum_State;
using Quor::ExecuteInfo;
using Quality = Quor::Data::Enum_ItemQuality::Enum;
using DashTransfer = Quor::ActorHandler_ExecuteTransfer::DashTransfer;

// SetUp puts these three in skill slots 0, 1 and 2, and Wear reads the cooldown from slot 1 and
// the chant tag from slot 2, so the order in SetUp must stay in step with those indices.
constexpr std::int64_t kNormalAtk = 900001, kCommonSkill = 900002, kChantSkill = 900004;
// A tutorial type: the same piece without any effect.
constexpr std::int64_t kPlainType = 101;

// What one worn piece left on the player, a monster and the player's events.
struct Reading {
    // The zero defaults matter when Wear returns early for want of a monster: the later fields
    // stay 0, and a ratio of two such readings is NaN, which fails EXPECT_NEAR instead of passing
    // unnoticed.
    float attack = 0, attackAtHalfHealth = 0, defence = 0, toughness = 0, motionSpeed = 0, chantReduction = 0;
    float defenceCap = 0, generatedScale = 0, commonCooldown = 0;
    bool chantSkillChants = false;
    DashTransfer dash = DashTransfer::None;
    int dashCount = 0;
    float dashTime = 0;
    int barrier = 0;
    // Time still left when it is read, not the full length granted.
    float invincible = 0;
    float healedInASecond = 0, maxHealth = 0;
    int blockedOfTwoHits = 0;
    // Counts any hit that came out below its starting 10, whatever the size of the cut.
    int halvedOfManyHits = 0;
    float followUpDamage = 0;
    // 1 means the hit was left unchanged.
    float factorOnAWeakTarget = 0;
    float monsterAttack = 0;
};

// SetUp fills the skill slots once; Wear then swaps only the armour, so two calls in one test
// differ by nothing but the piece passed in.
class AuthoredArmorTest : public battletest::GameBattleTest {
  protected:
    // Large enough that an effect with a chance is all but sure to show up: at a 5% chance, 200
    // hits without one would happen about 0.0035% of the time.
    static constexpr int kHits = 200;

    void SetUp() override {
        GameBattleTest::SetUp();
        Quor::BattleInfo_Main& main = *Quor::GameManager::BattleHandler().m_mainInfo;
        const std::int64_t skills[] = {kNormalAtk, kCommonSkill, kChantSkill, -1, -1};
        for (int k = 0; k < 5; ++k) {
            // The id has to be stored first, because Update_DataSkill is given only the slot
            // number.
            main.Update_SkillId(k, skills[k]);
            main.Update_DataSkill(k);
        }
    }

    // Wears `piece` alone in a fresh free-test battle and reads what it did.
    Reading Wear(std::shared_ptr<Quor::Data::Slot_Handler_Armor> piece) {
        Reading r;
        Quor::BattleInfo_Main& main = *Quor::GameManager::BattleHandler().m_mainInfo;
        // Without this the piece from the previous call could still be worn and its effects would
        // mix into this reading.
        for (auto& slot : main.m_array_slotHandler_armor) slot.reset();
        main.m_array_slotHandler_armor[0] = std::move(piece);
        // The piece must be in its slot before the battle starts, since the readings below rely on
        // its effects having been applied by then.
        Quor::BattleHelper::Start(BattleScene::训练测试, 1);
        Frames(2);
        Controller_LocalPlayer& player = *Controller_LocalPlayer::Instance();
        // The player is set to half health further down and must last through the remaining
        // measurements.
        player.set_AllForceBan(Controller_Base::ForceBanType::免死亡);
        Quor::ActorToCombat& combat = Quor::ActorToCombat::Get();

        // These totals are taken before health is lowered, so a bonus that grows with lost health
        // does not show in them yet.
        r.attack = player.Attack_Total();
        r.defence = player.Defence_Total();
        r.toughness = player.Toughness_Total();
        r.motionSpeed = player.MotionSpeed_Total();
        r.chantReduction = player.ChantReduction_Total();
        r.defenceCap = player.Defence_UpLimit();
        r.generatedScale = player.m_actorHandler_generaterTransfer->ScaleMultiple_Generater();
        r.commonCooldown = main.m_array_dataSkill[1]->Time_CD();
        // Masks out the other tags of the skill, so the result says only whether the chant flag is
        // set.
        r.chantSkillChants = (main.m_array_dataSkill[2]->m_skillTag & Quor::SkillHelper::SkillTag::吟唱) !=
                             Quor::SkillHelper::SkillTag::空;
        r.dash = player.m_actorHandler_executeTransfer->DashTransfer_Current;
        r.dashCount = player.m_doubleClickDash->DashMaxCount();
        r.dashTime = player.m_doubleClickDash->DashTime();
        r.barrier =
            combat.OnlyCount_GetCount(player, static_cast<std::uint8_t>(Enum_State::OnlyCountType::屏障));
        r.invincible =
            combat.OnlyTime_GetTime(player, static_cast<std::uint8_t>(Enum_State::OnlyTimeType::无敌));

        // A monster far off that cannot die, spawned after the piece was applied.
        const auto* monsters = Quor::ActorSetup::m_list_allMonster();
        // ASSERT macros return without a value and cannot be used in a function that returns a
        // Reading, hence EXPECT followed by an explicit return.
        EXPECT_TRUE(monsters != nullptr && !monsters->empty());
        if (monsters == nullptr || monsters->empty()) return r;
        // Both readings of a case use the first registered monster with no trait, so their attack
        // values can be compared directly.
        Quor::Controller_Monster* monster =
            Quor::GameManager::SpawnHandler().AddMonster_Custom(monsters->front(), nullptr, 0, 30);
        EXPECT_NE(monster, nullptr);
        if (monster == nullptr) return r;
        // The critical hit and the drop to a fifth of its health must not remove the monster
        // before it has been measured.
        monster->set_AllForceBan(Controller_Base::ForceBanType::免死亡);
        Frames(1);
        r.monsterAttack = monster->Attack_Total();

        // From half health for a second.
        r.maxHealth = player.MaxHealth_Total();
        player.set_CurrentHealth(r.maxHealth * 0.5f);
        // Read with no frame in between, so healing cannot move the health away from one half
        // first.
        r.attackAtHalfHealth = player.Attack_Total();
        const float half = player.CurrentHealth();
        // Sixty frames stand for the one second that healedInASecond is measured over.
        Frames(60);
        r.healedInASecond = player.CurrentHealth() - half;

        // Two hits a moment apart, asked of the damage immunity.
        const ExecuteInfo::Info none;
        // No frame runs between the two checks, so a cooldown started by the first is still
        // running at the second: an effect with a cooldown gives 1, one without would give 2.
        for (int k = 0; k < 2; ++k) {
            if (player.m_actorHandler_immunity->Check(Quor::ActorHandler_Immunity::ImmunityType::伤害无效化,
                                                      monster, none))
                ++r.blockedOfTwoHits;
        }

        // Damage the player takes: each event's queued changes applied to 10.
        auto& valueChange = player.m_actorHandler_event->_onEvent_valueChange;
        for (int k = 0; k < kHits; ++k) {
            // The queue is shared, static state; changes left by the previous hit would otherwise
            // be applied again to this one.
            Quor::Data::ValueChanger::ClearQueue();
            ExecuteInfo::InvokeParams_ValueChange hit(ExecuteInfo::ValueChangeType::自身生命受到的伤害值,
                                                      monster, none);
            hit.m_atkRecInfoType = ExecuteInfo::AtkRecInfo::InfoType::有来源的;
            // The event only queues changes. CalculateQueue then applies them to `value` in place,
            // so an effect that halves damage turns 10 into 5.
            valueChange.Invoke(hit);
            float value = 10;
            Quor::Data::ValueChanger::CalculateQueue(value);
            if (value < 10) ++r.halvedOfManyHits;
        }

        // A critical hit the player lands on the monster.
        const float before = monster->CurrentHealth();
        ExecuteInfo::InvokeParams_Execute crit(ExecuteInfo::ExecuteEventType::对目标生命造成伤害时, monster,
                                               none);
        // The two flags are joined through their integer values, so the event describes a hit that
        // is critical and has a source at once.
        crit.m_atkRecInfoType = static_cast<ExecuteInfo::AtkRecInfo::InfoType>(
            static_cast<std::uint16_t>(ExecuteInfo::AtkRecInfo::InfoType::暴击的) |
            static_cast<std::uint16_t>(ExecuteInfo::AtkRecInfo::InfoType::有来源的));
        player.m_actorHandler_event->_onEvent_execute.Invoke(crit);
        // Gives follow-up damage a frame to land before the monster's health is compared with
        // `before`.
        Frames(1);
        r.followUpDamage = before - monster->CurrentHealth();

        // A hit on the monster at a fifth of its health.
        monster->set_CurrentHealth(monster->MaxHealth_Total() * 0.2f);
        Quor::Data::ValueChanger::ClearQueue();
        ExecuteInfo::InvokeParams_ValueChange blow(ExecuteInfo::ValueChangeType::对目标生命造成的伤害值,
                                                   monster, none);
        blow.m_atkRecInfoType = ExecuteInfo::AtkRecInfo::InfoType::有来源的;
        valueChange.Invoke(blow);
        float value = 100;
        // Starting from 100 makes the result a factor: a 30% bonus gives 130, stored as 1.3.
        Quor::Data::ValueChanger::CalculateQueue(value);
        r.factorOnAWeakTarget = value / 100;
        // Leaves nothing queued for the next reading.
        Quor::Data::ValueChanger::ClearQueue();

        Quor::BattleHelper::Stop();
        Frames(1);
        return r;
    }
};

// One type may have several rows, as 111 does, when its effects differ between qualities.
struct ArmorCase {
    std::int64_t id;
    Quality quality;
    // What the piece did (`with`) against the plain piece (`plain`); `g(k)` is the type's quality value of
    // group k at the case's quality.
    std::function<void(const Reading& with, const Reading& plain, const std::function<float(int)>& g)> check;
};

// First checks that the table and the package list the same types, then wears the plain piece and
// the authored one for each row and hands both readings to the row's check.
TEST_F(AuthoredArmorTest, EveryArmourTypeWithEffectsDoesWhatItsDescriptionSays) {
    using Q = Quality;
    constexpr float kNear = 1e-3f;
    // In the checks `g` counts groups from 0, so g(2) is group 3. Shares are compared as ratios to
    // the plain piece, flat amounts as differences from it.
    const std::vector<ArmorCase> cases = {
        {111, Q::白色,
         [](const Reading& w, const Reading& p, auto g) {
             EXPECT_NEAR(w.attack / p.attack, 1 + g(0), kNear);
         }},
        // Orange: half the health lost adds half of group 3 on top.
        {111, Q::橙色,
         [](const Reading& w, const Reading& p, auto g) {
             // At full health the lost-health part adds nothing, so only group 1 shows.
             EXPECT_NEAR(w.attack / p.attack, 1 + g(0), kNear);
             // The two bonuses add up before they multiply: with g(0) = 0.1 and g(2) = 0.4 the
             // ratio is 1 + 0.1 + 0.5 * 0.4 = 1.3, not 1.1 * 1.2 = 1.32.
             EXPECT_NEAR(w.attackAtHalfHealth / p.attackAtHalfHealth, 1 + g(0) + 0.5f * g(2), kNear);
         }},
        {112, Q::蓝色,
         [](const Reading& w, const Reading& p, auto g) {
             // Compared with the value itself, not with the plain piece, so this also relies on
             // the player having no toughness of its own.
             EXPECT_NEAR(w.toughness, g(0), kNear);
             EXPECT_NEAR(w.defence / p.defence, 1 + g(1), kNear);
         }},
        {113, Q::紫色,
         [](const Reading& w, const Reading& p, auto g) {
             EXPECT_NEAR(w.commonCooldown / p.commonCooldown, 1 - g(0), kNear);
         }},
        {114, Q::绿色,
         [](const Reading& w, const Reading& p, auto g) {
             EXPECT_NEAR(w.motionSpeed / p.motionSpeed, 1 + g(0), kNear);
             EXPECT_EQ(p.dash, DashTransfer::None);
             EXPECT_EQ(w.dash, DashTransfer::ToTeleport);
         }},
        {115, Q::橙色,
         [](const Reading& w, const Reading& p, auto g) {
             // The value is an area: each side grows by its square root.
             EXPECT_NEAR(p.generatedScale, 1, kNear);
             // With g(0) = 0.44 each side is scaled by 1.2, and 1.2 squared is 1.44.
             EXPECT_NEAR(w.generatedScale * w.generatedScale, 1 + g(0), kNear);
         }},
        {116, Q::白色,
         [](const Reading& w, const Reading& p, auto g) {
             EXPECT_NEAR(p.healedInASecond, 0, 1);
             // The value is a share of maximum health per second: 0.02 of 1000 health heals 20.
             // The tolerance is one health point.
             EXPECT_NEAR(w.healedInASecond, g(0) * w.maxHealth, 1);
         }},
        {117, Q::橙色,
         [](const Reading& w, const Reading& p, auto) {
             EXPECT_EQ(p.halvedOfManyHits, 0);
             EXPECT_GT(w.halvedOfManyHits, 0);
             // Together with the line above this shows a chance at work: some hits are reduced,
             // but not all 200.
             EXPECT_LT(w.halvedOfManyHits, AuthoredArmorTest::kHits);
         }},
        {118, Q::白色,
         [](const Reading& w, const Reading& p, auto) {
             EXPECT_EQ(p.followUpDamage, 0);
             EXPECT_GT(w.followUpDamage, 0);
             // Shows that the low-health bonus stays out of the white piece, while the next row
             // expects it on the orange one.
             EXPECT_NEAR(w.factorOnAWeakTarget, 1, kNear) << "the finishing blow is orange only";
         }},
        {118, Q::橙色,
         [](const Reading& w, const Reading& p, auto g) {
             EXPECT_NEAR(p.factorOnAWeakTarget, 1, kNear);
             EXPECT_NEAR(w.factorOnAWeakTarget, 1 + g(2), kNear);
         }},
        {119, Q::紫色,
         [](const Reading& w, const Reading& p, auto g) {
             EXPECT_NEAR(w.defence - p.defence, g(0), kNear);
             EXPECT_EQ(p.blockedOfTwoHits, 0);
             EXPECT_EQ(w.blockedOfTwoHits, 1) << "the second hit comes within the cooldown";
         }},
        {120, Q::蓝色,
         [](const Reading& w, const Reading& p, auto g) {
             // The piece is worn by the player but weakens the monster, so the ratio is taken
             // between the monster's attack in the two battles.
             EXPECT_NEAR(w.monsterAttack / p.monsterAttack, 1 - g(0), kNear);
         }},
        {121, Q::绿色,
         [](const Reading& w, const Reading& p, auto g) {
             EXPECT_NEAR(w.chantReduction - p.chantReduction, g(0), kNear);
             EXPECT_TRUE(w.chantSkillChants) << "instant chants are orange only";
         }},
        {121, Q::橙色,
         [](const Reading& w, const Reading& p, auto) {
             // Proves that the skill does chant by default; otherwise the next check would pass
             // without the effect doing anything.
             EXPECT_TRUE(p.chantSkillChants);
             EXPECT_FALSE(w.chantSkillChants);
         }},
        {122, Q::白色,
         [](const Reading& w, const Reading& p, auto g) {
             EXPECT_EQ(p.barrier, 0);
             EXPECT_EQ(w.barrier, static_cast<int>(g(0)));
             EXPECT_EQ(w.invincible, 0);
         }},
        {122, Q::橙色,
         [](const Reading& w, const Reading&, auto g) {
             EXPECT_EQ(w.barrier, static_cast<int>(g(0)));
             EXPECT_GT(w.invincible, 0);
             // Some frames have passed since the battle began, so the remaining time is checked as
             // a range above 0 and up to the granted value.
             EXPECT_LE(w.invincible, g(2));
         }},
        {123, Q::紫色,
         [](const Reading& w, const Reading& p, auto g) {
             EXPECT_EQ(w.dashCount, p.dashCount + static_cast<int>(g(0)));
             EXPECT_NEAR(w.dashTime / p.dashTime, 1 - g(1), kNear);
         }},
        {124, Q::绿色,
         [](const Reading& w, const Reading& p, auto g) {
             EXPECT_NEAR(w.defenceCap - p.defenceCap, g(0), kNear);
             EXPECT_NEAR(w.defence / p.defence, 1 + g(1), kNear);
         }},
    };

    // Every armour type of the package that has effects is in the table.
    std::set<std::int64_t> listed, withEffects;
    // As a set, types with two rows, such as 118 or 122, count once.
    for (const ArmorCase& c : cases) listed.insert(c.id);
    for (const std::int64_t id : Quor::Config_Inventory::ArmorKeys()) {
        const auto type = Quor::Config_Inventory::ArmorType(id);
        ASSERT_NE(type, nullptr) << id;
        // Effects can sit in either container; a type with effects in just one of them must still
        // have a row.
        if (!type->m_container_armorEffect_allQuality.m_list_data_armorEffect.empty() ||
            !type->m_container_armorEffect_highest.m_list_data_armorEffect.empty())
            withEffects.insert(id);
    }
    // Equality works both ways: it fails for a type with effects but no row, and for a row whose
    // type has no effects.
    EXPECT_EQ(listed, withEffects);

    Controller_LocalPlayer* owner = Controller_LocalPlayer::Instance();
    for (const ArmorCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at quality " + std::to_string(static_cast<int>(c.quality)));
        auto piece = std::make_shared<Quor::Data::Slot_Handler_Armor>(owner, c.id, c.quality);
        auto plain = std::make_shared<Quor::Data::Slot_Handler_Armor>(owner, kPlainType, c.quality);
        // Must happen before either piece is worn. With the same random properties on both, any
        // difference between the readings comes from the type.
        plain->m_sortedDict_armorProp = piece->m_sortedDict_armorProp;
        const Quor::Data::Data_Armor& type = piece->Data_Armor();
        const Quality quality = c.quality;
        // Passing the pointer by value leaves this loop its own share of the piece after Wear
        // moves its copy into the slot.
        const Reading plainReading = Wear(plain);
        const Reading reading = Wear(piece);
        // Binds the row's quality, so the check needs only a group number to look up the expected
        // value.
        c.check(reading, plainReading,
                [&type, quality](int group) { return type.Get_QualityValue(group, quality); });
    }
}

}  // namespace
