/*
 * Turns each frame's duration into the clamped, scaled and smoothed values that the static getters
 * return.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Advance(double unscaledSeconds, double realtimeNow) {
    if (unscaledSeconds < 0) unscaledSeconds = 0;
    // A two-second stall counts as a third of a second, and unscaledTime_ gains only that much.
    if (unscaledSeconds > maxDelta_) unscaledSeconds = maxDelta_;
    ++frame_;
    unscaledDelta_ = static_cast<float>(unscaledSeconds);
    delta_ = unscaledDelta_ * timeScale_;
    unscaledTime_ += unscaledSeconds;
    time_ += unscaledSeconds * timeScale_;
    realtime_ = realtimeNow;
    // Exponential smoothing over roughly ten frames.
    smoothDelta_ = frame_ == 1 ? delta_ : smoothDelta_ + (delta_ - smoothDelta_) * 0.1f;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = smoothDelta_ = 0;
    timeScale_ = 1;
    time_ = unscaledTime_ = realtime_ = 0;
    frame_ = 0;
}

}  // namespace engine
