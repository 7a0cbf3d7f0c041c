// The game's clock service: start time, day rollover, the 05:00 shop renewal and the engine's time scale.
//
// One instance, owned by `GameManager` and made on first access. Placeholder: the clock's own work
// (recording the game start, counting down in unscaled seconds to the next local midnight and to the next
// 05:00 on the global tick, catching up a rollover missed while the game was closed, and reading and
// setting the time scale for the battle's pause pages) is filled in with the player-data work; until then
// it does nothing.
#pragma once

namespace Quor {

class TimeHandler {
public:
    TimeHandler() = default;
    virtual ~TimeHandler() = default;
    TimeHandler(const TimeHandler&) = delete;
    TimeHandler& operator=(const TimeHandler&) = delete;

    // Set-up when the scene "Game" wakes (after the save stores are loaded).
    virtual void Initial() {}
};

}  // namespace Quor
