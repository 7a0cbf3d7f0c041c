// RaycastHit2D: one result of a ray, circle or box cast.
//
// A plain value filled by the Physics2D casts into the caller's buffer (often the shared buffer of
// Physics2D::kHitBufferSize hits). The collider pointer is valid for the frame in which it was cast.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;       // where the cast shape touches the collider
    Vector2 normal;      // surface normal of the collider there, pointing back towards the caster
    Vector2 centroid;    // centre of the cast shape at the moment of contact
    float distance = 0;  // travel from the origin to the contact (0 when the cast started overlapping)
    float fraction = 0;  // distance / the cast's length (0 for casts of zero or unlimited length)

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
