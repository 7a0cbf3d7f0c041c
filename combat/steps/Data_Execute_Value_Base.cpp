/*
 * Runs a value step once: it fetches the kind's payload, evaluates the kind's formula for it and
 * hands the number to the kind's Apply, directly or through StepHelper::DealSplit. Repetition is
 * not done here; Get_ExecuteCount and Get_ExecuteInterval only report how often and how far apart
 * the step is to run.
 */
#include "combat/steps/Data_Execute_Value_Base.h"

#include <stdexcept>
#include <string>

#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/Controller_Base.h"
#include "combat/steps/StepHelper.h"
#include "data/formulas/FormulaHelper.h"

namespace Quor {

void Data_Execute_Value_Base::Read(engine::JsonReader& r) {
    Data_Execute_Base::Read(r);
    r.Field("m_multipleCount", m_multipleCount);
    r.Field("m_executeInterval", m_executeInterval);
    r.Field("m_container_formula_executeCount", m_container_formula_executeCount);
    r.Field("m_multipleTime", m_multipleTime);
    r.Field("m_executeTime", m_executeTime);
}

void Data_Execute_Value_Base::Do(Controller_Base& source, Controller_Base* target,
                                 ExecuteInfo::Info& info) const {
    std::shared_ptr<const Data::SoDataBase> payload = Payload();
    // Tested before the target, so a step without a payload raises even when there is nobody to
    // hit.
    if (!payload) {
        throw std::invalid_argument(std::string("<Do> error,reason:") + m_payloadName +
                                    " == null. The step is " + typeName() + " \"" +
                                    (location().empty() ? name() : location()) + "\".");
    }
    if (target == nullptr || !target->Alive()) {
        // Overwrites the remembered value, so that a reader after this run does not find the
        // amount of an earlier one.
        source.m_actorHandler_event->Get_MemoryExecute(this).m_executeValue = 0;
        return;
    }
    float value = 0;
    Data::FormulaHelper::GetContainerResult(ValueFormula(*payload), &source, target, info, value);
    if (!m_multipleTime) {
        Apply(*payload, source, *target, info, value, true);
        return;
    }
    // The lambda holds the payload by shared pointer because parts are applied after Do has
    // returned. The step is held by plain pointer and must outlive the last part.
    StepHelper::DealSplit(
        source, *target, info, value, m_executeTime,
        [payload, step = this](Controller_Base& s, Controller_Base& t, ExecuteInfo::Info& i, float v,
                               bool whole) { step->Apply(*payload, s, t, i, v, whole); });
}

std::int32_t Data_Execute_Value_Base::Get_ExecuteCount(Controller_Base& owner, Controller_Base* target,
                                                       ExecuteInfo::Info& info) const {
    if (!m_multipleCount) return 1;
    float value = 0;
    Data::FormulaHelper::GetContainerResult(m_container_formula_executeCount, &owner, target, info, value);
    // A formula result of 2.1 gives 3 runs.
    return StepHelper::CeilCount(value);
}

float Data_Execute_Value_Base::Get_ExecuteInterval() const {
    return m_multipleCount ? m_executeInterval : EXECUTE_INTERVAL_MIN;
}

}  // namespace Quor
