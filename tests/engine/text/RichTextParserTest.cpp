// Rich-text markup: which tags are consumed, the styles they give, and literal text left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/RichTextParser.h"

using engine::Color;
using engine::text::FontStyle;
using engine::text::RichTextParser;
using engine::text::TextElement;

namespace {

// The base size of 20 is what relative sizes are measured against, so 50% gives 10 and +4 gives
// 24. The two flags are positional, sprites before rich.
std::vector<TextElement> Parse(std::string_view text, bool sprites = false, bool rich = true) {
    RichTextParser::Options o;
    o.fontSize = 20;
    o.sprites = sprites;
    o.richText = rich;
    std::vector<TextElement> out;
    RichTextParser::Parse(text, o, out);
    return out;
}

// Flattens the elements into one string so that a whole parse can be compared at once. A sprite
// has no character of its own to show and appears as '#'.
std::u32string Codepoints(const std::vector<TextElement>& elements) {
    std::u32string s;
    for (const auto& e : elements) s.push_back(e.kind == TextElement::Kind::Sprite ? U'#' : e.codepoint);
    return s;
}

TEST(RichTextParserTest, KnownTagsVanishAndOtherTextStays) {
    struct Case {
        const char* text;
        const char32_t* shown;
    };
    // Whatever is not a valid known tag stays as text, and the parser goes on right behind the
    // failed '<'. In "<<b>x" the first '<' is therefore shown and the "<b>" after it still works.
    const Case cases[] = {
        {"<b>攻击</b>力", U"攻击力"},
        {"<color=#FF0000>+10</color>", U"+10"},
        {"<color=#21B8FF>「名」</color>", U"「名」"},
        {"<size=31>[1 - 2]</size>", U"[1 - 2]"},
        {"<B><I>x</I></B>", U"x"},                      // names are case-insensitive
        {"<color=\"red\">x</color>", U"x"},             // quoted values
        {"<E=关键词>护盾</E>", U"<E=关键词>护盾</E>"},  // not a tag of the text: shown as written
        {"a < b > c", U"a < b > c"},
        {"<color=#GG0000>x</color>",
         U"<color=#GG0000>x"},  // a bad colour is no tag; the stray close is dropped
        {"<size=abc>x", U"<size=abc>x"},
        {"x</b></color></size>", U"x"},  // stray closing tags never show
        {"<<b>x", U"<x"},
        {"<sprite=2>", U"<sprite=2>"},  // sprites only where the component shows them
        {"<>", U"<>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Codepoints(Parse(c.text)), std::u32string(c.shown)) << c.text;
}

TEST(RichTextParserTest, StylesNestAndUnwind) {
    // The six elements are the letters a to f. Closing the size at d brings back 20 while the
    // colour around it stays, so each closing tag undoes only its own kind. "e" comes after both
    // outer tags have closed and is plain again.
    auto e = Parse("<b>a<color=#00FF00>b<size=40>c</size>d</color></b>e<size=50%>f");
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].style, FontStyle::Bold);
    EXPECT_FALSE(e[0].hasColor);
    EXPECT_TRUE(e[1].hasColor);
    EXPECT_EQ(e[1].color, Color::FromBytes(0, 255, 0));
    EXPECT_FLOAT_EQ(e[2].size, 40);
    EXPECT_FLOAT_EQ(e[3].size, 20);
    EXPECT_TRUE(e[3].hasColor);
    EXPECT_EQ(e[4].style, FontStyle::Normal);
    EXPECT_FALSE(e[4].hasColor);
    EXPECT_FLOAT_EQ(e[5].size, 10);  // percent of the current size
    // Unclosed tags last to the end.
    auto u = Parse("<i>x<size=+4>y");
    EXPECT_EQ(u[1].style, FontStyle::Italic);
    EXPECT_FLOAT_EQ(u[1].size, 24);
}

TEST(RichTextParserTest, ColourValues) {
    // Three or four hex digits are doubled one by one, so #f008 means FF 00 00 88. Five digits fit
    // no form and give no colour, as does a name that is not known.
    EXPECT_EQ(RichTextParser::ParseColor("#FD32C1"), Color::FromBytes(0xFD, 0x32, 0xC1));
    EXPECT_EQ(RichTextParser::ParseColor("#00000000"), Color::FromBytes(0, 0, 0, 0));
    EXPECT_EQ(RichTextParser::ParseColor("#f00"), Color::FromBytes(255, 0, 0));
    EXPECT_EQ(RichTextParser::ParseColor("#f008"), Color::FromBytes(255, 0, 0, 0x88));
    EXPECT_EQ(RichTextParser::ParseColor("Yellow"), Color::FromBytes(255, 255, 0));
    EXPECT_FALSE(RichTextParser::ParseColor("#12345"));
    EXPECT_FALSE(RichTextParser::ParseColor("#"));
    EXPECT_FALSE(RichTextParser::ParseColor("chartreuse"));
}

TEST(RichTextParserTest, SpritesAndLineBreaks) {
    auto e = Parse("<sprite=3>12\n<sprite=\"0\">", true);
    // The five elements are a sprite, "1", "2", the line break and a sprite; a line break takes an
    // element of its own. A negative or non-numeric index makes the tag plain text.
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].kind, TextElement::Kind::Sprite);
    EXPECT_EQ(e[0].sprite, 3);
    EXPECT_EQ(e[3].kind, TextElement::Kind::LineBreak);
    EXPECT_EQ(e[4].sprite, 0);
    EXPECT_EQ(Codepoints(Parse("<sprite=-1><sprite=x>", true)), U"<sprite=-1><sprite=x>");
}

TEST(RichTextParserTest, PlainModeShowsTags) {
    EXPECT_EQ(Codepoints(Parse("<b>x</b>", false, false)), U"<b>x</b>");
}

TEST(RichTextParserTest, InvalidUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string shown;
    };
    // Each byte that cannot be decoded gives one U+FFFD, and decoding resumes at the next byte, so
    // the 'a' after FF survives. The first literal is written in two pieces because "\xFFa" would
    // be read as a single, longer hex escape.
    const Case cases[] = {
        {"\xFF"
         "a",
         U"\uFFFDa"},
        {"\xE4\xB8", U"\uFFFD\uFFFD"},            // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"中", U"中"},
    };
    for (const auto& c : cases) EXPECT_EQ(Codepoints(Parse(c.bytes)), c.shown);
}

TEST(RichTextParserTest, ElementsRememberWhereTheyCameFrom) {
    auto e = Parse("<b>中</b>a");
    ASSERT_EQ(e.size(), 2u);
    // source is a byte offset into the marked-up text. "<b>" takes bytes 0 to 2, the Chinese
    // character 3 to 5 and "</b>" 6 to 9, so 'a' sits at 10.
    EXPECT_EQ(e[0].source, 3u);
    EXPECT_EQ(e[1].source, 10u);
}

}  // namespace
