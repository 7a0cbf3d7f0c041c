// DataToScreens until the screens layer lands: there is no home page, character screen or shop to update.
#pragma once

#include "data/seams/DataToScreens.h"

namespace quorapp {

class DataToScreensStandIn final : public Quor::DataToScreens {
  public:
    void UpdateQuestRedDot(bool add) override;
    void SetPageTabActive(int index, bool active) override;
    void SetAddPageButtonActive(bool active) override;
    void RedrawShopGoods() override;
};

}  // namespace quorapp
