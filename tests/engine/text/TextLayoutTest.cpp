// Text layout: the glyph-quad contract, line breaking (CJK and Latin), overflow, alignment and sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"

using namespace engine;
using engine::text::Font;
using engine::text::FontLibrary;
using engine::text::FontStyle;
using engine::text::TextLayout;
using engine::text::TextMesh;
using engine::text::TextSettings;

namespace {

class TextLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NO_THROW(font_ = FontLibrary::DefaultFont()) << "the CJK font (fonts-noto-cjk) is needed";
        settings_.font = font_;
        settings_.fontSize = 20;
    }
    TextMesh Build(std::string_view text, Rect rect = {0, -200, 400, 200}) {
        TextMesh m;
        TextLayout::Build(text, settings_, rect, m);
        return m;
    }
    // The quad's box from its four vertices (top-left, top-right, bottom-right, bottom-left).
    static Rect Quad(const TextMesh& m, int q) {
        const auto* v = &m.vertices[static_cast<size_t>(q) * 4];
        return Rect::MinMax(v[0].position.x, v[2].position.y, v[1].position.x, v[0].position.y);
    }
    float Advance(char32_t c, float size = 20, FontStyle style = FontStyle::Normal) {
        auto [face, scale] = font_->FaceFor(size, style);
        return face->GetGlyph(c).advance * scale;
    }
    text::FontFace& Face(int size = 20) { return font_->Face(size, FontStyle::Normal); }

    std::shared_ptr<Font> font_;
    TextSettings settings_;
};

TEST_F(TextLayoutTest, FindsAChineseFaceThatHasTheGlyphs) {
    EXPECT_NE(font_->familyName().find("CJK"), std::string::npos) << font_->familyName();
    for (char32_t c : std::u32string(U"中文测试攻击力「」，"))
        EXPECT_TRUE(Face().HasGlyph(c)) << static_cast<unsigned>(c);
}

// One quad per character other than '\n', in text order; tags and line breaks make none.
TEST_F(TextLayoutTest, OneQuadPerVisibleCharacterInTextOrder) {
    TextMesh m = Build("<b>攻击</b>力\n<color=#FF0000>+10</color>");
    ASSERT_EQ(m.quadCount(), 6);
    ASSERT_EQ(m.vertices.size(), 24u);
    ASSERT_EQ(m.lines.size(), 2u);
    EXPECT_EQ(m.lines[0].quadCount, 3);
    EXPECT_EQ(m.lines[1].firstQuad, 3);
    // Along a line the quads move right; the second line lies below the first.
    for (int q : {1, 2, 4, 5}) EXPECT_GT(Quad(m, q).xMin(), Quad(m, q - 1).xMin()) << q;
    EXPECT_LT(Quad(m, 3).yMax(), Quad(m, 0).yMin());
    EXPECT_NEAR(Quad(m, 3).xMin(), Quad(m, 0).xMin(), 3);
    // Each quad's vertices: top-left, top-right, bottom-right, bottom-left.
    const auto* v = &m.vertices[0];
    EXPECT_EQ(v[0].position.y, v[1].position.y);
    EXPECT_EQ(v[1].position.x, v[2].position.x);
    EXPECT_EQ(v[2].position.y, v[3].position.y);
    EXPECT_EQ(v[3].position.x, v[0].position.x);
    EXPECT_GT(v[0].position.y, v[3].position.y);
    // Colour tags tint their quads; the rest keeps the text's colour.
    for (int q = 0; q < 6; ++q) {
        Color c = m.vertices[static_cast<size_t>(q) * 4].color;
        EXPECT_EQ(c, q < 3 ? Color::white() : Color::FromBytes(255, 0, 0)) << q;
    }
    // Bold glyphs advance as the wider bold rasterisation does.
    EXPECT_FLOAT_EQ(m.lines[0].width, Advance(U'攻', 20, FontStyle::Bold) +
                                          Advance(U'击', 20, FontStyle::Bold) + Advance(U'力'));
    EXPECT_GT(Advance(U'攻', 20, FontStyle::Bold), Advance(U'攻'));
}

TEST_F(TextLayoutTest, BlanksAndCarriageReturnsStillCountAsQuads) {
    struct Case {
        const char* text;
        int quads;
    };
    const Case cases[] = {
        {"a b", 3},
        {"a\r\nb", 3},
        {"\n\n", 0},
        {"　　　　x", 5},  // ideographic spaces
        {"<size=31>[1\xC2\xA0-\xC2\xA0"
         "2]</size>",
         7},
        {"<E=Url>x</E>", 12},
        {"", 0},
        {"\xFF"
         "a",
         2},
    };
    for (const auto& c : cases) EXPECT_EQ(Build(c.text).quadCount(), c.quads) << c.text;
    // A blank quad has no height, sits on the baseline and is as wide as the advance.
    TextMesh m = Build("a b");
    Rect space = Quad(m, 1);
    EXPECT_EQ(space.height, 0);
    EXPECT_FLOAT_EQ(space.width, Advance(U' '));
    EXPECT_EQ(m.textures[1], nullptr);
    EXPECT_FLOAT_EQ(space.y, m.lines[0].baseline);
}

// The keyword-link text maps a run at tag-free position s after b line breaks to vertex 4 * (s - b).
TEST_F(TextLayoutTest, VertexIndexOfARunFollowsTheTagFreePosition) {
    TextMesh m = Build("<b>ab</b>\n\n<b><color=#21B8FF>「链接」</color></b>");
    const int s = 4, b = 2;  // "ab\n\n「": the bracket is character 4
    ASSERT_EQ(m.quadCount(), 6);
    int first = 4 * (s - b);
    ASSERT_EQ(m.lines.size(), 3u);
    EXPECT_EQ(m.lines[1].quadCount, 0);
    EXPECT_EQ(4 * m.lines[2].firstQuad, first);  // the third line starts with the bracket
    EXPECT_EQ(m.vertices[static_cast<size_t>(first)].color, Color::FromBytes(0x21, 0xB8, 0xFF));
    EXPECT_LT(m.vertices[static_cast<size_t>(first)].position.y, m.lines[0].baseline);
}

TEST_F(TextLayoutTest, CjkWrapsBetweenAnyTwoCharacters) {
    const float a = Advance(U'中');
    settings_.fontSize = 20;
    TextMesh m = Build("中文中文中文中文中文", {0, -300, a * 4 + 1, 300});
    ASSERT_EQ(m.quadCount(), 10);
    ASSERT_EQ(m.lines.size(), 3u);
    EXPECT_EQ(m.lines[0].quadCount, 4);
    EXPECT_EQ(m.lines[1].quadCount, 4);
    EXPECT_EQ(m.lines[2].quadCount, 2);
    for (int q = 0; q < 10; ++q) EXPECT_LE(Quad(m, q).xMax(), a * 4 + 1) << q;
}

TEST_F(TextLayoutTest, ClosingPunctuationNeverStartsALine) {
    const float a = Advance(U'中');
    TextMesh m = Build("中文中文，好", {0, -300, a * 4 + 1, 300});
    ASSERT_EQ(m.lines.size(), 2u);
    // "，" does not fit on the first line and may not start the second, so "文" moves down with it.
    EXPECT_EQ(m.lines[0].quadCount, 3);
    EXPECT_EQ(m.lines[1].quadCount, 3);
}

TEST_F(TextLayoutTest, LatinWrapsAtSpacesAndCutsOverlongWords) {
    float hello = 0, world = 0;
    for (char32_t c : std::u32string(U"hello ")) hello += Advance(c);
    for (char32_t c : std::u32string(U"world")) world += Advance(c);
    TextMesh m = Build("hello world", {0, -300, std::max(hello, world) + 2, 300});
    ASSERT_EQ(m.lines.size(), 2u);
    EXPECT_EQ(m.lines[1].firstQuad, 6);  // "world" starts the second line; the space hangs on the first
    EXPECT_NEAR(Quad(m, 6).xMin(), 0, 3);

    // A no-break space joins its neighbours.
    TextMesh nb = Build("hello wor\xC2\xA0ld", {0, -300, hello + Advance(U'w') * 3, 300});
    ASSERT_EQ(nb.lines.size(), 2u);
    EXPECT_EQ(nb.lines[1].firstQuad, 6);

    // A word longer than the line is cut where it overflows.
    TextMesh cut = Build("abcdefghijklmnop", {0, -300, Advance(U'a') * 5, 300});
    EXPECT_GT(cut.lines.size(), 2u);
    EXPECT_EQ(cut.quadCount(), 16);
}

TEST_F(TextLayoutTest, HorizontalOverflowKeepsOneLine) {
    settings_.horizontalOverflow = ui::HorizontalWrapMode::Overflow;
    TextMesh m = Build("中文中文中文中文中文", {0, -300, 40, 300});
    EXPECT_EQ(m.lines.size(), 1u);
    EXPECT_GT(Quad(m, 9).xMax(), 40);
}

TEST_F(TextLayoutTest, TruncateDropsLinesBelowTheRect) {
    const float ascent = Face().ascent(), descent = Face().descent(), lineHeight = Face().lineHeight();
    const std::string text = "一\n二\n三\n四";
    // Room for exactly two lines.
    Rect rect{0, 0, 300, ascent + lineHeight + descent + 0.25f};
    TextMesh m = Build(text, rect);
    EXPECT_EQ(m.totalLines, 4);
    EXPECT_EQ(m.lines.size(), 2u);
    EXPECT_EQ(m.quadCount(), 2);
    for (int q = 0; q < m.quadCount(); ++q) EXPECT_GE(Quad(m, q).yMin(), rect.yMin()) << q;

    settings_.verticalOverflow = ui::VerticalWrapMode::Overflow;
    EXPECT_EQ(Build(text, rect).quadCount(), 4);

    // Truncating with no room for even one line shows nothing.
    settings_.verticalOverflow = ui::VerticalWrapMode::Truncate;
    EXPECT_EQ(Build(text, {0, 0, 300, ascent}).quadCount(), 0);
}

TEST_F(TextLayoutTest, PreferredSizes) {
    const float ascent = Face().ascent(), descent = Face().descent(), lineHeight = Face().lineHeight();
    EXPECT_FLOAT_EQ(TextLayout::PreferredWidth("中文", settings_), 2 * Advance(U'中'));
    EXPECT_FLOAT_EQ(TextLayout::PreferredWidth("中\n中文中 ", settings_),
                    3 * Advance(U'中'));  // trailing space not counted
    EXPECT_FLOAT_EQ(TextLayout::PreferredHeight("中文", settings_, 1000), ascent + descent);
    EXPECT_FLOAT_EQ(TextLayout::PreferredHeight("中\n文", settings_, 1000), ascent + lineHeight + descent);
    // Wrapped at a width that holds two characters, four characters take two lines.
    EXPECT_FLOAT_EQ(TextLayout::PreferredHeight("中文中文", settings_, 2 * Advance(U'中') + 1),
                    ascent + lineHeight + descent);
    settings_.lineSpacing = 2;
    EXPECT_FLOAT_EQ(TextLayout::PreferredHeight("中\n文", settings_, 1000),
                    ascent + 2 * lineHeight + descent);
    // A larger <size> on a line makes that line taller.
    settings_.lineSpacing = 1;
    EXPECT_GT(TextLayout::PreferredHeight("<size=40>中</size>", settings_, 1000), ascent + descent + 10);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheRect) {
    const Rect rect{-150, -100, 300, 200};
    struct Case {
        ui::TextAnchor anchor;
        float wantX;  // 0 left, 0.5 centre, 1 right
        float wantY;  // 0 top, 0.5 middle, 1 bottom
    };
    const Case cases[] = {{ui::TextAnchor::UpperLeft, 0, 0},      {ui::TextAnchor::MiddleCenter, 0.5f, 0.5f},
                          {ui::TextAnchor::LowerRight, 1, 1},     {ui::TextAnchor::UpperCenter, 0.5f, 0},
                          {ui::TextAnchor::MiddleRight, 1, 0.5f}, {ui::TextAnchor::LowerLeft, 0, 1}};
    for (const auto& c : cases) {
        settings_.alignment = c.anchor;
        TextMesh m = Build("中文测试", rect);
        const Rect& b = m.bounds;
        EXPECT_NEAR(b.xMin() - rect.xMin(), (rect.width - b.width) * c.wantX, 1)
            << static_cast<int>(c.anchor);
        EXPECT_NEAR(rect.yMax() - b.yMax(), (rect.height - b.height) * c.wantY, 1)
            << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(b.width, 4 * Advance(U'中'));
    }
}

TEST_F(TextLayoutTest, SizesAboveTheRasterLimitScaleUp) {
    settings_.fontSize = 1000;
    TextMesh m = Build("中", {0, -2000, 2000, 2000});
    ASSERT_EQ(m.quadCount(), 1);
    EXPECT_GT(Quad(m, 0).height, 700);
    EXPECT_NEAR(TextLayout::PreferredWidth("中", settings_), 1000, 30);
    settings_.fontSize = 0;  // nothing breaks at size zero
    EXPECT_EQ(Build("中文").quadCount(), 2);
}

TEST_F(TextLayoutTest, SameInputGivesTheSameMesh) {
    TextMesh a = Build("<b>同样</b>的文字 and words\n第二行");
    TextMesh b = Build("<b>同样</b>的文字 and words\n第二行");
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    for (size_t i = 0; i < a.vertices.size(); ++i) {
        EXPECT_EQ(a.vertices[i].position, b.vertices[i].position);
        EXPECT_EQ(a.vertices[i].uv, b.vertices[i].uv);
    }
}

TEST_F(TextLayoutTest, GlyphsShareAtlasPagesAndPointAtTheirBitmaps) {
    TextMesh m = Build("中文中");
    ASSERT_EQ(m.quadCount(), 3);
    EXPECT_EQ(m.textures[0], m.textures[2]);
    EXPECT_EQ(m.vertices[0].uv, m.vertices[8].uv);  // the same glyph, the same bitmap
    // The bitmap under the quad has ink.
    const PixelBuffer& page = m.textures[0]->image();
    const auto& v = m.vertices;
    int x0 = static_cast<int>(v[0].uv.x * page.width()), x1 = static_cast<int>(v[2].uv.x * page.width());
    int y0 = static_cast<int>(v[0].uv.y * page.height()), y1 = static_cast<int>(v[2].uv.y * page.height());
    int inked = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) inked += PixelBuffer::Channel(page.GetPixel(x, y), 3) > 128;
    EXPECT_GT(inked, (x1 - x0) * (y1 - y0) / 8);
}

}  // namespace
