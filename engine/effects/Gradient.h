// A colour ramp over 0..1, linear between its keys, and MinMaxGradient, a start colour that is fixed,
// random between two colours, or drawn from a gradient.
//
// Particle systems colour their particles over their lifetime with a Gradient and pick each start
// colour with a MinMaxGradient; trails colour their length from head (0) to tail (1). Keys are kept
// sorted by time; outside the keys the nearest key's colour holds. Both are plain values.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Gradient {
  public:
    struct Key {
        float time = 0;
        Color color;
        bool operator==(const Key&) const = default;
    };

    // A gradient without keys evaluates to white.
    Gradient() = default;
    Gradient(std::initializer_list<Key> keys);
    // From `start` at 0 to `end` at 1.
    static Gradient TwoColors(Color start, Color end);

    // Adds a key, keeping the keys sorted; a key at an existing time replaces it.
    void AddKey(float time, Color color);
    void ClearKeys() { keys_.clear(); }
    const std::vector<Key>& keys() const { return keys_; }

    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;

  private:
    std::vector<Key> keys_;
};

class MinMaxGradient {
  public:
    enum class Mode { Color = 0, TwoColors = 1, Gradient = 2, RandomColor = 3 };

    MinMaxGradient() = default;
    MinMaxGradient(engine::Color c) : color(c) {}  // NOLINT: a plain colour is the common case
    MinMaxGradient(engine::Color a, engine::Color b) : mode(Mode::TwoColors), colorMin(a), color(b) {}
    MinMaxGradient(engine::Gradient g) : mode(Mode::Gradient), gradient(std::move(g)) {}  // NOLINT

    // The colour for a system at `time01` of its loop with a random number `random01`: the colour,
    // a mix of the two colours, the gradient at the loop time, or the gradient at a random place.
    engine::Color Evaluate(float time01, float random01) const;

    Mode mode = Mode::Color;
    engine::Color colorMin = engine::Color::white();  // TwoColors: the first colour
    engine::Color color = engine::Color::white();     // Color: the colour; TwoColors: the second
    engine::Gradient gradient;
};

}  // namespace engine
