// The rules every state manager shares: the gates that may refuse a new gain before any handler is touched.
//
// A gain passes the gates in a fixed order, and the first that refuses ends it: the negative gate (the owner
// is invincible, then the owner's total toughness is exactly 1), the general immunity of the family and
// polarity, the kind's own immunity, then the counter stack that the gain spends (净化 for negative states,
// 抵御 for control states). A refusal by a gate with a word shows that word over the owner in the dodge
// style; an immunity refusal shows nothing of its own (the immunity item runs its own executes). The stack
// and timed families are keyed by kind only, so gains from several sources add up in one handler; the
// families keyed by (source, data) hold their sources as ActorHandle and drop a source's entries when it is
// disposed. Main thread only.
#pragma once

#include "actor/components/ActorHandler_Immunity.h"
#include "actor/components/Enum_State.h"
#include "actor/events/ExecuteInfo.h"
#include "ui/text/FlyHelper.h"

namespace Quor {

class Controller_Base;

class StateRules final {
  public:
    StateRules() = delete;

    // The negative gate: true (and the word shown) when the owner is invincible (word 无敌) or its total
    // toughness is exactly 1 (`toughnessWord`: 免疫负面 or 免疫控制).
    static bool RefusedByNegativeGate(Controller_Base& owner, FlyHelper::TextType toughnessWord);
    // An immunity of the owner against the gain (ActorHandler_Immunity::Check); shows nothing.
    static bool RefusedByImmunity(Controller_Base& owner, ActorHandler_Immunity::ImmunityType immunityType,
                                  Controller_Base* source, const ExecuteInfo::Info& info);
    // Spends one stack of the owner's counter (净化 or 抵御); true, with the counter's word shown, when one
    // was spent.
    static bool RefusedBySpending(Controller_Base& owner, Enum_State::OnlyCountType counter);
    // The word over the owner in the dodge style.
    static void ShowRefusal(Controller_Base& owner, FlyHelper::TextType word);
};

}  // namespace Quor
