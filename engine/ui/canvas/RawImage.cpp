/*
 * Draws a texture through one sprite that spans all of it, made when the texture is set and again
 * at draw time if their sizes no longer agree.
 */
#include "engine/ui/canvas/RawImage.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine::ui {

void RawImage::set_texture(std::shared_ptr<Texture2D> t) {
    if (t == texture_) return;
    texture_ = std::move(t);
    whole_ = texture_ ? Sprite::Create(texture_) : nullptr;
    SetAllDirty();
}

void RawImage::SetNativeSize() {
    if (!texture_) return;
    Transform* t = transform();
    // With both anchors equal, sizeDelta is the size itself. A texture 200 pixels wide with a
    // uvRect width of 0.5 gives a width of 100.
    t->set_anchorMax(t->anchorMin());
    t->set_sizeDelta(
        {std::round(texture_->width() * uvRect_.width), std::round(texture_->height() * uvRect_.height)});
    SetLayoutDirty();
}

void RawImage::DrawGraphic(DrawContext& ctx, const Matrix2D& model) {
    Rect r = transform()->rect();
    if (r.width <= 0 || r.height <= 0) return;
    // The texture's pixels may have been replaced by a picture of another size since it was set.
    if (texture_ && (!whole_ || whole_->rect().width != static_cast<float>(texture_->width()) ||
                     whole_->rect().height != static_cast<float>(texture_->height())))
        whole_ = Sprite::Create(texture_);
    ctx.DrawRect(model, r, whole_.get(), color(), uvRect_);
}

}  // namespace engine::ui
