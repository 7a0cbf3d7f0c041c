// The casual-point service: one point per 360 s of unscaled time, and the points earned while away.
//
// One instance, owned by `GameManager` and made on first access; `Initial` runs once right after the
// clock's, whose start moment it uses. It credits the points earned since the last save (from the save
// time stamp and the countdown left then), then regenerates on the global tick except during a main-stage
// battle and raises the countdown event every tick. The casual points themselves are kept by the status
// store of the data layer, which registers itself through `IStatusStore` and copies `CasualPointTimer`
// into its file whenever it is written.
#pragma once

#include <cstdint>

namespace Quor {

class CasualPointHandler {
  public:
    static constexpr float Time_PerCasualPoint = 360.0f;

    // What the service needs of the saved player status; the status store implements it.
    class IStatusStore {
      public:
        // The save moment as a file time (100 ns since 1601 UTC); -1 when never saved.
        virtual std::int64_t SavedDataTicks() const = 0;
        // Seconds that were left to the next point at that save; -1 when never saved.
        virtual float SavedCasualPointTimer() const = 0;
        // The casual points; the setter clamps, raises the change event and marks the store.
        virtual std::int32_t CasualPoint() const = 0;
        virtual void SetCasualPoint(std::int32_t value) = 0;

      protected:
        ~IStatusStore() = default;
    };

    // The live status store (null: none, points are then not kept). The store registers itself when it
    // loads and withdraws when it goes away.
    static void SetStatusStore(IStatusStore* store);
    static IStatusStore* StatusStore();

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
    // Adds `points` (at least 0) through the store's clamping setter.
    static void AddCasualPoints(std::int64_t points);

    // Double precision, like the clock's countdowns, so per-frame subtraction does not drift.
    double m_casualPointTimer = Time_PerCasualPoint;
    bool m_initialised = false;
};

}  // namespace Quor
