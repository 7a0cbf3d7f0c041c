/*
 * Copies the assigned or default material once for this renderer, on first request, and stores
 * property overrides by value.
 */
#include "engine/effects/EffectRenderer.h"

namespace engine {

const std::shared_ptr<Material>& EffectRenderer::material() {
    if (!ownsMaterial_) {
        material_ = Material::Instantiate(materialForRendering());
        ownsMaterial_ = true;
    }
    return material_;
}

void EffectRenderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    block_ = block;
}

}  // namespace engine
