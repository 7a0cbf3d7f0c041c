/*
 * Measures glyphs and turns them into trimmed atlas bitmaps through SDL_ttf. GetGlyph serves from
 * the cache and calls Rasterise on a miss; whatever comes back is cached, including glyphs that
 * failed or have no ink, so a failure is not tried again. The atlas is shared with the font's
 * other faces and is held by reference, so it must outlive this object.
 */
#include "engine/text/FontFace.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/PixelBuffer.h"
#include "engine/text/GlyphAtlas.h"

namespace engine::text {

namespace {

// Characters that never show ink and must not be handed to the rasteriser (which would draw the
// "missing glyph" box for control characters).
bool IsBlank(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) || c == 0x2028 ||
           c == 0x2029 || c == 0x2060 || c == 0xFEFF;
}

}  // namespace

FontFace::FontFace(_TTF_Font* font, int pixelSize, FontStyle style, GlyphAtlas& atlas)
    : font_(font), pixelSize_(pixelSize), style_(style), atlas_(atlas) {
    ascent_ = static_cast<float>(TTF_FontAscent(font_));
    // SDL_ttf reports the descent as a negative number below the baseline; the sign is turned to
    // keep it positive here.
    descent_ = static_cast<float>(-TTF_FontDescent(font_));
    lineHeight_ = static_cast<float>(TTF_FontLineSkip(font_));
    if (lineHeight_ <= 0) lineHeight_ = ascent_ + descent_;
}

FontFace::~FontFace() {
    if (font_) TTF_CloseFont(font_);
}

bool FontFace::HasGlyph(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(font_, static_cast<Uint32>(codepoint)) != 0;
}

const Glyph& FontFace::GetGlyph(char32_t codepoint) {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return it->second;
    // Rasterise may itself add the space glyph while handling a tab. The returned reference
    // survives later insertions because unordered_map does not move its elements.
    return glyphs_.emplace(codepoint, Rasterise(codepoint)).first->second;
}

Glyph FontFace::Rasterise(char32_t codepoint) {
    Glyph g;
    if (IsBlank(codepoint)) {
        // Tabs move by four spaces; other control characters take no room.
        if (codepoint == U'\t') g.advance = GetGlyph(U' ').advance * 4;
        return g;
    }
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(codepoint), &minx, &maxx, &miny, &maxy, &advance) != 0)
        return g;
    g.advance = static_cast<float>(advance);
    if (maxx <= minx || maxy <= miny) return g;  // a space

    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(codepoint), SDL_Color{255, 255, 255, 255});
    if (!rendered) return g;
    // A fixed four-byte format lets the scan below read alpha as channel 3 and count the pitch in
    // whole pixels.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return g;

    // The surface's first row is the ascent line and the pen starts at column max(0, -minx). Trim it to
    // the rows and columns that have ink.
    const int w = rgba->w, h = rgba->h, pitch = rgba->pitch / 4;
    const auto* px = static_cast<const uint32_t*>(rgba->pixels);
    // Starts as an inverted box, so a surface without ink leaves x1 below x0 and is skipped.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (PixelBuffer::Channel(px[y * pitch + x], 3) != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 >= x0 && y1 >= y0) {
        // With minx = -2 the pen is at column 2, so ink starting in column 0 gets xMin = -2.
        const int penColumn = minx < 0 ? -minx : 0;
        g.hasInk = true;
        g.xMin = static_cast<float>(x0 - penColumn);
        g.xMax = static_cast<float>(x1 + 1 - penColumn);
        // Rows count down but the box counts up: with ascent 20, ink in rows 5 to 19 gives yMax 15
        // and yMin 0. The + 1 makes the far edge exclusive.
        g.yMax = ascent_ - static_cast<float>(y0);
        g.yMin = ascent_ - static_cast<float>(y1 + 1);
        // Passes a pointer to the first ink pixel with the full surface pitch, so the surface must
        // stay alive until Add returns. On failure the metrics and hasInk are kept and page stays
        // -1.
        if (auto slot = atlas_.Add(px + y0 * pitch + x0, x1 - x0 + 1, y1 - y0 + 1, pitch)) {
            g.page = slot->page;
            g.texel = slot->rect;
        } else {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codepoint));
            Log::Warning(std::string("glyph ") + code + " at size " + std::to_string(pixelSize_) +
                         " does not fit in a glyph atlas page");
        }
    }
    SDL_FreeSurface(rgba);
    return g;
}

}  // namespace engine::text
