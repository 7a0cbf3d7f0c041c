// What the data layer needs of the screens layer: the home page's quest red dot, the character screen's
// build-page tabs and the shop screen's goods.
//
// Until the screens layer lands, the application installs a stand-in that shows nothing.
#pragma once

#include <string_view>

#include "foundation/seams/Seam.h"

namespace Quor {

class DataToScreens : public Seam<DataToScreens> {
  public:
    static constexpr std::string_view kName = "DataToScreens";
    virtual ~DataToScreens() = default;

    // The home page's quest red dot: one more finished quest (true) or one fewer (false).
    virtual void UpdateQuestRedDot(bool add) = 0;
    // The character screen: build-page tab `index` shown or hidden, the add-page button shown or hidden.
    virtual void SetPageTabActive(int index, bool active) = 0;
    virtual void SetAddPageButtonActive(bool active) = 0;
    // The shop screen redraws its goods (UH_Shop.Update_SlotGoods).
    virtual void RedrawShopGoods() = 0;

  protected:
    DataToScreens() = default;
};

}  // namespace Quor
