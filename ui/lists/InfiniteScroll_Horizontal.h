// The recycling horizontal list: one row of entries, scrolled sideways.
//
// The content hangs from the middle of the viewport's left edge; entry i is positioned by its left
// middle point, one cell width plus the horizontal gap right of the one before. The list makes the cells
// that fit the viewport plus two and moves them one entry at a time. Normalized position 0 shows the
// start. The object owns the component; cells belong to the owner's pool (see the base).
#pragma once

#include "ui/lists/InfiniteScroll_Base.h"

namespace Quor {

class InfiniteScroll_Horizontal : public InfiniteScroll_Base {
  public:
    void ScrollUp() override;
    void ScrollDown() override;
    bool Check_IfShow(int index) const override;

    // Makes templates able to carry the component as "InfiniteScroll_Horizontal" with the list fields
    // (m_scrollRect, m_padding, m_prefabSize). Repeat calls are harmless.
    static void RegisterTemplateType();

  protected:
    void OnCreate() override;
    void OnInit(GetCellAction onGetPrefab) override;
};

}  // namespace Quor
