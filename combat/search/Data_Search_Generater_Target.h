// The search of one generated object: the live object nearest to the source within the skill's range (or a
// distance of its own), whose owner stands in the faction's relation to the source.
//
// The recast operation and the removal of generated objects use it. The candidates are the live objects of
// the spawn registry in its order (CombatToBattle::AllGeneraters); the distance is the object's outer
// distance to the source (GeneraterHandler_Base::Get_OuterDistance). A shared read-only asset of the package.
#pragma once

#include "actor/events/ExecuteInfo.h"
#include "combat/search/Data_Search_Generater_Base.h"
#include "engine/assets/JsonReader.h"

namespace Quor {

class Controller_Base;
class GeneraterHandler_Custom;

class Data_Search_Generater_Target : public Data_Search_Generater_Base {
  public:
    void Read(engine::JsonReader& reader) override;

    // The object nearest to the source whose outer distance is at most the source's body radius plus the
    // reach (`m_searchDistance` when overriding, else the range of the run's skill); among equal distances
    // the first in the registry's order. Objects of the source are passed over unless
    // `m_includeOwnerGenerater`, objects whose owner fails the team test always, and so are objects without
    // an owner. Null when none qualifies. Without overriding, a run with no skill raises
    // std::invalid_argument naming this asset.
    GeneraterHandler_Custom* Search(Controller_Base& source, ExecuteInfo::Info& info) const;

    bool m_includeOwnerGenerater = true;  // the source's own objects count
    bool m_overrideSearchDistance = false;
    float m_searchDistance = 1;  // the reach when overriding; else the skill's range
};

}  // namespace Quor
