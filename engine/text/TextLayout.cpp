/*
 * Text becomes positioned quads in three steps that must run in order: Measure turns parsed
 * elements into items with advances and heights, BreakLines groups the items into ranges, and
 * StackLines gives each range its metrics and baseline. Build then drops lines that don't fit,
 * aligns the block in the rect and emits one quad per item. The two preferred-size functions run
 * the same steps and read off a width or height, so measured and drawn text agree. Everything
 * before Build is relative to the top of the block, with y pointing up and baselines therefore
 * negative.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichTextParser.h"

// Sections:
//   1. Character classes for line breaking
//   2. Measuring: each element's face, advance and ink
//   3. Breaking into lines and stacking them
//   4. Entry points: Build (quads), PreferredWidth, PreferredHeight

namespace engine::text {

// Clearing keeps the vectors' capacity, so a mesh that is rebuilt often can reuse its memory.
void TextMesh::Clear() {
    vertices.clear();
    textures.clear();
    isSprite.clear();
    lines.clear();
    totalLines = 0;
    bounds = {};
}

namespace {

// ============================================================================================
// 1. Character classes
// ============================================================================================

bool IsCjk(char32_t c) {
    // These ranges decide where a line may break without a space. They include Hangul syllables
    // and the full-width forms, so Korean text may break inside a word.
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x303F) || (c >= 0x3040 && c <= 0x31FF) ||
           (c >= 0x3200 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Closing punctuation: a line never starts with one.
bool NoBreakBefore(char32_t c) {
    // The straight quotes ' and " look the same at both ends of a quotation; they are listed here
    // and not among the opening marks.
    static constexpr char32_t list[] = {
        U',',   U'.',   U'!',   U'?',   U':',   U';',   U')',   U']',   U'}',   U'%',   U'\'',  U'"',
        0x3001, 0x3002, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x3017, 0x3019, 0x301B, 0x301E,
        0x301F, 0x30FC, 0x2026, 0x2025, 0x00B7, 0x30FB, 0x2019, 0x201D, 0x2030, 0x2103, 0xFF01, 0xFF09,
        0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D, 0xFF5E, 0xFF05, 0xFF61, 0xFF63};
    return std::find(std::begin(list), std::end(list), c) != std::end(list);
}

// Opening punctuation: a line never ends with one.
bool NoBreakAfter(char32_t c) {
    static constexpr char32_t list[] = {U'(',   U'[',   U'{',   0x3008, 0x300A, 0x300C, 0x300E,
                                        0x3010, 0x3014, 0x3016, 0x3018, 0x301A, 0x301D, 0x2018,
                                        0x201C, 0xFF08, 0xFF3B, 0xFF5B, 0xFF62};
    return std::find(std::begin(list), std::end(list), c) != std::end(list);
}

// Breakable white space, which may hang past the right edge. The no-break space is not one of them.
bool IsSpace(char32_t c) {
    // '\n' is missing because the parser turns it into a LineBreak element. '\r' counts as a
    // space, so in "\r\n" it hangs at the line's end and adds nothing to the width.
    return c == U' ' || c == U'\t' || c == U'\r' || c == 0x3000;
}

// ============================================================================================
// 2. Measuring
// ============================================================================================

struct Item {
    const TextElement* element = nullptr;
    const Glyph* glyph = nullptr;    // characters
    const Sprite* sprite = nullptr;  // inline sprites (null when the index is not in the sheet)
    FontFace* face = nullptr;
    float scale = 1;  // face pixels -> UI units
    float advance = 0;
    float ascent = 0, descent = 0, lineHeight = 0;
    bool space = false;
    bool cjk = false;  // breaks are allowed on either side
    bool lineBreak = false;
};

// Items point into elements, so that vector must not grow or be replaced once Measure has run, and
// a copied Arrangement would still point into the original.
struct Arrangement {
    std::vector<TextElement> elements;
    std::vector<Item> items;
    struct Line {
        int begin = 0, end = 0;  // item range, line break excluded
        float ascent = 0, descent = 0, lineHeight = 0, width = 0;
        float baseline = 0;  // below the top of the block (negative)
    };
    std::vector<Line> lines;
};

void Measure(std::string_view text, const TextSettings& s, Font& font, Arrangement& a) {
    RichTextParser::Options options;
    options.richText = s.richText;
    options.sprites = s.sprites;
    options.fontSize = s.fontSize;
    RichTextParser::Parse(text, options, a.elements);
    // Done after parsing has finished, because the loop stores addresses of the elements.
    a.items.resize(a.elements.size());
    for (size_t i = 0; i < a.elements.size(); ++i) {
        const TextElement& e = a.elements[i];
        Item& it = a.items[i];
        it.element = &e;
        // Looked up per element, since <size>, <b> and <i> can change within a line.
        auto [face, scale] = font.FaceFor(e.size, e.style);
        it.face = face;
        it.scale = scale;
        it.ascent = face->ascent() * scale;
        it.descent = face->descent() * scale;
        it.lineHeight = face->lineHeight() * scale;
        switch (e.kind) {
            case TextElement::Kind::LineBreak:
                it.lineBreak = true;
                break;
            case TextElement::Kind::Character:
                // The address is kept until the quads are built, so it has to stay valid while
                // later glyphs are fetched.
                it.glyph = &face->GetGlyph(e.codepoint);
                it.advance = it.glyph->advance * scale;
                it.space = IsSpace(e.codepoint);
                it.cjk = IsCjk(e.codepoint);
                break;
            case TextElement::Kind::Sprite: {
                it.cjk = true;
                // An index outside the sheet leaves the sprite null. The item still gets an
                // advance below, with aspect 1, so it shows as a square gap.
                if (s.spriteSheet && e.sprite >= 0 && static_cast<size_t>(e.sprite) < s.spriteSheet->size())
                    it.sprite = (*s.spriteSheet)[static_cast<size_t>(e.sprite)].get();
                // A sprite is as tall as the line box of its size and keeps its aspect.
                float height = it.ascent + it.descent;
                float aspect = 1;
                // With a line box 30 high, a 64 × 32 sprite gets aspect 2 and an advance of 60.
                // The height check avoids dividing by zero.
                if (it.sprite && it.sprite->rect().height > 0)
                    aspect = it.sprite->rect().width / it.sprite->rect().height;
                it.advance = height * aspect;
                break;
            }
        }
    }
}

// ============================================================================================
// 3. Lines
// ============================================================================================

bool BreakAllowedBefore(const std::vector<Item>& items, int j) {
    // Needs j of at least 1, because it looks at the item before. The order of the tests matters:
    // spaces are settled first, then punctuation, and last the rule that CJK characters and
    // sprites may be split from their neighbours.
    const Item& cur = items[static_cast<size_t>(j)];
    const Item& prev = items[static_cast<size_t>(j - 1)];
    // A space stays with the line it follows, so the next line starts with the word itself.
    if (cur.space) return false;
    if (prev.space) return true;
    // Sprites get 0 here, which switches off the punctuation rule for their side.
    char32_t c = cur.element->kind == TextElement::Kind::Character ? cur.element->codepoint : 0;
    char32_t p = prev.element->kind == TextElement::Kind::Character ? prev.element->codepoint : 0;
    if ((c && NoBreakBefore(c)) || (p && NoBreakAfter(p))) return false;
    return cur.cjk || prev.cjk;
}

// Greedy filling: items are added until one overflows, then the line is cut at the last allowed
// place. With items 10 wide and maxWidth 50, "abc defg" overflows at e; the cut goes back to d,
// "abc " becomes a line and d is carried over with width 10.
void BreakLines(Arrangement& a, float maxWidth, bool wrap) {
    a.lines.clear();
    const int n = static_cast<int>(a.items.size());
    int start = 0;
    float width = 0;
    for (int i = 0; i < n; ++i) {
        const Item& it = a.items[static_cast<size_t>(i)];
        if (it.lineBreak) {
            // The line break itself lies outside both ranges, so it gets no quad.
            a.lines.push_back({start, i});
            start = i + 1;
            width = 0;
            continue;
        }
        // The test i > start leaves at least one item on a line, even one wider than the box. The
        // 0.01 absorbs rounding, so a rect set to exactly the preferred width doesn't wrap.
        if (wrap && i > start && !it.space && width + it.advance > maxWidth + 0.01f) {
            int j = i;
            while (j > start && !BreakAllowedBefore(a.items, j)) --j;
            if (j == start) j = i;  // one long word: cut it where it overflows
            a.lines.push_back({start, j});
            start = j;
            width = 0;
            // Items between the cut and i have already been passed, so their advances must be
            // counted again for the new line.
            for (int k = start; k < i; ++k) width += a.items[static_cast<size_t>(k)].advance;
        }
        width += it.advance;
    }
    // Runs even for empty text, so there is at least one line, and a trailing '\n' adds an empty
    // one.
    a.lines.push_back({start, n});
}

// Line metrics and baselines, measured from the top of the block downwards (baselines negative).
void StackLines(Arrangement& a, Font& font, const TextSettings& s) {
    // The base face is used for lines without items, which have nothing else to take a height
    // from.
    auto [baseFace, baseScale] = font.FaceFor(s.fontSize, FontStyle::Normal);
    float previousBaseline = 0;
    for (size_t k = 0; k < a.lines.size(); ++k) {
        auto& line = a.lines[k];
        line.ascent = line.descent = line.lineHeight = 0;
        bool any = false;
        for (int i = line.begin; i < line.end; ++i) {
            const Item& it = a.items[static_cast<size_t>(i)];
            // The tallest item sets the line's metrics, so one large word or sprite makes room for
            // itself.
            line.ascent = std::max(line.ascent, it.ascent);
            line.descent = std::max(line.descent, it.descent);
            line.lineHeight = std::max(line.lineHeight, it.lineHeight);
            any = true;
        }
        if (!any) {
            // An empty line is as tall as the text's own size.
            line.ascent = baseFace->ascent() * baseScale;
            line.descent = baseFace->descent() * baseScale;
            line.lineHeight = baseFace->lineHeight() * baseScale;
        }
        // Trailing spaces are left out of the width, so centred and right-aligned lines are placed
        // by their visible part. They remain in the item range and still get quads.
        int last = line.end;
        while (last > line.begin && a.items[static_cast<size_t>(last - 1)].space) --last;
        line.width = 0;
        for (int i = line.begin; i < last; ++i) line.width += a.items[static_cast<size_t>(i)].advance;
        // The first baseline sits one ascent below the top; later ones step down by their own line
        // height. With ascent 12, height 20 and spacing 1 they are -12, -32 and -52; with spacing
        // 1.5 the second is -42.
        line.baseline = k == 0 ? -line.ascent : previousBaseline - line.lineHeight * s.lineSpacing;
        previousBaseline = line.baseline;
    }
}

float BlockHeight(const Arrangement& a, size_t lineCount) {
    if (lineCount == 0) return 0;
    const auto& last = a.lines[lineCount - 1];
    // Descent is a positive distance below the baseline: for a baseline of -32 and a descent of 4
    // the block is 36 high. Spacing is left out above the first line and below the last. The clamp
    // covers negative spacing, which could lift the last line above the top.
    return std::max(0.f, -(last.baseline - last.descent));
}

Font& ResolveFont(const TextSettings& s, std::shared_ptr<Font>& holder) {
    // The holder shares ownership, so the returned reference is good for as long as the caller
    // keeps the holder in scope.
    holder = s.font ? s.font : FontLibrary::DefaultFont();
    return *holder;
}

void Arrange(std::string_view text, const TextSettings& s, float width, bool wrap, Font& font,
             Arrangement& a) {
    Measure(text, s, font, a);
    BreakLines(a, width, wrap);
    StackLines(a, font, s);
}

void PushQuad(TextMesh& out, float x0, float y0, float x1, float y1, Color c, float u0, float v0, float u1,
              float v1, std::shared_ptr<Texture2D> texture, bool sprite) {
    // The upper edge y1 is paired with v0, since texture rows run downwards while y runs up. Four
    // vertices, one texture and one flag go in together; DrawQuads relies on this when it finds
    // quad q's vertices at q × 4.
    out.vertices.push_back({{x0, y1}, c, {u0, v0}});  // top-left
    out.vertices.push_back({{x1, y1}, c, {u1, v0}});  // top-right
    out.vertices.push_back({{x1, y0}, c, {u1, v1}});  // bottom-right
    out.vertices.push_back({{x0, y0}, c, {u0, v1}});  // bottom-left
    out.textures.push_back(std::move(texture));
    out.isSprite.push_back(sprite ? 1 : 0);
}

}  // namespace

// ============================================================================================
// 4. Entry points
// ============================================================================================

void TextLayout::Build(std::string_view text, const TextSettings& s, const Rect& rect, TextMesh& out) {
    out.Clear();
    std::shared_ptr<Font> holder;
    Font& font = ResolveFont(s, holder);
    Arrangement a;
    bool wrap = s.horizontalOverflow == ui::HorizontalWrapMode::Wrap;
    Arrange(text, s, rect.width, wrap, font, a);
    // Counted before truncation, so a caller can compare it with the size of lines to see whether
    // text was cut.
    out.totalLines = static_cast<int>(a.lines.size());

    size_t kept = a.lines.size();
    if (s.verticalOverflow == ui::VerticalWrapMode::Truncate) {
        kept = 0;
        while (kept < a.lines.size() && BlockHeight(a, kept + 1) <= rect.height + 0.5f) ++kept;
    }
    const float blockHeight = BlockHeight(a, kept);
    // The free height is shared out by the alignment: 60 spare units at fraction 0.5 put the top
    // 30 below the rect's upper edge. When the block is taller than the rect the difference is
    // negative, and the excess sticks out by the same share.
    const float top = rect.yMax() - (rect.height - blockHeight) * ui::VerticalFractionFromTop(s.alignment);
    const float across = ui::HorizontalFraction(s.alignment);
    auto snap = [&](float v) { return s.pixelSnap ? std::round(v) : v; };

    float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
    for (size_t k = 0; k < kept; ++k) {
        const auto& line = a.lines[k];
        TextLine info;
        info.firstQuad = out.quadCount();
        // Snapping is applied to the baseline and the line's start, not to each glyph, so the
        // spacing inside a line keeps its fractions.
        info.baseline = snap(top + line.baseline);
        info.ascent = line.ascent;
        info.descent = line.descent;
        info.width = line.width;
        float pen = snap(rect.xMin() + (rect.width - line.width) * across);
        minX = std::min(minX, pen);
        maxX = std::max(maxX, pen + line.width);
        for (int i = line.begin; i < line.end; ++i) {
            const Item& it = a.items[static_cast<size_t>(i)];
            const TextElement& e = *it.element;
            Color c = s.color;
            // A tag replaces the colour but its alpha is multiplied by the text's, so tagged parts
            // fade along with the rest.
            if (e.hasColor) c = {e.color.r, e.color.g, e.color.b, e.color.a * s.color.a};
            const float y = info.baseline;
            if (e.kind == TextElement::Kind::Sprite) {
                // Sprites keep their own colours; only the text's alpha applies.
                Color tint{1, 1, 1, c.a};
                if (it.sprite && it.sprite->texture() && it.sprite->texture()->width() > 0) {
                    const Rect& r = it.sprite->rect();
                    const float tw = static_cast<float>(it.sprite->texture()->width());
                    const float th = static_cast<float>(it.sprite->texture()->height());
                    PushQuad(out, pen, y - it.descent, pen + it.advance, y + it.ascent, tint, r.x / tw,
                             r.y / th, (r.x + r.width) / tw, (r.y + r.height) / th, it.sprite->texture(),
                             true);
                } else {
                    // A missing sprite still gets a quad, flat and without texture, so that quads
                    // and items stay in step.
                    PushQuad(out, pen, y, pen + it.advance, y, tint, 0, 0, 0, 0, nullptr, true);
                }
            } else {
                const Glyph& g = *it.glyph;
                if (g.hasInk && g.page >= 0) {
                    const GlyphAtlas& atlas = font.atlas();
                    const float size = static_cast<float>(atlas.pageSize());
                    // Glyph bounds are in face pixels relative to the pen and baseline, hence the
                    // scale; texel positions are divided by the page size to give 0 to 1.
                    PushQuad(out, pen + g.xMin * it.scale, y + g.yMin * it.scale, pen + g.xMax * it.scale,
                             y + g.yMax * it.scale, c, static_cast<float>(g.texel.x) / size,
                             static_cast<float>(g.texel.y) / size,
                             static_cast<float>(g.texel.x + g.texel.w) / size,
                             static_cast<float>(g.texel.y + g.texel.h) / size, atlas.page(g.page), false);
                } else {
                    // A character without ink, such as a space, gets a flat quad spanning its
                    // advance. Code that finds a character by its vertex index depends on none
                    // being left out.
                    PushQuad(out, pen, y, pen + it.advance, y, c, 0, 0, 0, 0, nullptr, false);
                }
            }
            pen += it.advance;
        }
        info.quadCount = out.quadCount() - info.firstQuad;
        out.lines.push_back(info);
    }
    // The bounds come from line starts and trimmed widths, not from glyph ink. With no line kept,
    // minX and maxX would still hold their extreme starting values, so an empty rect at the
    // upper-left corner is used instead.
    if (kept > 0)
        out.bounds = Rect::MinMax(minX, top - blockHeight, maxX, top);
    else
        out.bounds = {rect.xMin(), rect.yMax(), 0, 0};
}

float TextLayout::PreferredWidth(std::string_view text, const TextSettings& s) {
    std::shared_ptr<Font> holder;
    Font& font = ResolveFont(s, holder);
    Arrangement a;
    // With wrapping off the width of 0 has no effect, and lines end just at '\n'.
    Arrange(text, s, 0, false, font, a);
    float width = 0;
    for (const auto& line : a.lines) width = std::max(width, line.width);
    return width;
}

float TextLayout::PreferredHeight(std::string_view text, const TextSettings& s, float width) {
    std::shared_ptr<Font> holder;
    Font& font = ResolveFont(s, holder);
    Arrangement a;
    Arrange(text, s, width, s.horizontalOverflow == ui::HorizontalWrapMode::Wrap, font, a);
    // All lines count here, whatever the vertical overflow mode. Empty text gives the height of
    // one line, because BreakLines produces one even then.
    return BlockHeight(a, a.lines.size());
}

}  // namespace engine::text
