// The platform backend: window (or none), renderer, event pump and clock, chosen once at start.
//
// Three backends implement it: SDL (a real window), headless (SDL's software renderer into an offscreen
// surface, for tests and screenshots) and null (no drawing at all, for pure logic tests). Game code
// never sees SDL; it talks to the engine, which talks to the Backend.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Renderer;
class InputState;
class PixelBuffer;

// The shapes the game's screen may take, as width / height; 0 leaves that side open.
struct ScreenShape {
    float narrowest = 0;
    float widest = 0;
    bool limited() const { return narrowest > 0 || widest > 0; }
};

struct BackendOptions {
    int width = 540;  // window or offscreen size in pixels
    int height = 1200;
    std::string title = "Quor";
    // Window only: shrink the window (keeping its shape) when it would not fit on the display.
    bool fitToDisplay = true;
    // When the window or offscreen surface has a shape outside these bounds, the screen the game sees is
    // the largest centred rectangle inside them, with black bars around it (engine/platform/Letterbox.h);
    // pointer positions are screen pixels of that rectangle. Unlimited by default: the screen is the
    // whole output.
    ScreenShape screenShape;
};

class Backend {
  public:
    virtual ~Backend() = default;

    virtual const char* name() const = 0;
    // True when there is no window (headless and null backends).
    virtual bool headless() const = 0;
    // The renderer; the null backend returns one that draws nothing.
    virtual Renderer& renderer() = 0;
    // The game's screen in pixels: the drawable size, or the fitted rectangle inside it.
    virtual Vector2Int ScreenSize() const = 0;
    // Pumps platform events into `input`. Returns false once the user asked to quit.
    virtual bool PollEvents(InputState& input) = 0;
    // Starts or stops text entry (on-screen keyboard / IME). `area` is the edited field in screen
    // pixels with the origin at the top-left (RectInt's convention); the IME places its window beside it.
    virtual void SetTextInput(bool active, const RectInt& area) {
        (void)active;
        (void)area;
    }
    // The whole output as last drawn, also after the frame was presented: rows top-down, fully opaque.
    // That is ScreenSize() pixels, or the window or surface with its bars when the screen is fitted into
    // it. The null backend gives a transparent picture of the screen. False when it cannot be read.
    virtual bool Screenshot(PixelBuffer& out);
    // True while the application is in the background (window minimised); behaviours hear of changes.
    virtual bool applicationPaused() const { return false; }
    // Seconds from a fixed point, monotonic.
    virtual double Now() const = 0;
    virtual void Sleep(double seconds) = 0;
};

// All three refuse a size without area with std::invalid_argument. The SDL and headless factories throw
// std::runtime_error when the platform cannot provide what is asked for (no display, no renderer, no
// memory for the surface), with a message that says what failed.
std::unique_ptr<Backend> CreateSdlBackend(const BackendOptions& options);
std::unique_ptr<Backend> CreateHeadlessBackend(const BackendOptions& options);
std::unique_ptr<Backend> CreateNullBackend(const BackendOptions& options);

}  // namespace engine
