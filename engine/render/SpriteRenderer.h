// Draws a sprite at its object's place in the world, tinted by a colour.
//
// The sprite is drawn at `size` world units (its pixel size by default, one pixel a unit) around the
// sprite's pivot. Used for world objects and the placeholder scene; UI images live in engine/ui.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Drawable {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    // Size in world units; zero means the sprite's pixel size.
    Vector2 size;

    void Draw(DrawContext& ctx) override;
};

}  // namespace engine
