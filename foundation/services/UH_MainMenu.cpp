/*
 * Forwards the page to the screens layer first and checks its range afterwards, so a value such as
 * 5 throws only once that call has returned.
 */
#include "foundation/services/UH_MainMenu.h"

#include <stdexcept>
#include <string>

#include "foundation/seams/FoundationToScreens.h"

namespace Quor {

void UH_MainMenu::Open(PageType pageType) {
    FoundationToScreens::Get().OpenMainMenu(pageType);
    const auto value = static_cast<std::int32_t>(pageType);
    if (value < 0 || value > 4) {
        throw std::logic_error("UH_MainMenu.Open: page type " + std::to_string(value) +
                               " is not implemented");
    }
}

}  // namespace Quor
