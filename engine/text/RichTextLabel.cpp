/*
 * Adds inline sprites and an outline to the base text graphic. FillSettings passes on the label's
 * own sprite sheet or, if that is empty, one shared by all labels; DrawUnderlay draws the outline
 * as shifted copies of the text mesh.
 */
#include "engine/text/RichTextLabel.h"

#include <cmath>

namespace engine::ui {

namespace {

RichTextLabel::SpriteSheet& DefaultSheet() {
    static RichTextLabel::SpriteSheet sheet;
    return sheet;
}

}  // namespace

RichTextLabel::RichTextLabel() {
    set_fontSizeValue(36);
    set_verticalOverflow(VerticalWrapMode::Overflow);
}

void RichTextLabel::set_outlineWidth(float width) {
    if (!(width >= 0)) width = 0;  // negative or NaN
    outlineWidth_ = width > 1 ? 1 : width;
}

void RichTextLabel::set_spriteSheet(SpriteSheet sheet) {
    sheet_ = std::move(sheet);
    ContentChanged();
}

const RichTextLabel::SpriteSheet& RichTextLabel::defaultSpriteSheet() {
    return DefaultSheet();
}

void RichTextLabel::SetDefaultSpriteSheet(SpriteSheet sheet) {
    DefaultSheet() = std::move(sheet);
}

void RichTextLabel::FillSettings(text::TextSettings& settings) const {
    TextGraphic::FillSettings(settings);
    settings.sprites = true;
    // Settings receive a bare pointer, so they must not be used after this label is destroyed.
    settings.spriteSheet = sheet_.empty() ? &DefaultSheet() : &sheet_;
}

void RichTextLabel::DrawUnderlay(DrawContext& ctx, const Matrix2D& model, const text::TextMesh& mesh) {
    const float t = outlineThickness();
    if (t <= 0 || outlineColor_.a <= 0) return;
    // Scaling by 1/sqrt(2) keeps diagonal copies as far out as straight ones: t = 2 gives d =
    // 1.41, again a distance of 2.
    const float d = t * 0.70710678f;
    const Vector2 offsets[8] = {{t, 0}, {-t, 0}, {0, t}, {0, -t}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
    DrawQuads(ctx, model, mesh, offsets, 8, &outlineColor_, false);
}

}  // namespace engine::ui
