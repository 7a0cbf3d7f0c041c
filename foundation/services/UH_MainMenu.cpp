#include "foundation/services/UH_MainMenu.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Quor {
namespace {

UH_MainMenu::Opener& OpenerSlot() {
    static UH_MainMenu::Opener opener;
    return opener;
}

}  // namespace

void UH_MainMenu::SetOpener(Opener opener) { OpenerSlot() = std::move(opener); }

void UH_MainMenu::Open(PageType pageType) {
    if (const Opener& opener = OpenerSlot()) opener(pageType);
    const auto value = static_cast<std::int32_t>(pageType);
    if (value < 0 || value > 4) {
        throw std::logic_error("UH_MainMenu.Open: page type " + std::to_string(value) + " is not implemented");
    }
}

}  // namespace Quor
