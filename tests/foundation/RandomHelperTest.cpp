// Tests of RandomHelper: unit directions and the composition of random 64-bit keys.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "engine/core/Random.h"
#include "foundation/tools/RandomHelper.h"

namespace {

using Quor::Tools::RandomHelper;

// Seeds the engine's random generator and checks what RandomHelper makes of its draws. Directions
// are checked for length and spread, keys by replaying the same seed and by counting distinct
// values.
TEST(RandomHelperTest, OnUnitCircleHasLengthOneAndSpreadsOverTheCircle) {
    engine::Random::InitState(5);
    std::set<int> quadrants;
    for (int i = 0; i < 500; ++i) {
        const engine::Vector2 v = RandomHelper::OnUnitCircle();
        EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y), 1.0f, 1e-5f);
        // x adds 0 or 1 and y adds 0 or 2, so each quadrant has its own number: (-0.6, -0.8) gives
        // 1 + 2 = 3.
        quadrants.insert((v.x >= 0 ? 0 : 1) + (v.y >= 0 ? 0 : 2));
    }
    EXPECT_EQ(quadrants.size(), 4u);
}

TEST(RandomHelperTest, LongValueTakesTheFirstDrawAsLowHalf) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    for (std::uint32_t seed : {1u, 2u, 42u}) {
        engine::Random::InitState(seed);
        const std::int64_t key = RandomHelper::GetRandomLongValue();

        // Seeding again replays the sequence, so the next two draws are the ones the key was built
        // from. Their order matters: low first, then high.
        engine::Random::InitState(seed);
        const auto low = static_cast<std::uint32_t>(engine::Random::Range(kMin, kMax));
        const auto high = static_cast<std::uint32_t>(engine::Random::Range(kMin, kMax));
        // Unsigned, so that the shift below fills with zeros even when the key is negative.
        const auto bits = static_cast<std::uint64_t>(key);
        EXPECT_EQ(static_cast<std::uint32_t>(bits & 0xFFFFFFFFu), low) << "seed " << seed;
        EXPECT_EQ(static_cast<std::uint32_t>(bits >> 32), high) << "seed " << seed;
    }
}

TEST(RandomHelperTest, LongValuesDifferAcrossDraws) {
    engine::Random::InitState(9);
    std::set<std::int64_t> keys;
    for (int i = 0; i < 100; ++i) keys.insert(RandomHelper::GetRandomLongValue());
    EXPECT_EQ(keys.size(), 100u);
}

}  // namespace
