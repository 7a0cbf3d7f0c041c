// A texture the renderer can draw: a GPU-side resource made by one renderer backend.
//
// Backends subclass RenderTexture privately; game code holds Texture2D (engine/render/Texture2D.h),
// which owns an Image and asks the active renderer for a RenderTexture when it is first drawn.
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

protected:
    RenderTexture(int w, int h, bool target, uint64_t owner = 0) : width_(w), height_(h), target_(target), owner_(owner) {}

private:
    int width_;
    int height_;
    bool target_;
    uint64_t owner_;
};

}  // namespace engine
