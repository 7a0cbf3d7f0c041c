#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {
namespace {

// Signed shortest turn from angle a to angle b, in (-180, 180].
float DeltaAngle(float a, float b) {
    float d = std::fmod(b - a, 360.f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

}  // namespace

TweenerPtr Tweener::Create(int components, Getter getter, Setter setter, Values end, float duration) {
    return TweenerPtr(new Tweener(components, std::move(getter), std::move(setter), end, duration));
}

Tweener::Tweener(int components, Getter getter, Setter setter, Values end, float duration)
    : components_(std::clamp(components, 1, 4)),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      param_(end),
      end_(end),
      duration_(std::max(0.f, duration)) {}

TweenPtr Tweener::SetSnapping(bool snapping) {
    snapping_ = snapping;
    return shared_from_this();
}

TweenPtr Tweener::SetShortestRotation(bool shortest) {
    shortestRotation_ = shortest;
    return shared_from_this();
}

void Tweener::ApplyFrom(bool relative) {
    from_ = true;
    fromRelative_ = relative;
    captured_ = false;
    Capture();
    Apply(0);  // a from-tween shows its from value at once, also during its delay
}

void Tweener::Startup() {
    Capture();
}

void Tweener::Capture() {
    if (captured_) return;
    captured_ = true;
    // A freed target is never read; the tween is about to be dropped anyway.
    Values current = getter_ && targetAlive() ? getter_() : param_;
    for (int i = 0; i < components_; ++i) {
        size_t k = static_cast<size_t>(i);
        if (from_) {
            start_[k] = fromRelative_ ? current[k] + param_[k] : param_[k];
            end_[k] = current[k];
        } else {
            start_[k] = current[k];
            end_[k] = relative_ ? current[k] + param_[k] : param_[k];
        }
    }
    if (shortestRotation_) end_[0] = start_[0] + DeltaAngle(start_[0], end_[0]);
}

void Tweener::Render(int loop, double from, double to, bool jumped, bool fromInclusive, bool silent) {
    (void)loop, (void)from, (void)jumped, (void)fromInclusive, (void)silent;
    float t = duration_ > 0 ? static_cast<float>(to / duration_) : 1.f;
    t = std::clamp(t, 0.f, 1.f);
    Apply(t >= 1 ? 1.f : (t <= 0 ? 0.f : EaseAt(t)));
}

void Tweener::Apply(float eased) {
    if (!setter_ || !targetAlive()) return;
    Values v{};
    for (int i = 0; i < components_; ++i) {
        size_t k = static_cast<size_t>(i);
        // The ends are written exactly, so a completed tween leaves precisely its end value.
        v[k] =
            eased == 1.f ? end_[k] : (eased == 0.f ? start_[k] : start_[k] + (end_[k] - start_[k]) * eased);
        if (snapping_) v[k] = std::round(v[k]);
    }
    setter_(v);
}

void Tweener::ReleaseResources() {
    Tween::ReleaseResources();
    getter_ = nullptr;
    setter_ = nullptr;
}

}  // namespace engine::tween
