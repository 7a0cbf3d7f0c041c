// CircleCollider2D: a circle collider, the shape of actor bodies, triggers and generated objects.
//
// Its radius is given in the object's own space and grows with the object's scale (the larger of
// the two axis scales, as seen from the simulation space), so a body whose collider has radius 0.5
// and whose transform is scaled by 2r measures r. Negative radii are stored as 0; values that are
// not finite numbers are refused.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius, bool trigger = false);

    float radius() const { return radius_; }
    void set_radius(float radius);

    bool CircleIn(const Matrix2D& objectToSpace, Vector2& center, float& radius) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
