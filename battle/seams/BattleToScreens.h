// What the battle layer needs of the screens layer: the setup screens a battle returns to and restarts
// from, the preparation screen's stage and casual-point controls that a main-stage win reads and resets,
// and the popups behind the win page's prize cells.
//
// The main menu is opened through the foundation's UH_MainMenu, not here. Until the screens layer lands,
// the application installs a stand-in: screens log that they do not exist (a setup screen falls back to the
// main menu's home page), the casual-point slider holds its value in the stand-in, and popups show
// nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/seams/Seam.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Quor {

namespace Data {
class Slot_Handler_Armor;
}  // namespace Data
class Data_Actor_Boss;
class Data_Actor_Monster;
class Data_Characteristic_Base;

class BattleToScreens : public Seam<BattleToScreens> {
  public:
    static constexpr std::string_view kName = "BattleToScreens";
    virtual ~BattleToScreens() = default;

    // The screens a battle of kinds 1 to 3 is set up on.
    enum class SetupScreen {
        BattleReady,        // UH_BattleReady, the main stages' preparation (back target UH_Home)
        Training_实战模拟,  // UH_Training_实战模拟, the simulation setup (back target UH_Training_Entry)
        Training_训练测试,  // UH_Training_训练测试, the free-test setup (back target UH_Training_Entry)
    };

    // ---- Setup screens ----
    // UIHandler_Base_Back.Open of the setup screen with its back target (see SetupScreen).
    virtual void OpenSetupScreen(SetupScreen screen) = 0;
    // The setup screen's GameStart: starts a new battle from the screen's current choices.
    virtual void GameStart(SetupScreen screen) = 0;

    // ---- The preparation screen's controls (UH_BattleReady) ----
    // The casual-point slider's value (what the player spends on the next main-stage win).
    virtual float BattleReady_CasualPointValue() = 0;
    // Sets the casual-point slider (set-and-notify, so the screen's line follows).
    virtual void BattleReady_SetCasualPointValue(float value) = 0;
    // Sets the stage dropdown's value (0 is the highest reached stage).
    virtual void BattleReady_SetStageValue(int value) = 0;

    // ---- Popups of the win page's prize cells ----
    // UH_Popup_Common with a title and a text.
    virtual void OpenPopup_Common(const std::string& title, const std::string& text) = 0;
    // UH_Popup_Common_Armor for an owned piece, placed by the cell `cell` that was clicked.
    virtual void OpenPopup_Common_Armor(std::shared_ptr<Data::Slot_Handler_Armor> piece,
                                        engine::Transform* cell) = 0;

    // ---- The character screen and the skill build (the main loadout's) ----
    // The ban cover of each of the ten common armour-build cells: shown for the cells whose index is at
    // least `unlockedArmorSlotCount`, hidden for the others. Nothing until the screens land.
    virtual void ShowArmorSlotBanCovers(int /*unlockedArmorSlotCount*/) {}
    // While the skill build screen UH_Config_Skill is open: empties its build-box cell of skill slot
    // `index` (a skill moved out of it). Nothing until the screens land.
    virtual void EmptySkillBuildCell(int /*index*/) {}

    // ---- The simulation setup (UH_Training_实战模拟) ----
    // What the player chose there for a simulation battle: bosses, elite traits and monsters (of any class);
    // an empty list where nothing was chosen. Nothing is chosen until the screens land.
    struct SimulationChoices {
        std::vector<std::shared_ptr<Data_Actor_Boss>> bosses;
        std::vector<std::shared_ptr<Data_Characteristic_Base>> traits;
        std::vector<std::shared_ptr<Data_Actor_Monster>> monsters;
    };
    virtual SimulationChoices Training_实战模拟_Choices() { return {}; }

  protected:
    BattleToScreens() = default;
};

}  // namespace Quor
