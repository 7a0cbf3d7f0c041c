// The search of several generated objects: the live objects of the whole field (or of an area shape),
// filtered by owner and faction, then cut to a count at random.
//
// The search itself comes with the generated objects (it reads an object's owner); the record is read now
// so that assets naming it load. Its result will be SearchTargetHelper's shared object list, valid until
// the next such search. A shared read-only asset of the package.
#pragma once

#include <array>
#include <cstdint>

#include "combat/search/Data_Search_Generater_Base.h"
#include "combat/search/Data_Search_Targets.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor {

class Data_Search_Generater_Targets : public Data_Search_Generater_Base {
  public:
    void Read(engine::JsonReader& reader) override;

    Data_Search_Targets::SearchWay m_searchWay = Data_Search_Targets::SearchWay::框选器;
    engine::AssetRef<Data::SoDataBase> m_data_indicator;  // a Data_Indicator_Base, for 框选器
    bool m_noCheck = false;
    bool m_onlyOwnerGenerater = false;                               // only the source's own objects
    bool m_includeOwnerGenerater = true;                             // the source's own objects count
    Tools::ValueHelper::CommonValue m_commonValue_searchCountLimit;  // truncated; 0 or less keeps all
};

}  // namespace Quor
