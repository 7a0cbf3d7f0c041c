// The input widgets: the snapping cell strip (geometry, glides, drags by touch, adapted screens, errors),
// the armour-property dropdown (options, opening on the chosen page), the two-handle range picker, the
// on/off button, and the property filter row (stepper, texts, piece check, one row per property).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/items/Slot_Handler_Armor.h"
#include "data/records/DataTypes.h"
#include "data/records/Data_Config_System.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/templates/Template.h"
#include "engine/ui/templates/TemplateError.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "foundation/assets/BundleHelper.h"
#include "tests/support/ui/UiFrameworkFixture.h"
#include "ui/framework/AdaptiveHelper.h"
#include "ui/framework/UIHelper.h"
#include "ui/input/DragCell.h"
#include "ui/input/Dropdown_ArmorProp.h"
#include "ui/input/MaxMinSlider.h"
#include "ui/input/PropertyFilter.h"
#include "ui/input/TFButton.h"

namespace {

using quor::test::UiFrameworkTest;

using engine::Vector2;
using nlohmann::json;
using Property = Quor::Data::Enum_ArmorProp::Enum;
using Direct = Quor::DragCell::Direct;

// The glide takes 0.3 s × 60 = 18 frames, so 20 leaves two frames to spare. Tests run this many
// frames whenever they need a snap to have ended, and a longer glide in the strip needs a larger
// number here.
constexpr int kSnapFrames = 20;  // a little more than the 0.3 s glide at 60 frames per second

// Shared ground for all the widget tests: it builds an engine at a chosen screen size, registers
// the widgets' template types, and offers helpers that place widgets, find them on the screen and
// send touches. The test classes for the picker, the button and the filter row derive from it, so
// its set-up runs before theirs and its clean-up after each of their tests.
class InputWidgetsTest : public UiFrameworkTest {
  protected:
    // On this screen one pixel is one layout unit, so the finger distances in most tests can be
    // read directly as strip positions.
    void SetUp() override { Start(1080, 2400); }
    // The configuration record and the sprite resolver are global, so they would outlive the test
    // that set them. The resolver matters most: the one set by the button tests captures the
    // fixture itself and would be left pointing at a destroyed object.
    void TearDown() override {
        Quor::Data::Data_Config_System::ResetInstance();
        engine::ui::Template::SetSpriteResolver({});
        UiFrameworkTest::TearDown();
    }

    // A test may call this again after SetUp to get another screen size; the adapted-screen tests
    // do so as their first step. Widgets made before such a call belong to the earlier engine and
    // must not be used afterwards. The types are registered here because templates name their
    // components by type and are instantiated only later.
    void Start(int width, int height) {
        Quor::Data::Data_Config_System::ResetInstance();
        MakeEngine(width, height);
        Quor::Data::RegisterDataTypes();
        UseDefaultPackage();
        Quor::UIHelper::RegisterTemplateTypes();
        Quor::DragCell::RegisterTemplateType();
        Quor::Dropdown_ArmorProp::RegisterTemplateType();
        Quor::MaxMinSlider::RegisterTemplateType();
        Quor::TFButton::RegisterTemplateType();
        Quor::PropertyFilter::RegisterTemplateType();
    }

    // The result is dereferenced without a check, so the object has to be one whose screen
    // position the engine can give.
    Vector2 ScreenOf(engine::GameObject* obj) { return *engine_->ScreenPositionOf(*obj); }
    Vector2 ScreenOf(engine::Transform* t) { return ScreenOf(t->gameObject()); }

    // Press, cross the drag threshold along `dir` (the strip does not follow that part), move on by
    // `delta` in four steps, and lift.
    void DragBy(Vector2 start, Vector2 dir, Vector2 delta) {
        // `dir` must have length one, since 20 pixels along it are meant to cross the drag
        // threshold. The fourth move already reaches begun + delta, so the finger lifts where it
        // last was and the lift adds no movement of its own.
        Down(start);
        const Vector2 begun = start + dir * 20;
        Move(begun);
        for (int i = 1; i <= 4; ++i) Move(begun + delta * (static_cast<float>(i) / 4));
        Up(begun + delta);
    }

    // A template of the game's package, placed at the centre of the middle layer.
    engine::GameObject* FromPackage(const std::string& location, Vector2 position = {}) {
        // The position is set last, after the parenting call, so the value passed in is the one
        // that holds.
        engine::GameObject* go = Quor::BundleHelper::Instantiate_Sync(location);
        Quor::UIHelper::SetParentAndNormalized(go->transform(), mid_->transform());
        go->transform()->set_anchoredPosition(position);
        return go;
    }

    // ---- The cell strip ----
    // A 600 × 200 mask (200 × 600 upright) at the centre of the screen holding the strip "Box" with
    // `cells` cells of 200 × 200, 20 apart, anchored at the mask's leading edge (left, or top).
    static json StripTemplate(Direct direct, int cells) {
        // The template asks for a padding of 7 on all four sides. That number shows which sides
        // the strip takes over: the two along its axis are replaced by the centring padding, and
        // the two across it must still read 7 afterwards.
        const bool horizontal = direct == Direct::Horizontal;
        json box = {{"name", "Box"},
                    {"rect", horizontal ? json{{"anchorMin", {0, 0.5}},
                                               {"anchorMax", {0, 0.5}},
                                               {"pivot", {0, 0.5}},
                                               {"anchoredPosition", {0, 0}},
                                               {"sizeDelta", {1080, 200}}}
                                        : json{{"anchorMin", {0.5, 1}},
                                               {"anchorMax", {0.5, 1}},
                                               {"pivot", {0.5, 1}},
                                               {"anchoredPosition", {0, 0}},
                                               {"sizeDelta", {200, 1080}}}},
                    {"components",
                     {{{"type", "Image"}, {"color", {0, 0, 0, 0}}},
                      {{"type", horizontal ? "HorizontalLayoutGroup" : "VerticalLayoutGroup"},
                       {"spacing", 20},
                       {"padding", {7, 7, 7, 7}},
                       {"childAlignment", horizontal ? "MiddleLeft" : "UpperCenter"},
                       {"childControlWidth", false},
                       {"childControlHeight", false},
                       {"childForceExpandWidth", false},
                       {"childForceExpandHeight", false}},
                      {{"type", "DragCell"},
                       {"m_direct", horizontal ? "Horizontal" : "Vertical"},
                       {"m_layoutGroup", "Box"}}}},
                    {"children", json::array()}};
        // With `cells` = 0 the loop adds nothing and the children stay an empty array, which is
        // how the error test gets a strip without cells.
        for (int i = 0; i < cells; ++i)
            box["children"].push_back({{"name", "Cell_" + std::to_string(i)},
                                       {"rect", {{"sizeDelta", {200, 200}}}},
                                       {"components", {{{"type", "Image"}}}}});
        return {{"name", "Mask"},
                {"rect",
                 {{"anchorMin", {0.5, 0.5}},
                  {"anchorMax", {0.5, 0.5}},
                  {"pivot", {0.5, 0.5}},
                  {"anchoredPosition", {0, 0}},
                  {"sizeDelta", horizontal ? json{600, 200} : json{200, 600}}}},
                {"components", {{{"type", "RectMask2D"}}}},
                {"children", {box}}};
    }

    // The template's root is the mask, so the strip has to be looked up as its child "Box". The
    // callback is attached after the strip has been built, and therefore `reported_` holds only
    // what is reported from then on.
    Quor::DragCell* MakeStrip(Direct direct, int cells = 3) {
        engine::GameObject* mask =
            engine::ui::Template::Instantiate(StripTemplate(direct, cells), mid_->transform(), "Strip");
        auto* strip = mask->transform()->Find("Box")->gameObject()->GetComponent<Quor::DragCell>();
        strip->_onSelectComplete = [this](int i) { reported_.push_back(i); };
        return strip;
    }
    // The cell's centre and the mask's centre on the screen.
    Vector2 CellOnScreen(Quor::DragCell* strip, int i) { return ScreenOf(strip->transform()->GetChild(i)); }
    // The mask stays put while the strip moves inside it, so this point serves both as the target
    // a chosen cell must reach and as a fixed place to put the finger.
    Vector2 MaskOnScreen(Quor::DragCell* strip) { return ScreenOf(strip->transform()->parent()); }
    // The strip's coordinate along its own axis. It is 0 with cell 0 in the middle and changes by
    // 220 (cell 200 + spacing 20) per cell: cell 2 is centred at −440 across and at +440 upright.
    // CurrentPos measures the same place from the mask's middle and is 300 lower, half the mask of
    // 600.
    static float Anchored(Quor::DragCell* strip) {
        const Vector2 a = strip->transform()->anchoredPosition();
        return strip->m_direct == Direct::Horizontal ? a.x : a.y;
    }

    // Indices in the order they were reported. All strips of one test write into this list, so
    // tests that make several strips, or that move one into place first, clear it before the part
    // they judge.
    std::vector<int> reported_;
};

// ---- DragCell: geometry ----

TEST_F(InputWidgetsTest, StripCentresItsEndCellsByPaddingAndMeasuresIntervalsThatTouch) {
    // The two lists use different scales. Centres are anchored positions, while ranges are in the
    // terms of CurrentPos, which is 300 lower. Horizontal cell 1 has the centre −220, so its
    // CurrentPos is −520, and half a step of 110 to either side gives −630 to −410.
    struct Row {
        Direct direct;
        std::vector<float> centres;
        std::vector<Vector2> ranges;
    };
    const Row rows[] = {
        // Later cells come into view as the strip moves left ...
        {Direct::Horizontal, {0, -220, -440}, {{-410, -190}, {-630, -410}, {-850, -630}}},
        // ... or up (y grows upwards).
        {Direct::Vertical, {0, 220, 440}, {{-410, -190}, {-190, 30}, {30, 250}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.direct == Direct::Horizontal ? "horizontal" : "vertical");
        Quor::DragCell* strip = MakeStrip(row.direct);
        // The expected 200 is (mask 600 − cell 200) / 2. With that much room before the first cell
        // and after the last, both end cells can reach the middle of the mask. RectOffset is
        // written left, right, top, bottom.
        const engine::ui::RectOffset pad = strip->m_layoutGroup->padding();
        if (row.direct == Direct::Horizontal) {
            EXPECT_EQ(pad, (engine::ui::RectOffset{200, 200, 7, 7}));
        } else {
            EXPECT_EQ(pad, (engine::ui::RectOffset{7, 7, 200, 200}));
        }
        EXPECT_FLOAT_EQ(strip->m_maskSize, 600);
        EXPECT_FLOAT_EQ(strip->m_cellSize, 200);
        EXPECT_EQ(strip->SelectIndex(), 0);
        // This has to be an ASSERT: the loop below indexes three entries and would read past the
        // end of a shorter array.
        ASSERT_EQ(strip->m_array_center.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(strip->m_array_center[i], row.centres[i], 1e-3f) << "cell " << i;
            EXPECT_NEAR(strip->m_array_range[i].x, row.ranges[i].x, 1e-3f) << "cell " << i;
            EXPECT_NEAR(strip->m_array_range[i].y, row.ranges[i].y, 1e-3f) << "cell " << i;
        }
        // Cell 0 already sits in the middle of the mask.
        EXPECT_NEAR(CellOnScreen(strip, 0).x, MaskOnScreen(strip).x, 0.5f);
        EXPECT_NEAR(CellOnScreen(strip, 0).y, MaskOnScreen(strip).y, 0.5f);
        EXPECT_FLOAT_EQ(strip->CurrentPos(), -300);
        // Destroying the mask takes the strip with it. Otherwise the next row's strip would be
        // laid over this one at the same place.
        engine::GameObject::DestroyImmediate(strip->transform()->parent()->gameObject());
    }
}

// Neighbouring intervals share a bound, so the order of the search decides which cell owns it:
// −410 belongs to cell 0, and −630, shared by cells 1 and 2, to cell 1. A position outside all
// intervals goes to the closer end. NaN compares false with everything, so it fits neither rule
// and must give −1.
TEST_F(InputWidgetsTest, CheckRangeTakesTheFirstIntervalHoldingThePositionElseTheNearerEnd) {
    Quor::DragCell* strip = MakeStrip(Direct::Horizontal);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::pair<float, int> rows[] = {
        {-300, 0},     {-190, 0},  // cell 0's centre and upper bound
        {-410, 0},                 // the bound cells 0 and 1 share: the earlier cell
        {-410.01f, 1}, {-630, 1},  {-850, 2}, {-189, 0}, {1e6f, 0},  // beyond the first cell
        {-851, 2},     {-1e6f, 2},                                   // beyond the last cell
        {nan, -1},                                                   // no cell at all
    };
    for (const auto& [position, expected] : rows)
        EXPECT_EQ(strip->CheckRange(position), expected) << position;
}

// ---- DragCell: snapping ----

TEST_F(InputWidgetsTest, SelectIndexGlidesInThreeTenthsOfASecondAndReportsOnlyWhenItArrives) {
    Quor::DragCell* strip = MakeStrip(Direct::Horizontal);
    strip->set_SelectIndex(2);
    // Nine frames are 0.15 s, half of 0.3 s. Out-quad gives 1 − (1 − 0.5)² = 0.75, and 0.75 × −440
    // = −330. The tolerance of 2 allows for rounding in the frame times.
    Frames(9);  // half of the glide: the default ease (out-quad) has covered three quarters
    EXPECT_NEAR(Anchored(strip), -330, 2);
    // SelectIndex still names the old cell while the strip is under way, so code that reads it
    // during a glide gets the cell last arrived at and not the target.
    EXPECT_EQ(strip->SelectIndex(), 0);
    EXPECT_TRUE(reported_.empty());
    Frames(kSnapFrames - 9);
    EXPECT_FLOAT_EQ(Anchored(strip), -440);
    EXPECT_EQ(strip->SelectIndex(), 2);
    EXPECT_EQ(reported_, (std::vector<int>{2}));

    // A new target while gliding replaces the old one: one report, for the last target.
    strip->set_SelectIndex(0);
    Frames(5);
    // This comes five frames into a glide of 18, so the glide to cell 0 is still running. If it
    // were left alive it would go on pulling the strip and would add a 0 to the reports.
    strip->set_SelectIndex(1);
    Frames(kSnapFrames);
    EXPECT_EQ(strip->SelectIndex(), 1);
    EXPECT_EQ(reported_, (std::vector<int>{2, 1}));
    EXPECT_FLOAT_EQ(Anchored(strip), -220);
}

// Each row starts from cell 1, and the finger's movement adds directly to CurrentPos. Across, −520
// + 150 = −370 lies in cell 0's interval, while −520 − 80 = −600 is still inside cell 1's.
// Upright, −80 + 150 = 70 lies in cell 2's interval of 30 to 250.
TEST_F(InputWidgetsTest, ADraggedStripFollowsTheFingerAndSnapsToTheCellItIsReleasedOn) {
    struct Row {
        Direct direct;
        Vector2 delta;  // finger movement after the drag began
        int expected;
    };
    const Row rows[] = {
        // From cell 1 (CurrentPos −520 across, −80 upright; its interval is 220 wide).
        {Direct::Horizontal, {-80, 0}, 1},   {Direct::Horizontal, {150, 0}, 0},
        {Direct::Horizontal, {-150, 0}, 2},  {Direct::Horizontal, {800, 0}, 0},  // far beyond the first cell
        {Direct::Horizontal, {-2000, 0}, 2},                                     // far beyond the last cell
        {Direct::Vertical, {0, 50}, 1},      {Direct::Vertical, {0, 150}, 2},
        {Direct::Vertical, {0, -150}, 0},    {Direct::Vertical, {0, 2000}, 2},
        {Direct::Vertical, {0, -800}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.delta.x) + "," + std::to_string(row.delta.y));
        Quor::DragCell* strip = MakeStrip(row.direct);
        reported_.clear();
        strip->set_SelectIndex(1);  // start from the middle cell so that both ends are a change
        Frames(kSnapFrames);
        // Drops the report of the move to cell 1, so that the list checked at the end holds only
        // what the release caused.
        reported_.clear();
        // The cross coordinate is put back to 0 by the drag.
        Vector2 a = strip->transform()->anchoredPosition();
        // Pushes the strip 9 units off its axis on purpose. The check for 0 during the drag below
        // would prove nothing if the strip had been in line from the start.
        strip->transform()->set_anchoredPosition(row.direct == Direct::Horizontal ? Vector2{a.x, 9}
                                                                                  : Vector2{9, a.y});

        const Vector2 dir = row.delta.normalized();
        const Vector2 start = MaskOnScreen(strip);
        Down(start);
        Move(start + dir * 20);
        // Measured after the threshold move, because the strip does not follow that first stretch.
        // A position taken at the touch itself would make the comparison below 20 pixels wrong.
        const Vector2 cellBefore = CellOnScreen(strip, 1);
        // Stopping halfway allows a look at the strip while the finger is still down. The cell
        // must have moved exactly as far as the finger, including in rows whose full movement goes
        // far beyond the end cells, so the drag itself is not held back at the ends.
        Move(start + dir * 20 + row.delta * 0.5f);
        EXPECT_NEAR(CellOnScreen(strip, 1).x - cellBefore.x, row.delta.x * 0.5f, 0.5f);
        EXPECT_NEAR(CellOnScreen(strip, 1).y - cellBefore.y, row.delta.y * 0.5f, 0.5f);
        const Vector2 cross = strip->transform()->anchoredPosition();
        EXPECT_EQ(row.direct == Direct::Horizontal ? cross.y : cross.x, 0);
        Move(start + dir * 20 + row.delta);
        Up(start + dir * 20 + row.delta);
        EXPECT_TRUE(reported_.empty()) << "the index changes only when the glide ends";
        Frames(kSnapFrames);
        EXPECT_EQ(strip->SelectIndex(), row.expected);
        // One report is expected even in the rows that end on cell 1, where the index does not
        // change. A glide back to the cell already selected is reported like any other.
        EXPECT_EQ(reported_, (std::vector<int>{row.expected}));
        EXPECT_NEAR(CellOnScreen(strip, row.expected).x, MaskOnScreen(strip).x, 0.5f);
        EXPECT_NEAR(CellOnScreen(strip, row.expected).y, MaskOnScreen(strip).y, 0.5f);
        engine::GameObject::DestroyImmediate(strip->transform()->parent()->gameObject());
    }
}

// The drag handlers are called directly with one unchanged position. The strip therefore stays on
// exactly −110, which is CurrentPos −110 − 300 = −410. It starts from cell 2 so that arriving at
// cell 0 is a real change.
TEST_F(InputWidgetsTest, AReleaseExactlyOnTheBoundTwoCellsShareSelectsTheEarlierCell) {
    Quor::DragCell* strip = MakeStrip(Direct::Horizontal);
    strip->set_SelectIndex(2);
    Frames(kSnapFrames);
    reported_.clear();
    // CurrentPos −410: the upper bound of cell 1 and the lower bound of cell 0.
    strip->transform()->set_anchoredPosition({-110, 0});
    engine::ui::PointerEventData e;
    e.position = MaskOnScreen(strip);
    strip->OnBeginDrag(e);
    strip->OnEndDrag(e);
    Frames(kSnapFrames);
    EXPECT_EQ(reported_, (std::vector<int>{0}));
    EXPECT_FLOAT_EQ(Anchored(strip), 0);
}

// Five frames are less than a third of the glide, so the strip is caught well short of −440. The
// exact spot depends on how many frames the touches themselves take, so the test reads the
// position instead of computing it.
TEST_F(InputWidgetsTest, ANewDragDuringASnapStopsItWhereItIsAndKeepsTheOldIndexUnreported) {
    Quor::DragCell* strip = MakeStrip(Direct::Horizontal);
    strip->set_SelectIndex(2);
    Frames(5);
    const Vector2 start = MaskOnScreen(strip);
    Down(start);
    Move(start + Vector2{20, 0});  // the drag begins: the glide stops here
    const float stoppedAt = Anchored(strip);
    EXPECT_GT(stoppedAt, -440);
    EXPECT_LT(stoppedAt, 0);
    // Forty frames would be enough for the whole glide twice over. If beginning the drag had only
    // covered the tween up and not ended it, the strip would be at −440 by now.
    Frames(kSnapFrames * 2);  // the finger rests
    EXPECT_FLOAT_EQ(Anchored(strip), stoppedAt);
    EXPECT_EQ(strip->SelectIndex(), 0);
    EXPECT_TRUE(reported_.empty());

    Up(start + Vector2{20, 0});
    Frames(kSnapFrames);
    // CheckRange expects a CurrentPos, and stoppedAt is an anchored position, hence the 300 taken
    // off for half the mask. Asking the strip itself keeps the expectation right wherever it
    // stopped.
    const int chosen = strip->CheckRange(stoppedAt - 300);
    EXPECT_EQ(strip->SelectIndex(), chosen);
    EXPECT_EQ(reported_, (std::vector<int>{chosen}));
}

// Scaling changes the distance between cells on the screen but not the mask. If the strip kept the
// intervals of the unscaled layout, a glide could end in a place that the next release would count
// to another cell, and the selection would creep without the player moving anything.
TEST_F(InputWidgetsTest, OnAnAdaptedScreenEverySnapLandsOnACellThatAReleaseInPlaceKeeps) {
    // 1080 × 1920: v = 0.8; the screen's adaptation scales the strip (as an AdaptiveHelper entry would).
    Start(1080, 1920);
    ASSERT_FLOAT_EQ(Quor::UIHelper::m_adaptiveVolume(), 0.8f);
    for (Direct direct : {Direct::Horizontal, Direct::Vertical}) {
        SCOPED_TRACE(direct == Direct::Horizontal ? "horizontal" : "vertical");
        Quor::DragCell* strip = MakeStrip(direct);
        // The scale is applied after the strip has been built and measured, so the first geometry
        // no longer fits. The adapted centres and intervals checked at the end show that the strip
        // has measured itself again by then.
        Quor::AdaptiveHelper::ToScale(strip->transform());
        reported_.clear();
        // The order covers steps in both directions and a jump across two cells.
        for (int i : {2, 1, 0, 2}) {
            strip->set_SelectIndex(i);
            Frames(kSnapFrames);
            EXPECT_NEAR(CellOnScreen(strip, i).x, MaskOnScreen(strip).x, 0.5f) << "cell " << i;
            EXPECT_NEAR(CellOnScreen(strip, i).y, MaskOnScreen(strip).y, 0.5f) << "cell " << i;
            // A touch that crosses the drag threshold and lifts where the strip stopped changes nothing.
            const Vector2 start = MaskOnScreen(strip);
            const Vector2 dir = direct == Direct::Horizontal ? Vector2{1, 0} : Vector2{0, 1};
            Down(start);
            Move(start + dir * 20);
            Up(start + dir * 20);
            Frames(kSnapFrames);
            EXPECT_EQ(strip->SelectIndex(), i);
        }
        // Each cell appears twice: once for the snap that set_SelectIndex starts and once for the
        // release in place, which glides to the same cell and reports it again.
        EXPECT_EQ(reported_, (std::vector<int>{2, 2, 1, 1, 0, 0, 2, 2}));
        // For cell 2, d = −(200 + 100 + 440) = −740 and −740 × 0.8 = −592, so the centre is −592 +
        // 300 = −292. The interval is 220 × 0.8 = 176 wide around −592, which gives −680 to −504.
        if (direct == Direct::Horizontal) {
            // The centres of the adapted layout: d × v + mask / 2, with d = −(200 + 100 + 220 i).
            EXPECT_NEAR(strip->m_array_center[2], -292, 1e-3f);
            // Its intervals shrink with it, so the glide's end lies inside the chosen cell's.
            EXPECT_NEAR(strip->m_array_range[2].x, -680, 1e-3f);
            EXPECT_NEAR(strip->m_array_range[2].y, -504, 1e-3f);
        }
        engine::GameObject::DestroyImmediate(strip->transform()->parent()->gameObject());
    }
}

// Pointer positions are in pixels and anchored positions in layout units, so the finger's movement
// has to be converted. Used raw, 100 pixels would move the strip 100 units, which is only 50
// pixels here, and it would lag behind the finger.
TEST_F(InputWidgetsTest, OnAScreenWhosePixelsAreNotLayoutUnitsTheStripStaysUnderTheFinger) {
    Start(540, 1200);  // the canvas is 1080 units wide: one pixel is two units
    Quor::DragCell* strip = MakeStrip(Direct::Horizontal);
    const Vector2 start = MaskOnScreen(strip);
    Down(start);
    // These 10 pixels serve only to cross the drag threshold. The next move goes on to −110, so
    // the strip is expected to follow 100 pixels, which are 200 units: the first check below
    // counts pixels and the second units.
    Move(start + Vector2{-10, 0});
    const Vector2 before = CellOnScreen(strip, 0);
    Move(start + Vector2{-110, 0});
    EXPECT_NEAR(CellOnScreen(strip, 0).x - before.x, -100, 0.5f);
    EXPECT_NEAR(Anchored(strip), -200, 0.5f);
    Up(start + Vector2{-110, 0});
    Frames(kSnapFrames);
    EXPECT_EQ(strip->SelectIndex(), 1);  // CurrentPos −500
}

// ---- DragCell: errors ----

TEST_F(InputWidgetsTest, StripErrorsNameTheirCauseAndAPlayersDragNeverThrows) {
    // A strip without cells cannot be made.
    try {
        // A try block is used instead of EXPECT_THROW because the message has to be read. It is
        // searched for the text and not compared whole, so the error may say more around it.
        engine::ui::Template::Instantiate(StripTemplate(Direct::Horizontal, 0), mid_->transform(), "Strip");
        FAIL() << "expected the no-child error";
    } catch (const engine::ui::TemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("DragCell no child!"), std::string::npos) << e.what();
    }

    // An index beyond the cells snaps to the nearest end.
    Quor::DragCell* strip = MakeStrip(Direct::Horizontal);
    {
        // Each block has its own capture, so the single warning counted here cannot come from
        // another part of the test.
        engine::LogCapture log;
        strip->set_SelectIndex(7);
        Frames(kSnapFrames);
        EXPECT_EQ(strip->SelectIndex(), 2);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    }

    // No cell can be chosen (a position that is not a number): the error goes to the log and the strip
    // glides back to the cell that stays selected.
    reported_.clear();
    {
        engine::LogCapture log;
        // NaN carries through CurrentPos into CheckRange, which answers −1. The strip then has to
        // end on cell 2 again at exactly −440, so the glide's last step must set its target
        // outright: anything added to a NaN position would stay NaN.
        strip->transform()->set_anchoredPosition({std::numeric_limits<float>::quiet_NaN(), 0});
        engine::ui::PointerEventData e;
        // The pointer position is taken from the mask, which is still at a proper place. Only the
        // strip has lost its position.
        e.position = MaskOnScreen(strip);
        EXPECT_NO_THROW(strip->OnBeginDrag(e));
        EXPECT_NO_THROW(strip->OnEndDrag(e));
        EXPECT_TRUE(log.Contains(Quor::DragCell::kCheckRangeError));
        Frames(kSnapFrames);
        EXPECT_FLOAT_EQ(Anchored(strip), -440);
        EXPECT_EQ(strip->SelectIndex(), 2);
    }

    // An axis outside the two: code that asks is told; a finger that drags only reaches the log.
    strip->m_direct = static_cast<Direct>(2);
    // This part stands last because the strip keeps its invalid axis from here on and can no
    // longer be moved. Calls made by code throw, so that a wrong setting is noticed where it is
    // used.
    EXPECT_THROW(strip->set_SelectIndex(0), Quor::Data::NotImplementedError);
    EXPECT_THROW((void)strip->CurrentPos(), Quor::Data::NotImplementedError);
    EXPECT_THROW((void)strip->CheckRange(0), Quor::Data::NotImplementedError);
    {
        engine::LogCapture log;
        // The touches go through the engine's own event handling here, unlike the direct handler
        // calls above. An exception from a drag handler would therefore surface in whatever drives
        // the input.
        EXPECT_NO_THROW(DragBy(MaskOnScreen(strip), {1, 0}, {-200, 0}));
        EXPECT_TRUE(log.Contains("not implemented"));
        EXPECT_EQ(strip->SelectIndex(), 2);
    }
}

// ---- Templates ----

TEST_F(InputWidgetsTest, WidgetsSavedBackToTemplatesRebuildWithTheirSettings) {
    // A screen that copies a row or a picker goes through the saved form.
    auto copy = [this](engine::GameObject* go) {
        // Writes the object out as a template and builds a second one from it beside the first.
        // Both are alive at once, which is why the checks ask where the copy's references lead: a
        // reference still pointing into the original would work until the original was destroyed.
        return engine::ui::Template::Instantiate(engine::ui::Template::Serialize(*go), mid_->transform(),
                                                 "Copy");
    };
    Quor::DragCell* strip = MakeStrip(Direct::Vertical);
    auto* stripCopy = copy(strip->transform()->parent()->gameObject())
                          ->transform()
                          ->Find("Box")
                          ->gameObject()
                          ->GetComponent<Quor::DragCell>();
    ASSERT_NE(stripCopy, nullptr);
    EXPECT_EQ(stripCopy->m_direct, Direct::Vertical);
    // The template names its layout group only as "Box", and the original has an object of that
    // name too. The copy has to find its own.
    EXPECT_EQ(stripCopy->m_layoutGroup,
              stripCopy->gameObject()->GetComponent<engine::ui::HorizontalOrVerticalLayoutGroup>());
    EXPECT_EQ(stripCopy->m_array_center.size(), 3u);

    auto* picker = FromPackage("MaxMinSlider")->GetComponent<Quor::MaxMinSlider>();
    picker->m_maxValue = 40;
    auto* pickerCopy = copy(picker->gameObject())->GetComponent<Quor::MaxMinSlider>();
    ASSERT_NE(pickerCopy, nullptr);
    EXPECT_FLOAT_EQ(pickerCopy->m_maxValue, 40);
    // Only the picker's own field was set to 40. The copy's slider showing 40 means that the
    // picker hands its range to its sliders when it is built.
    EXPECT_FLOAT_EQ(pickerCopy->m_slider_max->maxValue(), 40);
    EXPECT_TRUE(pickerCopy->m_slider_min->transform()->IsChildOf(pickerCopy->transform()));
    EXPECT_TRUE(pickerCopy->m_recT_fill->IsChildOf(pickerCopy->transform()));

    auto* row = FromPackage("PropertyFilter")->GetComponent<Quor::PropertyFilter>();
    // A value other than the first is needed, since a copy that lost its setting would start at 0
    // and pass unnoticed.
    row->m_dropdown->SetValueWithoutNotify(5);
    auto* rowCopy = copy(row->gameObject())->GetComponent<Quor::PropertyFilter>();
    ASSERT_NE(rowCopy, nullptr);
    EXPECT_EQ(rowCopy->m_dropdown->value(), 5);
    EXPECT_EQ(rowCopy->m_dropdown->options().size(), 11u);
}

// ---- Dropdown_ArmorProp ----

TEST_F(InputWidgetsTest, ArmorPropertyDropdownListsTheElevenPropertiesInValueOrder) {
    auto* dropdown = FromPackage("PropertyFilter")
                         ->transform()
                         ->Find("Dropdown")
                         ->gameObject()
                         ->GetComponent<Quor::Dropdown_ArmorProp>();
    ASSERT_NE(dropdown, nullptr);
    // The position in this list is the number of the property: 攻击力 at index 2 has the value 2. The
    // filter row relies on that when it turns a chosen option into a property, so options must not
    // be sorted or left out.
    const std::vector<std::string> names = {"无",       "生命值",   "攻击力",   "防御力",
                                            "暴击率",   "暴击增幅", "攻击速度", "移动速度",
                                            "冷却缩减", "吟唱缩减", "韧性"};
    ASSERT_EQ(dropdown->options().size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(dropdown->options()[i].text, names[i]);
    EXPECT_EQ(dropdown->m_totalCount, 11);
    EXPECT_EQ(dropdown->m_count_onePage, 5);
    EXPECT_FLOAT_EQ(dropdown->m_item_size.y, 80);
    EXPECT_FLOAT_EQ(dropdown->m_item_size.x, 360);
    EXPECT_EQ(dropdown->captionText()->text(), "无");
}

// With 11 options and 5 to a page, the last page starts at option 11 − 5 = 6. The list's position
// is 1 at the top and 0 at the bottom, so value v opens at 1 − v / 6, held at 0 from 6 on. Value 3
// gives 0.5, while 8 and 10 share the last page and option 6 is at its top.
TEST_F(InputWidgetsTest, ArmorPropertyDropdownOpensWithTheChosenOptionStartingTheVisiblePage) {
    struct Row {
        int value;
        float position;  // vertical position of the open list
        int firstShown;  // the option at the top of the page
    };
    const Row rows[] = {{3, 0.5f, 3}, {8, 0, 6}, {0, 1, 0}, {6, 0, 6}, {10, 0, 6}, {1, 1 - 1.f / 6, 1}};
    auto* dropdown = FromPackage("PropertyFilter", {0, 400})
                         ->transform()
                         ->Find("Dropdown")
                         ->gameObject()
                         ->GetComponent<Quor::Dropdown_ArmorProp>();
    for (const Row& row : rows) {
        SCOPED_TRACE("value " + std::to_string(row.value));
        dropdown->SetValueWithoutNotify(row.value);
        Tap(ScreenOf(dropdown->gameObject()));
        ASSERT_TRUE(dropdown->IsExpanded());
        ASSERT_NE(dropdown->m_scrollRect, nullptr);
        EXPECT_EQ(dropdown->m_firstIndex_lastPage, 6);
        EXPECT_NEAR(dropdown->m_scrollRect->verticalNormalizedPosition(), row.position, 1e-4f);
        engine::Transform* content = dropdown->m_scrollRect->content();
        EXPECT_FLOAT_EQ(content->rect().height, 11 * 80);
        EXPECT_FLOAT_EQ(content->rect().width, 360);
        // The top of the page meets the top of the option it starts with.
        engine::Transform* viewport = dropdown->m_scrollRect->viewRect();
        // The children are the item template followed by the options, so option i is child i + 1.
        engine::Transform* first = content->GetChild(row.firstShown + 1);  // child 0: the item template
        EXPECT_NEAR(first->GetWorldCorners()[1].y, viewport->GetWorldCorners()[1].y, 0.01f);
        dropdown->Hide();
        // The scroll rect belongs to the open list and is null once the list is hidden. Code that
        // wants to scroll the list has to open it first and must not keep the pointer.
        EXPECT_EQ(dropdown->m_scrollRect, nullptr);
        Frames(1);
    }

    // A page that holds every option opens at the top.
    dropdown->m_count_onePage = 11;
    dropdown->SetValueWithoutNotify(9);
    Tap(ScreenOf(dropdown->gameObject()));
    ASSERT_NE(dropdown->m_scrollRect, nullptr);
    // The last page now starts at 11 − 11 = 0, so there is no distance to scroll and the usual
    // division by that number has no meaning. The list has to stand at the top whatever the chosen
    // value is.
    EXPECT_EQ(dropdown->m_firstIndex_lastPage, 0);
    EXPECT_FLOAT_EQ(dropdown->m_scrollRect->verticalNormalizedPosition(), 1);
}

// ---- MaxMinSlider ----

class MaxMinSliderTest : public InputWidgetsTest {
  protected:
    // The callbacks are attached to a picker that has already been built, so the two lists hold
    // only later changes. Tests call Init themselves when they need the full range, and that call
    // can add entries too.
    void SetUp() override {
        InputWidgetsTest::SetUp();
        picker_ = FromPackage("MaxMinSlider")->GetComponent<Quor::MaxMinSlider>();
        picker_->_onValueChanged_minSlider = [this](float x) { low_.push_back(x); };
        picker_->_onValueChanged_maxSlider = [this](float x) { high_.push_back(x); };
    }
    // A corner of a rectangle on the screen (0 lower left, 2 upper right).
    Vector2 CornerOnScreen(engine::Transform* t, int corner) {
        return mid_->WorldToScreenPoint(t->GetWorldCorners()[static_cast<size_t>(corner)].xy());
    }
    // The place at `fraction` of the track the fill and the handles run along, on the screen.
    float TrackX(float fraction) {
        // The track is the fill's parent, whose width the fill's anchors refer to. Its corners are
        // read from the screen at each call, so a fraction can be turned into a touch position
        // without knowing the picker's size.
        engine::Transform* track = picker_->m_recT_fill->parent();
        const float left = CornerOnScreen(track, 0).x;
        return left + (CornerOnScreen(track, 2).x - left) * fraction;
    }
    Vector2 HandleOnScreen(engine::RectTransform* handle) { return ScreenOf(handle); }

    Quor::MaxMinSlider* picker_ = nullptr;
    std::vector<float> low_, high_;
};

TEST_F(MaxMinSliderTest, BothSlidersTakeTheRangeAndEachHandleCarriesItsText) {
    for (engine::ui::Slider* slider : {picker_->m_slider_min, picker_->m_slider_max}) {
        EXPECT_FLOAT_EQ(slider->minValue(), 0);
        EXPECT_FLOAT_EQ(slider->maxValue(), 100);
    }
    for (engine::RectTransform* handle : {picker_->MinSlider_HandleRect(), picker_->MaxSlider_HandleRect()}) {
        engine::Transform* text = handle->Find("Text");
        ASSERT_NE(text, nullptr);
        EXPECT_NE(text->gameObject()->GetComponent<engine::ui::Text>(), nullptr);
    }
    // Init puts the low slider on the lowest value and the high one on the highest. The low slider
    // already stood at 0, so setting it again is no change and raises nothing, while the high one
    // moves to 100 and is heard.
    picker_->Init();
    EXPECT_FLOAT_EQ(picker_->MinSlider_Value(), 0);
    EXPECT_FLOAT_EQ(picker_->MaxSlider_Value(), 100);
    EXPECT_EQ(high_, (std::vector<float>{100}));  // only the value that changed is told
    EXPECT_TRUE(low_.empty());
}

TEST_F(MaxMinSliderTest, TheFillSpansFromTheLowHandleToTheHighHandle) {
    picker_->Init();
    // The rows build on each other. The low value is 25, again 25, then 0 and 40, and the repeated
    // 25 raises no event, which gives the three entries checked at the end. The last row puts both
    // handles on 40: an empty range is allowed and the fill then has no width.
    const std::pair<float, float> rows[] = {{25, 100}, {25, 75}, {0, 40}, {40, 40}};
    for (const auto& [low, high] : rows) {
        picker_->m_slider_min->set_value(low);
        picker_->m_slider_max->set_value(high);
        EXPECT_FLOAT_EQ(picker_->m_recT_fill->anchorMin().x, low / 100);
        EXPECT_FLOAT_EQ(picker_->m_recT_fill->anchorMax().x, high / 100);
        // With zero offsets the anchors alone place the fill, so it keeps matching the handles
        // when the track changes its width. A leftover offset would shift its ends by a fixed
        // amount.
        EXPECT_EQ(picker_->m_recT_fill->offsetMin(), Vector2(0, 0));
        EXPECT_EQ(picker_->m_recT_fill->offsetMax(), Vector2(0, 0));
        EXPECT_NEAR(CornerOnScreen(picker_->m_recT_fill, 0).x, TrackX(low / 100), 0.01f) << low;
        EXPECT_NEAR(CornerOnScreen(picker_->m_recT_fill, 2).x, TrackX(high / 100), 0.01f) << high;
        EXPECT_NEAR(HandleOnScreen(picker_->MinSlider_HandleRect()).x, TrackX(low / 100), 0.5f);
        EXPECT_NEAR(HandleOnScreen(picker_->MaxSlider_HandleRect()).x, TrackX(high / 100), 0.5f);
    }
    EXPECT_EQ(low_, (std::vector<float>{25, 0, 40}));
}

// The slider being moved is the one that gives way: low pushed to 80 against a high of 60 stops at
// 60, and high pushed to 10 against a low of 30 stops at 30. The other keeps its value, so low ≤
// high holds without one handle shoving the other along.
TEST_F(MaxMinSliderTest, ASliderPushedPastTheOtherStopsOnItsValueAndIsDrawnOnTop) {
    struct Row {
        bool pushLow;
        float to;
        float both;
    };
    const Row rows[] = {{true, 80, 60}, {false, 10, 30}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pushLow ? "low pushed up" : "high pushed down");
        picker_->Init();
        picker_->m_slider_min->set_value(30);
        picker_->m_slider_max->set_value(60);
        low_.clear();
        high_.clear();
        engine::ui::Slider* pushed = row.pushLow ? picker_->m_slider_min : picker_->m_slider_max;
        pushed->set_value(row.to);
        EXPECT_FLOAT_EQ(picker_->MinSlider_Value(), row.both);
        EXPECT_FLOAT_EQ(picker_->MaxSlider_Value(), row.both);
        // One entry with the corrected value is expected. Listeners must hear neither the 80 that
        // was asked for nor a second event for the correction.
        EXPECT_EQ(row.pushLow ? low_ : high_, (std::vector<float>{row.both}));
        EXPECT_TRUE((row.pushLow ? high_ : low_).empty());
        engine::Transform* root = picker_->transform();
        // The last sibling is drawn last and is found first by a touch. When both handles lie on
        // the same spot, this decides which of them the player can take hold of.
        EXPECT_EQ(pushed->transform()->GetSiblingIndex(), root->childCount() - 1);
        EXPECT_LE(picker_->m_recT_fill->anchorMin().x, picker_->m_recT_fill->anchorMax().x);
    }
}

// Both handles end on 50, and from there only the low one can move down and only the high one up.
// If the high handle lay on top, a pull to the left would be stopped at once and the player could
// not open the range downwards.
TEST_F(MaxMinSliderTest, DraggingTheLowHandlePastTheHighOneLeavesBothAtTheHighValueAndItCanComeBack) {
    picker_->Init();
    picker_->m_slider_max->set_value(50);
    low_.clear();
    const Vector2 lowHandle = HandleOnScreen(picker_->MinSlider_HandleRect());
    Down(lowHandle);
    const Vector2 target{TrackX(0.8f), lowHandle.y};
    // Four moves lead from the low end to 80 % of the track, so the later ones are already past
    // the high value of 50 while the finger is still down. Limiting the value only at the lift
    // would not be enough, and the loop over `low_` below checks every value reported on the way.
    for (int i = 1; i <= 4; ++i) Move(Vector2::Lerp(lowHandle, target, static_cast<float>(i) / 4));
    Up(target);
    EXPECT_FLOAT_EQ(picker_->MinSlider_Value(), 50);
    EXPECT_FLOAT_EQ(picker_->MaxSlider_Value(), 50);
    ASSERT_FALSE(low_.empty());
    EXPECT_FLOAT_EQ(low_.back(), 50);
    for (float x : low_) EXPECT_LE(x, 50);

    // The two handles now lie on each other; the low one is on top and takes the next touch.
    const Vector2 both = HandleOnScreen(picker_->MinSlider_HandleRect());
    Down(both);
    // This first pull crosses the drag threshold in the direction the low handle can go. The final
    // place is then given by the next move, at 20 % of the track.
    Move({both.x - 100, both.y});
    Move({TrackX(0.2f), both.y});
    Up({TrackX(0.2f), both.y});
    EXPECT_NEAR(picker_->MinSlider_Value(), 20, 1);
    // The high value staying at 50 shows that the touch took the low handle and not the one
    // beneath it.
    EXPECT_FLOAT_EQ(picker_->MaxSlider_Value(), 50);
}

// ---- TFButton ----

class TFButtonTest : public InputWidgetsTest {
  protected:
    // The four sprites have no texture and differ only in name, which is all that the tests
    // compare. The resolver answers the names written in the template, and an unknown name makes
    // `at` throw instead of giving an empty sprite. It is set after the base set-up and taken away
    // again in the base class's TearDown.
    void SetUp() override {
        InputWidgetsTest::SetUp();
        for (const char* name : {"rn", "rp", "pn", "pp"})
            sprites_[name] = std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 4, 4},
                                                              Vector2{0.5f, 0.5f}, engine::Vector4{}, name);
        engine::ui::Template::SetSpriteResolver(
            [this](const json& ref) { return sprites_.at(ref.get<std::string>()); });
    }
    Quor::TFButton* Make(bool pressed) {
        const json tree = {{"name", "伤害"},
                           {"rect", {{"sizeDelta", {200, 100}}}},
                           {"components",
                            {{{"type", "Image"}, {"sprite", "rn"}},
                             {{"type", "TFButton"},
                              {"transition", "SpriteSwap"},
                              {"targetGraphic", ""},
                              {"m_sprite_press_normal", "pn"},
                              {"m_sprite_press_press", "pp"},
                              {"m_sprite_release_normal", "rn"},
                              {"m_sprite_release_press", "rp"},
                              {"m_press", pressed}}}}};
        // The listener is added after the button exists, so the pressed state given by the
        // template is not part of `heard_`. Buttons made in the same test share that list.
        auto* button = engine::ui::Template::Instantiate(tree, mid_->transform(), "TFButton")
                           ->GetComponent<Quor::TFButton>();
        button->m_pressEvent.AddListener([this](bool on) { heard_.push_back(on); });
        return button;
    }
    // The idle sprite shown and the held sprite in the button's sprite state.
    std::pair<std::string, std::string> Look(Quor::TFButton* b) {
        // Both sprites are needed to tell whether the whole look has changed. The image shows the
        // idle sprite of the current state, while the sprite state holds the one to show under the
        // finger, and a toggle has to exchange the pair.
        return {b->image()->sprite()->name(), b->spriteState().pressedSprite->name()};
    }

    std::map<std::string, std::shared_ptr<engine::Sprite>> sprites_;
    std::vector<bool> heard_;
};

TEST_F(TFButtonTest, PressRaisesOnlyRealChangesAndShowsEachStatesSprites) {
    Quor::TFButton* button = Make(false);
    EXPECT_EQ(Look(button), std::make_pair(std::string("rn"), std::string("rp")));
    // Each step lists everything heard so far and not only its own event. Setting false at the
    // start and true a second time add nothing, because the state is already the one asked for.
    const std::pair<bool, std::vector<bool>> steps[] = {
        {false, {}}, {true, {true}}, {true, {true}}, {false, {true, false}}};
    for (const auto& [press, heard] : steps) {
        button->set_Press(press);
        EXPECT_EQ(button->Press(), press);
        EXPECT_EQ(heard_, heard);
        EXPECT_EQ(Look(button), press ? std::make_pair(std::string("pn"), std::string("pp"))
                                      : std::make_pair(std::string("rn"), std::string("rp")));
    }
    // A template may start it pressed.
    EXPECT_EQ(Look(Make(true)), std::make_pair(std::string("pn"), std::string("pp")));
}

// The held sprite belongs to the state before the tap: a released button shows "rp" under the
// finger and turns to "pn" only after the lift. The toggle is heard as soon as the finger lifts,
// whereas the idle sprite is looked at one frame later.
TEST_F(TFButtonTest, EachTapTogglesOnceAndTheHeldSpriteIsTheStatesOwn) {
    Quor::TFButton* button = Make(false);
    const Vector2 at = ScreenOf(button->gameObject());
    Down(at);
    EXPECT_EQ(button->image()->sprite()->name(), "rp");  // held while released
    Up(at);
    EXPECT_EQ(heard_, (std::vector<bool>{true}));
    EXPECT_TRUE(button->Press());
    Frames(1);
    EXPECT_EQ(button->image()->sprite()->name(), "pn");
    Down(at);
    EXPECT_EQ(button->image()->sprite()->name(), "pp");  // held while pressed
    Up(at);
    Frames(1);
    EXPECT_EQ(heard_, (std::vector<bool>{true, false}));
    EXPECT_EQ(button->image()->sprite()->name(), "rn");
}

// ReState is for code that puts the button back by itself, so listeners are not told and `heard_`
// keeps its single entry. The tap afterwards must give true again. A false would mean that only
// the look had been reset and the button still counted as pressed.
TEST_F(TFButtonTest, ReStateReleasesSilentlyAndTheNextTapPressesAgain) {
    Quor::TFButton* button = Make(false);
    button->set_Press(true);
    button->ReState();
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(heard_, (std::vector<bool>{true}));
    EXPECT_EQ(Look(button), std::make_pair(std::string("rn"), std::string("rp")));
    Tap(ScreenOf(button->gameObject()));
    EXPECT_EQ(heard_, (std::vector<bool>{true, true}));
}

// ---- PropertyFilter ----

class PropertyFilterTest : public InputWidgetsTest {
  protected:
    // A system record with 8 steps per property; attack 35 + 5 k, crit 12.5 % + 2.5 % k.
    void UseEightSteps() {
        // Replaces the global record, so it is called before any row is made or stepped. Fields
        // not set here keep the record's defaults; the lowest 生命值 of 10 expected below is one of
        // them. With 8 slices the indices run from 0 to 7, so attack ends at 35 + 5 × 7 = 70.
        auto record = std::make_shared<Quor::Data::Data_Config_System>();
        record->m_armorProp_sliceCount = 8;
        record->m_armorProp_attack_minValue = 35;
        record->m_armorProp_attack_slice = 5;
        record->m_armorProp_crit_minValue = 0.125f;
        record->m_armorProp_crit_slice = 0.025f;
        Quor::Data::Data_Config_System::SetInstance(record);
    }
    // Rows that are used together need different heights, since taps go by screen position and
    // would hit the wrong row if they overlapped.
    Quor::PropertyFilter* Row(float y) {
        return FromPackage("PropertyFilter", {0, y})->GetComponent<Quor::PropertyFilter>();
    }
    static std::string Shown(Quor::PropertyFilter* row) { return row->m_text_value->text(); }
    static bool StepperShown(Quor::PropertyFilter* row) {
        return row->m_trans_panel_button->gameObject()->activeSelf();
    }
    static Quor::Data::Slot_Handler_Armor Piece(std::map<Property, float> props) {
        Quor::Data::Slot_Handler_Armor piece;
        piece.m_sortedDict_armorProp = std::move(props);
        return piece;
    }
    void TapButton(engine::ui::Button* button) { Tap(ScreenOf(button->gameObject())); }
    // Opens the row's dropdown and taps the option of `property` in the open list.
    void Choose(Quor::PropertyFilter* row, Property property) {
        // The ASSERTs here leave only this helper and not the test that called it, so a list that
        // fails to open shows up as a failure followed by those of the caller's own checks.
        Tap(ScreenOf(row->m_dropdown->gameObject()));
        ASSERT_TRUE(row->m_dropdown->IsExpanded());
        // The player scrolls the option into view first when it lies off the page.
        engine::ui::ScrollRect* list = row->m_dropdown->m_scrollRect;
        engine::Transform* option = list->content()->GetChild(static_cast<int>(property) + 1);
        const float top = list->viewRect()->GetWorldCorners()[1].y;
        const float bottom = list->viewRect()->GetWorldCorners()[0].y;
        const float y = option->GetWorldCorners()[1].y;
        // Option n starts the page at 1 − n / 6, held at 0 for the last page. A row on 暴击率 (4)
        // opens with options 4 to 8 in view, so choosing 攻击力 (2) first scrolls up to 1 − 2 / 6.
        // The small tolerance keeps an option flush with the page's edge from counting as hidden.
        if (y > top + 0.01f || option->GetWorldCorners()[0].y < bottom - 0.01f)
            list->set_verticalNormalizedPosition(std::max(1 - static_cast<float>(property) / 6, 0.f));
        // The option's place is read again after the scrolling, because the position measured
        // before it would now lie on another option.
        Tap(ScreenOf(option));
        ASSERT_FALSE(row->m_dropdown->IsExpanded());
    }
};

// Choosing a property also puts the row back on step 0 and its lowest value. Rates are stored as
// fractions and shown as per cent, so 0.125 appears as "12.5%". Going back to no property hides
// the stepper but leaves the last text in place.
TEST_F(PropertyFilterTest, ARowStartsWithoutPropertyAndAChosenPropertyShowsItsLowestValue) {
    UseEightSteps();
    Quor::PropertyFilter* row = Row(0);
    EXPECT_EQ(row->m_propertyType, Property::无);
    EXPECT_FALSE(StepperShown(row));

    struct Case {
        Property property;
        std::string text;
        float value;
    };
    const Case cases[] = {
        {Property::攻击力, "35", 35}, {Property::暴击率, "12.5%", 0.125f}, {Property::生命值, "10", 10}};
    for (const Case& c : cases) {
        row->Set_PropertyType(c.property);
        EXPECT_TRUE(StepperShown(row));
        EXPECT_EQ(row->m_currentIndex, 0);
        EXPECT_FLOAT_EQ(row->m_currentValue, c.value);
        EXPECT_EQ(Shown(row), c.text);
    }
    row->Set_PropertyType(Property::无);
    EXPECT_FALSE(StepperShown(row));
    EXPECT_EQ(Shown(row), "10") << "no property leaves the text as it was";

    // A property outside the ten is refused and changes nothing.
    row->Set_PropertyType(Property::攻击力);
    // 韧性 is 10, so 11 is the first number beyond the properties. The check has to come before
    // anything is stored: the row still holds 攻击力 after the throw.
    EXPECT_THROW(row->Set_PropertyType(static_cast<Property>(11)), Quor::Data::NotImplementedError);
    EXPECT_EQ(row->m_propertyType, Property::攻击力);
}

// The steps follow one another, and the shown text is 35 + 5 × index. The single buttons move by 1
// and the double ones by 10, both held between 0 and 7: from 5 the double plus would reach 15 and
// stops at 7, and from 6 the double minus would reach −4 and stops at 0.
TEST_F(PropertyFilterTest, TheFourButtonsStepTheValueWithinTheSlices) {
    UseEightSteps();
    Quor::PropertyFilter* row = Row(0);
    row->Set_PropertyType(Property::攻击力);
    struct Step {
        engine::ui::Button* button;
        int index;
        std::string text;
    };
    const Step steps[] = {
        {row->m_button_plus, 1, "40"},  {row->m_button_plus, 2, "45"},
        {row->m_button_plus, 3, "50"},  {row->m_button_plus, 4, "55"},
        {row->m_button_plus, 5, "60"},  {row->m_button_plus2, 7, "70"},  // +10 from 5 with 8 slices
        {row->m_button_plus, 7, "70"},                                   // already at the last slice
        {row->m_button_minus, 6, "65"}, {row->m_button_minus2, 0, "35"},
    };
    for (const Step& s : steps) {
        TapButton(s.button);
        EXPECT_EQ(row->m_currentIndex, s.index);
        EXPECT_EQ(Shown(row), s.text);
    }
    // At index 0 a step down changes nothing, not even the text.
    row->m_text_value->set_text("unchanged");
    // The marker text was put in by hand just before. It would be overwritten if a step that goes
    // nowhere still refreshed the display.
    TapButton(row->m_button_minus);
    TapButton(row->m_button_minus2);
    EXPECT_EQ(row->m_currentIndex, 0);
    EXPECT_FLOAT_EQ(row->m_currentValue, 35);
    EXPECT_EQ(Shown(row), "unchanged");

    // Rates step as per cent.
    row->Set_PropertyType(Property::暴击率);
    TapButton(row->m_button_plus);
    EXPECT_EQ(Shown(row), "15%");
    // The value is set directly because eight steps cannot reach it: 12.5 % + 2.5 % × 7 ends at 30
    // %. As a float, 0.35 is slightly less than 35 hundredths, so a display that cut digits off
    // instead of rounding would show 34 or a long fraction.
    row->m_currentValue = 0.35f;
    row->Update_TextValue();
    EXPECT_EQ(Shown(row), "35%");
}

// Two steps up from 35 make the row's value 45. The strong piece holds exactly 45, so equality
// passes, and 44.9 does not. The piece with 99 in 防御力 fails as well, since only the row's own
// property counts and lacking it is no match however high the others are.
TEST_F(PropertyFilterTest, CheckAcceptsPiecesWithThePropertyAtLeastTheRowsValue) {
    UseEightSteps();
    Quor::PropertyFilter* row = Row(0);
    const auto strong = Piece({{Property::攻击力, 45}, {Property::防御力, 3}});
    const auto weak = Piece({{Property::攻击力, 44.9f}});
    const auto other = Piece({{Property::防御力, 99}});
    EXPECT_TRUE(row->Check(strong));
    EXPECT_TRUE(row->Check(other)) << "a row without property accepts every piece";
    row->Set_PropertyType(Property::攻击力);
    row->Update_Value(2);  // 45
    EXPECT_TRUE(row->Check(strong));
    EXPECT_FALSE(row->Check(weak));
    EXPECT_FALSE(row->Check(other));
}

// The row climbs one step at a time, as a player would. A value built up by repeated adding could
// drift slightly above the value the record gives for the same step, and a piece holding just that
// value would then be turned away. Checking the step below as well keeps a generous tolerance from
// passing as a solution.
TEST_F(PropertyFilterTest, APieceHoldingExactlyTheShownValuePassesForEveryStepOfTheGamesRanges) {
    // The game's own record: rates such as 0.003 per step are not exact in binary.
    const auto& config = Quor::Data::Data_Config_System::Instance();
    Quor::PropertyFilter* row = Row(0);
    std::vector<std::string> wrong;
    for (int p = 1; p <= 10; ++p) {
        const auto property = static_cast<Property>(p);
        row->Set_PropertyType(property);
        for (int k = 0; k < config.m_armorProp_sliceCount; ++k) {
            if (k > 0) row->Update_Value(1);
            ASSERT_EQ(row->m_currentIndex, k);
            // A piece drawn at step k holds the value of step k; one drawn a step lower does not pass.
            const bool exact = row->Check(Piece({{property, config.PropertyValueOfStep(property, k)}}));
            const bool below =
                k > 0 && row->Check(Piece({{property, config.PropertyValueOfStep(property, k - 1)}}));
            // Failures are collected as "property/step" and reported once at the end, which keeps
            // one rounding fault from producing a message for each of many steps.
            if (!exact || below) wrong.push_back(std::to_string(p) + "/" + std::to_string(k));
        }
    }
    // The text after the check is evaluated only when it fails, so `front` is not called on an
    // empty list.
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " property/step pairs judged wrongly, first "
                               << wrong.front();
}

// Rows learn of each other only through the list of the screen's rows, and the row that chose last
// wins. Property, dropdown value, caption and stepper of the losing row must all go back together,
// or it would show one thing and filter by another.
TEST_F(PropertyFilterTest, APropertyChosenInOneRowIsTakenFromTheOtherRowSilently) {
    UseEightSteps();
    Quor::PropertyFilter* first = Row(300);
    Quor::PropertyFilter* second = Row(0);
    Quor::PropertyFilter* third = Row(-300);
    uiSeams.screens.filterRows = {first, second, third};  // the inventory screen's rows
    std::vector<int> firstHeard;
    // The list notes what the first row's dropdown announces. It should hold the player's own
    // choice, 2 for 攻击力, and no 0 when the row is reset from outside: such an event would run the
    // row's own handling of a new choice once more.
    first->m_dropdown->onValueChanged().AddListener([&](int v) { firstHeard.push_back(v); });

    Choose(first, Property::攻击力);
    Choose(third, Property::暴击率);
    EXPECT_EQ(first->m_propertyType, Property::攻击力);
    EXPECT_EQ(firstHeard, (std::vector<int>{2}));

    Choose(second, Property::攻击力);
    EXPECT_EQ(second->m_propertyType, Property::攻击力);
    EXPECT_TRUE(StepperShown(second));
    EXPECT_EQ(first->m_propertyType, Property::无);
    EXPECT_EQ(first->m_dropdown->value(), 0);
    EXPECT_EQ(first->m_dropdown->captionText()->text(), "无");
    EXPECT_FALSE(StepperShown(first));
    EXPECT_EQ(firstHeard, (std::vector<int>{2})) << "the first row is reset without notification";
    EXPECT_EQ(third->m_propertyType, Property::暴击率) << "rows with other properties keep them";

    // Without the rows of a screen a row only looks after itself.
    uiSeams.screens.filterRows.clear();
    Choose(third, Property::攻击力);
    // With no list to search, the second row cannot be found and keeps 攻击力 although the third row
    // has just taken it too. One row per property therefore holds only while the screen supplies
    // its rows.
    EXPECT_EQ(second->m_propertyType, Property::攻击力);
    EXPECT_EQ(third->m_propertyType, Property::攻击力);
}

// The row is given both a property and an open list before it is cleared, so that each part of the
// reset has something to undo. Afterwards even a piece without properties passes, because a row
// without a property filters nothing.
TEST_F(PropertyFilterTest, ClearClosesTheListAndLeavesTheRowWithoutProperty) {
    UseEightSteps();
    Quor::PropertyFilter* row = Row(0);
    Choose(row, Property::暴击率);
    Tap(ScreenOf(row->m_dropdown->gameObject()));
    ASSERT_TRUE(row->m_dropdown->IsExpanded());
    row->Clear();
    EXPECT_FALSE(row->m_dropdown->IsExpanded());
    EXPECT_EQ(row->m_dropdown->value(), 0);
    EXPECT_EQ(row->m_propertyType, Property::无);
    EXPECT_FALSE(StepperShown(row));
    EXPECT_TRUE(row->Check(Piece({})));
    // Clearing a row that has no property keeps it so.
    row->Clear();
    EXPECT_EQ(row->m_propertyType, Property::无);
    EXPECT_FALSE(StepperShown(row));
}

}  // namespace
