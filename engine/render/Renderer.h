// The drawing interface every backend implements: textures, tinted quads, triangle lists, clipping,
// render targets and reading pixels back.
//
// All positions handed to a Renderer are output pixels with the origin at the top-left corner and y
// growing downwards; the conversion from UI or world units happens in the caller (see DrawContext).
// One Renderer exists per backend; the engine owns it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class PixelBuffer;

enum class BlendMode { Alpha, Additive, Multiply, None };

struct Vertex {
    Vector2 position;  // output pixels, y down
    Color color;
    Vector2 uv;  // normalised texture coordinates, (0, 0) top-left
};

class Renderer {
  public:
    Renderer();
    virtual ~Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // A number no other renderer in this process has had. Every RenderTexture remembers the id of the
    // renderer that made it (RenderTexture::ownerId), so textures of a destroyed renderer, of another
    // backend, or made before the device lost its textures are recognised and never drawn.
    uint64_t instanceId() const { return instanceId_; }

    // Size of what is being drawn into: the window/offscreen surface, or the bound render target.
    virtual Vector2Int OutputSize() const = 0;

    // Makes a texture from RGBA pixels (rows top-down). `target` textures can be rendered into.
    virtual std::shared_ptr<RenderTexture> CreateTexture(const PixelBuffer& image) = 0;
    virtual std::shared_ptr<RenderTexture> CreateTargetTexture(int width, int height) = 0;
    virtual void UpdateTexture(RenderTexture& texture, const PixelBuffer& image) = 0;

    // Fills the whole current target with a colour, whatever the clip.
    virtual void Clear(Color color) = 0;
    // Restricts drawing to a pixel rectangle; nullptr removes the restriction. A rectangle with no area
    // (or a negative size) clips everything away: nothing is drawn until the clip changes.
    virtual void SetClip(const RectInt* clip) = 0;

    virtual void FillRect(const Rect& pixels, Color color, BlendMode blend = BlendMode::Alpha) = 0;
    // Draws a (sub)rectangle of a texture. `src` is in texture pixels (top-left origin); the quad is
    // `dst` rotated by `angleDegrees` clockwise around `pivot` (pixels relative to dst's corner).
    virtual void DrawTexture(RenderTexture& texture, const Rect& src, const Rect& dst, Color tint,
                             float angleDegrees = 0, Vector2 pivot = {},
                             BlendMode blend = BlendMode::Alpha) = 0;
    // Draws indexed triangles; `texture` may be null for untextured geometry.
    virtual void DrawGeometry(RenderTexture* texture, const Vertex* vertices, int vertexCount,
                              const int* indices, int indexCount, BlendMode blend = BlendMode::Alpha) = 0;

    // Redirects drawing into a target texture; nullptr returns to the main output. Binding a target
    // (or the main output) removes the clip. A texture that is not a target of this renderer is refused
    // with an error in the log and drawing stays where it was.
    virtual void SetRenderTarget(RenderTexture* target) = 0;
    // Reads a rectangle of the current target into `out` (resized to rect.w x rect.h, rows top-down).
    // Parts of the rectangle outside the target read as transparent. Returns false, leaving `out`
    // untouched, when the rectangle has no area or does not overlap the target at all.
    virtual bool ReadPixels(const RectInt& rect, PixelBuffer& out) = 0;
    // Reads the whole main output (whatever target is bound) as it stands after the last drawing,
    // also after Present(). Returns false when the backend cannot read its output.
    virtual bool ReadScreen(PixelBuffer& out) = 0;

    // Shows the finished frame (no-op for offscreen backends).
    virtual void Present() = 0;

    // False for a renderer whose drawing nobody can see (the null backend's): passes may then skip
    // the work that only produces pixels, but must keep what others read.
    virtual bool producesPixels() const { return true; }

  protected:
    // Gives this renderer a fresh id, so every texture it made so far counts as foreign. Used after the
    // graphics device lost its textures; Texture2D then uploads its pixels again on the next draw.
    void RenewInstanceId();

  private:
    uint64_t instanceId_;
};

}  // namespace engine
