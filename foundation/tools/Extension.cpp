/*
 * Each function works only on the component passed in and keeps no state between calls. Pointer
 * callbacks are filtered by event type, widget setters guarantee a notification, and screen points
 * are converted through the camera CameraHelper supplies at that moment.
 */
#include "foundation/tools/Extension.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/EventTrigger.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/render/CameraHelper.h"

namespace Quor::Tools::Extension {

engine::ui::EventTrigger& CreateEntry(engine::ui::EventTrigger& trigger, engine::ui::EventTriggerType type,
                                      std::function<void(engine::ui::PointerEventData&)> action) {
    // The closure owns the action by move, so it stays valid after this call returns.
    trigger.AddEntry(type, [action = std::move(action)](engine::ui::BaseEventData& data) {
        // Every pointer event kind carries pointer data; other kinds are not pointer entries.
        if (auto* pointer = dynamic_cast<engine::ui::PointerEventData*>(&data)) action(*pointer);
    });
    return trigger;
}

// Only these two properties change; the group's object is not deactivated.
void SetActive(engine::ui::CanvasGroup& group, bool active) {
    group.set_alpha(active ? 1.f : 0.f);
    group.set_blocksRaycasts(active);
}

void SetValueAndInvoke(engine::ui::Slider& slider, float value) {
    // Exactly one branch runs, so listeners are not called twice. The comparison is exact, and a
    // NaN value always takes the setter.
    if (value != slider.value())
        slider.set_value(value);
    else
        slider.onValueChanged().Invoke(value);
}

void SetValueAndInvoke(engine::ui::Toggle& toggle, bool isOn) {
    if (isOn != toggle.isOn())
        toggle.set_isOn(isOn);
    else
        toggle.onValueChanged().Invoke(isOn);
}

void ScreenToLocalPoint(const engine::Transform& rect, engine::Vector2 screenPosition,
                        engine::Vector2& localPosition) {
    engine::ScreenPointToLocalPointInRectangle(rect, screenPosition, Quor::CameraHelper::Camera(),
                                               localPosition);
}

}  // namespace Quor::Tools::Extension
