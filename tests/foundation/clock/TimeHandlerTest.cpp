// The clock: local date arithmetic and file times, the countdowns to midnight and 05:00 from the start
// moment, the catch-up of a rollover missed while closed, and the ticking on unscaled time.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/TimeHandler.h"
#include "tests/foundation/clock/ClockFixture.h"

namespace clocktest {
namespace {

using Quor::GameManager;
using Quor::TimeHandler;

// ---- Local date and time ----

using LocalDateTimeTest = ClockTest;

TEST_F(LocalDateTimeTest, AddDaysFollowsTheCalendarAcrossMonthsYearsAndLeapDays) {
    struct Case {
        LocalDateTime from;
        int days;
        LocalDateTime expected;
    };
    // 2024 and 2000 are leap years and 2023 is not: two days after 28 February 2024 is 1 March,
    // but one day is enough in 2023. Adding 366 days to 1 January 2000 therefore lands exactly on
    // the next New Year. The time of day must stay as it was.
    const Case cases[] = {
        {Local(2024, 2, 28, 7, 30), 1, Local(2024, 2, 29, 7, 30)},
        {Local(2024, 2, 28), 2, Local(2024, 3, 1)},
        {Local(2023, 2, 28), 1, Local(2023, 3, 1)},
        {Local(2023, 12, 31, 23, 59, 59), 1, Local(2024, 1, 1, 23, 59, 59)},
        {Local(2024, 3, 1), -1, Local(2024, 2, 29)},
        {Local(2000, 1, 1), 366, Local(2001, 1, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.AddDays(c.days), c.expected)
            << c.from.year << "-" << c.from.month << "-" << c.from.day << " + " << c.days;
    }
}

TEST_F(LocalDateTimeTest, FileTimesCountHundredNanosecondsSince1601InUtc) {
    EXPECT_EQ(Local(1601, 1, 1).ToFileTime(), 0);
    // From 1601 to 1970 there are 134,774 days, or 11,644,473,600 s, and each second has
    // 10,000,000 ticks. These values hold only in UTC, which the fixture sets before each test.
    EXPECT_EQ(Local(1970, 1, 1).ToFileTime(), 116'444'736'000'000'000);
    LocalDateTime withFraction = Local(2024, 3, 1);
    withFraction.subTicks = 1234;
    EXPECT_EQ(withFraction.ToFileTime(), 133'537'248'000'001'234);

    // Eight hours east of UTC, 08:00 local is midnight UTC.
    UseTimeZone("CST-8");
    // POSIX zone strings count westwards, so "CST-8" lies east of UTC. The result equals the value
    // above without its 1234 extra ticks.
    EXPECT_EQ(Local(2024, 3, 1, 8).ToFileTime(), 133'537'248'000'000'000);
}

TEST_F(LocalDateTimeTest, FromFileTimeIsTheInverseAlsoBefore1970) {
    UseTimeZone("CST-8");
    for (LocalDateTime at :
         {Local(2024, 7, 15, 13, 45, 6), Local(1969, 12, 31, 23, 59, 59), Local(1601, 1, 2, 0)}) {
        // The largest fraction, one tick short of a second, exposes any rounding. It matters most
        // before 1970, where Unix seconds are negative and plain integer division would round
        // towards zero.
        at.subTicks = 9'999'999;
        // 2 January 1601, 00:00 at UTC+8, is 16:00 UTC on 1 January, so even the earliest sample
        // still has a positive file time.
        EXPECT_EQ(LocalDateTime::FromFileTime(at.ToFileTime()), at) << at.year;
    }
}

TEST_F(LocalDateTimeTest, SecondsBetweenCountsRealSecondsAcrossADaylightSavingChange) {
    // Central European rules: on 2024-03-31 the clock jumps from 02:00 to 03:00.
    UseTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_DOUBLE_EQ(LocalDateTime::SecondsBetween(Local(2024, 3, 31), Local(2024, 4, 1)), 23 * 3600.0);
    EXPECT_DOUBLE_EQ(LocalDateTime::SecondsBetween(Local(2024, 4, 1), Local(2024, 3, 31)), -23 * 3600.0);

    // At 00:00:10 on that day midnight is 23 h - 10 s = 82,790 s away; a fixed day of 86,400 s
    // would be an hour too long.
    StartAt(Local(2024, 3, 31, 0, 0, 10));
    EXPECT_FLOAT_EQ(GameManager::TimeHandler().NextDayTimer(), 23 * 3600.0f - 10);
}

// ---- Start ----

using TimeHandlerTest = ClockTest;

TEST_F(TimeHandlerTest, InitialRecordsTheStartTodaysBeginAndTheNextShopRenewal) {
    struct Case {
        LocalDateTime start;
        LocalDateTime shopUpdate;
        float nextDayTimer;
        float shopUpdateTimer;
    };
    // Today's 05:00 counts while it is still ahead, otherwise tomorrow's does. At 04:59:00 it is
    // 60 s away; at 05:00:01 the next one is 86,399 s away. The last row carries the renewal over
    // a month and a year.
    const Case cases[] = {
        {Local(2024, 5, 10, 4, 59, 0), Local(2024, 5, 10, 5), 19 * 3600 + 60, 60},
        {Local(2024, 5, 10, 5, 0, 1), Local(2024, 5, 11, 5), 19 * 3600 - 1, 86399},
        {Local(2024, 5, 10, 23, 59, 30), Local(2024, 5, 11, 5), 30, 5 * 3600 + 30},
        {Local(2024, 12, 31, 12, 0, 0), Local(2025, 1, 1, 5), 12 * 3600, 17 * 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start.hour) + ":" + std::to_string(c.start.minute));
        StartAt(c.start);
        const TimeHandler& clock = GameManager::TimeHandler();
        EXPECT_EQ(clock.DateTime_GameStart(), c.start);
        EXPECT_EQ(clock.DateTime_TodayBegin(), Local(c.start.year, c.start.month, c.start.day));
        EXPECT_EQ(clock.DateTime_ShopUpdate(), c.shopUpdate);
        EXPECT_FLOAT_EQ(clock.NextDayTimer(), c.nextDayTimer);
        EXPECT_FLOAT_EQ(clock.ShopUpdateTimer(), c.shopUpdateTimer);
        Restart();
    }
}

TEST_F(TimeHandlerTest, ADayThatRolledOverWhileClosedIsCaughtUpAtStart) {
    struct Case {
        const char* name;
        std::int64_t savedTicks;
        int dailyResets;
    };
    const LocalDateTime start = Local(2024, 5, 10, 8);
    // A save counts as missed when it lies before today's midnight, so a whole week gives one
    // reset and not seven, and a save exactly at midnight gives none. The -1 of a game never saved
    // is also before midnight but must not trigger a reset.
    const Case cases[] = {
        {"saved yesterday at 23:00", Local(2024, 5, 9, 23).ToFileTime(), 1},
        {"saved a week ago", Local(2024, 5, 3, 12).ToFileTime(), 1},
        {"saved today at 01:00", Local(2024, 5, 10, 1).ToFileTime(), 0},
        {"saved exactly at midnight", Local(2024, 5, 10).ToFileTime(), 0},
        {"never saved", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        status.savedTicks = c.savedTicks;
        StartAt(start);
        EXPECT_EQ(status.dailyResets, c.dailyResets);
        EXPECT_EQ(shopRenewals, c.dailyResets) << "a rollover renews the shops after resetting the counters";
        Restart();
    }
}

TEST_F(TimeHandlerTest, InitialPutsTheTimeScaleBackToOneAndTheTimeScaleIsTheEngines) {
    // The scale is set to 0 before the start, as if left over from a pause, so that the 1 checked
    // below must come from the start itself.
    engine::Time::set_timeScale(0);
    StartAt(Local(2024, 5, 10, 12));
    TimeHandler& clock = GameManager::TimeHandler();
    EXPECT_EQ(clock.TimeScale(), 1.0f);
    clock.SetTimeScale(0);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(clock.TimeScale(), 0.0f);
}

// ---- Ticking ----

TEST_F(TimeHandlerTest, TheShopsRenewAt0500AndTheRenewalIsADayAwayAgain) {
    StartAt(Local(2024, 5, 10, 4, 59, 0));
    // 59.9 s is 3,594 frames and the next 0.2 s adds 12, so the renewal falls in the second run,
    // 0.1 s before its end.
    Run(59.9);
    EXPECT_EQ(shopRenewals, 0);
    Run(0.2);
    EXPECT_EQ(shopRenewals, 1);
    EXPECT_EQ(status.dailyResets, 0) << "05:00 renews the shops only";
    EXPECT_NEAR(GameManager::TimeHandler().ShopUpdateTimer(), 86400 - 0.1, 0.02);
    // Another second shows that the countdown was really started over and does not renew the shops
    // on each later frame.
    Run(1);
    EXPECT_EQ(shopRenewals, 1);
}

TEST_F(TimeHandlerTest, MidnightResetsTheDailyCountersAndRenewsTheShops) {
    StartAt(Local(2024, 5, 10, 23, 59, 30));
    Run(29.9);
    EXPECT_EQ(status.dailyResets, 0);
    Run(0.2);
    EXPECT_EQ(status.dailyResets, 1);
    EXPECT_EQ(shopRenewals, 1);
    EXPECT_NEAR(GameManager::TimeHandler().NextDayTimer(), 86400 - 0.1, 0.02);
    // Midnight renews the shops but leaves their own countdown alone: it began at 5 h + 30 s and
    // has lost 30.1 s, so the 05:00 renewal still comes.
    EXPECT_NEAR(GameManager::TimeHandler().ShopUpdateTimer(), 5 * 3600 - 0.1, 0.02);
}

TEST_F(TimeHandlerTest, TheCountdownsRunOnUnscaledTimeThroughPausesAndBattles) {
    StartAt(Local(2024, 5, 10, 23, 59, 50));
    engine::Time::set_timeScale(0);
    // This is the battle scene that halts the casual points; the day countdown has to pass
    // midnight, 10 s away, all the same.
    Quor::BattleHelper::Start(Quor::BattleScene::试炼秘境, 1);
    Run(10.1);
    EXPECT_EQ(status.dailyResets, 1);
}

TEST_F(TimeHandlerTest, TheCountdownDoesNotDriftOverLongRuns) {
    // Near a day's length a float countdown would lose 1/128 s of every 1/60 s frame.
    StartAt(Local(2024, 5, 10, 0, 0, 10));
    // Floats between 65,536 and 131,072 are 1/128 s apart, so a step of 1/60 s would round to
    // 2/128. Over these 3,600 frames that takes off 56.25 s instead of 60, far outside the
    // tolerance.
    Run(60);
    EXPECT_NEAR(GameManager::TimeHandler().NextDayTimer(), 86390 - 60, 0.02);
    EXPECT_NEAR(GameManager::TimeHandler().ShopUpdateTimer(), 5 * 3600 - 10 - 60, 0.02);
}

TEST_F(TimeHandlerTest, ASecondInitialWarnsAndDoesNotSubscribeTwice) {
    StartAt(Local(2024, 5, 10, 12));
    engine::LogCapture log;
    // The clock moves on by a day so that a second Initial that did its work again would show up
    // in the recorded start time.
    now = Local(2024, 5, 11, 12);
    GameManager::TimeHandler().Initial();
    EXPECT_EQ(GameManager::TimeHandler().DateTime_GameStart(), Local(2024, 5, 10, 12));
    EXPECT_TRUE(log.Contains("Initial"));
    Run(1);
    // One subscription takes 1 s off the 12 hours in these 60 frames. A second one would take 2 s,
    // which the tolerance of 0.02 does not let through.
    EXPECT_NEAR(GameManager::TimeHandler().NextDayTimer(), 12 * 3600 - 1, 0.02);
}

}  // namespace
}  // namespace clocktest
