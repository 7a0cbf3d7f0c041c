/*
 * Draws a sprite or plain colour into the object's rect and answers layout queries from the
 * sprite's size or borders. DrawGraphic chooses by type between a single rect, the cells from
 * SliceCells and triangle fans over the polygons from FillPolygons. These shapes are worked out
 * afresh from the current fields on each draw, in local space with y up. For fills, TextureUV
 * makes the switch to the texture's top-left origin at the very end.
 */
#include "engine/ui/canvas/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine::ui {
namespace {

using Polygon = std::vector<Vector2>;

// Unit direction of an angle in degrees, with tiny components snapped to zero so that rays along a
// rect edge stay exactly on it.
Vector2 Direction(float degrees) {
    // In double, the cosine of 90 degrees comes out near 6e-17 rather than 0. The snap removes
    // that, while a real angle of 0.001 degrees (sine about 1.7e-5) survives.
    double r = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    double x = std::cos(r), y = std::sin(r);
    if (std::fabs(x) < 1e-7) x = 0;
    if (std::fabs(y) < 1e-7) y = 0;
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Where a ray from `c` (inside or on the rect) along `d` leaves the rect.
Vector2 ExitPoint(const Rect& r, Vector2 c, Vector2 d) {
    // Each axis the ray moves along gives the distance to the side it faces, and the nearest side
    // wins. From the centre (50, 25) of a 100 by 50 rect at 45 degrees, x gives 70.7 and y gives
    // 35.4, so the ray leaves at (75, 50).
    float t = std::numeric_limits<float>::infinity();
    if (d.x > 0) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < 0) t = std::min(t, (r.xMin() - c.x) / d.x);
    if (d.y > 0) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < 0) t = std::min(t, (r.yMin() - c.y) / d.y);
    // A zero direction leaves t infinite, and rounding can put `c` slightly outside and make t
    // negative; both fall back to `c` itself.
    if (!std::isfinite(t) || t < 0) t = 0;
    Vector2 p = c + d * t;
    return {mathf::Clamp(p.x, r.xMin(), r.xMax()), mathf::Clamp(p.y, r.yMin(), r.yMax())};
}

// The part of `rect` swept counter-clockwise from angle `from` over `sweep` degrees around `c`, as one
// polygon that starts at `c` and is star-shaped around it, so a fan from the first vertex covers it
// with shared vertices (no seams between pieces).
Polygon Pie(const Rect& rect, Vector2 c, float from, float sweep) {
    Polygon p{c, ExitPoint(rect, c, Direction(from))};
    struct Corner {
        float angle;
        Vector2 at;
    };
    std::vector<Corner> corners;
    for (Vector2 k : {Vector2{rect.xMin(), rect.yMin()}, Vector2{rect.xMax(), rect.yMin()},
                      Vector2{rect.xMax(), rect.yMax()}, Vector2{rect.xMin(), rect.yMax()}}) {
        Vector2 v = k - c;
        // Happens with Radial90, whose centre is a corner; a zero-length vector has no usable
        // angle.
        if (v.sqrMagnitude() < 1e-8f) continue;  // the centre itself sits on this corner
        // atan2 answers in -180..180, so the angle is turned into from..from + 360 to be
        // comparable with the sweep. With `from` at 90, a corner at -135 becomes 225.
        float a = std::atan2(v.y, v.x) * mathf::Rad2Deg;
        while (a < from) a += 360;
        while (a >= from + 360) a -= 360;
        // A corner lying on the first or last ray is left out, since ExitPoint already yields that
        // point and it would appear twice.
        if (a > from + 1e-3f && a < from + sweep - 1e-3f) corners.push_back({a, k});
    }
    std::sort(corners.begin(), corners.end(),
              [](const Corner& x, const Corner& y) { return x.angle < y.angle; });
    for (auto& k : corners) p.push_back(k.at);
    p.push_back(ExitPoint(rect, c, Direction(from + sweep)));
    return p;
}

// Texture coordinates (normalised, top-left origin) of a point of `rect` showing `sprite`.
Vector2 TextureUV(const Sprite* sprite, const Rect& rect, Vector2 p) {
    if (!sprite || !sprite->texture()) return {0, 0};
    float tw = static_cast<float>(sprite->texture()->width()),
          th = static_cast<float>(sprite->texture()->height());
    if (tw <= 0 || th <= 0) return {0, 0};
    float su = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
    float sv = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
    const Rect& sr = sprite->rect();
    // `sv` grows upwards but texture rows grow downwards, hence 1 - sv. The middle of a 32x32
    // sprite placed at (64, 0) in a 256x128 texture maps to (80/256, 16/128) = (0.3125, 0.125).
    return {(sr.x + su * sr.width) / tw, (sr.y + (1 - sv) * sr.height) / th};
}

}  // namespace

void Image::set_sprite(std::shared_ptr<Sprite> s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    SetAllDirty();
}

bool Image::hasBorder() const {
    if (!sprite_) return false;
    const Vector4& b = sprite_->border();
    return b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    Transform* t = transform();
    t->set_anchorMax(t->anchorMin());
    t->set_sizeDelta(sprite_->size());
    SetLayoutDirty();
}

float Image::preferredWidth() const {
    if (!sprite_) return 0;
    // With borders of 8 pixels left and right and a multiplier of 2 this asks for 8. The setter
    // keeps the multiplier at 0.01 or more, so the division can't hit zero.
    if (type_ == Type::Sliced) return (sprite_->border().x + sprite_->border().z) / ppuMultiplier_;
    return sprite_->size().x;
}

float Image::preferredHeight() const {
    if (!sprite_) return 0;
    if (type_ == Type::Sliced) return (sprite_->border().y + sprite_->border().w) / ppuMultiplier_;
    return sprite_->size().y;
}

Rect Image::DrawingRect(const Rect& r) const {
    if (!preserveAspect_ || !sprite_ || type_ == Type::Sliced) return r;
    Vector2 s = sprite_->size();
    if (s.x <= 0 || s.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteAspect = s.x / s.y;
    Vector2 pivot = transform()->pivot();
    Rect out = r;
    // The sprite is relatively wider than the rect, so width stays and height shrinks. A 200x100
    // sprite in a 100x100 rect becomes 50 high; a pivot y of 0.5 moves it up by 25, a pivot y of 0
    // leaves it at the bottom.
    if (spriteAspect > r.width / r.height) {
        out.height = r.width / spriteAspect;
        out.y += (r.height - out.height) * pivot.y;
    } else {
        out.width = r.height * spriteAspect;
        out.x += (r.width - out.width) * pivot.x;
    }
    return out;
}

void Image::DrawGraphic(DrawContext& ctx, const Matrix2D& model) {
    Rect r = transform()->rect();
    if (r.width <= 0 || r.height <= 0) return;
    switch (type_) {
        case Type::Simple:
            ctx.DrawRect(model, DrawingRect(r), sprite_.get(), color());
            break;
        case Type::Sliced:
            if (hasBorder())
                DrawSliced(ctx, model, r);
            else
                ctx.DrawRect(model, r, sprite_.get(), color());
            break;
        case Type::Filled:
            DrawFilled(ctx, model, DrawingRect(r));
            break;
    }
}

std::vector<Image::SliceCell> Image::SliceCells(const Rect& r) const {
    std::vector<SliceCell> cells;
    const Sprite* s = sprite_.get();
    if (!s) return cells;
    Vector2 size = s->size();
    Vector4 px = s->border();  // left, bottom, right, top in sprite pixels
    float l = px.x / ppuMultiplier_, b = px.y / ppuMultiplier_, rr = px.z / ppuMultiplier_,
          t = px.w / ppuMultiplier_;
    // A rect smaller than its borders shrinks them in proportion, so the pieces never overlap.
    if (l + rr > r.width && l + rr > 0) {
        // Borders of 30 and 10 in a rect 20 wide give k = 0.5, so 15 and 5; the middle column is
        // then zero wide and is dropped below.
        float k = r.width / (l + rr);
        l *= k;
        rr *= k;
    }
    if (b + t > r.height && b + t > 0) {
        float k = r.height / (b + t);
        b *= k;
        t *= k;
    }
    float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rr, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + b, r.yMax() - t, r.yMax()};
    // These use the unshrunk pixel borders, so a small rect squeezes the whole border art instead
    // of cropping it. An 8 pixel border on a 32 pixel sprite gives 0, 0.25, 0.75, 1.
    float us[4] = {0, size.x > 0 ? px.x / size.x : 0, size.x > 0 ? 1 - px.z / size.x : 1, 1};
    float vs[4] = {0, size.y > 0 ? px.y / size.y : 0, size.y > 0 ? 1 - px.w / size.y : 1, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter_) continue;
            Rect cell = Rect::MinMax(xs[i], ys[j], xs[i + 1], ys[j + 1]);
            if (cell.width <= 0 || cell.height <= 0) continue;
            cells.push_back({cell, Rect::MinMax(us[i], vs[j], us[i + 1], vs[j + 1])});
        }
    return cells;
}

void Image::DrawSliced(DrawContext& ctx, const Matrix2D& model, const Rect& r) const {
    for (const SliceCell& cell : SliceCells(r))
        ctx.DrawRect(model, cell.rect, sprite_.get(), color(), cell.uv);
}

std::vector<std::vector<Vector2>> Image::FillPolygons(const Rect& r) const {
    std::vector<Polygon> out;
    float f = fillAmount_;
    if (f <= 0 || r.width <= 0 || r.height <= 0) return out;
    // A full fill becomes the whole rect for the radial methods too, so Pie never gets a complete
    // turn, where its first and last ray would coincide.
    if (f >= 1 || fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Rect part = r;
        if (f < 1 && fillMethod_ == FillMethod::Horizontal) {
            part.width = r.width * f;
            // At 0.25 of a 100 wide rect the part moves to 75..100. Any origin other than Right
            // keeps the left edge.
            if (fillOrigin_ == static_cast<int>(OriginHorizontal::Right)) part.x = r.xMax() - part.width;
        } else if (f < 1) {
            part.height = r.height * f;
            if (fillOrigin_ == static_cast<int>(OriginVertical::Top)) part.y = r.yMax() - part.height;
        }
        out.push_back({{part.xMin(), part.yMin()},
                       {part.xMax(), part.yMin()},
                       {part.xMax(), part.yMax()},
                       {part.xMin(), part.yMax()}});
        return out;
    }
    // Radial fills: a pie around `centre`, swept from the start direction. `low` is the
    // counter-clockwise-most start of the covered range; a clockwise fill starts at its far end.
    Vector2 centre = r.center();
    float span = 360, start = 0;
    // set_fillOrigin stores any int; the mask keeps the index inside the four-entry tables, so 5
    // acts as 1.
    int o = fillOrigin_ & 3;
    if (fillMethod_ == FillMethod::Radial90) {
        // The angle where the rect's interior begins, turning counter-clockwise, as seen from that
        // corner: from the top left the rect covers -90 to 0.
        static const float kLow[4] = {0, -90, 180, 90};  // BottomLeft, TopLeft, TopRight, BottomRight
        const Vector2 corners[4] = {
            {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        centre = corners[o];
        span = 90;
        start = kLow[o];
    } else if (fillMethod_ == FillMethod::Radial180) {
        static const float kLow[4] = {0, -90, 180, 90};  // Bottom, Left, Top, Right
        const Vector2 mids[4] = {{r.center().x, r.yMin()},
                                 {r.xMin(), r.center().y},
                                 {r.center().x, r.yMax()},
                                 {r.xMax(), r.center().y}};
        centre = mids[o];
        span = 180;
        start = kLow[o];
    } else {
        // Unlike the tables above, this holds the direction in which the fill starts, and its
        // order differs: 1 is Right and 3 is Left.
        static const float kDir[4] = {-90, 0, 90, 180};  // Bottom, Right, Top, Left
        start = kDir[o];
    }
    float sweep = span * f;
    float from;  // counter-clockwise start of the covered angles
    // A full circle runs clockwise by going back from `start`: origin Top at 0.25 gives start 90,
    // sweep 90 and from 0, the quarter between twelve and three o'clock. The narrower methods run
    // back from the far end of their span: BottomLeft at 0.5 covers 45 to 90.
    if (fillMethod_ == FillMethod::Radial360)
        from = fillClockwise_ ? start - sweep : start;
    else
        from = fillClockwise_ ? start + span - sweep : start;
    Polygon pie = Pie(r, centre, from, sweep);
    if (pie.size() >= 3) out.push_back(std::move(pie));
    return out;
}

// The same `r` cuts the polygons and maps the texture, so a partial fill reveals part of the
// sprite instead of squeezing the whole sprite into the filled area.
void Image::DrawFilled(DrawContext& ctx, const Matrix2D& model, const Rect& r) const {
    auto polygons = FillPolygons(r);
    if (polygons.empty()) return;
    const Sprite* s = sprite_.get();
    RenderTexture* tex = nullptr;
    if (s && s->texture() && ctx.renderer) tex = s->texture()->GetRenderTexture(*ctx.renderer);
    std::vector<Vertex> verts;
    std::vector<int> idx;
    for (auto& poly : polygons) {
        int base = static_cast<int>(verts.size());
        for (Vector2 p : poly) verts.push_back({p, color(), TextureUV(s, r, p)});
        // Fans each polygon from its first vertex, which works because it is star-shaped around
        // it. Five vertices give the triangles 0-1-2, 0-2-3 and 0-3-4, shifted by `base`.
        for (size_t i = 1; i + 1 < poly.size(); ++i) {
            idx.push_back(base);
            idx.push_back(base + static_cast<int>(i));
            idx.push_back(base + static_cast<int>(i) + 1);
        }
    }
    ctx.DrawTriangles(model, tex, verts.data(), static_cast<int>(verts.size()), idx.data(),
                      static_cast<int>(idx.size()));
}

}  // namespace engine::ui
