// CombatToBattle: the live units and live generated objects are the game root's spawn service's lists
// (GameManager::SpawnHandler()), which the actor layer keeps through ActorToBattleImpl; outside the scene
// "Game" both are empty. A trait's monster spawn is the spawn service's.
#pragma once

#include <memory>
#include <vector>

#include "combat/seams/CombatToBattle.h"

namespace Quor {

class CombatToBattleImpl final : public CombatToBattle {
  public:
    const std::vector<Controller_Base*>& AllActors() override;
    const std::vector<GeneraterHandler_Custom*>& AllGeneraters() override;
    // During a battle (its spawn rules loaded), one trait spawn by the timed rule; nothing outside one.
    void AddMonster_Characteristic() override;
    // The HUD's skill buttons and state icons (battle/hud: Slot_Battle, StateItem_Icon).
    void SkillButton_Bind(Slot_Battle& slot_battle, SkillHandler_Base& skillHandler) override;
    bool SkillButton_AutoActive(const Slot_Battle& slot_battle) override;
    void SkillButton_Update_CDTimer(Slot_Battle& slot_battle, float time, float timer) override;
    StateItem_Base* Get_StateItem(StateHandler_Base& stateHandler,
                                  const std::shared_ptr<engine::Sprite>& sprite) override;
};

}  // namespace Quor
