/*
 * Draws shaded polygons by doing on the CPU what the shader kinds ask for: cutting, scaling,
 * tiling and recolouring geometry before it goes out as triangles. DrawGraphic and DrawRect build
 * polygons whose vertices carry a position, a place st within the whole shape (0..1), texture
 * coordinates and a colour. Draw then resolves parameters, tints the vertices, runs the shape step
 * of the shader kind and passes the result to Emit. The shape steps work in st, so they do not
 * depend on size or atlas position, and they expect convex polygons. Outline textures are kept in
 * a small cache shared by all draws.
 */
#include "engine/effects/MaterialDraw.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/effects/Material.h"
#include "engine/effects/MaterialPropertyBlock.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RawImage.h"

namespace engine {
namespace {

// More tiles than this per polygon are not cut; the picture is then drawn once, stretched.
constexpr int kMaxTiles = 4096;
// Bounds the cost of a silhouette, which looks at up to (2 * width + 1) squared neighbours per
// pixel: 33 * 33 = 1089 at width 16.
constexpr int kMaxOutlineWidth = 16;
constexpr size_t kSilhouetteCacheSize = 64;

// Parameters as a shader reads them: the block first, then the material, then the shader's default.
class Params {
  public:
    // Either pointer may be null; without a material the default shader supplies the values. The
    // object keeps plain pointers and must not outlive what it was given.
    Params(const Material* m, const MaterialPropertyBlock* b)
        : m_(m), b_(b), shader_(m ? &m->shader() : &Shader::Default()) {}

    const Shader& shader() const { return *shader_; }
    float Float(std::string_view name) const {
        if (b_)
            if (auto v = b_->FindFloat(name)) return *v;
        // GetFloat already falls back to the shader's default, so the line after it serves the
        // case without a material.
        if (m_) return m_->GetFloat(name);
        return shader_->DefaultFloat(name).value_or(0.f);
    }
    Vector4 Vector(std::string_view name) const {
        if (b_)
            if (auto v = b_->FindVector(name)) return *v;
        if (m_) return m_->GetVector(name);
        return shader_->DefaultVector(name).value_or(Vector4{});
    }
    Color ColorOf(std::string_view name) const {
        Vector4 v = Vector(name);
        return {v.x, v.y, v.z, v.w};
    }
    std::shared_ptr<Texture2D> Texture(std::string_view name) const {
        // Once the block has an entry for the name, its texture is the answer and the material is
        // not asked. Textures have no shader default, so the last resort is null.
        if (b_ && b_->HasTexture(name)) return b_->GetTexture(name);
        return m_ ? m_->GetTexture(name) : nullptr;
    }

  private:
    const Material* m_;
    const MaterialPropertyBlock* b_;
    const Shader* shader_;
};

// Blends all vertex attributes by the same `t`, so a vertex made on a cut keeps its picture and
// colour in place.
ShadedVertex Mix(const ShadedVertex& a, const ShadedVertex& b, float t) {
    return {Vector2::Lerp(a.position, b.position, t), Vector2::Lerp(a.st, b.st, t),
            Vector2::Lerp(a.uv, b.uv, t), Color::Lerp(a.color, b.color, t)};
}

// Keeps the part of every polygon where value(st) >= 0; `value` must be affine in st
// (Sutherland-Hodgman against one half-plane, all vertex attributes interpolated).
template <class F>
ShadedGeometry ClipKeep(const ShadedGeometry& in, F value) {
    ShadedGeometry out;
    std::vector<ShadedVertex> poly;
    for (int p = 0; p < in.polygonCount(); ++p) {
        const ShadedVertex* v = in.polygon(p);
        int n = in.polygonSize(p);
        poly.clear();
        for (int i = 0; i < n; ++i) {
            const ShadedVertex& a = v[i];
            const ShadedVertex& b = v[(i + 1) % n];
            float va = value(a.st), vb = value(b.st);
            if (va >= 0) poly.push_back(a);
            // Adds the crossing point when an edge changes sides. With va = 0.3 and vb = -0.1, t
            // is 0.3 / 0.4 = 0.75. The signs differ here, so the divisor cannot be zero.
            if ((va >= 0) != (vb >= 0)) poly.push_back(Mix(a, b, va / (va - vb)));
        }
        // Fewer than three corners means the polygon lies outside or touches the border at a
        // point, so nothing is left to fill.
        if (poly.size() < 3) continue;
        out.BeginPolygon();
        for (auto& q : poly) out.Add(q);
    }
    return out;
}

// Positive when `b` lies counter-clockwise from `a` by less than half a turn; Wedge uses the sign
// as its inside test.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Angles run counter-clockwise from the x axis, so 90 points up in st.
Vector2 Direction(float degrees) {
    float r = degrees * mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

// The part inside the wedge from `from` counter-clockwise over `sweep` (<= 180) degrees around st
// (0.5, 0.5).
ShadedGeometry Wedge(const ShadedGeometry& g, float from, float sweep) {
    const Vector2 c{0.5f, 0.5f};
    Vector2 d0 = Direction(from), d1 = Direction(from + sweep);
    // The first cut keeps what lies counter-clockwise of the start ray, the second what lies
    // clockwise of the end ray. From 45 over 90 degrees, st (0.5, 0.9) passes both, while (0.9,
    // 0.5) falls to the first.
    ShadedGeometry a = ClipKeep(g, [&](Vector2 st) { return Cross(d0, st - c); });
    return ClipKeep(a, [&](Vector2 st) { return -Cross(d1, st - c); });
}

// Start indices are shifted by the vertices already present: after 4 vertices, starts 0 and 4
// become 4 and 8. `from` must be a different object from `to`, as its vertices are inserted while
// `to` grows.
void Append(ShadedGeometry& to, const ShadedGeometry& from) {
    int base = static_cast<int>(to.vertices.size());
    to.vertices.insert(to.vertices.end(), from.vertices.begin(), from.vertices.end());
    for (int s : from.starts) to.starts.push_back(base + s);
}

// The sector of `angle` degrees whose opening is centred on st's up direction.
ShadedGeometry ClipSector(const ShadedGeometry& g, float angle) {
    if (!(angle < 360)) return g;  // also NaN: nothing to cut
    if (angle <= 0) return {};
    float half = angle / 2;
    if (angle <= 180) return Wedge(g, 90 - half, angle);
    // Two half-planes cannot describe an opening wider than 180 degrees, so it is built from two
    // wedges that meet at the up direction. For 270 degrees they run from -45 to 90 and from 90 to
    // 225.
    ShadedGeometry out = Wedge(g, 90 - half, half);
    Append(out, Wedge(g, 90, half));
    return out;
}

// The linear map st -> position of a polygon (positions are affine in st inside one polygon).
// False when the polygon is degenerate in st.
bool LinearPart(const ShadedVertex* v, int n, Matrix2D& out) {
    // Tries the triangles of the fan and keeps the one with the largest st area, which gives the
    // steadiest division. For a full quad 100 wide and 50 high the result maps st (1, 0) to (100,
    // 0) and (0, 1) to (0, 50).
    float best = 0;
    for (int i = 1; i + 1 < n; ++i) {
        Vector2 s1 = v[i].st - v[0].st, s2 = v[i + 1].st - v[0].st;
        float det = s1.x * s2.y - s2.x * s1.y;
        if (std::fabs(det) <= std::fabs(best)) continue;
        best = det;
        Vector2 p1 = v[i].position - v[0].position, p2 = v[i + 1].position - v[0].position;
        // [p1 p2] = A [s1 s2]  =>  A = [p1 p2] [s1 s2]^-1
        float ia = s2.y / det, ib = -s1.y / det, ic = -s2.x / det, id = s1.x / det;
        out = {
            p1.x * ia + p2.x * ib, p1.y * ia + p2.y * ib, p1.x * ic + p2.x * id, p1.y * ic + p2.y * id, 0, 0};
    }
    return best != 0;
}

// Shrinks every polygon towards st (0.5, 0.5) by `factor`, keeping its texture coordinates, so the
// picture appears smaller around its centre.
ShadedGeometry ScaleAboutCentre(const ShadedGeometry& g, float factor) {
    ShadedGeometry out;
    const Vector2 c{0.5f, 0.5f};
    for (int p = 0; p < g.polygonCount(); ++p) {
        const ShadedVertex* v = g.polygon(p);
        int n = g.polygonSize(p);
        Matrix2D lin;
        // Without a usable map from st to position the new corners cannot be placed, so the
        // polygon is dropped.
        if (!LinearPart(v, n, lin)) continue;
        out.BeginPolygon();
        for (int i = 0; i < n; ++i) {
            ShadedVertex q = v[i];
            Vector2 st = c + (q.st - c) * factor;
            // Moves the corner by the st change turned into position units. At factor 0.5, st (1,
            // 0.5) becomes (0.75, 0.5), which on a shape 100 wide is a shift of 25 towards the
            // centre.
            q.position = q.position + lin.MultiplyVector(st - q.st);
            q.st = st;
            out.Add(q);
        }
    }
    return out;
}

// Repeats the picture: tile coordinates are st * tiling + offset; each polygon is cut along whole
// tile coordinates and every piece samples `uvRect` at its fractional tile coordinates.
ShadedGeometry Tile(const ShadedGeometry& g, Vector4 st4, const Rect& uvRect) {
    // x and y of `st4` are the tiling, z and w the offset. With tiling 2 and offset 0.5, st 0..1
    // covers tile coordinates 0.5..2.5, so tiles 0, 1 and 2 are visited.
    auto q = [&](Vector2 st) { return Vector2{st.x * st4.x + st4.z, st.y * st4.y + st4.w}; };
    ShadedGeometry out;
    for (int p = 0; p < g.polygonCount(); ++p) {
        const ShadedVertex* v = g.polygon(p);
        int n = g.polygonSize(p);
        Vector2 lo = q(v[0].st), hi = lo;
        for (int i = 1; i < n; ++i) {
            Vector2 t = q(v[i].st);
            lo = {std::min(lo.x, t.x), std::min(lo.y, t.y)};
            hi = {std::max(hi.x, t.x), std::max(hi.y, t.y)};
        }
        // Must come before the casts below, since converting an infinite or NaN float to int is
        // undefined.
        if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y))
            continue;
        int x0 = static_cast<int>(std::floor(lo.x)), y0 = static_cast<int>(std::floor(lo.y));
        // Keeps at least one tile per axis. If a coordinate is 1 across the whole polygon, floor
        // and ceil are both 1 and the loop would otherwise not run.
        int x1 = std::max(x0 + 1, static_cast<int>(std::ceil(hi.x)));
        int y1 = std::max(y0 + 1, static_cast<int>(std::ceil(hi.y)));
        ShadedGeometry one;
        one.BeginPolygon();
        for (int i = 0; i < n; ++i) one.Add(v[i]);
        // The product is taken in 64 bits, so large tile counts on both axes do not overflow
        // before the comparison. A grid of 64 by 64 is still cut.
        if (int64_t{x1 - x0} * (y1 - y0) > kMaxTiles) {
            static bool warned = false;
            if (!warned) Log::Warning("tiling too fine to draw: the picture is drawn once instead");
            warned = true;
            Append(out, one);
            continue;
        }
        for (int ty = y0; ty < y1; ++ty)
            for (int tx = x0; tx < x1; ++tx) {
                ShadedGeometry piece = one;
                // Constant tile coordinates (tiling 0) need no cut along that axis.
                if (st4.x != 0) {
                    piece = ClipKeep(piece, [&](Vector2 st) { return q(st).x - tx; });
                    piece = ClipKeep(piece, [&](Vector2 st) { return tx + 1 - q(st).x; });
                }
                if (st4.y != 0) {
                    piece = ClipKeep(piece, [&](Vector2 st) { return q(st).y - ty; });
                    piece = ClipKeep(piece, [&](Vector2 st) { return ty + 1 - q(st).y; });
                }
                // Subtracts the tile's own index instead of taking the fraction, so the far edge
                // of a tile gets 1 and not 0. Taking the fraction would fold the picture back at
                // each seam.
                for (auto& w : piece.vertices) {
                    Vector2 t = q(w.st);
                    w.uv = MaterialDraw::UV(uvRect,
                                            {t.x - static_cast<float>(tx), t.y - static_cast<float>(ty)});
                }
                Append(out, piece);
            }
    }
    return out;
}

// Splits each polygon into a fan of triangles around its first corner, which is right for convex
// shapes; cutting a convex polygon by a half-plane keeps it convex. An empty texture pointer draws
// plain vertex colours.
void Emit(DrawContext& ctx, const Matrix2D& model, const ShadedGeometry& g,
          const std::shared_ptr<Texture2D>& texture, BlendMode blend) {
    if (!ctx.renderer || g.empty()) return;
    RenderTexture* rt = nullptr;
    if (texture) {
        rt = texture->GetRenderTexture(*ctx.renderer);
        if (!rt) return;  // a picture the renderer cannot show is not replaced by a plain rectangle
    }
    // Kept between calls so their memory is reused; they must be cleared first or the triangles of
    // the previous draw would come along.
    thread_local std::vector<Vertex> verts;
    thread_local std::vector<int> idx;
    verts.clear();
    idx.clear();
    for (const auto& v : g.vertices) verts.push_back({v.position, v.color, v.uv});
    for (int p = 0; p < g.polygonCount(); ++p) {
        int s = g.starts[static_cast<size_t>(p)], n = g.polygonSize(p);
        for (int i = 1; i + 1 < n; ++i) {
            // Indices count from the start of the vertex list, hence `s` in all three. Five
            // corners starting at 4 give (4, 5, 6), (4, 6, 7) and (4, 7, 8).
            idx.push_back(s);
            idx.push_back(s + i);
            idx.push_back(s + i + 1);
        }
    }
    if (idx.empty()) return;
    ctx.DrawTriangles(model, rt, verts.data(), static_cast<int>(verts.size()), idx.data(),
                      static_cast<int>(idx.size()), blend);
}

// One finished outline texture with what it was made from. The raw pointer serves for comparison,
// the weak pointer tells whether the source still lives without keeping it alive, and the
// silhouette itself is owned here.
struct SilhouetteEntry {
    const Texture2D* key;
    std::weak_ptr<Texture2D> source;
    int width;
    int w, h;
    std::shared_ptr<Texture2D> silhouette;
};

std::deque<SilhouetteEntry>& SilhouetteCache() {
    static std::deque<SilhouetteEntry> cache;
    return cache;
}

// ---- Geometry of UI graphics ----

void AddRectPolygon(ShadedGeometry& g, const Rect& area, const Rect& whole, const Rect& uvRect, Color color,
                    const Rect* spriteUV = nullptr) {
    // `area` is a part of `whole` (st 0..1); its uv comes from `spriteUV` (a part of the sprite) when
    // given, else from st.
    Vector2 corners[4] = {{area.xMin(), area.yMin()},
                          {area.xMax(), area.yMin()},
                          {area.xMax(), area.yMax()},
                          {area.xMin(), area.yMax()}};
    // Follows the order of `corners`, so corner i of the area takes corner i of the sprite part.
    Vector2 spriteSt[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    g.BeginPolygon();
    for (int i = 0; i < 4; ++i) {
        Vector2 p = corners[i];
        // st is measured in `whole`, not in `area`. The cells of a sliced image thus share one
        // 0..1 range, and a sector or fill runs across the entire image instead of restarting in
        // each cell.
        Vector2 st{whole.width != 0 ? (p.x - whole.x) / whole.width : 0,
                   whole.height != 0 ? (p.y - whole.y) / whole.height : 0};
        Vector2 uv;
        if (spriteUV) {
            Vector2 s{spriteUV->x + spriteSt[i].x * spriteUV->width,
                      spriteUV->y + spriteSt[i].y * spriteUV->height};
            uv = MaterialDraw::UV(uvRect, s);
        } else {
            uv = MaterialDraw::UV(uvRect, st);
        }
        g.Add({p, st, uv, color});
    }
}

// The rect an image with preserveAspect draws into.
Rect FitAspect(const ui::Image& img, const Rect& r) {
    // Sliced images keep the full rect, as do images without a sprite. Zero or negative sizes
    // return early as well, which protects the divisions below.
    if (!img.preserveAspect() || !img.sprite() || img.type() == ui::Image::Type::Sliced) return r;
    Vector2 s = img.sprite()->size();
    if (s.x <= 0 || s.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float aspect = s.x / s.y;
    Vector2 pivot = img.transform()->pivot();
    Rect out = r;
    // The sprite is wider than the rect, so the height shrinks and the pivot shares out the spare
    // room. A 200 by 100 sprite in a 100 by 100 rect becomes 50 high and, with pivot 0.5, moves by
    // 25.
    if (aspect > r.width / r.height) {
        out.height = r.width / aspect;
        out.y += (r.height - out.height) * pivot.y;
    } else {
        out.width = r.height * aspect;
        out.x += (r.width - out.width) * pivot.x;
    }
    return out;
}

// Appends the image's polygons to `g` according to its type, with st measured over the rect that
// is really drawn into.
void ImageGeometry(const ui::Image& img, const Rect& rect, const Rect& uvRect, ShadedGeometry& g) {
    Color c = img.color();
    const Sprite* s = img.sprite().get();
    switch (img.type()) {
        case ui::Image::Type::Sliced:
            if (s && img.hasBorder()) {
                for (const ui::Image::SliceCell& cell : img.SliceCells(rect))
                    AddRectPolygon(g, cell.rect, rect, uvRect, c, &cell.uv);
                return;
            }
            // A sliced image without a sprite or border has no cells to cut and is stretched as
            // one quad.
            AddRectPolygon(g, rect, rect, uvRect, c);
            return;
        case ui::Image::Type::Filled: {
            Rect r = FitAspect(img, rect);
            // The fill has already been cut into polygons; st comes from each point's place in the
            // fitted rect, so the picture stays still while the filled part grows.
            for (const auto& poly : img.FillPolygons(r)) {
                g.BeginPolygon();
                for (Vector2 p : poly) {
                    Vector2 st{r.width != 0 ? (p.x - r.x) / r.width : 0,
                               r.height != 0 ? (p.y - r.y) / r.height : 0};
                    g.Add({p, st, MaterialDraw::UV(uvRect, st), c});
                }
            }
            return;
        }
        case ui::Image::Type::Simple: {
            Rect r = FitAspect(img, rect);
            AddRectPolygon(g, r, r, uvRect, c);
            return;
        }
    }
}

}  // namespace

// st follows the order of the corners and not their positions, so the quad may be rotated. Pass
// them in the order (0, 0), (1, 0), (1, 1), (0, 1).
void ShadedGeometry::AddQuad(const Vector2 corners[4], const Rect& uvRect, Color color) {
    static const Vector2 kSt[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    BeginPolygon();
    for (int i = 0; i < 4; ++i) Add({corners[i], kSt[i], MaterialDraw::UV(uvRect, kSt[i]), color});
}

// Turns the sprite's pixel rect into fractions of its texture: a 64 by 32 part at (16, 0) of a 256
// by 128 texture gives (0.0625, 0, 0.25, 0.25). Without a usable texture the full range is
// returned, avoiding a division by zero.
Rect MaterialDraw::SpriteUVRect(const Sprite& sprite) {
    const auto& t = sprite.texture();
    float tw = t ? static_cast<float>(t->width()) : 0, th = t ? static_cast<float>(t->height()) : 0;
    if (tw <= 0 || th <= 0) return {0, 0, 1, 1};
    const Rect& r = sprite.rect();
    return {r.x / tw, r.y / th, r.width / tw, r.height / th};
}

std::shared_ptr<Texture2D> MaterialDraw::OutlineSilhouette(const std::shared_ptr<Texture2D>& source,
                                                           int width) {
    // Without pixels there is nothing to trace; Draw then shows the picture without a ring.
    if (!source || source->image().empty()) return nullptr;
    width = std::clamp(width, 0, kMaxOutlineWidth);
    const PixelBuffer& src = source->image();
    auto& cache = SilhouetteCache();
    // Runs before the search, because a new texture may be placed at the address of a destroyed
    // one and would otherwise match the old entry.
    std::erase_if(cache, [](const SilhouetteEntry& e) { return e.source.expired(); });
    for (auto& e : cache)
        if (e.key == source.get() && e.width == width && e.w == src.width() && e.h == src.height())
            return e.silhouette;

    int w = src.width(), h = src.height();
    PixelBuffer out(w, h, 0);
    // Compared with squared distances to get a round brush without square roots. At width 2 the
    // limit is 4, so offset (1, 1) with 2 counts and (2, 1) with 5 does not.
    const int r2 = width * width;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t best = 0;
            // Each pixel takes the highest alpha found within the radius, which widens the shape
            // by `width` pixels. A row that reaches 255 ends the search, since no higher value
            // exists.
            for (int dy = -width; dy <= width && best < 255; ++dy) {
                int yy = y + dy;
                if (yy < 0 || yy >= h) continue;
                for (int dx = -width; dx <= width; ++dx) {
                    int xx = x + dx;
                    if (xx < 0 || xx >= w || dx * dx + dy * dy > r2) continue;
                    best = std::max(best, PixelBuffer::Channel(src.GetPixel(xx, yy), 3));
                }
            }
            // White pixels let the vertex colour decide the outline's colour, so one silhouette
            // serves all colours.
            out.SetPixel(x, y, PixelBuffer::Pack(255, 255, 255, best));
        }
    auto made = std::make_shared<Texture2D>(std::move(out), source->name() + " outline");
    // Entries are added at the back, so the front one is the oldest made, however recently it was
    // used.
    if (cache.size() >= kSilhouetteCacheSize) cache.pop_front();
    cache.push_back({source.get(), source, width, w, h, made});
    return made;
}

// The common path for all shaded drawing. `material` and `overrides` may be null. Overrides
// replace parameters but not the shader or blend mode, which come from the material or, without
// one, from the default shader.
void MaterialDraw::Draw(DrawContext& ctx, const Matrix2D& model, const ShadedGeometry& geometry,
                        const ShadedTexture& texture, const Material* material,
                        const MaterialPropertyBlock* overrides) {
    if (geometry.empty()) return;
    Params params(material, overrides);
    const ShaderKind kind = params.shader().kind();
    const BlendMode blend = material ? material->blendMode() : params.shader().blendMode();

    // The picture: "_Tex01" (tiled shader) or "_MainTex" replace the caller's and cover st 0..1. A main
    // texture that is the caller's own picture (a sprite's atlas) keeps the caller's part of it.
    ShadedTexture tex = texture;
    bool remap = false;
    std::shared_ptr<Texture2D> replacement = kind == ShaderKind::Tiled ? params.Texture("_Tex01") : nullptr;
    if (!replacement) replacement = params.Texture("_MainTex");
    // Texture coordinates are rebuilt from st for a foreign picture, because the caller's refer to
    // a part of another texture.
    if (replacement && replacement != texture.texture) {
        tex = {replacement, {0, 0, 1, 1}};
        remap = true;
    }
    Color tint = params.ColorOf("_Color");
    // Works on a copy, since the caller's geometry is const and the tint must not build up if it
    // is drawn again.
    ShadedGeometry g = geometry;
    for (auto& v : g.vertices) {
        v.color = v.color * tint;
        if (remap) v.uv = UV(tex.uvRect, v.st);
    }

    switch (kind) {
        case ShaderKind::Default:
            Emit(ctx, model, g, tex.texture, blend);
            break;
        case ShaderKind::Sector:
            Emit(ctx, model, ClipSector(g, params.Float("_Angle")), tex.texture, blend);
            break;
        case ShaderKind::Outline: {
            // The width is rounded to whole pixels, so 0.4 gives no ring and 1.5 gives 2.
            int width = static_cast<int>(std::lround(params.Float("_OutlineWidth")));
            if (auto sil = width > 0 ? OutlineSilhouette(tex.texture, width) : nullptr) {
                Color oc = params.ColorOf("_OutlineColor");
                ShadedGeometry ring = g;
                // The ring takes the outline's colour but multiplies in the alpha of the tinted
                // vertex, so it fades with the graphic: outline alpha 0.8 on a vertex at 0.5 gives
                // 0.4.
                for (auto& v : ring.vertices) v.color = {oc.r, oc.g, oc.b, oc.a * v.color.a};
                Emit(ctx, model, ring, sil, blend);
            }
            // Drawn after the ring, so the picture covers the widened shape and the outline shows
            // around it.
            Emit(ctx, model, g, tex.texture, blend);
            break;
        }
        case ShaderKind::WarningRange: {
            // Draws the whole area faintly, then the part already reached over it at full
            // strength. Both start from the same cut sector, so their edges agree.
            ShadedGeometry shape = ClipSector(g, params.Float("_Float_Angle"));
            ShadedGeometry faint = shape;
            float baseAlpha = params.Float("_BaseAlpha");
            for (auto& v : faint.vertices) v.color.a *= baseAlpha;
            Emit(ctx, model, faint, tex.texture, blend);
            float p = params.Float("_Float_Process");
            // A progress that is not finite counts as 0, which leaves just the faint area; other
            // values are held within 0..1.
            p = std::isfinite(p) ? mathf::Clamp01(p) : 0.f;
            if (p <= 0) break;
            // A switch stored as a float: from 0.5 upwards the fill rises along st.y, so progress
            // 0.25 shows the lowest quarter. Below that it grows outwards from the centre.
            if (params.Float("_FillFromBottom") >= 0.5f)
                Emit(ctx, model, ClipKeep(shape, [p](Vector2 st) { return p - st.y; }), tex.texture, blend);
            else
                Emit(ctx, model, p >= 1 ? shape : ScaleAboutCentre(shape, p), tex.texture, blend);
            break;
        }
        case ShaderKind::Tiled:
            // `uvRect` is passed along so a sprite from an atlas repeats its own part and not the
            // whole atlas.
            Emit(ctx, model, Tile(g, params.Vector("_Tex01_ST"), tex.uvRect), tex.texture, blend);
            break;
    }
}

// Without a sprite or its texture the rect is drawn in plain colour, unless the material brings a
// picture of its own.
void MaterialDraw::DrawRect(DrawContext& ctx, const Matrix2D& model, const Rect& r, const Sprite* sprite,
                            Color color, const Material* material, const MaterialPropertyBlock* overrides) {
    ShadedTexture tex;
    if (sprite && sprite->texture()) tex = {sprite->texture(), SpriteUVRect(*sprite)};
    ShadedGeometry g;
    AddRectPolygon(g, r, r, tex.uvRect, color);
    Draw(ctx, model, g, tex, material, overrides);
}

// Returns false when nothing was drawn here and the graphic should be drawn the ordinary way, true
// when this call has dealt with it.
bool MaterialDraw::DrawGraphic(ui::Graphic& graphic, DrawContext& ctx, const Matrix2D& model) {
    // Read in place: most graphics draw with the shared default, and copying its pointer for each one
    // in every frame is work for nothing.
    const std::shared_ptr<Material>& assigned = graphic.assignedMaterial();
    const Material* material = assigned ? assigned.get() : Material::DefaultUI().get();
    if (!material || material->drawsPlain()) return false;
    Rect rect = graphic.transform()->rect();
    ShadedGeometry g;
    ShadedTexture tex;
    if (auto* img = dynamic_cast<ui::Image*>(&graphic)) {
        // An empty rect still counts as handled: there is nothing to show, and false would send
        // the graphic on to ordinary drawing.
        if (rect.width <= 0 || rect.height <= 0) return true;
        if (const Sprite* s = img->sprite().get(); s && s->texture()) tex = {s->texture(), SpriteUVRect(*s)};
        ImageGeometry(*img, rect, tex.uvRect, g);
    } else if (auto* raw = dynamic_cast<ui::RawImage*>(&graphic)) {
        if (rect.width <= 0 || rect.height <= 0) return true;
        Rect u = raw->uvRect();  // normalised, y up
        // Turns the y-up rect into one measured from the top: the lower half {0, 0, 1, 0.5}
        // becomes {0, 0.5, 1, 0.5}.
        if (raw->texture()) tex = {raw->texture(), {u.x, 1 - (u.y + u.height), u.width, u.height}};
        AddRectPolygon(g, rect, rect, tex.uvRect, raw->color());
    } else {
        // Other kinds of graphic have no geometry rule here, so their material has no effect
        // through this path.
        return false;
    }
    Draw(ctx, model, g, tex, material, nullptr);
    return true;
}

}  // namespace engine
