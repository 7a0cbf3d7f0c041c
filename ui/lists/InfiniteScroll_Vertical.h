// The recycling vertical list: one centred column of entries, scrolled vertically.
//
// Quest lists, the win page's prizes and the dropdown's options use it. The content hangs from the
// middle of the viewport's top edge; entry i is positioned by its top centre, one cell height plus the
// vertical gap below the one before. The list makes the cells that fit the viewport plus two and moves
// them one entry at a time. The object owns the component; cells belong to the owner's pool.
#pragma once

#include "ui/lists/InfiniteScroll_Base.h"

namespace Quor {

class InfiniteScroll_Vertical : public InfiniteScroll_Base {
  public:
    void ScrollUp() override;
    void ScrollDown() override;
    bool Check_IfShow(int index) const override;

    // Makes templates able to carry the component as "InfiniteScroll_Vertical" with the list fields
    // (m_scrollRect, m_padding, m_prefabSize). Repeat calls are harmless.
    static void RegisterTemplateType();

  protected:
    void OnCreate() override;
    void OnInit(GetCellAction onGetPrefab) override;
};

}  // namespace Quor
