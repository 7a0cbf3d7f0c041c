// The window backend: an SDL window with an SDL_Renderer, SDL's event queue and the real clock.
//
// The window is resizable and high-DPI aware; the screen size is the renderer's drawable size in pixels
// (or, for a limited screen shape, the rectangle fitted into it between black bars), and mouse and finger
// positions are converted to those pixels. The renderer is accelerated with vsync where the system
// allows, else SDL's software renderer; a debug line says which. Made by CreateSdlBackend; the engine
// owns it.
#pragma once

#include <chrono>
#include <memory>

#include "engine/platform/Backend.h"
#include "engine/platform/sdl/SdlEventTranslator.h"

struct SDL_Window;

namespace engine {

class LetterboxRenderer;
class SdlInit;
class SdlRenderer;

class SdlBackend : public Backend {
  public:
    // Throws std::runtime_error when there is no display (saying how to run headless instead) or no
    // renderer at all.
    explicit SdlBackend(const BackendOptions& options);
    ~SdlBackend() override;

    const char* name() const override { return "sdl"; }
    bool headless() const override { return false; }
    Renderer& renderer() override;
    Vector2Int ScreenSize() const override;
    bool PollEvents(InputState& input) override;
    bool applicationPaused() const override { return translator_.paused(); }
    void SetTextInput(bool active, const RectInt& area) override;
    double Now() const override;
    void Sleep(double seconds) override;

    // Name of the SDL render driver in use ("opengl", "software", ...).
    const char* rendererName() const { return rendererName_; }

  private:
    void UpdateSizes();

    std::unique_ptr<SdlInit> init_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<LetterboxRenderer> letterbox_;  // set when the screen's shape is limited
    SdlEventTranslator translator_;
    const char* rendererName_ = "";
    bool quit_ = false;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
