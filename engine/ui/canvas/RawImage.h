// A UI picture drawn straight from a texture, with a chosen part of it (pictures made at run time).
//
// Used where there is no sprite: downloaded or captured pictures, render targets. uvRect picks the
// part of the texture in normalised coordinates with y up ((0, 0, 1, 1) is the whole texture). The
// texture is shared; the object owns the component.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
  public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture2D> t);
    Rect uvRect() const { return uvRect_; }
    void set_uvRect(Rect r) { uvRect_ = r; }
    // Sizes the rect to the shown part of the texture in pixels.
    void SetNativeSize();

    void DrawGraphic(DrawContext& ctx, const Matrix2D& model) override;

  private:
    std::shared_ptr<Texture2D> texture_;
    std::shared_ptr<Sprite> whole_;  // the texture as one sprite, for the drawing helpers
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine::ui
