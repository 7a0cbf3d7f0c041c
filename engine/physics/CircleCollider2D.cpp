/*
 * Keeps a circle's radius in object space and derives its placed centre and radius from a matrix
 * on demand.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

CircleCollider2D::CircleCollider2D(float radius, bool trigger) {
    set_radius(radius);
    set_isTrigger(trigger);
}

void CircleCollider2D::set_radius(float radius) {
    if (!std::isfinite(radius)) {
        Log::Error("CircleCollider2D \"" + name() + "\": radius " + std::to_string(radius) +
                   " is not a number; the radius stays " + std::to_string(radius_));
        return;
    }
    radius = std::max(radius, 0.f);
    // Compared after clamping, so setting -3 on a radius that is already 0 does not mark the shape
    // changed.
    if (radius == radius_) return;
    radius_ = radius;
    MarkShapeChanged();
}

bool CircleCollider2D::CircleIn(const Matrix2D& full, Vector2& center, float& radius) const {
    center = full.MultiplyPoint(offset());
    // The lengths of (a, b) and (c, d) are the axis scales, so a mirrored axis still counts as
    // positive. Scales 2 and 3 turn radius 0.5 into 1.5.
    float sx = std::sqrt(full.a * full.a + full.b * full.b);
    float sy = std::sqrt(full.c * full.c + full.d * full.d);
    radius = radius_ * std::max(sx, sy);
    return std::isfinite(center.x) && std::isfinite(center.y) && std::isfinite(radius);
}

}  // namespace engine
