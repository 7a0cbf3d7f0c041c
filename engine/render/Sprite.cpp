/*
 * Builds a sprite over a whole texture, measuring it before the pointer is moved away; a null
 * texture keeps the default rect.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Vector2 pivot) {
    Rect rect;
    if (texture) rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return std::make_shared<Sprite>(std::move(texture), rect, pivot);
}

}  // namespace engine
