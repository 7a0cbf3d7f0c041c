// A combat unit's team values and identity flags, and the team and state tests every target filter and
// search of the game uses.
//
// Each kind of unit answers its identity (`Controller_Base::Identity`) and its initial team; the current team
// can change during a battle (a charm). TeamA is the player's side, TeamB the monsters' side; All stands for
// both in filters and is never a unit's own team. Normal attacks and skills judge teams by the current
// teams, generated objects by the object's initial team against the target's current one, and every other
// kind of run by the initial teams, so a charm changes whom attacks and skills treat as enemies but not
// what halos, armour effects, traits and event reactions do. A static holder, never instantiated.
#pragma once

#include <array>
#include <cstdint>

#include "actor/events/ExecuteInfo.h"
#include "foundation/tools/EnumHelper.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class Controller_Base;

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

    // The team relation a filter asks for.
    enum class ActorFaction : std::uint8_t { 友方阵营 = 0, 敌方阵营 = 1, 不论阵营 = 2 };
    friend constexpr auto QuorEnumMembers(ActorFaction) {
        return std::array{QUOR_ENUM_MEMBER(ActorFaction, 友方阵营), QUOR_ENUM_MEMBER(ActorFaction, 敌方阵营),
                          QUOR_ENUM_MEMBER(ActorFaction, 不论阵营)};
    }

    // Flags of what a candidate must be doing or be; 任意状态 (no flag) asks nothing.
    enum class ActorState : std::uint8_t {
        任意状态 = 0,
        吟唱中 = 1,
        处于控制状态下 = 2,
        属于自身的召唤物 = 4,
        属于自身的召唤者 = 8,
    };
    friend constexpr auto QuorEnumMembers(ActorState) {
        return std::array{QUOR_ENUM_MEMBER(ActorState, 任意状态), QUOR_ENUM_MEMBER(ActorState, 吟唱中),
                          QUOR_ENUM_MEMBER(ActorState, 处于控制状态下),
                          QUOR_ENUM_MEMBER(ActorState, 属于自身的召唤物),
                          QUOR_ENUM_MEMBER(ActorState, 属于自身的召唤者)};
    }

    // Whether source and target stand in the faction's relation for a run of `info`'s execute type.
    static bool CheckTeam(ActorFaction faction, const Controller_Base& source, const Controller_Base& target,
                          const ExecuteInfo::Info& info);
    // One state value (not a set of flags) for the target as seen from the source.
    static bool CheckState_Popup(const Controller_Base& source, const Controller_Base& target,
                                 ActorState state);
    // Every selected flag holds; true when none is selected.
    static bool CheckState_Flag(const Controller_Base& owner, const Controller_Base& target,
                                ActorState state);
};

QUOR_FLAG_OPERATORS(ActorHelper::ActorIdentity)
QUOR_FLAG_OPERATORS(ActorHelper::ActorState)

}  // namespace Quor
