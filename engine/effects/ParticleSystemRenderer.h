// Draws the particles of the ParticleSystem on its object, as square quads through its material.
//
// Each particle is a quad of its current size, turned by its rotation, tinted by its current colour,
// showing `sprite` (none: a soft white disc). Local-space particles move with the object (its scale
// and rotation apply, so a stretched object stretches its particles); world-space particles stay
// where they were emitted. Inside a canvas the renderer draws in the canvas's sibling order, so a
// particle outline added as the last child of a list cell shows on top of the cell. The material's
// shader and the property block apply to every particle's quad (st 0..1 over the quad). The object
// owns the component; ParticleSystem adds one when its object has none.
#pragma once

#include <memory>

#include "engine/effects/EffectRenderer.h"

namespace engine {

class ParticleSystem;
class Sprite;
class Texture2D;

class ParticleSystemRenderer : public EffectRenderer {
  public:
    // The picture of every particle; none draws the default soft disc.
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void set_sprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }

    // The soft white disc particles show without a sprite (32 x 32, opaque inside half its radius).
    static const std::shared_ptr<Texture2D>& DefaultParticleTexture();

    void Draw(DrawContext& ctx) override;

  private:
    std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
