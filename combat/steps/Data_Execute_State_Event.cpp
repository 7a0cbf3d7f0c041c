/*
 * Works out one time and one count from the formulas, then applies the step's operation to each
 * listed event state on a living target. Gains go through the definition's own Operation, while
 * lowering and removal go to the manager that matches the definition's class.
 */
#include "combat/steps/Data_Execute_State_Event.h"

#include <cmath>
#include <memory>

#include "actor/unit/Controller_Base.h"
#include "combat/states/Data_State_Event_Base.h"
#include "combat/states/StateManager_Event.h"
#include "data/formulas/FormulaHelper.h"

namespace Quor {

void Data_Execute_State_Event::Item::Read(engine::JsonReader& r) {
    r.Field("m_data_state_event", m_data_state_event);
}

void Data_Execute_State_Event::Read(engine::JsonReader& r) {
    Data_Execute_State_Base::Read(r);
    r.Field("m_stateProperty", m_stateProperty);
    r.Field("m_ignoreTime", m_ignoreTime);
    r.Field("m_container_formula_time", m_container_formula_time);
    r.Field("m_ignoreCount", m_ignoreCount);
    r.Field("m_container_formula_count", m_container_formula_count);
    r.Field("m_maxCount_useQualityValue", m_maxCount_useQualityValue);
    r.Field("m_maxCount_group", m_maxCount_group);
    r.Field("m_maxCount", m_maxCount);
    r.Field("m_list_item", m_list_item);
}

void Data_Execute_State_Event::Do(Controller_Base& source, Controller_Base* target,
                                  ExecuteInfo::Info& info) const {
    if (target == nullptr || !target->Alive()) return;
    float time = 1;
    if (!m_ignoreTime)
        Data::FormulaHelper::GetContainerResult(m_container_formula_time, &source, target, info, time);
    // Evaluated once before the loop, so every item of the run gets the same count.
    float count = 1;
    if (!m_ignoreCount) {
        Data::FormulaHelper::GetContainerResult(m_container_formula_count, &source, target, info, count);
        // 2.1 becomes 3, but 0 stays 0: unlike the note step, this one sets no minimum of 1.
        count = std::ceil(count);
    }
    for (const Item& item : m_list_item) {
        const std::shared_ptr<Data_State_Event_Base> definition = item.m_data_state_event.Get();
        if (!definition) continue;
        StateManager_Event_Base* manager = nullptr;
        // Any definition that is not a value change is looked up in the execute manager.
        if (dynamic_cast<const Data_State_Event_ValueChange*>(definition.get()) != nullptr) {
            manager = StateManager_Event_ValueChange::Of(*target);
        } else {
            manager = StateManager_Event_Execute::Of(*target);
        }
        switch (m_stateOperation) {
            case StateOperation::增加:
                // This path does not use the manager found above, so a null manager does not stop
                // a gain.
                definition->Operation(source, target, *this, info, time, count);
                break;
            case StateOperation::减少:
                // Without a manager there is nothing to lower, and the loop goes on to the next
                // item.
                if (manager != nullptr) manager->RemoveCount(&source, *definition, count);
                break;
            case StateOperation::移除:
                if (manager != nullptr) manager->RemoveAll(&source, *definition);
                break;
        }
    }
}

}  // namespace Quor
