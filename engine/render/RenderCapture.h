// Renders one camera on demand into a texture and reads pixels back: pictures of what a camera sees.
//
// Capture draws a camera (its culling mask narrowed to a layer such as "Picture") once into a target
// of the screen's size and copies a rectangle of it into a new Texture2D. Render draws world
// drawables on the mask's layers, then every canvas seen through this camera, keeping each UI object
// by its own layer (overlay canvases belong to no camera). Rectangles are RectInt target pixels,
// origin top-left. Call these outside the render pass, e.g. after `co_await WaitForEndOfFrame{}`.
#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class PixelBuffer;
class RenderTexture;
class Texture2D;

class RenderCapture {
  public:
    // A render target of the current engine's renderer; null without an engine or for a size below 1.
    static std::shared_ptr<RenderTexture> CreateTarget(int width, int height);

    // Draws `camera` into `target` (cleared first when the camera clears with a solid colour). The
    // camera's own targetTexture is left as it was. False (with an error in the log) when there is no
    // engine or `target` is not a render target of the current renderer.
    static bool Render(Camera& camera, const std::shared_ptr<RenderTexture>& target);
    // Draws `camera` into its targetTexture; false when it has none.
    static bool Render(Camera& camera);

    // Reads `rect` of `source` into `out` (rows top-down). False, `out` untouched, when the rectangle
    // has no area, misses the target, or the backend cannot read.
    static bool ReadPixels(const std::shared_ptr<RenderTexture>& source, const RectInt& rect,
                           PixelBuffer& out);

    // Renders `camera` into a fresh target of the screen's size (cleared to transparent) and returns
    // `rect` of it as a new readable texture; null on failure. The target is released on return.
    static std::shared_ptr<Texture2D> Capture(Camera& camera, const RectInt& rect);

    // The w x h rectangle centred in an output of `size` (origin rounded down).
    static RectInt CenteredRect(Vector2Int size, int w, int h);
    // A rectangle given from the bottom-left corner (screen convention) as a top-left RectInt.
    static RectInt FromBottomLeft(int x, int y, int w, int h, int outputHeight) {
        return {x, outputHeight - y - h, w, h};
    }
};

}  // namespace engine
