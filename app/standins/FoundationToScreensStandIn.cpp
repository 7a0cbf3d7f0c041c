/*
 * Ignores the request to open the main menu, whatever the page.
 */
#include "app/standins/FoundationToScreensStandIn.h"

namespace quorapp {

void FoundationToScreensStandIn::OpenMainMenu(Quor::UH_MainMenu::PageType) {}

}  // namespace quorapp
