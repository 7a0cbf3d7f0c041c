// BattleToScreens until the screens layer lands: there are no setup screens (a battle that ends returns to
// the main menu's home page, and a restart only stops), the casual-point slider is a number kept here, the
// stage dropdown and the popups log that they do not exist.
#pragma once

#include "battle/seams/BattleToScreens.h"

namespace quorapp {

class BattleToScreensStandIn final : public Quor::BattleToScreens {
  public:
    void OpenSetupScreen(SetupScreen screen) override;
    void GameStart(SetupScreen screen) override;
    float BattleReady_CasualPointValue() override;
    void BattleReady_SetCasualPointValue(float value) override;
    void BattleReady_SetStageValue(int value) override;
    void OpenPopup_Common(const std::string& title, const std::string& text) override;
    void OpenPopup_Common_Armor(std::shared_ptr<Quor::Data::Slot_Handler_Armor> piece,
                                engine::Transform* cell) override;

  private:
    float m_casualPointValue = 0;
};

}  // namespace quorapp
