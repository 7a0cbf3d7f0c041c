// The battle HUD's skill buttons: the empty slot's look, the cooldown text, and the halo button's switch
// (cost, no refund, refusals that put the switch back) driven by scripted taps and toggle flips.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "battle/hud/Slot_Battle.h"
#include "battle/hud/Slot_Battle_Handler.h"
#include "battle/seams/CombatToBattleImpl.h"
#include "combat/setup/CombatSetup.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/skills/SkillHandler_Halo.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/templates/Template.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/assets/BundleHelper.h"
#include "tests/actor/ActorFixture.h"

namespace {

using Quor::Slot_Battle;

class SkillButtonTest : public actortest::ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        UseDefaultPackage();
        Quor::CombatSetup::Register();
        Slot_Battle::RegisterHudTemplateTypes();
        engine::GameObject* object = Quor::BundleHelper::Instantiate_Sync("Slot_Battle");
        ASSERT_NE(object, nullptr);
        object->transform()->SetParent(world_->transform(), false);
        slot_ = object->GetComponent<Slot_Battle>();
        ASSERT_NE(slot_, nullptr);
    }
    void TearDown() override {
        halo_.reset();
        ActorTest::TearDown();
    }

    // The player's halo (energy cost `cost`) bound to the button, as the loader binds it.
    Quor::Slot_Battle_Handler_Halo& BindHalo(float cost) {
        me_ = MakeUnit("me", Quor::Controller_Base::ActorType::LocalPlayer,
                       Quor::ActorHelper::ActorTeam::TeamA);
        me_->Active({0, 0});
        nlohmann::json fields{{"$type", "Data_Skill_Halo"}, {"m_range", 2}, {"m_consume_energy", cost}};
        auto data = std::dynamic_pointer_cast<Quor::Data_Skill_Halo>(
            engine::DataAsset::FromJson(fields, "9001", "halo", engine::TypeRegistry::Global()));
        halo_ = std::make_unique<Quor::SkillHandler_Halo>(*me_, slot_, data);
        combatToBattle_.SkillButton_Bind(*slot_, *halo_);
        return *dynamic_cast<Quor::Slot_Battle_Handler_Halo*>(slot_->SlotHandler());
    }
    void Tap() {
        engine::ui::PointerEventData e;
        slot_->SlotHandler()->PointerDown(e);
        slot_->SlotHandler()->PointerUp(e);
        slot_->SlotHandler()->PointerClick(e);
    }

    Quor::CombatToBattleImpl combatToBattle_;
    Quor::ScopedSeam<Quor::CombatToBattle> seam_{&combatToBattle_};
    Slot_Battle* slot_ = nullptr;
    actortest::TestUnit* me_ = nullptr;
    std::unique_ptr<Quor::SkillHandler_Halo> halo_;
};

TEST_F(SkillButtonTest, EmptySlotShowsNothingAndIgnoresPresses) {
    slot_->Bind(nullptr);
    EXPECT_NE(dynamic_cast<Quor::Slot_Battle_Handler_Null*>(slot_->SlotHandler()), nullptr);
    EXPECT_FALSE(slot_->enabled());
    EXPECT_FALSE(slot_->Interact());
    EXPECT_FALSE(slot_->m_image_slot->raycastTarget());
    EXPECT_FALSE(slot_->m_toggle->gameObject()->activeSelf());
    EXPECT_FALSE(slot_->m_go_panel_interact->activeSelf());
    EXPECT_FALSE(slot_->m_trans_panel_particle->gameObject()->activeSelf());
    EXPECT_FALSE(slot_->m_image_icon->gameObject()->activeSelf());
    EXPECT_EQ(slot_->m_text_CD->text(), "");
    Tap();  // nothing to do, nothing raised
}

TEST_F(SkillButtonTest, CooldownShowsFillAndWholeSeconds) {
    struct Case {
        float time, timer, fill;
        const char* text;
    };
    for (const Case& c : {Case{10, 4.4f, 0.44f, "4"}, Case{10, 0, 0, ""}, Case{0, 3, 0, "3"}}) {
        slot_->Update_CDTimer(c.time, c.timer);
        EXPECT_NEAR(slot_->m_image_CD->fillAmount(), c.fill, 1e-5f) << c.timer;
        EXPECT_EQ(slot_->m_text_CD->text(), c.text) << c.timer;
    }
}

TEST_F(SkillButtonTest, InteractShowsTheMaskAndBlocksPresses) {
    slot_->set_Interact(false);
    EXPECT_TRUE(slot_->m_go_panel_interact->activeSelf());
    EXPECT_FALSE(slot_->m_image_slot->raycastTarget());
    EXPECT_FALSE(slot_->m_toggle->interactable());
    slot_->set_Interact(true);
    EXPECT_FALSE(slot_->m_go_panel_interact->activeSelf());
    EXPECT_TRUE(slot_->m_image_slot->raycastTarget());
}

TEST_F(SkillButtonTest, HaloTapPaysToSwitchOnAndSwitchesOffWithoutRefund) {
    BindHalo(30);
    EXPECT_FALSE(slot_->m_toggle->isOn());
    EXPECT_FALSE(slot_->AutoActive());
    me_->set_CurrentEnergy(20);
    Tap();  // too little energy: stays off
    EXPECT_FALSE(halo_->HaloActive());
    EXPECT_FALSE(slot_->m_toggle->isOn());
    EXPECT_FLOAT_EQ(me_->CurrentEnergy(), 20);

    me_->set_CurrentEnergy(50);
    Tap();
    EXPECT_TRUE(halo_->HaloActive());
    EXPECT_TRUE(slot_->m_toggle->isOn());
    EXPECT_TRUE(slot_->m_trans_panel_particle->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(me_->CurrentEnergy(), 20);

    Tap();  // the toggle cooldown runs: refused
    EXPECT_TRUE(halo_->HaloActive());
    halo_->set_CDTimer(0);
    Tap();
    EXPECT_FALSE(halo_->HaloActive());
    EXPECT_FALSE(slot_->m_toggle->isOn());
    EXPECT_FLOAT_EQ(me_->CurrentEnergy(), 20);
}

TEST_F(SkillButtonTest, RefusedHaloToggleFlipIsPutBack) {
    BindHalo(30);
    me_->set_CurrentEnergy(0);
    slot_->m_toggle->set_isOn(true);  // the player flips the switch
    EXPECT_FALSE(slot_->m_toggle->isOn());
    EXPECT_FALSE(halo_->HaloActive());
    me_->set_CurrentEnergy(40);
    slot_->m_toggle->set_isOn(true);
    EXPECT_TRUE(slot_->m_toggle->isOn());
    EXPECT_TRUE(halo_->HaloActive());
}

}  // namespace
