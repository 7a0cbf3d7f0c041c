// Slot decorations with the game's own templates: one outline and one mask per cell, sized and placed
// as the cells need, given back to the right pool; and the two single remove buttons with their clicks.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/tools/BundlePool.h"
#include "foundation/tools/PoolChild.h"
#include "tests/support/CaseNames.h"
#include "tests/support/ui/UiFrameworkFixture.h"
#include "ui/cells/SlotHelper.h"

namespace {

using quor::test::UiFrameworkTest;

using Quor::SlotHelper;

// The screen is 540 × 1200 pixels over the 1080-wide canvas; cells sit in its middle.
constexpr engine::Vector2 kCentre{270, 600};

// Each test gets a fresh engine, the default package and an empty panel under the mid canvas. One
// canvas unit is half a pixel here, so a 200-unit cell covers 100 pixels, from 220 to 320 across,
// with kCentre in its middle.
class SlotHelperTest : public UiFrameworkTest {
  protected:
    void SetUp() override {
        MakeEngine(540, 1200);
        UseDefaultPackage();
        panel_ = engine::GameObject::CreateUI("Panel", mid_->transform());
        panel_->rectTransform()->set_sizeDelta({600, 600});
    }

    // A cell of `width` × `width` units with the named children, in order.
    engine::RectTransform* Cell(float width, const std::vector<std::string>& children = {}) {
        // Cells get a size but no position, so two cells made in one test lie on top of each other
        // in the middle of the panel. A tap at kCentre therefore hits whichever cell holds the
        // button.
        engine::GameObject* cell = engine::GameObject::CreateUI("Cell", panel_->transform());
        cell->rectTransform()->set_sizeDelta({width, width});
        for (const std::string& name : children) engine::GameObject::CreateUI(name, cell->transform());
        return cell->rectTransform();
    }
    // A location whose pool does not exist yet counts as zero idle objects, so a test can take its
    // baseline before anything was given back there.
    static int IdleIn(std::string_view location) {
        const Quor::Tools::PoolChild* pool = Quor::Tools::BundlePool::Find(std::string(location));
        return pool != nullptr ? pool->IdleCount() : 0;
    }
    // Counts in the hierarchy itself instead of asking SlotHelper, so a second outline that
    // OutlineOf does not report would still show up as 2.
    static int ParticleSystemsUnder(engine::Transform* cell) {
        std::vector<engine::ParticleSystem*> found;
        cell->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(found, true);
        return static_cast<int>(found.size());
    }

    engine::GameObject* panel_ = nullptr;
};

// ---- Outlines ----

struct OutlineCase {
    const char* name;
    // Add and remove must belong to the same shape: the helper leaves an outline alone when the
    // call for the other shape tries to remove it.
    std::function<void(engine::RectTransform*)> add;
    std::function<void(engine::RectTransform*)> remove;
    // The pool key the outline must return to. It is only a view, so the text has to outlive the
    // case, as the SlotHelper constants do.
    std::string_view location;
    bool stretched;  // the cell fills a 180-unit holder instead of having its own size
    // Compared with the constant start size of the outline's particle system, because the outline
    // is drawn by particles and its rect does not tell how large it looks.
    float expectedStartSize;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages; without it the struct would be dumped as raw bytes.
void PrintTo(const OutlineCase& c, std::ostream* os) {
    *os << c.name;
}

class SlotOutlineTest : public SlotHelperTest, public ::testing::WithParamInterface<OutlineCase> {};

// Follows one outline through its whole life: added, added again, removed, removed again, then
// reused by another cell. The same pointer is kept throughout, since reuse is proved by identity.
TEST_P(SlotOutlineTest, OneOutlineSizedFromTheCellThatGoesBackToItsPool) {
    const OutlineCase& c = GetParam();
    engine::RectTransform* cell = Cell(200, {"Image_Icon"});
    // Tells the real size from the authored one. The cell was made 200 wide but now fills 180
    // units, so an outline sized from the old width would come out at 230 instead of 207.
    if (c.stretched) {
        engine::RectTransform* holder = Cell(180);
        cell->SetParent(holder, false);
        cell->StretchToParent();
    }
    c.add(cell);
    engine::GameObject* outline = SlotHelper::OutlineOf(cell);
    ASSERT_NE(outline, nullptr);
    c.add(cell);
    EXPECT_EQ(SlotHelper::OutlineOf(cell), outline);
    EXPECT_EQ(ParticleSystemsUnder(cell), 1) << "adding twice leaves one outline";
    EXPECT_EQ(outline->transform()->parent(), cell);
    EXPECT_TRUE(outline->activeSelf());
    EXPECT_EQ(outline->rectTransform()->anchoredPosition(), (engine::Vector2{0, 0}));
    auto* particles = outline->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_NEAR(particles->main.startSize.constant(), c.expectedStartSize, 1e-3f);
    EXPECT_TRUE(particles->isPlaying());

    // Capturing starts after the outline was added, so the warning count covers only the two
    // removals; the second, idle one must be silent too.
    engine::LogCapture log;
    // The pool may already hold idle objects, so the return is measured as a difference and not as
    // a fixed count.
    const int idleBefore = IdleIn(c.location);
    c.remove(cell);
    EXPECT_EQ(SlotHelper::OutlineOf(cell), nullptr);
    EXPECT_EQ(ParticleSystemsUnder(cell), 0);
    // Reading the outline after its removal is valid because the pool keeps the object and only
    // deactivates it.
    EXPECT_FALSE(outline->activeSelf());
    EXPECT_EQ(IdleIn(c.location), idleBefore + 1);
    c.remove(cell);  // nothing left to remove
    // If the second removal returned the object again, the pool would hold it twice and could hand
    // one outline to two cells.
    EXPECT_EQ(IdleIn(c.location), idleBefore + 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);

    // The pool hands the same object to the next cell.
    engine::RectTransform* next = Cell(100);
    c.add(next);
    EXPECT_EQ(SlotHelper::OutlineOf(next), outline);
    EXPECT_EQ(outline->transform()->parent(), next);
}

const auto kAddSquare = [](engine::RectTransform* cell) { SlotHelper::AddOutline_Square(cell); };
const auto kRemoveSquare = [](engine::RectTransform* cell) { SlotHelper::RecoverOutline_Square(cell); };
const auto kRemoveCircle = [](engine::RectTransform* cell) { SlotHelper::RecycleOutline_Circle(cell); };
// The scale is captured by value because the returned function lives on in the test case after
// this call has ended.
std::function<void(engine::RectTransform*)> AddCircle(float scale) {
    return [scale](engine::RectTransform* cell) { SlotHelper::AddOutline_Circle(cell, scale); };
}

// The expected sizes follow from the cell width. A square outline is 1.15 times the cell: 200
// gives 230 and 180 gives 207. A circle is the width times the given scale: 200 × 0.6 = 120, 200 ×
// 0.8 = 160 and 200 × 1.22 = 244.
INSTANTIATE_TEST_SUITE_P(Shapes, SlotOutlineTest,
                         ::testing::Values(OutlineCase{"Square", kAddSquare, kRemoveSquare,
                                                       SlotHelper::LOCATION_OUTLINE_SQUARE, false, 230},
                                           OutlineCase{"SquareOnAStretchedCell", kAddSquare, kRemoveSquare,
                                                       SlotHelper::LOCATION_OUTLINE_SQUARE, true, 207},
                                           OutlineCase{"CircleOfANormalAttack", AddCircle(0.6f),
                                                       kRemoveCircle, SlotHelper::LOCATION_OUTLINE_CIRCLE,
                                                       false, 120},
                                           OutlineCase{"CircleOfASkill", AddCircle(0.8f), kRemoveCircle,
                                                       SlotHelper::LOCATION_OUTLINE_CIRCLE, false, 160},
                                           OutlineCase{"CircleOfAnActor", AddCircle(1.22f), kRemoveCircle,
                                                       SlotHelper::LOCATION_OUTLINE_CIRCLE, false, 244}),
                         quor::test::ByName());

TEST_F(SlotHelperTest, OutlineOfOneShapeBlocksTheOtherAndStaysOutOfTheOtherPool) {
    engine::RectTransform* cell = Cell(200);
    SlotHelper::AddOutline_Square(cell);
    engine::GameObject* square = SlotHelper::OutlineOf(cell);
    // The cell already has an outline, so this call changes nothing: neither a second outline nor
    // a swap of shape.
    SlotHelper::AddOutline_Circle(cell, 0.8f);
    EXPECT_EQ(SlotHelper::OutlineOf(cell), square);
    EXPECT_EQ(ParticleSystemsUnder(cell), 1);

    engine::LogCapture log;
    const int circlesIdle = IdleIn(SlotHelper::LOCATION_OUTLINE_CIRCLE);
    // Removing with the wrong shape must leave the square in place, active and out of the circle
    // pool; otherwise a later circle request could receive a square. The refusal is written to the
    // log with the shape that was found.
    SlotHelper::RecycleOutline_Circle(cell);
    EXPECT_EQ(SlotHelper::OutlineOf(cell), square) << "a square outline never goes into the circle pool";
    EXPECT_TRUE(square->activeSelf());
    EXPECT_EQ(IdleIn(SlotHelper::LOCATION_OUTLINE_CIRCLE), circlesIdle);
    EXPECT_TRUE(log.Contains("square"));

    // Masks follow the same rule.
    SlotHelper::AddMask_Circle(cell);
    // The shapes are swapped compared with the outlines above: the circle comes first, and both
    // square calls have to pass it by before the circle call takes it away.
    engine::GameObject* mask = SlotHelper::MaskOf(cell);
    SlotHelper::AddMask_Square(cell);
    SlotHelper::RecoverMask_Square(cell);
    EXPECT_EQ(SlotHelper::MaskOf(cell), mask);
    SlotHelper::RecycleMask_Circle(cell);
    EXPECT_EQ(SlotHelper::MaskOf(cell), nullptr);
}

// ---- Masks ----

struct MaskCase {
    const char* name;
    // Selects the add and remove pair together, because a mask is only taken away by the call of
    // its own shape.
    bool circle;
    std::vector<std::string> children;  // the cell's own children before the mask comes
};
void PrintTo(const MaskCase& c, std::ostream* os) {
    *os << c.name;
}

class SlotMaskTest : public SlotHelperTest, public ::testing::WithParamInterface<MaskCase> {};

// The mask goes directly under the last child, so that child stays bright above it while the
// others are darkened. Adding twice must keep one mask, and removing must leave the cell's own
// children as they were.
TEST_P(SlotMaskTest, MaskCoversTheCellJustBelowItsLastChild) {
    const MaskCase& c = GetParam();
    auto add = [&](engine::RectTransform* cell) {
        c.circle ? SlotHelper::AddMask_Circle(cell) : SlotHelper::AddMask_Square(cell);
    };
    auto remove = [&](engine::RectTransform* cell) {
        c.circle ? SlotHelper::RecycleMask_Circle(cell) : SlotHelper::RecoverMask_Square(cell);
    };
    engine::RectTransform* cell = Cell(200, c.children);
    add(cell);
    add(cell);
    engine::GameObject* mask = SlotHelper::MaskOf(cell);
    ASSERT_NE(mask, nullptr);
    ASSERT_EQ(cell->childCount(), static_cast<int>(c.children.size()) + 1) << "adding twice leaves one mask";

    std::vector<std::string> order;
    for (int i = 0; i < cell->childCount(); ++i) order.push_back(cell->GetChild(i)->gameObject()->name());
    std::vector<std::string> expected = c.children;
    const std::string maskName = mask->name();
    // The mask is expected before the last name: Image_Icon, Text_Name becomes Image_Icon, mask,
    // Text_Name. An empty list has no last element to step back to, so there the mask is simply
    // appended.
    expected.insert(expected.empty() ? expected.end() : expected.end() - 1, maskName);
    EXPECT_EQ(order, expected);
    // Anchors at the corners make the mask follow the cell's size; on this 200-unit cell the rect
    // must come out 200 wide.
    EXPECT_EQ(mask->rectTransform()->anchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(mask->rectTransform()->anchorMax(), (engine::Vector2{1, 1}));
    EXPECT_EQ(mask->rectTransform()->rect().width, 200);

    remove(cell);
    EXPECT_EQ(SlotHelper::MaskOf(cell), nullptr);
    EXPECT_EQ(cell->childCount(), static_cast<int>(c.children.size()));
    remove(cell);
    // After both removals the mask object still exists, but it is inactive.
    EXPECT_FALSE(mask->activeSelf());
}

// The child lists cover the placement rule at four, two, one and no children; with one child the
// mask becomes the first, with none it is alone.
INSTANTIATE_TEST_SUITE_P(
    Cells, SlotMaskTest,
    ::testing::Values(MaskCase{"SquareOverAnInventoryCell",
                               false,
                               {"Image_Frame", "Image_Icon", "Text_Count", "Image_Lock"}},
                      MaskCase{"CircleOverATrainingPick", true, {"Image_Icon", "Text_Name"}},
                      MaskCase{"SquareWithOneChild", false, {"Image_Lock"}},
                      MaskCase{"CircleOnAnEmptyCell", true, {}}),
    quor::test::ByName());

TEST_F(SlotHelperTest, MaskedCellStillTakesTaps) {
    engine::RectTransform* cell = Cell(200);
    engine::GameObject* frame = engine::GameObject::CreateUI("Image_Slot", cell);
    frame->transform()->StretchToParent();
    frame->AddComponent<engine::ui::Image>();
    int clicks = 0;
    frame->AddComponent<engine::ui::Button>()->onClick().AddListener([&] { ++clicks; });
    // This last child matters: the mask slips in below it and so above the frame. Without it the
    // mask would land under the frame, and the tap would reach the button whether or not the mask
    // caught hits.
    engine::GameObject::CreateUI("Image_Lock", cell);
    SlotHelper::AddMask_Square(cell);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1) << "the mask darkens the cell without catching its taps";
}

// Adding needs a rect to size the decoration from, so null and an object made without a UI rect
// are refused with an exception. Removing accepts both and does nothing, so cleanup code need not
// check first.
TEST_F(SlotHelperTest, DecorationsNeedACell) {
    EXPECT_THROW(SlotHelper::AddOutline_Square(nullptr), std::invalid_argument);
    EXPECT_THROW(SlotHelper::AddMask_Circle(nullptr), std::invalid_argument);
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    EXPECT_THROW(SlotHelper::AddOutline_Circle(plain->transform(), 0.8f), std::invalid_argument);
    EXPECT_NO_THROW(SlotHelper::RecoverOutline_Square(nullptr));
    EXPECT_NO_THROW(SlotHelper::RecycleMask_Circle(plain->transform()));
}

TEST_F(SlotHelperTest, CellDestroyedWithItsDecorationsStartsFreshWhenMadeAgain) {
    engine::RectTransform* cell = Cell(200);
    SlotHelper::AddOutline_Square(cell);
    SlotHelper::AddMask_Square(cell);
    // The decorations die with the cell and never go back to their pools. The adds that follow
    // must deliver living objects and not the destroyed ones.
    engine::GameObject::DestroyImmediate(cell->gameObject());
    engine::RectTransform* again = Cell(200);
    SlotHelper::AddOutline_Square(again);
    SlotHelper::AddMask_Square(again);
    EXPECT_NE(SlotHelper::OutlineOf(again), nullptr);
    EXPECT_NE(SlotHelper::MaskOf(again), nullptr);
}

// ---- Remove buttons ----

TEST_F(SlotHelperTest, ArmourRemoveButtonRunsOnlyTheLatestAction) {
    SlotHelper::Recover_ConfigRemoveButton_Armor();  // never made: nothing
    // Asking for the button does not create it; it is null until the first add. This also requires
    // that no button survives from an earlier test.
    EXPECT_EQ(SlotHelper::m_recT_configRemoveButton_armor(), nullptr);

    std::vector<std::string> calls;
    engine::RectTransform* first = Cell(200);
    engine::RectTransform* second = Cell(200);
    SlotHelper::Add_ConfigRemoveButton_Armor(first, [&] { calls.push_back("first"); });
    engine::RectTransform* button = SlotHelper::m_recT_configRemoveButton_armor();
    ASSERT_NE(button, nullptr);
    // Replaces the first action instead of joining it. The check inside runs only when the click
    // runs the action, and the recorded calls below prove that it did.
    SlotHelper::Add_ConfigRemoveButton_Armor(second, [&] {
        EXPECT_FALSE(SlotHelper::m_recT_configRemoveButton_armor()->gameObject()->activeSelf())
            << "the button hides before the action runs";
        calls.push_back("second");
    });
    EXPECT_EQ(SlotHelper::m_recT_configRemoveButton_armor(), button) << "one button moved between cells";
    EXPECT_EQ(button->parent(), second);
    EXPECT_TRUE(button->gameObject()->activeSelf());

    Tap(kCentre);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    EXPECT_FALSE(button->gameObject()->activeSelf());
    Tap(kCentre);
    EXPECT_EQ(calls.size(), 1u) << "a hidden button takes no taps";

    // An empty action is accepted: the button still appears, now back under the first cell. It is
    // hidden again without a click.
    SlotHelper::Add_ConfigRemoveButton_Armor(first, {});
    EXPECT_TRUE(button->gameObject()->activeSelf());
    SlotHelper::Recover_ConfigRemoveButton_Armor();
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

struct SkillRemoveCase {
    const char* name;
    // Counts slots from 1. Values 1 to 4 name a slot; 0 and 5 lie outside and must change nothing.
    int configIndex;
    // Each pair is the slot number and the value written to it, where -1 empties the slot.
    std::vector<std::pair<int, std::int64_t>> loadoutWrites;
    // Editor cells count from 0, one below the slot number: slot 3 writes {3, -1} to the loadout
    // and clears cell 2.
    std::vector<int> clearedCells;
};
void PrintTo(const SkillRemoveCase& c, std::ostream* os) {
    *os << c.name;
}

class SkillRemoveButtonTest : public SlotHelperTest, public ::testing::WithParamInterface<SkillRemoveCase> {};

TEST_P(SkillRemoveButtonTest, ClickEmptiesTheEditedLoadoutSlotAndItsEditorCell) {
    const SkillRemoveCase& c = GetParam();
    uiSeams.screens.configSkillIndex = c.configIndex;

    engine::RectTransform* cell = Cell(200);
    SlotHelper::Add_ConfigRemoveButton_Skill(cell);
    engine::RectTransform* button = SlotHelper::m_recT_configRemoveButton_skill();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parent(), cell);
    engine::LogCapture log;
    Tap(kCentre);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    EXPECT_EQ(uiSeams.battle.skillWrites, c.loadoutWrites);
    EXPECT_EQ(uiSeams.screens.clearedCells, c.clearedCells);
    // A click either writes the loadout without an error, or writes nothing and logs exactly one
    // error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), c.loadoutWrites.empty() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(ConfigIndex, SkillRemoveButtonTest,
                         ::testing::Values(SkillRemoveCase{"Slot1", 1, {{1, -1}}, {0}},
                                           SkillRemoveCase{"Slot3", 3, {{3, -1}}, {2}},
                                           SkillRemoveCase{"Slot4", 4, {{4, -1}}, {3}},
                                           SkillRemoveCase{"NoSlotEdited", 0, {}, {}},
                                           SkillRemoveCase{"BeyondTheLastSlot", 5, {}, {}}),
                         quor::test::ByName());

TEST_F(SlotHelperTest, SkillRemoveButtonIsOneObjectThatOnlyItsOwnCellHides) {
    SlotHelper::Recover_ConfigRemoveButton_Skill();  // never made: nothing
    engine::RectTransform* a = Cell(200);
    engine::RectTransform* b = Cell(200);
    SlotHelper::Add_ConfigRemoveButton_Skill(a);
    engine::RectTransform* button = SlotHelper::m_recT_configRemoveButton_skill();
    SlotHelper::Add_ConfigRemoveButton_Skill(b);
    EXPECT_EQ(SlotHelper::m_recT_configRemoveButton_skill(), button);
    EXPECT_EQ(button->parent(), b);
    EXPECT_NE(button, SlotHelper::m_recT_configRemoveButton_armor())
        << "the two builds have their own buttons";

    // The argument names the cell that asks. The button hangs under b, so a request from a must
    // not hide it; otherwise drawing one empty cell would take the button from another.
    SlotHelper::Recover_ConfigRemoveButton_Skill(a);  // cell a shows empty: not its button
    EXPECT_TRUE(button->gameObject()->activeSelf());
    SlotHelper::Recover_ConfigRemoveButton_Skill(b);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    SlotHelper::Add_ConfigRemoveButton_Skill(a);
    // Without an argument the button is hidden whichever cell holds it.
    SlotHelper::Recover_ConfigRemoveButton_Skill();
    EXPECT_FALSE(button->gameObject()->activeSelf());

    // Without a skill build editor, the click only hides the button.
    SlotHelper::Add_ConfigRemoveButton_Skill(a);
    engine::LogCapture log;
    // Press triggers the click directly, without a pointer or hit test, so overlapping cells play
    // no part.
    button->gameObject()->GetComponent<engine::ui::Button>()->Press();
    EXPECT_FALSE(button->gameObject()->activeSelf());
    EXPECT_TRUE(uiSeams.battle.skillWrites.empty());
    EXPECT_TRUE(uiSeams.screens.clearedCells.empty());
}

TEST_F(SlotHelperTest, RemoveButtonDestroyedWithItsCellIsMadeAgain) {
    uiSeams.screens.configSkillIndex = 2;
    engine::RectTransform* cell = Cell(200);
    SlotHelper::Add_ConfigRemoveButton_Skill(cell);
    SlotHelper::Add_ConfigRemoveButton_Armor(cell, {});
    // Both buttons are children of this cell and die with it. The helper must then report null
    // instead of a dangling pointer, and hiding the armour button must not touch the dead object.
    engine::GameObject::DestroyImmediate(cell->gameObject());
    EXPECT_EQ(SlotHelper::m_recT_configRemoveButton_skill(), nullptr);
    EXPECT_NO_THROW(SlotHelper::Recover_ConfigRemoveButton_Armor());

    engine::RectTransform* again = Cell(200);
    SlotHelper::Add_ConfigRemoveButton_Skill(again);
    ASSERT_NE(SlotHelper::m_recT_configRemoveButton_skill(), nullptr);
    // The rebuilt button needs its click action attached again, not just its looks. Slot 2 is
    // being edited, so the click clears cell 1.
    Tap(kCentre);
    EXPECT_EQ(uiSeams.screens.clearedCells, (std::vector<int>{1})) << "the new button has the click action";
}

}  // namespace
