// The keyword-link text: markup expansion and link parsing, the glyph runs of links, hit rectangles from
// the glyph quads, presses through the event system, and the actions of the link keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/records/Data_Config_Explain.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Transform.h"
#include "engine/render/PixelBuffer.h"
#include "engine/ui/templates/Template.h"
#include "tests/support/Scratch.h"
#include "tests/support/engine/UiTestFixture.h"
#include "ui/seams/UiToScreens.h"
#include "ui/text/EventText.h"
#include "ui/text/EventTextKeyword.h"

namespace {

using Quor::EventText;
using Quor::EventTextKeyword;
using Quor::Data::Data_Config_Explain;
using Quor::Data::Enum_ItemQuality;
using namespace engine;
using engine::ui::TextAnchor;

// What <T> expands to. These are four real glyphs, so the text after an indent starts at vertex
// 16.
const std::string kIndent = "\u3000\u3000\u3000\u3000";

// The markup a link is shown as. Blue is the colour at rest; tests pass #FFEC00 for a pressed
// link. The corner brackets are glyphs that belong to the link, so a link showing two characters
// covers four glyphs, or 16 vertices.
std::string Link(const std::string& shown, const char* colour = "#21B8FF") {
    return std::string("<b><color=") + colour + ">「" + shown + "」</color></b>";
}

// The screens layer's popups as the links reach them: what they were asked, written into one list.
struct PopupLog final : Quor::UiToScreens {
    // Each popup call becomes one string made of its kind and its arguments, so a single
    // comparison of the list checks which popups were asked for, with what and in which order.
    void OpenSkillPopup(std::int64_t id, std::int32_t panel) override {
        calls.push_back("skill " + std::to_string(id) + " " + std::to_string(panel));
    }
    void OpenArmorTypePopup(std::int64_t id, Enum_ItemQuality::Enum q) override {
        calls.push_back("armorType " + std::to_string(id) + " " + std::to_string(static_cast<int>(q)));
    }
    void OpenArmorPopup(std::int64_t slot) override { calls.push_back("armor " + std::to_string(slot)); }
    void OpenGeneraterPopup(const std::string& name) override { calls.push_back("generater " + name); }
    void OpenSummonedPopup(const std::string& name) override { calls.push_back("summoned " + name); }
    void OpenKeywordPopup(const std::string& term, const std::string& text) override {
        calls.push_back("keyword " + term + " " + text);
    }
    // These three are not reached by links; they are here because the interface demands them, and
    // they record nothing.
    std::vector<Quor::PropertyFilter*> PropertyFilterRows() override { return {}; }
    std::optional<int> ConfigSkillIndex() override { return std::nullopt; }
    void ClearConfigSkillCell(int) override {}

    std::vector<std::string> calls;
};

class EventTextTest : public quor::test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // Keeps taps on web links from opening a browser during the test run; lastOpenedURL still
        // tells which address was asked for.
        Application::SetOpenURLEnabled(false);
        auto glossary = std::make_shared<Data_Config_Explain>();
        // The one term with an explanation. Tests that expect a keyword popup have to use it, as a
        // term without an entry opens none.
        glossary->m_serializedDict_explain["眩晕"] = "无法行动";
        Data_Config_Explain::SetInstance(glossary);
    }
    void TearDown() override {
        // The glossary is installed for the whole process, so it must be taken out again or later
        // tests would see it.
        Data_Config_Explain::ResetInstance();
        UiTest::TearDown();
    }

    // A left-aligned, wrapping text of size 28 at `r` (lower-left corner, screen pixels).
    EventText* MakeText(Rect r = {20, 600, 500, 300}) {
        GameObject* go = Box("EventText", root(), r);
        auto* t = go->AddComponent<EventText>();
        t->set_fontSize(28);
        return t;
    }

    // The screen point at the middle of glyph quad `q`.
    static Vector2 QuadCentre(EventText* t, int q) {
        // A glyph has four vertices in a row, so glyph q begins at 4 × q, and its first and third
        // corners span it.
        const auto& v = t->vertices();
        Vector2 a = v[static_cast<size_t>(q) * 4].position;      // top-left
        Vector2 c = v[static_cast<size_t>(q) * 4 + 2].position;  // bottom-right
        Vector2 mid{(a.x + c.x) / 2, (a.y + c.y) / 2};
        // Glyphs without ink are flat; aim a little above the baseline for them.
        if (a.y == c.y) mid.y += 4;
        // Vertices are in the text's local space, while presses are given in screen points.
        return t->transform()->TransformPoint(mid);
    }
    static Vector2 LocalOf(EventText* t, Vector2 screen) {
        return t->transform()->InverseTransformPoint(screen);
    }
    // A wrapped link has several rectangles, and one without any, such as a link that is cut off,
    // contains no point.
    static bool InAnyRect(const EventText::EventItem& item, Vector2 local) {
        for (const Rect& r : item.m_list_eventRect)
            if (r.Contains(local)) return true;
        return false;
    }
    // Every glyph of `item`'s run lies in one of its rectangles, and every other glyph of the text in none.
    static void ExpectRectsCoverExactlyTheRun(EventText* t, const EventText::EventItem& item) {
        const int quads = t->vertexCount() / 4;
        for (int q = 0; q < quads; ++q) {
            // Both ends are vertex indices and the end is exclusive: 8 to 24 means glyphs 2 to 5.
            bool inRun = q >= item.m_startVert / 4 && q < item.m_endVert / 4;
            EXPECT_EQ(InAnyRect(item, LocalOf(t, QuadCentre(t, q))), inRun) << "glyph " << q;
        }
    }
    void Tap(Vector2 p) {
        Down(p);
        Up(p);
    }

    // Must be declared before the seam: members are destroyed in reverse order, so the seam is
    // taken down while the log it points to still exists.
    PopupLog popups_;
    Quor::ScopedSeam<Quor::UiToScreens> usePopups_{&popups_};
};

// ============================================================================================
// Markup and link parsing
// ============================================================================================

struct ExpectedLink {
    std::string key, shown, params1;
    // Absent when the body gives no second parameter, which is not the same as an empty one.
    std::optional<std::string> params2;
};

struct ParseCase {
    const char* name;
    std::string input;
    std::string shown;
    std::vector<ExpectedLink> links;  // list order: last link of the text first
};

TEST_F(EventTextTest, ParsesLinksAndExpandsMarkup) {
    // A body is split at its underscores. One part serves as shown text and first parameter, two
    // parts are shown text and parameter, and a third becomes the second parameter: 火球术_1001_4
    // gives "火球术", "1001" and "4". A key must be non-empty and free of spaces, otherwise the tag
    // stays in the text as written.
    const std::vector<ParseCase> cases = {
        {"skill link with two parameters",
         "释放<E=玩家技能>火球术_1001_4</E>。",
         "释放" + Link("火球术") + "。",
         {{"玩家技能", "火球术", "1001", "4"}}},
        {"one part is shown text and parameter",
         "<E=关键词>眩晕</E>",
         Link("眩晕"),
         {{"关键词", "眩晕", "眩晕", std::nullopt}}},
        {"two parts",
         "<E=装备实体>烈焰之铠_123456789012</E>",
         Link("烈焰之铠"),
         {{"装备实体", "烈焰之铠", "123456789012", std::nullopt}}},
        {"links listed from the last to the first",
         "<E=生成物>火墙</E>与<E=召唤物>骷髅</E>",
         Link("火墙") + "与" + Link("骷髅"),
         {{"召唤物", "骷髅", "骷髅", std::nullopt}, {"生成物", "火墙", "火墙", std::nullopt}}},
        {"a body may span lines",
         "<E=关键词>第一行\n第二行</E>",
         Link("第一行\n第二行"),
         {{"关键词", "第一行\n第二行", "第一行\n第二行", std::nullopt}}},
        {"the shortest body wins",
         "<E=关键词>甲</E>乙</E>",
         Link("甲") + "乙</E>",
         {{"关键词", "甲", "甲", std::nullopt}}},
        {"a key with a space is no link", "<E=关 键>甲</E>", "<E=关 键>甲</E>", {}},
        {"a key with an ideographic space is no link", "<E=关\u3000键>甲</E>", "<E=关\u3000键>甲</E>", {}},
        {"an empty key is no link", "<E=>甲</E>", "<E=>甲</E>", {}},
        {"an unknown key still parses", "<E=未知>甲</E>", Link("甲"), {{"未知", "甲", "甲", std::nullopt}}},
        {"indent and highlight",
         "<T>获得<H>50</H>金币",
         kIndent + "获得<b><color=#FD32C1>50</color></b>金币",
         {}},
        {"other tags pass through",
         "<b>粗</b><size=31>大</size><color=#FF0000>红</color>",
         "<b>粗</b><size=31>大</size><color=#FF0000>红</color>",
         {}},
        {"highlight inside a text with links",
         "<T><H>注意</H><E=关键词>眩晕</E>",
         kIndent + "<b><color=#FD32C1>注意</color></b>" + Link("眩晕"),
         {{"关键词", "眩晕", "眩晕", std::nullopt}}},
        // Web addresses keep their "_": only the first one separates the shown text.
        {"a web address keeps its underscores",
         "<E=Url>用户协议_https://example.com/terms_of_use_v2</E>",
         Link("用户协议"),
         {{"Url", "用户协议", "https://example.com/terms_of_use_v2", std::nullopt}}},
        {"a web address without shown text",
         "<E=Url>https://example.com</E>",
         Link("https://example.com"),
         {{"Url", "https://example.com", "https://example.com", std::nullopt}}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EventText* t = MakeText();
        t->set_text(c.input);
        EXPECT_EQ(t->text(), c.shown);
        // Asserted because the loop below indexes both lists by the same number.
        ASSERT_EQ(t->eventItems().size(), c.links.size());
        for (size_t i = 0; i < c.links.size(); ++i) {
            const EventText::EventItem& item = *t->eventItems()[i];
            EXPECT_EQ(item.m_eventKey, c.links[i].key);
            EXPECT_EQ(item.m_showString, c.links[i].shown);
            EXPECT_EQ(item.m_eventParams1, c.links[i].params1);
            EXPECT_EQ(item.m_eventParams2, c.links[i].params2);
        }
    }
}

TEST_F(EventTextTest, AllStringKeepsLinksInMarkupForm) {
    EventText* t = MakeText();
    t->set_text("<T><E=关键词>眩晕</E>");
    // The indent is already expanded but the link tags are kept, because a press renders the text
    // again from this string with other link colours.
    EXPECT_EQ(t->allString(), kIndent + "<E=关键词>眩晕</E>");
}

TEST_F(EventTextTest, ABodyWithFourPartsThrowsAndChangesNothing) {
    EventText* t = MakeText();
    // Starts from working links, so there is a state that a refused text could damage.
    t->set_text("<E=关键词>眩晕</E>和<E=玩家技能>火球术_1001_4</E>");
    const std::string shownBefore = t->text();
    const std::string allBefore = t->allString();
    // Copies the list of link pointers, so the comparison below asks for the same link objects and
    // not merely for equal contents.
    const auto itemsBefore = t->eventItems();

    // The first text has a good link in front of the bad one, so parsing has to finish before any
    // of the kept state is replaced. The second has five parts.
    for (const char* bad : {"<E=关键词>好</E><E=玩家技能>火_球_1001_4</E>", "<E=玩家技能>a_1_2_3_4</E>"}) {
        try {
            t->set_text(bad);
            ADD_FAILURE() << "no error for " << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "event string formmat is wrong!");
        }
        EXPECT_EQ(t->text(), shownBefore);
        EXPECT_EQ(t->allString(), allBefore);
        EXPECT_EQ(t->eventItems(), itemsBefore);
    }
    // The old links still work: pressing one re-renders from the kept text without another error.
    EXPECT_NO_THROW(t->set_CurrentEventItem(t->eventItems()[1]));
    EXPECT_NE(t->text().find(Link("眩晕", "#FFEC00")), std::string::npos);
    t->RefreshHitAreas();
    EXPECT_FALSE(t->eventItems()[1]->m_list_eventRect.empty());
}

// ============================================================================================
// Glyph runs of links
// ============================================================================================

struct RunCase {
    const char* name;
    std::string input;
    // Four times the number of glyphs before the link's opening bracket, and the same after its
    // closing one.
    int startVert, endVert;  // of the first link of the text (last in the list)
    // Places of the line breaks in the text without its tags, counted from zero. They are needed
    // because a line break takes up a place but makes no glyph.
    std::vector<int> newLines;
};

TEST_F(EventTextTest, LinksMapToTheirGlyphRuns) {
    // In "ab", two breaks, then 「cd」, the bracket is at place 4, behind two breaks, so it is glyph
    // 2 and the run is 8 to 24. In "<u>x</u>" the tag is not markup to the text, so all eight
    // characters are glyphs and the link starts at 32.
    const std::vector<RunCase> cases = {
        {"at the start", "<E=关键词>眩晕</E>后", 0, 16, {}},
        // Position 4 after two line breaks: 4 x (4 - 2).
        {"after two line breaks", "ab\n\n<E=关键词>cd</E>", 8, 24, {2, 3}},
        {"other corner-bracket runs before it", "「注」<E=关键词>cd</E>「尾」", 12, 28, {}},
        {"tags make no glyphs", "<b>加粗</b><color=#FF0000>红</color><H>亮</H><E=关键词>x</E>", 16, 28, {}},
        {"a tag the text shows is counted", "<u>x</u><E=关键词>y</E>", 32, 44, {}},
        {"indent glyphs count", "<T><E=关键词>y</E>", 16, 28, {}},
        {"line break inside the run", "a<E=关键词>b\nc</E>", 4, 20, {3}},
        {"carriage return is a glyph", "a\r\n<E=关键词>b</E>", 8, 20, {2}},
    };
    // The default colour of Link, #21B8FF, as the floats that vertices carry.
    const Color blue{0x21 / 255.f, 0xB8 / 255.f, 1, 1};
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Large enough that nothing is cut off, so each glyph of the cases has its vertices.
        EventText* t = MakeText({20, 200, 1000, 900});
        t->set_text(c.input);
        ASSERT_FALSE(t->eventItems().empty());
        // The list runs from the last link to the first, so back() is the first one in the text.
        const EventText::EventItem& first = *t->eventItems().back();
        EXPECT_EQ(first.m_startVert, c.startVert);
        EXPECT_EQ(first.m_endVert, c.endVert);
        EXPECT_EQ(t->newLineIndexes(), c.newLines);
        // The engine laid exactly these vertices out in the link colour, and only these.
        const auto& v = t->vertices();
        for (int i = 0; i < static_cast<int>(v.size()); ++i) {
            bool inRun = i >= first.m_startVert && i < first.m_endVert;
            const Color& got = v[static_cast<size_t>(i)].color;
            bool isBlue = mathf::Approximately(got.r, blue.r) && mathf::Approximately(got.g, blue.g) &&
                          mathf::Approximately(got.b, blue.b);
            // Checks both directions: a run that is too short leaves blue vertices outside it, and
            // one that is too long takes in vertices of another colour.
            EXPECT_EQ(isBlue, inRun) << "vertex " << i;
        }
    }
}

TEST_F(EventTextTest, TwoLinksWithTheSameShownTextLightUpTogether) {
    EventText* t = MakeText();
    t->set_text("<E=关键词>眩晕</E>、<E=关键词>沉默</E>、<E=召唤物>眩晕</E>");
    t->set_CurrentEventItem(t->eventItems()[2]);  // the first "眩晕"
    // The pressed colour goes by shown text and not by link: the first and third light up together
    // although their keys differ.
    EXPECT_EQ(t->text(), Link("眩晕", "#FFEC00") + "、" + Link("沉默") + "、" + Link("眩晕", "#FFEC00"));
    // A null item puts all links back to blue.
    t->set_CurrentEventItem(nullptr);
    EXPECT_EQ(t->text(), Link("眩晕") + "、" + Link("沉默") + "、" + Link("眩晕"));
}

TEST_F(EventTextTest, ABlankShownTextNeverLightsUp) {
    EventText* t = MakeText();
    // Both links show a single space and would match each other by shown text, but a blank one is
    // left out of the colouring.
    t->set_text("<E=关键词> _x</E><E=关键词> _y</E>");
    t->set_CurrentEventItem(t->eventItems()[0]);
    EXPECT_EQ(t->text().find("#FFEC00"), std::string::npos);
}

TEST_F(EventTextTest, TurningRichTextOffRemapsTheRuns) {
    EventText* t = MakeText({20, 200, 1000, 900});
    t->set_text("<b>粗</b><E=关键词>x</E>");
    // One glyph, 粗, stands before the link while the tags are still markup.
    EXPECT_EQ(t->eventItems()[0]->m_startVert, 4);
    t->set_supportRichText(false);
    // Brings the runs and rectangles in line with the changed setting before they are read.
    t->RefreshHitAreas();
    // Now every tag character is a glyph: "<b>粗</b><b><color=#21B8FF>" is 26 of them.
    const EventText::EventItem& item = *t->eventItems()[0];
    // "<b>粗</b>" has 8 characters and "<b><color=#21B8FF>" has 18, so the bracket is glyph 26. The
    // three glyphs 「x」 end the run at 29.
    EXPECT_EQ(item.m_startVert, 4 * 26);
    EXPECT_EQ(item.m_endVert, 4 * 29);
    ExpectRectsCoverExactlyTheRun(t, item);
}

// ============================================================================================
// Hit rectangles
// ============================================================================================

TEST_F(EventTextTest, ALinkOnOneLineHasOneRectangleOverItsGlyphs) {
    EventText* t = MakeText();
    t->set_text("前文<E=关键词>眩晕</E>后文");
    t->RefreshHitAreas();
    const EventText::EventItem& item = *t->eventItems()[0];
    // All four glyphs 「眩晕」 are on one line, and the neighbours 前文 and 后文 must stay outside the
    // rectangle.
    ASSERT_EQ(item.m_list_eventRect.size(), 1u);
    ExpectRectsCoverExactlyTheRun(t, item);
}

struct WrapCase {
    const char* name;
    std::string input;
    TextAnchor alignment;
    float width;
    // The number of lines the link has glyphs on, not the number of lines of the whole text.
    size_t rects;
};

TEST_F(EventTextTest, AWrappedLinkHasOneRectanglePerLinePiece) {
    // Size 28 CJK glyphs advance 28: a 150 wide rect holds five per line.
    const std::vector<WrapCase> cases = {
        {"wraps after the line start", "前文<E=关键词>眩晕眩晕眩晕</E>后文", TextAnchor::UpperLeft, 150, 2},
        {"starts a line and wraps", "<E=关键词>眩晕眩晕眩晕眩晕</E>后文后文后", TextAnchor::UpperLeft, 150,
         2},
        {"centred lines", "前<E=关键词>眩晕眩晕眩晕</E>后文后", TextAnchor::UpperCenter, 150, 2},
        {"right-aligned lines", "前<E=关键词>眩晕眩晕眩晕</E>后文后", TextAnchor::UpperRight, 150, 2},
        {"a line break in the body", "<E=关键词>眩晕\n眩晕</E>后", TextAnchor::UpperLeft, 400, 2},
        {"three lines", "<E=关键词>一二三四五六七八九十一二</E>", TextAnchor::UpperLeft, 150, 3},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EventText* t = MakeText({20, 600, c.width, 400});
        t->set_alignment(c.alignment);
        t->set_text(c.input);
        t->RefreshHitAreas();
        const EventText::EventItem& item = *t->eventItems()[0];
        EXPECT_EQ(item.m_list_eventRect.size(), c.rects);
        // The count alone would accept rectangles in the wrong place, for instance ones that
        // ignore how centred and right-aligned lines are shifted.
        ExpectRectsCoverExactlyTheRun(t, item);
    }
}

TEST_F(EventTextTest, ALinkCutOffByTheRectHasNoHitAreaBeyondTheLastGlyph) {
    // One line of 28 (about 41 high) fits in 60; the lines below are truncated and get no vertices.
    EventText* t = MakeText({20, 600, 500, 60});
    t->set_text("第一行<E=关键词>甲\n乙</E>\n<E=关键词>第三行</E>");
    t->RefreshHitAreas();
    ASSERT_EQ(t->vertexCount(), 4 * 5);  // "第一行「甲"
    ASSERT_EQ(t->eventItems().size(), 2u);
    EXPECT_TRUE(t->eventItems()[0]->m_list_eventRect.empty());   // wholly cut off
    EXPECT_EQ(t->eventItems()[1]->m_list_eventRect.size(), 1u);  // only its first line is shown
    // Counted from the text, this run is vertices 12 to 28, but only 20 vertices exist. Reading
    // glyph positions has to stop at the vertex count.
    ExpectRectsCoverExactlyTheRun(t, *t->eventItems()[1]);
}

TEST_F(EventTextTest, RectanglesFollowTheLayout) {
    EventText* t = MakeText();
    t->set_text("前文<E=关键词>眩晕</E>");
    t->RefreshHitAreas();
    // Copied, because the next refresh works out the rectangle again.
    Rect wide = t->eventItems()[0]->m_list_eventRect.at(0);
    t->set_alignment(TextAnchor::UpperRight);
    t->RefreshHitAreas();
    Rect right = t->eventItems()[0]->m_list_eventRect.at(0);
    // The six glyphs are about 168 wide in a rectangle of 500, so aligning right moves them by
    // some 330; 100 leaves ample room.
    EXPECT_GT(right.x, wide.x + 100);
    // Setting the same text again makes new links, which get their rectangles too.
    t->set_text("前文<E=关键词>眩晕</E>");
    t->RefreshHitAreas();
    EXPECT_EQ(t->eventItems()[0]->m_list_eventRect.size(), 1u);
}

// ============================================================================================
// Presses through the event system
// ============================================================================================

TEST_F(EventTextTest, TappingASkillLinkOpensItsPopup) {
    EventText* t = MakeText();
    t->set_text("使用<E=玩家技能>火球术_1001_4</E>造成伤害");
    const int q = t->eventItems()[0]->m_startVert / 4 + 2;  // a glyph inside the brackets
    // Worked out before the press. Pressing changes only the colour of the link, not its place, so
    // the same point serves for the release.
    Vector2 at = QuadCentre(t, q);

    Down(at);
    // The press alone selects the link and turns it yellow; the action waits for the release.
    ASSERT_TRUE(t->CurrentEventItem());
    EXPECT_EQ(t->CurrentEventItem()->m_showString, "火球术");
    EXPECT_NE(t->text().find(Link("火球术", "#FFEC00")), std::string::npos);
    EXPECT_TRUE(popups_.calls.empty());  // nothing before the release

    Up(at);
    EXPECT_EQ(popups_.calls, std::vector<std::string>{"skill 1001 4"});
    // Letting go clears the selection and the pointer state, and the link returns to its blue
    // markup.
    EXPECT_FALSE(t->CurrentEventItem());
    EXPECT_FALSE(t->pointerEnter());
    EXPECT_NE(t->text().find(Link("火球术")), std::string::npos);
}

TEST_F(EventTextTest, TapsOutsideTheLinksDoNothing) {
    EventText* t = MakeText();
    t->set_text("使用<E=玩家技能>火球术_1001_4</E>造成伤害");
    Tap(QuadCentre(t, 0));                             // "使"
    Tap(QuadCentre(t, t->vertexCount() / 4 - 1));      // "害"
    Tap(t->transform()->TransformPoint({200, -250}));  // in the rect, below the text
    EXPECT_TRUE(popups_.calls.empty());
    EXPECT_FALSE(t->CurrentEventItem());

    EventText* plain = MakeText({20, 100, 500, 300});
    // A text with markup but no links has no item to hit. Glyph 5 is the second character after
    // the four indent glyphs.
    plain->set_text("<T>没有链接的<H>文字</H>");
    Tap(QuadCentre(plain, 5));
    EXPECT_TRUE(popups_.calls.empty());
}

TEST_F(EventTextTest, BothPiecesOfAWrappedLinkAreTappable) {
    // At 150 wide the lines are 前文「骷髅, 骷髅骷髅」 and 后文.
    EventText* t = MakeText({20, 600, 150, 400});
    t->set_text("前文<E=召唤物>骷髅骷髅骷髅</E>后文");
    t->RefreshHitAreas();
    ASSERT_EQ(t->eventItems()[0]->m_list_eventRect.size(), 2u);
    // Each press re-renders the text and so makes new links; keep the glyph numbers, not the link.
    const int firstGlyph = t->eventItems()[0]->m_startVert / 4,
              lastGlyph = t->eventItems()[0]->m_endVert / 4 - 1;
    Tap(QuadCentre(t, firstGlyph + 1));  // first line
    Tap(QuadCentre(t, lastGlyph));       // "」" on the second line
    // Either piece stands for the whole link, so the full name is passed both times.
    EXPECT_EQ(popups_.calls, (std::vector<std::string>{"summoned 骷髅骷髅骷髅", "summoned 骷髅骷髅骷髅"}));
}

TEST_F(EventTextTest, TheLinkIsChosenWhereThePressStarted) {
    EventText* t = MakeText();
    t->set_text("前文<E=生成物>火墙</E>后文");
    const int inLink = t->eventItems()[0]->m_startVert / 4 + 1;

    // Down on the link, slide away, release elsewhere: the link still runs.
    Down(QuadCentre(t, inLink));
    // The pointer leaves the link while it is held, which must not drop the link chosen on the way
    // down.
    Move(QuadCentre(t, 0));
    Up(QuadCentre(t, 0));
    EXPECT_EQ(popups_.calls, std::vector<std::string>{"generater 火墙"});

    // Down beside the link, slide onto it: nothing.
    popups_.calls.clear();
    Down(QuadCentre(t, 0));
    Move(QuadCentre(t, inLink));
    // Gives the event system frames with the held pointer over the link, so a selection made by
    // hovering would show up.
    Frames(2);
    EXPECT_FALSE(t->CurrentEventItem());
    Up(QuadCentre(t, inLink));
    EXPECT_TRUE(popups_.calls.empty());
}

TEST_F(EventTextTest, AConsentLinkOpensTheWholeAddress) {
    EventText* t = MakeText();
    t->set_text(
        "我已阅读并同意<E=Url>用户协议_https://example.com/user_agreement</E>和"
        "<E=Url>隐私协议_https://example.com/privacy_policy</E>");
    // Index 0 is the privacy link, the last in the text, so it is tapped first.
    Tap(QuadCentre(t, t->eventItems()[0]->m_startVert / 4 + 1));
    EXPECT_EQ(Application::lastOpenedURL(), "https://example.com/privacy_policy");
    // Looked up again rather than kept, since the first tap rendered the text anew and replaced
    // the links.
    Tap(QuadCentre(t, t->eventItems()[1]->m_startVert / 4 + 1));
    EXPECT_EQ(Application::lastOpenedURL(), "https://example.com/user_agreement");
}

TEST_F(EventTextTest, AFailingLinkIsLoggedAndTheFrameGoesOn) {
    EventText* t = MakeText();
    // The first link has a key that no action handles, the second a skill id that is no number.
    t->set_text("<E=未知>甲</E><E=玩家技能>火球术_abc_4</E>");
    LogCapture log;
    Tap(QuadCentre(t, 1));  // "甲"
    // Called directly, the action throws std::invalid_argument for such a link. Through a tap it
    // must end in the log, so that one bad link does not stop the frame.
    EXPECT_TRUE(log.Contains("EventText cannot match event key: 未知."));
    Tap(QuadCentre(t, t->eventItems()[0]->m_startVert / 4 + 1));
    // Only part of the message is looked for, enough to tell that the id was the cause.
    EXPECT_TRUE(log.Contains("skill id"));
    EXPECT_TRUE(popups_.calls.empty());
    // The press is cleared even when the action failed.
    EXPECT_FALSE(t->CurrentEventItem());
}

TEST_F(EventTextTest, HidingTheTextMidPressForgetsThePress) {
    EventText* t = MakeText();
    t->set_text("<E=关键词>眩晕</E>");
    Vector2 at = QuadCentre(t, 1);
    Down(at);
    ASSERT_TRUE(t->CurrentEventItem());
    // Hiding has to undo the press at once: selection, pointer state and yellow colour are checked
    // before any release arrives.
    t->gameObject()->SetActive(false);
    EXPECT_FALSE(t->CurrentEventItem());
    EXPECT_FALSE(t->pointerEnter());
    EXPECT_EQ(t->text(), Link("眩晕"));
    // The finger lifts while the text is hidden. Neither this nor the frames after it is shown
    // again may run the link.
    Up(at);
    t->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_TRUE(popups_.calls.empty());
}

TEST_F(EventTextTest, ASecondFingerNeitherStartsNorEndsThePress) {
    EventText* t = MakeText();
    t->set_text("前文<E=关键词>眩晕</E>");
    Vector2 link = QuadCentre(t, 3);
    Vector2 beside = QuadCentre(t, 0);
    // The second argument tells the fingers apart. Finger 1 holds the link while finger 2 taps
    // beside it.
    Down(link, 1);
    Down(beside, 2);
    Up(beside, 2);
    EXPECT_TRUE(popups_.calls.empty());
    ASSERT_TRUE(t->CurrentEventItem());
    Up(link, 1);
    // The popup gets the explanation from the glossary that SetUp installed, not from the link.
    EXPECT_EQ(popups_.calls, std::vector<std::string>{"keyword 眩晕 无法行动"});
}

TEST_F(EventTextTest, TemplatesHoldTheMarkup) {
    // Has to come before Instantiate, which finds the component by the type name in the JSON.
    EventText::RegisterTemplateType();
    nlohmann::json tree = {{"name", "Root"},
                           {"rect", {{"sizeDelta", {500, 200}}}},
                           {"children",
                            {{{"name", "EventText_Describe"},
                              {"components",
                               {{{"type", "EventText"},
                                 {"text", "<T>造成<E=关键词>眩晕</E>"},
                                 {"fontSize", 30},
                                 {"alignment", "MiddleCenter"}}}}}}}};
    GameObject* made = ui::Template::Instantiate(tree, root(), "test");
    ASSERT_NE(made, nullptr);
    auto* t = made->transform()->Find("EventText_Describe")->gameObject()->GetComponent<EventText>();
    ASSERT_NE(t, nullptr);
    // The text in the template goes through the same parsing as set_text.
    EXPECT_EQ(t->text(), kIndent + "造成" + Link("眩晕"));
    EXPECT_EQ(t->fontSize(), 30);
    ASSERT_EQ(t->eventItems().size(), 1u);

    // Saved and built again, the links survive.
    nlohmann::json saved = ui::Template::Serialize(*made);
    GameObject* again = ui::Template::Instantiate(saved, root(), "again");
    auto* t2 = again->transform()->Find("EventText_Describe")->gameObject()->GetComponent<EventText>();
    ASSERT_NE(t2, nullptr);
    EXPECT_EQ(t2->text(), t->text());
    // Shows that saving writes the markup. The shown text alone would look the same when built
    // again, but its links would be gone.
    EXPECT_EQ(t2->eventItems().size(), 1u);
}

// Drawn on the headless backend: the consent line's links in blue, the pressed one in yellow.
TEST_F(EventTextTest, LinksAreDrawnInTheirColours) {
    // Makes a small engine of a known size before the text is created, so that the text belongs to
    // it. The height of 200 is used again when pixels are counted.
    MakeEngine(BackendKind::Headless, 540, 200);
    // On black, the lit pixels can only come from the text.
    engine_->clearColor = Color::black();
    EventText* t = MakeText({10, 40, 520, 120});
    t->set_text(
        "我已阅读并同意<E=Url>用户协议_https://example.com/a</E>和<E=Url>隐私协议_https://example.com/b</E>");
    const EventText::EventItem& privacy = *t->eventItems()[0];
    const EventText::EventItem& user = *t->eventItems()[1];

    // Pixels of a link's glyphs (rows from the top) that are lit in mostly the given colour.
    auto countLit = [&](const PixelBuffer& img, const EventText::EventItem& item, bool yellow) {
        int n = 0;
        // Goes through the link's own glyph quads, so the plain text between the two links is not
        // counted.
        for (int q = item.m_startVert / 4; q < item.m_endVert / 4; ++q) {
            Vector2 tl = t->transform()->TransformPoint(t->vertices()[static_cast<size_t>(q) * 4].position);
            Vector2 br =
                t->transform()->TransformPoint(t->vertices()[static_cast<size_t>(q) * 4 + 2].position);
            // Screen points count y upwards and image rows count downwards, so a top edge at y =
            // 150 starts at row 200 - 150 = 50.
            for (int y = 200 - static_cast<int>(tl.y); y < 200 - static_cast<int>(br.y); ++y) {
                for (int x = static_cast<int>(tl.x); x < static_cast<int>(br.x); ++x) {
                    uint32_t p = img.GetPixel(x, y);
                    int r = PixelBuffer::Channel(p, 0), g = PixelBuffer::Channel(p, 1),
                        b = PixelBuffer::Channel(p, 2);
                    // The link colours are (33, 184, 255) and (255, 236, 0). Glyph edges blend
                    // into the black, so the limits accept pixels down to about half brightness:
                    // (16, 92, 127) still counts as blue and (127, 118, 0) as yellow.
                    bool match = yellow ? (r > 120 && g > 110 && b < 40) : (b > 120 && r < 60 && g > 50);
                    n += match;
                }
            }
        }
        return n;
    };
    auto shot = [&](const char* file) {
        PixelBuffer img;
        EXPECT_TRUE(engine_->Screenshot(img));
        // The saved picture is for looking at; the checks use the buffer that is returned.
        engine_->SaveScreenshot(quor::test::ScratchFile(file));
        return img;
    };

    // The text has to be laid out and drawn once before its vertices and pixels mean anything.
    Frames(1);
    PixelBuffer rest = shot("eventtext-consent.png");
    EXPECT_GT(countLit(rest, user, false), 100);
    EXPECT_GT(countLit(rest, privacy, false), 100);
    EXPECT_EQ(countLit(rest, user, true), 0);

    Down(QuadCentre(t, user.m_startVert / 4 + 1));  // re-renders: `user` and `privacy` are gone after this
    PixelBuffer pressed = shot("eventtext-consent-pressed.png");
    ASSERT_TRUE(t->CurrentEventItem());
    // Fetched again by the same index, as the order of the links is unchanged by the new
    // rendering.
    const EventText::EventItem& userNow = *t->eventItems()[1];
    EXPECT_GT(countLit(pressed, userNow, true), 100);
    // The link has to change colour as a whole, with no blue pixel left, while the other one stays
    // blue.
    EXPECT_EQ(countLit(pressed, userNow, false), 0);
    EXPECT_GT(countLit(pressed, *t->eventItems()[0], false), 100);
    Up(QuadCentre(t, userNow.m_startVert / 4 + 1));
    EXPECT_EQ(Application::lastOpenedURL(), "https://example.com/a");
}

// ============================================================================================
// Link actions
// ============================================================================================

struct ActionCase {
    const char* name;
    std::string key, params1;
    std::optional<std::string> params2;
    // The popup calls expected from the action; empty when it opens none.
    std::vector<std::string> calls;
};

TEST_F(EventTextTest, EachKeyRunsItsAction) {
    // Numbers are chosen to expose narrow types: 300000000001 does not fit into 32 bits, and
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. A term without
    // explanation opens nothing, and that is not an error.
    const std::vector<ActionCase> cases = {
        {"skill", "玩家技能", "1001", "4", {"skill 1001 4"}},
        {"skill id with spaces and sign", "玩家技能", " +1001 ", "0", {"skill 1001 0"}},
        {"armour type", "装备类型", "300000000001", "3", {"armorType 300000000001 3"}},
        {"owned armour, 64-bit slot id",
         "装备实体",
         "9007199254740993",
         std::nullopt,
         {"armor 9007199254740993"}},
        {"generated object", "生成物", "火墙", std::nullopt, {"generater 火墙"}},
        {"summoned actor", "召唤物", "骷髅", std::nullopt, {"summoned 骷髅"}},
        {"glossary term", "关键词", "眩晕", std::nullopt, {"keyword 眩晕 无法行动"}},
        {"glossary term without explanation", "关键词", "不存在", std::nullopt, {}},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is shared by all cases, so it is emptied before each one.
        popups_.calls.clear();
        EventTextKeyword::Run(c.key, c.params1, c.params2);
        EXPECT_EQ(popups_.calls, c.calls);
    }
    // Kept out of the table because a web link goes to the application and leaves no popup call.
    EventTextKeyword::Run("Url", "https://example.com/a_b", std::nullopt);
    EXPECT_EQ(Application::lastOpenedURL(), "https://example.com/a_b");
}

TEST_F(EventTextTest, BadLinkParametersRaise) {
    // Spaces around a number and one sign are accepted, but letters, an empty text or a second
    // sign are not. The qualities 5 and -1 are proper numbers that lie outside the known range,
    // and the last id is larger than 2^63 - 1.
    const std::vector<ActionCase> cases = {
        {"unknown key", "技能", "1", "1", {}},
        {"skill id not decimal", "玩家技能", "1001a", "4", {}},
        {"skill id empty", "玩家技能", "", "4", {}},
        {"skill without return screen", "玩家技能", "1001", std::nullopt, {}},
        {"sign twice", "玩家技能", "+-1", "4", {}},
        {"armour type without quality", "装备类型", "3", std::nullopt, {}},
        {"quality beyond orange", "装备类型", "3", "5", {}},
        {"negative quality", "装备类型", "3", "-1", {}},
        {"slot id beyond 64 bits", "装备实体", "99999999999999999999", std::nullopt, {}},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(EventTextKeyword::Run(c.key, c.params1, c.params2), std::invalid_argument);
    }
    // Parameters must be checked before the popup is asked for, so no failing case may leave a
    // call.
    EXPECT_TRUE(popups_.calls.empty());
    try {
        // Runs the action through a link item built by hand. The message must name the key, since
        // the log is where a wrong link in a text gets noticed.
        EventText::EventItem("我的键", "甲").DoEvent();
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "EventText cannot match event key: 我的键.");
    }
}

// (Until the screens layer lands its stand-in only warns about a popup link; see the app's wiring tests.)
TEST_F(EventTextTest, APopupLinkWithoutAnInstalledScreensLayerFailsNamingTheInterface) {
    // Set over the fixture's seam for this test, so that no popup receiver is installed.
    Quor::ScopedSeam<Quor::UiToScreens> none(nullptr);
    try {
        EventTextKeyword::Run("召唤物", "骷髅", std::nullopt);
        ADD_FAILURE() << "the link went nowhere";
    } catch (const std::logic_error& e) {
        // std::invalid_argument is also a std::logic_error, so a bad link would land in this catch
        // too. The interface name in the message tells the two apart.
        EXPECT_NE(std::string(e.what()).find("UiToScreens"), std::string::npos) << e.what();
    }
}

}  // namespace
