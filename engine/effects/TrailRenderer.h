// Draws a fading ribbon behind its moving object: the points it passed over the last `time` seconds.
//
// While `emitting`, the trail records the object's world position each frame (after LateUpdate)
// once it is at least minVertexDistance from the last point, and always draws up to where the object
// is now. Points older than `time` seconds go. The ribbon is startWidth wide at the object and
// endWidth at the oldest point (in the object's own units: its world scale applies), coloured by
// colorGradient from 0 at the object to 1 at the tail, and textured along its length through the
// material (st.y runs 0 at the tail to 1 at the head, st.x across). Clear() drops every point, e.g.
// before a pooled effect is placed somewhere new. The object owns the component.
#pragma once

#include <deque>

#include "engine/core/Math.h"
#include "engine/effects/EffectRenderer.h"
#include "engine/effects/Gradient.h"

namespace engine {

class EffectSystem;

class TrailRenderer : public EffectRenderer {
  public:
    void Clear();
    // Recorded points, oldest first, in world space (the live head is not among them).
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector2 GetPosition(int index) const { return points_.at(static_cast<size_t>(index)).position; }
    // Adds a point at the head, as if the object had passed there now.
    void AddPosition(Vector2 world);

    // ---- Driven by the engine ----
    // Ages the points by `deltaSeconds`, drops the expired ones and records the object's position.
    void Advance(float deltaSeconds);

    void Draw(DrawContext& ctx) override;
    void OnEnable() override;
    void OnDisable() override;

    // ---- Settings ----
    float time = 5;  // seconds a point lives
    float minVertexDistance = 0.1f;
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    Gradient colorGradient;  // no keys: white
    bool emitting = true;
    bool useUnscaledTime = false;

  private:
    struct Point {
        Vector2 position;
        float age = 0;
    };

    std::deque<Point> points_;
    EffectSystem* system_ = nullptr;
};

}  // namespace engine
