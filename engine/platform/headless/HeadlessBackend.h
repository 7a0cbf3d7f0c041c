// The headless backend: SDL's software renderer drawing into an offscreen surface, with no window.
//
// Frames are drawn exactly as the window backend's software path would draw them, so screenshots of
// test runs show what a player would see. It needs no display and starts no SDL subsystem, so it works
// with SDL_VIDEODRIVER=dummy or with no video driver at all. Nothing arrives from PollEvents: tests push
// scripted touches into InputState themselves. A limited screen shape fits the screen into the surface
// with bars, as the window does, and screenshots show the whole surface. Made by CreateHeadlessBackend;
// the engine owns it.
#pragma once

#include <chrono>
#include <memory>

#include "engine/platform/Backend.h"

struct SDL_Surface;

namespace engine {

class LetterboxRenderer;
class SdlInit;
class SdlRenderer;

class HeadlessBackend : public Backend {
  public:
    // Throws std::invalid_argument for a size without area, std::runtime_error when the surface or
    // the software renderer cannot be made.
    explicit HeadlessBackend(const BackendOptions& options);
    ~HeadlessBackend() override;

    const char* name() const override { return "headless"; }
    bool headless() const override { return true; }
    Renderer& renderer() override;
    Vector2Int ScreenSize() const override;
    bool PollEvents(InputState&) override { return true; }
    double Now() const override;
    void Sleep(double seconds) override;

  private:
    std::unique_ptr<SdlInit> init_;  // keeps SDL from being shut down under this backend
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<LetterboxRenderer> letterbox_;  // set when the screen's shape is limited
    Vector2Int size_;                               // the surface
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
