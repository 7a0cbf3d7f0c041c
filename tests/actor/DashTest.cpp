// The player's double-tap dash: the 0.3 s window, the charges and their one-at-a-time recharge with the HUD
// slots, no charge spent while motion is banned, the dash-to-teleport transfer and the charge count held
// to the HUD's slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/components/ActorHandler_ExecuteTransfer.h"
#include "actor/components/ActorHandler_Motion.h"
#include "actor/components/DoubleClickDash.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/TutorialStep.h"
#include "tests/actor/ActorFixture.h"

namespace {

using actortest::TestUnit;
using Quor::ActorToBattle;
using Quor::Controller_Base;
using Quor::DoubleClickDash;
using Lines = std::vector<std::string>;

// Gives each test an active player on TeamA with two ready charges that take 3 s each to come
// back.
class DashTest : public actortest::ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        UseDefaultPackage();  // a dash takes its contact trigger from the package's pool
        player = MakeUnit("P", Controller_Base::ActorType::LocalPlayer, Quor::ActorHelper::ActorTeam::TeamA);
        player->Active({0, 0});
        Dash().Set_DashCount(2, 3);
    }
    // Valid once SetUp has made the player. The pointer is null on the unit MakeUnit builds by
    // default, as the first test shows.
    DoubleClickDash& Dash() { return *player->m_doubleClickDash; }
    // Two touches `frames` apart, the second at `point`.
    void DoubleTap(int frames, engine::Vector2 point) {
        // With no window open, this touch just opens one and spends nothing. If an earlier window
        // is still open it dashes as well, so tests that repeat the call let that window run out
        // first.
        Dash().TryDash(point);
        Frames(frames);
        Dash().TryDash(point);
    }
    // Frames until the ready charges reach `count` (at most `limit`).
    int FramesUntilReady(int count, int limit = 1000) {
        // Returns 0 when the count is already reached, and limit when it is not reached in time,
        // so a stalled recharge fails on a number instead of hanging the run.
        int frames = 0;
        while (Dash().DashLeftCount() < count && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    TestUnit* player = nullptr;
};

TEST_F(DashTest, OnlyThePlayersUnitHasADashWithAContactTrigger) {
    EXPECT_EQ(MakeUnit("M")->m_doubleClickDash, nullptr);
    EXPECT_EQ(Dash().DashData().m_type, Quor::Data_Motion::Type::冲刺);
    EXPECT_TRUE(Dash().DashData().m_contactActive);
    // The dash reports what it touches but is not ended by the touch.
    EXPECT_FALSE(Dash().DashData().m_contactStopDash);
}

TEST_F(DashTest, ASecondTouchInsideTheWindowDashesAndOneAfterItOnlyOpensANewWindow) {
    struct Case {
        int framesApart;  // at 1/60 s
        int charges;      // ready afterwards
    };
    // 15 frames are 0.25 s, inside the 0.3 s window, so one of two charges is spent. 21 frames are
    // 0.35 s, so the second touch merely opens a new window and both charges remain.
    for (const Case c : {Case{15, 1}, Case{21, 2}}) {
        SCOPED_TRACE(c.framesApart);
        // Setting the count also refills the charges, which undoes what the previous case spent.
        Dash().Set_DashCount(2, 3);
        Frames(30);  // the window of any earlier touch has closed
        DoubleTap(c.framesApart, {40, 0});
        EXPECT_EQ(Dash().DashLeftCount(), c.charges);
        // Either sign counts as a dash: the forced motion still running, or ground already covered
        // along x.
        EXPECT_EQ(player->m_actorHandler_motion->InForcedMotion() || player->Position().x > 0,
                  c.charges == 1);
        // No frame runs between the dash and this stop, so the unit is still at x 0 when the
        // second case requires that it has not moved.
        player->m_actorHandler_motion->Stop_Motion();
    }
}

TEST_F(DashTest, TheWindowStaysOpenAfterADashSoEveryFurtherTouchInItDashesAgain) {
    Dash().Set_DashCount(3, 3);
    // The first touch opens the window and the next three each dash. All four fall within 6
    // frames, or 0.1 s, so three charges go down to 0.
    for (int touch = 0; touch < 4; ++touch) {
        Dash().TryDash({0, 10});
        Frames(2);
    }
    EXPECT_EQ(Dash().DashLeftCount(), 0);
}

TEST_F(DashTest, SpentChargesComeBackOneAfterAnotherWithTheCountdownOnTheSlotOfTheReadyCount) {
    auto& slots = actorSeams.battle.dashSlots;
    Dash().TryDash({0, 5});
    Dash().TryDash({0, 5});
    // One charge is left, and the countdown stands on the slot whose index is that ready count,
    // here 1.
    EXPECT_EQ(slots, (Lines{"1 show"}));
    EXPECT_FLOAT_EQ(Dash().DashTimer(), 3);
    Dash().TryDash({0, 5});
    // Spending the second charge moves the countdown down to slot 0 and clears slot 1; the time
    // already running carries over.
    EXPECT_EQ(slots, (Lines{"1 show", "0 show", "1 clear"}));
    EXPECT_EQ(Dash().DashLeftCount(), 0);
    EXPECT_FLOAT_EQ(Dash().DashTimer(), 3);  // the running recharge was not restarted

    slots.clear();
    Frames(1);
    EXPECT_EQ(slots, (Lines{"0 text 3"}));

    // The extra 1 is the frame already run above. 3 s at 60 frames a second gives 180, with one
    // frame of tolerance for summed time steps.
    const int first = FramesUntilReady(1) + 1;
    EXPECT_NEAR(first, 180, 1);
    // Guards the reads from the end of the list below, which need at least three entries.
    ASSERT_GE(slots.size(), 3u);
    // The finished slot is hidden and the next countdown opens on slot 1 in the same step, so
    // charges are restored in sequence.
    EXPECT_EQ(Lines(slots.end() - 2, slots.end()), (Lines{"0 hide", "1 show"}));
    EXPECT_EQ(slots[slots.size() - 3], "0 text 0");

    slots.clear();
    // A further 180 frames, not 0: the second charge did not recharge alongside the first.
    EXPECT_NEAR(FramesUntilReady(2), 180, 1);
    EXPECT_EQ(slots.front(), "1 text 3");
    // With both charges ready there is no next countdown, so the last entry is a hide with no show
    // after it.
    EXPECT_EQ(slots.back(), "1 hide");
    EXPECT_EQ(Dash().DashLeftCount(), 2);

    // All ready: nothing more is written.
    slots.clear();
    Frames(10);
    EXPECT_TRUE(slots.empty());
}

TEST_F(DashTest, TheRechargeKeepsItsTickAcrossTheUnitsLives) {
    // Makes the battle's rebuild step clear the player's handler data, so the recharge has to
    // survive that clearing.
    actorSeams.battle.rebuild = [this] { player->ClearHandlersData(); };
    // Spends a charge so that a recharge is under way when the unit is recycled.
    DoubleTap(2, {0, 5});
    ASSERT_EQ(Dash().DashLeftCount(), 1);
    player->m_actorHandler_event->ToRecycle();
    player->Active({0, 0});
    Dash().Set_DashCount(2, 0.5f);  // the loadout applied again
    Frames(30);                     // the window left open by the last life runs out
    DoubleTap(2, {0, 5});
    ASSERT_EQ(Dash().DashLeftCount(), 1);
    // 0.5 s is 30 frames. Had the tick been lost with the earlier life, the count would stay at 1
    // and the helper would return its limit of 1000.
    EXPECT_NEAR(FramesUntilReady(2), 30, 1);
}

TEST_F(DashTest, ADashWhilePositiveMotionIsBannedSpendsNothing) {
    player->set_AllBan(Controller_Base::BanType::禁锢);
    DoubleTap(2, {0, 30});
    EXPECT_EQ(Dash().DashLeftCount(), 2);
    EXPECT_FALSE(player->m_actorHandler_motion->InForcedMotion());
    // No slot entry means no recharge was started either, not just that the count stayed at 2.
    EXPECT_TRUE(actorSeams.battle.dashSlots.empty());

    // With no charge ready nothing happens either.
    player->set_AllBan({});
    Dash().Set_DashCount(0, 3);
    Dash().TryDash({0, 30});
    EXPECT_EQ(Dash().DashLeftCount(), 0);
    EXPECT_FALSE(player->m_actorHandler_motion->InForcedMotion());
}

TEST_F(DashTest, TheTeleportTransferLandsOnTheTouchedPointAndBothKindsRaiseTheTutorialStep) {
    std::vector<Quor::TutorialStep> steps;
    Quor::GameManager::EventHandler()._onEvent_tutorialStep.AddListener_NonPersistent(
        Quor::Tools::Listener<Quor::TutorialStep>::Callable(
            [&steps](Quor::TutorialStep step) { steps.push_back(step); }));

    player->m_actorHandler_executeTransfer->DashTransfer_Current =
        Quor::ActorHandler_ExecuteTransfer::DashTransfer::ToTeleport;
    DoubleTap(2, {37, -12});
    EXPECT_EQ(player->Position(), (engine::Vector2{37, -12}));
    // The teleport sets the position at once, without going through forced motion.
    EXPECT_FALSE(player->m_actorHandler_motion->InForcedMotion());

    player->m_actorHandler_executeTransfer->DashTransfer_Current =
        Quor::ActorHandler_ExecuteTransfer::DashTransfer::None;
    // A single touch is enough: no frame has passed since the double tap, so its window is still
    // open. From {37, -12} to {37, 8} the offset is {0, 20}, which gives the unit direction {0,
    // 1}.
    Dash().TryDash({37, 8});
    EXPECT_TRUE(player->m_actorHandler_motion->InForcedMotion());
    EXPECT_EQ(player->m_actorHandler_motion->m_motionDirect, (engine::Vector2{0, 1}));
    // One step per dash, two in all; the touch that opened the window raised none.
    EXPECT_EQ(steps, (std::vector{Quor::TutorialStep::尝试冲刺, Quor::TutorialStep::尝试冲刺}));
    // The shared event handler outlives this test, and the listener holds the local steps by
    // reference, so it must be removed before the vector goes.
    Quor::GameManager::EventHandler()._onEvent_tutorialStep.RemoveAllListener();
}

TEST_F(DashTest, TheChargeCountIsHeldToTheHudsSlots) {
    struct Case {
        int asked, held;
    };
    // 12 is cut to the slot count, 8 and 3 pass unchanged, and -2 becomes 0, so neither count can
    // go negative.
    for (const Case c : {Case{12, ActorToBattle::kDashSlotCount}, Case{8, 8}, Case{3, 3}, Case{-2, 0}}) {
        SCOPED_TRACE(c.asked);
        actorSeams.battle.dashSlots.clear();
        Dash().Set_DashCount(c.asked, 0.5f);
        EXPECT_EQ(Dash().DashMaxCount(), c.held);
        EXPECT_EQ(Dash().DashLeftCount(), c.held);
        // One touch more than there are charges, because the first opens the window. For 3 charges
        // that is 4 touches, all in the same frame.
        for (int touch = 0; touch <= c.held; ++touch) Dash().TryDash({0, 1});
        EXPECT_EQ(Dash().DashLeftCount(), 0);
        // Charges return one by one at 30 frames each, so 3 take 90 and 8 take 240. With none held
        // the target is met at once and no frame is run.
        EXPECT_EQ(FramesUntilReady(c.held), c.held == 0 ? 0 : c.held * 30);
        for (const std::string& line : actorSeams.battle.dashSlots) {
            // Each entry starts with its slot index, and stoi stops at the space after it, so "1
            // show" reads as 1.
            EXPECT_LT(std::stoi(line), ActorToBattle::kDashSlotCount) << line;
        }
        player->m_actorHandler_motion->Stop_Motion();
    }
}

}  // namespace
