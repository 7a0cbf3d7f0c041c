// Local dates and times for tests that drive the game clock (TimeHandler::SetLocalClock).
#pragma once

#include "foundation/game/TimeHandler.h"

namespace quor::test {

using LocalDateTime = Quor::TimeHandler::LocalDateTime;

// The local date and time given, with no sub-second part.
inline LocalDateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    LocalDateTime at;
    at.year = year;
    at.month = month;
    at.day = day;
    at.hour = hour;
    at.minute = minute;
    at.second = second;
    return at;
}

}  // namespace quor::test
