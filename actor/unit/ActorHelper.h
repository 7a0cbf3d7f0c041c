// A combat unit's team values and identity flags, as searches, filters and the kinds of unit name them.
//
// Each kind of unit answers its identity (`Controller_Base::Identity`) and its initial team; the current team
// can change during a battle (a charm). TeamA is the player's side, TeamB the monsters' side; All stands for
// both in filters and is never a unit's own team. A static holder, never instantiated.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/tools/EnumHelper.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class ActorHelper final {
  public:
    ActorHelper() = delete;

    enum class ActorTeam : std::uint8_t { TeamA = 1, TeamB = 2, All = 3 };
    friend constexpr auto QuorEnumMembers(ActorTeam) {
        return std::array{QUOR_ENUM_MEMBER(ActorTeam, TeamA), QUOR_ENUM_MEMBER(ActorTeam, TeamB),
                          QUOR_ENUM_MEMBER(ActorTeam, All)};
    }

    // Flags: a filter may select several.
    enum class ActorIdentity : std::uint8_t { 普通级 = 1, 精英级 = 2, 领主级 = 4, 召唤物级 = 8 };
    friend constexpr auto QuorEnumMembers(ActorIdentity) {
        return std::array{QUOR_ENUM_MEMBER(ActorIdentity, 普通级), QUOR_ENUM_MEMBER(ActorIdentity, 精英级),
                          QUOR_ENUM_MEMBER(ActorIdentity, 领主级), QUOR_ENUM_MEMBER(ActorIdentity, 召唤物级)};
    }
};

QUOR_FLAG_OPERATORS(ActorHelper::ActorIdentity)

}  // namespace Quor
