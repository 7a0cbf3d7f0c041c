/*
 * Turns a setting into a number according to its mode, and finds its upper bound.
 */
#include "engine/effects/MinMaxCurve.h"

#include <algorithm>

namespace engine {

float MinMaxCurve::Evaluate(float time01, float random01) const {
    switch (mode) {
        case Mode::Constant:
            return constantMax;
        case Mode::TwoConstants:
            // Constants 2 and 6 with random01 0.25 give 3.
            return constantMin + (constantMax - constantMin) * random01;
        case Mode::Curve:
            return curve.Evaluate(time01) * curveMultiplier;
    }
    return constantMax;
}

float MinMaxCurve::MaxValue() const {
    switch (mode) {
        case Mode::Constant:
            return constantMax;
        case Mode::TwoConstants:
            return std::max(constantMin, constantMax);
        case Mode::Curve: {
            float best = 0;
            bool first = true;
            for (const auto& k : curve.keys()) {
                // Scaling comes before comparing, so a negative multiplier works: keys 1 and 4
                // times -2 yield -2. The flag admits negative maxima; no keys give 0.
                float v = k.value * curveMultiplier;
                if (first || v > best) best = v;
                first = false;
            }
            return best;
        }
    }
    return constantMax;
}

}  // namespace engine
