// Base of the components that draw effects (particle systems, trails): a material and overrides.
//
// An effect renderer draws with a shared material (none: Material::DefaultParticle()) and, when set,
// a MaterialPropertyBlock of per-renderer overrides that wins over the material's parameters without
// touching the material other renderers share. material() makes this renderer's own copy on first
// use, so changing it never leaks into other renderers. The object owns the component.
#pragma once

#include <memory>

#include "engine/effects/Material.h"
#include "engine/effects/MaterialPropertyBlock.h"
#include "engine/render/Drawable.h"

namespace engine {

class EffectRenderer : public Drawable {
  public:
    // The material as assigned (null: the default particle material is used).
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void set_sharedMaterial(std::shared_ptr<Material> m) {
        material_ = std::move(m);
        ownsMaterial_ = false;
    }
    // This renderer's own material: the first call replaces the shared material by a copy of it.
    const std::shared_ptr<Material>& material();
    // The material drawn with: the assigned one or the default.
    const Material& materialForRendering() const {
        return material_ ? *material_ : *Material::DefaultParticle();
    }

    // Copies `block` as this renderer's overrides; an empty block removes them.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    // The current overrides (empty when there are none).
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }
    const MaterialPropertyBlock* propertyBlock() const { return block_.isEmpty() ? nullptr : &block_; }

  private:
    std::shared_ptr<Material> material_;
    MaterialPropertyBlock block_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
