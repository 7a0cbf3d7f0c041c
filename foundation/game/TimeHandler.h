// The game's clock service: start time, day rollover, the 05:00 shop renewal and the engine's time scale.
//
// One instance, owned by `GameManager` and made on first access; `Initial` runs once when the scene "Game"
// wakes, after the save stores are loaded. It records when the game started, counts down in unscaled
// seconds (so pause pages do not stop it) to the next local midnight and to the next 05:00 on the global
// tick, and catches up a day rollover missed while the game was closed. The saved player status and the
// shops live in the data layer above this library; the clock reaches them through FoundationToData.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>

namespace Quor {

class TimeHandler {
  public:
    static constexpr float OneDaySeconds = 86400.0f;
    // Length of a battle's timer in seconds (read by the battle).
    static constexpr float Battle_TotalTime = 300.0f;

    // A calendar date and time of day on the device's local clock, to 100 ns. Compared as the wall
    // clock shows it; converted to real instants through the local time zone (daylight saving included).
    struct LocalDateTime {
        int year = 1970;
        int month = 1;              // 1 to 12
        int day = 1;                // 1 to the month's length
        int hour = 0;               // 0 to 23
        int minute = 0;             // 0 to 59
        int second = 0;             // 0 to 59
        std::int32_t subTicks = 0;  // 100 ns units within the second, 0 to 9,999,999

        // The same day at the given time of day.
        LocalDateTime AtTime(int hour, int minute = 0, int second = 0) const;
        // The same time of day, `days` calendar days later (earlier when negative).
        LocalDateTime AddDays(int days) const;
        // The real instant as a 64-bit file time: 100 ns units since 1601-01-01 00:00 UTC.
        std::int64_t ToFileTime() const;
        // The local date and time of a file time.
        static LocalDateTime FromFileTime(std::int64_t fileTime);
        // Real seconds from `from` to `to` (negative when `to` is earlier).
        static double SecondsBetween(const LocalDateTime& from, const LocalDateTime& to);

        auto operator<=>(const LocalDateTime&) const = default;
    };

    // Where "now" comes from: a function returning the current local date and time. Empty restores the
    // device clock. Only tests set it, to move time across midnight and 05:00.
    using LocalClock = std::function<LocalDateTime()>;
    static void SetLocalClock(LocalClock clock);
    static LocalDateTime Now();

    TimeHandler() = default;
    virtual ~TimeHandler() = default;
    TimeHandler(const TimeHandler&) = delete;
    TimeHandler& operator=(const TimeHandler&) = delete;

    // Set-up when the scene "Game" wakes: time scale 1, the start moment and both countdowns, the catch-up
    // of a rollover missed since the last save, then the global-tick subscription. A second call only
    // warns.
    virtual void Initial();
    // The day rollover: the status store's daily counters back to their maxima, then all shops renewed.
    void ToNextDay();
    // Global-tick listener: advances both countdowns by the frame's unscaled time.
    void OnTick();

    // The engine's global time scale (pause pages set 0 and 1).
    float TimeScale() const;
    void SetTimeScale(float timeScale);

    const LocalDateTime& DateTime_GameStart() const { return m_dateTime_gameStart; }
    const LocalDateTime& DateTime_TodayBegin() const { return m_dateTime_todayBegin; }
    const LocalDateTime& DateTime_ShopUpdate() const { return m_dateTime_shopUpdate; }
    // Seconds to the next day rollover and to the next 05:00 renewal (the shop screen shows the latter).
    float NextDayTimer() const { return static_cast<float>(m_nextDayTimer); }
    float ShopUpdateTimer() const { return static_cast<float>(m_shopUpdateTimer); }

  private:
    LocalDateTime m_dateTime_gameStart;
    LocalDateTime m_dateTime_todayBegin;
    LocalDateTime m_dateTime_shopUpdate;
    // Kept in double precision: a float near 86400 has a step of 1/128 s, so subtracting 1/60 s every
    // frame would round each frame's time and let the countdown drift by minutes over a day.
    double m_nextDayTimer = 0;
    double m_shopUpdateTimer = 0;
    bool m_initialised = false;
};

}  // namespace Quor
