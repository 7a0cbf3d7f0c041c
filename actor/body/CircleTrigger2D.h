// A pooled circular trigger on a unit's body, reporting the colliders that enter and leave its radius.
//
// Components of a unit (the dash's contact, halo skills and halo traits) take one from
// CircleTrigger2DHelper, size and enable it with Active, and give it back with
// CircleTrigger2DHelper::Recycle. The radius comes from the holder's callback, read by Active and Refresh.
// The trigger forgets its holder's callbacks when it goes back to its pool, so contacts that end after that
// (the exits of the next physics step) reach nobody. Between Get and Recycle it belongs to one holder; idle,
// to its pool.
#pragma once

#include <cstdint>
#include <functional>

#include "actor/unit/ActorHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "foundation/tools/Listener.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
}  // namespace engine

namespace Quor {

class CircleTrigger2D : public engine::Component, public engine::ITriggerHandler2D {
  public:
    using TriggerCallback = std::function<void(engine::Collider2D&)>;
    using RadiusCallback = std::function<float()>;

    // Radius from the callback, then the collider on.
    void Active();
    // Off, the radius read again, on again (the radius has changed).
    void Refresh();
    // The collider off.
    void Close();
    // The collider's present radius.
    float Radius() const;
    // Moves on at every hand-out, so a holder's leftover dispose listener knows a later hand-out.
    std::uint32_t HandOut() const { return m_handOut; }

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    engine::Ref<engine::CircleCollider2D> m_circleCollider;
    TriggerCallback _onTriggerEnter;
    TriggerCallback _onTriggerExit;
    RadiusCallback _onGetRadius;

  private:
    friend class CircleTrigger2DHelper;

    std::uint32_t m_handOut = 0;
    ActorHandle m_autoRecycleOwner;
};

}  // namespace Quor
