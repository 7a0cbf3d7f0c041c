/*
 * The shared checks a gain runs through before a handler is touched: a true result means refused,
 * and the caller stops there. RefusedBySpending uses up a stack as it refuses, so it belongs after
 * the others, where a gain that was already refused costs no stack.
 */
#include "combat/states/StateRules.h"

#include "actor/components/ActorHandler_State.h"
#include "actor/unit/Controller_Base.h"
#include "combat/states/StateManager_OnlyCount.h"

namespace Quor {

bool StateRules::RefusedByNegativeGate(Controller_Base& owner, FlyHelper::TextType toughnessWord) {
    if (owner.m_actorHandler_state->HasKeyword(Enum_State::KeywordType::无敌)) {
        ShowRefusal(owner, FlyHelper::TextType::无敌);
        return true;
    }
    // An exact comparison: a total of 0.99 lets the gain through.
    if (owner.Toughness_Total() == 1.0f) {
        ShowRefusal(owner, toughnessWord);
        return true;
    }
    return false;
}

bool StateRules::RefusedByImmunity(Controller_Base& owner, ActorHandler_Immunity::ImmunityType immunityType,
                                   Controller_Base* source, const ExecuteInfo::Info& info) {
    return owner.m_actorHandler_immunity->Check(immunityType, source, info);
}

bool StateRules::RefusedBySpending(Controller_Base& owner, Enum_State::OnlyCountType counter) {
    StateManager_OnlyCount* stacks = StateManager_OnlyCount::Of(owner);
    // An owner without a counter manager has nothing to spend, so the gain passes; the null test
    // must stay first.
    if (stacks == nullptr || !stacks->UseState(counter)) return false;
    ShowRefusal(owner, counter == Enum_State::OnlyCountType::净化 ? FlyHelper::TextType::净化
                                                                  : FlyHelper::TextType::抵御);
    return true;
}

void StateRules::ShowRefusal(Controller_Base& owner, FlyHelper::TextType word) {
    FlyHelper::Create(FlyHelper::FlyType::躲避效果, owner, word);
}

}  // namespace Quor
