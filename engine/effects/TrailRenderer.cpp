/*
 * Records where the object has been and draws the path as a ribbon whose width and colour change
 * with age. Advance ages the points, drops expired ones and adds the current position; Draw only
 * reads them and builds the strip in world space. Points are kept oldest first, which both methods
 * rely on.
 */
#include "engine/effects/TrailRenderer.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/effects/EffectSystem.h"
#include "engine/effects/MaterialDraw.h"

namespace engine {

void TrailRenderer::Clear() {
    points_.clear();
}

void TrailRenderer::AddPosition(Vector2 world) {
    points_.push_back({world, 0});
}

void TrailRenderer::Advance(float dt) {
    if (!(time > 0)) {
        points_.clear();
        return;
    }
    // New points start at age 0 and all age together, so the oldest is at the front and expiry can
    // stop at the first point still young enough.
    if (dt > 0)
        for (auto& p : points_) p.age += dt;
    while (!points_.empty() && points_.front().age >= time) points_.pop_front();
    // With emission off the existing points still age out above, so the trail shrinks away from
    // its tail.
    if (!emitting) return;
    Vector2 here = transform()->position().xy();
    if (points_.empty() ||
        Vector2::Distance(points_.back().position, here) >= std::max(minVertexDistance, 0.f))
        points_.push_back({here, 0});
}

void TrailRenderer::Draw(DrawContext& ctx) {
    if (points_.empty() || !(time > 0)) return;
    // The ribbon's spine, tail first, ending at the object when it has moved on from the last point.
    struct Spine {
        Vector2 position;
        float age;
    };
    thread_local std::vector<Spine> spine;
    spine.clear();
    for (const auto& p : points_) spine.push_back({p.position, p.age});
    Vector2 head = transform()->position().xy();
    // The newest point can lag behind the object by up to minVertexDistance, so the head is added
    // for this draw only. The small threshold avoids a segment of almost no length.
    if (emitting && Vector2::Distance(points_.back().position, head) > 1e-4f) spine.push_back({head, 0});
    if (spine.size() < 2) return;

    const Matrix2D m = transform()->localToWorldMatrix();
    // Square root of the area scale, one factor for uneven scaling: 2 by 8 gives 4. The absolute
    // value covers mirrored objects.
    const float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    const float oldest = spine.front().age;
    const size_t n = spine.size();

    ShadedTexture tex;
    thread_local ShadedGeometry g;
    g.Clear();
    // Left and right edge points of each spine point, across the average of its segments' directions.
    std::vector<ShadedVertex> left(n), right(n);
    for (size_t i = 0; i < n; ++i) {
        // An end point has one neighbour and stands in for the missing one, so its direction is
        // that of its single segment.
        Vector2 prev = spine[i > 0 ? i - 1 : i].position, next = spine[i + 1 < n ? i + 1 : i].position;
        Vector2 dir = (next - prev).normalized();
        if (dir == Vector2{}) dir = {0, 1};
        Vector2 normal{-dir.y, dir.x};
        float t = time > 0 ? mathf::Clamp01(spine[i].age / time) : 1.f;  // 0 at the head, 1 at the tail
        float width = (startWidth + (endWidth - startWidth) * t) * widthMultiplier * scale;
        Color c = colorGradient.Evaluate(t);
        // Measured against the oldest point, not `time`, so the texture spans the whole ribbon
        // even while it is young. With time 2 and ages 1, 0.5, 0, `along` is 0, 0.5, 1 while t is
        // 0.5, 0.25, 0. If every age is 0, the index spreads it instead.
        float along =
            oldest > 0 ? 1 - spine[i].age / oldest : static_cast<float>(i) / static_cast<float>(n - 1);
        Vector2 off = normal * (width / 2);
        left[i] = {spine[i].position + off, {0, along}, MaterialDraw::UV(tex.uvRect, {0, along}), c};
        right[i] = {spine[i].position - off, {1, along}, MaterialDraw::UV(tex.uvRect, {1, along}), c};
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        // Two triangles per segment: each is convex whatever the turn does.
        g.BeginPolygon();
        g.Add(right[i]);
        g.Add(right[i + 1]);
        g.Add(left[i + 1]);
        g.BeginPolygon();
        g.Add(right[i]);
        g.Add(left[i + 1]);
        g.Add(left[i]);
    }
    // Identity matrix, because the spine is already in world space; the object's own matrix would
    // move it twice.
    MaterialDraw::Draw(ctx, Matrix2D{}, g, tex, &materialForRendering(), propertyBlock());
}

void TrailRenderer::OnEnable() {
    system_ = EffectSystem::Instance();
    if (system_) system_->Add(this);
}

void TrailRenderer::OnDisable() {
    if (system_) system_->Remove(this);
    system_ = nullptr;
}

}  // namespace engine
