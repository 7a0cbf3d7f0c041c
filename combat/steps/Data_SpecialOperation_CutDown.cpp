/*
 * Runs an execute list on a target, either straight away or after a wait that can be cancelled.
 * The path splits on the delay: without one the list runs in the same call, otherwise a routine on
 * the target keeps a record copy and two unit handles until it fires. The routine's key goes into
 * the target's event component, which is where a cancellation finds it.
 */
#include "combat/steps/Data_SpecialOperation_CutDown.h"

#include <cstdint>

#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/ActorHandle.h"
#include "actor/unit/Controller_Base.h"
#include "combat/execute/ExecuteHelper.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/DataReadHelper.h"
#include "foundation/tools/CoroutineHelper.h"

namespace Quor {

void Data_SpecialOperation_CutDown::Read(engine::JsonReader& r) {
    r.Field("m_eventType", m_eventType);
    Data::DataReadHelper::CommonValue(r, "m_commonValue_time", m_commonValue_time);
    r.Field("m_container_execute", m_container_execute);
}

void Data_SpecialOperation_CutDown::Operation(Controller_Base& source, Controller_Base* target,
                                              const Data_Execute_SpecialOperation&,
                                              ExecuteInfo::Info& info) const {
    if (target == nullptr) return;
    const float delay = m_commonValue_time.Get_Value(nullptr, info.m_slot_handler_armor);
    // The caller's record keeps its own list and aim point; the position is the target's at
    // scheduling time, even if it moves during the wait.
    ExecuteInfo::Info copy(info);
    copy.m_container_execute = &m_container_execute;
    copy.m_memoryPosition = target->Position();
    if (delay <= 0) {
        ExecuteHelper::Auto(source, target, copy);
        return;
    }
    const ActorHandle sourceHandle(&source);
    const ActorHandle targetHandle(target);
    const std::int64_t key =
        Tools::CoroutineHelper::WaitTimeWithKey(target, delay, [sourceHandle, targetHandle, copy] {
            Controller_Base* liveSource = sourceHandle.Get();
            Controller_Base* liveTarget = targetHandle.Get();
            if (liveSource == nullptr || liveTarget == nullptr) return;
            // The captured record is const inside the lambda, so the run gets its own mutable
            // copy.
            ExecuteInfo::Info run(copy);
            ExecuteHelper::Auto(*liveSource, liveTarget, run);
        });
    // A key of 0 is not filed, so the table holds no entry for it.
    if (key != 0) target->m_actorHandler_event->m_dict_cutDown_coroutineKey[m_eventType].push_back(key);
}

}  // namespace Quor
