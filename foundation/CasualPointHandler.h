// The casual-point service: one point per 360 s of unscaled time, and the points earned while away.
//
// One instance, owned by `GameManager` and made on first access. Placeholder: regeneration on the global
// tick (halted during a main-stage battle), the countdown event and the catch-up from the save time
// stamp are filled in with the player-data work; until then it does nothing.
#pragma once

namespace Quor {

class CasualPointHandler {
public:
    CasualPointHandler() = default;
    virtual ~CasualPointHandler() = default;
    CasualPointHandler(const CasualPointHandler&) = delete;
    CasualPointHandler& operator=(const CasualPointHandler&) = delete;

    // Set-up when the scene "Game" wakes (after the clock).
    virtual void Initial() {}
};

}  // namespace Quor
