#include "engine/platform/null/NullRenderer.h"

#include "engine/render/Image.h"

namespace engine {

namespace {
class NullTexture final : public RenderTexture {
public:
    NullTexture(int w, int h, bool target, uint64_t owner) : RenderTexture(w, h, target, owner) {}
};
}  // namespace

Vector2Int NullRenderer::OutputSize() const { return onTarget_ ? targetSize_ : screen_; }

std::shared_ptr<RenderTexture> NullRenderer::CreateTexture(const Image& image) {
    if (image.empty()) return nullptr;
    return std::make_shared<NullTexture>(image.width(), image.height(), false, instanceId());
}

std::shared_ptr<RenderTexture> NullRenderer::CreateTargetTexture(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    return std::make_shared<NullTexture>(width, height, true, instanceId());
}

void NullRenderer::SetRenderTarget(RenderTexture* target) {
    if (target && (!target->isTarget() || target->ownerId() != instanceId())) return;
    onTarget_ = target != nullptr;
    if (target) targetSize_ = {target->width(), target->height()};
}

bool NullRenderer::ReadPixels(const RectInt& rect, Image& out) {
    if (rect.w <= 0 || rect.h <= 0 || int64_t{rect.w} * rect.h > int64_t{8192} * 8192) return false;
    Vector2Int size = OutputSize();
    if (rect.x >= size.x || rect.y >= size.y || int64_t{rect.x} + rect.w <= 0 || int64_t{rect.y} + rect.h <= 0)
        return false;
    out = Image(rect.w, rect.h, 0);
    return true;
}

bool NullRenderer::ReadScreen(Image& out) {
    if (screen_.x <= 0 || screen_.y <= 0) return false;
    out = Image(screen_.x, screen_.y, 0);
    return true;
}

}  // namespace engine
