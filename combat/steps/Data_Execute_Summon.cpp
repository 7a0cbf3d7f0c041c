/*
 * Turns one run of the step into calls on the source's summon component. Do resolves the payload
 * and then its summoned kind, raising an error when either is missing, and asks SummonCount for a
 * number before it adds units one at a time. The run record goes along to the formula and to each
 * Add.
 */
#include "combat/steps/Data_Execute_Summon.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "actor/components/ActorHandler_Summon.h"
#include "actor/records/Data_Actor_Summoned.h"
#include "actor/unit/Controller_Base.h"
#include "combat/steps/StepHelper.h"
#include "data/formulas/FormulaHelper.h"

namespace Quor {

void Data_Execute_Summon::Read(engine::JsonReader& r) {
    Data_Execute_Base::Read(r);
    r.Field("m_data_summon", m_data_summon);
}

void Data_Execute_Summon::Do(Controller_Base& source, Controller_Base* target,
                             ExecuteInfo::Info& info) const {
    const std::string stepText =
        " The step is " + typeName() + " \"" + (location().empty() ? name() : location()) + "\".";
    std::shared_ptr<Data_Summon> payload = m_data_summon.Get();
    if (!payload) throw std::invalid_argument("<Do> error,reason:Data_Summon == null." + stepText);
    std::shared_ptr<Data_Actor_Summoned> summoned = payload->m_data_actor_summoned.Get();
    if (!summoned) throw std::invalid_argument("<Do> error,reason:Data_Actor_Summoned == null." + stepText);
    // Evaluated once before the loop, so units added by this run cannot change its count. A
    // formula result of 2.5 gives 2 units, and 0.2 still gives 1.
    const std::int32_t count = SummonCount(*payload, source, target, info);
    for (std::int32_t i = 0; i < count; ++i) {
        // A summon can end the source's life (its cap recycles, events react); the rest are then not made.
        if (!source.Alive()) return;
        source.ActorHandler_Summon().Add(*summoned, info);
    }
}

std::int32_t Data_Execute_Summon::SummonCount(const Data_Summon& payload, Controller_Base& source,
                                              Controller_Base* target, ExecuteInfo::Info& info) {
    float value = 0;
    Data::FormulaHelper::GetContainerResult(payload.m_container_formula, &source, target, info, value);
    return StepHelper::RoundCount(value);
}

}  // namespace Quor
