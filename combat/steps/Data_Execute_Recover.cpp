#include "combat/steps/Data_Execute_Recover.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/ActorHandle.h"
#include "actor/unit/Controller_Base.h"
#include "combat/steps/StepHelper.h"
#include "data/formulas/FormulaHelper.h"

namespace Quor {

void Data_Execute_Recover::Read(engine::JsonReader& r) {
    Data_Execute_Base::Read(r);
    r.Field("m_data_recover", m_data_recover);
    r.Field("m_multipleCount", m_multipleCount);
    r.Field("m_executeInterval", m_executeInterval);
    r.Field("m_container_formula_executeCount", m_container_formula_executeCount);
    r.Field("m_multipleTime", m_multipleTime);
    r.Field("m_executeTime", m_executeTime);
}

void Data_Execute_Recover::Do(Controller_Base& source, Controller_Base* target,
                              ExecuteInfo::Info& info) const {
    std::shared_ptr<Data_Recover> payload = m_data_recover.Get();
    if (!payload) {
        throw std::invalid_argument("<Do> error,reason:Data_Recover == null. The step is " + typeName() +
                                    " \"" + (location().empty() ? name() : location()) + "\".");
    }
    if (target == nullptr || !target->Alive()) {
        source.m_actorHandler_event->Get_MemoryExecute(this).m_executeValue = 0;
        return;
    }
    float value = 0;
    Data::FormulaHelper::GetContainerResult(payload->m_container_formula, &source, target, info, value);
    if (!m_multipleTime) {
        Heal(*payload, *this, source, *target, info, value);
        return;
    }
    StepHelper::DealSplit(source, *target, info, value, m_executeTime,
                          [payload, step = this](Controller_Base& s, Controller_Base& t, ExecuteInfo::Info& i,
                                                 float v, bool) { Heal(*payload, *step, s, t, i, v); });
}

void Data_Execute_Recover::Heal(const Data_Recover& payload, const Data_Execute_Recover& step,
                                Controller_Base& source, Controller_Base& target, ExecuteInfo::Info& info,
                                float& value) {
    const ActorHandle sourceLife(&source);
    const ExecuteInfo::AtkRecInfo atkRecInfo(ExecuteInfo::AtkRecInfo::DEFAULT_WITH_SOURCE, &source);
    if (payload.m_toHealth) {
        target.ToRecover_Health(atkRecInfo, info, value);
    } else {
        target.ToRecover_Energy(atkRecInfo, info, value);
    }
    if (sourceLife.IsAlive()) source.m_actorHandler_event->Get_MemoryExecute(&step).m_executeValue = value;
}

std::int32_t Data_Execute_Recover::Get_ExecuteCount(Controller_Base& owner, Controller_Base* target,
                                                    ExecuteInfo::Info& info) const {
    if (!m_multipleCount) return 1;
    float value = 0;
    Data::FormulaHelper::GetContainerResult(m_container_formula_executeCount, &owner, target, info, value);
    return StepHelper::CeilCount(value);
}

float Data_Execute_Recover::Get_ExecuteInterval() const {
    return m_multipleCount ? m_executeInterval : EXECUTE_INTERVAL_MIN;
}

}  // namespace Quor
