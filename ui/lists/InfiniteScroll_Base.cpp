/*
 * Drives the recycling lists for any scroll axis. An opening waits for the end of the frame,
 * closes the previous content, measures the viewport and lets the form's OnInit lay out the
 * positions and create the cells. A scroll event passes through HandleScrollValue to the form's
 * ScrollUp or ScrollDown, which hand their step to ScrollUpBy or ScrollDownBy and end in
 * Iteration_Child. These share m_index_firstShowChild, m_array_anchorPos and m_count_posHandler,
 * so the positions must be filled before any cell is bound.
 */
#include "ui/lists/InfiniteScroll_Base.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/templates/TemplateReader.h"
#include "engine/ui/templates/TemplateWriter.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "foundation/tools/CoroutineHelper.h"

namespace Quor {
namespace {

// The most rows or columns a view is taken to hold: far beyond any screen, small enough for int sums.
constexpr int kManySteps = 1 << 24;

using PaddingMember = float InfiniteScroll_Base::Padding::*;
constexpr std::array<std::pair<const char*, PaddingMember>, 6> kPaddingFields{{
    {"m_up", &InfiniteScroll_Base::Padding::m_up},
    {"m_down", &InfiniteScroll_Base::Padding::m_down},
    {"m_left", &InfiniteScroll_Base::Padding::m_left},
    {"m_right", &InfiniteScroll_Base::Padding::m_right},
    {"m_spaceX", &InfiniteScroll_Base::Padding::m_spaceX},
    {"m_spaceY", &InfiniteScroll_Base::Padding::m_spaceY},
}};

// Overwrites only the fields the object names: {"m_up": 8} changes m_up and keeps the other five.
// A missing m_padding changes nothing. The values gather in a copy that is stored after the last
// field.
void ReadPadding(engine::ui::TemplateReader& s, InfiniteScroll_Base::Padding& padding) {
    constexpr const char* key = "m_padding";
    const nlohmann::json* j = s.Raw(key);
    if (j == nullptr) return;
    if (!j->is_object()) s.Fail(key, "expected an object of margins and gaps (m_up, m_down, m_left, ...)");
    InfiniteScroll_Base::Padding read = padding;
    for (auto it = j->begin(); it != j->end(); ++it) {
        const auto field = std::find_if(kPaddingFields.begin(), kPaddingFields.end(),
                                        [&](const auto& f) { return it.key() == f.first; });
        if (field == kPaddingFields.end()) s.Fail(key, "unknown field \"" + it.key() + "\"");
        if (!it->is_number()) s.Fail(key, "\"" + it.key() + "\" must be a number");
        read.*(field->second) = it->get<float>();
    }
    padding = read;
}

}  // namespace

// ---- Creation ----

void InfiniteScroll_Base::Awake() {
    EnsureCreated();
}

// On false created_ stays unset, so a later opening tries again. The flag is raised before
// OnCreate because a second run of the hook would subscribe a second scroll listener.
bool InfiniteScroll_Base::EnsureCreated() {
    if (created_) return true;
    if (m_scrollRect == nullptr || m_scrollRect->content() == nullptr) return false;
    created_ = true;
    OnCreate();
    return true;
}

void InfiniteScroll_Base::OnCreate() {
    m_recT = m_scrollRect->transform();
    m_viewport = m_scrollRect->viewRect();
    m_content = m_scrollRect->content();
    m_scrollRect->set_enabled(false);
}

// ---- Opening and closing ----

void InfiniteScroll_Base::OpenDeferred(int totalCount, GetCellAction onGetPrefab,
                                       std::function<void(engine::GameObject*)> recycleChild,
                                       LoadedAction onLoaded) {
    // Of two openings in one frame, numbered say 5 and 6, the deferred step of 5 finds
    // openRequest_ at 6 and does nothing.
    const std::uint64_t request = ++openRequest_;
    engine::Ref<InfiniteScroll_Base> self(this);
    Tools::CoroutineHelper::WaitAtEndFrame(
        Tools::CoroutineHelper::AlwaysHandler(),
        [self, request, totalCount, get = std::move(onGetPrefab), recycle = std::move(recycleChild),
         loaded = std::move(onLoaded)]() {
            InfiniteScroll_Base* list = self.get();
            // A later Open or a Close of the same frame has the last word.
            if (list == nullptr || list->openRequest_ != request) return;
            list->OpenNow(totalCount, get, recycle, loaded);
        });
}

// Close must come before any field of the new opening is written, since it clears the cell arrays
// and runs the old recycle action. Size and entry count must be set before OnInit, which computes
// the layout from them.
void InfiniteScroll_Base::OpenNow(int totalCount, const GetCellAction& onGetPrefab,
                                  std::function<void(engine::GameObject*)> recycleChild,
                                  LoadedAction onLoaded) {
    if (!EnsureCreated()) {
        engine::Log::Error("InfiniteScroll \"" + gameObject()->name() +
                           "\": no scroll view with a content to drive; the list stays closed");
        return;
    }
    Close();
    if (!(m_prefabSize.x > 0) || !(m_prefabSize.y > 0)) {
        engine::Log::Error("InfiniteScroll \"" + gameObject()->name() + "\": the cell size (" +
                           std::to_string(m_prefabSize.x) + ", " + std::to_string(m_prefabSize.y) +
                           ") is not positive; the layout will overlap");
    }
    m_active = true;
    const float scaleX = m_content->localScale().x;
    // With a content scale of 0.5 the multiple is 2, so a viewport 800 wide spans 1600 content
    // units. The x scale serves both axes, and a zero scale falls back to 1.
    m_adaptiveMultiple = scaleX != 0 ? 1.f / scaleX : 1.f;
    const engine::Rect view = m_viewport->rect();
    m_contentSize = engine::Vector2{view.width, view.height} * m_adaptiveMultiple;
    m_count_posHandler = std::max(0, totalCount);
    _onLoaded = std::move(onLoaded);
    engine::Ref<engine::GameObject> content(m_content->gameObject());
    _onRecycleItems = [content, recycle = std::move(recycleChild)]() {
        engine::GameObject* holder = content.get();
        if (holder == nullptr || !recycle) return;
        // A snapshot: recycling moves the children away from the content as it goes.
        std::vector<engine::Ref<engine::GameObject>> children;
        children.reserve(static_cast<size_t>(holder->childCount()));
        for (int i = 0; i < holder->childCount(); ++i) children.emplace_back(holder->GetChild(i));
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (engine::GameObject* child = it->get()) recycle(child);
    };
    // Cell k is bound to entry k below, so the first shown entry is 0 whatever the last opening reached.
    m_index_firstShowChild = 0;
    OnInit(onGetPrefab);
}

// The request number rises even when the list is closed, which cancels a pending opening. It rises
// before the recycling, so an Open called from the recycle action gets a later number and still
// counts.
void InfiniteScroll_Base::Close() {
    ++openRequest_;
    if (!m_active) return;
    m_active = false;
    if (m_scrollRect != nullptr) m_scrollRect->set_enabled(false);
    m_array_recT_child = {};
    m_array_anchorPos = {};
    m_count_child = 0;
    m_index_firstShowChild = 0;
    _onLoaded = nullptr;
    // Moved out and run last: when the owner's code gets the cells back, the list no longer points
    // to them, and the local copy survives a change of the member.
    std::function<void()> recycle = std::move(_onRecycleItems);
    _onRecycleItems = nullptr;
    if (recycle) recycle();
}

// ---- Cells ----

void InfiniteScroll_Base::CreateCells(int count, const GetCellAction& onGetPrefab,
                                      UIHelper::AnchorType anchor) {
    // Needs m_array_anchorPos filled and count no greater than the number of entries (CellCount
    // sees to that), because cell k takes position k without a bounds check.
    m_array_recT_child.reserve(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        engine::RectTransform* cell = onGetPrefab ? onGetPrefab() : nullptr;
        if (cell == nullptr) {
            engine::Log::Error("InfiniteScroll \"" + gameObject()->name() + "\": no cell came for entry " +
                               std::to_string(k) + "; the list shows " + std::to_string(k) + " cells");
            return;
        }
        cell->SetParent(m_content, false);
        const engine::Vector2 position = m_array_anchorPos[static_cast<size_t>(k)];
        cell->set_anchoredPosition3D({position.x, position.y, 0});
        cell->set_localScale({1, 1, 1});
        UIHelper::SetAnchor(cell, anchor);
        cell->set_sizeDelta(m_prefabSize);
        cell->gameObject()->SetActive(true);
        m_array_recT_child.push_back(cell);
        m_count_child = static_cast<int>(m_array_recT_child.size());
        if (_onLoaded) _onLoaded(cell, k);
        if (!m_active) return;  // the binding closed the list
    }
}

// Binds every held cell again, even if its entry is unchanged. With 10 cells and 12 entries, first
// = 5 puts entries 5 to 11 on cells 0 to 6 and hides cells 7 to 9.
void InfiniteScroll_Base::Iteration_Child(int first) {
    m_index_firstShowChild = first;
    const int cells = std::min(m_count_child, static_cast<int>(m_array_recT_child.size()));
    for (int i = 0; i < cells; ++i) {
        engine::RectTransform* cell = m_array_recT_child[static_cast<size_t>(i)];
        const int entry = first + i;
        if (entry >= 0 && entry < m_count_posHandler) {
            cell->gameObject()->SetActive(true);
            cell->set_anchoredPosition(m_array_anchorPos[static_cast<size_t>(entry)]);
            if (_onLoaded) _onLoaded(cell, entry);
            if (!m_active) return;  // the binding closed the list
        } else {
            cell->gameObject()->SetActive(false);
        }
    }
}

// ---- Scrolling ----

void InfiniteScroll_Base::HandleScrollValue(float p, bool upWhenGreater) {
    // Not open (a raised event after Close), or nothing to show.
    if (!m_active || m_count_posHandler <= 0 || std::isnan(p)) return;
    // A skipped value is not stored, so tiny moves add up against the last handled one until they
    // count.
    if (engine::mathf::Approximately(p, m_last_scrollValue)) return;
    const bool up = upWhenGreater ? p > m_last_scrollValue : p < m_last_scrollValue;
    if (up) {
        ScrollUp();
    } else {
        ScrollDown();
    }
    m_last_scrollValue = p;
}

// Expects the first shown index to be a multiple of step and leaves it one, which keeps grid rows
// aligned. If the row before is hidden but not past the far edge, the current binding stands.
void InfiniteScroll_Base::ScrollUpBy(int step, bool jumpedPast, int firstVisibleEstimate) {
    if (step <= 0) return;
    const int previous = m_index_firstShowChild - step;
    if (previous < 0) return;
    if (!Check_IfShow(previous)) {
        if (!jumpedPast) return;  // the row before has not come into view yet
        // The view moved back past every bound entry at once: bind from the first visible entry. The
        // estimate lies at or one row before it; the walks absorb rounding either way.
        const int n = m_count_posHandler;
        // The estimate can lie past the end: 11 entries in 3 columns make 4 rows, so it may be 4 ×
        // 3 = 12. That is clamped to 10, then cut to the row start 9.
        int estimate = std::clamp(firstVisibleEstimate, 0, n - 1);
        estimate -= estimate % step;
        int first = estimate;
        while (first - step >= 0 && Check_IfShow(first - step)) first -= step;
        // Moves on when the estimated row has already left and only the gap after it touches the
        // view's edge. The bound first + step < n keeps it on an existing entry.
        for (int tries = 0; tries < 2 && !Check_IfShow(first) && first + step < n; ++tries) first += step;
        // Nothing visible at all (pulled far past the start): keep the estimate.
        if (!Check_IfShow(first)) first = estimate;
        Iteration_Child(first);
        return;
    }
    // Walk back one entry at a time while the entry before is visible.
    int first = previous;
    while (first > 0 && Check_IfShow(first - 1)) --first;
    // Single steps still end on a row start, as a row's entries share one y. With 4 columns and
    // previous = 8, a visible entry 7 leads back to 4, where a hidden 3 stops the walk.
    Iteration_Child(first);
}

// Searches on from the old first entry, so one call covers a long jump: with step 4 and first 8,
// if 12 and 16 are hidden and 20 is visible, the cells go to 20. If nothing further is visible,
// the binding stays.
void InfiniteScroll_Base::ScrollDownBy(int step) {
    if (step <= 0) return;
    const int n = m_count_posHandler;
    int index = m_index_firstShowChild;
    if (index < 0 || index >= n || Check_IfShow(index)) return;
    for (index += step; index < n; index += step) {
        if (Check_IfShow(index)) {
            Iteration_Child(index);
            return;
        }
    }
}

engine::Vector2 InfiniteScroll_Base::ContentOffset() const {
    return m_content->anchoredPosition() * m_adaptiveMultiple;
}

// A length of 980 with a step of 110 gives 8.9, so 8. The clamp comes before the cast because
// converting an out-of-range float to int is undefined. The lower bound of -2 cancels the 2 that
// callers add when counting cells, so that sum is never negative.
int InfiniteScroll_Base::WholeSteps(float length, float cellStep) {
    if (!(cellStep > 0)) return 0;
    const float steps = std::floor(length / cellStep);
    if (std::isnan(steps)) return 0;
    return static_cast<int>(std::clamp(steps, -2.f, static_cast<float>(kManySteps)));
}

// The product is formed in long long because two factors near 2^24 overflow an int. A negative
// entries would cross the clamp's bounds.
int InfiniteScroll_Base::CellCount(int perRow, int rows, int entries) {
    const long long cells = static_cast<long long>(perRow) * static_cast<long long>(rows);
    return static_cast<int>(std::clamp<long long>(cells, 0, entries));
}

// ---- Shared axis geometry ----

bool InfiniteScroll_Base::ShownVertically(int index) const {
    if (index < 0 || index >= static_cast<int>(m_array_anchorPos.size())) return false;
    const float y = m_array_anchorPos[static_cast<size_t>(index)].y + ContentOffset().y;
    // y is the cell's top edge relative to the viewport's top, positive above it. For a cell 100
    // high at -220, an offset of 150 gives -70, which shows; 320 gives 100, where the cell has
    // just left.
    return m_prefabSize.y > y && m_contentSize.y > -y;
}

// Tells the two ways of being hidden apart: ShownVertically is false both above and below the
// view, but only below means the view jumped back.
bool InfiniteScroll_Base::BelowView(int index) const {
    if (index < 0 || index >= static_cast<int>(m_array_anchorPos.size())) return false;
    const float y = m_array_anchorPos[static_cast<size_t>(index)].y + ContentOffset().y;
    return -y >= m_contentSize.y;
}

// With offset 345, upper margin 10 and step 110, 335 / 110 floors to row 3, so 4 per row gives
// entry 12. The result can reach m_row × perRow, one row past the end; ScrollUpBy clamps it.
int InfiniteScroll_Base::FirstRowIndexInView(int perRow) const {
    const float step = m_prefabSize.y + m_padding.m_spaceY;
    if (!(step > 0) || perRow <= 0) return 0;
    const float row = std::floor((ContentOffset().y - m_padding.m_up) / step);
    if (std::isnan(row)) return 0;
    const float rows = static_cast<float>(std::max(m_row, 0));
    return static_cast<int>(std::clamp(row, 0.f, rows)) * perRow;
}

// Scrolling on makes the offset negative. A cell 100 wide at 330 shows at offset -400, where x is
// -70, and is gone at -430, where x is -100.
bool InfiniteScroll_Base::ShownHorizontally(int index) const {
    if (index < 0 || index >= static_cast<int>(m_array_anchorPos.size())) return false;
    const float x = m_array_anchorPos[static_cast<size_t>(index)].x + ContentOffset().x;
    return m_prefabSize.x > -x && x < m_contentSize.x;
}

bool InfiniteScroll_Base::RightOfView(int index) const {
    if (index < 0 || index >= static_cast<int>(m_array_anchorPos.size())) return false;
    const float x = m_array_anchorPos[static_cast<size_t>(index)].x + ContentOffset().x;
    return x >= m_contentSize.x;
}

int InfiniteScroll_Base::FirstColumnIndexInView() const {
    const float step = m_prefabSize.x + m_padding.m_spaceX;
    if (!(step > 0)) return 0;
    const float column = std::floor((-ContentOffset().x - m_padding.m_left) / step);
    if (std::isnan(column)) return 0;
    return static_cast<int>(std::clamp(column, 0.f, static_cast<float>(std::max(m_count_posHandler, 0))));
}

// ---- Template fields ----

void InfiniteScroll_Base::TemplateFields(engine::ui::TemplateReader& s, InfiniteScroll_Base& list) {
    s.RefProp<engine::ui::ScrollRect>(
        "m_scrollRect", list, [](InfiniteScroll_Base& l) { return l.m_scrollRect; },
        [](InfiniteScroll_Base& l, engine::ui::ScrollRect* r) { l.m_scrollRect = r; });
    ReadPadding(s, list.m_padding);
    s.Prop(
        "m_prefabSize", list, [](InfiniteScroll_Base& l) { return l.m_prefabSize; },
        [](InfiniteScroll_Base& l, engine::Vector2 v) { l.m_prefabSize = v; });
}

// Writes all six padding fields, zeros included, from the same table ReadPadding looks names up
// in, so both directions agree on the keys.
void InfiniteScroll_Base::TemplateFields(engine::ui::TemplateWriter& s, InfiniteScroll_Base& list) {
    s.RefProp<engine::ui::ScrollRect>(
        "m_scrollRect", list, [](InfiniteScroll_Base& l) { return l.m_scrollRect; },
        [](InfiniteScroll_Base& l, engine::ui::ScrollRect* r) { l.m_scrollRect = r; });
    nlohmann::json padding = nlohmann::json::object();
    for (const auto& [name, member] : kPaddingFields) padding[name] = list.m_padding.*member;
    s.SetRaw("m_padding", std::move(padding));
    s.Prop(
        "m_prefabSize", list, [](InfiniteScroll_Base& l) { return l.m_prefabSize; },
        [](InfiniteScroll_Base& l, engine::Vector2 v) { l.m_prefabSize = v; });
}

}  // namespace Quor
