/*
 * Builds a list of units in three steps: gather them from the field or an area shape, filter them
 * in place, then cut the list to a count. The random cut works on the caller's list directly. The
 * cut by rule moves the units into SearchTargetHelper's static list and draws the best one back
 * out per round, so it overwrites whatever an earlier search left there. The count is applied
 * after the filter, so refused units never use up a place.
 */
#include "combat/search/Data_Search_Targets.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "actor/kinds/Controller_Summoned.h"
#include "actor/unit/Controller_Base.h"
#include "combat/seams/CombatToBattle.h"
#include "combat/search/SearchTargetHelper.h"
#include "combat/skills/Data_Skill_Base.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/DataReadHelper.h"
#include "data/records/NotImplementedError.h"
#include "engine/assets/AssetError.h"

namespace Quor {
namespace {

using Identity = ActorHelper::ActorIdentity;
using State = ActorHelper::ActorState;

// A summoned unit whose master is someone other than `source`.
bool IsOthersSummon(const Controller_Base& unit, const Controller_Base& source) {
    // Units of other identities are never counted as someone else's summon, so m_onlyOwnerSummoned
    // removes foreign summons but leaves ordinary units in. A summon whose master is null differs
    // from the source and counts as foreign.
    if (unit.Identity() != Identity::召唤物级) return false;
    const auto* summoned = dynamic_cast<const Controller_Summoned*>(&unit);
    return summoned != nullptr && summoned->Master() != &source;
}

}  // namespace

void Data_Search_Targets::Read(engine::JsonReader& r) {
    Data_Search_Base::Read(r);
    r.Field("m_searchWay", m_searchWay);
    r.Field("m_data_indicator", m_data_indicator);
    r.Field("m_noCheck", m_noCheck);
    r.Field("m_includeOwner", m_includeOwner);
    r.Field("m_onlyOwnerSummoned", m_onlyOwnerSummoned);
    r.Field("m_faction", m_faction);
    r.Field("m_identity", m_identity);
    r.Field("m_limitRandom", m_limitRandom);
    r.Field("m_limitRule", m_limitRule);
    Data::DataReadHelper::CommonValue(r, "m_commonValue_searchCountLimit", m_commonValue_searchCountLimit);
}

void Data_Search_Targets::Search(Controller_Base& source, ExecuteInfo::Info& info,
                                 Tools::TempList<Controller_Base*>::Handle& list_target) const {
    if (!list_target) list_target = Tools::TempList<Controller_Base*>::Get();
    std::vector<Controller_Base*>& list = *list_target;
    list.clear();

    switch (m_searchWay) {
        case SearchWay::全场检索: {
            const std::vector<Controller_Base*>& actors = CombatToBattle::Get().AllActors();
            // A copy is taken because the filter and the cuts erase entries, which must not reach
            // the registry's own list.
            list.assign(actors.begin(), actors.end());
            break;
        }
        case SearchWay::框选器: {
            // The local shared pointer keeps the shape alive for the whole GetActors call.
            const std::shared_ptr<Data_Indicator_Base> indicator = m_data_indicator.Get();
            if (indicator == nullptr) {
                throw engine::AssetError(
                    location(), "the search way 框选器 needs an area shape,but m_data_indicator is empty");
            }
            indicator->GetActors(source, list, info);
            break;
        }
        default:
            throw Data::NotImplementedError(
                "<Data_Search_Targets> error,reason:cannot match the search way,"
                "the way is " +
                std::to_string(static_cast<int>(m_searchWay)) + ".");
    }

    // m_noCheck switches off all four tests together, the owner test included: a source that was
    // gathered then stays even when m_includeOwner is false. The count limit still applies.
    if (!m_noCheck) {
        // Removing in place keeps the survivors' order, as a walk from the last entry to the first would.
        std::erase_if(list, [&](Controller_Base* unit) {
            if (unit == &source && !m_includeOwner) return true;
            // A bit test: sharing one identity bit with the mask is enough to stay.
            if ((unit->Identity() & m_identity) == Identity{}) return true;
            if (m_onlyOwnerSummoned && IsOthersSummon(*unit, source)) return true;
            return !ActorHelper::CheckTeam(m_faction, source, *unit, info);
        });
    }

    const auto* skill = dynamic_cast<const Data_Skill_Base*>(info.m_data_skill);
    const float limit = m_commonValue_searchCountLimit.Get_Value(skill, info.m_slot_handler_armor);
    // Truncated toward zero; below 1 (or not a number) keeps everyone.
    if (!(limit >= 1.0f)) return;
    // A limit of 3.7 keeps 3 of 10 units, and keeps both when only 2 are left.
    const std::size_t count = SearchTargetHelper::LimitedCount(limit, list.size());

    if (m_limitRandom) {
        SearchTargetHelper::CutAtRandom(list, count);
        return;
    }

    // By rule: the candidates are ranked one at a time, best first.
    std::vector<Controller_Base*>& candidates = SearchTargetHelper::m_list_target;
    // Get_BestTarget looks only at the shared list, so the units move there and the caller's list
    // starts again as the ranked result.
    candidates.assign(list.begin(), list.end());
    list.clear();
    // Removing each winner lets the next round find the runner-up: with healths 40, 10, 25, a
    // count of 2 and 生命值最小, the result is 10, then 25. Initial has to run every round, or the
    // running best of 10 would remain and the unit already removed would be returned again.
    for (std::size_t round = 0; round < count; ++round) {
        SearchTargetHelper::Initial(m_limitRule);
        Controller_Base* best = nullptr;
        if (!m_usePriority) {
            // This overload falls back to the source by itself, so the source can fill a round in
            // which the rule takes nobody.
            best = SearchTargetHelper::Get_BestTarget(source, kAllIdentities, State::任意状态);
        } else {
            for (Identity identity : m_list_priority_identity) {
                for (State state : m_list_priority_state) {
                    // The five-argument form has no fallback to the source, so null here means
                    // only that this pair found nobody. The 0 lifts the distance limit.
                    best = SearchTargetHelper::Get_BestTarget(source, source, 0, identity, state);
                    if (best != nullptr) break;
                }
                if (best != nullptr) break;
            }
            // The source as the last resort only once every pair has failed, so that a source kept in
            // the list never outranks a candidate that a later pair would have found.
            if (best == nullptr &&
                std::find(candidates.begin(), candidates.end(), &source) != candidates.end()) {
                best = &source;
                SearchTargetHelper::m_target = best;
            }
        }
        // With no match among the remaining units, later rounds would fail too, so the result may
        // be shorter than the count.
        if (best == nullptr) break;
        // The winner came from this list, so the find succeeds. Erasing keeps the order of the
        // rest, on which the tie-breaks depend.
        candidates.erase(std::find(candidates.begin(), candidates.end(), best));
        list.push_back(best);
    }
}

}  // namespace Quor
