/*
 * Builds a new sprite on each call, sized in the picture's pixels; without a texture it returns
 * null.
 */
#include "engine/assets/TextureAsset.h"

namespace engine {

std::shared_ptr<Sprite> TextureAsset::CreateSprite() const {
    if (!texture_) return nullptr;
    auto w = static_cast<float>(texture_->image().width());
    auto h = static_cast<float>(texture_->image().height());
    return std::make_shared<Sprite>(texture_, Rect(0, 0, w, h), Vector2{0.5f, 0.5f}, Vector4{}, name());
}

}  // namespace engine
