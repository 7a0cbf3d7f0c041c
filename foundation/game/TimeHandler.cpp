/*
 * Keeps two countdowns, one to local midnight and one to 05:00, and resets or renews saved data
 * through FoundationToData when they run out. Initial reads Now, derives the first deadlines from
 * wall-clock values, turns them into real seconds by way of file times, and then subscribes
 * OnTick, which does the counting from there on. Calendar arithmetic goes through day numbers,
 * while conversion to real instants is left to the C library's time zone rules. The clock source
 * is shared by the whole process and can be replaced, so it has to be set before Initial to affect
 * the countdowns.
 */
#include "foundation/game/TimeHandler.h"

#include <chrono>
#include <ctime>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/seams/FoundationToData.h"

namespace Quor {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
// 100 ns units from 1601-01-01 to 1970-01-01 (both UTC).
constexpr std::int64_t kFileTimeOfUnixEpoch = 116'444'736'000'000'000;

TimeHandler::LocalClock& ClockSlot() {
    static TimeHandler::LocalClock clock;
    return clock;
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's civil-date algorithms).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    // Years start in March here, so the leap day falls at the end of a year. The -399 makes the
    // division round down for negative years: year -1 belongs to era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // March counts as month 0 and February as 11; (153 * month + 2) / 5 gives the days before it:
    // 0, 31, 61, 92 and so on.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 moves day 0 to 1970-01-01. For 2000-03-01:
    // era 5, doe 0, so 730485 - 719468 = 11017.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing by 365. On the era's last day, 146096,
    // they give 145999 / 365 = 399; without the last term the result would be 400, a year outside
    // the era.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// Plain division rounds towards zero, which would leave a negative remainder for instants before
// 1970: -1 tick must give second -1 with 9,999,999 subTicks, not second 0 with -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// LocalDateTime

TimeHandler::LocalDateTime TimeHandler::LocalDateTime::AtTime(int h, int m, int s) const {
    LocalDateTime at = *this;
    at.hour = h;
    at.minute = m;
    at.second = s;
    at.subTicks = 0;
    return at;
}

// Goes through the day number, so month and year ends carry over: 31 January plus 1 is 1 February.
// The time of day stays the same even when a daylight saving change makes the real distance 23 or
// 25 hours.
TimeHandler::LocalDateTime TimeHandler::LocalDateTime::AddDays(int days) const {
    LocalDateTime later = *this;
    CivilFromDays(DaysFromCivil(year, month, day) + days, later.year, later.month, later.day);
    return later;
}

std::int64_t TimeHandler::LocalDateTime::ToFileTime() const {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;  // let the zone rules decide whether daylight saving applies
    const std::time_t seconds = std::mktime(&local);
    return static_cast<std::int64_t>(seconds) * kTicksPerSecond + subTicks + kFileTimeOfUnixEpoch;
}

TimeHandler::LocalDateTime TimeHandler::LocalDateTime::FromFileTime(std::int64_t fileTime) {
    const std::int64_t sinceEpoch = fileTime - kFileTimeOfUnixEpoch;
    const std::int64_t seconds = FloorDiv(sinceEpoch, kTicksPerSecond);
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    LocalDateTime at;
    at.year = local.tm_year + 1900;
    at.month = local.tm_mon + 1;
    at.day = local.tm_mday;
    at.hour = local.tm_hour;
    at.minute = local.tm_min;
    at.second = local.tm_sec;
    at.subTicks = static_cast<std::int32_t>(sinceEpoch - seconds * kTicksPerSecond);
    return at;
}

double TimeHandler::LocalDateTime::SecondsBetween(const LocalDateTime& from, const LocalDateTime& to) {
    return static_cast<double>(to.ToFileTime() - from.ToFileTime()) / static_cast<double>(kTicksPerSecond);
}

// ---------------------------------------------------------------------------------------------------------
// The clock source

void TimeHandler::SetLocalClock(LocalClock clock) {
    ClockSlot() = std::move(clock);
}

TimeHandler::LocalDateTime TimeHandler::Now() {
    // An installed clock replaces the device clock entirely, including the conversion to local
    // time.
    if (const LocalClock& clock = ClockSlot()) return clock();
    using FileTicks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const std::int64_t ticks = std::chrono::duration_cast<FileTicks>(sinceEpoch).count();
    return LocalDateTime::FromFileTime(ticks + kFileTimeOfUnixEpoch);
}

// ---------------------------------------------------------------------------------------------------------
// The service

void TimeHandler::Initial() {
    if (m_initialised) {
        engine::Log::Warning("<TimeHandler.Initial> called again; the clock keeps its first start");
        return;
    }
    // The flag keeps a second call from adding another tick listener, which would run both
    // countdowns at double speed.
    m_initialised = true;
    SetTimeScale(1);

    m_dateTime_gameStart = Now();
    m_dateTime_todayBegin = m_dateTime_gameStart.AtTime(0);
    m_dateTime_shopUpdate = m_dateTime_gameStart.AtTime(5);
    // A start at 14:00 moves the renewal to tomorrow, 15 hours or 54000 seconds away on an
    // ordinary day; a start at 03:00 keeps today's, 7200 seconds away.
    if (m_dateTime_shopUpdate < m_dateTime_gameStart)
        m_dateTime_shopUpdate = m_dateTime_shopUpdate.AddDays(1);

    m_nextDayTimer = LocalDateTime::SecondsBetween(m_dateTime_gameStart, m_dateTime_todayBegin.AddDays(1));
    m_shopUpdateTimer = LocalDateTime::SecondsBetween(m_dateTime_gameStart, m_dateTime_shopUpdate);

    // Last saved before today began: the day rolled over while the game was closed. (A 05:00 renewal
    // missed while closed is not caught up.)
    const std::int64_t savedTicks = FoundationToData::Get().SavedDataTicks();
    // A value of -1 skips the catch-up. Several missed days still cause one rollover.
    if (savedTicks != -1 && savedTicks < m_dateTime_todayBegin.ToFileTime()) ToNextDay();

    GameManager::EventHandler()._onTick_update_global.AddListener_Persistent(
        Tools::Listener<>(this, &TimeHandler::OnTick));
}

void TimeHandler::ToNextDay() {
    FoundationToData& data = FoundationToData::Get();
    data.ResetDailyCounts();
    data.RenewAllShops();
}

void TimeHandler::OnTick() {
    const double delta = engine::Time::unscaledDeltaTime();
    m_nextDayTimer -= delta;
    if (m_nextDayTimer <= 0) {
        // Adding a day instead of assigning it keeps the overshoot: -0.01 becomes 86399.99, so
        // late frames don't add up.
        m_nextDayTimer += OneDaySeconds;
        ToNextDay();
    }
    m_shopUpdateTimer -= delta;
    if (m_shopUpdateTimer <= 0) {
        m_shopUpdateTimer += OneDaySeconds;
        FoundationToData::Get().RenewAllShops();
    }
}

float TimeHandler::TimeScale() const {
    return engine::Time::timeScale();
}

void TimeHandler::SetTimeScale(float timeScale) {
    engine::Time::set_timeScale(timeScale);
}

}  // namespace Quor
