/*
 * Turns an evaluated value into damage on one target and records the outcome with the source. The
 * overrides hand the Data_Damage asset to the base class and cast it back without a check, so the
 * payload passed in must be a Data_Damage. Apply forwards to the static Hit, which settles the
 * crit, deals the damage and writes the memory entry keyed by the step's address. The value
 * travels by reference, so the caller sees the final amount.
 */
#include "combat/steps/Data_Execute_Damage.h"

#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/ActorHandle.h"
#include "actor/unit/Controller_Base.h"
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
    Data_Execute_Value_Base::Read(r);
    r.Field("m_data_damage", m_data_damage);
}

std::shared_ptr<const Data::SoDataBase> Data_Execute_Damage::Payload() const {
    return m_data_damage.Get();
}

const Data::Container_Formula& Data_Execute_Damage::ValueFormula(const Data::SoDataBase& payload) const {
    return static_cast<const Data_Damage&>(payload).m_container_formula;
}

void Data_Execute_Damage::Apply(const Data::SoDataBase& payload, Controller_Base& source,
                                Controller_Base& target, ExecuteInfo::Info& info, float& value,
                                bool whole) const {
    Hit(static_cast<const Data_Damage&>(payload), *this, source, target, info, value, whole);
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
            // The test above 0 matters because the random number can itself be 0, which would pass
            // the comparison at a chance of 0.
            crit = chance > 0 && engine::Random::value() <= chance;
        }
        // With a crit power of 0.5, a value of 100 becomes 150 before the target's own rules see
        // it.
        if (crit) value *= 1 + source.CritPower_Total();
        // Written before the damage, while the source's life cannot yet have been ended by it, and
        // for a plain hit too, so that false replaces an earlier hit's true.
        source.m_actorHandler_event->Get_MemoryExecute(&step).m_crit = crit;
        target.ToDamage_Health(ExecuteInfo::AtkRecInfo(HealthFlags(payload, crit), &source), info, value);
    } else {
        target.ToDamage_Energy(ExecuteInfo::AtkRecInfo(ExecuteInfo::AtkRecInfo::DEFAULT_WITH_SOURCE, &source),
                               info, value);
    }
    // Read after the damage call, so this stores the amount as that call left it, not the rolled
    // one.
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

}  // namespace Quor
