/*
 * Turns a requested stack change into a difference from the current stacks and hands that
 * difference to the handler of the kind. A gain is checked for a valid kind, computed, passed
 * through the gates and only then given to a handler, which is made if the kind has none. Removals
 * and stack queries act only on an active handler already in the table. A stack can also serve as
 * a payment: UseState takes one off for the three kinds that allow it.
 */
#include "combat/states/StateManager_OnlyCount.h"

#include "actor/components/ActorHandler_Immunity.h"
#include "actor/unit/Controller_Base.h"
#include "combat/states/OnlyCountCodes.h"
#include "combat/states/StateHandler_OnlyCount_Kinds.h"
#include "combat/states/StateRules.h"
#include "data/records/NotImplementedError.h"

namespace Quor {
namespace {

using Kind = Enum_State::OnlyCountType;

[[noreturn]] void ThrowCannotMatch(Kind kind) {
    const std::string name = OnlyCountCodes::IndexOf(kind) >= 0 ? OnlyCountCodes::NameOf(kind)
                                                                : std::to_string(static_cast<int>(kind));
    throw Data::NotImplementedError("State type cannot match,the type is " + name + ".");
}

std::unique_ptr<StateHandler_OnlyCount> MakeHandler(Controller_Base* owner, Kind kind) {
    switch (kind) {
        case Kind::屏障:
            return std::make_unique<StateHandler_OnlyCount_屏障>(owner);
        case Kind::净化:
            return std::make_unique<StateHandler_OnlyCount_净化>(owner);
        case Kind::抵御:
            return std::make_unique<StateHandler_OnlyCount_抵御>(owner);
        case Kind::吸血:
            return std::make_unique<StateHandler_OnlyCount_吸血>(owner);
        case Kind::反伤:
            return std::make_unique<StateHandler_OnlyCount_反伤>(owner);
        case Kind::中毒:
            return std::make_unique<StateHandler_OnlyCount_中毒>(owner);
        case Kind::出血:
            return std::make_unique<StateHandler_OnlyCount_出血>(owner);
    }
    OnlyCountCodes::RowOf(kind);  // raises for a value that is not one kind
    return nullptr;
}

}  // namespace

StateManager_OnlyCount::~StateManager_OnlyCount() = default;

StateManager_OnlyCount* StateManager_OnlyCount::Of(const Controller_Base& owner) {
    if (!owner.m_actorHandler_state) return nullptr;
    return dynamic_cast<StateManager_OnlyCount*>(
        owner.m_actorHandler_state->StateManager(ActorHandler_State::Family::OnlyCount));
}

// The kind must already be known to be a single listed one: Take uses its slot as an array index
// without testing for -1. Add ensures this through RowOf.
StateHandler_OnlyCount& StateManager_OnlyCount::Create(Kind kind) {
    return Take(kind, MakeHandler);
}

bool StateManager_OnlyCount::RefusedByGates(Controller_Base* source, const ExecuteInfo::Info& info,
                                            Kind kind) {
    using Immunity = ActorHandler_Immunity::ImmunityType;
    const OnlyCountCodes::Row& row = OnlyCountCodes::RowOf(kind);
    Controller_Base& owner = *m_owner;
    if (row.Negative() && StateRules::RefusedByNegativeGate(owner, FlyHelper::TextType::免疫负面))
        return true;
    const Immunity general = row.Negative() ? Immunity::无法受到负面状态 : Immunity::无法获得增益状态;
    if (StateRules::RefusedByImmunity(owner, general, source, info)) return true;
    if (StateRules::RefusedByImmunity(owner, row.OwnImmunity(), source, info)) return true;
    // Spending comes last, so a gain that an immunity already refuses does not cost a 净化 stack.
    return row.Negative() && StateRules::RefusedBySpending(owner, Kind::净化);
}

void StateManager_OnlyCount::Add(Controller_Base* source, const ExecuteInfo::Info& info, Kind kind,
                                 ChangeType changeType, float count) {
    OnlyCountCodes::RowOf(kind);  // a value that is not one kind raises here
    StateHandler_OnlyCount* handler = Entry(kind);
    const float current = handler != nullptr ? static_cast<float>(handler->Count()) : 0.0f;
    // With 3 stacks, Set 5 and Plus 2 both add 2, and Multiple 2 adds 3. Multiple from 0 stays at
    // 0, so it cannot start a state, and Set 2 gives -1 and is dropped.
    const float added = Target(changeType, current, count) - current;
    if (added <= 0) return;
    if (RefusedByGates(source, info, kind)) return;
    // A gate's executes may have taken the kind into the table meanwhile.
    handler = Entry(kind);
    if (handler == nullptr) handler = &Create(kind);
    // Clear detaches the handlers it takes out but keeps the objects, so one that Create brings
    // back must be attached again before it gains.
    handler->Attach();
    handler->Add(source, info, added);
}

void StateManager_OnlyCount::Remove(Kind kind, ChangeType changeType, float count) {
    StateHandler_OnlyCount* handler = Entry(kind);
    if (handler == nullptr || !handler->Active()) return;
    const float current = static_cast<float>(handler->Count());
    const float target = Target(changeType, current, count);
    // With 5 stacks, Set 2 removes 3 and Plus -1 removes 1. A target of 0 or less changes nothing
    // rather than ending the state.
    if (target > 0 && target < current) handler->Remove(current - target);
}

bool StateManager_OnlyCount::UseState(Kind kind) {
    if (kind != Kind::屏障 && kind != Kind::净化 && kind != Kind::抵御) ThrowCannotMatch(kind);
    StateHandler_OnlyCount* handler = Entry(kind);
    if (handler == nullptr || !handler->Active()) return false;
    handler->Remove(1);
    return true;
}

int StateManager_OnlyCount::GetCount(Kind kind) const {
    const StateHandler_OnlyCount* handler = Entry(kind);
    return handler != nullptr && handler->Active() ? handler->Count() : 0;
}

float StateManager_OnlyCount::GetRemainDamage(Kind kind) {
    if (kind != Kind::中毒 && kind != Kind::出血) ThrowCannotMatch(kind);
    StateHandler_OnlyCount_Dot* handler = nullptr;
    // TryGetHandler returns true for any held kind, even when the cast fails and leaves the
    // pointer null, so the pointer is tested as well.
    if (!TryGetHandler(kind, handler) || handler == nullptr || !handler->Active()) return 0;
    return handler->Get_RemainingValue();
}

}  // namespace Quor
