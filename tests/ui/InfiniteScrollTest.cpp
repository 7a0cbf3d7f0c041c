// Recycling lists: the layout of the three forms, re-binding while the content scrolls (by offsets, by
// jumps and by real drags), re-opening and closing with the owner's cells, the end-of-frame opening and
// the template fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/templates/Template.h"
#include "engine/ui/templates/TemplateError.h"
#include "engine/ui/templates/WidgetTemplates.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "foundation/tools/CoroutineHelper.h"
#include "tests/support/CaseNames.h"
#include "tests/support/ui/UiFrameworkFixture.h"
#include "ui/lists/InfiniteScroll_Grid.h"
#include "ui/lists/InfiniteScroll_Horizontal.h"
#include "ui/lists/InfiniteScroll_Vertical.h"

namespace {

using quor::test::UiFrameworkTest;

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Quor::InfiniteScroll_Base;
using Anchor = Quor::UIHelper::AnchorType;

enum class Form { Grid, Vertical, Horizontal };

// One cell of a test list: remembers the entry it shows.
class Cell : public engine::Component {
  public:
    int entry = -1;
};

// The owner's side of a list: a small pool of cells and a log of every get and recycle.
struct Owner {
    engine::Transform* holder = nullptr;
    std::vector<Cell*> idle;
    std::vector<std::string> log;  // "get <id>" / "recycle <id>"
    int made = 0;
    int binds = 0;

    Cell* Get() {
        Cell* cell = nullptr;
        if (!idle.empty()) {
            cell = idle.back();
            idle.pop_back();
        } else {
            cell = GameObject::CreateUI("Cell", holder)->AddComponent<Cell>();
            ++made;
        }
        cell->gameObject()->SetActive(true);
        log.push_back("get " + std::to_string(cell->GetInstanceID()));
        return cell;
    }
    void Recycle(Cell* cell) {
        log.push_back("recycle " + std::to_string(cell->GetInstanceID()));
        cell->gameObject()->SetActive(false);
        cell->transform()->SetParent(holder, false);
        idle.push_back(cell);
    }
    void Loaded(RectTransform* rect, int index) {
        rect->gameObject()->GetComponent<Cell>()->entry = index;
        ++binds;
    }
};

struct ListSetup {
    Form form = Form::Grid;
    Vector2 view;  // viewport size in canvas units
    float contentScale = 1;
    InfiniteScroll_Base::Padding pad;
    Vector2 cell;
};

nlohmann::json PaddingJson(const InfiniteScroll_Base::Padding& p) {
    return {{"m_up", p.m_up},       {"m_down", p.m_down},     {"m_left", p.m_left},
            {"m_right", p.m_right}, {"m_spaceX", p.m_spaceX}, {"m_spaceY", p.m_spaceY}};
}

const char* FormName(Form form) {
    switch (form) {
        case Form::Grid:
            return "InfiniteScroll_Grid";
        case Form::Vertical:
            return "InfiniteScroll_Vertical";
        case Form::Horizontal:
            return "InfiniteScroll_Horizontal";
    }
    return "";
}

// A scroll view template: the list component beside a clamped scroll view without inertia, a viewport
// that takes the pointer, and an empty content.
nlohmann::json ListTemplate(const ListSetup& s, const nlohmann::json& padding) {
    using nlohmann::json;
    const bool vertical = s.form != Form::Horizontal;
    json scroll = {{"type", "ScrollRect"},    {"content", "Viewport/Content"}, {"viewport", "Viewport"},
                   {"horizontal", !vertical}, {"vertical", vertical},          {"movementType", "Clamped"},
                   {"inertia", false}};
    json form = {{"type", FormName(s.form)},
                 {"m_scrollRect", ""},
                 {"m_padding", padding},
                 {"m_prefabSize", json::array({s.cell.x, s.cell.y})}};
    json content = {{"name", "Content"},
                    {"rect", {{"scale", json::array({s.contentScale, s.contentScale, 1})}}}};
    json viewport = {{"name", "Viewport"},
                     {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
                     {"components", json::array({json{{"type", "Image"}, {"color", {1, 1, 1, 0.2}}}})},
                     {"children", json::array({content})}};
    return {{"name", "List"},
            {"rect", {{"sizeDelta", json::array({s.view.x, s.view.y})}}},
            {"components", json::array({scroll, form})},
            {"children", json::array({viewport})}};
}

class InfiniteScrollTest : public UiFrameworkTest {
  protected:
    void SetUp() override {
        MakeEngine(540, 1200);  // the canvas is 1080 x 2400 units: one pixel is two units
        engine::ui::WidgetTemplates::Register();
        Quor::InfiniteScroll_Grid::RegisterTemplateType();
        Quor::InfiniteScroll_Vertical::RegisterTemplateType();
        Quor::InfiniteScroll_Horizontal::RegisterTemplateType();
        owner_.holder = GameObject::CreateUI("Owner")->transform();
    }

    void Build(const ListSetup& setup) {
        setup_ = setup;
        GameObject* root = engine::ui::Template::Instantiate(ListTemplate(setup, PaddingJson(setup.pad)),
                                                             mid_->transform(), "List");
        list_ = root->GetComponent<InfiniteScroll_Base>();
        scroll_ = root->GetComponent<engine::ui::ScrollRect>();
        ASSERT_NE(list_, nullptr);
    }

    void Open(int count) {
        list_->Open<Cell>(
            count, [this] { return owner_.Get(); }, [this](Cell* c) { owner_.Recycle(c); },
            [this](RectTransform* r, int i) { owner_.Loaded(r, i); });
    }
    void OpenNow(int count) {
        Open(count);
        Frames(1);
    }

    // Puts the content `offset` content units from its start (down for the vertical forms, right for
    // the horizontal one) and lets one frame pass, so the scroll view reports the move.
    void ScrollTo(float offset) {
        const float units = offset * setup_.contentScale;
        RectTransform* content = list_->m_content;
        content->set_anchoredPosition(setup_.form == Form::Horizontal ? Vector2{-units, 0}
                                                                      : Vector2{0, units});
        Frames(1);
    }

    Cell* CellAt(int i) const {
        return list_->m_array_recT_child.at(static_cast<size_t>(i))->gameObject()->GetComponent<Cell>();
    }

    // Cell i shows entry first + i at that entry's position, or is hidden past the last entry.
    void ExpectCellsFrom(int first) const {
        ASSERT_EQ(list_->m_index_firstShowChild, first);
        for (int i = 0; i < list_->m_count_child; ++i) {
            const int entry = first + i;
            Cell* cell = CellAt(i);
            if (entry < list_->m_count_posHandler) {
                EXPECT_TRUE(cell->gameObject()->activeSelf()) << "cell " << i;
                EXPECT_EQ(cell->entry, entry) << "cell " << i;
                EXPECT_EQ(cell->transform()->anchoredPosition(),
                          list_->m_array_anchorPos.at(static_cast<size_t>(entry)))
                    << "cell " << i;
            } else {
                EXPECT_FALSE(cell->gameObject()->activeSelf()) << "cell " << i << " past the end";
            }
        }
    }

    ListSetup setup_;
    Owner owner_;
    InfiniteScroll_Base* list_ = nullptr;
    engine::ui::ScrollRect* scroll_ = nullptr;
};

// ---- Layout ----

struct LayoutCase {
    const char* name;
    ListSetup setup;
    int count;
    int columns, rows, cells;
    Vector2 contentSize;
    Anchor anchor;                                   // of the content and of every cell
    std::vector<std::pair<int, Vector2>> positions;  // entry → anchored position
};

InfiniteScroll_Base::Padding Pad(float up, float down, float left, float right, float spaceX, float spaceY) {
    InfiniteScroll_Base::Padding p;
    p.m_up = up;
    p.m_down = down;
    p.m_left = left;
    p.m_right = right;
    p.m_spaceX = spaceX;
    p.m_spaceY = spaceY;
    return p;
}

const LayoutCase kLayoutCases[] = {
    // floor((1000 − 20 − 20 + 10) / (200 + 10)) = 4 columns.
    {"GridFourColumns",
     {Form::Grid, {1000, 1000}, 1, Pad(0, 0, 20, 20, 10, 0), {200, 100}},
     10,
     4,
     3,
     10,
     {1000, 300},
     Anchor::LeftTop,
     {{0, {20, 0}}, {5, {230, -100}}, {8, {20, -200}}, {9, {230, -200}}}},
    // The same grid seen through a content scaled by 0.8: lengths in content units are 1 / 0.8 longer.
    {"GridScaledContent",
     {Form::Grid, {800, 800}, 0.8f, Pad(0, 0, 20, 20, 10, 0), {200, 100}},
     10,
     4,
     3,
     10,
     {1000, 300},
     Anchor::LeftTop,
     {{5, {230, -100}}}},
    // A viewport narrower than one cell still gets one column.
    {"GridNarrowerThanACell",
     {Form::Grid, {150, 1000}, 1, Pad(0, 0, 0, 0, 0, 0), {200, 100}},
     3,
     1,
     3,
     3,
     {150, 300},
     Anchor::LeftTop,
     {{2, {0, -200}}}},
    // 7 entries in 3 columns: 3 rows, height up + down + 2 × spaceY + 3 × h; 3 × (1 + 2) cells > 7.
    {"GridSevenInThreeColumns",
     {Form::Grid, {640, 200}, 1, Pad(10, 30, 0, 0, 20, 5), {200, 100}},
     7,
     3,
     3,
     7,
     {640, 10 + 30 + 2 * 5 + 3 * 100},
     Anchor::LeftTop,
     {{4, {220, -115}}, {6, {0, -220}}}},
    // Room for floor((600 − 20) / 110) = 5 rows of 4: 4 × (5 + 2) = 28 cells for 100 entries.
    {"GridHundredEntries",
     {Form::Grid, {1000, 600}, 1, Pad(20, 0, 20, 20, 10, 10), {200, 100}},
     100,
     4,
     25,
     28,
     {1000, 20 + 10 * 24 + 100 * 25},
     Anchor::LeftTop,
     {{99, {20 + 210 * 3, -20 - 110 * 24}}}},
    // floor((500 − 10) / 120) + 2 = 6 cells; entries one under the other, centred.
    {"VerticalList",
     {Form::Vertical, {600, 500}, 1, Pad(10, 10, 0, 0, 0, 20), {400, 100}},
     30,
     1,
     30,
     6,
     {0, 10 + 10 + 20 * 29 + 100 * 30},
     Anchor::CenterTop,
     {{0, {0, -10}}, {3, {0, -370}}}},
    {"VerticalFewerEntriesThanCells",
     {Form::Vertical, {600, 500}, 1, Pad(10, 10, 0, 0, 0, 20), {400, 100}},
     2,
     1,
     2,
     2,
     {0, 10 + 10 + 20 + 200},
     Anchor::CenterTop,
     {{1, {0, -130}}}},
    // floor((500 − 10) / 120) + 2 = 6 cells side by side.
    {"HorizontalList",
     {Form::Horizontal, {500, 300}, 1, Pad(0, 0, 10, 30, 20, 0), {100, 200}},
     40,
     40,
     1,
     6,
     {10 + 30 + 20 * 39 + 100 * 40, 300},
     Anchor::LeftCenter,
     {{0, {10, 0}}, {2, {250, 0}}}},
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class InfiniteScrollLayoutTest : public InfiniteScrollTest,
                                 public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(InfiniteScrollLayoutTest, OpeningLaysOutEveryEntryAndMakesOnlyTheCellsThatCanShow) {
    const LayoutCase& c = GetParam();
    Build(c.setup);
    EXPECT_FALSE(scroll_->enabled()) << "a closed list cannot be scrolled";
    Open(c.count);
    EXPECT_TRUE(owner_.log.empty()) << "the opening waits for the end of the frame";
    Frames(1);

    EXPECT_TRUE(list_->Active());
    EXPECT_TRUE(scroll_->enabled());
    EXPECT_EQ(list_->m_column, c.columns);
    EXPECT_EQ(list_->m_row, c.rows);
    EXPECT_EQ(list_->m_count_child, c.cells);
    EXPECT_EQ(owner_.made, c.cells);
    EXPECT_NEAR(list_->m_adaptiveMultiple, 1 / c.setup.contentScale, 1e-6f);
    RectTransform* content = list_->m_content;
    EXPECT_NEAR(content->sizeDelta().x, c.contentSize.x, 1e-3f);
    EXPECT_NEAR(content->sizeDelta().y, c.contentSize.y, 1e-3f);
    ASSERT_EQ(static_cast<int>(list_->m_array_anchorPos.size()), c.count);
    for (const auto& [entry, position] : c.positions) {
        EXPECT_NEAR(list_->m_array_anchorPos[static_cast<size_t>(entry)].x, position.x, 1e-3f) << entry;
        EXPECT_NEAR(list_->m_array_anchorPos[static_cast<size_t>(entry)].y, position.y, 1e-3f) << entry;
    }

    // The content starts at the beginning; each cell sits under it with the form's anchor and the cell
    // size, showing its own entry.
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 0}));
    RectTransform probe(nullptr, true);
    Quor::UIHelper::SetAnchor(&probe, c.anchor);
    EXPECT_EQ(content->anchorMin(), probe.anchorMin());
    EXPECT_EQ(content->pivot(), probe.pivot());
    for (int k = 0; k < list_->m_count_child; ++k) {
        RectTransform* cell = list_->m_array_recT_child[static_cast<size_t>(k)];
        EXPECT_EQ(cell->parent(), content);
        EXPECT_EQ(cell->anchorMin(), probe.anchorMin());
        EXPECT_EQ(cell->anchorMax(), probe.anchorMax());
        EXPECT_EQ(cell->pivot(), probe.pivot());
        EXPECT_EQ(cell->sizeDelta(), c.setup.cell);
        EXPECT_EQ(cell->localScale(), (engine::Vector3{1, 1, 1}));
    }
    ExpectCellsFrom(0);
}

INSTANTIATE_TEST_SUITE_P(Forms, InfiniteScrollLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         quor::test::ByName());

// ---- Scrolling ----

// 4 columns of 200 × 100 cells in an 800 × 200 view: two rows show, 16 cells; 22 entries make 6 rows.
const ListSetup kGrid{Form::Grid, {800, 200}, 1, Pad(0, 0, 0, 0, 0, 0), {200, 100}};
// One column of 100-high cells in a 300-high view: 5 cells for 20 entries.
const ListSetup kColumn{Form::Vertical, {400, 300}, 1, Pad(0, 0, 0, 0, 0, 0), {300, 100}};
// One row of 100-wide cells in a 500-wide view: 7 cells for 20 entries.
const ListSetup kRow{Form::Horizontal, {500, 200}, 1, Pad(0, 0, 0, 0, 0, 0), {100, 150}};

TEST_F(InfiniteScrollTest, ScrollingStepByStepKeepsCellIOnEntryFirstPlusI) {
    Build(kGrid);
    OpenNow(22);
    ASSERT_EQ(list_->m_count_child, 16);
    const int bindsAtOpen = owner_.binds;

    // Offsets (content units from the top) and the first entry that must show; each step is one
    // value change of the scroll view.
    struct Step {
        float offset;
        int first;
    };
    const Step steps[] = {
        {50, 0},    // row 0 still reaches into the view: nothing moves
        {100, 4},   // one row down: cell 0 shows entry `columns`
        {400, 16},  // the bottom: cells past entry 21 are hidden
        {300, 12},  // one row up
        {250, 8},   // half a row more brings row 2 back
        {0, 0},     // the top
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("offset " + std::to_string(s.offset));
        ScrollTo(s.offset);
        ExpectCellsFrom(s.first);
    }
    EXPECT_EQ(owner_.made, 16) << "scrolling re-binds, it never takes more cells";
    EXPECT_GT(owner_.binds, bindsAtOpen);

    // Nothing moves: no re-binding.
    const int binds = owner_.binds;
    Frames(3);
    EXPECT_EQ(owner_.binds, binds);
}

struct JumpCase {
    const char* name;
    ListSetup setup;
    int count;
    float far;  // offset reached first, step by step
    int farFirst;
    float back;  // offset jumped to in one change
    int backFirst;
};

const JumpCase kJumpCases[] = {
    {"GridBottomToTop", kGrid, 22, 400, 16, 0, 0},
    {"GridBottomToSecondRow", kGrid, 22, 400, 16, 100, 4},
    {"GridBottomToHalfARow", kGrid, 22, 400, 16, 50, 0},
    {"VerticalEndToStart", kColumn, 20, 1700, 17, 0, 0},
    {"VerticalEndToMiddle", kColumn, 20, 1700, 17, 850, 8},
    {"HorizontalEndToStart", kRow, 20, 1500, 15, 0, 0},
    {"HorizontalEndToMiddle", kRow, 20, 1500, 15, 420, 4},
};

void PrintTo(const JumpCase& c, std::ostream* os) {
    *os << c.name;
}

class InfiniteScrollJumpTest : public InfiniteScrollTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(InfiniteScrollJumpTest, AJumpBackPastAllBoundEntriesRebindsFromTheFirstVisible) {
    const JumpCase& c = GetParam();
    Build(c.setup);
    OpenNow(c.count);
    for (float offset = 0; offset <= c.far; offset += 50) ScrollTo(offset);
    ExpectCellsFrom(c.farFirst);

    ScrollTo(c.back);
    ExpectCellsFrom(c.backFirst);
}

INSTANTIATE_TEST_SUITE_P(Forms, InfiniteScrollJumpTest, ::testing::ValuesIn(kJumpCases),
                         quor::test::ByName());

struct DragCase {
    const char* name;
    ListSetup setup;
    int count;
    Vector2 step;  // finger movement per frame, in pixels
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class InfiniteScrollDragTest : public InfiniteScrollTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(InfiniteScrollDragTest, AFingerDraggingTheViewRebindsTheCellsItBringsIn) {
    const DragCase& c = GetParam();
    Build(c.setup);
    OpenNow(c.count);
    const bool horizontal = c.setup.form == Form::Horizontal;
    // The offset of the content from its start along the scrolled axis, in content units.
    auto offset = [&] {
        const Vector2 p = list_->m_content->anchoredPosition();
        return horizontal ? -p.x : p.y;
    };
    const float rowStep = horizontal ? c.setup.cell.x : c.setup.cell.y;
    const int perRow = list_->m_column > 0 && !horizontal ? list_->m_column : 1;

    // The view's centre on screen: the canvas is centred and one pixel wide is two units.
    const Vector2 centre{270, 600};
    Down(centre);
    for (int i = 1; i <= 4; ++i) Move(centre + c.step * static_cast<float>(i));
    const float forward = offset();
    EXPECT_GT(forward, 1.5f * rowStep) << "the drag moved the content by more than a row";
    ExpectCellsFrom(static_cast<int>(std::floor(forward / rowStep)) * perRow);

    // Back toward the start with the same finger.
    for (int i = 3; i >= 1; --i) Move(centre + c.step * static_cast<float>(i));
    Up(centre + c.step);
    const float backward = offset();
    EXPECT_LT(backward, forward);
    ExpectCellsFrom(static_cast<int>(std::floor(backward / rowStep)) * perRow);
}

INSTANTIATE_TEST_SUITE_P(Forms, InfiniteScrollDragTest,
                         ::testing::Values(DragCase{"GridUpward", kGrid, 22, {0, 50}},
                                           DragCase{"HorizontalLeftward", kRow, 20, {-50, 0}}),
                         quor::test::ByName());

// ---- Opening and closing ----

TEST_F(InfiniteScrollTest, ReopeningReturnsEveryOldCellFirstAndStartsAgainAtEntryZero) {
    Build(kGrid);
    OpenNow(22);
    for (float offset = 0; offset <= 400; offset += 100) ScrollTo(offset);
    ExpectCellsFrom(16);
    std::set<int> oldCells;
    for (RectTransform* cell : list_->m_array_recT_child)
        oldCells.insert(cell->gameObject()->GetComponent<Cell>()->GetInstanceID());
    owner_.log.clear();

    OpenNow(30);
    // Every old cell (shown or hidden past the end) came back once, all before the first new cell.
    ASSERT_GE(owner_.log.size(), 16u);
    std::set<int> recycled;
    for (size_t i = 0; i < 16; ++i) {
        ASSERT_EQ(owner_.log[i].rfind("recycle ", 0), 0u) << owner_.log[i];
        recycled.insert(std::stoi(owner_.log[i].substr(8)));
    }
    EXPECT_EQ(recycled, oldCells);
    for (size_t i = 16; i < owner_.log.size(); ++i)
        EXPECT_EQ(owner_.log[i].rfind("get ", 0), 0u) << owner_.log[i];
    EXPECT_EQ(owner_.made, 16) << "the old cells were reused";

    // The new opening starts at the top and scrolls like a fresh one.
    EXPECT_EQ(list_->m_content->anchoredPosition(), (Vector2{0, 0}));
    ExpectCellsFrom(0);
    ScrollTo(100);
    ExpectCellsFrom(4);
    ScrollTo(200);
    ExpectCellsFrom(8);
}

TEST_F(InfiniteScrollTest, CloseHandsEveryCellBackOnceAndStopsTheList) {
    Build(kGrid);
    OpenNow(22);
    ScrollTo(400);
    ExpectCellsFrom(16);  // ten of the sixteen cells are hidden now
    owner_.log.clear();

    list_->Close();
    EXPECT_FALSE(list_->Active());
    EXPECT_FALSE(scroll_->enabled());
    EXPECT_EQ(owner_.log.size(), 16u);
    EXPECT_EQ(owner_.idle.size(), 16u);
    EXPECT_EQ(list_->m_content->childCount(), 0);
    EXPECT_TRUE(list_->m_array_recT_child.empty());
    EXPECT_TRUE(list_->m_array_anchorPos.empty());

    // Closed: a second Close, a raised value change and a rebinding do nothing.
    const int binds = owner_.binds;
    list_->Close();
    scroll_->onValueChanged().Invoke({0, 0.5f});
    list_->Iteration_Child(3);
    Frames(2);
    EXPECT_EQ(owner_.log.size(), 16u);
    EXPECT_EQ(owner_.binds, binds);
}

TEST_F(InfiniteScrollTest, ZeroEntriesMakeNoCellsAndMovementIsIgnored) {
    Build(kGrid);
    OpenNow(0);
    EXPECT_TRUE(list_->Active());
    EXPECT_EQ(list_->m_count_child, 0);
    EXPECT_TRUE(owner_.log.empty());
    scroll_->onValueChanged().Invoke({0, 0.3f});
    scroll_->onValueChanged().Invoke({0, 0.9f});
    EXPECT_EQ(owner_.binds, 0);
    EXPECT_GE(list_->m_content->sizeDelta().y, 0) << "no negative content height";
}

TEST_F(InfiniteScrollTest, TheOpeningSurvivesABattleStopInTheSameFrame) {
    Build(kGrid);
    Open(22);
    // A battle stopping ends every routine of the normal host.
    Quor::Tools::CoroutineHelper::StopAllCoroutines();
    Frames(1);
    EXPECT_TRUE(list_->Active());
    EXPECT_EQ(list_->m_count_child, 16);
}

TEST_F(InfiniteScrollTest, TheLatestOpenOrCloseOfAFrameDecides) {
    Build(kGrid);
    // Two openings in one frame: only the second takes cells.
    Open(22);
    Open(3);
    Frames(1);
    EXPECT_EQ(list_->m_count_posHandler, 3);
    EXPECT_EQ(owner_.made, 3);
    EXPECT_EQ(owner_.log.size(), 3u);

    // An opening closed again in the same frame never happens; the earlier content is handed back.
    Open(10);
    list_->Close();
    Frames(2);
    EXPECT_FALSE(list_->Active());
    EXPECT_EQ(owner_.idle.size(), 3u);
    EXPECT_EQ(owner_.made, 3);
}

TEST_F(InfiniteScrollTest, AListOnAnObjectThatNeverWokeStillOpens) {
    ListSetup setup = kColumn;
    GameObject* root = engine::ui::Template::Instantiate(ListTemplate(setup, PaddingJson(setup.pad)),
                                                         mid_->transform(), "List", false);
    setup_ = setup;
    list_ = root->GetComponent<InfiniteScroll_Base>();
    Open(20);
    Frames(1);
    EXPECT_TRUE(list_->Active());
    EXPECT_EQ(list_->m_count_child, 5);
    // Waking later does not run the creation again (it would stop the open list from scrolling).
    root->SetActive(true);
    EXPECT_TRUE(root->GetComponent<engine::ui::ScrollRect>()->enabled());
    scroll_ = root->GetComponent<engine::ui::ScrollRect>();
    ScrollTo(250);
    ExpectCellsFrom(2);
}

// ---- Template ----

TEST_F(InfiniteScrollTest, TemplatesReadAndWriteTheListFields) {
    ListSetup setup = kGrid;
    setup.pad = Pad(1, 2, 3, 4, 5, 6);
    Build(setup);
    EXPECT_EQ(list_->m_scrollRect, scroll_);
    EXPECT_EQ(list_->m_prefabSize, (Vector2{200, 100}));
    EXPECT_EQ(list_->m_padding.m_up, 1);
    EXPECT_EQ(list_->m_padding.m_down, 2);
    EXPECT_EQ(list_->m_padding.m_left, 3);
    EXPECT_EQ(list_->m_padding.m_right, 4);
    EXPECT_EQ(list_->m_padding.m_spaceX, 5);
    EXPECT_EQ(list_->m_padding.m_spaceY, 6);

    // Saved and built again, the copy has the same fields.
    nlohmann::json saved = engine::ui::Template::Serialize(*list_->gameObject());
    GameObject* copy = engine::ui::Template::Instantiate(saved, mid_->transform(), "Copy");
    auto* copied = copy->GetComponent<Quor::InfiniteScroll_Grid>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->m_scrollRect, copy->GetComponent<engine::ui::ScrollRect>());
    EXPECT_EQ(copied->m_prefabSize, list_->m_prefabSize);
    EXPECT_EQ(copied->m_padding.m_spaceY, 6);
    EXPECT_EQ(copied->m_padding.m_left, 3);

    // A misspelt or mistyped margin names the field.
    for (const nlohmann::json& bad :
         {nlohmann::json{{"m_top", 4}}, nlohmann::json{{"m_up", "4"}}, nlohmann::json::array({1, 2})}) {
        try {
            engine::ui::Template::Instantiate(ListTemplate(setup, bad), mid_->transform(), "Bad");
            ADD_FAILURE() << "accepted " << bad.dump();
        } catch (const engine::ui::TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find("m_padding"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
