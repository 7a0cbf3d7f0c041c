// The first touch on the screen, as read by the AI state machine's transitions and the player's controls.
//
// A static reader over the engine's input state. Callers read it only while a touch exists; with no touch
// it throws std::out_of_range (a caller error). The forms taking an InputState serve tests and code that
// holds its own input state; the others read the engine's current frame input.
#pragma once

#include "engine/core/Math.h"
#include "engine/platform/Input.h"

namespace Quor::Tools {

class PlatformHelper final {
  public:
    PlatformHelper() = delete;

    // Screen position (pixels, origin bottom-left) of the first touch, touch index 0.
    static engine::Vector2 TouchPosition();
    static engine::Vector2 TouchPosition(const engine::InputState& input);
    // Whether the first touch, by its finger id, lies over a UI element of the current event system.
    static bool IsPointerOverGameObject();
    static bool IsPointerOverGameObject(const engine::InputState& input);
};

}  // namespace Quor::Tools
