// The player's own controls driven by scripted touches: the joystick's centre by placement, the handle held
// within its reach and the walk at the unit's own speed; no joystick from a touch that began during a
// chant; the double tap's window and its dash or teleport to the touched battlefield point; a manual skill
// walked into range and chanted, at range and out of it, toward a target or a point, held by a root, lost
// with its target and taken over by a new touch.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_ExecuteTransfer.h"
#include "actor/components/ActorHandler_Motion.h"
#include "actor/components/DoubleClickDash.h"
#include "actor/components/FSM_Manual.h"
#include "actor/events/ActorHandler_Event.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_System.h"
#include "engine/core/Paths.h"
#include "engine/core/Transform.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/TutorialStep.h"
#include "tests/actor/FsmFixture.h"
#include "tests/support/Scratch.h"

namespace {

using fsmtest::Lines;
using Quor::Config_System;
using Quor::ConfigHelper;
using Quor::Controller_Base;
using ID = Quor::FSM_Base::FSMID;
using JoystickType = Config_System::JoystickType;
using Vector2 = engine::Vector2;

// The battle HUD with a joystick: its three fixed centres, a handle reach of 90 units, and every joystick
// change as "show", "hide", "background x,y", "handle x,y".
class JoystickHud : public actortest::FakeActorToBattle {
  public:
    void Show_Joystick(bool shown) override { joystick.push_back(shown ? "show" : "hide"); }
    void Update_JoystickBackground(Vector2 position) override {
        joystick.push_back("background " + At(position));
    }
    void Update_JoystickHandle(Vector2 position) override { joystick.push_back("handle " + At(position)); }
    Vector2 Get_JoystickPoint(JoystickPoint point) override {
        switch (point) {
            case JoystickPoint::Left:
                return {250, 400};
            case JoystickPoint::Center:
                return {540, 400};
            case JoystickPoint::Right:
                return {830, 400};
        }
        return {};
    }
    float Get_JoystickHandleMaxDistance() override { return 90; }

    static std::string At(Vector2 p) {
        return std::to_string(static_cast<int>(std::lround(p.x))) + "," +
               std::to_string(static_cast<int>(std::lround(p.y)));
    }
    Lines joystick;
};

// The player's unit P at the origin walking 6 units a second (0.1 a frame), two dash charges of 3 s, its
// state machine running on the engine's frames; the settings store loaded from an empty folder. The null
// screen is 540 pixels wide: two UI units per pixel.
class ManualTest : public fsmtest::FsmTestBase {
  protected:
    void SetUp() override {
        FsmTestBase::SetUp();
        UseDefaultPackage();  // a dash takes its contact trigger from the package's pool
        ConfigHelper::Reset();
        engine::Paths::SetPersistentDataPath(quor::test::ScratchFolder("actor-manual"));
        std::filesystem::remove_all(Quor::Config_Base::FolderPath());
        ConfigHelper::Register<Config_System>(ConfigHelper::Store::System);
        ConfigHelper::LoadAll();

        player = MakeAiUnit("P", Controller_Base::ActorType::LocalPlayer,
                            actortest::ActorHelper::ActorTeam::TeamA);
        player->bases[9] = 6;
        player->Active({0, 0});
        player->m_doubleClickDash->Set_DashCount(2, 3);
        player->m_actorHandler_fsm->Active();
        Quor::GameManager::EventHandler()._onEvent_tutorialStep.AddListener_NonPersistent(
            Quor::Tools::Listener<Quor::TutorialStep>::Callable(
                [this](Quor::TutorialStep step) { steps.push_back(step); }));
    }
    void TearDown() override {
        Quor::GameManager::EventHandler()._onEvent_tutorialStep.RemoveAllListener();
        ConfigHelper::Reset();
        FsmTestBase::TearDown();
    }

    // One frame; the player's state id after it.
    int Step() {
        Frames(1);
        return StateId(*player);
    }
    void Down(Vector2 px) { engine_->input().PointerDown(0, px); }
    void Move(Vector2 px) { engine_->input().PointerMove(0, px); }
    void Up(Vector2 px) { engine_->input().PointerUp(0, px); }
    // A touch that begins and ends on the next two frames.
    void Tap(Vector2 px) {
        Down(px);
        Frames(1);
        Up(px);
        Frames(1);
    }
    // Two taps 0.1 s apart (the machine passes 状态机出口 and the entry between them).
    void DoubleTap(Vector2 px) {
        Tap(px);
        Frames(4);
        Tap(px);
    }
    // The manual skill `id` of range `range` chosen with the HUD's button: aimed at `target`, or at
    // `point` when there is none.
    void ChooseSkill(std::int64_t id, float range, Controller_Base* target, Vector2 point = {}) {
        Quor::ActorHandler_Skill& skills = *player->m_actorHandler_skill;
        if (skills.Get_SkillHandler(id) == nullptr)
            skills.m_dict_skillHandler.push_back(std::make_unique<fsmtest::FakeHandler>(id));
        combat.ranges[id] = range;
        skills.m_skillHandler_manual = skills.Get_SkillHandler(id);
        skills.set_FirstTarget(target);
        skills.m_memoryPosition = target != nullptr ? target->Position() : point;
    }
    actortest::TestUnit* Foe(Vector2 at) {
        actortest::TestUnit* foe = MakeUnit("F");
        foe->Active(at);
        return foe;
    }

    JoystickHud hud;
    Quor::ScopedSeam<Quor::ActorToBattle> hudSeam{&hud};
    fsmtest::AiUnit* player = nullptr;
    std::vector<Quor::TutorialStep> steps;
};

TEST_F(ManualTest, TheJoystickCentresByPlacementHoldsTheHandleInReachAndWalksAtTheUnitsSpeed) {
    struct Case {
        JoystickType type;
        Vector2 down, drag;  // pixels
        const char* centre;  // UI units
        const char* handle;
        Vector2 direct;
    };
    const std::vector<Case> cases{
        // (200,200) → the finger at (260,280): 100 units away, the handle stops at 90.
        {JoystickType::Free, {100, 100}, {130, 140}, "200,200", "254,272", {0.6f, 0.8f}},
        // A short pull: the handle sits under the finger; the walk is as fast.
        {JoystickType::Free, {100, 100}, {100, 115}, "200,200", "200,230", {0, 1}},
        {JoystickType::Left, {400, 900}, {125, 100}, "250,400", "250,310", {0, -1}},
        {JoystickType::Center, {10, 10}, {300, 200}, "540,400", "600,400", {1, 0}},
        {JoystickType::Right, {10, 10}, {415, 160}, "830,400", "830,320", {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ConfigHelper::System().Set_JoystickType(c.type);
        player->m_actorHandler_motion->传送({0, 0});
        hud.joystick.clear();
        steps.clear();

        Down(c.down);
        EXPECT_EQ(Step(), static_cast<int>(ID::手动移动));
        EXPECT_EQ(hud.joystick,
                  (Lines{"show", std::string("background ") + c.centre, std::string("handle ") + c.centre}));
        EXPECT_EQ(player->Position(), (Vector2{0, 0})) << "the state's first step is on the next frame";
        Move(c.drag);
        Frames(20);
        EXPECT_EQ(hud.joystick.back(), std::string("handle ") + c.handle);
        EXPECT_NEAR(player->Position().x, 2 * c.direct.x, 1e-3);
        EXPECT_NEAR(player->Position().y, 2 * c.direct.y, 1e-3);

        // The frame the finger lifts still walks, then the joystick hides and the cycle starts over.
        Up(c.drag);
        EXPECT_EQ(Step(), static_cast<int>(ID::状态机出口));
        EXPECT_NEAR(player->Position().x, 2.1f * c.direct.x, 1e-3);
        EXPECT_NEAR(player->Position().y, 2.1f * c.direct.y, 1e-3);
        EXPECT_EQ(hud.joystick.back(), "hide");
        EXPECT_EQ(steps, (std::vector{Quor::TutorialStep::尝试移动}));
        EXPECT_EQ(Step(), static_cast<int>(ID::状态机入口));
        Frames(30);  // the double tap's window closes
    }
}

TEST_F(ManualTest, ARootedJoystickMovesTheHandleButNotTheUnit) {
    player->set_AllBan(Controller_Base::BanType::禁锢);
    Down({100, 100});
    Frames(1);
    Move({100, 130});
    Frames(10);
    EXPECT_EQ(StateId(*player), static_cast<int>(ID::手动移动));
    EXPECT_EQ(hud.joystick.back(), "handle 200,260");
    EXPECT_EQ(player->Position(), (Vector2{0, 0}));
}

TEST_F(ManualTest, ATouchThatBeganDuringAChantNeverStartsTheJoystick) {
    combat.cast.chantTime = 0.5f;
    ChooseSkill(7, 5, nullptr, {0, 1});
    EXPECT_EQ(Step(), static_cast<int>(ID::手动技能));
    EXPECT_EQ(Step(), static_cast<int>(ID::吟唱));
    Down({100, 100});
    Frames(60);  // the chant ends and the cycle comes round to the entry with the finger still down
    EXPECT_EQ(StateId(*player), static_cast<int>(ID::状态机入口));
    EXPECT_TRUE(hud.joystick.empty());
    Up({100, 100});
    Frames(1);
    Down({100, 100});
    EXPECT_EQ(Step(), static_cast<int>(ID::手动移动));
}

TEST_F(ManualTest, TwoTouchesInsideTheWindowDashToTheTouchedPointAndSlowerOnesOnlyWalk) {
    struct Case {
        int framesApart;  // from the first touch's start to the second's, at 1/60 s
        int chargesLeft;
    };
    for (const Case c : {Case{15, 1}, Case{21, 2}}) {
        SCOPED_TRACE(c.framesApart);
        player->m_doubleClickDash->Set_DashCount(2, 3);
        player->m_actorHandler_motion->传送({0, 0});
        Tap({0, 40});
        Frames(c.framesApart - 2);
        Down({0, 40});
        Frames(1);
        EXPECT_EQ(player->m_doubleClickDash->DashLeftCount(), c.chargesLeft);
        EXPECT_EQ(player->m_actorHandler_motion->InForcedMotion(), c.chargesLeft == 1);
        if (c.chargesLeft == 1) {
            EXPECT_EQ(player->m_actorHandler_motion->m_motionDirect, (Vector2{0, 1}));
        }
        Up({0, 40});
        Frames(40);
        player->m_actorHandler_motion->Stop_Motion();
    }
}

TEST_F(ManualTest, AnArmourTeleportLandsOnTheTouchedPointOfTheBattlefieldInTheUnitsPanel) {
    player->m_actorHandler_executeTransfer->DashTransfer_Current =
        Quor::ActorHandler_ExecuteTransfer::DashTransfer::ToTeleport;
    DoubleTap({37, -12});
    EXPECT_EQ(player->Position(), (Vector2{37, -12}));
    EXPECT_EQ(player->m_doubleClickDash->DashLeftCount(), 1);

    // In a panel moved 50 units to the right the same screen point lies 50 units further left.
    engine::Transform* panel = Panel("Panel_Actor/Panel_Player");
    ASSERT_NE(panel, nullptr);
    panel->set_anchoredPosition({50, 0});
    player->RootTransform()->SetParent(panel, false);
    Frames(30);
    DoubleTap({37, -12});
    EXPECT_NEAR(player->Position().x, -13, 1e-3);
    EXPECT_NEAR(player->Position().y, -12, 1e-3);
    EXPECT_EQ(player->m_doubleClickDash->DashLeftCount(), 0);
}

TEST_F(ManualTest, AManualSkillWalksIntoRangeThenChantsAtItsTargetOrPoint) {
    struct Case {
        const char* name;
        Vector2 foe;    // no foe when (0, 0)
        Vector2 point;  // the aim without a foe
        float range;
        int walkFrames;  // frames in 手动技能 before the chant
        Vector2 castAt;  // the player's position at the chant
        const char* cast;
        std::vector<int> after;  // the states of the next four frames
    };
    const std::vector<Case> cases{
        // In range already: the state's one step is taken, then the chant.
        {"in range", {1.5f, 0}, {}, 2, 1, {0.1f, 0}, "cast 7 at target", {8, 6, 1, 0}},
        // 10 away with a reach of 2.05: 80 steps of 0.1.
        {"out of range", {10, 0}, {}, 2.05f, 80, {8, 0}, "cast 7 at target", {8, 6, 1, 0}},
        // A point 5 above with a reach of 2.05 + the player's radius (0): 30 steps.
        {"at a point", {}, {0, 5}, 2.05f, 30, {0, 3}, "cast 7", {8, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->m_actorHandler_motion->传送({0, 0});
        combat.log.clear();
        actortest::TestUnit* foe = c.foe == Vector2{0, 0} ? nullptr : Foe(c.foe);
        ChooseSkill(7, c.range, foe, c.point);
        EXPECT_EQ(Step(), static_cast<int>(ID::手动技能));
        int walked = 0;
        while (Step() == static_cast<int>(ID::手动技能) && walked < 200) ++walked;
        EXPECT_EQ(walked + 1, c.walkFrames);
        EXPECT_NEAR(player->Position().x, c.castAt.x, 1e-3);
        EXPECT_NEAR(player->Position().y, c.castAt.y, 1e-3);
        EXPECT_EQ(combat.log, (Lines{"cooldown 7 3", "use 7", c.cast}));
        // After the animation beat a 勇猛的 unit does not step back (nor is there a target to step back
        // from without one); the manual skill is dropped at the entry.
        std::vector<int> after;
        for (int i = 0; i < 4; ++i) after.push_back(Step());
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(player->m_actorHandler_skill->m_skillHandler_manual, nullptr);
        if (foe != nullptr) foe->m_actorHandler_event->ToRecycle();
    }
}

TEST_F(ManualTest, ARootedPlayerCastsOnlyWithinRange) {
    // Rooted far from its target: no walk and no cast; the state gives up through the exit and the entry
    // drops the skill.
    actortest::TestUnit* foe = Foe({10, 0});
    player->set_AllBan(Controller_Base::BanType::禁锢);
    ChooseSkill(7, 2, foe);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) seen.push_back(Step());
    EXPECT_EQ(seen, (std::vector<int>{10, 1, 0, 0}));
    EXPECT_TRUE(combat.log.empty());
    EXPECT_EQ(player->Position(), (Vector2{0, 0}));
    EXPECT_EQ(player->m_actorHandler_skill->m_skillHandler_manual, nullptr);

    // Rooted within range (a root bans walking, not skills): the chant comes at once, without a step.
    foe->m_actorHandler_motion->传送({1.5f, 0});
    ChooseSkill(7, 2, foe);
    seen.clear();
    for (int i = 0; i < 2; ++i) seen.push_back(Step());
    EXPECT_EQ(seen, (std::vector<int>{10, 7}));
    EXPECT_EQ(combat.log, (Lines{"cooldown 7 3", "use 7", "cast 7 at target"}));
    EXPECT_EQ(player->Position(), (Vector2{0, 0}));
}

TEST_F(ManualTest, AManualSkillEndsWhenItsTargetIsLostAndGivesWayToANewTouch) {
    actortest::TestUnit* foe = Foe({10, 0});
    ChooseSkill(7, 2, foe);
    Frames(10);
    foe->set_Alive(false);
    EXPECT_EQ(Step(), static_cast<int>(ID::状态机出口));
    EXPECT_TRUE(combat.log.empty());

    Frames(1);
    ChooseSkill(7, 2, Foe({-10, 0}));
    Frames(10);
    ASSERT_EQ(StateId(*player), static_cast<int>(ID::手动技能));
    Down({100, 100});
    EXPECT_EQ(Step(), static_cast<int>(ID::手动移动));
    EXPECT_EQ(player->m_actorHandler_skill->m_skillHandler_current, nullptr);
    EXPECT_TRUE(combat.log.empty());
}

}  // namespace
