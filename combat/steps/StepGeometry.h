// The geometry of the motion and generate steps: how far a pull or knock-back moves its target and in which
// direction, and the directions of a fan of generated objects.
//
// Pure functions of plain numbers, so the steps stay thin and the rules can be checked case by case. Angles
// are degrees, counter-clockwise; a direction of length 1e-5 or less counts as zero. A static holder.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Quor {

class StepGeometry final {
  public:
    StepGeometry() = delete;

    // The unit vector from `from` toward `to`; zero when they coincide within 1e-5.
    static engine::Vector2 UnitToward(engine::Vector2 from, engine::Vector2 to);

    // How far a pull moves its target toward the centre. Absolute: the chosen distance, at most up to the
    // centre (min(centreDistance, distance)). Otherwise to an edge gap of the chosen distance:
    // gap − distance + 0.1. Nothing is to happen when the result is 0 or less.
    static float PullLength(bool absolute, float centreDistance, float gap, float distance);
    // How far a knock-back pushes its target away from the centre. Absolute: the chosen distance. Otherwise
    // out to an edge gap of the chosen distance: distance − gap. Nothing is to happen at 0 or less.
    static float KnockBackLength(bool absolute, float gap, float distance);

    // The angle between neighbouring objects of a straight fan of `count`: 12 below 15 objects, else
    // 180 / count.
    static float StraightFanStep(int count);
    // The flight directions of a straight fan of `count` objects around the unit direction `aim`: the aim
    // itself, then floor(count / 2) objects turned by +s, +2s, ..., then the rest turned by −s, −2s, ....
    static std::vector<engine::Vector2> StraightFan(engine::Vector2 aim, int count);
    // The directions of `count` static objects at one point: the first (0, 0), object k of the others the
    // up vector turned by 360 / (count − 1) × k, so the last points up again.
    static std::vector<engine::Vector2> StaticFan(int count);
};

}  // namespace Quor
