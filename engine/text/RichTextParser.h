// Turns a UTF-8 text with rich-text tags into a flat list of styled characters, sprites and line breaks.
//
// The text components lay out what this produces. Tags: <b>, <i>, <color=#RGB|#RGBA|#RRGGBB|#RRGGBBAA|name>,
// <size=N|N%|+N|-N> (absolute UI units, percent of, or offset from the current size) and, where enabled,
// <sprite=N>; each has its closing form (</b>, </i>, </color>, </size>) which ends the innermost open one.
// Tag names are case-insensitive and values may be quoted. A recognised tag never shows, even when
// unbalanced (an unclosed tag lasts to the end, a stray closing tag is dropped); anything else between
// '<' and '>' is ordinary text. Invalid UTF-8 bytes become U+FFFD.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/FontFace.h"

namespace engine::text {

struct TextElement {
    enum class Kind : uint8_t { Character, Sprite, LineBreak };
    Kind kind = Kind::Character;
    char32_t codepoint = 0;  // characters and line breaks
    int sprite = -1;         // sprite index in the sheet
    FontStyle style = FontStyle::Normal;
    float size = 0;         // font size in UI units
    bool hasColor = false;  // colour from a <color> tag; otherwise the text's own colour
    Color color;
    uint32_t source = 0;  // byte offset of the character (or tag) in the text
};

class RichTextParser {
  public:
    struct Options {
        bool richText = true;  // false: every character is shown as it stands
        bool sprites = false;  // accept <sprite=N>
        float fontSize = 14;
    };

    static void Parse(std::string_view text, const Options& options, std::vector<TextElement>& out);

    // A colour value of a <color> tag (without the tag): "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a
    // colour name (red, white, ...). Nothing for anything else.
    static std::optional<Color> ParseColor(std::string_view value);
    // Decodes the code point at `i` and moves `i` past it; an invalid sequence gives U+FFFD and moves one
    // byte.
    static char32_t NextCodepoint(std::string_view text, size_t& i);
};

}  // namespace engine::text
