// Random directions and random 64-bit keys drawn from the engine's shared random source.
//
// Particle offsets, spawn scatter and floating-text scatter take their direction from OnUnitCircle; keyed
// waits take their keys from GetRandomLongValue. Seeding engine::Random makes both repeatable.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Quor::Tools {

class RandomHelper final {
  public:
    RandomHelper() = delete;

    // (cos a, sin a) for an angle a drawn from [0, 6.2831855], both ends included.
    static engine::Vector2 OnUnitCircle();

    // Two integer draws from [-2147483648, 2147483647): the first gives the low 32 bits, the second the
    // high 32 bits. Neither half can hold the pattern 0x7FFFFFFF, since the upper end is excluded.
    static std::int64_t GetRandomLongValue();
};

}  // namespace Quor::Tools
