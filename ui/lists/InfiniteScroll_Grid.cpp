/*
 * Lays entries out in rows of equal cells and scrolls them vertically. OnInit derives the column
 * count from the viewport width, then the rows, the content height and the positions, and only
 * then creates cells. Scrolling moves by m_column entries at a time, so m_column must stay fixed
 * while the list is open.
 */
#include "ui/lists/InfiniteScroll_Grid.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace Quor {

void InfiniteScroll_Grid::OnCreate() {
    InfiniteScroll_Base::OnCreate();
    UIHelper::SetAnchor(m_content, UIHelper::AnchorType::LeftTop);
    m_content->set_anchoredPosition3D({0, 0, 0});
    // The listener asks the reference on each event, so one that outlives the grid does nothing.
    engine::Ref<InfiniteScroll_Grid> self(this);
    m_scrollRect->onValueChanged().AddListener([self](engine::Vector2 p) {
        if (InfiniteScroll_Grid* grid = self.get()) grid->HandleScrollValue(p.y, true);
    });
}

void InfiniteScroll_Grid::OnInit(GetCellAction onGetPrefab) {
    m_scrollRect->set_enabled(true);
    const Padding& pad = m_padding;
    const float width = m_contentSize.x;
    const float height = m_contentSize.y;
    const float w = m_prefabSize.x;
    const float h = m_prefabSize.y;
    const int n = m_count_posHandler;

    // The extra m_spaceX stands for the gap the last column does not need: width 450, side margins
    // 10, cells 100 and gaps 10 give 440 / 110 = 4 columns, where 430 / 110 would give 3.
    m_column = std::max(1, WholeSteps(width - pad.m_left - pad.m_right + pad.m_spaceX, w + pad.m_spaceX));
    m_row = (n + m_column - 1) / m_column;
    const int cells = CellCount(m_column, WholeSteps(height - pad.m_up, h + pad.m_spaceY) + 2, n);

    const float rows = static_cast<float>(m_row);
    m_content->set_sizeDelta(
        {width, pad.m_up + pad.m_down + pad.m_spaceY * std::max(rows - 1, 0.f) + h * rows});

    m_array_anchorPos.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // With those sizes and an upper margin of 10, entry 9 lies in column 1 of row 2, at (120,
        // -230).
        m_array_anchorPos[static_cast<size_t>(i)] = {
            pad.m_left + (w + pad.m_spaceX) * static_cast<float>(i % m_column),
            -pad.m_up - (h + pad.m_spaceY) * static_cast<float>(i / m_column)};
    }

    CreateCells(cells, onGetPrefab, UIHelper::AnchorType::LeftTop);
    if (!Active()) return;  // a binding closed the list
    // Set before the position, so an event raised by the setter carries a value already handled
    // and causes no re-binding.
    m_last_scrollValue = 1;
    m_scrollRect->set_verticalNormalizedPosition(1);
}

void InfiniteScroll_Grid::ScrollUp() {
    const int previous = m_index_firstShowChild - m_column;
    ScrollUpBy(m_column, previous >= 0 && BelowView(previous), FirstRowIndexInView(m_column));
}

void InfiniteScroll_Grid::ScrollDown() {
    ScrollDownBy(m_column);
}

bool InfiniteScroll_Grid::Check_IfShow(int index) const {
    return ShownVertically(index);
}

void InfiniteScroll_Grid::RegisterTemplateType() {
    engine::ui::TemplateRegistry::Register<InfiniteScroll_Grid>(
        "InfiniteScroll_Grid", [](auto& s, InfiniteScroll_Grid& grid) { TemplateFields(s, grid); });
}

}  // namespace Quor
