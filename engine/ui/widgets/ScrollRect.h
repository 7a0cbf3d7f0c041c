// ScrollRect: a scroll view that moves its content inside a viewport by drags, the wheel and code.
//
// The content is a child rect (usually of the viewport) larger than the viewport along the scrolled
// axes. Drags move it with the finger; on release it keeps moving with inertia (decelerationRate per
// second) and, with the Elastic movement type, springs back when pulled past an edge (Clamped never
// lets it past). Motion uses unscaled time, so lists scroll while the game is paused. Drag and scroll
// entry points are public so that cells which take their own pointer events can forward a drag.
//
// Normalized positions: horizontal 0 = left edge shown, 1 = right edge; vertical 0 = bottom, 1 = top.
// Content that fits inside the viewport reads 0 unless it sits displaced below (vertical) or left
// (horizontal) of its resting place, which reads 1. onValueChanged(normalizedPosition) is raised in
// LateUpdate when the content's position or either rect changed since the last LateUpdate; setting a
// normalized position from code never raises it synchronously (callers that need an immediate
// reaction raise it themselves). The object owns the component; content and viewport are objects of
// its tree, held weakly.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/canvas/EventData.h"
#include "engine/ui/canvas/UIEvent.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    using ScrollRectEvent = UIEvent<Vector2>;

    ScrollRect() = default;
    ~ScrollRect() override;

    Transform* content() const;
    void set_content(Transform* content);
    // Null means the scroll view's own rect is the viewport.
    Transform* viewport() const;
    void set_viewport(Transform* viewport);
    // The viewport, or the scroll view's own rect.
    Transform* viewRect() const;

    bool horizontal() const { return horizontal_; }
    void set_horizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void set_vertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void set_movementType(MovementType t) { movementType_ = t; }
    // Seconds the elastic spring takes to pull the content back (roughly).
    float elasticity() const { return elasticity_; }
    void set_elasticity(float e) { elasticity_ = e < 0 ? 0 : e; }
    bool inertia() const { return inertia_; }
    void set_inertia(bool on) { inertia_ = on; }
    // Fraction of the speed kept after one second of free motion.
    float decelerationRate() const { return decelerationRate_; }
    void set_decelerationRate(float r) { decelerationRate_ = mathf::Clamp01(r); }
    // Content units moved per unit of wheel delta.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void set_scrollSensitivity(float s) { scrollSensitivity_ = s; }

    // Content units per second.
    Vector2 velocity() const { return velocity_; }
    void set_velocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void set_normalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    void set_horizontalNormalizedPosition(float p) { SetNormalizedPosition(p, 0); }
    float verticalNormalizedPosition() const;
    void set_verticalNormalizedPosition(float p) { SetNormalizedPosition(p, 1); }
    ScrollRectEvent& onValueChanged() { return onValueChanged_; }

    // The viewport's rect and the content's bounds, both in the viewport's space. Content smaller than
    // the viewport along an axis counts as viewport-sized there, placed around the content's pivot.
    Rect viewBounds() const;
    Rect contentBounds() const;

    // ---- Pointer entry points (also for cells that forward their drags) ----
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    void LateUpdate() override;
    void OnDisable() override;

  private:
    struct Bounds {
        Rect view;
        Rect content;
    };
    bool IsActive() const;
    const Camera* eventCamera() const;
    // Resolves pending layout so that sizes are current (a list that just changed its content size).
    void EnsureLayoutHasRebuilt() const;
    Bounds ComputeBounds() const;
    // How far the content must move (viewport space) to stop being past an edge after moving by `delta`.
    Vector2 CalculateOffset(const Bounds& b, Vector2 delta) const;
    void SetNormalizedPosition(float value, int axis);
    // Moves the content (anchored position) along the enabled axes.
    void SetContentAnchoredPosition(Vector2 position);
    // A vector in the viewport's space expressed in the content parent's space (where the anchored
    // position lives); the same vector when the content is a plain child of the viewport.
    Vector2 ViewToContentParent(Vector2 v) const;
    Vector2 ContentParentToView(Vector2 v) const;
    // The pointer in the content parent's space.
    bool PointerInContentParent(const PointerEventData& e, Vector2& out) const;
    static float RubberDelta(float overStretching, float viewSize);

    ScrollRectEvent onValueChanged_;
    Ref<GameObject> content_;
    Ref<GameObject> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;

    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    int dragPointerId_ = 0;
    Vector2 pointerStartCursor_;
    Vector2 contentStartPosition_;

    // What the last LateUpdate saw, to tell whether the view changed.
    Rect prevView_;
    Rect prevContent_;
    Vector2 prevPosition_;
};

inline constexpr std::array<std::pair<ScrollRect::MovementType, std::string_view>, 3> kMovementTypeNames{{
    {ScrollRect::MovementType::Unrestricted, "Unrestricted"},
    {ScrollRect::MovementType::Elastic, "Elastic"},
    {ScrollRect::MovementType::Clamped, "Clamped"},
}};

}  // namespace engine::ui
