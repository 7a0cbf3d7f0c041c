/*
 * Collects generated objects in three steps: gather candidates from the whole field or an area
 * shape, filter them by owner and team, then cut the rest to a count at random. Filtering comes
 * before the cut, so the limit counts only objects that qualify. All steps work on one shared
 * list, which is also the result.
 */
#include "combat/search/Data_Search_Generater_Targets.h"

#include <memory>
#include <string>

#include "actor/unit/Controller_Base.h"
#include "combat/generated/GeneraterHandler_Custom.h"
#include "combat/seams/CombatToBattle.h"
#include "combat/search/SearchTargetHelper.h"
#include "combat/skills/Data_Skill_Base.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/DataReadHelper.h"
#include "data/records/NotImplementedError.h"
#include "engine/assets/AssetError.h"

namespace Quor {

void Data_Search_Generater_Targets::Read(engine::JsonReader& r) {
    Data_Search_Generater_Base::Read(r);
    r.Field("m_searchWay", m_searchWay);
    r.Field("m_data_indicator", m_data_indicator);
    r.Field("m_noCheck", m_noCheck);
    r.Field("m_onlyOwnerGenerater", m_onlyOwnerGenerater);
    r.Field("m_includeOwnerGenerater", m_includeOwnerGenerater);
    Data::DataReadHelper::CommonValue(r, "m_commonValue_searchCountLimit", m_commonValue_searchCountLimit);
}

std::vector<GeneraterHandler_Custom*>& Data_Search_Generater_Targets::Search(Controller_Base& source,
                                                                             ExecuteInfo::Info& info) const {
    // A reference, so clearing it also empties what an earlier search returned. Both exceptions of
    // the switch below leave it empty.
    std::vector<GeneraterHandler_Custom*>& list = SearchTargetHelper::m_list_generaterHandler;
    list.clear();

    using SearchWay = Data_Search_Targets::SearchWay;
    switch (m_searchWay) {
        case SearchWay::全场检索: {
            const std::vector<GeneraterHandler_Custom*>& generaters = CombatToBattle::Get().AllGeneraters();
            // Copied because the later steps erase entries, which must not touch the registry's
            // own list.
            list.assign(generaters.begin(), generaters.end());
            break;
        }
        case SearchWay::框选器: {
            const std::shared_ptr<Data_Indicator_Base> indicator = m_data_indicator.Get();
            if (indicator == nullptr) {
                throw engine::AssetError(
                    location(), "the search way 框选器 needs an area shape,but m_data_indicator is empty");
            }
            indicator->GetGeneraters(source, list, info);
            break;
        }
        default:
            throw Data::NotImplementedError(
                "<Data_Search_Generater_Targets> error,reason:cannot match the search way,the way is " +
                std::to_string(static_cast<int>(m_searchWay)) + ".");
    }

    // Skipping this drops the owner and team tests together, but the count limit below still
    // applies.
    if (!m_noCheck) {
        // Removing in place keeps the survivors' order, as a walk from the last entry to the first would.
        std::erase_if(list, [&](GeneraterHandler_Custom* generater) {
            Controller_Base* owner = generater->Owner();
            if (owner == nullptr) return true;
            // Setting m_onlyOwnerGenerater while m_includeOwnerGenerater is off leaves nothing,
            // since this line removes the objects of others and the next the source's own. Own
            // objects that stay must still pass the team test.
            if (m_onlyOwnerGenerater && owner != &source) return true;
            if (!m_includeOwnerGenerater && owner == &source) return true;
            return !ActorHelper::CheckTeam(m_faction, source, *owner, info);
        });
    }

    // Unlike in the single-object search, a run without a skill is no error here: the null pointer
    // is handed on to the limit's calculation.
    const auto* skill = dynamic_cast<const Data_Skill_Base*>(info.m_data_skill);
    const float limit = m_commonValue_searchCountLimit.Get_Value(skill, info.m_slot_handler_armor);
    // Truncated toward zero; below 1 (or not a number) keeps everyone.
    if (!(limit >= 1.0f)) return list;
    // With a limit of 2.7 and five objects left, two stay and three leave at random.
    SearchTargetHelper::CutAtRandom(list, SearchTargetHelper::LimitedCount(limit, list.size()));
    return list;
}

}  // namespace Quor
