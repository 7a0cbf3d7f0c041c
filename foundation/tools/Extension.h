// Small operations on engine UI components that screens use again and again.
//
// Free functions whose first argument is the component: chained event-trigger entries, showing and
// hiding a canvas group, setting a slider or toggle so that its listeners always run, and converting a
// screen point into a rectangle's local space through the game camera.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/ui/canvas/EventData.h"

namespace engine {
class Transform;
namespace ui {
class CanvasGroup;
class EventTrigger;
class Slider;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace Quor::Tools::Extension {

// Appends an entry of `type` whose callback runs `action` with the pointer data; returns the trigger so
// calls can be chained.
engine::ui::EventTrigger& CreateEntry(engine::ui::EventTrigger& trigger, engine::ui::EventTriggerType type,
                                      std::function<void(engine::ui::PointerEventData&)> action);

// Alpha 1 and raycasts blocked when active; alpha 0 and raycasts passing through otherwise.
// Interactability is left alone.
void SetActive(engine::ui::CanvasGroup& group, bool active);

// Sets the value through the widget's own setter when it differs (its listeners and, for a toggle, its
// group hear of it); otherwise calls the value-changed listeners directly with the value. Either way the
// listeners run.
void SetValueAndInvoke(engine::ui::Slider& slider, float value);
void SetValueAndInvoke(engine::ui::Toggle& toggle, bool isOn);

// The screen point in `rect`'s local space, seen through the game camera (CameraHelper). Whether the
// point lies inside the rectangle is not reported.
void ScreenToLocalPoint(const engine::Transform& rect, engine::Vector2 screenPosition,
                        engine::Vector2& localPosition);

}  // namespace Quor::Tools::Extension
