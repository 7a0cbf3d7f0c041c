/*
 * Accepts the data layer's screen updates and drops them; no state is kept to replay later.
 */
#include "app/standins/DataToScreensStandIn.h"

namespace quorapp {

void DataToScreensStandIn::UpdateQuestRedDot(bool) {}
void DataToScreensStandIn::SetPageTabActive(int, bool) {}
void DataToScreensStandIn::SetAddPageButtonActive(bool) {}
void DataToScreensStandIn::RedrawShopGoods() {}

}  // namespace quorapp
