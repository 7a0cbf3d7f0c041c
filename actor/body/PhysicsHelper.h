// The physics layers of actor bodies and triggers, by name, and how a trigger's layer is chosen.
//
// Bodies sit on "TeamA" or "TeamB" by their unit's team; triggers on "EventTrigger_ToTeamA",
// "EventTrigger_ToTeamB" or "EventTrigger_ToAll", which meet the bodies of TeamA, of TeamB or of both. A
// trigger's ColliderLayer names whom it should meet relative to its owner's team. The layer table and the
// collision matrix are the engine's; the first lookup names the game's layers and sets the matrix of the
// running physics when that has not been done. A static holder.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/tools/EnumNames.h"

namespace Quor {

class PhysicsHelper final {
  public:
    PhysicsHelper() = delete;

    enum class ColliderLayer : std::uint8_t { None = 0, ToFriend = 1, ToEnemy = 2, ToAll = 3 };
    friend constexpr auto QuorEnumMembers(ColliderLayer) {
        return std::array{QUOR_ENUM_MEMBER(ColliderLayer, None), QUOR_ENUM_MEMBER(ColliderLayer, ToFriend),
                          QUOR_ENUM_MEMBER(ColliderLayer, ToEnemy), QUOR_ENUM_MEMBER(ColliderLayer, ToAll)};
    }

    static constexpr std::string_view TeamA = "TeamA";
    static constexpr std::string_view TeamB = "TeamB";
    static constexpr std::string_view EventTrigger_ToTeamA = "EventTrigger_ToTeamA";
    static constexpr std::string_view EventTrigger_ToTeamB = "EventTrigger_ToTeamB";
    static constexpr std::string_view EventTrigger_ToAll = "EventTrigger_ToAll";

    // The engine layer index of a game layer's name (the game's layers are configured first when needed).
    static int LayerIndex(std::string_view layerName);
    // Names the game's layers and sets the running physics' collision matrix for them, unless it is set.
    static void EnsureGameLayers();
};

}  // namespace Quor
