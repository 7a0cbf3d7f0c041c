// Lays a rich text out into glyph quads inside a rect: line breaking, alignment, overflow, sizes.
//
// The text components (Text, RichTextLabel) call this when their mesh is dirty; it needs no renderer,
// only glyph metrics and bitmaps from the font, so it runs the same on every backend. The quad contract:
// every character of the text other than '\n' (spaces, '\r' and ideographic spaces included) and every
// inline sprite becomes exactly one quad of four vertices, in text order; tags and line breaks make
// none; lines cut off by VerticalWrapMode::Truncate make none either. Characters without ink get a
// quad of zero height on the baseline, as wide as their advance. The layout is deterministic.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextWrapMode.h"
#include "engine/text/UIVertex.h"
#include "engine/ui/canvas/TextAnchor.h"

namespace engine::text {

class Font;

struct TextSettings {
    std::shared_ptr<Font> font;  // null: FontLibrary::DefaultFont()
    float fontSize = 14;         // UI units
    Color color = Color::white();
    ui::TextAnchor alignment = ui::TextAnchor::UpperLeft;
    ui::HorizontalWrapMode horizontalOverflow = ui::HorizontalWrapMode::Wrap;
    ui::VerticalWrapMode verticalOverflow = ui::VerticalWrapMode::Truncate;
    float lineSpacing = 1;  // multiplies the distance between baselines
    bool richText = true;
    bool sprites = false;  // accept <sprite=N> tags
    const std::vector<std::shared_ptr<Sprite>>* spriteSheet = nullptr;
    bool pixelSnap = true;  // line origins on whole units, so glyphs drawn 1:1 stay sharp
};

struct TextLine {
    int firstQuad = 0;
    int quadCount = 0;
    float baseline = 0;  // y of the baseline in the rect's space
    float ascent = 0, descent = 0;
    float width = 0;  // without trailing spaces
};

struct TextMesh {
    std::vector<ui::UIVertex> vertices;  // 4 per quad: top-left, top-right, bottom-right, bottom-left
    std::vector<std::shared_ptr<Texture2D>> textures;  // per quad; null when there is nothing to draw
    std::vector<uint8_t> isSprite;                     // per quad: 1 for inline sprites
    std::vector<TextLine> lines;                       // the lines kept
    int totalLines = 0;                                // lines before truncation
    Rect bounds;                                       // the kept lines' boxes

    int quadCount() const { return static_cast<int>(textures.size()); }
    void Clear();
};

class TextLayout {
  public:
    // Lays `text` out in `rect` (the graphic's local rect, y up).
    static void Build(std::string_view text, const TextSettings& settings, const Rect& rect, TextMesh& out);
    // The width of the widest line, never wrapped.
    static float PreferredWidth(std::string_view text, const TextSettings& settings);
    // The height of every line (none truncated) when wrapped at `width` (if the settings wrap).
    static float PreferredHeight(std::string_view text, const TextSettings& settings, float width);
};

}  // namespace engine::text
