// Recycling lists: a scroll view that shows any number of entries with a handful of re-bound cells.
//
// InfiniteScroll_Base sits beside an engine ScrollRect. Open lays out the position of every entry once,
// takes from its owner only the cells that can be visible plus two spare rows (grid) or cells (lists),
// and while the view scrolls re-binds those same cells to other entries: cell i always shows entry
// m_index_firstShowChild + i. The three forms (InfiniteScroll_Grid, _Vertical, _Horizontal) give the
// layout and the visibility test. Cells belong to the owner's pool: the list holds them only while it is
// open and hands every one back on Close or on the next Open. The object owns the component.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "ui/framework/UIHelper.h"

namespace engine::ui {
class ScrollRect;
class TemplateReader;
class TemplateWriter;
}  // namespace engine::ui

namespace Quor {

class InfiniteScroll_Base : public engine::Component {
  public:
    // Margins around the cells and gaps between them, in content units (set in the template).
    struct Padding {
        float m_up = 0;
        float m_down = 0;
        float m_left = 0;
        float m_right = 0;
        float m_spaceX = 0;
        float m_spaceY = 0;
    };

    // Binds a cell to an entry: (cell rectangle, entry index).
    using LoadedAction = std::function<void(engine::RectTransform* cell, int index)>;
    // Gives a fresh, active cell; null when none can be had.
    using GetCellAction = std::function<engine::RectTransform*()>;

    // Shows a list of `totalCount` entries at the end of the current frame: closes the previous content
    // (every old cell goes back through its own recycle action first), then lays out the entries from
    // the first one and takes the cells with `onGetPrefab`, binding cell k to entry k with `onLoaded`.
    // `onRecycleItem` later takes each child of the content back as its T. The deferred step runs on the
    // always host, so a battle stopping in the same frame cannot drop it; a later Open or a Close in the
    // same frame supersedes it.
    template <class T>
    void Open(int totalCount, std::function<T*()> onGetPrefab, std::function<void(T*)> onRecycleItem,
              LoadedAction onLoaded) {
        static_assert(std::is_base_of_v<engine::Component, T>, "the cells of a list are components");
        GetCellAction getCell = [get = std::move(onGetPrefab)]() -> engine::RectTransform* {
            T* cell = get ? get() : nullptr;
            if (cell == nullptr) return nullptr;
            engine::RectTransform* rect = cell->transform();
            if (!rect->isRect()) {
                engine::Log::Error("InfiniteScroll: the cell \"" + cell->gameObject()->name() +
                                   "\" has no UI rectangle");
                return nullptr;
            }
            return rect;
        };
        std::function<void(engine::GameObject*)> recycleChild;
        if (onRecycleItem) {
            recycleChild = [recycle = std::move(onRecycleItem)](engine::GameObject* child) {
                if (T* cell = child->GetComponent<T>()) recycle(cell);
            };
        }
        OpenDeferred(totalCount, std::move(getCell), std::move(recycleChild), std::move(onLoaded));
    }

    // Hands every cell back and forgets the content; the scroll view stops scrolling. Nothing when the
    // list is not open (a pending Open of this frame is cancelled all the same).
    void Close();
    // Binds the cells from entry `first`: cell i shows entry first + i, or is hidden past the last entry.
    void Iteration_Child(int first);
    // Whether the list currently holds cells.
    bool Active() const { return m_active; }

    // Moves the cells back when the entry before the first shown one has come into view.
    virtual void ScrollUp() = 0;
    // Moves the cells on when the first shown entry has left the view.
    virtual void ScrollDown() = 0;
    // Whether entry `index` overlaps the viewport at the content's current offset.
    virtual bool Check_IfShow(int index) const = 0;

    // Runs the creation hook once: when the object first wakes, or at the first Open if it never has.
    void Awake() final;

    // The template fields common to the three forms: m_scrollRect, m_padding ({"m_up": …, "m_spaceY": …})
    // and m_prefabSize.
    static void TemplateFields(engine::ui::TemplateReader& s, InfiniteScroll_Base& list);
    static void TemplateFields(engine::ui::TemplateWriter& s, InfiniteScroll_Base& list);

    // ---- Fields ----
    engine::ui::ScrollRect* m_scrollRect = nullptr;  // set in the template
    engine::RectTransform* m_recT = nullptr;         // the scroll view's rectangle
    engine::RectTransform* m_viewport = nullptr;
    engine::RectTransform* m_content = nullptr;
    int m_index_firstShowChild = 0;
    Padding m_padding;             // set in the template
    engine::Vector2 m_prefabSize;  // one cell's width and height in content units; set in the template
    std::vector<engine::RectTransform*> m_array_recT_child;  // the cells, in creation order
    std::vector<engine::Vector2> m_array_anchorPos;          // every entry's anchored position
    LoadedAction _onLoaded;
    std::function<void()> _onRecycleItems;
    engine::Vector2 m_contentSize;  // the viewport's size in content units
    float m_adaptiveMultiple = 1;   // 1 / the content's x scale
    float m_last_scrollValue = 1;   // the last normalized position handled
    int m_column = 0;
    int m_row = 0;
    int m_count_child = 0;       // cells
    int m_count_posHandler = 0;  // entries

  protected:
    // The creation hook. The base takes the rectangles from the scroll view and disables it (a closed
    // list cannot be scrolled); each form then anchors the content, zeroes its position and subscribes
    // its scroll handler.
    virtual void OnCreate();
    // Lays out the entries and makes the cells of a new opening.
    virtual void OnInit(GetCellAction onGetPrefab) = 0;

    // The scroll handler's steps for the form's axis, given its normalized position `p`: moving toward
    // the first entry runs ScrollUp, otherwise ScrollDown. `upWhenGreater`: vertical forms (1 is the top).
    void HandleScrollValue(float p, bool upWhenGreater);
    // Takes `count` cells with `onGetPrefab` and puts cell k at entry k with the given anchor and the cell
    // size, active, bound to entry k. Stops early (logged) when no cell comes.
    void CreateCells(int count, const GetCellAction& onGetPrefab, UIHelper::AnchorType anchor);
    // ScrollUp of every form, stepping `step` entries per row. `jumpedPast`: the entry one row before the
    // first shown one lies wholly past the view's far edge (below it, or right of it), so one change moved
    // the view back by more than the bound cells cover; then the cells are bound from the first visible
    // entry, searched from `firstVisibleEstimate` (where the content offset puts it, at or just before it).
    void ScrollUpBy(int step, bool jumpedPast, int firstVisibleEstimate);
    // ScrollDown of every form.
    void ScrollDownBy(int step);
    // The content's anchored position in content units.
    engine::Vector2 ContentOffset() const;
    // floor(length / cellStep), kept within [-2, 2^24]; 0 when the step is not positive (a template
    // without a cell size).
    static int WholeSteps(float length, float cellStep);
    // perRow × rows cells, within [0, entries].
    static int CellCount(int perRow, int rows, int entries);

    // Geometry of the vertical forms (entry positions are their top edges, y down from the content top):
    // entry `index` overlaps the viewport; it lies wholly below it; the first entry of the row that the
    // content offset puts at the viewport's top (rows of `perRow` entries).
    bool ShownVertically(int index) const;
    bool BelowView(int index) const;
    int FirstRowIndexInView(int perRow) const;
    // The same for the horizontal form (positions are left edges).
    bool ShownHorizontally(int index) const;
    bool RightOfView(int index) const;
    int FirstColumnIndexInView() const;

  private:
    void OpenDeferred(int totalCount, GetCellAction onGetPrefab,
                      std::function<void(engine::GameObject*)> recycleChild, LoadedAction onLoaded);
    void OpenNow(int totalCount, const GetCellAction& onGetPrefab,
                 std::function<void(engine::GameObject*)> recycleChild, LoadedAction onLoaded);
    // Runs the creation hook if it has not run; false (logged) when there is no scroll view to drive.
    bool EnsureCreated();

    bool m_active = false;
    bool created_ = false;
    std::uint64_t openRequest_ = 0;  // the latest Open or Close; a deferred opening runs only if still latest
};

}  // namespace Quor
