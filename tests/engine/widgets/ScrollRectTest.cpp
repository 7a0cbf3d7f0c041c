// Scroll views: normalized positions against content sizes, when the value-changed event comes, drags
// with inertia and the elastic or clamped edges, the wheel, and drags forwarded by cells.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/canvas/EventTrigger.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "tests/engine/widgets/WidgetFixture.h"
#include "tests/support/CaseNames.h"

namespace widgettest {
namespace {

class ScrollRectTest : public WidgetTest {
  protected:
    // A 300 x 400 view at (100, 100); its viewport fills it; the content hangs from the viewport's
    // top-left corner, `size` big.
    void Build(Vector2 size) {
        GameObject* go = Panel("Scroll View", root(), {100, 100, 300, 400});
        GameObject* viewport = Box("Viewport", go->transform(), {});
        viewport->transform()->StretchToParent();
        content_ = Box("Content", viewport->transform(), {});
        Transform* c = content_->transform();
        c->set_anchorMin({0, 1});
        c->set_anchorMax({0, 1});
        c->set_pivot({0, 1});
        c->set_anchoredPosition({0, 0});
        c->set_sizeDelta(size);
        scroll_ = go->AddComponent<ScrollRect>();
        scroll_->set_viewport(viewport->transform());
        scroll_->set_content(c);
        scroll_->onValueChanged().AddListener(heard_());
        Frames(1);
        heard_.values.clear();
    }
    Vector2 pos() const { return content_->transform()->anchoredPosition(); }

    ScrollRect* scroll_ = nullptr;
    GameObject* content_ = nullptr;
    Recorder<Vector2> heard_;
};

struct PositionCase {
    const char* name;
    Vector2 contentSize;
    Vector2 set;             // normalized position written
    Vector2 expectedAnchor;  // content anchored position after it
    Vector2 expectedRead;    // normalized position read back
};
void PrintTo(const PositionCase& c, std::ostream* os) {
    *os << c.name;
}

class ScrollPositionTest : public ScrollRectTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(ScrollPositionTest, NormalizedPositionsMapToExactContentOffsets) {
    const PositionCase& c = GetParam();
    Build(c.contentSize);
    scroll_->set_normalizedPosition(c.set);
    EXPECT_NEAR(pos().x, c.expectedAnchor.x, 1e-3f);
    EXPECT_NEAR(pos().y, c.expectedAnchor.y, 1e-3f);
    EXPECT_NEAR(scroll_->horizontalNormalizedPosition(), c.expectedRead.x, 1e-5f);
    EXPECT_NEAR(scroll_->verticalNormalizedPosition(), c.expectedRead.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScrollPositionTest,
                         ::testing::Values(
                             // 900 x 1000 content in a 300 x 400 view: 600 hidden each way.
                             PositionCase{"TopLeft", {900, 1000}, {0, 1}, {0, 0}, {0, 1}},
                             PositionCase{"BottomRight", {900, 1000}, {1, 0}, {-600, 600}, {1, 0}},
                             PositionCase{"Middle", {900, 1000}, {0.5f, 0.5f}, {-300, 300}, {0.5f, 0.5f}},
                             PositionCase{
                                 "Quarter", {900, 1000}, {0.25f, 0.75f}, {-150, 150}, {0.25f, 0.75f}},
                             // Content that fits rests at the top-left whatever is asked, and reads 0.
                             PositionCase{"SmallerTop", {200, 150}, {1, 1}, {0, 0}, {0, 0}},
                             PositionCase{"SmallerBottom", {200, 150}, {0, 0}, {0, 0}, {0, 0}},
                             // Exactly the view's size: nothing hidden.
                             PositionCase{"SameSize", {300, 400}, {0.5f, 0.5f}, {0, 0}, {0, 0}}),
                         quor::test::ByName());

TEST_F(ScrollRectTest, ContentThatFitsButSitsBelowItsRestReadsOneAndSpringsBack) {
    Build({300, 150});
    content_->transform()->set_anchoredPosition({0, -50});
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1.f);
    Frames(120);
    EXPECT_NEAR(pos().y, 0, 0.5f);
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0.f);
}

TEST_F(ScrollRectTest, SettingThePositionRaisesTheEventOnlyInTheNextLateUpdate) {
    Build({300, 1000});
    scroll_->set_verticalNormalizedPosition(0.5f);
    EXPECT_TRUE(heard_.values.empty());
    Frames(1);
    ASSERT_EQ(heard_.values.size(), 1u);
    EXPECT_NEAR(heard_.values[0].y, 0.5f, 1e-5f);
    Frames(2);
    EXPECT_EQ(heard_.values.size(), 1u);  // nothing moved since

    // A listener that moves the content itself is not told again about its own move.
    int calls = 0;
    scroll_->onValueChanged().AddListener([&](Vector2 p) {
        ++calls;
        if (p.y < 0.9f) scroll_->set_verticalNormalizedPosition(1);
    });
    scroll_->set_verticalNormalizedPosition(0.2f);
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 1.f, 1e-5f);
}

TEST_F(ScrollRectTest, ADragMovesTheContentAndInertiaCarriesItOnAndDecays) {
    Build({300, 1000});
    // Four 50 px steps up; the first one crosses the drag threshold and starts the drag there.
    Down({250, 200});
    for (int i = 1; i <= 4; ++i) Move({250, 200.f + 50.f * static_cast<float>(i)});
    EXPECT_NEAR(pos().y, 150, 1e-3f);
    EXPECT_TRUE(scroll_->dragging());
    Up({250, 400});
    EXPECT_FALSE(scroll_->dragging());
    EXPECT_GT(scroll_->velocity().y, 0);
    Frames(5);
    float coasting = pos().y;
    EXPECT_GT(coasting, 150);
    Frames(600);
    EXPECT_EQ(scroll_->velocity(), Vector2{});
    EXPECT_GE(pos().y, coasting);
    EXPECT_LE(pos().y, 600.01f);
    EXPECT_FALSE(heard_.values.empty());
}

TEST_F(ScrollRectTest, InertiaRunsOnUnscaledTime) {
    Build({300, 1000});
    scroll_->set_velocity({0, 600});
    Time::set_timeScale(0);
    Frames(10);
    Time::set_timeScale(1);
    EXPECT_GT(pos().y, 50);
}

struct EdgeCase {
    ScrollRect::MovementType type;
    bool overshootsWhileHeld;
};
std::string EdgeName(const EdgeCase& c) {
    return quor::test::NameIn(kMovementTypeNames, c.type);
}
void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << EdgeName(c);
}

class ScrollEdgeTest : public ScrollRectTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(ScrollEdgeTest, PullingPastTheTopStretchesOrStopsAndEndsAtTheEdge) {
    Build({300, 1000});
    scroll_->set_movementType(GetParam().type);
    Down({250, 400});
    for (int i = 1; i <= 5; ++i) Move({250, 400.f - 60.f * static_cast<float>(i)});
    float held = pos().y;
    if (GetParam().overshootsWhileHeld) {
        EXPECT_LT(held, -1);
        EXPECT_GT(held, -240);  // rubber band: less than the finger's 240
    } else {
        EXPECT_FLOAT_EQ(held, 0);
    }
    Up({250, 100});
    Frames(120);
    EXPECT_NEAR(pos().y, 0, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Types, ScrollEdgeTest,
                         ::testing::Values(EdgeCase{ScrollRect::MovementType::Elastic, true},
                                           EdgeCase{ScrollRect::MovementType::Clamped, false}),
                         quor::test::NameBy(EdgeName));

TEST_F(ScrollRectTest, TheWheelMovesBySensitivityAndOnlyAlongEnabledAxes) {
    Build({900, 1000});
    scroll_->set_horizontal(false);
    scroll_->set_scrollSensitivity(30);
    engine_->input().MouseMove({250, 300});
    engine_->input().Scroll({0, -2});  // two notches down: later content comes up
    Frames(1);
    EXPECT_NEAR(pos().y, 60, 1e-3f);
    EXPECT_FLOAT_EQ(pos().x, 0);
}

TEST_F(ScrollRectTest, CellsThatTakeTheirOwnEventsForwardTheirDragsToTheView) {
    Build({300, 1000});
    scroll_->set_inertia(false);  // so the content stays where the finger left it
    // The content spans screen y -500..500; the cell covers its top 300 units (screen 200..500).
    GameObject* cell = Panel("Cell", content_->transform(), {0, 700, 300, 300});
    auto* trigger = cell->AddComponent<EventTrigger>();
    // A trigger takes every event kind, so without forwarding the view never sees the drag.
    Drag({250, 300}, {250, 500});
    EXPECT_FLOAT_EQ(pos().y, 0);

    auto forward = [this](void (ScrollRect::*fn)(PointerEventData&)) {
        return [this, fn](BaseEventData& d) { (scroll_->*fn)(static_cast<PointerEventData&>(d)); };
    };
    trigger->AddEntry(EventTriggerType::BeginDrag, forward(&ScrollRect::OnBeginDrag));
    trigger->AddEntry(EventTriggerType::Drag, forward(&ScrollRect::OnDrag));
    trigger->AddEntry(EventTriggerType::EndDrag, forward(&ScrollRect::OnEndDrag));
    Drag({250, 300}, {250, 500});
    EXPECT_NEAR(pos().y, 150, 1e-3f);
    EXPECT_FALSE(scroll_->dragging());
}

TEST_F(ScrollRectTest, ADisabledViewIgnoresDrags) {
    Build({300, 1000});
    scroll_->set_enabled(false);
    Drag({250, 200}, {250, 400});
    EXPECT_FLOAT_EQ(pos().y, 0);
}

}  // namespace
}  // namespace widgettest
