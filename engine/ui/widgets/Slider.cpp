/*
 * Turns pointer positions and plain numbers into a value fitted to the slider's range, and shows
 * it by moving the anchors of the fill and handle rects. Pointer events go through UpdateDrag to
 * set_normalizedValue and meet the other value setters in Set, which clamps, stores, redraws and
 * then notifies, in that order. The drawing code works on one axis index, with reversed directions
 * mirrored as 1 - n.
 */
#include "engine/ui/widgets/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Image.h"

namespace engine::ui {
namespace {

// Returns a reference so that UpdateVisuals can assign the chosen component. The index comes from
// Slider::Axis, so Horizontal must stay 0.
float& Along(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Along(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

Slider::~Slider() = default;

Transform* Slider::fillRect() const {
    GameObject* go = fill_.get();
    return go ? go->transform() : nullptr;
}

void Slider::set_fillRect(Transform* rect) {
    fill_ = rect ? rect->gameObject() : nullptr;
    UpdateVisuals();
}

Transform* Slider::handleRect() const {
    GameObject* go = handle_.get();
    return go ? go->transform() : nullptr;
}

void Slider::set_handleRect(Transform* rect) {
    handle_ = rect ? rect->gameObject() : nullptr;
    UpdateVisuals();
}

void Slider::set_direction(Direction d) {
    if (direction_ == d) return;
    direction_ = d;
    UpdateVisuals();
}

void Slider::set_minValue(float v) {
    if (minValue_ == v || std::isnan(v)) return;
    minValue_ = v;
    Set(value_, true);
    // Set returns early when the value still fits, so this redraw is needed: with value 5 and
    // maximum 10, moving the minimum from 0 to -10 shifts the place from 0.5 to 0.75.
    UpdateVisuals();
}

void Slider::set_maxValue(float v) {
    if (maxValue_ == v || std::isnan(v)) return;
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::set_wholeNumbers(bool on) {
    if (wholeNumbers_ == on) return;
    wholeNumbers_ = on;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::value() const {
    return wholeNumbers_ ? std::nearbyint(value_) : value_;
}

float Slider::normalizedValue() const {
    if (mathf::Approximately(minValue_, maxValue_)) return 0;
    return mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::set_normalizedValue(float v) {
    set_value(mathf::Lerp(minValue_, maxValue_, v));
}

Slider::Axis Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? Axis::Horizontal
                                                                                        : Axis::Vertical;
}

bool Slider::reverseValue() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

float Slider::ClampValue(float input) const {
    // A range given backwards still bounds the value.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float v = mathf::Clamp(input, lo, hi);
    // Halves round to even, so 2.5 gives 2 and 3.5 gives 4.
    if (wholeNumbers_) v = std::nearbyint(v);
    return v;
}

void Slider::Set(float input, bool sendCallback) {
    // NaN compares unequal to itself, so it would pass the check for an unchanged value below each
    // time.
    if (std::isnan(input)) return;
    float v = ClampValue(input);
    if (value_ == v) return;
    value_ = v;
    UpdateVisuals();
    if (!sendCallback) return;
    // A listener that sets a different value raises notifyGeneration_, which turns the outer
    // predicate false: if 3 is being announced and a listener sets 4, the run for 3 stops.
    uint64_t generation = ++notifyGeneration_;
    onValueChanged_.InvokeWhile([this, generation] { return notifyGeneration_ == generation; }, v);
}

void Slider::UpdateVisuals() {
    const int a = static_cast<int>(axis());
    const float n = normalizedValue();
    if (Transform* fill = fillRect()) {
        Image* fillImage = fill->gameObject()->GetComponent<Image>();
        if (fillImage && fillImage->type() == Image::Type::Filled) {
            // A filled image gets the fraction without regard to reverseValue, and its anchors
            // stay untouched.
            fillImage->set_fillAmount(n);
        } else {
            Vector2 amin{0, 0}, amax{1, 1};
            if (reverseValue())
                Along(amin, a) = 1 - n;
            else
                Along(amax, a) = n;
            fill->set_anchorMin(amin);
            fill->set_anchorMax(amax);
        }
    }
    if (Transform* handle = handleRect()) {
        Vector2 amin{0, 0}, amax{1, 1};
        // Equal minimum and maximum pin the handle to one point of the axis: n = 0.25 gives 0.25,
        // or 0.75 when reversed.
        Along(amin, a) = Along(amax, a) = reverseValue() ? 1 - n : n;
        handle->set_anchorMin(amin);
        handle->set_anchorMax(amax);
    }
}

Transform* Slider::clickRect() const {
    if (Transform* h = handleRect(); h && h->parent()) return h->parent();
    if (Transform* f = fillRect(); f && f->parent()) return f->parent();
    return nullptr;
}

void Slider::UpdateDrag(const PointerEventData& e) {
    Transform* track = clickRect();
    if (!track) return;
    const int a = static_cast<int>(axis());
    Rect r = track->rect();
    float length = Along(r.size(), a);
    if (length <= 0) return;
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(*track, e.position, eventCamera(), local)) return;
    local -= r.position();
    // On a track 200 long, a pointer 150 from its start gives 0.75; a handle grabbed 10 past its
    // centre lowers that to 0.7.
    float t = mathf::Clamp01((Along(local, a) - Along(offset_, a)) / length);
    set_normalizedValue(reverseValue() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(e);
    // Cleared first, so an earlier grab does not shift a press on the bare track.
    offset_ = {};
    Transform* handle = handleRect();
    const Camera* cam = eventCamera();
    if (handle && RectangleContainsScreenPoint(*handle, e.position, cam)) {
        // Grabbing the handle keeps it where it is under the finger.
        Vector2 local;
        if (ScreenPointToLocalPointInRectangle(*handle, e.position, cam, local))
            offset_ = local - handle->rect().center();
    } else {
        UpdateDrag(e);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Enabling re-fits the stored value without calling listeners.
    Set(value_, false);
    UpdateVisuals();
}

}  // namespace engine::ui
