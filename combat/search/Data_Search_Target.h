// The search of one combat unit: the best live unit of a faction by a rule, measured from the source, its
// master or a given target, within a distance.
//
// Execute steps of search type 检索, the skill component's first target and the link trait use it. The
// candidates are the live units of the spawn registry in its order (CombatToBattle::AllActors), less the
// source unless `m_includeOwner`, less those the team test refuses; the rule and its tie-breaks are
// SearchTargetHelper's. Distances are edge distances (centres less both radii). Not reentrant: the rule
// engine's scratch state is shared by every search. A shared read-only asset of the package.
#pragma once

#include <array>
#include <cstdint>

#include "actor/events/ExecuteInfo.h"
#include "actor/unit/ActorHelper.h"
#include "combat/search/Data_Search_Base.h"
#include "combat/search/SearchRules.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor {

class Controller_Base;

class Data_Search_Target : public Data_Search_Base {
  public:
    // Where distances are measured from: the source, the source's master, or the target passed in.
    enum class StartPoint : std::uint8_t { 自身 = 0, 召唤者 = 1, 目标 = 2 };
    friend constexpr auto QuorEnumMembers(StartPoint) {
        return std::array{QUOR_ENUM_MEMBER(StartPoint, 自身), QUOR_ENUM_MEMBER(StartPoint, 召唤者),
                          QUOR_ENUM_MEMBER(StartPoint, 目标)};
    }

    void Read(engine::JsonReader& reader) override;

    // The search within `m_commonValue_distance`, read for the run's skill and armour piece.
    Controller_Base* Search(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) const;
    // The search within `searchDistance` (0 or less: any distance). Null when nobody qualifies, and for
    // the start point 目标 without a target. The start point 召唤者 for a source that is not a summoned
    // unit, or a start point outside the table, raises Data::NotImplementedError.
    Controller_Base* Search(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info,
                            float searchDistance) const;

    StartPoint m_startPoint = StartPoint::自身;
    SearchRules m_searchRules = SearchRules::距离最近;
    bool m_includeOwner = false;
    ActorHelper::ActorFaction m_faction = ActorHelper::ActorFaction::友方阵营;
    Tools::ValueHelper::CommonValue m_commonValue_distance;  // 0 or less: unlimited
};

}  // namespace Quor
