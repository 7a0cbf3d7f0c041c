// What the foundation layer needs of the screens layer: opening the main menu on one of its pages.
//
// The game root opens the home page when the tutorial is complete, the battle flow does the same when the
// tutorial battle ends (UH_MainMenu::Open). The menu itself (tab bar, pages, backgrounds) belongs to the
// screens layer; until it lands the application installs a stand-in that shows nothing.
#pragma once

#include <string_view>

#include "foundation/seams/Seam.h"
#include "foundation/services/UH_MainMenu.h"

namespace Quor {

class FoundationToScreens : public Seam<FoundationToScreens> {
  public:
    static constexpr std::string_view kName = "FoundationToScreens";
    virtual ~FoundationToScreens() = default;

    // Opens the main menu and switches on the page's tab (one of the five pages).
    virtual void OpenMainMenu(UH_MainMenu::PageType pageType) = 0;

  protected:
    FoundationToScreens() = default;
};

}  // namespace Quor
