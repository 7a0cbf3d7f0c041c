// The search of several combat units: the live units of the whole field (or of an area shape), filtered
// by owner, identity, summons and faction, then cut to a count at random or by a rule.
//
// Execute steps of search type 检索 use it. The result goes into a pooled temporary list that the caller
// gives back; a cut by rule leaves the list in rank order, best first (the execute pipeline visits it last
// to first), a cut at random keeps the survivors in their order. Not reentrant: the rule cut uses the rule
// engine's shared scratch state. A shared read-only asset of the package.
#pragma once

#include <array>
#include <cstdint>

#include "actor/events/ExecuteInfo.h"
#include "actor/unit/ActorHelper.h"
#include "combat/indicators/Data_Indicator_Base.h"
#include "combat/search/Data_Search_Base.h"
#include "combat/search/SearchRules.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/TempList.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor {

class Controller_Base;

class Data_Search_Targets : public Data_Search_Base {
  public:
    // Where the candidates come from: inside the area shape `m_data_indicator`, or the whole field.
    enum class SearchWay : std::uint8_t { 框选器 = 0, 全场检索 = 1 };
    friend constexpr auto QuorEnumMembers(SearchWay) {
        return std::array{QUOR_ENUM_MEMBER(SearchWay, 框选器), QUOR_ENUM_MEMBER(SearchWay, 全场检索)};
    }

    void Read(engine::JsonReader& reader) override;

    // Fills `list_target` (taken from the pool when null, emptied otherwise; the caller recycles it) with
    // the found units: every live unit (全场检索) or those the area shape finds (框选器), filtered and cut
    // alike. 框选器 without a shape raises engine::AssetError naming this asset; another way
    // Data::NotImplementedError.
    void Search(Controller_Base& source, ExecuteInfo::Info& info,
                Tools::TempList<Controller_Base*>::Handle& list_target) const;

    SearchWay m_searchWay = SearchWay::框选器;
    engine::AssetRef<Data_Indicator_Base> m_data_indicator;  // the area shape of 框选器
    bool m_noCheck = false;
    bool m_includeOwner = false;
    bool m_onlyOwnerSummoned = false;
    ActorHelper::ActorFaction m_faction = ActorHelper::ActorFaction::友方阵营;
    ActorHelper::ActorIdentity m_identity = kAllIdentities;
    bool m_limitRandom = true;
    SearchRules m_limitRule = SearchRules::距离最近;
    Tools::ValueHelper::CommonValue m_commonValue_searchCountLimit;  // truncated; 0 or less keeps all
};

}  // namespace Quor
