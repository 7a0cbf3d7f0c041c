/*
 * Computes move lengths and fan directions for combat steps from plain numbers, without any shared
 * state.
 */
#include "combat/steps/StepGeometry.h"

#include <algorithm>

namespace Quor {

engine::Vector2 StepGeometry::UnitToward(engine::Vector2 from, engine::Vector2 to) {
    return (to - from).normalized();
}

float StepGeometry::PullLength(bool absolute, float centreDistance, float gap, float distance) {
    if (absolute) return std::min(centreDistance, distance);
    // With a gap of 5 and a distance of 2 the pull is 3.1, ending 0.1 inside the chosen distance.
    return gap - distance + 0.1f;
}

float StepGeometry::KnockBackLength(bool absolute, float gap, float distance) {
    if (absolute) return distance;
    // With a distance of 5, a gap of 2 pushes by 3, while a gap of 6 gives -1 and so no push.
    return distance - gap;
}

float StepGeometry::StraightFanStep(int count) {
    // The two rules meet at 15, where 180 / 15 is also 12; 20 objects get 9 degrees each.
    return count < 15 ? 12.0f : 180.0f / static_cast<float>(count);
}

std::vector<engine::Vector2> StepGeometry::StraightFan(engine::Vector2 aim, int count) {
    std::vector<engine::Vector2> directions;
    if (count <= 0) return directions;
    directions.reserve(static_cast<std::size_t>(count));
    const float step = StraightFanStep(count);
    // An even count puts its extra object on the positive side: 4 objects fly at 0, +12, +24 and
    // -12 degrees.
    const int positive = count / 2;
    directions.push_back(aim);
    for (int k = 1; k <= positive; ++k) directions.push_back(aim.Rotated(step * static_cast<float>(k)));
    for (int k = 1; k <= count - 1 - positive; ++k) {
        directions.push_back(aim.Rotated(-step * static_cast<float>(k)));
    }
    return directions;
}

std::vector<engine::Vector2> StepGeometry::StaticFan(int count) {
    std::vector<engine::Vector2> directions;
    if (count <= 0) return directions;
    directions.reserve(static_cast<std::size_t>(count));
    directions.push_back({0, 0});
    // A count of 1 skips the loop, so count - 1 is never a zero divisor. For 5 the angles are 90,
    // 180, 270 and 360.
    for (int k = 1; k < count; ++k) {
        const float angle = 360.0f / static_cast<float>(count - 1) * static_cast<float>(k);
        directions.push_back(engine::Vector2::up().Rotated(angle));
    }
    return directions;
}

}  // namespace Quor
