#include "combat/steps/Data_Execute_Damage.h"

#include <stdexcept>
#include <string>

#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/ActorHandle.h"
#include "actor/unit/Controller_Base.h"
#include "combat/steps/StepHelper.h"
#include "data/formulas/FormulaHelper.h"
#include "engine/core/Random.h"

namespace Quor {
namespace {

using InfoType = ExecuteInfo::AtkRecInfo::InfoType;
using ExecuteType = ExecuteInfo::Info::ExecuteType;

bool MayCrit(const ExecuteInfo::Info& info) {
    return info.m_executeType == ExecuteType::FromNormalAtk ||
           info.m_executeType == ExecuteType::FromCommonSkill;
}

}  // namespace

void Data_Execute_Damage::Read(engine::JsonReader& r) {
    Data_Execute_Base::Read(r);
    r.Field("m_data_damage", m_data_damage);
    r.Field("m_multipleCount", m_multipleCount);
    r.Field("m_executeInterval", m_executeInterval);
    r.Field("m_container_formula_executeCount", m_container_formula_executeCount);
    r.Field("m_multipleTime", m_multipleTime);
    r.Field("m_executeTime", m_executeTime);
}

void Data_Execute_Damage::Do(Controller_Base& source, Controller_Base* target,
                             ExecuteInfo::Info& info) const {
    std::shared_ptr<Data_Damage> payload = m_data_damage.Get();
    if (!payload) {
        throw std::invalid_argument("<Do> error,reason:Data_Damage == null. The step is " + typeName() +
                                    " \"" + (location().empty() ? name() : location()) + "\".");
    }
    if (target == nullptr || !target->Alive()) {
        source.m_actorHandler_event->Get_MemoryExecute(this).m_executeValue = 0;
        return;
    }
    float value = 0;
    Data::FormulaHelper::GetContainerResult(payload->m_container_formula, &source, target, info, value);
    if (!m_multipleTime) {
        Hit(*payload, *this, source, *target, info, value, true);
        return;
    }
    StepHelper::DealSplit(
        source, *target, info, value, m_executeTime,
        [payload, step = this](Controller_Base& s, Controller_Base& t, ExecuteInfo::Info& i, float v,
                               bool whole) { Hit(*payload, *step, s, t, i, v, whole); });
}

void Data_Execute_Damage::Hit(const Data_Damage& payload, const Data_Execute_Damage& step,
                              Controller_Base& source, Controller_Base& target, ExecuteInfo::Info& info,
                              float& value, bool whole) {
    // The road may end the source's life (thorns): its memories are then left alone, since a unit taken
    // again from its pool must carry nothing of this one.
    const ActorHandle sourceLife(&source);
    if (payload.m_toHealth) {
        bool crit = false;
        if (whole && MayCrit(info) && !payload.m_trueDamage) {
            const float chance = source.Crit_Total();
            crit = chance > 0 && engine::Random::value() <= chance;
        }
        if (crit) value *= 1 + source.CritPower_Total();
        source.m_actorHandler_event->Get_MemoryExecute(&step).m_crit = crit;
        target.ToDamage_Health(ExecuteInfo::AtkRecInfo(HealthFlags(payload, crit), &source), info, value);
    } else {
        target.ToDamage_Energy(ExecuteInfo::AtkRecInfo(ExecuteInfo::AtkRecInfo::DEFAULT_WITH_SOURCE, &source),
                               info, value);
    }
    if (sourceLife.IsAlive()) source.m_actorHandler_event->Get_MemoryExecute(&step).m_executeValue = value;
}

ExecuteInfo::AtkRecInfo::InfoType Data_Execute_Damage::HealthFlags(const Data_Damage& payload, bool crit) {
    InfoType flags = InfoType::空信息;
    if (payload.m_trueDamage) flags |= InfoType::真实伤害的;
    if (payload.m_lifeSteal) flags |= InfoType::考虑吸血的;
    if (payload.m_reflect) flags |= InfoType::考虑反伤的;
    if (crit) flags |= InfoType::暴击的;
    return flags;
}

std::int32_t Data_Execute_Damage::Get_ExecuteCount(Controller_Base& owner, Controller_Base* target,
                                                   ExecuteInfo::Info& info) const {
    if (!m_multipleCount) return 1;
    float value = 0;
    Data::FormulaHelper::GetContainerResult(m_container_formula_executeCount, &owner, target, info, value);
    return StepHelper::CeilCount(value);
}

float Data_Execute_Damage::Get_ExecuteInterval() const {
    return m_multipleCount ? m_executeInterval : EXECUTE_INTERVAL_MIN;
}

}  // namespace Quor
