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
    int width() const { return width_; }
    int height() const { return height_; }
    // True for textures that can be bound as a render target.
    bool isTarget() const { return target_; }

protected:
    RenderTexture(int w, int h, bool target) : width_(w), height_(h), target_(target) {}

private:
    int width_;
    int height_;
    bool target_;
};

}  // namespace engine
