/*
 * Builds raw SDL events by hand, passes them through SdlEventTranslator::Translate and checks what
 * the InputState then reports, so no window or event loop is needed. Translate queues its findings
 * in the InputState, and BeginFrame turns the queue into the state of one frame; touches, keys and
 * text are therefore checked after a BeginFrame. HasPendingEvents is asked without one, to show
 * that an event queued nothing. The translator also keeps state between events, such as the held
 * button, the finger ids and the pause flag, so the order in which a test feeds its events
 * matters.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/platform/Input.h"
#include "engine/platform/sdl/SdlEventTranslator.h"

using engine::InputState;
using engine::KeyCode;
using engine::SdlEventTranslator;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// x and y are window units counted from the top-left corner, as SDL reports them. A which of 0
// stands for a real mouse; passing SDL_TOUCH_MOUSEID marks an event that SDL made out of a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// motion.state is not filled in, so the translator can tell a drag from a hover only by the button
// events it was fed before.
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// x and y are fractions of the window from 0 to 1, not window units. The default device only has
// to differ from SDL_MOUSE_TOUCHID, which marks fingers made up from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Only the scancode is set and keysym.sym is left alone, so the key mapping has to work from the
// scancode.
SDL_Event Key(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    return e;
}

// The type decides which member of the SDL_Event union is written, because typed text and
// composition text are separate structs. Both hold a small fixed buffer; the copy stops one byte
// short of its end to leave room for the terminator, so longer text is cut.
SDL_Event Text(Uint32 type, const char* utf8) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_TEXTINPUT)
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    else
        std::strncpy(e.edit.text, utf8, sizeof e.edit.text - 1);
    return e;
}

// A 100x200 window drawn at 200x400 pixels (a 2x high-DPI display).
class Translator : public ::testing::Test {
  protected:
    // The window size comes first and the pixel size second. This has to run before the first
    // event, since every position expected below rests on the scale of 2 and the pixel height of
    // 400.
    void SetUp() override { t.SetSizes({100, 200}, {200, 400}); }
    // Translate returns false when the program should stop, so Feed also checks that ordinary
    // events keep it running. Quit and close events must call Translate directly.
    void Feed(const SDL_Event& e) { EXPECT_TRUE(t.Translate(e, input)); }

    SdlEventTranslator t;
    InputState input;
};

// The mouse takes touch id 0. Positions are scaled by 2 and then flipped in y: the press at (10,
// 20) becomes (20, 400 - 40) = (20, 360).
TEST_F(Translator, MouseLeftButtonIsTouchZeroInPixelsFromTheBottom) {
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(20, 360));
    EXPECT_TRUE(input.GetMouseButtonDown(0));

    // The top edge maps to the full height: (30, 0) gives (60, 400).
    Feed(MouseMotion(30, 0));
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(60, 400));

    Feed(MouseButton(SDL_MOUSEBUTTONUP, 50, 200));
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(100, 0));
    // An ended touch is reported for one frame; this BeginFrame has nothing queued and removes it.
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);

    // Without a pressed button the mouse only hovers.
    Feed(MouseMotion(5, 5));
    // The pointer still follows a hover although no touch exists: (5, 5) gives (10, 400 - 10) =
    // (10, 390).
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.mousePosition(), Vector2(10, 390));
}

// SDL can report one touch twice, as a finger event and as a mouse event marked SDL_TOUCH_MOUSEID.
// If both were taken, a single finger would show up as two touches.
TEST_F(Translator, OtherButtonsAndTouchMadeMouseEventsAreIgnored) {
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Feed(MouseMotion(20, 20, SDL_TOUCH_MOUSEID));
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    // The wheel has a which field of its own and needs the same filter. The nonzero preciseY makes
    // sure that an accepted event would have something to queue.
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.which = SDL_TOUCH_MOUSEID;
    wheel.wheel.preciseY = 3;
    Feed(wheel);
    // BeginFrame is left out on purpose here, as it would consume the queue and hide a stray
    // event.
    EXPECT_FALSE(input.HasPendingEvents());

    // A release without a press is dropped as well.
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 10, 10));
    EXPECT_FALSE(input.HasPendingEvents());
}

// SDL finger ids can be any number, such as 9001, while the engine hands out small ones. Zero
// stays with the mouse, so fingers start at 1.
TEST_F(Translator, FingersGetTheLowestFreeIdFromOneUp) {
    // Fractions are scaled by the pixel size and flipped: (0.25, 0.25) gives (0.25 * 200, 400 -
    // 0.25 * 400) = (50, 300).
    Feed(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
    Feed(Finger(SDL_FINGERDOWN, 42, 0.5f, 1.0f));
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(50, 300));
    EXPECT_EQ(input.GetTouch(1).fingerId, 2);
    EXPECT_EQ(input.GetTouch(1).position, Vector2(100, 0));

    Feed(Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f));
    Feed(Finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f));
    input.BeginFrame();
    EXPECT_EQ(t.fingersDown(), 1);
    Feed(Finger(SDL_FINGERDOWN, 77, 0, 0));  // takes the freed id 1
    input.BeginFrame();
    input.BeginFrame();
    // Touches are listed in the order they came down, not by id. Finger 42 keeps id 2 but moves to
    // index 0 once the first finger is gone, and the new finger follows with the reused id 1. A
    // finger must therefore be tracked by fingerId, never by index.
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 2);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(100, 200));
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);

    // Fingers SDL makes up from the mouse, and moves of unknown fingers, change nothing.
    Feed(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));
    Feed(Finger(SDL_FINGERMOTION, 555, 0.1f, 0.1f));
    Feed(Finger(SDL_FINGERUP, 556, 0.1f, 0.1f));
    EXPECT_FALSE(input.HasPendingEvents());
}

// The release of a held button or finger may go elsewhere once the window has lost focus. Ending
// each press as Canceled keeps it from staying down forever and lets game code tell it from a real
// release.
TEST_F(Translator, LosingFocusCancelsEveryPress) {
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1));
    Feed(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    input.BeginFrame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Feed(focus);
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Canceled);
    EXPECT_EQ(t.fingersDown(), 0);
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 1, 1));  // the late release is dropped
    EXPECT_FALSE(input.HasPendingEvents());
}

// Wheel events that arrive within one frame add up, x and y separately.
TEST_F(Translator, WheelScrolls) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseX = 0.5f;
    wheel.wheel.preciseY = 2;
    Feed(wheel);
    // A flipped wheel reports the opposite sign, so this 1 counts as -1 and the frame total is 2 -
    // 1 = 1. preciseX is cleared because the event is reused and its 0.5 would otherwise enter the
    // sum again.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    wheel.wheel.preciseY = 1;
    wheel.wheel.preciseX = 0;
    Feed(wheel);
    input.BeginFrame();
    EXPECT_EQ(input.mouseScrollDelta(), Vector2(0.5f, 1));
}

TEST(TranslatorKeys, MapsTheEngineKeys) {
    // Several scancodes may share one key, as Escape and the Android back button do, so the
    // mapping cannot be reversed. Keys the engine does not use give KeyCode::None.
    const struct {
        SDL_Scancode code;
        KeyCode key;
    } table[] = {
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_AC_BACK, KeyCode::Escape},
        {SDL_SCANCODE_RETURN, KeyCode::Return},
        {SDL_SCANCODE_KP_ENTER, KeyCode::Return},
        {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
        {SDL_SCANCODE_DELETE, KeyCode::Delete},
        {SDL_SCANCODE_LEFT, KeyCode::Left},
        {SDL_SCANCODE_RIGHT, KeyCode::Right},
        {SDL_SCANCODE_HOME, KeyCode::Home},
        {SDL_SCANCODE_END, KeyCode::End},
        {SDL_SCANCODE_TAB, KeyCode::Tab},
        {SDL_SCANCODE_F1, KeyCode::F1},
        {SDL_SCANCODE_F2, KeyCode::F2},
        {SDL_SCANCODE_F3, KeyCode::F3},
        {SDL_SCANCODE_A, KeyCode::None},
        {SDL_SCANCODE_UP, KeyCode::None},
    };
    for (const auto& row : table) EXPECT_EQ(SdlEventTranslator::MapKey(row.code), row.key) << row.code;

    SdlEventTranslator t;
    InputState input;
    // Keys carry no position, so this translator works without SetSizes.
    t.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK), input);
    t.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_A), input);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));
    t.Translate(Key(SDL_KEYUP, SDL_SCANCODE_AC_BACK), input);
    input.BeginFrame();
    EXPECT_FALSE(input.GetKey(KeyCode::Escape));
}

// Composition text is what the IME is still editing; input text is what it has committed. The two
// are kept apart, or the unfinished "ni" would be typed in front of the final characters.
TEST_F(Translator, TextAndCompositionFromTheIme) {
    Feed(Text(SDL_TEXTEDITING, "ni"));
    input.BeginFrame();
    EXPECT_EQ(input.compositionString(), "ni");
    EXPECT_EQ(input.inputString(), "");

    char longComposition[] = "zhongguorenmingongheguowansui";
    SDL_Event ext{};
    ext.type = SDL_TEXTEDITING_EXT;
    // The extended event holds a pointer in place of the fixed buffer. It points at a local array
    // here, so Translate may read the text but must not free it.
    ext.editExt.text = longComposition;
    Feed(ext);
    input.BeginFrame();
    EXPECT_EQ(input.compositionString(), longComposition);

    Feed(Text(SDL_TEXTINPUT, "你好"));
    input.BeginFrame();
    EXPECT_EQ(input.inputString(), "你好");
    EXPECT_EQ(input.compositionString(), "");  // committing ends the composition
}

TEST_F(Translator, QuitAndWindowCloseAskToStop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(t.Translate(quit, input));
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_FALSE(t.Translate(close, input));
    // Of the window events only the close request stops the program; the rest must return true.
    SDL_Event other{};
    other.type = SDL_WINDOWEVENT;
    other.window.event = SDL_WINDOWEVENT_MOVED;
    EXPECT_TRUE(t.Translate(other, input));
}

// The inverse of the event scaling: each value is halved, so x 40 gives 20 and width 60 gives 30.
// y is not flipped, which means the rect passed in is already measured from the top.
TEST_F(Translator, ImeAreaIsConvertedToWindowUnits) {
    engine::RectInt r = t.ToWindow({40, 100, 60, 20});
    EXPECT_EQ(r, (engine::RectInt{20, 50, 30, 10}));
}

// The pause flag changes inside Translate, so no BeginFrame is needed before reading it. Each
// cause is undone here by its own counterpart, minimise by restore and background by foreground.
TEST(SdlEventTranslatorTest, MinimisingOrBackgroundingPausesTheApplication) {
    SdlEventTranslator t;
    InputState input;
    auto window = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    };
    auto app = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    };
    EXPECT_FALSE(t.paused());
    t.Translate(window(SDL_WINDOWEVENT_MINIMIZED), input);
    EXPECT_TRUE(t.paused());
    t.Translate(window(SDL_WINDOWEVENT_RESTORED), input);
    EXPECT_FALSE(t.paused());
    t.Translate(app(SDL_APP_WILLENTERBACKGROUND), input);
    EXPECT_TRUE(t.paused());
    t.Translate(app(SDL_APP_DIDENTERFOREGROUND), input);
    EXPECT_FALSE(t.paused());
}

}  // namespace
