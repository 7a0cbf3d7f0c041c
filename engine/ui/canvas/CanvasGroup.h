// Controls a whole UI subtree at once: its alpha, whether it can be hit and whether it is interactable.
//
// A component on any UI object. Alpha multiplies down the subtree (nested groups multiply); with
// blocksRaycasts false nothing in the subtree is hit by the pointer, so touches pass to what lies
// below; interactable false tells widgets below not to react. ignoreParentGroups makes the group
// ignore the groups above it. The object owns the component; canvases and the raycaster read it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class CanvasGroup : public Component {
  public:
    CanvasGroup() { AddDrawRole(kCanvasGroup); }
    float alpha() const { return alpha_; }
    void set_alpha(float a) { alpha_ = mathf::Clamp01(a); }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void set_blocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool interactable() const { return interactable_; }
    void set_interactable(bool on) { interactable_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void set_ignoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // Whether widgets on `obj` may react: no enabled group on it or above it (up to one that ignores
    // its parents) has interactable off.
    static bool AllowsInteraction(const GameObject& obj);
    // The product of the alphas of the enabled groups on `obj` and above it.
    static float CombinedAlpha(const GameObject& obj);

  private:
    float alpha_ = 1;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
