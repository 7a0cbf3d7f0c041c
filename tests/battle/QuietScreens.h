// The screens layer's side of the battle as nothing: no setup screen to reopen, no popups, no casual
// points. For battle tests that do not look at what the battle asks of the screens.
#pragma once

#include <memory>
#include <string>

#include "battle/seams/BattleToScreens.h"
#include "data/items/Slot_Handler_Armor.h"
#include "engine/core/Transform.h"

namespace battletest {

class QuietScreens : public Quor::BattleToScreens {
  public:
    void OpenSetupScreen(SetupScreen) override {}
    void GameStart(SetupScreen) override {}
    float BattleReady_CasualPointValue() override { return 0; }
    void BattleReady_SetCasualPointValue(float) override {}
    void BattleReady_SetStageValue(int) override {}
    void OpenPopup_Common(const std::string&, const std::string&) override {}
    void OpenPopup_Common_Armor(std::shared_ptr<Quor::Data::Slot_Handler_Armor>,
                                engine::Transform*) override {}
};

}  // namespace battletest
