/*
 * Gathers the visible particles into one set of quads and hands it to MaterialDraw in a single
 * call, so they share one texture, material and property block. The quads are built in the
 * particles' own simulation space, and the model matrix alone takes them to the world. A texture
 * generated on first use stands in when no sprite with a texture is set.
 */
#include "engine/effects/ParticleSystemRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/effects/MaterialDraw.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

const std::shared_ptr<Texture2D>& ParticleSystemRenderer::DefaultParticleTexture() {
    static const std::shared_ptr<Texture2D> texture = [] {
        constexpr int kSize = 32;
        PixelBuffer img(kSize, kSize, 0);
        const float centre = (kSize - 1) / 2.f, radius = kSize / 2.f;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Alpha stays full up to half the radius, then falls linearly to 0 at the rim: d =
                // 0.75 gives 0.5, stored as 128. The clamp keeps the corners, where d exceeds 1,
                // from going negative.
                float d = std::hypot(x - centre, y - centre) / radius;
                float a = d <= 0.5f ? 1.f : mathf::Clamp01((1 - d) / 0.5f);
                img.SetPixel(x, y,
                             PixelBuffer::Pack(255, 255, 255, static_cast<uint8_t>(std::lround(a * 255))));
            }
        return std::make_shared<Texture2D>(std::move(img), "Default-Particle");
    }();
    return texture;
}

void ParticleSystemRenderer::Draw(DrawContext& ctx) {
    auto* ps = GetComponent<ParticleSystem>();
    if (!ps || ps->particleCount() == 0) return;
    const bool world = ps->main.simulationSpace == ParticleSystemSimulationSpace::World;
    const Matrix2D model = world ? Matrix2D{} : transform()->localToWorldMatrix();

    ShadedTexture tex{DefaultParticleTexture(), {0, 0, 1, 1}};
    if (sprite_ && sprite_->texture()) tex = {sprite_->texture(), MaterialDraw::SpriteUVRect(*sprite_)};

    thread_local ShadedGeometry g;
    g.Clear();
    for (const auto& p : ps->particles()) {
        float half = ps->CurrentSize(p) / 2;
        // Negated so that a NaN size is skipped along with zero and negative ones.
        if (!(half > 0)) continue;
        Color c = ps->CurrentColor(p);
        if (c.a <= 0) continue;
        // Half-axes turned by the particle's rotation. Unrotated, size 2 at (5, 5) gives corners
        // (4, 4), (6, 4), (6, 6), (4, 6).
        Vector2 right = Vector2{half, 0}.Rotated(p.rotation), up = Vector2{0, half}.Rotated(p.rotation);
        Vector2 corners[4] = {p.position - right - up, p.position + right - up, p.position + right + up,
                              p.position - right + up};
        g.AddQuad(corners, tex.uvRect, c);
    }
    MaterialDraw::Draw(ctx, model, g, tex, &materialForRendering(), propertyBlock());
}

}  // namespace engine
