/*
 * Places the rectangle so the pivot falls on the local origin: 100 x 50 with pivot (0.5, 0.5)
 * starts at (-50, -25).
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

void SpriteRenderer::Draw(DrawContext& ctx) {
    Vector2 s = size;
    if ((s.x == 0 || s.y == 0) && sprite) s = sprite->size();
    Vector2 pivot = sprite ? sprite->pivot() : Vector2{0.5f, 0.5f};
    Rect local{-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    ctx.DrawRect(transform()->localToWorldMatrix(), local, sprite.get(), color);
}

}  // namespace engine
