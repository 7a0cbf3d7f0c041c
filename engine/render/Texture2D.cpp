/*
 * Keeps a picture's CPU pixels and its renderer-side copy in step. Edits change only the CPU side;
 * GetRenderTexture compares owner id, size and the dirty flag to decide whether to create, update
 * or reuse the copy. A texture made by FromRenderTexture skips all that and lives or dies with its
 * one renderer.
 */
#include "engine/render/Texture2D.h"

#include "engine/render/Renderer.h"

namespace engine {

Texture2D::Texture2D(PixelBuffer image, std::string name)
    : name_(std::move(name)), image_(std::move(image)) {}

std::shared_ptr<Texture2D> Texture2D::FromRenderTexture(std::shared_ptr<RenderTexture> texture,
                                                        std::string name) {
    auto t = std::make_shared<Texture2D>();
    t->name_ = std::move(name);
    t->gpu_ = std::move(texture);
    t->gpuOnly_ = true;
    t->dirty_ = false;
    return t;
}

int Texture2D::width() const {
    if (gpuOnly_) return gpu_ ? gpu_->width() : 0;
    return image_.width();
}

int Texture2D::height() const {
    if (gpuOnly_) return gpu_ ? gpu_->height() : 0;
    return image_.height();
}

Color Texture2D::GetPixel(int x, int y) const {
    return image_.GetColor(x, y);
}

void Texture2D::SetPixel(int x, int y, Color c) {
    // The bounds test comes first because SetPixel ignores outside coordinates; the change stays
    // on the CPU until Apply().
    if (image_.Contains(x, y)) image_.SetPixel(x, y, c.ToRGBA32());
}

RenderTexture* Texture2D::GetRenderTexture(Renderer& renderer) {
    if (gpuOnly_) {
        // The pixels exist only in the renderer that made them; no other renderer can draw them.
        return gpu_ && gpu_->ownerId() == renderer.instanceId() ? gpu_.get() : nullptr;
    }
    if (image_.empty()) return nullptr;
    bool ours = gpu_ && gpu_->ownerId() == renderer.instanceId();
    bool sameSize = ours && gpu_->width() == image_.width() && gpu_->height() == image_.height();
    if (!sameSize) {
        // Without this memory a refused picture would be sent again on each draw. Id 0 belongs to
        // no renderer, so it means "not refused".
        if (refusedBy_ == renderer.instanceId()) return nullptr;
        gpu_ = renderer.CreateTexture(image_);
        refusedBy_ = gpu_ ? 0 : renderer.instanceId();
        dirty_ = false;
    } else if (dirty_) {
        renderer.UpdateTexture(*gpu_, image_);
        dirty_ = false;
    }
    return gpu_.get();
}

}  // namespace engine
