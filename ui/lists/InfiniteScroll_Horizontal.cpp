/*
 * Lays entries out in one row and scrolls them sideways, one entry per step. OnInit resets the
 * scroll position, sizes the content, fills the positions and creates the cells last. Scroll
 * events feed the x position to the base, where a falling value leads to ScrollUp, toward the
 * first entry.
 */
#include "ui/lists/InfiniteScroll_Horizontal.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace Quor {

void InfiniteScroll_Horizontal::OnCreate() {
    InfiniteScroll_Base::OnCreate();
    UIHelper::SetAnchor(m_content, UIHelper::AnchorType::LeftCenter);
    m_content->set_anchoredPosition3D({0, 0, 0});
    engine::Ref<InfiniteScroll_Horizontal> self(this);
    // Toward the start is a smaller horizontal position.
    m_scrollRect->onValueChanged().AddListener([self](engine::Vector2 p) {
        if (InfiniteScroll_Horizontal* list = self.get()) list->HandleScrollValue(p.x, false);
    });
}

void InfiniteScroll_Horizontal::OnInit(GetCellAction onGetPrefab) {
    m_scrollRect->set_enabled(true);
    // An event raised here finds first index 0 and an empty position array, so neither scroll
    // direction binds anything.
    m_scrollRect->set_horizontalNormalizedPosition(0);
    m_last_scrollValue = 0;

    const Padding& pad = m_padding;
    const float width = m_contentSize.x;
    const float height = m_contentSize.y;
    const float w = m_prefabSize.x;
    const int n = m_count_posHandler;

    m_column = n;
    m_row = 1;
    // A viewport 600 wide with left margin 10, cells 100 and gaps 10 holds 590 / 110 = 5 whole
    // steps, so 7 cells, or n if that is less.
    const int cells = CellCount(1, WholeSteps(width - pad.m_left, w + pad.m_spaceX) + 2, n);

    const float entries = static_cast<float>(n);
    // Gaps lie only between entries, hence one fewer than n, held at 0 for an empty list. Five
    // such entries with margins of 10 need 20 + 40 + 500 = 560.
    m_content->set_sizeDelta(
        {pad.m_left + pad.m_right + pad.m_spaceX * std::max(entries - 1, 0.f) + w * entries, height});

    m_array_anchorPos.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        m_array_anchorPos[static_cast<size_t>(i)] = {pad.m_left + (w + pad.m_spaceX) * static_cast<float>(i),
                                                     0};

    // Stays last because a binding may close the list, which empties the arrays filled above.
    CreateCells(cells, onGetPrefab, UIHelper::AnchorType::LeftCenter);
}

void InfiniteScroll_Horizontal::ScrollUp() {
    const int previous = m_index_firstShowChild - 1;
    ScrollUpBy(1, previous >= 0 && RightOfView(previous), FirstColumnIndexInView());
}

void InfiniteScroll_Horizontal::ScrollDown() {
    ScrollDownBy(1);
}

bool InfiniteScroll_Horizontal::Check_IfShow(int index) const {
    return ShownHorizontally(index);
}

void InfiniteScroll_Horizontal::RegisterTemplateType() {
    engine::ui::TemplateRegistry::Register<InfiniteScroll_Horizontal>(
        "InfiniteScroll_Horizontal",
        [](auto& s, InfiniteScroll_Horizontal& list) { TemplateFields(s, list); });
}

}  // namespace Quor
