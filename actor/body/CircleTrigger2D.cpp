/*
 * Wraps one circle collider and passes its enter and exit events to the callbacks set at that
 * moment; an event without a callback is dropped.
 */
#include "actor/body/CircleTrigger2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"

namespace Quor {

void CircleTrigger2D::Awake() {
    m_circleCollider = gameObject()->GetComponent<engine::CircleCollider2D>();
    // A collider already on the object is reused; one is added only when there is none.
    if (!m_circleCollider)
        m_circleCollider = gameObject()->AddComponent<engine::CircleCollider2D>(0.0f, true);
}

void CircleTrigger2D::Active() {
    engine::CircleCollider2D* collider = m_circleCollider.get();
    if (collider == nullptr) return;
    // Without a radius callback the collider keeps the radius it had.
    if (_onGetRadius) collider->set_radius(_onGetRadius());
    collider->set_enabled(true);
}

void CircleTrigger2D::Refresh() {
    engine::CircleCollider2D* collider = m_circleCollider.get();
    if (collider == nullptr) return;
    // The radius changes only while the collider is off. The trigger ends up enabled even if it
    // was closed before the call.
    collider->set_enabled(false);
    if (_onGetRadius) collider->set_radius(_onGetRadius());
    collider->set_enabled(true);
}

void CircleTrigger2D::Close() {
    if (engine::CircleCollider2D* collider = m_circleCollider.get()) collider->set_enabled(false);
}

float CircleTrigger2D::Radius() const {
    const engine::CircleCollider2D* collider = m_circleCollider.get();
    return collider != nullptr ? collider->radius() : 0.0f;
}

void CircleTrigger2D::OnTriggerEnter2D(engine::Collider2D& other) {
    if (_onTriggerEnter) _onTriggerEnter(other);
}

void CircleTrigger2D::OnTriggerExit2D(engine::Collider2D& other) {
    if (_onTriggerExit) _onTriggerExit(other);
}

}  // namespace Quor
