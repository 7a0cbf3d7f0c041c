// The engine's random source: one generator for the whole game, seedable in tests.
//
// Semantics the game relies on: Range(float a, float b) includes both ends; Range(int a, int b)
// includes a and excludes b (and returns a when b <= a).
#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

class Random {
  public:
    // Reseeds the shared generator (tests use a fixed seed for repeatable runs).
    static void InitState(uint32_t seed);
    // Float in [a, b], both ends included.
    static float Range(float a, float b);
    // Integer in [a, b); a when b <= a.
    static int Range(int a, int b);
    // Float in [0, 1], both ends included.
    static float value();
    // A point inside the unit circle (uniform over the disc).
    static Vector2 insideUnitCircle();
    // A point on the unit circle.
    static Vector2 onUnitCircle();
    // The shared generator, for std distributions.
    static std::mt19937& generator();
};

}  // namespace engine
