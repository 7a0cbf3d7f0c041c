/*
 * Reports no main player level and drops every change: after ChangeMainPlayerLevel(5),
 * MainPlayerLevel still returns an empty optional, which callers must check before use.
 */
#include "app/standins/DataToBattleStandIn.h"

namespace quorapp {

std::optional<std::int32_t> DataToBattleStandIn::MainPlayerLevel() {
    return std::nullopt;
}
void DataToBattleStandIn::ChangeMainPlayerLevel(std::int32_t) {}
void DataToBattleStandIn::UpdateMainArmorSlotId(int, std::int64_t) {}
void DataToBattleStandIn::UpdateMainSlotHandlerArmor(int) {}
void DataToBattleStandIn::UpdateMainSkillId(int, std::int64_t) {}
void DataToBattleStandIn::UpdateMainDataSkill(int) {}
void DataToBattleStandIn::UpdateMainPropertyLocalPlayer() {}
void DataToBattleStandIn::SwitchOffSkillToggle(int) {}

}  // namespace quorapp
