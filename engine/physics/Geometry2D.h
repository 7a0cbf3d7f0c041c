// Geometry2D: the exact shape tests behind triggers and queries (circles, turned boxes, rays, casts).
//
// Pure functions on values, with no knowledge of objects or layers: Physics2D calls them after the
// broad phase has picked the candidates, and tests check them on their own. Angles are degrees,
// counter-clockwise; directions given to the casts must have length 1 (or 0 for a cast that does not
// move). Circles and boxes count as overlapping when they touch.
#pragma once

#include "engine/core/Math.h"

namespace engine {

// A box of a given size turned about its centre.
struct OrientedBox2D {
    Vector2 center;
    Vector2 halfSize;
    float cosA = 1, sinA = 0;

    static OrientedBox2D Make(Vector2 center, Vector2 size, float angleDegrees);
    // From world space into the box's own axes (centre at the origin), and back.
    Vector2 ToLocal(Vector2 world) const;
    Vector2 DirectionToLocal(Vector2 world) const;
    Vector2 DirectionToWorld(Vector2 local) const;
    // Half extents of the box's axis-aligned bounds.
    Vector2 BoundsHalfSize() const;
};

// Where a cast first touches a circle.
struct ShapeHit2D {
    float distance = 0;  // travel of the cast shape until it touches (0 when it starts overlapping)
    Vector2 point;       // contact point on the circle's surface (or inside it for a start overlap)
    Vector2 normal;      // unit normal at the contact, pointing from the circle towards the caster
    bool startedInside = false;
};

class Geometry2D {
  public:
    static bool CircleOverlapsCircle(Vector2 a, float radiusA, Vector2 b, float radiusB);
    static bool BoxOverlapsCircle(const OrientedBox2D& box, Vector2 center, float radius);

    // A ray from `origin` along `direction` against the circle, up to `maxDistance`.
    static bool RayCircle(Vector2 origin, Vector2 direction, float maxDistance, Vector2 center, float radius,
                          ShapeHit2D& hit);
    // A circle of `castRadius` swept from `origin` along `direction` against the circle.
    static bool CircleCastCircle(Vector2 origin, float castRadius, Vector2 direction, float maxDistance,
                                 Vector2 center, float radius, ShapeHit2D& hit);
    // A turned box swept from its centre along `direction` against the circle.
    static bool BoxCastCircle(const OrientedBox2D& box, Vector2 direction, float maxDistance, Vector2 center,
                              float radius, ShapeHit2D& hit);

    // The hit reported when a cast starts overlapping a circle: distance 0, the normal from the
    // circle's centre towards the cast's centre (against the direction when they coincide, up when
    // there is no direction either), the point on the circle nearest the cast's centre.
    static ShapeHit2D StartOverlapHit(Vector2 castCenter, Vector2 direction, Vector2 center, float radius);
};

}  // namespace engine
