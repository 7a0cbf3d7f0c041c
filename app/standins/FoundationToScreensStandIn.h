// FoundationToScreens until the screens layer lands: there is no main menu to show.
#pragma once

#include "foundation/seams/FoundationToScreens.h"

namespace quorapp {

class FoundationToScreensStandIn final : public Quor::FoundationToScreens {
  public:
    void OpenMainMenu(Quor::UH_MainMenu::PageType pageType) override;
};

}  // namespace quorapp
