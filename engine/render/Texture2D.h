// A picture asset: CPU pixels that can be read and changed, uploaded to the renderer on first draw.
//
// Texture2D is shared (std::shared_ptr) between sprites, atlases and the asset cache. After changing
// pixels call Apply() so the next draw uploads them again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"

namespace engine {

class Renderer;

class Texture2D {
  public:
    Texture2D() = default;
    explicit Texture2D(PixelBuffer image, std::string name = {});
    // A texture whose pixels live only on the renderer (render targets).
    static std::shared_ptr<Texture2D> FromRenderTexture(std::shared_ptr<RenderTexture> texture,
                                                        std::string name = {});

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    int width() const;
    int height() const;

    PixelBuffer& image() { return image_; }
    const PixelBuffer& image() const { return image_; }
    // (x, y) from the top-left corner. Outside the picture GetPixel reads clear and SetPixel does nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Marks the pixels changed; the next draw uploads them.
    void Apply() {
        dirty_ = true;
        refusedBy_ = 0;
    }

    // The renderer-side texture, created or refreshed for `renderer` as needed: uploaded on first use,
    // uploaded again after Apply(), and made anew when `renderer` is not the one that made the current
    // copy. Null for an empty picture, when the renderer refuses the upload, or for a render-target
    // texture asked for by another renderer than its own.
    RenderTexture* GetRenderTexture(Renderer& renderer);
    // Drops the renderer-side copy (for example when the backend changes). A texture made with
    // FromRenderTexture has no other copy and is empty afterwards.
    void ReleaseRenderTexture() {
        gpu_.reset();
        dirty_ = true;
        refusedBy_ = 0;
    }

  private:
    std::string name_;
    PixelBuffer image_;
    std::shared_ptr<RenderTexture> gpu_;
    uint64_t refusedBy_ = 0;  // renderer that refused the last upload; not asked again until Apply()
    bool dirty_ = true;
    bool gpuOnly_ = false;
};

}  // namespace engine
