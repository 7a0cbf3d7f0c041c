// Layout groups, content size fitters and layout elements: where the children end up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "tests/support/CaseNames.h"
#include "tests/support/engine/UiTestFixture.h"

namespace {

using namespace engine;
using namespace engine::ui;
using quor::test::UiTest;

// A child's rect in its parent's space, measured from the parent's lower-left corner.
Rect RectInParent(GameObject* child) {
    // The child must have a parent: the pointer is used unchecked below, so a top-level object
    // cannot be passed in.
    Transform* p = child->transform()->parent();
    // Corners 0 and 2 are opposite ones, taken as the minimum and the maximum of the rect. This
    // works as long as nothing is rotated or mirrored between the child and its parent.
    auto c = child->transform()->GetWorldCorners();
    Vector2 a = p->InverseTransformPoint(c[0].xy()), b = p->InverseTransformPoint(c[2].xy());
    // Parent-local points are counted from the parent's own origin, not from its corner, and
    // rect() tells where the corner lies in that space. If the rect starts at x = -250, a point at
    // -240 becomes 10.
    Rect pr = p->rect();
    return Rect::MinMax(a.x - pr.x, a.y - pr.y, b.x - pr.x, b.y - pr.y);
}

// The tolerance absorbs the float rounding of the trip through world space and back. All four
// values are checked even after one is off, and `what` tells which child the failure belongs to.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3) << what;
}

// One layout scenario: how many children to create, how to configure the group, and where each
// child has to end up.
struct GroupCase {
    const char* name;
    // Must equal the number of expected rects; the test stops at an assertion otherwise.
    int children;
    // Runs after the children exist and before the frame that lays them out, so it can add the
    // group to the parent and also layout elements to single children through `kids`.
    std::function<void(GameObject& parent, std::vector<GameObject*>& kids)> setup;
    // Entry i belongs to the i-th created child, even where the group reverses the order or leaves
    // the child out.
    std::vector<Rect> expected;  // in the 500 x 300 parent, from its lower-left corner
};
// Found by GoogleTest through argument lookup, so a failing case is reported by its name instead
// of a dump of its bytes.
void PrintTo(const GroupCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutGroupCaseTest : public UiTest, public ::testing::WithParamInterface<GroupCase> {};

// Builds the parent and its children, lets the case configure them, runs one frame and compares
// each child with its expected rect.
TEST_P(LayoutGroupCaseTest, PlacesChildren) {
    const GroupCase& c = GetParam();
    // The parent stands away from the root's corner, so the expected rects hold only when measured
    // in the parent's space: a child at x = 10 there is at 30 in the root.
    GameObject* parent = Box("Group", root(), {20, 30, 500, 300});
    std::vector<GameObject*> kids;
    // Each child starts as 100 x 50 in the lower-left corner. Cases that switch off child control
    // expect this size back, and a child the group skips stays at this spot unless the case moves
    // it.
    for (int i = 0; i < c.children; ++i)
        kids.push_back(Box("Child" + std::to_string(i), parent->transform(), {0, 0, 100, 50}));
    c.setup(*parent, kids);
    Frames(1);  // dirty layouts are resolved in the frame's layout step
    // Has to be fatal, because the loop below indexes `expected` with the index of the child.
    ASSERT_EQ(c.expected.size(), kids.size());
    for (size_t i = 0; i < kids.size(); ++i)
        ExpectRect(RectInParent(kids[i]), c.expected[i], kids[i]->name());
}

// The expected rects count y upwards from the parent's bottom, while groups fill from the top by
// default. So the first row of 50-unit children in the 300-unit parent sits at y = 250, less any
// top padding.
INSTANTIATE_TEST_SUITE_P(Groups, LayoutGroupCaseTest,
                         ::testing::
                             Values(
                                 GroupCase{"HorizontalPaddingSpacingUpperLeft",
                                           3,
                                           [](GameObject& p, std::vector<GameObject*>&) {
                                               auto* g = p.AddComponent<HorizontalLayoutGroup>();
                                               // The order is left, right, top, bottom. The first
                                               // child therefore starts at x = 10 and at y = 300 -
                                               // 5 - 50 = 245.
                                               g->set_padding({10, 20, 5, 15});
                                               // Each child starts 100 + 10 units after the one
                                               // before: x = 10, 120, 230.
                                               g->set_spacing(10);
                                               // Without control over width and height the children
                                               // keep their own 100 x 50.
                                               g->set_childControlWidth(false);
                                               g->set_childControlHeight(false);
                                               // Without expansion the spare width stays unused to
                                               // the right of the last child.
                                               g->set_childForceExpandWidth(false);
                                               g->set_childForceExpandHeight(false);
                                           },
                                           {{10, 245, 100, 50}, {120, 245, 100, 50}, {230, 245, 100, 50}}},
                                 GroupCase{"HorizontalMiddleCenter",
                                           3,
                                           [](GameObject& p, std::vector<GameObject*>&) {
                                               auto* g = p.AddComponent<HorizontalLayoutGroup>();
                                               g->set_padding({10, 20, 5, 15});
                                               g->set_spacing(10);
                                               // The row is 3 * 100 + 2 * 10 = 320 wide inside 500
                                               // - 10 - 20 = 470, so half of the spare 150 plus the
                                               // left padding gives x = 85. Upwards it is (280 -
                                               // 50) / 2 = 115 plus the bottom padding of 15, so y
                                               // = 130.
                                               g->set_childAlignment(TextAnchor::MiddleCenter);
                                               g->set_childControlWidth(false);
                                               g->set_childControlHeight(false);
                                               g->set_childForceExpandWidth(false);
                                               g->set_childForceExpandHeight(false);
                                           },
                                           {{85, 130, 100, 50}, {195, 130, 100, 50}, {305, 130, 100, 50}}},
                                 GroupCase{"HorizontalControlledAndExpanded",
                                           3,
                                           [](GameObject& p, std::vector<GameObject*>&) {
                                               // Neither control nor expansion is set here, so the
                                               // case also pins their defaults: both are on for
                                               // both axes.
                                               auto* g = p.AddComponent<HorizontalLayoutGroup>();
                                               g->set_padding({10, 20, 5, 15});
                                               // The width left for children is 500 - 30 of padding
                                               // - 20 of gaps = 450, so each gets 150. The height
                                               // is 300 - 5 - 15 = 280, standing on the bottom
                                               // padding at y = 15.
                                               g->set_spacing(10);
                                           },
                                           {{10, 15, 150, 280}, {170, 15, 150, 280}, {330, 15, 150, 280}}},
                                 GroupCase{"HorizontalFlexibleShare",
                                           2,
                                           [](GameObject& p, std::vector<GameObject*>& k) {
                                               auto* g = p.AddComponent<HorizontalLayoutGroup>();
                                               // Expansion is off so that the flexible widths set
                                               // below alone decide how the spare width is divided.
                                               g->set_childForceExpandWidth(false);
                                               // With this left on, the children would be stretched
                                               // to the parent's height, as in the previous case,
                                               // and the preferred heights would not show.
                                               g->set_childForceExpandHeight(false);
                                               auto* a = k[0]->AddComponent<LayoutElement>();
                                               a->set_preferredWidth(100);
                                               // This child ends at 100 + 300 * 1/4 = 175, which is
                                               // also where its neighbour starts.
                                               a->set_flexibleWidth(1);
                                               auto* b = k[1]->AddComponent<LayoutElement>();
                                               b->set_preferredWidth(100);
                                               // Three of the four shares: 100 + 300 * 3/4 = 325,
                                               // which fills the row exactly up to 175 + 325 = 500.
                                               b->set_flexibleWidth(3);
                                               // The first child gets no preferred height, so it
                                               // collapses to a line at the top edge, y = 300. This
                                               // one hangs 40 below that edge, at y = 260.
                                               b->set_preferredHeight(40);
                                           },
                                           // 300 spare units split 1 : 3; heights are the preferred ones (0
                                           // and 40), top aligned.
                                           {{0, 300, 175, 0}, {175, 260, 325, 40}}},
                                 GroupCase{"VerticalPreferredHeights",
                                           3,
                                           [](GameObject& p, std::vector<GameObject*>& k) {
                                               auto* g = p.AddComponent<VerticalLayoutGroup>();
                                               // Left 7 and top 10, so the column starts at x = 7
                                               // and its first child ends 10 below the top edge.
                                               g->set_padding({7, 0, 10, 0});
                                               g->set_spacing(5);
                                               // Width is not controlled and stays 100. Height
                                               // control stays at its default, on, which is what
                                               // lets the preferred heights replace the original
                                               // 50.
                                               g->set_childControlWidth(false);
                                               g->set_childForceExpandHeight(false);
                                               // Going down: 300 - 10 - 40 = 250, then 250 - 5 - 60
                                               // = 185, then 185 - 5 - 80 = 100.
                                               float h[3] = {40, 60, 80};
                                               for (int i = 0; i < 3; ++i)
                                                   k[i]->AddComponent<LayoutElement>()->set_preferredHeight(
                                                       h[i]);
                                           },
                                           {{7, 250, 100, 40}, {7, 185, 100, 60}, {7, 100, 100, 80}}},
                                 GroupCase{"VerticalLowerRightReversed",
                                           2,
                                           [](GameObject& p, std::vector<GameObject*>&) {
                                               auto* g = p.AddComponent<VerticalLayoutGroup>();
                                               g->set_childControlWidth(false);
                                               g->set_childControlHeight(false);
                                               g->set_childForceExpandWidth(false);
                                               g->set_childForceExpandHeight(false);
                                               // The two children form a block 100 wide and 100
                                               // high, pushed to the right edge at x = 500 - 100 =
                                               // 400 and down to y = 0.
                                               g->set_childAlignment(TextAnchor::LowerRight);
                                               // Reversing puts the last child on top, so the first
                                               // one gets y = 0 and the second y = 50. Without it
                                               // the two values would be swapped.
                                               g->set_reverseArrangement(true);
                                           },
                                           {{400, 0, 100, 50}, {400, 50, 100, 50}}},
                                 GroupCase{"IgnoredAndHiddenChildrenAreLeftOut",
                                           3,
                                           [](GameObject& p, std::vector<GameObject*>& k) {
                                               auto* g = p.AddComponent<HorizontalLayoutGroup>();
                                               g->set_childControlWidth(false);
                                               g->set_childControlHeight(false);
                                               g->set_childForceExpandWidth(false);
                                               g->set_childForceExpandHeight(false);
                                               // An ignored child takes no slot and is not moved by
                                               // the group.
                                               k[0]->AddComponent<LayoutElement>()->set_ignoreLayout(true);
                                               // A position the group would never choose, so
                                               // finding the child there after the frame shows that
                                               // it was left alone.
                                               k[0]->transform()->set_anchoredPosition({333, 0});
                                               // An inactive child takes no slot either and keeps
                                               // the rect it was created with. The third child
                                               // therefore gets the very first slot, at (0, 250).
                                               k[1]->SetActive(false);
                                           },
                                           {{333, 0, 100, 50}, {0, 0, 100, 50}, {0, 250, 100, 50}}},
                                 GroupCase{"GridFlexibleRows",
                                           6,
                                           [](GameObject& p, std::vector<GameObject*>&) {
                                               auto* g = p.AddComponent<GridLayoutGroup>();
                                               g->set_cellSize({100, 50});
                                               // Cells repeat every 110 units across and every 60
                                               // down. The fifth and sixth child wrap to a second
                                               // row at y = 250 - 60 = 190.
                                               g->set_spacing({10, 10});
                                           },
                                           // floor((500 + 10) / 110) = 4 columns.
                                           {{0, 250, 100, 50},
                                            {110, 250, 100, 50},
                                            {220, 250, 100, 50},
                                            {330, 250, 100, 50},
                                            {0, 190, 100, 50},
                                            {110, 190, 100, 50}}},
                                 GroupCase{"GridFixedColumnsFromUpperRightCentred",
                                           4,
                                           [](GameObject& p, std::vector<GameObject*>&) {
                                               auto* g = p.AddComponent<GridLayoutGroup>();
                                               g->set_cellSize({100, 50});
                                               g->set_constraint(
                                                   GridLayoutGroup::Constraint::FixedColumnCount);
                                               // Four children in three columns leave one for a
                                               // second row.
                                               g->set_constraintCount(3);
                                               // Filling starts at the right: x = 300, 200, 100,
                                               // and the fourth child begins again at 300.
                                               g->set_startCorner(GridLayoutGroup::Corner::UpperRight);
                                               g->set_childAlignment(TextAnchor::UpperCenter);
                                               // Just the top is padded, so the first row is at 300
                                               // - 20 - 50 = 230. No spacing is set, hence the
                                               // second row follows directly at 180.
                                               g->set_padding({0, 0, 20, 0});
                                           },
                                           // Three columns 300 wide centred in 500: x from 100; the corner
                                           // mirrors the columns.
                                           {{300, 230, 100, 50},
                                            {200, 230, 100, 50},
                                            {100, 230, 100, 50},
                                            {300, 180, 100, 50}}},
                                 GroupCase{"GridVerticalStartAxis",
                                           3,
                                           [](GameObject& p, std::vector<GameObject*>&) {
                                               auto* g = p.AddComponent<GridLayoutGroup>();
                                               // The cell size replaces the children's own 100 x
                                               // 50; the expected rects are 100 high.
                                               g->set_cellSize({100, 100});
                                               // Along the horizontal axis all three would share
                                               // one row, since 500 / 100 = 5 columns fit.
                                               g->set_startAxis(GridLayoutGroup::Axis::Vertical);
                                           },
                                           // Three rows fit: cells go down the first column.
                                           {{0, 200, 100, 100}, {0, 100, 100, 100}, {0, 0, 100, 100}}}),
                         quor::test::ByName());

class LayoutTest : public UiTest {};

// The group adds up what its rows need and the fitter on the same object applies the sum to the
// object's own rect, which starts only 10 high.
TEST_F(LayoutTest, ContentSizeFitterTakesTheGroupsPreferredSize) {
    GameObject* list = Box("List", root(), {0, 0, 300, 10});
    auto* g = list->AddComponent<VerticalLayoutGroup>();
    // Top 8 and bottom 12; both count towards the preferred height.
    g->set_padding({0, 0, 8, 12});
    g->set_spacing(4);
    g->set_childForceExpandHeight(false);
    for (int i = 0; i < 3; ++i)
        Box("Row" + std::to_string(i), list->transform(), {0, 0, 10, 10})
            ->AddComponent<LayoutElement>()
            ->set_preferredHeight(30);
    // Sets the vertical fit alone, so the fitter may change the height and must leave the width as
    // it is.
    list->AddComponent<ContentSizeFitter>()->set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // No frame runs in this test, so the rebuild has to be asked for before the rect is read.
    LayoutRebuilder::ForceRebuildLayoutImmediate(list->transform());
    EXPECT_FLOAT_EQ(list->transform()->rect().height, 8 + 12 + 3 * 30 + 2 * 4);
    EXPECT_FLOAT_EQ(list->transform()->rect().width, 300);  // horizontal left unconstrained
    // The value the group reports has to agree with the height the fitter applied: 20 of padding +
    // 90 of rows + 8 of gaps.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*list->transform()), 118);
}

// Sizes travel from the cells through the column groups to the outer group and its fitter, and
// positions then go back down.
TEST_F(LayoutTest, NestedGroupsReportTheirSizesUpwards) {
    GameObject* outer = Box("Outer", root(), {0, 0, 10, 10});
    auto* og = outer->AddComponent<HorizontalLayoutGroup>();
    og->set_spacing(10);
    og->set_childForceExpandWidth(false);
    // Fits the width only; the height of 10 stays and shows up again in the second column's rect.
    outer->AddComponent<ContentSizeFitter>()->set_horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 2; ++i) {
        GameObject* column = Box("Column" + std::to_string(i), outer->transform(), {0, 0, 10, 10});
        // The column has no layout element of its own, so the width it reports can come only from
        // its group, which asks the cell.
        column->AddComponent<VerticalLayoutGroup>();
        // Preferred widths are 70 for the first column and 80 for the second, so mixing them up
        // would change the rects.
        Box("Cell", column->transform(), {0, 0, 10, 10})
            ->AddComponent<LayoutElement>()
            ->set_preferredWidth(70 + 10 * i);
    }
    // One call on the outermost object has to settle both levels. Were the outer group measured
    // before the columns, it would not know their widths yet.
    LayoutRebuilder::ForceRebuildLayoutImmediate(outer->transform());
    EXPECT_FLOAT_EQ(outer->transform()->rect().width, 70 + 10 + 80);
    // It starts after the first column and the gap, 70 + 10 = 80, and is stretched to the outer
    // height of 10.
    ExpectRect(RectInParent(outer->GetChild(1)), {80, 0, 80, 10}, "second column");
}

// Each kind of change is followed by exactly one frame, so a change that failed to mark the layout
// as dirty would leave the old positions and be caught.
TEST_F(LayoutTest, ChangesAreNoticedInTheNextLayoutStep) {
    GameObject* row = Box("Row", root(), {0, 0, 500, 100});
    auto* g = row->AddComponent<HorizontalLayoutGroup>();
    // The group must not control widths here: the children's own widths then drive the positions,
    // and resizing one by hand has an effect.
    g->set_childControlWidth(false);
    g->set_childForceExpandWidth(false);
    GameObject* a = Box("A", row->transform(), {0, 0, 100, 100});
    GameObject* b = Box("B", row->transform(), {0, 0, 100, 100});
    Frames(1);
    EXPECT_NEAR(RectInParent(b).x, 100, 1e-3);
    // A child appearing, a child hidden, a child resized and a setter: each relayouts next frame.
    GameObject* c = Box("C", row->transform(), {0, 0, 100, 100});
    Frames(1);
    EXPECT_NEAR(RectInParent(c).x, 200, 1e-3);
    // The hidden child gives up its slot, so the other two move left by its 100 units.
    a->SetActive(false);
    Frames(1);
    EXPECT_NEAR(RectInParent(b).x, 0, 1e-3);
    EXPECT_NEAR(RectInParent(c).x, 100, 1e-3);
    // The row has no spacing yet, so the last child starts right where this one ends, at 150.
    b->transform()->set_sizeDelta({150, 100});
    Frames(1);
    EXPECT_NEAR(RectInParent(c).x, 150, 1e-3);
    // The setter alone moves nothing; the next check reads the old position on purpose, before a
    // frame runs.
    g->set_spacing(20);
    EXPECT_NEAR(RectInParent(c).x, 150, 1e-3);  // not before the layout step...
    Frames(1);
    EXPECT_NEAR(RectInParent(c).x, 170, 1e-3);  // ...but in it
}

// For code that needs the final rects within the same call, where waiting for the layout step is
// not possible.
TEST_F(LayoutTest, ForceRebuildAppliesAtOnceWithoutAFrame) {
    GameObject* row = Box("Row", root(), {0, 0, 500, 100});
    auto* g = row->AddComponent<HorizontalLayoutGroup>();
    g->set_childControlWidth(false);
    g->set_childForceExpandWidth(false);
    g->set_spacing(5);
    Box("A", row->transform(), {0, 0, 100, 100});
    GameObject* b = Box("B", row->transform(), {0, 0, 100, 100});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row->transform());
    // First child's width plus one gap: 100 + 5.
    EXPECT_NEAR(RectInParent(b).x, 105, 1e-3);
}

// Several components on one object can report a size. The utility is asked directly after each
// change, so no frame or rebuild is needed in between.
TEST_F(LayoutTest, LayoutElementOverridesOtherElementsByPriority) {
    GameObject* icon = Panel("Icon", root(), {0, 0, 10, 10});
    // With no layout element present, the image reports its sprite's size, here 64 x 32.
    auto sprite = std::make_shared<Sprite>(std::make_shared<Texture2D>(engine::PixelBuffer(64, 32)),
                                           Rect{0, 0, 64, 32});
    icon->GetComponent<engine::ui::Image>()->set_sprite(sprite);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*icon->transform()), 64);
    auto* le = icon->AddComponent<LayoutElement>();
    le->set_preferredWidth(20);
    // The element's 20 wins although the image wants more, so the choice goes by priority and not
    // by the larger value.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*icon->transform()), 20);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*icon->transform()), 32);  // -1 keeps the image's
    // A disabled element drops out of the query, and the image's width counts again.
    le->set_enabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*icon->transform()), 64);
}

}  // namespace
