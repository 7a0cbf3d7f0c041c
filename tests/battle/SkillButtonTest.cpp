// The battle HUD's skill buttons: the empty slot's look, the cooldown text, the halo button's switch (cost,
// no refund, refusals that put the switch back) and an active skill's drag cast, driven by scripted
// presses; and the lock-on marker on a target that moves, dies or comes back in a new life.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "actor/body/ActorBody.h"
#include "actor/components/ActorHandler_Skill.h"
#include "battle/hud/LockTarget.h"
#include "battle/hud/Slot_Battle.h"
#include "battle/hud/Slot_Battle_Handler.h"
#include "battle/seams/CombatToBattleImpl.h"
#include "combat/setup/CombatSetup.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/skills/SkillHandler_Common.h"
#include "combat/skills/SkillHandler_Halo.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/templates/Template.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/assets/BundleHelper.h"
#include "tests/actor/ActorFixture.h"

namespace {

using Quor::Slot_Battle;

// Each test gets one button built from the packaged "Slot_Battle" template, with the real bridge
// from combat to the HUD behind it. BindCommon or BindHalo makes the player's unit, reads a skill
// from JSON, wraps it in a combat handler and binds that to the button. The test then calls the
// button's handler directly and looks at the widgets, the energy and the unit's skill holder.
class SkillButtonTest : public actortest::ActorTest {
  protected:
    // The base set-up comes first because the button is parented to its world_. The HUD's template
    // types are registered before the template that uses them is instantiated.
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
        // Both handlers were built on a unit and on the button, so they go before the base class
        // takes the scene down.
        halo_.reset();
        common_.reset();
        ActorTest::TearDown();
    }

    // A unit of `type` with a body of radius 0.5 at `at`, alive.
    actortest::TestUnit* MakeBodied(const std::string& name, Quor::Controller_Base::ActorType type,
                                    Quor::ActorHelper::ActorTeam team, engine::Vector2 at) {
        // The body is attached before EnsureCreated and Active, so both run on a unit that already
        // has one. The radius is set last, so nothing done during activation can override the 0.5
        // the range cases count on.
        engine::GameObject* object = engine::GameObject::CreateUI(name, world_->transform());
        auto* unit = object->AddComponent<actortest::TestUnit>(type, team);
        engine::GameObject* body = engine::GameObject::CreateUI("Body", object->transform());
        unit->m_actorBody = body->AddComponent<Quor::ActorBody>();
        unit->EnsureCreated();
        unit->Active(at);
        unit->m_actorBody->set_Radius(0.5f);
        return unit;
    }

    // The player's active skill of range 3 without an aimed area bound to the button.
    Quor::Slot_Battle_Handler_Common& BindCommon() {
        // A second call makes a new unit and replaces common_, so a test that loops must read me_
        // and the returned reference again after each call.
        me_ = MakeBodied("me", Quor::Controller_Base::ActorType::LocalPlayer,
                         Quor::ActorHelper::ActorTeam::TeamA, {0, 0});
        // The "$type" entry must name the class the cast below expects, or data would be null. No
        // icon is given, which the test of the name label relies on.
        nlohmann::json fields{{"$type", "Data_Skill_Common"}, {"m_range", 3}, {"m_name", "斩击"}};
        auto data = std::dynamic_pointer_cast<Quor::Data_Skill_Common>(
            engine::DataAsset::FromJson(fields, "9002", "slash", engine::TypeRegistry::Global()));
        common_ = std::make_unique<Quor::SkillHandler_Common>(*me_, slot_, data);
        combatToBattle_.SkillButton_Bind(*slot_, *common_);
        return *dynamic_cast<Quor::Slot_Battle_Handler_Common*>(slot_->SlotHandler());
    }

    // The player's halo (energy cost `cost`) bound to the button, as the loader binds it.
    Quor::Slot_Battle_Handler_Halo& BindHalo(float cost) {
        // Unlike MakeBodied, this unit gets no body here and is activated by a separate call.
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
    // The presses go straight to the current handler, not through the event system, so a blocked
    // raycast target would not stop them: a refusal has to come from the handler or from what it
    // calls.
    void Tap() {
        engine::ui::PointerEventData e;
        slot_->SlotHandler()->PointerDown(e);
        slot_->SlotHandler()->PointerUp(e);
        slot_->SlotHandler()->PointerClick(e);
    }

    // The skill search answers the one target the test places.
    struct Search final : actortest::FakeActorToCombat {
        // The skill aims at someone other than its owner, and the search hands back target
        // whatever the range. Judging the distance is therefore left to the code under test. Until
        // a test sets target, the search finds nothing.
        bool FirstTargetIsOwner(const Quor::Data::SoDataBase&) override { return false; }
        Quor::Controller_Base* SearchFirstTarget(Quor::Controller_Base&, const Quor::Data::SoDataBase&,
                                                 bool) override {
            return target;
        }
        Quor::Controller_Base* target = nullptr;
    } search_;
    // Declared after search_, so it is destroyed first and the seam never outlasts the object it
    // points to. The same order holds for combatToBattle_ and seam_ below.
    Quor::ScopedSeam<Quor::ActorToCombat> searchSeam_{&search_};

    Quor::CombatToBattleImpl combatToBattle_;
    Quor::ScopedSeam<Quor::CombatToBattle> seam_{&combatToBattle_};
    Slot_Battle* slot_ = nullptr;
    // The unit of the latest BindCommon or BindHalo, not owned here; null until one of them has
    // run.
    actortest::TestUnit* me_ = nullptr;
    std::unique_ptr<Quor::SkillHandler_Halo> halo_;
    std::unique_ptr<Quor::SkillHandler_Common> common_;
};

TEST_F(SkillButtonTest, EmptySlotShowsNothingAndIgnoresPresses) {
    // Binding null installs a handler that does nothing instead of leaving the slot without one,
    // so Tap can still call through SlotHandler().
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
    // With 4.4 of 10 left the fill is 4.4 / 10 = 0.44 and the text drops the fraction. A finished
    // timer gives an empty text, not "0". A total time of 0 must not be divided by: the fill stays
    // 0 while the 3 seconds are still shown.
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
    // The toggle takes input apart from the slot's image, so it has to be disabled as well.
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

    // 50 covers the cost of 30 and leaves 20. That is too little to switch on again, so the later
    // switching off also shows that it needs no energy; a refund would bring the value back to 50.
    me_->set_CurrentEnergy(50);
    Tap();
    EXPECT_TRUE(halo_->HaloActive());
    EXPECT_TRUE(slot_->m_toggle->isOn());
    EXPECT_TRUE(slot_->m_trans_panel_particle->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(me_->CurrentEnergy(), 20);

    Tap();  // the toggle cooldown runs: refused
    EXPECT_TRUE(halo_->HaloActive());
    // No frames run in this test, so the cooldown started by switching on is cleared by hand.
    halo_->set_CDTimer(0);
    Tap();
    EXPECT_FALSE(halo_->HaloActive());
    EXPECT_FALSE(slot_->m_toggle->isOn());
    EXPECT_FLOAT_EQ(me_->CurrentEnergy(), 20);
}

TEST_F(SkillButtonTest, RefusedHaloToggleFlipIsPutBack) {
    BindHalo(30);
    me_->set_CurrentEnergy(0);
    // This goes through the toggle itself, not through Tap. The refusal must be complete when
    // set_isOn returns, since the switch and the halo are compared with no frame in between.
    slot_->m_toggle->set_isOn(true);  // the player flips the switch
    EXPECT_FALSE(slot_->m_toggle->isOn());
    EXPECT_FALSE(halo_->HaloActive());
    me_->set_CurrentEnergy(40);
    slot_->m_toggle->set_isOn(true);
    EXPECT_TRUE(slot_->m_toggle->isOn());
    EXPECT_TRUE(halo_->HaloActive());
}

TEST_F(SkillButtonTest, DragCastNeedsATargetInRangeAndAReleaseOffTheButton) {
    struct Case {
        const char* name;
        engine::Vector2 target;  // the enemy's centre; both bodies have radius 0.5, the range is 3
        bool backOnButton;
        bool casts;
    };
    // 2.5 is within the range of 3 even between centres, and 4.5 is beyond it even with both radii
    // added (3 + 0.5 + 0.5 = 4). Only the third case differs from the first by where the finger is
    // released.
    for (const Case& c :
         {Case{"in range", {2.5f, 0}, false, true}, Case{"out of range", {4.5f, 0}, false, false},
          Case{"back on the button", {2.5f, 0}, true, false}}) {
        Quor::Slot_Battle_Handler_Common& button = BindCommon();
        search_.target = MakeBodied("enemy", Quor::Controller_Base::ActorType::Monster,
                                    Quor::ActorHelper::ActorTeam::TeamB, c.target);
        Quor::ActorHandler_Skill& holder = *me_->m_actorHandler_skill;
        // Cleared so that a handler found here afterwards was put there by this round's release.
        holder.m_skillHandler_manual = nullptr;
        engine::ui::BaseEventData base;
        engine::ui::PointerEventData e;
        // Pressing on the button and then leaving it starts the aiming; entering again while still
        // pressed offers the cancel.
        button.PointerEnter(base);
        button.PointerDown(e);
        button.PointerExit(base);
        EXPECT_TRUE(slot_->m_go_panel_press->activeSelf()) << c.name;
        if (c.backOnButton) {
            button.PointerEnter(base);
            EXPECT_TRUE(slot_->m_go_panel_cancel->activeSelf()) << c.name;
        }
        button.PointerUp(e);
        EXPECT_FALSE(slot_->m_go_panel_press->activeSelf()) << c.name;
        EXPECT_FALSE(slot_->m_go_panel_cancel->activeSelf()) << c.name;
        // A cast shows as the skill being handed to the holder as its manual one. No frame runs,
        // so the skill itself is not carried out here.
        EXPECT_EQ(holder.m_skillHandler_manual == common_.get(), c.casts) << c.name;
        // The target matters only where the skill is cast; in the refused cases both sides are
        // false.
        EXPECT_EQ(holder.FirstTarget() == search_.target && c.casts, c.casts) << c.name;
    }
}

TEST_F(SkillButtonTest, ASkillWithoutAnIconShowsItsName) {
    BindCommon();
    EXPECT_FALSE(slot_->m_image_icon->gameObject()->activeSelf());
    ASSERT_NE(slot_->m_text_name, nullptr);
    EXPECT_TRUE(slot_->m_text_name->gameObject()->activeSelf());
    EXPECT_EQ(slot_->m_text_name->text(), "斩击");
    // Emptying the slot must also hide the label, or the former skill's name would stay on it.
    slot_->Bind(nullptr);
    EXPECT_FALSE(slot_->m_text_name->gameObject()->activeSelf());
}

TEST_F(SkillButtonTest, TheLockMarkerFollowsItsTargetUntilItsLifeEnds) {
    engine::GameObject* made = Quor::BundleHelper::Instantiate_Sync("LockTarget");
    ASSERT_NE(made, nullptr);
    auto* marker = made->AddComponent<Quor::LockTarget>();
    enum class End { Dies, Recycled };
    // The same marker serves both rounds, so the second also shows that it can be marked again
    // after letting go.
    for (End end : {End::Dies, End::Recycled}) {
        actortest::TestUnit* enemy = MakeBodied("enemy", Quor::Controller_Base::ActorType::Monster,
                                                Quor::ActorHelper::ActorTeam::TeamB, {1, 1});
        marker->Mark(enemy);
        EXPECT_EQ(marker->Group()->alpha(), 1);
        EXPECT_EQ(marker->transform()->parent(), enemy->m_actorBody->m_recT_body);
        enemy->RootTransform()->set_anchoredPosition({6, -2});  // moved: the marker rides on the body
        Frames(1);
        const engine::Vector3 at = marker->transform()->position();
        const engine::Vector3 body = enemy->m_actorBody->transform()->position();
        EXPECT_NEAR(at.x, body.x, 1e-4);
        EXPECT_NEAR(at.y, body.y, 1e-4);

        enemy->set_Alive(false);
        // The unit dies and is alive again before the marker's next frame. Checking only whether
        // the target is alive would miss this; the marker has to notice that the life it was put
        // on has ended.
        if (end == End::Recycled) enemy->Active({0, 0});  // the pooled unit back in a new life
        Frames(1);
        EXPECT_EQ(marker->Group()->alpha(), 0) << (end == End::Dies ? "dies" : "recycled");
        EXPECT_EQ(marker->Target(), nullptr);
        // The marker must leave the body, or it would come along when the unit is used again.
        EXPECT_NE(marker->transform()->parent(), enemy->m_actorBody->m_recT_body);
    }
}

TEST_F(SkillButtonTest, OnlyThePlayersChantRecomputesTheButtons) {
    actortest::TestUnit* monster = MakeBodied("monster", Quor::Controller_Base::ActorType::Monster,
                                              Quor::ActorHelper::ActorTeam::TeamB, {3, 0});
    BindCommon();
    int& updates = actorSeams.battle.skillInteractUpdates;
    // Reset after BindCommon, so that updates asked for while binding do not count.
    updates = 0;
    monster->m_actorHandler_skill->StartChant(1, nullptr, nullptr);
    EXPECT_EQ(updates, 0);
    me_->m_actorHandler_skill->StartChant(1, nullptr, nullptr);
    EXPECT_EQ(updates, 1);
    // No frame has passed since the previous call, so the chant of length 1 is still running and
    // the count stays at 1.
    me_->m_actorHandler_skill->StartChant(1, nullptr, nullptr);  // already chanting: no new chant
    EXPECT_EQ(updates, 1);
}

}  // namespace
