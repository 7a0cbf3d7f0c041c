/*
 * Moves a content rect inside a viewport in response to drags, the wheel, code and leftover speed.
 * Input handlers and the normalized-position setters write the content's anchored position
 * directly, while LateUpdate adds spring and inertia motion, measures drag speed and raises the
 * change event. Edge checks measure both rects in the viewport's space through ComputeBounds and
 * get the needed correction from CalculateOffset. Anchored positions live in the content parent's
 * space, so moves are converted between the two spaces on the way in and out. The velocity, the
 * drag start and the view last seen by LateUpdate carry over between frames.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/UISystem.h"

namespace engine::ui {
namespace {

// Distances up to this size count as resting on the edge, so rounding noise does not produce a
// correction every frame.
constexpr float kEdgeTolerance = 0.001f;

// Returns a reference so that loops over axes 0 and 1 can also write; any axis other than 0 means
// y.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float MinOf(const Rect& r, int axis) {
    return axis == 0 ? r.x : r.y;
}
float SizeOf(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}

// A critically damped spring toward `target`: the classic smooth-damp step. `velocity` is carried
// between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the elasticity is 0; the spring then arrives almost at
    // once.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = (output - target) / dt;
    }
    return output;
}

}  // namespace

ScrollRect::~ScrollRect() = default;

// Looked up through the weak reference on each call, so the result can turn null between frames
// and callers check it.
Transform* ScrollRect::content() const {
    GameObject* go = content_.get();
    return go ? go->transform() : nullptr;
}

void ScrollRect::set_content(Transform* content) {
    content_ = content ? content->gameObject() : nullptr;
}

Transform* ScrollRect::viewport() const {
    GameObject* go = viewport_.get();
    return go ? go->transform() : nullptr;
}

void ScrollRect::set_viewport(Transform* viewport) {
    viewport_ = viewport ? viewport->gameObject() : nullptr;
}

Transform* ScrollRect::viewRect() const {
    if (Transform* v = viewport()) return v;
    return transform();
}

bool ScrollRect::IsActive() const {
    return isActiveAndEnabled() && content() != nullptr;
}

// Prefers the root canvas's camera over that of a nested canvas; null without a canvas above.
const Camera* ScrollRect::eventCamera() const {
    Canvas* canvas = gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
    if (!canvas) return nullptr;
    Canvas* root = canvas->rootCanvas();
    return root ? root->eventCamera() : canvas->eventCamera();
}

// Skipped while a layout rebuild is already running, so a call made from inside one does not start
// another.
void ScrollRect::EnsureLayoutHasRebuilt() const {
    if (UISystem* ui = UISystem::current(); ui && !ui->rebuildingLayout()) ui->ResolveLayout();
}

// Measures the content as an axis-aligned box in the viewport's space. Layout is not resolved
// here, so callers that need settled sizes call EnsureLayoutHasRebuilt first. A missing view or
// content leaves the matching rects at their defaults.
ScrollRect::Bounds ScrollRect::ComputeBounds() const {
    Bounds b;
    Transform* view = viewRect();
    if (!view) return b;
    b.view = view->rect();
    Transform* c = content();
    if (!c) return b;
    Matrix2D toView = view->worldToLocalMatrix() * c->localToWorldMatrix();
    Rect r = c->rect();
    const Vector2 corners[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    // All four corners are transformed because rotation or negative scale can make any of them the
    // extreme one.
    for (const Vector2& p : corners) {
        Vector2 q = toView.MultiplyPoint(p);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    Vector2 size = hi - lo;
    Vector2 center = (lo + hi) * 0.5f;
    // Content that does not fill the viewport counts as viewport-sized, placed around its pivot.
    Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        float excess = SizeOf(b.view, a) - At(size, a);
        if (excess > 0) {
            // Shifts the centre so that the pivot keeps its place while the box grows. With a view
            // 300 high, content 100 high and pivot y = 1, the excess is 200 and the centre drops
            // by 100, which leaves the top edge where it was.
            At(center, a) -= excess * (At(pivot, a) - 0.5f);
            At(size, a) = SizeOf(b.view, a);
        }
    }
    b.content = Rect(center.x - size.x / 2, center.y - size.y / 2, size.x, size.y);
    return b;
}

Rect ScrollRect::viewBounds() const {
    return ComputeBounds().view;
}
Rect ScrollRect::contentBounds() const {
    return ComputeBounds().content;
}

// Takes bounds measured before the move and adds `delta` to them, so a move can be tested without
// applying it. Disabled axes and unrestricted movement give 0.
Vector2 ScrollRect::CalculateOffset(const Bounds& b, Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 min = b.content.min() + delta, max = b.content.max() + delta;
    if (horizontal_) {
        float maxOffset = b.view.xMax() - max.x;
        float minOffset = b.view.xMin() - min.x;
        // A negative minOffset means the left edge has come inside the view: view 0 to 100 with
        // content starting at 10 gives -10, a move back to the left. ComputeBounds makes the
        // content at least as wide as the view, so the left and right tests do not both hold.
        if (minOffset < -kEdgeTolerance)
            offset.x = minOffset;
        else if (maxOffset > kEdgeTolerance)
            offset.x = maxOffset;
    }
    if (vertical_) {
        // Vertically the top edge wins, so short content rests at the top.
        float maxOffset = b.view.yMax() - max.y;
        float minOffset = b.view.yMin() - min.y;
        if (maxOffset > kEdgeTolerance)
            offset.y = maxOffset;
        else if (minOffset < -kEdgeTolerance)
            offset.y = minOffset;
    }
    return offset;
}

Vector2 ScrollRect::ViewToContentParent(Vector2 v) const {
    Transform* c = content();
    Transform* parent = c ? c->parent() : nullptr;
    Transform* view = viewRect();
    if (!parent || !view || parent == view) return v;
    // Goes from view to world to parent space, and as a vector, since a move has no position to
    // translate.
    return (parent->worldToLocalMatrix() * view->localToWorldMatrix()).MultiplyVector(v);
}

Vector2 ScrollRect::ContentParentToView(Vector2 v) const {
    Transform* c = content();
    Transform* parent = c ? c->parent() : nullptr;
    Transform* view = viewRect();
    if (!parent || !view || parent == view) return v;
    return (view->worldToLocalMatrix() * parent->localToWorldMatrix()).MultiplyVector(v);
}

// OnBeginDrag and OnDrag must both read the pointer in this space, as their difference is added to
// an anchored position.
bool ScrollRect::PointerInContentParent(const PointerEventData& e, Vector2& out) const {
    Transform* c = content();
    Transform* space = c && c->parent() ? c->parent() : viewRect();
    if (!space) return false;
    return ScreenPointToLocalPointInRectangle(*space, e.position, eventCamera(), out);
}

// Turns the distance past the edge into a smaller visible one that approaches viewSize but never
// reaches it. Pulling 100 past the edge of a 200 view shows 200 * (1 - 1 / 1.275), about 43. The
// sign follows the input.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float magnitude = (1 - 1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1)) * viewSize;
    return overStretching < 0 ? -magnitude : magnitude;
}

float ScrollRect::horizontalNormalizedPosition() const {
    Bounds b = ComputeBounds();
    float hidden = b.content.width - b.view.width;
    // Without hidden length the ratio would divide by zero or nearly so, hence only 0 or 1 is
    // reported.
    if (hidden <= 0 || mathf::Approximately(b.content.width, b.view.width))
        return b.view.xMin() > b.content.xMin() + kEdgeTolerance ? 1.f : 0.f;
    return (b.view.xMin() - b.content.xMin()) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    Bounds b = ComputeBounds();
    float hidden = b.content.height - b.view.height;
    if (hidden <= 0 || mathf::Approximately(b.content.height, b.view.height))
        return b.view.yMin() > b.content.yMin() + kEdgeTolerance ? 1.f : 0.f;
    return (b.view.yMin() - b.content.yMin()) / hidden;
}

void ScrollRect::set_normalizedPosition(Vector2 p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

// Places the content's low edge value * hidden before the view's: with view 0 to 100, content 300
// wide and value 0.5, the target is -100. The value is not clamped, and the move bypasses the
// horizontal and vertical switches. The axis also loses its velocity, so inertia does not carry it
// off the requested place.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    Transform* c = content();
    if (!c || std::isnan(value)) return;
    EnsureLayoutHasRebuilt();
    Bounds b = ComputeBounds();
    float hidden = SizeOf(b.content, axis) - SizeOf(b.view, axis);
    float targetMin = MinOf(b.view, axis) - value * hidden;
    float move = targetMin - MinOf(b.content, axis);
    if (std::fabs(move) > 0.01f) {
        Vector2 delta;
        At(delta, axis) = move;
        c->set_anchoredPosition(c->anchoredPosition() + ViewToContentParent(delta));
    }
    At(velocity_, axis) = 0;
}

// An axis that is switched off keeps its current value, whatever the caller computed for it.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    Transform* c = content();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) c->set_anchoredPosition(position);
}

// Stops content that is still coasting before a new drag takes over.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!IsActive()) return;
    if (dragging_ && e.pointerId != dragPointerId_) return;  // a second finger does not steal the drag
    if (!PointerInContentParent(e, pointerStartCursor_)) return;
    // OnDrag computes each position from this start and the start cursor, not from the previous
    // step, so rubber-banding and corrections do not add up over a drag.
    contentStartPosition_ = content()->anchoredPosition();
    dragPointerId_ = e.pointerId;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.pointerId != dragPointerId_ || !IsActive()) return;
    Vector2 cursor;
    if (!PointerInContentParent(e, cursor)) return;
    Transform* c = content();
    Bounds b = ComputeBounds();
    Vector2 position = contentStartPosition_ + (cursor - pointerStartCursor_);
    Vector2 current = c->anchoredPosition();
    // The bounds live in the viewport's space; bring the move there and the correction back.
    Vector2 offset = CalculateOffset(b, ContentParentToView(position - current));
    // Brings the content exactly to the edge; the elastic branch then lets part of the excess back
    // in. An offset of -100 in a 200 view ends about 43 past the edge.
    position += ViewToContentParent(offset);
    if (movementType_ == MovementType::Elastic) {
        Vector2 rubber;
        if (offset.x != 0) rubber.x = RubberDelta(offset.x, b.view.width);
        if (offset.y != 0) rubber.y = RubberDelta(offset.y, b.view.height);
        position -= ViewToContentParent(rubber);
    }
    SetContentAnchoredPosition(position);
}

// The velocity is left as it is, so LateUpdate can go on with the motion of the release.
void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.pointerId == dragPointerId_) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActive()) return;
    EnsureLayoutHasRebuilt();
    Vector2 delta = e.scrollDelta;
    // The wheel reports up as positive; moving the content down shows what lies above.
    delta.y = -delta.y;
    if (vertical_ && !horizontal_) {
        // A one-axis view takes the stronger wheel axis, so a vertical wheel also scrolls a
        // horizontal list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    scrolling_ = true;
    Transform* c = content();
    Vector2 current = c->anchoredPosition();
    Vector2 position = current + delta * scrollSensitivity_;
    // Only Clamped corrects here; Elastic may pass the edge and is pulled back in LateUpdate.
    if (movementType_ == MovementType::Clamped) {
        Bounds b = ComputeBounds();
        position += ViewToContentParent(CalculateOffset(b, ContentParentToView(position - current)));
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    Transform* c = content();
    if (!c) return;
    EnsureLayoutHasRebuilt();
    Bounds b = ComputeBounds();
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = ViewToContentParent(CalculateOffset(b, {}));
    if (dt > 0) {
        // During a drag neither spring nor inertia runs, so they do not compete with the pointer.
        if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
            Vector2 current = c->anchoredPosition();
            Vector2 position = current;
            for (int a = 0; a < 2; ++a) {
                if (movementType_ == MovementType::Elastic && At(offset, a) != 0) {
                    // Pulled past an edge: spring back (slower after the wheel, which pushes in steps).
                    float speed = At(velocity_, a);
                    float smoothTime = scrolling_ ? elasticity_ * 3 : elasticity_;
                    At(position, a) =
                        SmoothDamp(At(current, a), At(current, a) + At(offset, a), speed, smoothTime, dt);
                    if (std::fabs(speed) < 1) speed = 0;
                    At(velocity_, a) = speed;
                } else if (inertia_) {
                    // The power of dt makes the decay independent of frame rate: at a rate of
                    // 0.135, a speed of 1000 is 135 after one second. Speeds below 1 are cut to 0
                    // so that the motion ends.
                    At(velocity_, a) *= std::pow(decelerationRate_, dt);
                    if (std::fabs(At(velocity_, a)) < 1) At(velocity_, a) = 0;
                    At(position, a) += At(velocity_, a) * dt;
                } else {
                    At(velocity_, a) = 0;
                }
            }
            if (movementType_ == MovementType::Clamped)
                position += ViewToContentParent(CalculateOffset(b, ContentParentToView(position - current)));
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            // Needs prevPosition_ from the last LateUpdate, so it must run before that field is
            // refreshed below. The blend smooths uneven pointer steps: at dt = 0.02 the new speed
            // counts for 20 percent.
            Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
            velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.f, dt * 10));
        }
    }
    Bounds now = ComputeBounds();
    if (now.view != prevView_ || now.content != prevContent_ || c->anchoredPosition() != prevPosition_) {
        onValueChanged_.Invoke(normalizedPosition());
        // A listener may have moved the content: remember the view as it is now.
        if (Transform* after = content()) {
            Bounds seen = ComputeBounds();
            prevView_ = seen.view;
            prevContent_ = seen.content;
            prevPosition_ = after->anchoredPosition();
        }
    }
    // Cleared last, so the softer spring lasts only for the LateUpdate that follows a wheel event.
    scrolling_ = false;
}

// Dropping the drag makes later OnDrag calls do nothing until a new OnBeginDrag.
void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

}  // namespace engine::ui
