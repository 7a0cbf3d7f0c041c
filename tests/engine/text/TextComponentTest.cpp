// The text components on the null backend: mesh rebuilds and the mesh hook, subclassing the text
// property, preferred sizes, and the rich-text label's sprites and outline.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/Text.h"
#include "engine/text/TextTemplates.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/templates/Template.h"
#include "tests/support/engine/EngineFixture.h"

using namespace engine;
using engine::ui::RichTextLabel;
using engine::ui::Text;
using engine::ui::UIVertex;

namespace {

// Counts mesh builds and keeps the last vertices, the way the keyword-link text reads them.
class RecordingText : public Text {
  public:
    // Goes up once per OnPopulateMesh call, which lets a test tell a rebuild from a reused mesh.
    int builds = 0;
    // A copy, so it still shows the last build whatever the component does with its own vertices.
    std::vector<UIVertex> seen;

  protected:
    void OnPopulateMesh(std::vector<UIVertex>& vertices) override {
        ++builds;
        seen = vertices;
    }
};

// Expands its own markup before the engine text sees it, as a subclass overriding the text property.
class HighlightText : public Text {
  public:
    // Returns the expanded markup, not the string that was passed to set_text.
    const std::string& text() const override { return Text::text(); }
    // Replaces the tags in one pass from left to right and copies other bytes unchanged. Going
    // byte by byte does not harm UTF-8, since '<' never occurs inside a multi-byte character. Near
    // the end of the string compare looks only at the bytes that are left, so a cut-off tag is
    // copied as text.
    void set_text(std::string value) override {
        std::string out;
        for (size_t i = 0; i < value.size();) {
            if (value.compare(i, 3, "<H>") == 0) {
                out += "<b><color=#FD32C1>";
                i += 3;
            } else if (value.compare(i, 4, "</H>") == 0) {
                // Closed in the reverse order of opening, so the tags stay properly nested.
                out += "</color></b>";
                i += 4;
            } else {
                out += value[i++];
            }
        }
        // The base setter must get the expanded text, because it is what stores the string and
        // what the mesh is built from.
        Text::set_text(std::move(out));
    }
};

class TextComponentTest : public quor::test::EngineTest {
  protected:
    // The default rect is large enough that the short texts here neither wrap nor get cut; tests
    // of those effects pass or set a smaller one. The game object holds the component, so the
    // returned pointer must not be deleted.
    template <class T>
    T* Make(Vector2 size = {300, 200}) {
        GameObject* go = GameObject::CreateUI("Text");
        go->transform()->set_sizeDelta(size);
        auto* t = go->AddComponent<T>();
        t->set_fontSize(20);
        return t;
    }
    // Each call makes a texture of its own, so comparing texture pointers tells which sprite a
    // quad uses. The tests look at the size and the texture, never at the colour.
    static std::shared_ptr<Sprite> SolidSprite(int w, int h, uint32_t rgba) {
        return Sprite::Create(std::make_shared<Texture2D>(PixelBuffer(w, h, rgba)));
    }
};

TEST_F(TextComponentTest, TheMeshHookSeesEachBuildOnce) {
    auto* t = Make<RecordingText>();
    t->set_text("<b>攻击</b>力\n<color=#FF0000>+10</color>");
    // Asking for the count is what triggers the build. Six visible characters with four vertices
    // each make 24; tags and the line break add none.
    EXPECT_EQ(t->vertexCount(), 24);
    EXPECT_EQ(t->builds, 1);
    EXPECT_EQ(t->seen.size(), 24u);
    t->mesh();
    t->set_text("<b>攻击</b>力\n<color=#FF0000>+10</color>");  // the same text changes nothing
    EXPECT_EQ(t->vertexCount(), 24);
    EXPECT_EQ(t->builds, 1);

    // Only marks the mesh as outdated; the rebuild happens in the mesh() call that follows.
    t->SetVerticesDirty();
    t->mesh();
    EXPECT_EQ(t->builds, 2);

    t->set_color(Color::FromBytes(0, 255, 0));
    t->mesh();
    EXPECT_EQ(t->builds, 3);
    EXPECT_EQ(t->seen[0].color, Color::FromBytes(0, 255, 0));
    // Vertex 12 starts quad 3, the '+', which is the first character inside the colour tag.
    EXPECT_EQ(t->seen[12].color, Color::FromBytes(255, 0, 0));  // the tagged part keeps its tag colour

    // A new rect size lays the text out again, without being told.
    t->transform()->set_sizeDelta({20, 200});
    // The rect was changed on the transform, not on the text, so the component has to notice it
    // when asked for its mesh. Wrapping moves quads but adds none, hence still 24.
    EXPECT_EQ(t->vertexCount(), 24);
    EXPECT_EQ(t->builds, 4);
    EXPECT_GT(t->mesh().lines.size(), 2u);  // now wrapped
}

TEST_F(TextComponentTest, OnMeshBuiltGetsTheFinalVertices) {
    auto* t = Make<Text>();
    size_t count = 0;
    // The hook gives access to the vertices without a subclass. It captures a local by reference,
    // so the text must not be rebuilt after this test has returned.
    t->onMeshBuilt = [&](const std::vector<UIVertex>& v) { count = v.size(); };
    t->set_text("中文\n测试");
    t->mesh();
    EXPECT_EQ(count, 16u);
}

TEST_F(TextComponentTest, ASubclassCanRewriteTheTextItShows) {
    auto* t = Make<HighlightText>();
    t->set_text("伤害<H>+10</H>");
    EXPECT_EQ(t->text(), "伤害<b><color=#FD32C1>+10</color></b>");
    // The added tags make no quads, which leaves five characters. Quad 2 is the '+', the first one
    // inside the highlight, and its first vertex is 2 * 4.
    ASSERT_EQ(t->vertexCount(), 5 * 4);
    EXPECT_EQ(t->vertices()[2 * 4].color, Color::FromBytes(0xFD, 0x32, 0xC1));
    EXPECT_EQ(t->vertices()[0].color, Color::white());
}

TEST_F(TextComponentTest, TruncationFollowsTheRectAndTheSetting) {
    auto* t = Make<Text>({300, 30});
    t->set_text("第一行\n第二行\n第三行");
    const int shown = t->vertexCount();
    EXPECT_EQ(shown, 12);  // one line of 20-unit text fits in 30 units
    t->set_verticalOverflow(ui::VerticalWrapMode::Overflow);
    // Changing the overflow setting alone must cause a rebuild: all three lines of three
    // characters now show, 9 * 4 = 36.
    EXPECT_EQ(t->vertexCount(), 36);
}

TEST_F(TextComponentTest, PreferredSizesFollowTheText) {
    auto* t = Make<Text>({300, 100});
    // The sizes are read through ILayoutElement, the interface through which a layout asks for
    // them.
    ui::ILayoutElement* e = t;
    t->set_text("中文");
    // Both characters have the same width, so half the total is the advance of one; the later
    // widths are multiples of it.
    const float one = e->preferredWidth() / 2;
    EXPECT_GT(one, 15);
    const float lineBox = e->preferredHeight();
    t->set_text("中文中文");
    EXPECT_FLOAT_EQ(e->preferredWidth(), one * 4);
    EXPECT_FLOAT_EQ(e->preferredHeight(), lineBox);
    // The height wraps at the rect's width, the width never does.
    t->transform()->set_sizeDelta({one * 2 + 1, 100});
    // The rect now holds two characters per line, with 1 unit to spare against rounding, so four
    // characters need two lines.
    EXPECT_GT(e->preferredHeight(), lineBox * 1.5f);
    EXPECT_FLOAT_EQ(e->preferredWidth(), one * 4);
    t->set_fontSize(40);
    // Glyphs at size 40 are measured anew and not scaled up from 20, so the width is only about
    // twice as large.
    EXPECT_NEAR(e->preferredWidth(), one * 8, 2);
    t->set_fontSize(-3);
    EXPECT_EQ(t->fontSize(), 0);
}

TEST_F(TextComponentTest, SpriteTagsAreLabelMarkupOnly) {
    auto* label = Make<RichTextLabel>();
    label->set_spriteSheet(
        {SolidSprite(8, 8, 0xFF0000FF), SolidSprite(8, 8, 0xFF00FF00), SolidSprite(20, 10, 0xFFFF0000)});
    label->set_text("<sprite=2>12");
    const auto& m = label->mesh();
    // One quad for the sprite and one for each digit. The sprite comes first, so vertices 0 to 3
    // are its corners, running clockwise from the top-left, and vertex 4 begins the "1".
    ASSERT_EQ(m.quadCount(), 3);
    EXPECT_EQ(m.isSprite[0], 1);
    EXPECT_EQ(m.textures[0], label->spriteSheet()[2]->texture());
    const float boxHeight = m.vertices[0].position.y - m.vertices[3].position.y;
    const float boxWidth = m.vertices[1].position.x - m.vertices[0].position.x;
    EXPECT_NEAR(boxHeight, m.lines[0].ascent + m.lines[0].descent, 0.01);  // the line box of its size
    // The 20x10 sprite is scaled to the height of the line and keeps its 2:1 shape.
    EXPECT_NEAR(boxWidth, boxHeight * 2, 0.01);                            // the sprite's aspect
    EXPECT_GE(m.vertices[4].position.x, m.vertices[1].position.x - 1);     // "1" follows it

    // A sprite index outside the sheet takes its place without a picture.
    label->set_text("<sprite=7>1");
    ASSERT_EQ(label->mesh().quadCount(), 2);
    // The quad is kept with a null texture, so the quads after it still match their characters.
    // Code that draws the mesh has to expect that null.
    EXPECT_EQ(label->mesh().textures[0], nullptr);

    // The UI text shows sprite tags as written.
    auto* text = Make<Text>();
    text->set_text("<sprite=2>");
    // All ten characters of the tag are drawn as ordinary text.
    EXPECT_EQ(text->vertexCount(), 10 * 4);
}

TEST_F(TextComponentTest, LabelsWithoutASheetUseTheDefaultOne) {
    auto icon = SolidSprite(8, 8, 0xFF00FF00);
    // The default sheet is shared by all labels that have none of their own, so it outlives this
    // test unless it is reset.
    RichTextLabel::SetDefaultSpriteSheet({icon});
    auto* label = Make<RichTextLabel>();
    label->set_text("<sprite=0>");
    ASSERT_EQ(label->mesh().quadCount(), 1);
    EXPECT_EQ(label->mesh().textures[0], icon->texture());
    // Puts the shared sheet back to empty, so that later tests do not pick up this icon.
    RichTextLabel::SetDefaultSpriteSheet({});
}

TEST_F(TextComponentTest, OutlineWidthIsClampedAndRelativeToTheFontSize) {
    auto* label = Make<RichTextLabel>();
    label->set_fontSize(42);
    label->set_outlineWidth(0.22f);
    // The thickness is the width times the font size divided by 8, here 0.22 * 42 / 8 = 1.155
    // units.
    EXPECT_NEAR(label->outlineThickness(), 0.22f * 42 / 8, 1e-4);
    label->set_outlineWidth(3);
    // Widths are clamped to the range 0 to 1, so 3 becomes 1 and -1 becomes 0.
    EXPECT_FLOAT_EQ(label->outlineWidth(), 1);
    label->set_outlineWidth(-1);
    EXPECT_FLOAT_EQ(label->outlineWidth(), 0);
    label->set_fontSize(40.5f);
    EXPECT_FLOAT_EQ(label->fontSize(), 40.5f);
}

TEST_F(TextComponentTest, TemplatesBuildAndSaveTexts) {
    // Makes the component types "Text" and "RichTextLabel" known to the templates, so it has to
    // run before Instantiate.
    ui::TextTemplates::Register();
    // In nlohmann::json a braced list made up only of string-and-value pairs becomes an object,
    // and other lists become arrays. The extra pair of braces around each component is what makes
    // "components" an array, even with a single entry.
    nlohmann::json tree = {{"name", "Root"},
                           {"rect", {{"sizeDelta", {300, 100}}}},
                           {"children",
                            {{{"name", "Text_Name"},
                              {"components",
                               {{{"type", "Text"},
                                 {"text", "名字"},
                                 {"fontSize", 30},
                                 {"alignment", "MiddleCenter"},
                                 {"verticalOverflow", "Overflow"},
                                 {"color", {1, 0, 0, 1}}}}}},
                             {{"name", "Label"},
                              {"components",
                               {{{"type", "RichTextLabel"},
                                 {"text", "<sprite=1>"},
                                 {"fontSize", 42.5},
                                 {"outlineWidth", 0.22},
                                 {"outlineColor", {0, 0, 0, 0.5}}}}}}}}};
    GameObject* root = ui::Template::Instantiate(tree, nullptr, "test");
    ASSERT_NE(root, nullptr);
    auto* t = root->transform()->Find("Text_Name")->gameObject()->GetComponent<Text>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text(), "名字");
    EXPECT_EQ(t->fontSize(), 30);
    EXPECT_EQ(t->alignment(), ui::TextAnchor::MiddleCenter);
    EXPECT_EQ(t->verticalOverflow(), ui::VerticalWrapMode::Overflow);
    EXPECT_EQ(t->color(), Color::red());
    auto* l = root->transform()->Find("Label")->gameObject()->GetComponent<RichTextLabel>();
    ASSERT_NE(l, nullptr);
    EXPECT_FLOAT_EQ(l->fontSize(), 42.5f);
    EXPECT_FLOAT_EQ(l->outlineWidth(), 0.22f);
    EXPECT_FLOAT_EQ(l->outlineColor().a, 0.5f);

    // Saving writes the same fields back.
    nlohmann::json saved = ui::Template::Serialize(*root);
    GameObject* again = ui::Template::Instantiate(saved, nullptr, "again");
    auto* t2 = again->transform()->Find("Text_Name")->gameObject()->GetComponent<Text>();
    ASSERT_NE(t2, nullptr);
    EXPECT_EQ(t2->text(), "名字");
    EXPECT_EQ(t2->fontSize(), 30);
    EXPECT_EQ(t2->alignment(), ui::TextAnchor::MiddleCenter);
}

}  // namespace
