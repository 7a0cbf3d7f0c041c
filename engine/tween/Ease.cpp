/*
 * Computes the easing curves and converts between eases and their names. Evaluate settles both
 * ends of the range first, then picks a formula. The bounce, elastic and back families share
 * helpers written in one direction and mirrored for the other, and the in-out forms except sine
 * are composed by InOut.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

namespace engine::tween {
namespace {

constexpr float kPi = 3.14159265358979f;

// Indexed by the numeric value of Ease, so the order has to follow the enumeration exactly; a
// swapped pair would still compile and misname both curves.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};

// Four parabolas of the same steepness that meet at height 1. n equals d squared, so the first
// reaches 1 at t = 1/d (about 0.364); the second has its low point of 0.75 at 1.5/d, and the 0.5/d
// on either side of it adds the remaining 0.25.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic curve on [0, 1] growing from 0 to 1 with oscillations near the end (the "in" form).
float InElastic(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // asin(1 / a) is only defined for a of at least 1; a smaller amplitude would turn the curve
    // into NaN.
    float a = amplitude < 1 ? 1 : amplitude;
    float p = period > 0 ? period : 0.3f;
    // Phase shift that makes the sine -1/a at u = 0, so the curve runs into 1 without a step; with
    // a = 1 it is a quarter period.
    float s = p / (2 * kPi) * std::asin(1 / a);
    float u = t - 1;
    return -(a * std::pow(2.f, 10 * u) * std::sin((u - s) * (2 * kPi) / p));
}

float OutElastic(float t, float amplitude, float period) {
    return 1 - InElastic(1 - t, amplitude, period);
}

// Negative while t < s / (s + 1), which is the pull-back: with s = 1.70158 it lasts until about t
// = 0.63 and dips to about -0.1.
float InBack(float t, float s) {
    return t * t * ((s + 1) * t - s);
}

// Builds the in-out form from the in form: the first half runs the in curve at double speed, the
// second half its mirror image.
template <class F>
float InOut(float t, F in) {
    // With u * u as the in curve, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 =
    // 0.875; the halves meet at 0.5 because in(1) is 1.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

std::string_view EaseName(Ease ease) {
    int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kNames[static_cast<size_t>(i)] : std::string_view{};
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (int i = 0; i < kEaseCount; ++i)
        if (kNames[static_cast<size_t>(i)] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

float Evaluate(Ease ease, float t, float overshoot, float period) {
    // The ends are returned exactly because some formulas miss them: InExpo would give 2^-10,
    // about 0.001, at t = 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = overshoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return InOut(t, [](float u) { return u * u; });
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic:
            return InOut(t, [](float u) { return u * u * u; });
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.f);
        case Ease::InOutQuart:
            return InOut(t, [](float u) { return u * u * u * u; });
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.f);
        case Ease::InOutQuint:
            return InOut(t, [](float u) { return u * u * u * u * u; });
        case Ease::InExpo:
            return std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return InOut(t, [](float u) { return u <= 0 ? 0.f : std::pow(2.f, 10 * u - 10); });
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return InOut(t, [](float u) { return 1 - std::sqrt(std::max(0.f, 1 - u * u)); });
        case Ease::InElastic:
            return InElastic(t, s, period);
        case Ease::OutElastic:
            return OutElastic(t, s, period);
        case Ease::InOutElastic:
            // The longer period has to be filled in here, since InElastic would replace 0 by 0.3.
            return InOut(t, [&](float u) { return InElastic(u, s, period > 0 ? period : 0.45f); });
        case Ease::InBack:
            return InBack(t, s);
        case Ease::OutBack:
            return 1 - InBack(1 - t, s);
        case Ease::InOutBack:
            // InOut halves the dip, so the overshoot is scaled up first: 1.70158 becomes about
            // 2.595, which dips to about -0.2 and ends up at -0.1.
            return InOut(t, [&](float u) { return InBack(u, s * 1.525f); });
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, [](float u) { return 1 - OutBounce(1 - u); });
    }
    // Reached only by a value outside the enumeration, which then moves linearly.
    return t;
}

}  // namespace engine::tween
