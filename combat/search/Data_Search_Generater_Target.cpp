#include "combat/search/Data_Search_Generater_Target.h"

namespace Quor {

void Data_Search_Generater_Target::Read(engine::JsonReader& r) {
    Data_Search_Generater_Base::Read(r);
    r.Field("m_includeOwnerGenerater", m_includeOwnerGenerater);
    r.Field("m_overrideSearchDistance", m_overrideSearchDistance);
    r.Field("m_searchDistance", m_searchDistance);
}

}  // namespace Quor
