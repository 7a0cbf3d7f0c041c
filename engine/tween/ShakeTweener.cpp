/*
 * Shakes a value around its starting point along a random path in x and y, leaving z alone.
 * Startup reads the start value and draws the path; Render then adds the path's offset to that
 * stored start rather than to the current value, so offsets don't pile up.
 */
#include "engine/tween/ShakeTweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine::tween {

ShakeTweenerPtr ShakeTweener::Create(Getter getter, Setter setter, const ShakeSettings& settings) {
    return ShakeTweenerPtr(new ShakeTweener(std::move(getter), std::move(setter), settings));
}

ShakeTweener::ShakeTweener(Getter getter, Setter setter, const ShakeSettings& settings)
    : getter_(std::move(getter)), setter_(std::move(setter)), settings_(settings) {
    settings_.duration = std::max(0.f, settings_.duration);
    settings_.vibrato = std::max(0, settings_.vibrato);
    settings_.randomness = std::clamp(settings_.randomness, 0.f, 180.f);
}

void ShakeTweener::Startup() {
    start_ = getter_ && targetAlive() ? getter_() : Vector3{};
    BuildPath();
}

// The path is a list of offsets that ends at zero. With vibrato 10, a duration of 0.5 and fadeOut
// there are 5 points, reaching 1, 0.75, 0.5 and 0.25 of the strength and then 0.
void ShakeTweener::BuildPath() {
    // Whole shakes over the duration, at least two (out and back would otherwise be all there is).
    int shakes = std::max(2, static_cast<int>(static_cast<float>(settings_.vibrato) * settings_.duration));
    float spread = settings_.mode == ShakeRandomness::Full ? settings_.randomness : settings_.randomness / 4;
    points_.clear();
    points_.reserve(static_cast<size_t>(shakes));
    float angle = Random::Range(0.f, 360.f);
    for (int i = 0; i < shakes - 1; ++i) {
        // Half a turn plus some spread throws each point roughly to the opposite side of the one
        // before.
        if (i > 0) angle += 180.f + Random::Range(-spread, spread);
        float reach =
            settings_.fadeOut ? static_cast<float>(shakes - 1 - i) / static_cast<float>(shakes - 1) : 1.f;
        float rad = angle * mathf::Deg2Rad;
        points_.push_back(
            {std::cos(rad) * settings_.strength.x * reach, std::sin(rad) * settings_.strength.y * reach});
    }
    points_.push_back({0, 0});
}

Vector2 ShakeTweener::OffsetAt(float progress) const {
    if (points_.empty()) return {};
    progress = std::clamp(progress, 0.f, 1.f);
    float u = progress * static_cast<float>(points_.size());
    // Progress 1 would index one past the end; capped, it gives the last point with f = 1. With 5
    // points, 0.5 gives u = 2.5, halfway between points 1 and 2.
    size_t seg = std::min(points_.size() - 1, static_cast<size_t>(u));
    float f = u - static_cast<float>(seg);
    Vector2 a = seg == 0 ? Vector2{} : points_[seg - 1];
    return Vector2::Lerp(a, points_[seg], f);
}

void ShakeTweener::Render(int loop, double from, double to, bool jumped, bool fromInclusive, bool silent) {
    (void)loop, (void)from, (void)jumped, (void)fromInclusive, (void)silent;
    if (!setter_ || !targetAlive()) return;
    double d = settings_.duration;
    // A zero duration counts as finished, which avoids dividing by it.
    float t = d > 0 ? static_cast<float>(std::clamp(to / d, 0.0, 1.0)) : 1.f;
    if (t >= 1) {
        setter_(start_);  // exactly back where it began
        return;
    }
    Vector2 off = OffsetAt(t <= 0 ? 0.f : EaseAt(t));
    Vector3 v{start_.x + off.x, start_.y + off.y, start_.z};
    // Rounds the shaken position only; the final write above restores the start unrounded.
    if (settings_.snapping) v = {std::round(v.x), std::round(v.y), v.z};
    setter_(v);
}

void ShakeTweener::ReleaseResources() {
    Tween::ReleaseResources();
    // Drops whatever the two functions captured; Render returns early once the setter is empty.
    getter_ = nullptr;
    setter_ = nullptr;
}

}  // namespace engine::tween
