// Fitting the game's portrait screen into a window or offscreen surface of another shape.
//
// The game is laid out for portrait phones. When the output (a desktop window, or a headless surface of
// a chosen size) is wider or narrower than the shapes the layout supports, the screen the game sees is
// the largest rectangle of a supported shape, centred in the output, with black bars around it (beside
// it for a wide output, above and below for a narrow one). The game draws into that rectangle one pixel
// per pixel: LetterboxRenderer moves every drawing command on the main output by the rectangle's corner
// and clips it to the rectangle, and leaves render targets alone. Pointer positions go through the same
// rectangle (SdlEventTranslator), so a press lands where its target is seen.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Backend.h"
#include "engine/render/Renderer.h"

namespace engine {

// The screen's rectangle inside an output of `output` pixels (top-left origin): the whole output when its
// shape is allowed, else the largest centred rectangle of the nearest allowed shape (at least 1 x 1).
RectInt FitScreen(Vector2Int output, const ScreenShape& shape);

class LetterboxRenderer final : public Renderer {
  public:
    // Draws through `output`, which must outlive this renderer; `shape` bounds the screen's shape.
    LetterboxRenderer(Renderer& output, const ScreenShape& shape);

    // The output's size in pixels changed (or is told for the first time): the screen is fitted again.
    // The backend calls it between frames.
    void SetOutputSize(Vector2Int output);
    // Where the screen sits in the output, in output pixels with the origin at the top-left.
    const RectInt& area() const { return area_; }
    // True while the screen is smaller than the output.
    bool bars() const { return bars_; }
    // The output lost its textures (graphics device reset): textures made so far count as foreign.
    void OnOutputReset();

    // The screen when the main output is bound, else the bound target.
    Vector2Int OutputSize() const override;
    std::shared_ptr<RenderTexture> CreateTexture(const PixelBuffer& image) override;
    std::shared_ptr<RenderTexture> CreateTargetTexture(int width, int height) override;
    void UpdateTexture(RenderTexture& texture, const PixelBuffer& image) override;
    // On the main output: fills the screen with the colour (the bars stay black).
    void Clear(Color color) override;
    void SetClip(const RectInt* clip) override;
    void FillRect(const Rect& pixels, Color color, BlendMode blend = BlendMode::Alpha) override;
    void DrawTexture(RenderTexture& texture, const Rect& src, const Rect& dst, Color tint,
                     float angleDegrees = 0, Vector2 pivot = {}, BlendMode blend = BlendMode::Alpha) override;
    void DrawGeometry(RenderTexture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount, BlendMode blend = BlendMode::Alpha) override;
    void SetRenderTarget(RenderTexture* target) override;
    // On the main output: reads screen pixels (the screen's own coordinates).
    bool ReadPixels(const RectInt& rect, PixelBuffer& out) override;
    // The whole output as shown, bars included.
    bool ReadScreen(PixelBuffer& out) override;
    void Present() override;
    bool producesPixels() const override { return output_.producesPixels(); }

  private:
    class Texture;

    RenderTexture* Unwrap(RenderTexture* texture) const;
    std::shared_ptr<RenderTexture> Wrap(std::shared_ptr<RenderTexture> made);
    // True when drawing goes to the main output and has to be moved into the screen rectangle.
    bool moving() const { return onMain_ && bars_; }
    // Hands the output the clip of the current target (the screen rectangle on the main output).
    void ApplyClip();

    Renderer& output_;
    ScreenShape shape_;
    Vector2Int outputSize_;
    RectInt area_;
    bool bars_ = false;
    bool barsDirty_ = true;  // the bars must be painted black again (new size, device reset)
    bool onMain_ = true;
    std::optional<RectInt> clip_;  // the caller's clip, in screen pixels
    std::vector<Vertex> moved_;    // DrawGeometry's vertices moved into the screen rectangle
};

}  // namespace engine
