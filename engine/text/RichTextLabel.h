// A rich-text label with an outline and inline sprites: floating combat texts, toasts and prices.
//
// Beside <b>, <i>, <color> and <size> it shows <sprite=N>, sprite N of its sprite sheet (or of the shared
// default sheet when it has none), as tall as the line box of its size and as wide as its aspect gives.
// The outline is drawn as eight copies of each glyph, moved around a circle of radius
// outlineWidth × fontSize / 8 (so width 0.22 at size 42 is about 1.2 units), in the outline colour under
// the glyphs; it reuses the glyph atlas, so it costs no extra textures, and sprites get none. The font size
// is a float. Defaults: size 36, upper-left, wrapping, lines below the rect kept. The object owns the
// component.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/text/TextGraphic.h"

namespace engine::ui {

class RichTextLabel : public TextGraphic {
  public:
    using SpriteSheet = std::vector<std::shared_ptr<Sprite>>;

    RichTextLabel();

    float fontSize() const { return fontSizeValue(); }
    void set_fontSize(float size) { set_fontSizeValue(size); }

    Color outlineColor() const { return outlineColor_; }
    void set_outlineColor(Color c) { outlineColor_ = c; }
    // 0 (none) to 1 (an eighth of the font size thick).
    float outlineWidth() const { return outlineWidth_; }
    void set_outlineWidth(float width);
    // The outline's thickness in UI units.
    float outlineThickness() const { return outlineWidth_ * fontSize() / 8.f; }

    // The label's own sheet for <sprite=N>; empty uses the default sheet.
    const SpriteSheet& spriteSheet() const { return sheet_; }
    void set_spriteSheet(SpriteSheet sheet);
    static const SpriteSheet& defaultSpriteSheet();
    // Sets the sheet labels without their own use (the game installs its text icons at start-up).
    static void SetDefaultSpriteSheet(SpriteSheet sheet);

  protected:
    void FillSettings(text::TextSettings& settings) const override;
    void DrawUnderlay(DrawContext& ctx, const Matrix2D& model, const text::TextMesh& mesh) override;

  private:
    Color outlineColor_ = Color::black();
    float outlineWidth_ = 0;
    SpriteSheet sheet_;
};

}  // namespace engine::ui
