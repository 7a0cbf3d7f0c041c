// The scenes the game switches to by name: only the scene "Game" (the start-up scene is built into the app).
//
// A holder of the enumeration and its name table; static, no state.
#pragma once

#include <cstdint>
#include <string>

namespace Quor {

class Enum_SceneName final {
  public:
    enum class Enum : std::uint8_t { Game = 0 };

    Enum_SceneName() = delete;

    // The scene's name ("Game"); any other value throws std::logic_error (not implemented).
    static std::string ToGoodString(Enum scene);
};

}  // namespace Quor
