// Turns SDL events into the engine's input events (internal to the SDL window backend).
//
// It converts positions to screen pixels with the origin at the bottom-left (of the game's screen, which
// may sit between bars inside the window: engine/platform/Letterbox.h), makes the mouse's left
// button touch 0 and real fingers touches 1, 2, ... (the lowest free number, kept for as long as the
// finger is down), drops the mouse events SDL synthesises from touches so a tap is not seen twice, and
// maps the keys the engine knows. The SDL backend owns one; tests feed it hand-made events.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Input.h"

union SDL_Event;

namespace engine {

class SdlEventTranslator {
  public:
    // The window size in SDL's window units and the drawable size in pixels (they differ on high-DPI
    // displays); mouse positions come in window units, finger positions as fractions of the window.
    // `screen` is where the game's screen sits in the drawable, in pixels from the top-left (the whole
    // drawable when not given): positions are screen pixels, so a press on a bar lies outside the screen.
    void SetSizes(Vector2Int windowUnits, Vector2Int pixels);
    void SetSizes(Vector2Int windowUnits, Vector2Int pixels, const RectInt& screen);
    // Feeds one event into `input`. Returns false when the event asks the program to quit.
    bool Translate(const SDL_Event& event, InputState& input);
    // Cancels the mouse press and every finger in progress (the window lost focus).
    void CancelAll(InputState& input);

    // A window position (window units, y down) in screen pixels (y up).
    Vector2 FromWindow(float x, float y) const;
    // A drawable position (pixels, y down) in screen pixels (y up).
    Vector2 FromDrawable(float x, float y) const;
    // A screen-pixel rectangle (top-left origin) in window units, for the IME's placement.
    RectInt ToWindow(const RectInt& pixels) const;
    static KeyCode MapKey(int scancode);
    // Touches currently held by real fingers.
    int fingersDown() const;
    // True while the window is minimised or the app is in the background.
    bool paused() const { return paused_; }

  private:
    struct Finger {
        int64_t device = 0;
        int64_t id = 0;
        bool used = false;
    };
    int FindFinger(int64_t device, int64_t id) const;
    int AddFinger(int64_t device, int64_t id);

    Vector2Int window_{1, 1};
    Vector2Int pixels_{1, 1};
    RectInt screen_{0, 0, 1, 1};
    bool mouseDown_ = false;
    bool composing_ = false;
    bool paused_ = false;
    std::vector<Finger> fingers_;  // index = engine finger id - 1
};

}  // namespace engine
