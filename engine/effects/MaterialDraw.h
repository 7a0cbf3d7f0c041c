// Runs the built-in shaders: draws convex polygons through a material and optional overrides.
//
// Everything that draws with a material ends here: UI images and raw images that carry a material
// of their own (through DrawGraphic, which the canvas walk calls), particle systems and trails. The
// caller describes its geometry as convex polygons in its object's space; each vertex also carries
// "st", its place (0..1, y up) in the picture's rectangle, which is what the shaders reason in: a
// sector is cut around st (0.5, 0.5), a fill grows in st, tiling repeats the picture in st. All
// drawing goes through DrawContext::DrawTriangles. Stateless apart from a small cache of outline
// silhouettes.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawContext.h"

namespace engine {

class Material;
class MaterialPropertyBlock;
class Sprite;
class Texture2D;

namespace ui {
class Graphic;
}

struct ShadedVertex {
    Vector2 position;  // in the space of the model matrix
    Vector2 st;        // place in the picture's rectangle, 0..1, y up
    Vector2 uv;        // texture coordinates, normalised, top-left origin
    Color color;
};

// Convex polygons (counter-clockwise or not), stored back to back.
struct ShadedGeometry {
    std::vector<ShadedVertex> vertices;
    std::vector<int> starts;  // first vertex of each polygon

    void BeginPolygon() { starts.push_back(static_cast<int>(vertices.size())); }
    void Add(const ShadedVertex& v) { vertices.push_back(v); }
    int polygonCount() const { return static_cast<int>(starts.size()); }
    int polygonSize(int i) const {
        int end =
            i + 1 < polygonCount() ? starts[static_cast<size_t>(i) + 1] : static_cast<int>(vertices.size());
        return end - starts[static_cast<size_t>(i)];
    }
    const ShadedVertex* polygon(int i) const { return vertices.data() + starts[static_cast<size_t>(i)]; }
    bool empty() const { return starts.empty(); }
    void Clear() {
        vertices.clear();
        starts.clear();
    }
    // A quad from its four corners given counter-clockwise from the st (0, 0) corner, with uv from
    // `uvRect` (see MaterialDraw::UV).
    void AddQuad(const Vector2 corners[4], const Rect& uvRect, Color color);
};

// The picture a draw samples: a texture (none: plain colour) and the part of it that st 0..1 covers,
// normalised with a top-left origin.
struct ShadedTexture {
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0, 0, 1, 1};
};

class MaterialDraw {
  public:
    // Draws `geometry` (in the space of `model`) showing `texture`, through `material` (null: the
    // default UI material) with `overrides` (may be null) taking precedence over its parameters.
    static void Draw(DrawContext& ctx, const Matrix2D& model, const ShadedGeometry& geometry,
                     const ShadedTexture& texture, const Material* material,
                     const MaterialPropertyBlock* overrides = nullptr);
    // A rectangle of the model's space showing `sprite` (or plain colour), through a material.
    static void DrawRect(DrawContext& ctx, const Matrix2D& model, const Rect& localRect, const Sprite* sprite,
                         Color color, const Material* material,
                         const MaterialPropertyBlock* overrides = nullptr);

    // The canvas walk's hook for a UI graphic. Draws an Image or RawImage whose material changes its
    // look and returns true; returns false (the caller draws the graphic itself) when the material
    // draws plainly or the graphic is of another kind (text ignores materials).
    static bool DrawGraphic(ui::Graphic& graphic, DrawContext& ctx, const Matrix2D& model);

    // Texture coordinates of st inside `uvRect`.
    static Vector2 UV(const Rect& uvRect, Vector2 st) {
        return {uvRect.x + st.x * uvRect.width, uvRect.y + (1 - st.y) * uvRect.height};
    }
    // The part of its texture a sprite shows, as a normalised rectangle with a top-left origin.
    static Rect SpriteUVRect(const Sprite& sprite);
    // White pixels whose alpha is the largest alpha of `source` within `width` texels: drawn tinted
    // under the picture it makes an outline. Cached per texture and width; null when the texture has
    // no readable pixels.
    static std::shared_ptr<Texture2D> OutlineSilhouette(const std::shared_ptr<Texture2D>& source, int width);
};

}  // namespace engine
