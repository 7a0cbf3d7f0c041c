// A UI picture: a sprite (or plain colour) drawn into its rect, stretched, nine-sliced or partly filled.
//
// The workhorse graphic of every screen: backgrounds, frames, icons, cooldown and progress fills. The
// fill types cut the picture by fillAmount in 0..1: horizontally or vertically from an edge, or as a
// pie from a corner (Radial90), an edge's middle (Radial180) or the centre (Radial360), clockwise or
// not. As a layout element it asks for its sprite's size. The object owns the component.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine::ui {

class Image : public Graphic, public ILayoutElement {
  public:
    enum class Type { Simple = 0, Sliced = 1, Filled = 2 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void set_sprite(std::shared_ptr<Sprite> s);
    Type type() const { return type_; }
    void set_type(Type t) {
        type_ = t;
        SetVerticesDirty();
    }
    FillMethod fillMethod() const { return fillMethod_; }
    void set_fillMethod(FillMethod m) {
        fillMethod_ = m;
        SetVerticesDirty();
    }
    int fillOrigin() const { return fillOrigin_; }
    void set_fillOrigin(int origin) {
        fillOrigin_ = origin;
        SetVerticesDirty();
    }
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float amount) {
        fillAmount_ = mathf::Clamp01(amount);
        SetVerticesDirty();
    }
    bool fillClockwise() const { return fillClockwise_; }
    void set_fillClockwise(bool cw) {
        fillClockwise_ = cw;
        SetVerticesDirty();
    }
    // Sliced images only: whether the centre piece is drawn.
    bool fillCenter() const { return fillCenter_; }
    void set_fillCenter(bool on) {
        fillCenter_ = on;
        SetVerticesDirty();
    }
    // Simple and filled images: fit the sprite's aspect inside the rect (around the pivot).
    bool preserveAspect() const { return preserveAspect_; }
    void set_preserveAspect(bool on) {
        preserveAspect_ = on;
        SetVerticesDirty();
    }
    // Sliced borders are sprite pixels divided by this (2 makes the borders half as wide).
    float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void set_pixelsPerUnitMultiplier(float m) {
        ppuMultiplier_ = m > 0.01f ? m : 0.01f;
        SetVerticesDirty();
    }

    // Sizes the rect to the sprite's pixel size (anchors collapsed to the lower-left anchor).
    void SetNativeSize();
    bool hasBorder() const;

    void DrawGraphic(DrawContext& ctx, const Matrix2D& model) override;

    // ILayoutElement: the sprite's size (a sliced sprite asks for its borders only).
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }

    // The nine cells of a sliced sprite over `rect`: each cell's rect and the part of the sprite it shows
    // (normalised, y up). Borders larger than the rect shrink in proportion; empty cells and, without
    // fillCenter, the centre are left out. Needs a sprite with a border.
    struct SliceCell {
        Rect rect;
        Rect uv;
    };
    std::vector<SliceCell> SliceCells(const Rect& rect) const;
    // The polygons (counter-clockwise, each star-shaped around its first vertex) that a fill covers
    // inside `rect`; empty when nothing is visible. Exposed for tests and for hit shapes.
    std::vector<std::vector<Vector2>> FillPolygons(const Rect& rect) const;

  private:
    Rect DrawingRect(const Rect& rect) const;
    void DrawSliced(DrawContext& ctx, const Matrix2D& model, const Rect& rect) const;
    void DrawFilled(DrawContext& ctx, const Matrix2D& model, const Rect& rect) const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    float ppuMultiplier_ = 1;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
};

inline constexpr std::array<std::pair<Image::Type, std::string_view>, 3> kImageTypeNames{{
    {Image::Type::Simple, "Simple"},
    {Image::Type::Sliced, "Sliced"},
    {Image::Type::Filled, "Filled"},
}};

inline constexpr std::array<std::pair<Image::FillMethod, std::string_view>, 5> kFillMethodNames{{
    {Image::FillMethod::Horizontal, "Horizontal"},
    {Image::FillMethod::Vertical, "Vertical"},
    {Image::FillMethod::Radial90, "Radial90"},
    {Image::FillMethod::Radial180, "Radial180"},
    {Image::FillMethod::Radial360, "Radial360"},
}};

}  // namespace engine::ui
