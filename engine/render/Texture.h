// A texture the renderer can draw: a GPU-side resource made by one renderer backend.
//
// Backends subclass RenderTexture privately; game code holds Texture2D (engine/render/Texture2D.h),
// which owns a PixelBuffer and asks the active renderer for a RenderTexture when it is first drawn.
#pragma once

#include <cstdint>

namespace engine {

class RenderTexture {
  public:
    virtual ~RenderTexture() = default;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // True for textures that can be bound as a render target.
    bool isTarget() const { return target_; }
    // Renderer::instanceId() of the renderer that made this texture.
    uint64_t ownerId() const { return owner_; }
    // True when every texel has full alpha, as of the last upload; render targets never count as opaque.
    // Renderers copy an opaque texture without blending when the tint is opaque too.
    bool opaque() const { return opaque_; }

  protected:
    RenderTexture(int w, int h, bool target, uint64_t owner = 0)
        : width_(w), height_(h), target_(target), owner_(owner) {}
    // Set by the renderer when it uploads pixels.
    void set_opaque(bool opaque) { opaque_ = opaque && !target_; }

  private:
    int width_;
    int height_;
    bool target_;
    bool opaque_ = false;
    uint64_t owner_;
};

}  // namespace engine
