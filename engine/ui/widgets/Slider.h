// Slider: picks a number in [minValue, maxValue] by dragging a handle along a track.
//
// The value is kept inside the range (and rounded when wholeNumbers is set). The value setter
// notifies onValueChanged when the value changes; SetValueWithoutNotify changes it silently. Changing
// the range or wholeNumbers re-fits the value through the notifying path. A listener that sets the
// value again (a two-handle range picker pushing one handle back) starts a new notification that
// supersedes the one in progress: listeners not yet called hear only the newer value, so every
// listener's last word is the slider's final value. The fill rect's anchors (or a filled image's
// fillAmount) and the handle rect's anchors follow the value. Pressing or dragging on the track moves
// the value to the pointer. The object owns it; fill and handle are objects of the slider's tree.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/canvas/UIEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

class Slider : public Selectable, public IDragHandler {
  public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using SliderEvent = UIEvent<float>;

    Slider() = default;
    ~Slider() override;

    Transform* fillRect() const;
    void set_fillRect(Transform* rect);
    Transform* handleRect() const;
    void set_handleRect(Transform* rect);
    Direction direction() const { return direction_; }
    void set_direction(Direction d);

    float minValue() const { return minValue_; }
    void set_minValue(float v);
    float maxValue() const { return maxValue_; }
    void set_maxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void set_wholeNumbers(bool on);

    float value() const;
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value's place in the range, 0 at minValue and 1 at maxValue (0 for an empty range).
    float normalizedValue() const;
    void set_normalizedValue(float v);
    SliderEvent& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

    void OnEnable() override;

  private:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    Axis axis() const;
    bool reverseValue() const;
    float ClampValue(float input) const;
    void Set(float input, bool sendCallback);
    void UpdateVisuals();
    // Sets the value from a pointer over the track (the handle's or the fill's parent rect).
    void UpdateDrag(const PointerEventData& e);
    Transform* clickRect() const;

    SliderEvent onValueChanged_;
    Ref<GameObject> fill_;
    Ref<GameObject> handle_;
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Vector2 offset_;  // where on the handle the pointer grabbed it, so the handle does not jump
    uint64_t notifyGeneration_ = 0;
};

inline constexpr std::array<std::pair<Slider::Direction, std::string_view>, 4> kSliderDirectionNames{{
    {Slider::Direction::LeftToRight, "LeftToRight"},
    {Slider::Direction::RightToLeft, "RightToLeft"},
    {Slider::Direction::BottomToTop, "BottomToTop"},
    {Slider::Direction::TopToBottom, "TopToBottom"},
}};

}  // namespace engine::ui
