/*
 * Queues raw pointer, key, scroll and text events and replays them once a frame into the state
 * that the getters read. The push methods only append to queue_, so nothing a reader sees changes
 * before BeginFrame. BeginFrame first drops what was valid for one frame, then takes the queue in
 * arrival order. Events that would change a finger's phase twice go back into queue_ for the next
 * call. The mouse button flags follow finger 0.
 */
#include "engine/platform/Input.h"

#include <algorithm>

namespace engine {

void InputState::PointerDown(int fingerId, Vector2 p) {
    queue_.push_back({Kind::Down, fingerId, p});
}
void InputState::PointerMove(int fingerId, Vector2 p) {
    queue_.push_back({Kind::Move, fingerId, p});
}
void InputState::PointerUp(int fingerId, Vector2 p) {
    queue_.push_back({Kind::Up, fingerId, p});
}
void InputState::PointerCancel(int fingerId) {
    queue_.push_back({Kind::Cancel, fingerId, {}});
}
void InputState::MouseMove(Vector2 p) {
    queue_.push_back({Kind::Hover, 0, p});
}
void InputState::Scroll(Vector2 d) {
    // The scroll delta travels in the event's pos field.
    queue_.push_back({Kind::Scroll, 0, d});
}
void InputState::Key(KeyCode key, bool down) {
    queue_.push_back({down ? Kind::KeyDown : Kind::KeyUp, 0, {}, key});
}
void InputState::TextInput(const std::string& s) {
    queue_.push_back({Kind::Text, 0, {}, KeyCode::None, s});
}
void InputState::TextComposition(const std::string& s) {
    queue_.push_back({Kind::Compose, 0, {}, KeyCode::None, s});
}

// The pointer leads into touches_, so it holds only until a touch is added or erased.
Touch* InputState::Find(int fingerId) {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// A key pressed and released between two frames is found here but not by GetKey, because KeyUp
// clears only keysHeld_.
bool InputState::GetKeyDown(KeyCode key) const {
    return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}
bool InputState::GetKey(KeyCode key) const {
    return std::find(keysHeld_.begin(), keysHeld_.end(), key) != keysHeld_.end();
}

void InputState::BeginFrame() {
    // Touches that ended last frame leave the list; the rest become stationary until moved.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // composition_ is not reset here: it lasts until the next Compose event replaces it.
    scroll_ = {};
    keysDown_.clear();
    text_.clear();
    mouseDown_ = mouseUp_ = false;

    // Fingers whose phase already changed this frame; their later events wait for the next frame.
    std::vector<int> changed;
    auto alreadyChanged = [&](int f) {
        return std::find(changed.begin(), changed.end(), f) != changed.end();
    };

    std::deque<Event> later;
    while (!queue_.empty()) {
        Event e = std::move(queue_.front());
        queue_.pop_front();
        bool pointer =
            e.kind == Kind::Down || e.kind == Kind::Move || e.kind == Kind::Up || e.kind == Kind::Cancel;
        // With Down, Up, Down queued for one finger, the first call applies the first Down, the
        // second the Up and the third the last Down.
        if (pointer && alreadyChanged(e.finger) && e.kind != Kind::Move) {
            later.push_back(std::move(e));
            continue;
        }
        // Moves pass the check above, so this one stops a Move that arrived after a postponed Up
        // from overtaking it.
        if (pointer && !later.empty() &&
            std::any_of(later.begin(), later.end(), [&](const Event& l) { return l.finger == e.finger; })) {
            later.push_back(std::move(e));  // keep this finger's events in order
            continue;
        }
        switch (e.kind) {
            case Kind::Down: {
                if (Find(e.finger)) break;  // already down: ignore a repeated press
                touches_.push_back({e.finger, e.pos, {}, TouchPhase::Began});
                changed.push_back(e.finger);
                mousePosition_ = e.pos;
                if (e.finger == 0) mouseHeld_ = mouseDown_ = true;
                break;
            }
            case Kind::Move: {
                if (Touch* t = Find(e.finger)) {
                    // Several moves in a frame add up: from x 10 to 14 to 20 gives a delta of 10.
                    t->deltaPosition += e.pos - t->position;
                    t->position = e.pos;
                    // A finger that went down this frame stays Began although it has moved.
                    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                }
                mousePosition_ = e.pos;
                break;
            }
            case Kind::Up:
            case Kind::Cancel: {
                if (Touch* t = Find(e.finger)) {
                    if (e.kind == Kind::Up) {
                        t->deltaPosition += e.pos - t->position;
                        t->position = e.pos;
                        mousePosition_ = e.pos;
                    }
                    // A Cancel carries no position, so the touch ends where it was last seen.
                    t->phase = e.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                    changed.push_back(e.finger);
                    if (e.finger == 0) {
                        mouseHeld_ = false;
                        mouseUp_ = true;
                    }
                }
                break;
            }
            case Kind::Hover:
                mousePosition_ = e.pos;
                break;
            case Kind::Scroll:
                scroll_ += e.pos;
                break;
            case Kind::KeyDown:
                // keysHeld_ holds a key once, while keysDown_ also records a repeated press of a
                // held key.
                if (!GetKey(e.key)) keysHeld_.push_back(e.key);
                keysDown_.push_back(e.key);
                break;
            case Kind::KeyUp:
                std::erase(keysHeld_, e.key);
                break;
            case Kind::Text:
                text_ += e.text;
                break;
            case Kind::Compose:
                composition_ = e.text;
                break;
        }
    }
    queue_ = std::move(later);
}

}  // namespace engine
