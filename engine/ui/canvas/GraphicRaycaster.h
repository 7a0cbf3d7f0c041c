// Finds the graphics of one canvas under a screen point, topmost first.
//
// A component on a canvas's root object; without an enabled raycaster nothing on that canvas can be
// hit (world texts live on such canvases). The event system asks every root canvas's raycaster, in
// reverse draw order, so hits follow what the player sees. The object owns the component.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Camera;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;

// One hit: the graphic and its object, on which canvas, and where.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Vector2 screenPosition;
    Vector2 worldPosition;
};

class GraphicRaycaster : public Component {
  public:
    // Appends the hits of `screenPoint` on this object's canvas to `out`, topmost first; with
    // `firstOnly` at most one. A hit needs an active, enabled graphic with raycastTarget whose
    // IsRaycastLocationValid accepts the point; RectMask2D and Mask clip hits to their rect, and a
    // CanvasGroup with blocksRaycasts off hides its subtree. Returns true when something was hit.
    bool Raycast(Vector2 screenPoint, std::vector<RaycastResult>& out, bool firstOnly = false) const;
    // The canvas this raycaster serves (on the same object); null when there is none.
    Canvas* canvas() const;
    const Camera* eventCamera() const;
};

}  // namespace engine::ui
