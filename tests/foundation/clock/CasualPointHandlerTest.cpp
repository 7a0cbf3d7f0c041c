// Casual points: the credit for time away from the save stamp and the saved countdown, regeneration of one
// point per 360 s of unscaled time, the countdown event, and the halt during a main-stage battle.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/game/CasualPointHandler.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/BattleHelper.h"
#include "tests/foundation/clock/ClockFixture.h"

namespace clocktest {
namespace {

using Quor::BattleHelper;
using Quor::BattleScene;
using Quor::GameManager;

using CasualPointHandlerTest = ClockTest;

// The save stamps are given relative to this moment, so the time away does not depend on the real
// clock.
const LocalDateTime kStart = Local(2024, 5, 10, 9, 30, 0);

// ---- Time away ----

TEST_F(CasualPointHandlerTest, TimeAwayIsCreditedFromTheStampAndTheCountdownLeftAtTheSave) {
    struct Case {
        std::int64_t awaySeconds;
        float savedTimer;
        std::int32_t pointsBefore;
        std::int32_t pointsAfter;
        float countdown;
    };
    // Whole periods of 360 s give a point each, and the rest is taken off the saved countdown;
    // below zero that gives one more point and adds 360. So 101 s away with 100 left is -1, which
    // becomes 1 point and 359, while 720 s is exactly 2 periods and leaves the 100 untouched.
    const Case cases[] = {
        {1000, 100, 5, 8, 180},  // 2 whole periods; 100 - 280 < 0 gives one more and 180 left
        {50, 100, 5, 5, 50},     {720, 100, 0, 2, 100},           {101, 100, 0, 1, 359},
        {0, 42.5f, 7, 7, 42.5f}, {3600, 360, 9'999, 10'000, 360},  // the store clamps at its maximum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("away " + std::to_string(c.awaySeconds) + " s, saved countdown " +
                     std::to_string(c.savedTimer));
        // The status must be filled before StartAt, because the credit is worked out once, when
        // the game root wakes. Restart at the end of the loop resets the status for the next row.
        status.savedTicks = SecondsBefore(kStart, c.awaySeconds);
        status.savedTimer = c.savedTimer;
        status.casualPoint = c.pointsBefore;
        StartAt(kStart);
        EXPECT_EQ(status.casualPoint, c.pointsAfter);
        EXPECT_FLOAT_EQ(GameManager::CasualPointHandler().CasualPointTimer(), c.countdown);
        Restart();
    }
}

TEST_F(CasualPointHandlerTest, AFirstStartGrantsNothingAndStartsAFullCountdown) {
    status.casualPoint = 3;
    StartAt(kStart);
    EXPECT_EQ(status.casualPoint, 3);
    // With no save stamp the store is not written at all, not even with a credit of 0 points.
    EXPECT_EQ(status.casualPointSets, 0);
    EXPECT_FLOAT_EQ(GameManager::CasualPointHandler().CasualPointTimer(), 360);
}

TEST_F(CasualPointHandlerTest, AClockSetBackSinceTheSaveCreditsNothingAndKeepsTheSavedCountdown) {
    // The capture has to exist before StartAt, since the warning is logged while the services
    // start.
    engine::LogCapture log;
    status.savedTicks = kStart.AddDays(1).ToFileTime();  // saved "tomorrow"
    status.savedTimer = 200;
    status.casualPoint = 4;
    StartAt(kStart);
    EXPECT_EQ(status.casualPoint, 4);
    EXPECT_FLOAT_EQ(GameManager::CasualPointHandler().CasualPointTimer(), 200);
    EXPECT_TRUE(log.Contains("future"));
}

TEST_F(CasualPointHandlerTest, ASavedCountdownOutsideOnePeriodIsKeptWithinIt) {
    struct Case {
        float savedTimer;
        std::int32_t points;
        float countdown;
    };
    // 30 s away each time.
    const Case cases[] = {{5000, 0, 330}, {-1, 1, 330}};
    // A saved 5000 is cut to 360, and 360 - 30 leaves 330. A saved -1 is raised to 0, and 0 - 30
    // is below zero, which gives one point and again 330; used unchanged, -1 would end at 329.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedTimer);
        status.savedTicks = SecondsBefore(kStart, 30);
        status.savedTimer = c.savedTimer;
        StartAt(kStart);
        EXPECT_EQ(status.casualPoint, c.points);
        EXPECT_FLOAT_EQ(GameManager::CasualPointHandler().CasualPointTimer(), c.countdown);
        Restart();
    }
}

// ---- Regeneration ----

TEST_F(CasualPointHandlerTest, APointComesWhenTheCountdownRunsOutAndTheCountdownStartsOver) {
    // A stamp equal to the start means no time away, so the saved 2 s are taken over as they are.
    status.savedTicks = kStart.ToFileTime();
    status.savedTimer = 2;
    StartAt(kStart);
    Run(1.9);
    EXPECT_EQ(status.casualPoint, 0);
    Run(0.2);
    EXPECT_EQ(status.casualPoint, 1);
    // 1.9 s and 0.2 s are 114 and 12 frames, 2.1 s in all. The 0.1 s past zero is carried into the
    // next period, and the tolerance covers about one frame.
    EXPECT_NEAR(GameManager::CasualPointHandler().CasualPointTimer(), 360 - 0.1, 0.02);
}

TEST_F(CasualPointHandlerTest, AWholePeriodOfFramesGivesExactlyOnePoint) {
    StartAt(kStart);
    Run(359.9);
    EXPECT_EQ(status.casualPoint, 0);
    Run(0.2);
    EXPECT_EQ(status.casualPoint, 1);
}

TEST_F(CasualPointHandlerTest, EveryTickRaisesTheCountdownEventWithTheCountdown) {
    StartAt(kStart);
    std::vector<float> heard;
    // The listener is added after StartAt because the event handler is reached through the game
    // root.
    GameManager::EventHandler()._onValueChanged_casualPointTimer.AddListener_Persistent(
        [&](float timer) { heard.push_back(timer); });
    Run(0.5);
    ASSERT_EQ(heard.size(), 30u);
    // Half a second is 30 frames with one event each, and the last value is already reduced by its
    // own frame: 360 - 0.5.
    EXPECT_NEAR(heard.back(), 359.5, 0.001);
    EXPECT_LT(heard.back(), heard.front());
}

TEST_F(CasualPointHandlerTest, AtTheMaximumTheCountdownKeepsRunningAndFurtherPointsAreClampedAway) {
    status.savedTicks = kStart.ToFileTime();
    status.savedTimer = 1;
    status.casualPoint = 10'000;
    StartAt(kStart);
    Run(1.5);
    EXPECT_EQ(status.casualPoint, 10'000);
    EXPECT_EQ(status.casualPointSets, 2) << "the away credit (0 points), then the point of the countdown";
    // The saved 1 s runs out within the 1.5 s, so the new period has lost 0.5 s even though the
    // point itself was clamped.
    EXPECT_NEAR(GameManager::CasualPointHandler().CasualPointTimer(), 359.5, 0.02);
}

TEST_F(CasualPointHandlerTest, OnlyAMainStageBattleHaltsTheCountdownAndItsEvent) {
    struct Case {
        BattleScene scene;
        bool halted;
    };
    const Case cases[] = {{BattleScene::试炼秘境, true},
                          {BattleScene::实战模拟, false},
                          {BattleScene::训练测试, false},
                          {BattleScene::技能演示, false},
                          {BattleScene::新手引导, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scene));
        StartAt(kStart);
        int events = 0;
        GameManager::EventHandler()._onValueChanged_casualPointTimer.AddListener_Persistent(
            [&](float) { ++events; });
        // This must come after StartAt, because waking the time service puts the time scale back
        // to 1.
        engine::Time::set_timeScale(0);  // a pause page does not matter: the countdown runs on unscaled time
        BattleHelper::Start(c.scene, 1);
        Run(1);
        const float timer = GameManager::CasualPointHandler().CasualPointTimer();
        if (c.halted) {
            // The comparison is exact on purpose: a halted countdown must not lose even one frame.
            EXPECT_FLOAT_EQ(timer, 360);
            EXPECT_EQ(events, 0);
        } else {
            EXPECT_NEAR(timer, 359, 0.02);
            EXPECT_EQ(events, 60);
        }
        BattleHelper::Stop();
        Run(1);
        // One more second without a battle gives 360 - 1 after a halt and 360 - 2 otherwise, so
        // the time spent in the main-stage battle is not made up afterwards.
        EXPECT_NEAR(GameManager::CasualPointHandler().CasualPointTimer(), c.halted ? 359 : 358, 0.02)
            << "the countdown goes on after the battle";
        Restart();
    }
}

TEST_F(CasualPointHandlerTest, WithoutAStatusStoreTheCountdownRunsButKeepsNoPoints) {
    // The save layer without a status store: never saved, no points, and a point set goes nowhere.
    struct NoStatusStore final : quor::test::FakeFoundationToData {
        void SetCasualPoint(std::int32_t) override { ++casualPointSets; }
    } none;
    none.tutorialComplete = true;
    // The replacement has to be in place before StartAt, when the services first read the store.
    // It is declared after the object it points to, so it is destroyed first and does not outlive
    // it.
    Quor::ScopedSeam<Quor::FoundationToData> withoutStore(&none);
    StartAt(kStart);
    Run(0.5);
    EXPECT_NEAR(GameManager::CasualPointHandler().CasualPointTimer(), 359.5, 0.02);
    EXPECT_EQ(none.CasualPoint(), 0);
    EXPECT_EQ(none.casualPointSets, 0) << "nothing was away and no point came due";
}

}  // namespace
}  // namespace clocktest
