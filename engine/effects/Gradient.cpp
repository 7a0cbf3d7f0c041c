/*
 * Keeps colour keys in time order and blends between neighbours, then builds the choice of a start
 * colour on top. AddKey maintains the order that the binary search in Evaluate depends on.
 */
#include "engine/effects/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::initializer_list<Key> keys) {
    for (const Key& k : keys) AddKey(k.time, k.color);
}

Gradient Gradient::TwoColors(Color start, Color end) {
    Gradient g;
    g.AddKey(0, start);
    g.AddKey(1, end);
    return g;
}

void Gradient::AddKey(float time, Color color) {
    // Finds the first key not earlier than `time`. With keys at 0 and 1, adding 0.5 inserts before
    // the key at 1, while adding 1 recolours that key.
    auto it =
        std::lower_bound(keys_.begin(), keys_.end(), time, [](const Key& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == time)
        it->color = color;
    else
        keys_.insert(it, Key{time, color});
}

Color Gradient::Evaluate(float time) const {
    if (keys_.empty()) return Color::white();
    if (time <= keys_.front().time) return keys_.front().color;
    if (time >= keys_.back().time) return keys_.back().color;
    auto hi =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    // With keys at 0.2 and 0.6, time 0.3 gives (0.3 - 0.2) / 0.4 = 0.25, a quarter of the way to
    // the later colour.
    return Color::Lerp(lo->color, hi->color, span > 0 ? (time - lo->time) / span : 0);
}

Color MinMaxGradient::Evaluate(float time01, float random01) const {
    switch (mode) {
        case Mode::Color:
            return color;
        case Mode::TwoColors:
            return engine::Color::Lerp(colorMin, color, random01);
        case Mode::Gradient:
            return gradient.Evaluate(time01);
        case Mode::RandomColor:
            return gradient.Evaluate(random01);
    }
    return color;
}

}  // namespace engine
