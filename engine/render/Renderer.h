// The drawing interface every backend implements: textures, tinted quads, triangle lists, clipping,
// render targets and reading pixels back.
//
// All positions handed to a Renderer are output pixels with the origin at the top-left corner and y
// growing downwards; the conversion from UI or world units happens in the caller (see DrawContext).
// One Renderer exists per backend; the engine owns it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Image;

enum class BlendMode { Alpha, Additive, Multiply, None };

struct Vertex {
    Vector2 position;  // output pixels, y down
    Color color;
    Vector2 uv;        // normalised texture coordinates, (0, 0) top-left
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Size of what is being drawn into: the window/offscreen surface, or the bound render target.
    virtual Vector2Int OutputSize() const = 0;

    // Makes a texture from RGBA pixels (rows top-down). `target` textures can be rendered into.
    virtual std::shared_ptr<RenderTexture> CreateTexture(const Image& image) = 0;
    virtual std::shared_ptr<RenderTexture> CreateTargetTexture(int width, int height) = 0;
    virtual void UpdateTexture(RenderTexture& texture, const Image& image) = 0;

    // Starts a frame on the current target, filling it with a colour.
    virtual void Clear(Color color) = 0;
    // Restricts drawing to a pixel rectangle; nullptr removes the restriction.
    virtual void SetClip(const RectInt* clip) = 0;

    virtual void FillRect(const Rect& pixels, Color color, BlendMode blend = BlendMode::Alpha) = 0;
    // Draws a (sub)rectangle of a texture. `src` is in texture pixels (top-left origin); the quad is
    // `dst` rotated by `angleDegrees` clockwise around `pivot` (pixels relative to dst's corner).
    virtual void DrawTexture(RenderTexture& texture, const Rect& src, const Rect& dst, Color tint,
                             float angleDegrees = 0, Vector2 pivot = {}, BlendMode blend = BlendMode::Alpha) = 0;
    // Draws indexed triangles; `texture` may be null for untextured geometry.
    virtual void DrawGeometry(RenderTexture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount, BlendMode blend = BlendMode::Alpha) = 0;

    // Redirects drawing into a target texture; nullptr returns to the main output.
    virtual void SetRenderTarget(RenderTexture* target) = 0;
    // Reads a rectangle of the current target into `out` (resized to fit). Returns false on failure.
    virtual bool ReadPixels(const RectInt& rect, Image& out) = 0;

    // Shows the finished frame (no-op for offscreen backends).
    virtual void Present() = 0;
};

}  // namespace engine
