// A picture asset: CPU pixels that can be read and changed, uploaded to the renderer on first draw.
//
// Texture2D is shared (std::shared_ptr) between sprites, atlases and the asset cache. After changing
// pixels call Apply() so the next draw uploads them again.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

class Renderer;

class Texture2D {
public:
    Texture2D() = default;
    explicit Texture2D(Image image, std::string name = {});
    // A texture whose pixels live only on the renderer (render targets).
    static std::shared_ptr<Texture2D> FromRenderTexture(std::shared_ptr<RenderTexture> texture, std::string name = {});

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    int width() const;
    int height() const;

    Image& image() { return image_; }
    const Image& image() const { return image_; }
    Color GetPixel(int x, int y) const { return image_.GetColor(x, y); }
    void SetPixel(int x, int y, Color c) { image_.SetPixel(x, y, c.ToRGBA32()); }
    // Marks the pixels changed; the next draw uploads them.
    void Apply() { dirty_ = true; }

    // The renderer-side texture, created or refreshed for `renderer` as needed.
    RenderTexture* GetRenderTexture(Renderer& renderer);
    // Drops the renderer-side copy (for example when the backend changes).
    void ReleaseRenderTexture() { gpu_.reset(); dirty_ = true; }

private:
    std::string name_;
    Image image_;
    std::shared_ptr<RenderTexture> gpu_;
    Renderer* owner_ = nullptr;
    bool dirty_ = true;
    bool gpuOnly_ = false;
};

}  // namespace engine
