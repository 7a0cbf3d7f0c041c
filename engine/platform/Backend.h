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

struct BackendOptions {
    int width = 540;    // window or offscreen size in pixels
    int height = 1200;
    std::string title = "Quor";
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual const char* name() const = 0;
    // True when there is no window (headless and null backends).
    virtual bool headless() const = 0;
    // The renderer; the null backend returns one that draws nothing.
    virtual Renderer& renderer() = 0;
    // Drawable size in pixels.
    virtual Vector2Int ScreenSize() const = 0;
    // Pumps platform events into `input`. Returns false once the user asked to quit.
    virtual bool PollEvents(InputState& input) = 0;
    // Starts or stops text entry (on-screen keyboard / IME) over a screen rectangle.
    virtual void SetTextInput(bool active, const RectInt& area) { (void)active; (void)area; }
    // Seconds from a fixed point, monotonic.
    virtual double Now() const = 0;
    virtual void Sleep(double seconds) = 0;
};

std::unique_ptr<Backend> CreateSdlBackend(const BackendOptions& options);
std::unique_ptr<Backend> CreateHeadlessBackend(const BackendOptions& options);
std::unique_ptr<Backend> CreateNullBackend(const BackendOptions& options);

}  // namespace engine
