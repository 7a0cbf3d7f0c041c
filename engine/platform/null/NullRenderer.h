// A Renderer that draws nothing, for logic tests that need no pixels and no SDL.
//
// It keeps the shape of real drawing: textures have the sizes asked for, render targets can be bound
// (OutputSize follows them) and reading pixels yields transparent pictures of the requested size. The
// null backend owns one.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
  public:
    explicit NullRenderer(Vector2Int screenSize) : screen_(screenSize) {}

    Vector2Int OutputSize() const override;
    std::shared_ptr<RenderTexture> CreateTexture(const PixelBuffer& image) override;
    std::shared_ptr<RenderTexture> CreateTargetTexture(int width, int height) override;
    void UpdateTexture(RenderTexture& texture, const PixelBuffer& image) override;
    void Clear(Color) override {}
    void SetClip(const RectInt*) override {}
    void FillRect(const Rect&, Color, BlendMode = BlendMode::Alpha) override {}
    void DrawTexture(RenderTexture&, const Rect&, const Rect&, Color, float = 0, Vector2 = {},
                     BlendMode = BlendMode::Alpha) override {}
    void DrawGeometry(RenderTexture*, const Vertex*, int, const int*, int,
                      BlendMode = BlendMode::Alpha) override {}
    void SetRenderTarget(RenderTexture* target) override;
    bool ReadPixels(const RectInt& rect, PixelBuffer& out) override;
    bool ReadScreen(PixelBuffer& out) override;
    void Present() override {}
    bool producesPixels() const override { return false; }

  private:
    Vector2Int screen_;
    // Size of the bound target; the texture itself is not kept, so it may be dropped while bound.
    bool onTarget_ = false;
    Vector2Int targetSize_;
};

}  // namespace engine
