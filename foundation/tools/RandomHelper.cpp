/*
 * Turns draws from engine::Random into unit-length directions and 64-bit integers, keeping no
 * state of its own.
 */
#include "foundation/tools/RandomHelper.h"

#include <cmath>
#include <limits>

#include "engine/core/Random.h"

namespace Quor::Tools {

namespace {
// 2π as a single-precision number.
constexpr float kTwoPi = 6.2831855f;

std::uint32_t DrawHalf() {
    const int draw = engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // The cast keeps the bit pattern: -1 becomes 0xFFFFFFFF, so widening it to 64 bits adds no
    // sign bits.
    return static_cast<std::uint32_t>(draw);
}
}  // namespace

engine::Vector2 RandomHelper::OnUnitCircle() {
    const float angle = engine::Random::Range(0.0f, kTwoPi);
    return {std::cos(angle), std::sin(angle)};
}

std::int64_t RandomHelper::GetRandomLongValue() {
    // Separate statements fix the draw order, so a seed repeats the key.
    const std::uint64_t low = DrawHalf();
    const std::uint64_t high = DrawHalf();
    return static_cast<std::int64_t>((high << 32) | low);
}

}  // namespace Quor::Tools
