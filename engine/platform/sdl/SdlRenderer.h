// The Renderer over SDL_Renderer, used by the window backend and by the headless backend (internal).
//
// SdlRenderer owns the SDL_Renderer it is given and every texture it makes. Textures may outlive it
// safely: they are then inert and are never drawn by another renderer. In buffered mode (the window
// backend) the frame is drawn into an offscreen texture that Present() copies to the window, so the
// finished frame can still be read back after it was shown; in direct mode (the headless backend's
// software surface) drawing goes straight to the output, which keeps its pixels anyway.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlRenderer : public Renderer {
  public:
    enum class Output { Direct, Buffered };

    // Takes ownership of `renderer`. Buffered output needs render-target support; without it the
    // renderer falls back to direct output (and logs a warning).
    SdlRenderer(SDL_Renderer* renderer, Output output);
    ~SdlRenderer() override;

    Vector2Int OutputSize() const override;
    std::shared_ptr<RenderTexture> CreateTexture(const PixelBuffer& image) override;
    std::shared_ptr<RenderTexture> CreateTargetTexture(int width, int height) override;
    void UpdateTexture(RenderTexture& texture, const PixelBuffer& image) override;
    void Clear(Color color) override;
    void SetClip(const RectInt* clip) override;
    void FillRect(const Rect& pixels, Color color, BlendMode blend = BlendMode::Alpha) override;
    void DrawTexture(RenderTexture& texture, const Rect& src, const Rect& dst, Color tint,
                     float angleDegrees = 0, Vector2 pivot = {}, BlendMode blend = BlendMode::Alpha) override;
    void DrawGeometry(RenderTexture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount, BlendMode blend = BlendMode::Alpha) override;
    void SetRenderTarget(RenderTexture* target) override;
    bool ReadPixels(const RectInt& rect, PixelBuffer& out) override;
    // The screen is read with full alpha, as a window would show it.
    bool ReadScreen(PixelBuffer& out) override;
    // Buffered: copies the frame to the window and shows it; the next frame starts on the main output
    // with no clip. Direct: finishes pending drawing.
    void Present() override;

    // Size of the main output in pixels (the window's drawable size, or the surface's).
    Vector2Int MainSize() const;
    bool buffered() const { return frame_ != nullptr; }
    // The graphics device lost every texture (SDL_RENDER_DEVICE_RESET): textures made so far count as
    // foreign from now on, and Texture2D uploads its pixels again on the next draw.
    void OnDeviceReset();

  private:
    struct Shared;
    class Texture;

    Texture* Own(RenderTexture* texture, const char* operation);
    SDL_Texture* MainTarget() const;
    void ApplyClip();
    void SyncFrame();
    // Carries out a waiting clear (see Clear in the .cpp).
    void FlushClear();
    // Called before drawing into the bound target: a draw that replaces every pixel of `area` without
    // blending (`hidesTarget`) drops a waiting clear of the target when `area` covers it; any other
    // draw carries the clear out first.
    void BeforeDraw(bool hidesTarget, const Rect& area);

    std::shared_ptr<Shared> shared_;  // the SDL renderer and frame texture, shared with the textures
    SDL_Renderer* sdl_ = nullptr;
    SDL_Texture* frame_ = nullptr;  // buffered mode: what the frame is drawn into
    Vector2Int frameSize_;
    bool wantBuffered_ = false;
    bool clipped_ = false;    // a clip rectangle is set
    bool clipEmpty_ = false;  // ... and it has no area: draw nothing
    RectInt clip_;
    int complaints_ = 0;  // errors logged about misuse, capped so a bad frame loop cannot flood the log
};

}  // namespace engine
