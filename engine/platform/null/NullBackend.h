// The null backend: no window, no SDL, a renderer that draws nothing, no events.
//
// For tests of game logic that need an engine but no pixels. The screen has the requested size (or the
// fitted rectangle inside it, for a limited screen shape), so layout and coordinate conversions behave as
// on a device. Made by CreateNullBackend; the engine owns it.
#pragma once

#include <chrono>

#include "engine/platform/Backend.h"
#include "engine/platform/null/NullRenderer.h"

namespace engine {

class NullBackend : public Backend {
  public:
    // Throws std::invalid_argument for a size without area.
    explicit NullBackend(const BackendOptions& options);

    const char* name() const override { return "null"; }
    bool headless() const override { return true; }
    Renderer& renderer() override { return renderer_; }
    Vector2Int ScreenSize() const override { return size_; }
    bool PollEvents(InputState&) override { return true; }
    double Now() const override;
    void Sleep(double seconds) override;

  private:
    Vector2Int size_;
    NullRenderer renderer_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
