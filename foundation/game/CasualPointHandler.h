// The casual-point service: one point per 360 s of unscaled time, and the points earned while away.
//
// One instance, owned by `GameManager` and made on first access; `Initial` runs once right after the
// clock's, whose start moment it uses. It credits the points earned since the last save (from the save
// time stamp and the countdown left then), then regenerates on the global tick except during a main-stage
// battle and raises the countdown event every tick. The casual points themselves are kept by the status
// store of the data layer (reached through FoundationToData), which copies `CasualPointTimer` into its file
// whenever it is written.
#pragma once

#include <cstdint>

namespace Quor {

class CasualPointHandler {
  public:
    static constexpr float Time_PerCasualPoint = 360.0f;

    CasualPointHandler() = default;
    virtual ~CasualPointHandler() = default;
    CasualPointHandler(const CasualPointHandler&) = delete;
    CasualPointHandler& operator=(const CasualPointHandler&) = delete;

    // Set-up when the scene "Game" wakes, after the clock: the catch-up for the time away, the countdown,
    // then the global-tick subscription. A second call only warns.
    virtual void Initial();
    // Global-tick listener: halted during a main-stage battle; otherwise counts down by the frame's
    // unscaled time, adds a point each time the countdown runs out, and raises the countdown event.
    void OnTick();

    // Seconds to the next casual point (copied into the status store's file when it is written).
    float CasualPointTimer() const { return static_cast<float>(m_casualPointTimer); }

  private:
    // Adds `points` (at least 0) through the status store's clamping setter.
    static void AddCasualPoints(std::int64_t points);

    // Double precision, like the clock's countdowns, so per-frame subtraction does not drift.
    double m_casualPointTimer = Time_PerCasualPoint;
    bool m_initialised = false;
};

}  // namespace Quor
