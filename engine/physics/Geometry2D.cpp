/*
 * Tests circles and rotated boxes for overlap and sweeps them along a direction to their first
 * contact with a circle. A cast looks for overlap at its start first, since the ray helpers expect
 * to start outside; it then becomes a ray against a target grown by the other shape's size. Box
 * casts run in the box's own axes and turn the normal back to world space at the end. Distances
 * count in lengths of the direction vector, so they are world lengths when it is a unit vector.
 */
#include "engine/physics/Geometry2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Entry distance of a ray into an axis-aligned box centred at the origin (the ray starts outside).
bool RaySlab(Vector2 p, Vector2 u, double ex, double ey, double& tEnter) {
    // tmin becomes the latest entry into a slab and tmax the earliest exit. From (-3, 0) along (1,
    // 0) with half sizes 1, x gives 2 to 4 and y sets no limit, so the ray enters at 2.
    double tmin = -std::numeric_limits<double>::infinity();
    double tmax = std::numeric_limits<double>::infinity();
    const double pc[2] = {p.x, p.y}, uc[2] = {u.x, u.y}, e[2] = {ex, ey};
    for (int i = 0; i < 2; ++i) {
        // Parallel to these two sides, the ray lies between them all the way or misses; dividing
        // by a near-zero component is avoided.
        if (std::fabs(uc[i]) < 1e-12) {
            if (pc[i] < -e[i] || pc[i] > e[i]) return false;
            continue;
        }
        double t1 = (-e[i] - pc[i]) / uc[i], t2 = (e[i] - pc[i]) / uc[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
    }
    if (tmin > tmax || tmax < 0) return false;
    tEnter = std::max(tmin, 0.0);
    return true;
}

// Entry distance of a ray into a circle (the ray starts outside it).
bool RayEnter(Vector2 origin, Vector2 dir, Vector2 center, double radius, double& t) {
    double mx = double(origin.x) - center.x, my = double(origin.y) - center.y;
    double b = mx * dir.x + my * dir.y;
    double c = mx * mx + my * my - radius * radius;
    if (b > 0) return false;  // pointing away from a circle it is outside of
    double disc = b * b - c * (double(dir.x) * dir.x + double(dir.y) * dir.y);
    double a = double(dir.x) * dir.x + double(dir.y) * dir.y;
    // A zero direction gets past the test on b, so a must be checked before the division.
    if (a <= 0 || disc < 0) return false;
    // The smaller root is the entry. From (0, 0) along (1, 0) towards radius 1 at (5, 0), b = -5,
    // c = 24 and disc = 1, so t = 4.
    t = std::max((-b - std::sqrt(disc)) / a, 0.0);
    return true;
}

Vector2 Clamp(Vector2 p, Vector2 h) {
    return {std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y)};
}

}  // namespace

// ---- OrientedBox2D ----

OrientedBox2D OrientedBox2D::Make(Vector2 center, Vector2 size, float angleDegrees) {
    OrientedBox2D b;
    b.center = center;
    // Half sizes must not be negative: Clamp uses them as the bounds -h to h.
    b.halfSize = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    double r = double(angleDegrees) * 3.14159265358979323846 / 180.0;
    b.cosA = static_cast<float>(std::cos(r));
    b.sinA = static_cast<float>(std::sin(r));
    return b;
}

Vector2 OrientedBox2D::ToLocal(Vector2 world) const {
    return DirectionToLocal(world - center);
}

Vector2 OrientedBox2D::DirectionToLocal(Vector2 w) const {
    // Turns by minus the angle: at 90 degrees, world (0, 1) becomes local (1, 0).
    return {w.x * cosA + w.y * sinA, -w.x * sinA + w.y * cosA};
}

Vector2 OrientedBox2D::DirectionToWorld(Vector2 l) const {
    return {l.x * cosA - l.y * sinA, l.x * sinA + l.y * cosA};
}

Vector2 OrientedBox2D::BoundsHalfSize() const {
    float c = std::fabs(cosA), s = std::fabs(sinA);
    // A 4 by 2 box turned 90 degrees gives (1, 2).
    return {halfSize.x * c + halfSize.y * s, halfSize.x * s + halfSize.y * c};
}

// ---- Overlaps ----

bool Geometry2D::CircleOverlapsCircle(Vector2 a, float radiusA, Vector2 b, float radiusB) {
    double dx = double(a.x) - b.x, dy = double(a.y) - b.y, r = double(radiusA) + radiusB;
    return dx * dx + dy * dy <= r * r;
}

bool Geometry2D::BoxOverlapsCircle(const OrientedBox2D& box, Vector2 center, float radius) {
    Vector2 p = box.ToLocal(center);
    // q is the box point nearest the centre. A centre inside the box gives q = p, so even radius 0
    // overlaps.
    Vector2 q = Clamp(p, box.halfSize);
    double dx = double(p.x) - q.x, dy = double(p.y) - q.y;
    return dx * dx + dy * dy <= double(radius) * radius;
}

// ---- Casts ----

ShapeHit2D Geometry2D::StartOverlapHit(Vector2 castCenter, Vector2 direction, Vector2 center, float radius) {
    ShapeHit2D hit;
    hit.startedInside = true;
    hit.distance = 0;
    Vector2 d = castCenter - center;
    float len = d.magnitude();
    if (len > 1e-6f) {
        hit.normal = d / len;
    } else if (direction.sqrMagnitude() > 0) {
        hit.normal = -direction;
        len = 0;
    } else {
        hit.normal = {0, 1};
        len = 0;
    }
    // The point is on the rim, or at the cast centre when that lies inside the circle.
    hit.point = center + hit.normal * std::min(radius, len);
    return hit;
}

bool Geometry2D::RayCircle(Vector2 origin, Vector2 direction, float maxDistance, Vector2 center, float radius,
                           ShapeHit2D& hit) {
    return CircleCastCircle(origin, 0.f, direction, maxDistance, center, radius, hit);
}

bool Geometry2D::CircleCastCircle(Vector2 origin, float castRadius, Vector2 direction, float maxDistance,
                                  Vector2 center, float radius, ShapeHit2D& hit) {
    if (CircleOverlapsCircle(origin, castRadius, center, radius)) {
        hit = StartOverlapHit(origin, direction, center, radius);
        return true;
    }
    double t = 0;
    // Growing the target by the cast radius lets the moving circle be treated as a point.
    if (!RayEnter(origin, direction, center, double(radius) + castRadius, t) || t > maxDistance) return false;
    hit = {};
    hit.distance = static_cast<float>(t);
    Vector2 centroid = origin + direction * hit.distance;
    Vector2 n = (centroid - center).normalized();
    // Two zero radii can put the centroid exactly on the centre, which leaves no direction to
    // normalize.
    if (n.sqrMagnitude() == 0) n = -direction;
    hit.normal = n;
    hit.point = center + n * radius;
    return true;
}

bool Geometry2D::BoxCastCircle(const OrientedBox2D& box, Vector2 direction, float maxDistance, Vector2 center,
                               float radius, ShapeHit2D& hit) {
    if (BoxOverlapsCircle(box, center, radius)) {
        hit = StartOverlapHit(box.center, direction, center, radius);
        return true;
    }
    // Seen from the box, the circle's centre travels against the cast direction; it first touches the
    // box when it enters the box grown by the radius (two long boxes and four corner circles).
    Vector2 p = box.ToLocal(center);
    Vector2 u = -box.DirectionToLocal(direction);
    const Vector2 h = box.halfSize;
    const double r = radius;
    double best = std::numeric_limits<double>::infinity(), t = 0;
    // One box grown on both axes would have square corners and report contact too early there, so
    // each axis grows separately and circles round the corners. The earliest entry into these
    // shapes is the first contact.
    if (RaySlab(p, u, h.x + r, h.y, t)) best = std::min(best, t);
    if (RaySlab(p, u, h.x, h.y + r, t)) best = std::min(best, t);
    for (Vector2 corner : {Vector2{h.x, h.y}, Vector2{-h.x, h.y}, Vector2{h.x, -h.y}, Vector2{-h.x, -h.y}})
        if (RayEnter(p, u, corner, r, t)) best = std::min(best, t);
    // best is still infinite when no shape was hit.
    if (!std::isfinite(best) || best > maxDistance) return false;
    hit = {};
    hit.distance = static_cast<float>(best);
    Vector2 at = p + u * hit.distance;  // the circle's centre in box space at the moment of contact
    // Points from the circle's centre to the nearest box point, so the normal faces the box.
    Vector2 n = (Clamp(at, h) - at).normalized();
    if (n.sqrMagnitude() == 0) n = u.normalized();  // a point circle: the box lies ahead of its travel
    hit.normal = box.DirectionToWorld(n);
    hit.point = center + hit.normal * radius;
    return true;
}

}  // namespace engine
