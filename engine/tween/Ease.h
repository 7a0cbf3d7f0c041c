// Easing curves for tweens: the Ease enumeration, its name table and the curve functions.
//
// An ease maps the linear progress t in [0, 1] of a tween to the eased progress; every curve gives 0 at
// t = 0 and 1 at t = 1, while back and elastic curves overshoot in between. Tweens that are given no
// ease use kDefaultEase (out-quad: fast start, gentle stop), which is the curve the game's moves and
// glides get when their code names none. Plain functions, no state.
#pragma once

#include <optional>
#include <string_view>

namespace engine::tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Number of Ease members (for tables and loops over every curve).
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The ease of tweens that don't choose one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// How far back curves pull past their ends (the usual 10 % overshoot).
inline constexpr float kDefaultOvershoot = 1.70158f;

// The member name ("OutQuad"), or "" for a value outside the enumeration.
std::string_view EaseName(Ease ease);
// The member with that exact name, or nothing.
std::optional<Ease> ParseEase(std::string_view name);

// Eased progress at linear progress t (t is clamped to [0, 1]). `overshoot` is the pull-back of the
// back curves and the amplitude of the elastic ones (values below 1 count as 1 there); `period` is the
// oscillation period of the elastic curves (0 picks the curve's usual period).
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

}  // namespace engine::tween
