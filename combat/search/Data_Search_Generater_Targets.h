// The search of several generated objects: the live objects of the whole field (or of an area shape),
// filtered by owner and faction, then cut to a count at random.
//
// The recast operation and the removal of generated objects use it. Its result is SearchTargetHelper's
// shared object list, valid until the next such search. A shared read-only asset of the package.
#pragma once

#include <vector>

#include "actor/events/ExecuteInfo.h"
#include "combat/indicators/Data_Indicator_Base.h"
#include "combat/search/Data_Search_Generater_Base.h"
#include "combat/search/Data_Search_Targets.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor {

class Controller_Base;
class GeneraterHandler_Custom;

class Data_Search_Generater_Targets : public Data_Search_Generater_Base {
  public:
    void Read(engine::JsonReader& reader) override;

    // Empties SearchTargetHelper::m_list_generaterHandler and fills it with the live objects of the spawn
    // registry (全场检索) or those the area shape finds (框选器), in that order. Unless `m_noCheck`, objects
    // without an owner, objects of others with `m_onlyOwnerGenerater`, objects of the source without
    // `m_includeOwnerGenerater` and objects whose owner fails the team test leave it, the survivors keeping
    // their order; then, with a count limit of 1 or more (truncated), objects at random places leave until
    // that many remain. 框选器 without a shape raises engine::AssetError naming this asset; another way
    // Data::NotImplementedError.
    std::vector<GeneraterHandler_Custom*>& Search(Controller_Base& source, ExecuteInfo::Info& info) const;

    Data_Search_Targets::SearchWay m_searchWay = Data_Search_Targets::SearchWay::框选器;
    engine::AssetRef<Data_Indicator_Base> m_data_indicator;  // the area shape of 框选器
    bool m_noCheck = false;
    bool m_onlyOwnerGenerater = false;                               // only the source's own objects
    bool m_includeOwnerGenerater = true;                             // the source's own objects count
    Tools::ValueHelper::CommonValue m_commonValue_searchCountLimit;  // truncated; 0 or less keeps all
};

}  // namespace Quor
