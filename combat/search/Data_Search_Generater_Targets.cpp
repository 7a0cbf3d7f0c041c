#include "combat/search/Data_Search_Generater_Targets.h"

#include "data/records/DataReadHelper.h"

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

}  // namespace Quor
