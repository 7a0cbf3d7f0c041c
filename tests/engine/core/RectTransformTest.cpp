/*
 * Checks how a UI rectangle is resolved from its anchors, pivot, anchored position and size delta
 * against the rectangle of its parent. A table of layouts feeds one parameterised test, which sets
 * these inputs on a child, compares the resulting rect and pivot position, then writes the
 * position back to test the inverse. Two more tests cover moving single edges through offsets, and
 * how position, size and rotation carry through nested parents.
 */
#include "tests/support/CaseNames.h"
#include "tests/support/engine/EngineFixture.h"

using namespace engine;
using quor::test::EngineTest;

namespace {

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    // The size is the anchor span times the parent size plus sizeDelta, and the origin is minus
    // pivot times size. For "stretch with margins" that is 1080 - 40 by 2400 - 100, so 1040 x 2300
    // starting at (-520, -1150).
    Rect expectedRect;      // in the child's own space
    // The reference point lies between the two anchors in proportion to the pivot, and the
    // anchored position is added to it. The bottom bar has x halfway between -540 and 540, and y =
    // -1200 + 50 = -1150.
    Vector2 expectedLocal;  // local position of the pivot in the parent
};
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

// Parent: 1080 x 2400 with its pivot in the middle, so its rect spans (-540,-1200)..(540,1200).
const LayoutCase kCases[] = {
    {"centred point anchor",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     {-100, -50, 200, 100},
     {0, 0}},
    {"top-left corner, pivot top-left",
     {0, 1},
     {0, 1},
     {0, 1},
     {20, -30},
     {300, 80},
     {0, -80, 300, 80},
     {-520, 1170}},
    {"stretch full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-540, -1200, 1080, 2400}, {0, 0}},
    {"stretch with margins",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {10, 0},
     {-40, -100},
     {-520, -1150, 1040, 2300},
     {10, 0}},
    {"bottom bar stretched horizontally",
     {0, 0},
     {1, 0},
     {0.5f, 0},
     {0, 50},
     {0, 200},
     {-540, 0, 1080, 200},
     {0, -1150}},
    {"right column, pivot right",
     {1, 0},
     {1, 1},
     {1, 0.5f},
     {0, 0},
     {300, 0},
     {-300, -1200, 300, 2400},
     {540, 0}},
};

class RectLayoutTest : public EngineTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayoutTest, ResolvesAgainstTheParentRect) {
    const LayoutCase& c = GetParam();
    GameObject* parent = GameObject::CreateUI("Canvas");
    parent->rectTransform()->set_sizeDelta({1080, 2400});
    GameObject* child = GameObject::CreateUI("Panel", parent->transform());
    RectTransform* rt = child->rectTransform();
    rt->set_anchorMin(c.anchorMin);
    rt->set_anchorMax(c.anchorMax);
    rt->set_pivot(c.pivot);
    rt->set_anchoredPosition(c.anchored);
    rt->set_sizeDelta(c.sizeDelta);

    EXPECT_EQ(rt->rect(), c.expectedRect) << c.name;
    Vector3 lp = rt->localPosition();
    EXPECT_NEAR(lp.x, c.expectedLocal.x, 1e-3) << c.name;
    EXPECT_NEAR(lp.y, c.expectedLocal.y, 1e-3) << c.name;

    // Writing the local position back gives the same anchored position.
    rt->set_localPosition(lp);
    // The setter has to subtract the anchor reference point again: in the top-left case -520 -
    // (-540) = 20 and 1170 - 1200 = -30.
    EXPECT_NEAR(rt->anchoredPosition().x, c.anchored.x, 1e-3);
    EXPECT_NEAR(rt->anchoredPosition().y, c.anchored.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Layouts, RectLayoutTest, ::testing::ValuesIn(kCases), quor::test::ByName());

TEST_F(EngineTest, OffsetsMoveEdgesAndKeepTheOtherEdge) {
    GameObject* parent = GameObject::CreateUI("Canvas");
    parent->rectTransform()->set_sizeDelta({1000, 1000});
    RectTransform* rt = GameObject::CreateUI("Fill", parent->transform())->rectTransform();
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({1, 1});
    rt->set_pivot({0.5f, 0.5f});
    rt->set_sizeDelta({0, 0});
    rt->set_offsetMin({10, 20});
    // Each offset is measured from its own anchor corner, so setting the second must not disturb
    // the first. The size shrinks by both: 1000 - 10 - 30 = 960 and 1000 - 20 - 40 = 940.
    rt->set_offsetMax({-30, -40});
    EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -40}));
    EXPECT_EQ(rt->rect().size(), (Vector2{960, 940}));
    auto corners = rt->GetWorldCorners();
    // The parent is centred on the origin and spans -500..500, so the left edge is -500 + 10 and
    // the right edge 500 - 30.
    EXPECT_NEAR(corners[0].x, -490, 1e-3);  // bottom-left
    EXPECT_NEAR(corners[0].y, -480, 1e-3);
    EXPECT_NEAR(corners[2].x, 470, 1e-3);  // top-right
    EXPECT_NEAR(corners[2].y, 460, 1e-3);

    // Offsets zero after stretching: the child follows its parent's size.
    rt->StretchToParent();
    parent->rectTransform()->set_sizeDelta({500, 200});
    EXPECT_EQ(rt->rect().size(), (Vector2{500, 200}));
}

TEST_F(EngineTest, NestedParentsScaleRotateAndSizeAlongAnchors) {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->rectTransform()->set_sizeDelta({1080, 2400});
    RectTransform* panel = GameObject::CreateUI("Panel", canvas->transform())->rectTransform();
    panel->set_anchorMin({0, 0});
    panel->set_anchorMax({1, 0.5f});
    panel->set_sizeDelta({0, 0});
    panel->set_localScale({0.5f, 0.5f, 1});
    RectTransform* item = GameObject::CreateUI("Item", panel->gameObject()->transform())->rectTransform();
    item->set_anchorMin({1, 1});
    item->set_anchorMax({1, 1});
    item->set_pivot({1, 1});
    item->set_sizeDelta({100, 100});
    // Panel: 1080 x 1200, centred at y = -600 (lower half). Item's pivot at the panel's top-right.
    Vector3 w = item->position();
    // The panel's top-right is (540, 600) from its centre; its scale halves that before the
    // centre's -600 is added, giving (270, -300).
    EXPECT_NEAR(w.x, 540 * 0.5f, 1e-3);
    EXPECT_NEAR(w.y, -600 + 600 * 0.5f, 1e-3);

    item->SetSizeWithCurrentAnchors(Transform::Axis::Horizontal, 250);
    EXPECT_FLOAT_EQ(item->rect().width, 250);

    panel->set_localRotation(90);
    // The item has no rotation of its own; a quarter turn counter-clockwise on its parent takes
    // its up vector from (0, 1) to (-1, 0).
    Vector2 up = item->up();
    EXPECT_NEAR(up.x, -1, 1e-5);
    EXPECT_NEAR(up.y, 0, 1e-5);
}

}  // namespace
