// Touch, mouse, keyboard and text input for one frame.
//
// Backends push raw events (pointer down/move/up, scroll, keys, text) as they arrive; the engine calls
// BeginFrame() once at the start of each frame, which turns the queued events into this frame's touch
// list. A finger changes phase at most once a frame: a press and release that arrive in the same frame
// are seen as Began in one frame and Ended in the next, so no tap is lost. The mouse's left button is
// touch 0. Screen positions are pixels with the origin at the bottom-left.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { None, Escape, Return, Backspace, Delete, Left, Right, Home, End, Tab, F1, F2, F3 };

class InputState {
  public:
    // ---- Fed by the backend ----
    void PointerDown(int fingerId, Vector2 screenPos);
    void PointerMove(int fingerId, Vector2 screenPos);
    void PointerUp(int fingerId, Vector2 screenPos);
    void PointerCancel(int fingerId);
    // Mouse movement without a pressed button (hover).
    void MouseMove(Vector2 screenPos);
    void Scroll(Vector2 delta);
    void Key(KeyCode key, bool down);
    // Committed text (UTF-8) and the current IME composition (empty when none).
    void TextInput(const std::string& utf8);
    void TextComposition(const std::string& utf8);

    // ---- Frame boundary ----
    void BeginFrame();

    // ---- Read by the game ----
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }
    // Position of the mouse or, on touch screens, of the last active finger.
    Vector2 mousePosition() const { return mousePosition_; }
    bool GetMouseButton(int button) const { return button == 0 && mouseHeld_; }
    bool GetMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && mouseUp_; }
    Vector2 mouseScrollDelta() const { return scroll_; }
    bool GetKeyDown(KeyCode key) const;
    bool GetKey(KeyCode key) const;
    const std::string& inputString() const { return text_; }
    const std::string& compositionString() const { return composition_; }
    // True when there are still queued events for later frames.
    bool HasPendingEvents() const { return !queue_.empty(); }

  private:
    enum class Kind { Down, Move, Up, Cancel, Hover, Scroll, KeyDown, KeyUp, Text, Compose };
    struct Event {
        Kind kind;
        int finger = 0;
        Vector2 pos;
        KeyCode key = KeyCode::None;
        std::string text;
    };
    Touch* Find(int fingerId);

    std::deque<Event> queue_;
    std::vector<Touch> touches_;
    std::vector<KeyCode> keysHeld_, keysDown_;
    Vector2 mousePosition_;
    Vector2 scroll_;
    bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
    std::string text_;
    std::string composition_;
};

}  // namespace engine
