// What a drawable needs while drawing: the renderer, the view (world units to output pixels), the
// inherited alpha and the current clip rectangle.
//
// Cameras and canvases make one per pass and hand it down the object tree. Helpers here turn a rect in
// an object's local space into a quad on screen, so rotation and scale of parents just work.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

struct DrawContext {
    Renderer* renderer = nullptr;
    Matrix2D view;    // world units -> output pixels (y down)
    float alpha = 1;  // multiplied down the tree by canvas groups
    std::optional<RectInt> clip;

    // Draws `localRect` of an object whose local-to-world matrix is `model`, filled with `sprite`
    // (or plain colour when null). `uv` picks a part of the sprite in normalised sprite space (0..1,
    // y up), for fills and slices.
    void DrawRect(const Matrix2D& model, const Rect& localRect, const Sprite* sprite, Color color,
                  const Rect& uv = {0, 0, 1, 1}, BlendMode blend = BlendMode::Alpha) const;
    // Draws arbitrary triangles given in the object's local space (UVs normalised over the texture).
    void DrawTriangles(const Matrix2D& model, RenderTexture* texture, const Vertex* localVertices, int count,
                       const int* indices, int indexCount, BlendMode blend = BlendMode::Alpha) const;
    // The pixel rectangle covered by `localRect` under `model` (axis-aligned bounds), for clipping.
    RectInt PixelBounds(const Matrix2D& model, const Rect& localRect) const;
    // Narrows the clip to `r`; returns the previous clip so the caller can restore it.
    std::optional<RectInt> PushClip(const RectInt& r);
    void PopClip(const std::optional<RectInt>& previous);
};

}  // namespace engine
