/*
 * Answers where the first touch is and whether it lies over UI, from a given input state or the
 * engine's current one. Both queries reject an empty touch list before index 0 is read.
 */
#include "foundation/tools/PlatformHelper.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/ui/canvas/EventSystem.h"

namespace Quor::Tools {

engine::Vector2 PlatformHelper::TouchPosition() {
    return TouchPosition(engine::Input::state());
}

engine::Vector2 PlatformHelper::TouchPosition(const engine::InputState& input) {
    if (input.touchCount() == 0)
        throw std::out_of_range("PlatformHelper.TouchPosition: no touch on the screen");
    return input.GetTouch(0).position;
}

bool PlatformHelper::IsPointerOverGameObject() {
    return IsPointerOverGameObject(engine::Input::state());
}

bool PlatformHelper::IsPointerOverGameObject(const engine::InputState& input) {
    if (input.touchCount() == 0)
        throw std::out_of_range("PlatformHelper.IsPointerOverGameObject: no touch on the screen");
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    // Without an event system the answer is false.
    return events && events->IsPointerOverGameObject(input.GetTouch(0).fingerId);
}

}  // namespace Quor::Tools
