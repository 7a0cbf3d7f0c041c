/*
 * Finds one generated object in a single pass over the live objects: the reach is settled first,
 * then each object must pass the owner and team tests before its distance is compared with the
 * best so far. Nothing is stored in the asset, so one record can serve many sources.
 */
#include "combat/search/Data_Search_Generater_Target.h"

#include <limits>
#include <stdexcept>

#include "actor/unit/Controller_Base.h"
#include "combat/generated/GeneraterHandler_Custom.h"
#include "combat/seams/CombatToBattle.h"
#include "combat/skills/Data_Skill_Base.h"

namespace Quor {

void Data_Search_Generater_Target::Read(engine::JsonReader& r) {
    Data_Search_Generater_Base::Read(r);
    r.Field("m_includeOwnerGenerater", m_includeOwnerGenerater);
    r.Field("m_overrideSearchDistance", m_overrideSearchDistance);
    r.Field("m_searchDistance", m_searchDistance);
}

GeneraterHandler_Custom* Data_Search_Generater_Target::Search(Controller_Base& source,
                                                              ExecuteInfo::Info& info) const {
    float reach = m_searchDistance;
    // The cast also gives null when the run has no skill at all, so both a missing skill and a
    // record of another class end in the exception.
    if (!m_overrideSearchDistance) {
        const auto* skill = dynamic_cast<const Data_Skill_Base*>(info.m_data_skill);
        if (skill == nullptr) {
            throw std::invalid_argument(
                "<Data_Search_Generater_Target> error,reason:the reach is the skill's "
                "range,but the run has no skill,the asset is " +
                location() + ".");
        }
        reach = skill->m_range;
    }
    // With a body radius of 0.5 and a reach of 6, objects up to 6.5 away qualify.
    const float limit = source.BodyRadius() + reach;

    GeneraterHandler_Custom* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (GeneraterHandler_Custom* generater : CombatToBattle::Get().AllGeneraters()) {
        Controller_Base* owner = generater->Owner();
        // Must come before the team test, which dereferences the owner.
        if (owner == nullptr) continue;
        if (owner == &source && !m_includeOwnerGenerater) continue;
        if (!ActorHelper::CheckTeam(m_faction, source, *owner, info)) continue;
        const float distance = generater->Get_OuterDistance(source);
        // The strict comparison keeps the earlier of two equals: at distances 7, 5 and 5 with a
        // limit of 6.5, the second object wins.
        if (distance < nearestDistance && distance <= limit) {
            nearest = generater;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace Quor
