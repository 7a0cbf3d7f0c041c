// The kinds of temperament a unit's AI state machine follows, as its data names them.
//
// AIType_Personality is how a monster, boss or summoned unit fights (the player's unit is 勇猛的);
// AIType_SaveMaster is how far a summoned unit strays from its master. Both are stored in designer data by
// number.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/tools/EnumNames.h"

namespace Quor {

class ActorHandler_FSM {
  public:
    enum class AIType_Personality : std::uint8_t { 勇猛的 = 0, 风筝战术的 = 1, 胆小的 = 2 };
    friend constexpr auto QuorEnumMembers(AIType_Personality) {
        return std::array{QUOR_ENUM_MEMBER(AIType_Personality, 勇猛的),
                          QUOR_ENUM_MEMBER(AIType_Personality, 风筝战术的),
                          QUOR_ENUM_MEMBER(AIType_Personality, 胆小的)};
    }

    enum class AIType_SaveMaster : std::uint8_t { 极度护主的 = 0, 自由的 = 1 };
    friend constexpr auto QuorEnumMembers(AIType_SaveMaster) {
        return std::array{QUOR_ENUM_MEMBER(AIType_SaveMaster, 极度护主的),
                          QUOR_ENUM_MEMBER(AIType_SaveMaster, 自由的)};
    }
};

}  // namespace Quor
