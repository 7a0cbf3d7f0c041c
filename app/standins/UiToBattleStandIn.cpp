#include "app/standins/UiToBattleStandIn.h"

namespace quorapp {

void UiToBattleStandIn::UpdateMainSkillId(int, std::int64_t) {}

}  // namespace quorapp
