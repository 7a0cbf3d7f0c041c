// The main menu as the game root sees it: opening it on one of its five pages.
//
// The screen itself (its tab bar, pages and backgrounds) belongs to the screens layer, reached through
// FoundationToScreens. The game root opens the home page when the tutorial is complete; the battle flow
// does the same when the tutorial battle ends.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/tools/EnumNames.h"

namespace Quor {

class UH_MainMenu final {
  public:
    enum class PageType : std::int32_t {
        角色 = 0,
        背包 = 1,
        主页 = 2,
        装备 = 3,
        图鉴 = 4,
    };
    friend constexpr auto QuorEnumMembers(PageType) {
        return std::array{QUOR_ENUM_MEMBER(PageType, 角色), QUOR_ENUM_MEMBER(PageType, 背包),
                          QUOR_ENUM_MEMBER(PageType, 主页), QUOR_ENUM_MEMBER(PageType, 装备),
                          QUOR_ENUM_MEMBER(PageType, 图鉴)};
    }

    UH_MainMenu() = delete;

    // Opens the main menu and switches on the page's tab. A value outside the five pages is a
    // not-implemented error (std::logic_error), raised after the menu has opened.
    static void Open(PageType pageType);
};

}  // namespace Quor
