// The recycling dropdown: set-up, where the list opens for a value, choosing an option by tapping it,
// the option highlight, drags and the wheel on the options, toggling by clicks, and hiding before the
// opening has run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/templates/Template.h"
#include "engine/ui/templates/WidgetTemplates.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "foundation/tools/CoroutineHelper.h"
#include "foundation/tools/Pool.h"
#include "tests/support/CaseNames.h"
#include "tests/support/ui/UiFrameworkFixture.h"
#include "ui/lists/InfiniteDropdown.h"
#include "ui/lists/InfiniteScroll_Vertical.h"

namespace {

using quor::test::UiFrameworkTest;

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Quor::InfiniteDropdown;

const engine::Color kNormal{1, 1, 1, 1};
const engine::Color kHighlight{1, 0.9f, 0, 1};

// A 600 × 100 dropdown face high on the canvas; its option list (600 × 1000, ten 100-high options a
// page) hangs below it. The option template's "Text" covers the option and takes the pointer too.
nlohmann::json DropdownTemplate() {
    using nlohmann::json;
    const json stretch = {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
    auto node = [](const char* name, json rect, json components, json children = json::array()) {
        return json{{"name", name},
                    {"rect", std::move(rect)},
                    {"components", std::move(components)},
                    {"children", std::move(children)}};
    };
    auto text = [](bool raycast) { return json{{"type", "Text"}, {"raycastTarget", raycast}}; };
    const json face = {{"type", "InfiniteDropdown"},
                       {"m_prefab", "Option"},
                       {"m_text", "Label"},
                       {"m_infiniteScroll", "List"},
                       {"m_color_normal", {kNormal.r, kNormal.g, kNormal.b, kNormal.a}},
                       {"m_color_highlight", {kHighlight.r, kHighlight.g, kHighlight.b, kHighlight.a}},
                       {"m_countOnePage", 10}};
    const json scroll = {{"type", "ScrollRect"},        {"content", "List/Viewport/Content"},
                         {"viewport", "List/Viewport"}, {"horizontal", false},
                         {"movementType", "Clamped"},   {"inertia", false},
                         {"scrollSensitivity", 50}};
    const json vertical = {
        {"type", "InfiniteScroll_Vertical"}, {"m_scrollRect", "List"}, {"m_prefabSize", {600, 100}}};
    const json viewport = node("Viewport", stretch, json::array({json{{"type", "Image"}}}),
                               json::array({json{{"name", "Content"}}}));
    const json list = node(
        "List",
        {{"anchorMin", {0.5, 0}}, {"anchorMax", {0.5, 0}}, {"pivot", {0.5, 1}}, {"sizeDelta", {600, 1000}}},
        json::array({scroll, vertical}), json::array({viewport}));
    json option = node("Option", {{"sizeDelta", {600, 100}}},
                       json::array({json{{"type", "Image"}}, json{{"type", "EventTrigger"}}}),
                       json::array({node("Text", stretch, json::array({text(true)}))}));
    option["active"] = false;
    return node("Dropdown", {{"sizeDelta", {600, 100}}, {"anchoredPosition", {0, 800}}},
                json::array({json{{"type", "Image"}}, face}),
                json::array({node("Label", stretch, json::array({text(false)})), list, option}));
}

std::string StageText(int i) {
    return "Stage " + std::to_string(i);
}

class InfiniteDropdownTest : public UiFrameworkTest {
  protected:
    void SetUp() override {
        MakeEngine(540, 1200);
        engine::ui::WidgetTemplates::Register();
        InfiniteDropdown::RegisterTemplateType();
        GameObject* root =
            engine::ui::Template::Instantiate(DropdownTemplate(), mid_->transform(), "Dropdown");
        dropdown_ = root->GetComponent<InfiniteDropdown>();
        ASSERT_NE(dropdown_, nullptr);
        list_ = dropdown_->m_infiniteScroll;
        ASSERT_NE(list_, nullptr);
        scroll_ = list_->m_scrollRect;
        scroll_->onValueChanged().AddListener([this](Vector2 p) { raised_.push_back(p.y); });
        dropdown_->OnInit([this] { return total_; }, StageText,
                          [this] {
                              ++opens_;
                              openFirst_ = list_->m_index_firstShowChild;
                              openRaises_ = static_cast<int>(raised_.size());
                          },
                          [this] { ++closes_; });
    }

    // Shows the list and lets the frame end, with a battle stopping in between.
    void OpenList() {
        dropdown_->set_Active(true);
        Quor::Tools::CoroutineHelper::StopAllCoroutines();
        Frames(1);
    }

    std::string Caption() const { return dropdown_->m_text->text(); }
    RectTransform* CellAt(int i) const { return list_->m_array_recT_child.at(static_cast<size_t>(i)); }
    engine::ui::Image* ImageOf(int cell) const {
        return CellAt(cell)->gameObject()->GetComponent<engine::ui::Image>();
    }
    std::string TextOf(int cell) const {
        return CellAt(cell)->Find("Text")->gameObject()->GetComponent<engine::ui::TextGraphic>()->text();
    }
    // The screen point at the middle of a rectangle.
    Vector2 ScreenOf(RectTransform* rect) const {
        const auto corners = rect->GetWorldCorners();
        const Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        return mid_->WorldToScreenPoint(middle);
    }
    int IdleOptions() const {
        const Quor::Tools::PoolChild* pool = Quor::Tools::Pool::Find(dropdown_->m_prefab);
        return pool != nullptr ? pool->IdleCount() : 0;
    }

    InfiniteDropdown* dropdown_ = nullptr;
    Quor::InfiniteScroll_Vertical* list_ = nullptr;
    engine::ui::ScrollRect* scroll_ = nullptr;
    int total_ = 30;
    std::vector<float> raised_;  // vertical positions the scroll view announced
    int opens_ = 0;
    int closes_ = 0;
    int openFirst_ = -1;
    int openRaises_ = 0;
};

TEST_F(InfiniteDropdownTest, InitHidesTheListAndShowsOptionZero) {
    EXPECT_FALSE(dropdown_->Active());
    EXPECT_FALSE(list_->gameObject()->activeSelf());
    EXPECT_EQ(closes_, 1);
    EXPECT_EQ(opens_, 0);
    EXPECT_EQ(dropdown_->Value(), 0);
    EXPECT_EQ(Caption(), "Stage 0");

    // Writing the value shows its text and raises nothing else.
    dropdown_->set_Value(7);
    EXPECT_EQ(dropdown_->Value(), 7);
    EXPECT_EQ(Caption(), "Stage 7");
    EXPECT_EQ(closes_, 1);
    EXPECT_EQ(opens_, 0);
    EXPECT_TRUE(raised_.empty());
}

struct OpenCase {
    const char* name;
    int total;
    int value;
    float position;  // the vertical position the list opens at
    int first;       // the option bound to the first cell
};

void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.name;
}

class InfiniteDropdownOpenTest : public InfiniteDropdownTest,
                                 public ::testing::WithParamInterface<OpenCase> {};

TEST_P(InfiniteDropdownOpenTest, TheListOpensWithTheValueInViewAndItsOptionsBoundAtOnce) {
    const OpenCase& c = GetParam();
    total_ = c.total;
    dropdown_->set_Value(c.value);
    OpenList();

    EXPECT_TRUE(list_->gameObject()->activeSelf());
    ASSERT_EQ(opens_, 1);
    ASSERT_FALSE(raised_.empty());
    EXPECT_NEAR(raised_.front(), c.position, 1e-5f);
    // By the time the open action runs, the scroll has been announced and the options re-bound.
    EXPECT_EQ(openRaises_, 1);
    EXPECT_EQ(openFirst_, c.first);
    EXPECT_EQ(TextOf(0), StageText(c.first));
    EXPECT_EQ(CellAt(0)->gameObject()->name(), StageText(c.first));
}

INSTANTIATE_TEST_SUITE_P(Values, InfiniteDropdownOpenTest,
                         ::testing::Values(OpenCase{"Value20Of30", 30, 20, 0, 20},  // 1 − 20 / 20: the bottom
                                           OpenCase{"Value5Of30", 30, 5, 0.75f, 5},
                                           OpenCase{"Value0IsTheTop", 30, 0, 1, 0},
                                           OpenCase{"OnePageExactly", 10, 3, 0, 0},
                                           OpenCase{"FewerThanAPage", 5, 3, 1, 0}),
                         quor::test::ByName());

TEST_F(InfiniteDropdownTest, TappingAnOptionChoosesFirstShownPlusItsCellAndCloses) {
    dropdown_->set_Value(12);
    OpenList();
    ASSERT_EQ(list_->m_index_firstShowChild, 12);
    const int cells = list_->m_count_child;
    ASSERT_EQ(TextOf(3), StageText(15));

    // The tap lands on the option's "Text", the first child of the option.
    Tap(ScreenOf(CellAt(3)));
    EXPECT_EQ(dropdown_->Value(), 15);
    EXPECT_EQ(Caption(), "Stage 15");
    EXPECT_FALSE(dropdown_->Active());
    EXPECT_FALSE(list_->gameObject()->activeSelf());
    EXPECT_EQ(closes_, 2);
    EXPECT_EQ(list_->m_content->childCount(), 0);
    EXPECT_EQ(IdleOptions(), cells) << "every option went back to the pool";
}

TEST_F(InfiniteDropdownTest, TheOptionUnderTheFingerLightsUpUntilTheFingerLeaves) {
    OpenList();
    Down(ScreenOf(CellAt(2)));
    EXPECT_EQ(ImageOf(2)->color(), kHighlight);
    EXPECT_EQ(ImageOf(1)->color(), kNormal);
    engine_->input().PointerCancel(0);
    Frames(1);
    EXPECT_EQ(ImageOf(2)->color(), kNormal);
    EXPECT_EQ(dropdown_->Value(), 0) << "a cancelled touch chooses nothing";
    EXPECT_TRUE(dropdown_->Active());
}

TEST_F(InfiniteDropdownTest, DragsAndTheWheelOnOptionsMoveTheListAndRebindIt) {
    OpenList();
    const Vector2 start = ScreenOf(CellAt(1));
    Down(start);
    // The first step starts the drag there; the next two move the content with the finger: on this
    // 540-pixel-wide screen one pixel is two layout units, so 60 pixels are 120 units.
    for (int i = 1; i <= 3; ++i) Move(start + Vector2{0, 30.f * static_cast<float>(i)});
    EXPECT_NEAR(list_->m_content->anchoredPosition().y, 120, 1e-3f);
    EXPECT_EQ(list_->m_index_firstShowChild, 1);
    EXPECT_EQ(TextOf(0), StageText(1));
    Up(start + Vector2{0, 90});
    EXPECT_EQ(dropdown_->Value(), 0) << "a drag chooses nothing";
    EXPECT_TRUE(dropdown_->Active());

    // One wheel notch up over an option: the content comes down by the sensitivity.
    engine_->input().MouseMove(ScreenOf(CellAt(4)));
    engine_->input().Scroll({0, 1});
    Frames(2);
    EXPECT_NEAR(list_->m_content->anchoredPosition().y, 70, 1e-3f);
    EXPECT_EQ(list_->m_index_firstShowChild, 0);
    EXPECT_EQ(TextOf(0), StageText(0));
}

TEST_F(InfiniteDropdownTest, ClicksOnTheDropdownOpenAndCloseTheList) {
    const Vector2 face = ScreenOf(dropdown_->transform());
    Tap(face);
    Frames(1);
    EXPECT_TRUE(dropdown_->Active());
    EXPECT_EQ(opens_, 1);
    EXPECT_EQ(list_->m_count_child, 12);

    Tap(face);
    EXPECT_FALSE(dropdown_->Active());
    EXPECT_EQ(closes_, 2);
    EXPECT_EQ(IdleOptions(), 12);
}

TEST_F(InfiniteDropdownTest, OptionsMadeBeforeTheDropdownWokeStillTakeTheTap) {
    // A screen fills and shows its dropdown while its panel is still closed.
    GameObject* root =
        engine::ui::Template::Instantiate(DropdownTemplate(), mid_->transform(), "Dropdown", false);
    auto* dropdown = root->GetComponent<InfiniteDropdown>();
    dropdown->OnInit([] { return 30; }, StageText, {}, {});
    dropdown->set_Active(true);
    Frames(1);
    root->SetActive(true);
    dropdown_->gameObject()->SetActive(false);  // the fixture's own dropdown is out of the way
    Frames(1);

    auto* list = dropdown->m_infiniteScroll;
    ASSERT_EQ(list->m_count_child, 12);
    Tap(ScreenOf(list->m_array_recT_child[3]));
    EXPECT_EQ(dropdown->Value(), 3);
    EXPECT_FALSE(dropdown->Active());
}

TEST_F(InfiniteDropdownTest, HidingInTheFrameOfShowingCancelsTheOpening) {
    dropdown_->set_Active(true);
    dropdown_->set_Active(false);
    Frames(2);
    EXPECT_EQ(opens_, 0) << "the open action never runs after the close action";
    EXPECT_EQ(closes_, 2);
    EXPECT_FALSE(list_->Active());
    EXPECT_EQ(list_->m_content->childCount(), 0);
    EXPECT_EQ(IdleOptions(), 0);
}

}  // namespace
