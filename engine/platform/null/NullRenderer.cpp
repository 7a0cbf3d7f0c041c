/*
 * Stands in for drawing by tracking sizes, ownership and opacity, and no pixels. Textures carry
 * the id of the renderer that made them, and updates or bindings of another renderer's textures
 * are ignored. Binding a target changes what OutputSize() reports, and ReadPixels() checks its
 * rectangle against that size.
 */
#include "engine/platform/null/NullRenderer.h"

#include "engine/render/PixelBuffer.h"

namespace engine {

namespace {
class NullTexture final : public RenderTexture {
  public:
    NullTexture(int w, int h, bool target, uint64_t owner) : RenderTexture(w, h, target, owner) {}
    using RenderTexture::set_opaque;
};
}  // namespace

Vector2Int NullRenderer::OutputSize() const {
    return onTarget_ ? targetSize_ : screen_;
}

std::shared_ptr<RenderTexture> NullRenderer::CreateTexture(const PixelBuffer& image) {
    if (image.empty()) return nullptr;
    auto made = std::make_shared<NullTexture>(image.width(), image.height(), false, instanceId());
    made->set_opaque(image.IsOpaque());
    return made;
}

// There are no pixels to replace, so a matching image refreshes just the opaque flag; an image of
// another size changes nothing.
void NullRenderer::UpdateTexture(RenderTexture& texture, const PixelBuffer& image) {
    auto* t = dynamic_cast<NullTexture*>(&texture);
    if (t && t->ownerId() == instanceId() && image.width() == t->width() && image.height() == t->height())
        t->set_opaque(image.IsOpaque());
}

std::shared_ptr<RenderTexture> NullRenderer::CreateTargetTexture(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    return std::make_shared<NullTexture>(width, height, true, instanceId());
}

void NullRenderer::SetRenderTarget(RenderTexture* target) {
    // A refused target leaves the earlier binding in place; null goes back to the screen.
    if (target && (!target->isTarget() || target->ownerId() != instanceId())) return;
    onTarget_ = target != nullptr;
    if (target) targetSize_ = {target->width(), target->height()};
}

bool NullRenderer::ReadPixels(const RectInt& rect, PixelBuffer& out) {
    // The area is computed in 64 bits because 65536 x 65536 would overflow an int before the limit
    // could catch it.
    if (rect.w <= 0 || rect.h <= 0 || int64_t{rect.w} * rect.h > int64_t{8192} * 8192) return false;
    Vector2Int size = OutputSize();
    // Partial overlap is enough: x = -10 with w = 20 passes, while w = 10 ends at 0 and fails.
    if (rect.x >= size.x || rect.y >= size.y || int64_t{rect.x} + rect.w <= 0 ||
        int64_t{rect.y} + rect.h <= 0)
        return false;
    out = PixelBuffer(rect.w, rect.h, 0);
    return true;
}

// Uses the screen's size even while a target is bound.
bool NullRenderer::ReadScreen(PixelBuffer& out) {
    if (screen_.x <= 0 || screen_.y <= 0) return false;
    out = PixelBuffer(screen_.x, screen_.y, 0);
    return true;
}

}  // namespace engine
