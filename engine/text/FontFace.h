// One font at one pixel size and style: line metrics, glyph metrics and glyph bitmaps in the atlas.
//
// A Font makes and owns its faces (Font::Face). Glyphs are looked up by code point and cached; the first
// lookup rasterises the glyph with SDL_ttf into the font's GlyphAtlas, so later layouts of the same
// characters cost a hash lookup. Control characters, spaces and other characters without ink get metrics
// but no bitmap. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Math.h"

struct _TTF_Font;

namespace engine::text {

class GlyphAtlas;

// Style bits of a face.
enum class FontStyle : uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

struct Glyph {
    float advance = 0;  // pen movement in pixels
    // Ink box relative to the pen on the baseline, y up, pixels. Empty (all zero) without ink.
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool hasInk = false;
    int page = -1;  // atlas page of the bitmap, -1 without ink (or when the atlas had no room)
    RectInt texel;  // bitmap place in the page (pixels, top-left origin)
};

class FontFace {
  public:
    // Takes ownership of `font`, already opened at `pixelSize` with `style` applied.
    FontFace(_TTF_Font* font, int pixelSize, FontStyle style, GlyphAtlas& atlas);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int pixelSize() const { return pixelSize_; }
    FontStyle style() const { return style_; }
    // Distance from the baseline up to the top of the line box and down to its bottom (both positive),
    // and the distance between the baselines of two lines.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineHeight() const { return lineHeight_; }

    // The glyph of a code point (the font's "missing glyph" box when the font lacks it).
    const Glyph& GetGlyph(char32_t codepoint);
    // True when the font has a glyph of its own for the code point.
    bool HasGlyph(char32_t codepoint) const;

  private:
    Glyph Rasterise(char32_t codepoint);

    _TTF_Font* font_;
    int pixelSize_;
    FontStyle style_;
    GlyphAtlas& atlas_;
    float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine::text
