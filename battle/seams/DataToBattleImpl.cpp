/*
 * Passes the data stores' changes of the main loadout on to the battle service's m_mainInfo,
 * looked up through Main() at the time of the call. Until that service is ready, changes are
 * dropped, not kept for later.
 */
#include "battle/seams/DataToBattleImpl.h"

#include "battle/loadout/BattleHandler.h"

namespace Quor {
namespace {

BattleInfo_Main* Main() {
    BattleHandler* handler = BattleHandler::Ready();
    return handler != nullptr ? handler->m_mainInfo.get() : nullptr;
}

}  // namespace

// An empty optional means that there is no main loadout yet, so the caller can tell this apart
// from a real level.
std::optional<std::int32_t> DataToBattleImpl::MainPlayerLevel() {
    if (BattleInfo_Main* main = Main()) return main->PlayerLevel();
    return std::nullopt;
}
void DataToBattleImpl::ChangeMainPlayerLevel(std::int32_t delta) {
    // The change is relative: level 12 with a delta of -2 sets 10.
    if (BattleInfo_Main* main = Main()) main->set_PlayerLevel(main->PlayerLevel() + delta);
}
void DataToBattleImpl::UpdateMainArmorSlotId(int index, std::int64_t slotId) {
    if (BattleInfo_Main* main = Main()) main->Update_ArmorSlotId(index, slotId);
}
void DataToBattleImpl::UpdateMainSlotHandlerArmor(int index) {
    if (BattleInfo_Main* main = Main()) main->Update_SlotHandlerArmor(index);
}
void DataToBattleImpl::UpdateMainSkillId(int index, std::int64_t skillId) {
    if (BattleInfo_Main* main = Main()) main->Update_SkillId(index, skillId);
}
void DataToBattleImpl::UpdateMainDataSkill(int index) {
    if (BattleInfo_Main* main = Main()) main->Update_DataSkill(index);
}
void DataToBattleImpl::UpdateMainPropertyLocalPlayer() {
    if (BattleInfo_Main* main = Main()) main->UpdateProperty_LocalPlayer();
}
void DataToBattleImpl::SwitchOffSkillToggle(int) {}

}  // namespace Quor
