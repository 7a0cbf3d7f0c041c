/*
 * Gives the position of touch 0, from the engine's current input or a given state, and throws when
 * there is no touch.
 */
#include "foundation/PlatformHelper.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace Quor::Tools {

engine::Vector2 PlatformHelper::TouchPosition() { return TouchPosition(engine::Input::state()); }

engine::Vector2 PlatformHelper::TouchPosition(const engine::InputState& input) {
    if (input.touchCount() == 0) throw std::out_of_range("PlatformHelper.TouchPosition: no touch on the screen");
    return input.GetTouch(0).position;
}

}  // namespace Quor::Tools
