/*
 * Lays entries out in one column and scrolls them vertically, one entry per step. OnInit resets
 * the scroll position to the top, sizes the content, fills the positions and creates the cells
 * last. Visibility and jump detection use the same vertical geometry as the grid, with one entry
 * per row.
 */
#include "ui/lists/InfiniteScroll_Vertical.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace Quor {

void InfiniteScroll_Vertical::OnCreate() {
    InfiniteScroll_Base::OnCreate();
    UIHelper::SetAnchor(m_content, UIHelper::AnchorType::CenterTop);
    m_content->set_anchoredPosition3D({0, 0, 0});
    engine::Ref<InfiniteScroll_Vertical> self(this);
    m_scrollRect->onValueChanged().AddListener([self](engine::Vector2 p) {
        if (InfiniteScroll_Vertical* list = self.get()) list->HandleScrollValue(p.y, true);
    });
}

void InfiniteScroll_Vertical::OnInit(GetCellAction onGetPrefab) {
    m_scrollRect->set_enabled(true);
    // The first index is 0 and the positions are still empty here, so an event from this setter
    // binds nothing.
    m_scrollRect->set_verticalNormalizedPosition(1);
    m_last_scrollValue = 1;

    const Padding& pad = m_padding;
    const float height = m_contentSize.y;
    const float h = m_prefabSize.y;
    const int n = m_count_posHandler;

    m_column = 1;
    m_row = n;
    // A viewport 400 high with upper margin 20, cells 80 and gaps 10 gives 380 / 90 = 4 whole
    // steps, so 6 cells, or fewer when n is smaller.
    const int cells = CellCount(1, WholeSteps(height - pad.m_up, h + pad.m_spaceY) + 2, n);

    const float entries = static_cast<float>(n);
    // The width can be 0 because cells sit at x = 0 and take their own width from m_prefabSize.
    m_content->set_sizeDelta(
        {0, pad.m_up + pad.m_down + pad.m_spaceY * std::max(entries - 1, 0.f) + h * entries});

    m_array_anchorPos.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        m_array_anchorPos[static_cast<size_t>(i)] = {0,
                                                     -pad.m_up - (h + pad.m_spaceY) * static_cast<float>(i)};

    CreateCells(cells, onGetPrefab, UIHelper::AnchorType::CenterTop);
}

void InfiniteScroll_Vertical::ScrollUp() {
    const int previous = m_index_firstShowChild - 1;
    // The BelowView test separates a jump back toward the top from the ordinary case where the
    // entry before is still hidden above.
    ScrollUpBy(1, previous >= 0 && BelowView(previous), FirstRowIndexInView(1));
}

void InfiniteScroll_Vertical::ScrollDown() {
    ScrollDownBy(1);
}

bool InfiniteScroll_Vertical::Check_IfShow(int index) const {
    return ShownVertically(index);
}

void InfiniteScroll_Vertical::RegisterTemplateType() {
    engine::ui::TemplateRegistry::Register<InfiniteScroll_Vertical>(
        "InfiniteScroll_Vertical", [](auto& s, InfiniteScroll_Vertical& list) { TemplateFields(s, list); });
}

}  // namespace Quor
