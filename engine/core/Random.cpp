/*
 * Draws all random values from one Mersenne Twister, seeded from the system on first use. Every
 * draw advances that shared state, so a fixed seed repeats results only if the calls come in the
 * same order.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
std::mt19937& Gen() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}
}  // namespace

std::mt19937& Random::generator() {
    return Gen();
}

void Random::InitState(uint32_t seed) {
    Gen().seed(seed);
}

float Random::value() {
    // 24 random bits mapped onto [0, 1] with both ends reachable.
    uint32_t bits = Gen()() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float a, float b) {
    return a + (b - a) * value();
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // The distribution includes both ends, hence b - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(a, b - 1);
    return d(Gen());
}

Vector2 Random::insideUnitCircle() {
    float angle = Range(0.f, 2 * mathf::PI);
    // The square root evens out the area: a quarter of the draws fall below 0.25, giving radii
    // below 0.5, which is a quarter of the disc.
    float r = std::sqrt(value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

Vector2 Random::onUnitCircle() {
    float angle = Range(0.f, 2 * mathf::PI);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace engine
