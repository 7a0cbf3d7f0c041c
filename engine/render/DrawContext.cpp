/*
 * Turns rects and triangles from an object's local space into renderer calls in output pixels,
 * using view * model as the combined matrix and the context's alpha as a factor on vertex or fill
 * alpha. Rects take a plain copy when they stay upright and a two-triangle quad otherwise. Clip
 * rectangles nest: PushClip intersects and hands back the old value, which the caller keeps and
 * passes to PopClip in reverse order.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {

void DrawContext::DrawRect(const Matrix2D& model, const Rect& r, const Sprite* sprite, Color color,
                           const Rect& uv, BlendMode blend) const {
    if (!renderer) return;
    Color c = color;
    c.a *= alpha;
    if (c.a <= 0) return;
    Matrix2D m = view * model;
    // The view flips y, so an upright object has d < 0 here and its yMax edge is the top in
    // pixels. Rotation, shear or mirroring fails the test and goes to the quad path further down.
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d < 0) {
        // Axis-aligned and not mirrored: a plain textured copy samples texels exactly, which keeps
        // neighbouring sprites of an atlas from bleeding in.
        Vector2 p0 = m.MultiplyPoint({r.xMin(), r.yMax()});  // top-left in pixels
        Vector2 p1 = m.MultiplyPoint({r.xMax(), r.yMin()});  // bottom-right
        Rect dst{p0.x, p0.y, p1.x - p0.x, p1.y - p0.y};
        if (!sprite || !sprite->texture()) {
            renderer->FillRect(dst, c, blend);
            return;
        }
        RenderTexture* tex = sprite->texture()->GetRenderTexture(*renderer);
        if (!tex) return;
        const Rect& sr = sprite->rect();
        // The source rect counts y from the top while uv counts it from the bottom, hence 1 -
        // yMax. For a sprite rect {0, 64, 32, 32} and uv {0, 0, 1, 0.5}, y is 64 + 0.5 * 32 = 80
        // and the height 16: the lower half.
        Rect src{sr.x + uv.xMin() * sr.width, sr.y + (1 - uv.yMax()) * sr.height, uv.width * sr.width,
                 uv.height * sr.height};
        renderer->DrawTexture(*tex, src, dst, c, 0, {}, blend);
        return;
    }
    Vector2 corners[4] = {m.MultiplyPoint({r.xMin(), r.yMin()}), m.MultiplyPoint({r.xMin(), r.yMax()}),
                          m.MultiplyPoint({r.xMax(), r.yMax()}), m.MultiplyPoint({r.xMax(), r.yMin()})};
    RenderTexture* tex = nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (sprite && sprite->texture()) {
        tex = sprite->texture()->GetRenderTexture(*renderer);
        float tw = static_cast<float>(sprite->texture()->width());
        float th = static_cast<float>(sprite->texture()->height());
        if (tw > 0 && th > 0) {
            const Rect& sr = sprite->rect();  // texture pixels, top-left origin
            // uv is in sprite space with y up; texture v grows downwards.
            u0 = (sr.x + uv.xMin() * sr.width) / tw;
            u1 = (sr.x + uv.xMax() * sr.width) / tw;
            v0 = (sr.y + (1 - uv.yMin()) * sr.height) / th;  // bottom edge
            v1 = (sr.y + (1 - uv.yMax()) * sr.height) / th;  // top edge
        }
    }
    // The corners run around the rect from its local bottom-left, and each takes the matching u
    // and v. The indices split the quad along the diagonal from corner 0 to corner 2.
    Vertex v[4] = {{corners[0], c, {u0, v0}},
                   {corners[1], c, {u0, v1}},
                   {corners[2], c, {u1, v1}},
                   {corners[3], c, {u1, v0}}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    renderer->DrawGeometry(tex, v, 4, idx, 6, blend);
}

void DrawContext::DrawTriangles(const Matrix2D& model, RenderTexture* texture, const Vertex* local, int count,
                                const int* indices, int indexCount, BlendMode blend) const {
    if (!renderer || count <= 0) return;
    Matrix2D m = view * model;
    // A per-thread scratch buffer keeps its capacity between calls and leaves the caller's
    // vertices unchanged. Vertex order is kept, so the indices pass through as they are.
    thread_local std::vector<Vertex> out;
    out.assign(local, local + count);
    for (auto& v : out) {
        v.position = m.MultiplyPoint(v.position);
        v.color.a *= alpha;
    }
    renderer->DrawGeometry(texture, out.data(), count, indices, indexCount, blend);
}

RectInt DrawContext::PixelBounds(const Matrix2D& model, const Rect& r) const {
    Matrix2D m = view * model;
    Vector2 p[4] = {m.MultiplyPoint({r.xMin(), r.yMin()}), m.MultiplyPoint({r.xMin(), r.yMax()}),
                    m.MultiplyPoint({r.xMax(), r.yMax()}), m.MultiplyPoint({r.xMax(), r.yMin()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    // Rounding outwards keeps partly covered pixels inside: x from 10.2 to 20.1 becomes 10 to 21,
    // a width of 11.
    int ix0 = static_cast<int>(std::floor(x0)), iy0 = static_cast<int>(std::floor(y0));
    int ix1 = static_cast<int>(std::ceil(x1)), iy1 = static_cast<int>(std::ceil(y1));
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

std::optional<RectInt> DrawContext::PushClip(const RectInt& r) {
    auto previous = clip;
    RectInt n = r;
    if (clip) {
        int x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
        int x1 = std::min(clip->x + clip->w, r.x + r.w), y1 = std::min(clip->y + clip->h, r.y + r.h);
        // Clip {0, 0, 100, 100} with r {80, 50, 50, 20} gives {80, 50, 20, 20}. Rectangles that do
        // not overlap give a zero size, never a negative one.
        n = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    clip = n;
    if (renderer) renderer->SetClip(&*clip);
    return previous;
}

void DrawContext::PopClip(const std::optional<RectInt>& previous) {
    clip = previous;
    if (renderer) renderer->SetClip(clip ? &*clip : nullptr);
}

}  // namespace engine
