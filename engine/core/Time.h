// Frame time: scaled and unscaled deltas, time scale, time since start-up, frame count.
//
// The engine advances Time once per frame, either from the backend's clock or, in fixed-step mode
// (headless runs and tests), by exactly one step. Time scale 0 stops scaled time only; unscaled time
// keeps running, so menus and pause pages stay alive while the battle is frozen.
#pragma once

#include <cstdint>

namespace engine {

class Time {
  public:
    static float deltaTime() { return delta_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static float smoothDeltaTime() { return smoothDelta_; }
    static float timeScale() { return timeScale_; }
    static void set_timeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Scaled and unscaled seconds since the first frame.
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    // Real seconds since start-up (the same as unscaled time in fixed-step mode).
    static double realtimeSinceStartup() { return realtime_; }
    static uint64_t frameCount() { return frame_; }

    // ---- Driven by the engine ----
    // Starts a new frame lasting `unscaledSeconds` (clamped to maximumDeltaTime).
    static void Advance(double unscaledSeconds, double realtimeNow);
    static void Reset();
    static float maximumDeltaTime() { return maxDelta_; }

  private:
    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline float smoothDelta_ = 0;
    static inline float timeScale_ = 1;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double realtime_ = 0;
    static inline uint64_t frame_ = 0;
    static inline float maxDelta_ = 1.f / 3.f;
};

}  // namespace engine
