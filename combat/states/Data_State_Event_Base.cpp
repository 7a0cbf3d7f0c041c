/*
 * Loads the two kinds of event-triggered state definitions and puts them on a unit. Operation
 * changes nothing in the definition: it finds the target's manager of its own kind and hands it
 * the source, the step, the definition and the numbers.
 */
#include "combat/states/Data_State_Event_Base.h"

#include "actor/unit/Controller_Base.h"
#include "combat/judges/Data_Judge_Simple.h"
#include "combat/states/StateManager_Event.h"

namespace Quor {

void Data_State_Event_Base::Read(engine::JsonReader& r) {
    r.Field("m_data_judge_simple", m_data_judge_simple);
}

void Data_State_Event_ValueChange::Read(engine::JsonReader& r) {
    // Without the base call the shared condition would never be loaded for this kind.
    Data_State_Event_Base::Read(r);
    r.Field("m_eventGroup_valueChange", m_eventGroup_valueChange);
    r.Field("m_container_randomFormula", m_container_randomFormula);
}

void Data_State_Event_ValueChange::Operation(Controller_Base& source, Controller_Base* target,
                                             const Data_Execute_State_Event& step, ExecuteInfo::Info& info,
                                             float time, float count) const {
    if (target == nullptr) return;
    // When Of gives no manager, the step does nothing to this target and raises no error.
    if (StateManager_Event_ValueChange* manager = StateManager_Event_ValueChange::Of(*target))
        manager->Add(&source, step, *this, info, time, count);
}

void Data_State_Event_Execute::Read(engine::JsonReader& r) {
    Data_State_Event_Base::Read(r);
    r.Field("m_eventGroup_execute", m_eventGroup_execute);
    r.Field("m_container_randomExecute", m_container_randomExecute);
}

void Data_State_Event_Execute::Operation(Controller_Base& source, Controller_Base* target,
                                         const Data_Execute_State_Event& step, ExecuteInfo::Info& info,
                                         float time, float count) const {
    if (target == nullptr) return;
    // The execute kind goes to its own manager class, so its states are kept apart from the
    // value-change ones.
    if (StateManager_Event_Execute* manager = StateManager_Event_Execute::Of(*target))
        manager->Add(&source, step, *this, info, time, count);
}

}  // namespace Quor
