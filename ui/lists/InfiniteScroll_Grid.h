// The recycling grid: entries in rows of as many columns as fit the viewport, scrolled vertically.
//
// The vertical catalogues (inventory, shop, armour and skill pickers) use it. The content hangs from the
// viewport's top-left corner; entry i sits in column i mod columns of row i div columns, positioned by
// its top-left corner. The grid makes the cells of the visible rows plus two spare rows and moves them a
// whole row at a time. The object owns the component; cells belong to the owner's pool (see the base).
#pragma once

#include "ui/lists/InfiniteScroll_Base.h"

namespace Quor {

class InfiniteScroll_Grid : public InfiniteScroll_Base {
  public:
    void ScrollUp() override;
    void ScrollDown() override;
    bool Check_IfShow(int index) const override;

    // Makes templates able to carry the component as "InfiniteScroll_Grid" with the list fields
    // (m_scrollRect, m_padding, m_prefabSize). Repeat calls are harmless.
    static void RegisterTemplateType();

  protected:
    void OnCreate() override;
    void OnInit(GetCellAction onGetPrefab) override;
};

}  // namespace Quor
