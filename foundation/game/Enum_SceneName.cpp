/*
 * Turns a scene value into its name with one switch.
 */
#include "foundation/game/Enum_SceneName.h"

#include <stdexcept>

namespace Quor {

std::string Enum_SceneName::ToGoodString(Enum scene) {
    switch (scene) {
        case Enum::Game:
            return "Game";
    }
    // A value without a case, such as 1, ends up here and is reported by number.
    throw std::logic_error("Enum_SceneName.ToGoodString: scene " + std::to_string(static_cast<int>(scene)) +
                           " is not implemented");
}

}  // namespace Quor
