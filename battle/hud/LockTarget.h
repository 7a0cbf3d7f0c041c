// The lock-on marker over the player's first target: a ring of corner brackets on the target's body.
//
// The HUD adds the component to the root of the template "LockTarget", whose CanvasGroup it drives. While it
// marks a unit it hangs on that unit's body (centred, 1.8 body diameters across) and is drawn above the
// body's parts; it keeps the unit as an ActorHandle and, should the unit die or leave play without the
// skill holder hiding the marker first, hides itself and goes back under the temporary holder, so a pooled
// body never carries it into another life. Main thread only.
#pragma once

#include "actor/unit/ActorHandle.h"
#include "engine/core/Component.h"

namespace engine::ui {
class CanvasGroup;
}

namespace Quor {

class Controller_Base;

class LockTarget final : public engine::Component {
  public:
    // The marker's size on a body, in body diameters.
    static constexpr float kBodyScale = 1.8f;

    void Awake() override;
    // Hides the marker once its unit is no longer alive in the life it was marked in.
    void LateUpdate() override;

    // Shows the marker on `target`'s body; null or a unit without a body hides it.
    void Mark(Controller_Base* target);
    // Hidden (alpha 0) and parked under the temporary holder.
    void Hide();

    engine::ui::CanvasGroup* Group() const { return m_group; }
    // The unit marked now (null when hidden or when it has died).
    Controller_Base* Target() const { return m_target.Get(); }

  private:
    engine::ui::CanvasGroup* m_group = nullptr;
    ActorHandle m_target;
    bool m_marking = false;
};

}  // namespace Quor
