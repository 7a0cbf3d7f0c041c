/*
 * Settles the amount of one gain through the value-change events of its owner and source, then
 * announces it through their execute events. ChangeValue alters the amount in place, so a caller
 * that wants the execute events to carry the settled figure runs it before RaiseExecutes. Both
 * read a row's codes by position and cast them to the event enumerations, so a code's place in the
 * row decides which unit raises it. Nothing is kept here between calls.
 */
#include "combat/states/StateGainHelper.h"

#include <limits>

#include "actor/events/ActorHandler_Event.h"
#include "actor/statistics/AnalysisHandler.h"
#include "actor/unit/Controller_Base.h"
#include "data/rules/MathHelper.h"
#include "foundation/game/GameManager.h"

namespace Quor {
namespace {

// One value change of a gain: no rounding, at least `minimum`, no memory.
void GainValueChange(Controller_Base& on, std::uint16_t code, Controller_Base* target,
                     const ExecuteInfo::Info& info, float minimum, float& value) {
    on.m_actorHandler_event->ToValueChange(
        ExecuteInfo::InvokeParams_ValueChange(static_cast<ExecuteInfo::ValueChangeType>(code), target, info),
        Data::MathHelper::RoundType::Origin, minimum, std::numeric_limits<float>::max(), value, false);
}

void RaiseExecute(Controller_Base& on, std::uint16_t code, Controller_Base* target,
                  const ExecuteInfo::Info& info) {
    on.m_actorHandler_event->ToExecute(
        ExecuteInfo::InvokeParams_Execute(static_cast<ExecuteInfo::ExecuteEventType>(code), target, info));
}

}  // namespace

void StateGainHelper::ChangeValue(Controller_Base& owner, Controller_Base* source,
                                  const ExecuteInfo::Info& stateInfo,
                                  const std::array<std::uint16_t, 4>& valueChange, std::uint8_t toPlayer,
                                  std::uint8_t fromPlayer, float minimum, float& amount) {
    using ValueChangeType = ExecuteInfo::ValueChangeType;
    // Each call starts from what the last one left, so the order shapes the result: from 2, an
    // owner listener adding 1 gives 3 and a source listener doubling it gives 6, where the reverse
    // order would give 5.
    GainValueChange(owner, valueChange[0], source, stateInfo, minimum, amount);
    GainValueChange(owner, valueChange[1], source, stateInfo, minimum, amount);
    if (source != nullptr) {
        GainValueChange(*source, valueChange[2], &owner, stateInfo, minimum, amount);
        GainValueChange(*source, valueChange[3], &owner, stateInfo, minimum, amount);
    }
    // Memory waits until all four events have run; written earlier, the owner's values would miss
    // what the source's events change.
    owner.m_actorHandler_event->ToMemoryValue(static_cast<ValueChangeType>(valueChange[0]), amount);
    owner.m_actorHandler_event->ToMemoryValue(static_cast<ValueChangeType>(valueChange[1]), amount);
    AnalysisHandler& analysis = GameManager::AnalysisHandler();
    analysis.Write_ToPlayer(static_cast<AnalysisHandler::AnalysisType_ToPlayer>(toPlayer), owner, amount);
    if (source != nullptr) {
        source->m_actorHandler_event->ToMemoryValue(static_cast<ValueChangeType>(valueChange[2]), amount);
        source->m_actorHandler_event->ToMemoryValue(static_cast<ValueChangeType>(valueChange[3]), amount);
        analysis.Write_FromPlayer(static_cast<AnalysisHandler::AnalysisType_FromPlayer>(fromPlayer), *source,
                                  owner, stateInfo, amount);
    }
}

void StateGainHelper::RaiseExecutes(Controller_Base& owner, Controller_Base* source,
                                    ExecuteInfo::Info& stateInfo, const std::array<std::uint16_t, 4>& execute,
                                    float amount) {
    // Gains caused by an event-triggered state stop here, which keeps such states from setting one
    // another off in a loop.
    if (stateInfo.m_executeType == ExecuteInfo::Info::ExecuteType::FromEvent) return;
    // Written into the caller's own record, which still holds the amount afterwards.
    stateInfo.m_float = amount;
    RaiseExecute(owner, execute[0], source, stateInfo);
    RaiseExecute(owner, execute[1], source, stateInfo);
    if (source != nullptr) {
        RaiseExecute(*source, execute[2], &owner, stateInfo);
        RaiseExecute(*source, execute[3], &owner, stateInfo);
    }
}

}  // namespace Quor
