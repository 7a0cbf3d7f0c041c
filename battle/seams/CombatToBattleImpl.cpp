/*
 * Answers the combat layer from the spawn service's own lists, which ActorToBattleImpl adds to and
 * removes from, so both seams see the same units. Calls about buttons and icons go straight to the
 * HUD classes and need no game root.
 */
#include "battle/seams/CombatToBattleImpl.h"

#include "battle/hud/Slot_Battle.h"
#include "battle/hud/StateItem.h"
#include "battle/spawn/SpawnHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/BattleHelper.h"

namespace Quor {

const std::vector<Controller_Base*>& CombatToBattleImpl::AllActors() {
    static const std::vector<Controller_Base*> none;
    return GameManager::Instance() != nullptr ? GameManager::SpawnHandler().m_list_allActor.Items() : none;
}

const std::vector<GeneraterHandler_Custom*>& CombatToBattleImpl::AllGeneraters() {
    static const std::vector<GeneraterHandler_Custom*> none;
    return GameManager::Instance() != nullptr ? GameManager::SpawnHandler().m_list_allGeneraterHandler.Items()
                                              : none;
}

void CombatToBattleImpl::AddMonster_Characteristic() {
    // Returns before the spawn configuration is touched, as its rules are loaded only for a
    // battle.
    if (GameManager::Instance() == nullptr || !BattleHelper::InBattle()) return;
    // The spawn type marks the monster as a trait's, while the spawn info is the one of the timed
    // spawns.
    GameManager::SpawnHandler().AddMonster(SpawnHandler::SpawnType::特性刷怪,
                                           Data_Config_Spawn::Instance().m_spawnInfo_timer);
}

void CombatToBattleImpl::SkillButton_Bind(Slot_Battle& slot_battle, SkillHandler_Base& skillHandler) {
    // Bind takes a pointer because null empties a button; the reference here means a handler is
    // always given.
    slot_battle.Bind(&skillHandler);
}

bool CombatToBattleImpl::SkillButton_AutoActive(const Slot_Battle& slot_battle) {
    return slot_battle.AutoActive();
}

void CombatToBattleImpl::SkillButton_Update_CDTimer(Slot_Battle& slot_battle, float time, float timer) {
    slot_battle.Update_CDTimer(time, timer);
}

StateItem_Base* CombatToBattleImpl::Get_StateItem(StateHandler_Base& stateHandler,
                                                  const std::shared_ptr<engine::Sprite>& sprite) {
    return StateItem_Icon::Get_StateItem(stateHandler, sprite);
}

}  // namespace Quor
