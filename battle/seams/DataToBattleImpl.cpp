#include "battle/seams/DataToBattleImpl.h"

namespace Quor {

std::optional<std::int32_t> DataToBattleImpl::MainPlayerLevel() {
    return std::nullopt;
}
void DataToBattleImpl::ChangeMainPlayerLevel(std::int32_t) {}
void DataToBattleImpl::UpdateMainArmorSlotId(int, std::int64_t) {}
void DataToBattleImpl::UpdateMainSlotHandlerArmor(int) {}
void DataToBattleImpl::UpdateMainSkillId(int, std::int64_t) {}
void DataToBattleImpl::UpdateMainDataSkill(int) {}
void DataToBattleImpl::UpdateMainPropertyLocalPlayer() {}
void DataToBattleImpl::SwitchOffSkillToggle(int) {}

}  // namespace Quor
