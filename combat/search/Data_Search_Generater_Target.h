// The search of one generated object: the live object nearest to the source within the skill's range
// (or a distance of its own), whose owner stands in the faction's relation to the source.
//
// The search itself comes with the generated objects (it measures an object's outer distance to the
// source and reads its owner); the record is read now so that assets naming it load. A shared read-only
// asset of the package.
#pragma once

#include "combat/search/Data_Search_Generater_Base.h"
#include "engine/assets/JsonReader.h"

namespace Quor {

class Data_Search_Generater_Target : public Data_Search_Generater_Base {
  public:
    void Read(engine::JsonReader& reader) override;

    bool m_includeOwnerGenerater = true;  // the source's own objects count
    bool m_overrideSearchDistance = false;
    float m_searchDistance = 1;  // the reach when overriding; else the skill's range
};

}  // namespace Quor
