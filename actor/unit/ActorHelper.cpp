/*
 * Answers whether a target fits a filter's team relation and state. CheckTeam picks, by the
 * record's execute type, which team of source and target counts and then compares the two.
 * CheckState_Flag splits a set of flags and asks CheckState_Popup about one flag at a time.
 * Nothing is kept between calls, and a value that no case handles throws
 * Data::NotImplementedError.
 */
#include "actor/unit/ActorHelper.h"

#include <string>

#include "actor/components/ActorHandler_Skill.h"
#include "actor/components/ActorHandler_State.h"
#include "actor/kinds/Controller_Summoned.h"
#include "actor/seams/ActorToCombat.h"
#include "actor/unit/Controller_Base.h"
#include "data/records/NotImplementedError.h"

namespace Quor {
namespace {

using ExecuteType = ExecuteInfo::Info::ExecuteType;
using State = ActorHelper::ActorState;

// Whether `summoned` is a summoned unit whose master is `master`.
bool IsSummonOf(const Controller_Base& summoned, const Controller_Base& master) {
    // The identity test comes first and spares other units the cast. Masters are compared by
    // address, so it must be the very same unit.
    if (summoned.Identity() != ActorHelper::ActorIdentity::召唤物级) return false;
    const auto* unit = dynamic_cast<const Controller_Summoned*>(&summoned);
    return unit != nullptr && unit->Master() == &master;
}

// Marked noreturn so that CheckState_Popup can end with this call and needs no return value after
// it.
[[noreturn]] void ThrowStateMismatch(State state) {
    throw Data::NotImplementedError("<Check_StatePopup> error,reason:cannot match state,the state is " +
                                    Tools::EnumNames<State>::ToString(state) + ".");
}

}  // namespace

bool ActorHelper::CheckTeam(ActorFaction faction, const Controller_Base& source,
                            const Controller_Base& target, const ExecuteInfo::Info& info) {
    // Returns before the execute type is looked at, so this faction holds for a record of any
    // type.
    if (faction == ActorFaction::不论阵营) return true;
    ActorTeam sourceTeam{};
    ActorTeam targetTeam{};
    switch (info.m_executeType) {
        // A TeamB unit whose current team has become TeamA is a friend to a TeamA source here,
        // while the cases that use initial teams still treat it as an enemy.
        case ExecuteType::FromNormalAtk:
        case ExecuteType::FromCommonSkill:
            sourceTeam = source.CurrentTeam();
            targetTeam = target.CurrentTeam();
            break;
        case ExecuteType::FromGenerater:
            // A record of this type without its generated object judges by the source's initial team.
            sourceTeam = info.m_generaterHandler != nullptr
                             ? ActorToCombat::Get().GeneraterInitTeam(*info.m_generaterHandler)
                             : source.InitTeam();
            // Only the target's side follows a change of team: an object of TeamA against a TeamB
            // unit now on TeamA finds equal teams, so 敌方阵营 fails.
            targetTeam = target.CurrentTeam();
            break;
        case ExecuteType::Null:
        case ExecuteType::FromHaloSkill:
        case ExecuteType::FromArmor:
        case ExecuteType::FromCharacteristic:
        case ExecuteType::FromEvent:
        case ExecuteType::FromLink:
            sourceTeam = source.InitTeam();
            targetTeam = target.InitTeam();
            break;
        default:
            throw Data::NotImplementedError(
                "<CheckTeam> error,reason:execute type cannot match,the type is " +
                std::to_string(static_cast<int>(info.m_executeType)) + ".");
    }
    switch (faction) {
        case ActorFaction::友方阵营:
            return sourceTeam == targetTeam;
        case ActorFaction::敌方阵营:
            return sourceTeam != targetTeam;
        default:
            break;
    }
    // Reached only by a faction value outside the enum, as 不论阵营 has already returned.
    throw Data::NotImplementedError("<CheckTeam> error,reason:faction cannot match,the faction is " +
                                    std::to_string(static_cast<int>(faction)) + ".");
}

bool ActorHelper::CheckState_Popup(const Controller_Base& source, const Controller_Base& target,
                                   ActorState state) {
    switch (state) {
        case State::任意状态:
            return true;
        case State::吟唱中:
            return target.m_actorHandler_skill != nullptr && target.m_actorHandler_skill->InChant();
        case State::处于控制状态下:
            return target.m_actorHandler_state != nullptr && target.m_actorHandler_state->InControl();
        // The two summon states are one test with the roles swapped: first whether the source is
        // the target's master, then whether the target is the source's.
        case State::属于自身的召唤物:
            return IsSummonOf(target, source);
        case State::属于自身的召唤者:
            return IsSummonOf(source, target);
    }
    // A combined value such as 吟唱中 | 处于控制状态下 (3) matches no case and ends here; sets of flags
    // belong to CheckState_Flag.
    ThrowStateMismatch(state);
}

bool ActorHelper::CheckState_Flag(const Controller_Base& owner, const Controller_Base& target,
                                  ActorState state) {
    constexpr State kKnown =
        State::吟唱中 | State::处于控制状态下 | State::属于自身的召唤物 | State::属于自身的召唤者;
    // A flag outside the table would otherwise be passed over silently, as though it held.
    if ((state & ~kKnown) != State::任意状态) ThrowStateMismatch(state);
    // A target that chants but is not controlled passes the first flag of the value 3 and fails at
    // the second. A new state must be added to kKnown, to this list and to CheckState_Popup.
    for (State flag :
         {State::吟唱中, State::处于控制状态下, State::属于自身的召唤物, State::属于自身的召唤者}) {
        if ((state & flag) != State::任意状态 && !CheckState_Popup(owner, target, flag)) return false;
    }
    return true;
}

}  // namespace Quor
