/*
 * Feeds SDL events into InputState, one Translate() call per event. Mouse and finger positions
 * take different routes to drawable pixels, then share FromDrawable(), which moves them into the
 * game's screen and flips y. Sizes set through SetSizes() apply to the events that follow, so they
 * must be current before events are translated. Between calls it remembers the mouse press, the
 * finger slots, the pause state and whether a text composition is open.
 */
#include "engine/platform/sdl/SdlEventTranslator.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

void SdlEventTranslator::SetSizes(Vector2Int windowUnits, Vector2Int pixels) {
    SetSizes(windowUnits, pixels, {0, 0, pixels.x, pixels.y});
}

void SdlEventTranslator::SetSizes(Vector2Int windowUnits, Vector2Int pixels, const RectInt& screen) {
    // FromWindow() divides by the window size and ToWindow() by the pixel size, so sizes below 1
    // are raised to 1.
    window_ = {std::max(windowUnits.x, 1), std::max(windowUnits.y, 1)};
    pixels_ = {std::max(pixels.x, 1), std::max(pixels.y, 1)};
    screen_ = {screen.x, screen.y, std::max(screen.w, 1), std::max(screen.h, 1)};
}

// Subtracting from the screen's bottom edge flips y. With a screen 400 high starting at y = 100,
// drawable y = 150 gives 500 - 150 = 350, and y = 50, on the upper bar, gives 450, above the
// screen.
Vector2 SdlEventTranslator::FromDrawable(float x, float y) const {
    return {x - static_cast<float>(screen_.x), static_cast<float>(screen_.y + screen_.h) - y};
}

// On a 400x300 window with 800x600 pixels and no bars, (100, 50) becomes drawable (200, 100) and
// then screen (200, 500).
Vector2 SdlEventTranslator::FromWindow(float x, float y) const {
    float sx = static_cast<float>(pixels_.x) / static_cast<float>(window_.x);
    float sy = static_cast<float>(pixels_.y) / static_cast<float>(window_.y);
    return FromDrawable(x * sx, y * sy);
}

// Unlike the other conversions this does not flip y. The bar offset is added to the position but
// not to the size: with a left bar of 50 and 800 pixels across 400 units, x = 100 becomes 150 *
// 400 / 800 = 75. The product is taken in 64 bits so it cannot overflow, and fractions are cut
// off.
RectInt SdlEventTranslator::ToWindow(const RectInt& r) const {
    auto scale = [](int v, int to, int from) {
        return static_cast<int>(static_cast<int64_t>(v) * to / from);
    };
    const int x = r.x + screen_.x, y = r.y + screen_.y;
    return {scale(x, window_.x, pixels_.x), scale(y, window_.y, pixels_.y), scale(r.w, window_.x, pixels_.x),
            scale(r.h, window_.y, pixels_.y)};
}

// Scancodes name physical keys, so the keyboard layout does not matter. Keys without an entry give
// None, which Translate() drops.
KeyCode SdlEventTranslator::MapKey(int scancode) {
    switch (scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return KeyCode::Escape;  // Android's back button
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::Return;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_DELETE:
            return KeyCode::Delete;
        case SDL_SCANCODE_LEFT:
            return KeyCode::Left;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::Right;
        case SDL_SCANCODE_HOME:
            return KeyCode::Home;
        case SDL_SCANCODE_END:
            return KeyCode::End;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_F1:
            return KeyCode::F1;
        case SDL_SCANCODE_F2:
            return KeyCode::F2;
        case SDL_SCANCODE_F3:
            return KeyCode::F3;
        default:
            return KeyCode::None;
    }
}

// Device and id must both match: the same id on two touch devices is two fingers. Returns -1 for a
// finger that is not down.
int SdlEventTranslator::FindFinger(int64_t device, int64_t id) const {
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i].used && fingers_[i].device == device && fingers_[i].id == id)
            return static_cast<int>(i);
    return -1;
}

// Reuses the first free slot and never moves the others, since the index is the finger's number.
// If slots 0, 1 and 2 are held and slot 1 lifts, the next finger takes slot 1 and is touch 2
// again.
int SdlEventTranslator::AddFinger(int64_t device, int64_t id) {
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (!fingers_[i].used) {
            fingers_[i] = {device, id, true};
            return static_cast<int>(i);
        }
    }
    fingers_.push_back({device, id, true});
    return static_cast<int>(fingers_.size()) - 1;
}

int SdlEventTranslator::fingersDown() const {
    int n = 0;
    for (const auto& f : fingers_) n += f.used ? 1 : 0;
    return n;
}

// Forgetting the presses here also silences what follows: a later release or motion of a cancelled
// finger finds no slot, and a mouse release finds no press, so neither reaches the game as a
// second ending.
void SdlEventTranslator::CancelAll(InputState& input) {
    if (mouseDown_) input.PointerCancel(0);
    mouseDown_ = false;
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i].used) input.PointerCancel(static_cast<int>(i) + 1);
        fingers_[i].used = false;
    }
}

// Events that are ignored still return true; false is kept for quitting.
bool SdlEventTranslator::Translate(const SDL_Event& e, InputState& input) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return false;

        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll(input);
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) paused_ = true;
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) paused_ = false;
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
            paused_ = true;
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            paused_ = false;
            return true;

        // ---- Mouse: the left button is touch 0. Events SDL made up from touches are left out, the
        // fingers arrive on their own.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_)
                return true;
            mouseDown_ = true;
            input.PointerDown(0, FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_MOUSEBUTTONUP:
            // A release without a known press, such as one after CancelAll(), is dropped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                return true;
            mouseDown_ = false;
            input.PointerUp(0, FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            Vector2 p = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            // Motion is a drag of touch 0 while the button is held and plain hovering otherwise.
            if (mouseDown_)
                input.PointerMove(0, p);
            else
                input.MouseMove(p);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // SDL marks reversed scrolling as flipped; the sign undoes it, so -1 flipped arrives
            // as 1.
            float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            input.Scroll({e.wheel.preciseX * sign, e.wheel.preciseY * sign});
            return true;
        }

        // ---- Fingers: touches 1, 2, ... Touches SDL made up from the mouse are left out.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            // Finger positions are fractions of the window, so they scale by the pixel size
            // directly: 0.5 on 800 pixels is 400.
            Vector2 p = FromDrawable(e.tfinger.x * static_cast<float>(pixels_.x),
                                     e.tfinger.y * static_cast<float>(pixels_.y));
            int slot = FindFinger(e.tfinger.touchId, e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                // A repeated down for a finger already held keeps its slot instead of taking a
                // second one.
                if (slot < 0) slot = AddFinger(e.tfinger.touchId, e.tfinger.fingerId);
                input.PointerDown(slot + 1, p);
            } else if (slot >= 0 && e.type == SDL_FINGERMOTION) {
                input.PointerMove(slot + 1, p);
            } else if (slot >= 0) {
                input.PointerUp(slot + 1, p);
                // Freed after the release is sent, so the number can then go to another finger.
                fingers_[static_cast<size_t>(slot)].used = false;
            }
            return true;
        }

        // ---- Keys and text.
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode key = MapKey(e.key.keysym.scancode);
            // Key repeats also come as SDL_KEYDOWN and are passed on like first presses.
            if (key != KeyCode::None) input.Key(key, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_TEXTINPUT:
            // The committed text goes in before the composition is cleared. Plain typing has no
            // open composition and sends no empty one.
            input.TextInput(e.text.text);
            if (composing_) input.TextComposition({});  // committing ends the composition
            composing_ = false;
            return true;
        case SDL_TEXTEDITING:
            input.TextComposition(e.edit.text);
            composing_ = e.edit.text[0] != '\0';
            return true;
        case SDL_TEXTEDITING_EXT: {
            // The text is not freed here: SdlBackend::PollEvents() does that after this call
            // returns.
            const char* text = e.editExt.text ? e.editExt.text : "";
            input.TextComposition(text);
            composing_ = text[0] != '\0';
            return true;
        }
        default:
            return true;
    }
}

}  // namespace engine
