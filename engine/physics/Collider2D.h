// Collider2D: the base of the 2D collider components that triggers and queries see.
//
// A collider belongs to its GameObject like any component. When its object first becomes active it
// joins the Physics2D of the current engine and stays known to it until it is destroyed; it takes
// part in contacts and queries while it is enabled, its object is active in the hierarchy, neither is
// marked for destruction and the object's layer is one of 0..31. Its shape is measured in the
// simulation space of its Physics2D (world space unless set otherwise) from its transform as it is
// now. At least one collider of a pair must be a trigger for the pair to report enter and exit.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Physics2D;

class Collider2D : public Component {
  public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool trigger);
    // Centre of the shape in the object's own space.
    Vector2 offset() const { return offset_; }
    void set_offset(Vector2 offset);

    // The physics this collider has joined (none before its object was first active, or after its
    // physics went away).
    Physics2D* physics() const { return physics_; }
    // Whether it takes part in contacts and queries now.
    bool participates() const;
    // Centre and radius of its shape in the simulation space, from the transform as it is now.
    Vector2 worldCenter() const;
    float worldRadius() const;
    bool OverlapPoint(Vector2 point) const;
    // Whether the last trigger step left it in contact with `other`.
    bool IsTouching(const Collider2D& other) const;

    // The shape as a circle, given the matrix from the object's own space to the simulation space;
    // false when the placement is not usable (not a finite number).
    virtual bool CircleIn(const Matrix2D& objectToSpace, Vector2& center, float& radius) const = 0;

  protected:
    Collider2D();
    // Tells the physics that a shape property changed (queries then re-read the colliders).
    void MarkShapeChanged();
    // The matrix from the object's own space to its physics' simulation space, as it is now.
    Matrix2D ObjectToSpace() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class Physics2D;

    Physics2D* physics_ = nullptr;
    int slot_ = -1;
    Vector2 offset_;
    bool isTrigger_ = false;
};

}  // namespace engine
