/*
 * Applies timed gains and reductions by working out the target time and handing the handler only
 * the difference. Add validates the kind, drops a change that lengthens nothing, asks the gates,
 * then finds or makes the handler, attaches it and lets it gain. The gates reach beyond this
 * manager, since a control state can be refused at the price of a stack of a stack state. Remove
 * and GetTime act on an active handler only.
 */
#include "combat/states/StateManager_OnlyTime.h"

#include "actor/components/ActorHandler_Immunity.h"
#include "actor/unit/Controller_Base.h"
#include "combat/states/OnlyTimeCodes.h"
#include "combat/states/StateHandler_OnlyTime_Kinds.h"
#include "combat/states/StateRules.h"

namespace Quor {
namespace {

using Kind = Enum_State::OnlyTimeType;

std::unique_ptr<StateHandler_OnlyTime> MakeHandler(Controller_Base* owner, Kind kind) {
    switch (kind) {
        case Kind::无敌:
            return std::make_unique<StateHandler_OnlyTime_无敌>(owner);
        case Kind::霸体:
            return std::make_unique<StateHandler_OnlyTime_霸体>(owner);
        case Kind::眩晕:
            return std::make_unique<StateHandler_OnlyTime_眩晕>(owner);
        case Kind::嘲讽:
            return std::make_unique<StateHandler_OnlyTime_嘲讽>(owner);
        case Kind::魅惑:
            return std::make_unique<StateHandler_OnlyTime_魅惑>(owner);
        case Kind::缴械:
            return std::make_unique<StateHandler_OnlyTime_缴械>(owner);
        case Kind::沉默:
            return std::make_unique<StateHandler_OnlyTime_沉默>(owner);
        case Kind::禁锢:
            return std::make_unique<StateHandler_OnlyTime_禁锢>(owner);
    }
    OnlyTimeCodes::RowOf(kind);  // raises for a value that is not one kind
    return nullptr;
}

}  // namespace

StateManager_OnlyTime::~StateManager_OnlyTime() = default;

StateManager_OnlyTime* StateManager_OnlyTime::Of(const Controller_Base& owner) {
    if (!owner.m_actorHandler_state) return nullptr;
    return dynamic_cast<StateManager_OnlyTime*>(
        owner.m_actorHandler_state->StateManager(ActorHandler_State::Family::OnlyTime));
}

StateHandler_OnlyTime& StateManager_OnlyTime::Create(Kind kind) {
    return Take(kind, MakeHandler);
}

bool StateManager_OnlyTime::RefusedByGates(Controller_Base* source, const ExecuteInfo::Info& info,
                                           Kind kind) {
    using Immunity = ActorHandler_Immunity::ImmunityType;
    const OnlyTimeCodes::Row& row = OnlyTimeCodes::RowOf(kind);
    Controller_Base& owner = *m_owner;
    if (row.Control() && StateRules::RefusedByNegativeGate(owner, FlyHelper::TextType::免疫控制)) return true;
    // A kind that is not a control state is treated as a gain and meets only two immunities, the
    // general one and the one of its own row.
    const Immunity general = row.Control() ? Immunity::无法受到控制状态 : Immunity::无法获得增益状态;
    if (StateRules::RefusedByImmunity(owner, general, source, info)) return true;
    if (StateRules::RefusedByImmunity(owner, row.OwnImmunity(), source, info)) return true;
    // Asked last, so a 抵御 stack is not spent on a control state that an immunity has already
    // turned away.
    return row.Control() && StateRules::RefusedBySpending(owner, Enum_State::OnlyCountType::抵御);
}

void StateManager_OnlyTime::Add(Controller_Base* source, const ExecuteInfo::Info& info, Kind kind,
                                ChangeType changeType, float time) {
    OnlyTimeCodes::RowOf(kind);  // a value that is not one kind raises here
    StateHandler_OnlyTime* handler = Entry(kind);
    const float current = handler != nullptr ? handler->DuringTimer() : 0.0f;
    // With 2 s left, Set 3 adds 1 s, Plus 3 adds 3 s and Multiple 1.5 adds 1 s. Set 1 gives -1 and
    // is dropped, so a shorter gain does not cut the time.
    const float added = Target(changeType, current, time) - current;
    // Written as a negation so that a NaN difference is refused too.
    if (!(added > 0)) return;
    if (RefusedByGates(source, info, kind)) return;
    // A gate's executes may have taken the kind into the table meanwhile.
    handler = Entry(kind);
    if (handler == nullptr) handler = &Create(kind);
    handler->Attach();
    handler->Add(source, info, added);
}

void StateManager_OnlyTime::Remove(Kind kind, ChangeType changeType, float time) {
    StateHandler_OnlyTime* handler = Entry(kind);
    if (handler == nullptr || !handler->Active()) return;
    const float current = handler->DuringTimer();
    const float target = Target(changeType, current, time);
    // With 4 s left, Multiple 0.5 gives a target of 2 s and removes 2 s, while Plus -5 gives -1
    // and leaves the time as it is.
    if (target > 0 && target < current) handler->Remove(current - target);
}

float StateManager_OnlyTime::GetTime(Kind kind) const {
    const StateHandler_OnlyTime* handler = Entry(kind);
    return handler != nullptr && handler->Active() ? handler->DuringTimer() : 0.0f;
}

}  // namespace Quor
