/*
 * Keeps keys sorted by time and interpolates linearly between neighbours. The constructor and both
 * factories go through AddKey, which upholds the order that Evaluate's binary search needs.
 */
#include "engine/effects/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Key> keys) {
    for (const Key& k : keys) AddKey(k.time, k.value);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    AnimationCurve c;
    c.AddKey(timeStart, valueStart);
    c.AddKey(timeEnd, valueEnd);
    return c;
}

AnimationCurve AnimationCurve::Constant(float value) {
    AnimationCurve c;
    c.AddKey(0, value);
    return c;
}

int AnimationCurve::AddKey(float time, float value) {
    auto it =
        std::lower_bound(keys_.begin(), keys_.end(), time, [](const Key& k, float t) { return k.time < t; });
    // lower_bound gives the first key not earlier than time, so an equal key can only be here;
    // otherwise this is the insertion point.
    if (it != keys_.end() && it->time == time) {
        it->value = value;
    } else {
        it = keys_.insert(it, Key{time, value});
    }
    return static_cast<int>(it - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto hi =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    // Keys (0, 10) and (2, 20) at time 0.5 give span 2, f = 0.25 and the value 12.5.
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    float f = span > 0 ? (time - lo->time) / span : 0;
    return lo->value + (hi->value - lo->value) * f;
}

}  // namespace engine
