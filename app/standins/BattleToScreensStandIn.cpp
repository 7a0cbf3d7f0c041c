/*
 * Replaces screen requests with a logged warning. Only two things go further: opening a setup
 * screen also leads to the main menu's home page, and the casual-point value is kept so it can be
 * read back.
 */
#include "app/standins/BattleToScreensStandIn.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "foundation/services/UH_MainMenu.h"

namespace quorapp {
namespace {

std::string_view ScreenName(Quor::BattleToScreens::SetupScreen screen) {
    switch (screen) {
        case Quor::BattleToScreens::SetupScreen::BattleReady:
            return "UH_BattleReady";
        case Quor::BattleToScreens::SetupScreen::Training_实战模拟:
            return "UH_Training_实战模拟";
        case Quor::BattleToScreens::SetupScreen::Training_训练测试:
            return "UH_Training_训练测试";
    }
    // Reached only by a value outside the listed enumerators, so the log line still has a name to
    // print.
    return "?";
}

void NoScreen(std::string_view what) {
    engine::Log::Warning("BattleToScreens: " + std::string(what) + " does not exist yet");
}

}  // namespace

void BattleToScreensStandIn::OpenSetupScreen(SetupScreen screen) {
    NoScreen(ScreenName(screen));
    // The player is not left on an empty battlefield: the menu's home page is where they can go on.
    Quor::UH_MainMenu::Open(Quor::UH_MainMenu::PageType::主页);
}
void BattleToScreensStandIn::GameStart(SetupScreen screen) {
    // For BattleReady this logs "BattleToScreens: UH_BattleReady.GameStart does not exist yet". No
    // battle is started.
    NoScreen(std::string(ScreenName(screen)) + ".GameStart");
}
float BattleToScreensStandIn::BattleReady_CasualPointValue() {
    return m_casualPointValue;
}
// Stored without clamping or rounding: setting 0.3 reads back as the same float, and before any
// set the value is 0.
void BattleToScreensStandIn::BattleReady_SetCasualPointValue(float value) {
    m_casualPointValue = value;
}
void BattleToScreensStandIn::BattleReady_SetStageValue(int) {
    NoScreen("UH_BattleReady's stage dropdown");
}
void BattleToScreensStandIn::OpenPopup_Common(const std::string&, const std::string&) {
    NoScreen("UH_Popup_Common");
}
// The cell is never dereferenced, and the piece is not kept after the call.
void BattleToScreensStandIn::OpenPopup_Common_Armor(std::shared_ptr<Quor::Data::Slot_Handler_Armor>,
                                                    engine::Transform*) {
    NoScreen("UH_Popup_Common_Armor");
}

}  // namespace quorapp
