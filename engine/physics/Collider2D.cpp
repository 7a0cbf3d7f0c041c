/*
 * Ties a collider to its Physics2D and measures its shape afresh on each call. Awake registers it,
 * later changes of shape or enabled state mark the physics dirty, and its end is reported from
 * OnDestroy or the destructor; without a physics these reports do nothing. The shape getters go
 * through ObjectToSpace and then the derived class's CircleIn.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

namespace engine {

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
    // Freed without OnDestroy (never awake, or its physics is going): leave quietly.
    if (physics_) physics_->Unregister(*this);
}

void Collider2D::set_isTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    MarkShapeChanged();
}

void Collider2D::set_offset(Vector2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    MarkShapeChanged();
}

void Collider2D::MarkShapeChanged() {
    if (physics_) physics_->MarkDirty();
}

bool Collider2D::participates() const {
    const GameObject* go = gameObject();
    // The null test on go has to come before the calls made on it.
    if (!physics_ || !enabled() || destroyed() || !go || go->destroyed() || !go->activeInHierarchy())
        return false;
    return go->layer() >= 0 && go->layer() < LayerMask::kLayerCount;
}

Matrix2D Collider2D::ObjectToSpace() const {
    Matrix2D world = transform() ? transform()->localToWorldMatrix() : Matrix2D::Identity();
    // The object's world matrix applies first, then the space matrix; without a physics the result
    // stays in world space.
    return physics_ ? physics_->SpaceMatrix() * world : world;
}

Vector2 Collider2D::worldCenter() const {
    Vector2 c;
    float r = 0;
    // An unusable placement reads as the origin here, as 0 in worldRadius and as no overlap in
    // OverlapPoint.
    return CircleIn(ObjectToSpace(), c, r) ? c : Vector2{};
}

float Collider2D::worldRadius() const {
    Vector2 c;
    float r = 0;
    return CircleIn(ObjectToSpace(), c, r) ? r : 0.f;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    Vector2 c;
    float r = 0;
    return CircleIn(ObjectToSpace(), c, r) && (point - c).sqrMagnitude() <= r * r;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return physics_ && physics_->IsTouching(*this, other);
}

void Collider2D::Awake() {
    Physics2D::Instance().Register(*this);
}

void Collider2D::OnEnable() {
    MarkShapeChanged();
}

void Collider2D::OnDisable() {
    MarkShapeChanged();
}

void Collider2D::OnDestroy() {
    if (physics_) physics_->ColliderDestroyed(*this);
}

}  // namespace engine
