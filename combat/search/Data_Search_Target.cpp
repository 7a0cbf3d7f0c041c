/*
 * Picks one unit in three stages: a rule is armed in SearchTargetHelper, the candidates are
 * gathered into that helper's static list, and one or more ranking passes leave the winner in its
 * static result. The shorter Search only works out the distance and hands over to the longer one,
 * which does the work. Arming comes first because it also wipes the result of the previous search.
 * Everything between arming and the final return relies on that shared state, so no other search
 * may run in between.
 */
#include "combat/search/Data_Search_Target.h"

#include "actor/kinds/Controller_Summoned.h"
#include "actor/unit/Controller_Base.h"
#include "combat/seams/CombatToBattle.h"
#include "combat/search/SearchTargetHelper.h"
#include "combat/skills/Data_Skill_Base.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/DataReadHelper.h"
#include "data/records/NotImplementedError.h"

namespace Quor {
namespace {

// Where the search measures from; null when there is no such unit (目标 without a target, a summon whose
// master's object is gone).
const Controller_Base* StartPointOf(Data_Search_Target::StartPoint startPoint, Controller_Base& source,
                                    Controller_Base* target) {
    using StartPoint = Data_Search_Target::StartPoint;
    // Two failures are kept apart: a missing unit comes back as null and ends the search quietly,
    // while a source that is not summoned, or a value outside the enum, leaves the switch and
    // meets the throw.
    switch (startPoint) {
        case StartPoint::自身:
            return &source;
        case StartPoint::召唤者:
            if (const auto* summoned = dynamic_cast<const Controller_Summoned*>(&source)) {
                return summoned->Master();
            }
            break;
        case StartPoint::目标:
            return target;
    }
    throw Data::NotImplementedError(
        "<Search> error,reason:start point is summoned's owner,but this actor is not summoned.");
}

}  // namespace

void Data_Search_Target::Read(engine::JsonReader& r) {
    Data_Search_Base::Read(r);
    r.Field("m_startPoint", m_startPoint);
    r.Field("m_searchRules", m_searchRules);
    r.Field("m_includeOwner", m_includeOwner);
    r.Field("m_faction", m_faction);
    Data::DataReadHelper::CommonValue(r, "m_commonValue_distance", m_commonValue_distance);
}

Controller_Base* Data_Search_Target::Search(Controller_Base& source, Controller_Base* target,
                                            ExecuteInfo::Info& info) const {
    // The cast gives null when the run carries no skill data or data of another kind, and the
    // distance is then read without a skill.
    const auto* skill = dynamic_cast<const Data_Skill_Base*>(info.m_data_skill);
    return Search(source, target, info, m_commonValue_distance.Get_Value(skill, info.m_slot_handler_armor));
}

Controller_Base* Data_Search_Target::Search(Controller_Base& source, Controller_Base* target,
                                            ExecuteInfo::Info& info, float searchDistance) const {
    // An unknown rule throws here, before the candidate list is touched.
    SearchTargetHelper::Initial(m_searchRules);
    const Controller_Base* startPoint = StartPointOf(m_startPoint, source, target);
    if (startPoint == nullptr) return nullptr;

    std::vector<Controller_Base*>& candidates = SearchTargetHelper::m_list_target;
    candidates.clear();
    for (Controller_Base* actor : CombatToBattle::Get().AllActors()) {
        // Passing this check does not make the source a sure candidate: the team test still
        // applies to it, and 距离最近 measured from 自身 still skips it as the start point.
        if (actor == &source && !m_includeOwner) continue;
        if (!ActorHelper::CheckTeam(m_faction, source, *actor, info)) continue;
        candidates.push_back(actor);
    }

    if (!m_usePriority) {
        SearchTargetHelper::Get_BestTarget(source, *startPoint, searchDistance, kAllIdentities,
                                           ActorHelper::ActorState::任意状态);
    } else {
        // The first (identity, state) pair that yields anyone ends the search; nothing was taken before
        // it, so the rule's running best is still the initial one.
        for (ActorHelper::ActorIdentity identity : m_list_priority_identity) {
            // Identity is the outer loop, so identities A, B with states x, y are tried as A-x,
            // A-y, B-x, B-y. A distant match for A-x therefore beats a near one for A-y.
            for (ActorHelper::ActorState state : m_list_priority_state) {
                if (SearchTargetHelper::Get_BestTarget(source, *startPoint, searchDistance, identity,
                                                       state)) {
                    return SearchTargetHelper::m_target;
                }
            }
        }
    }
    // Still null when no candidate was taken, which includes a priority search whose identity or
    // state list is empty.
    return SearchTargetHelper::m_target;
}

}  // namespace Quor
