/*
 * Plugs healing into the value step base: Payload supplies the data, ValueFormula its formula, and
 * Apply forwards one computed value to Heal. Heal restores health or energy as the payload says,
 * then records the result with the source.
 */
#include "combat/steps/Data_Execute_Recover.h"

#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/ActorHandle.h"
#include "actor/unit/Controller_Base.h"

namespace Quor {

void Data_Execute_Recover::Read(engine::JsonReader& r) {
    Data_Execute_Value_Base::Read(r);
    r.Field("m_data_recover", m_data_recover);
}

std::shared_ptr<const Data::SoDataBase> Data_Execute_Recover::Payload() const {
    return m_data_recover.Get();
}

const Data::Container_Formula& Data_Execute_Recover::ValueFormula(const Data::SoDataBase& payload) const {
    // The cast is unchecked, so the payload passed in must be a Data_Recover, as Payload returns.
    return static_cast<const Data_Recover&>(payload).m_container_formula;
}

void Data_Execute_Recover::Apply(const Data::SoDataBase& payload, Controller_Base& source,
                                 Controller_Base& target, ExecuteInfo::Info& info, float& value, bool) const {
    Heal(static_cast<const Data_Recover&>(payload), *this, source, target, info, value);
}

void Data_Execute_Recover::Heal(const Data_Recover& payload, const Data_Execute_Recover& step,
                                Controller_Base& source, Controller_Base& target, ExecuteInfo::Info& info,
                                float& value) {
    // Taken while the source is certainly valid; after the recovery call it tells whether the
    // source may still be touched.
    const ActorHandle sourceLife(&source);
    const ExecuteInfo::AtkRecInfo atkRecInfo(ExecuteInfo::AtkRecInfo::DEFAULT_WITH_SOURCE, &source);
    if (payload.m_toHealth) {
        target.ToRecover_Health(atkRecInfo, info, value);
    } else {
        target.ToRecover_Energy(atkRecInfo, info, value);
    }
    // Assigned, not summed: heals of 30 and then 20 leave 20.
    if (sourceLife.IsAlive()) source.m_actorHandler_event->Get_MemoryExecute(&step).m_executeValue = value;
}

}  // namespace Quor
