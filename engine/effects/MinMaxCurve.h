// A particle setting that is a constant, random between two constants, or a curve over the loop.
//
// Start values of particles (lifetime, speed, size, rotation, start delay) are MinMaxCurves: a plain
// number converts to a constant, so `ps->main.startSize = 1.15f * width;` works. Curve mode reads the
// curve at the system's normalised loop time and multiplies it by curveMultiplier. A plain value.
#pragma once

#include "engine/effects/AnimationCurve.h"

namespace engine {

class MinMaxCurve {
  public:
    enum class Mode { Constant = 0, Curve = 1, TwoConstants = 3 };

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMax(constant) {}  // NOLINT: numbers convert on purpose
    MinMaxCurve(float min, float max) : mode(Mode::TwoConstants), constantMin(min), constantMax(max) {}
    MinMaxCurve(float multiplier, AnimationCurve c)
        : mode(Mode::Curve), curveMultiplier(multiplier), curve(std::move(c)) {}

    // The constant of Constant mode (the upper constant of TwoConstants mode).
    float constant() const { return constantMax; }
    void set_constant(float v) {
        mode = Mode::Constant;
        constantMax = v;
    }

    // The value for a system at `time01` of its loop with a random number `random01` in 0..1.
    float Evaluate(float time01, float random01) const;
    // The largest value the setting can produce (used to size things that must hold any particle).
    float MaxValue() const;

    bool operator==(const MinMaxCurve&) const = default;

    Mode mode = Mode::Constant;
    float constantMin = 0;
    float constantMax = 0;
    float curveMultiplier = 1;
    AnimationCurve curve;
};

}  // namespace engine
