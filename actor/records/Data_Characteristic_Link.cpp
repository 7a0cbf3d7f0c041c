/*
 * Loads the base trait, then what is diverted, how much and to whom. The search asset is read for
 * both search types, even when the partner is the creator.
 */
#include "actor/records/Data_Characteristic_Link.h"

#include "data/records/DataReadHelper.h"

namespace Quor {

void Data_Characteristic_Link::Read(engine::JsonReader& r) {
    Data_Characteristic_Base::Read(r);
    r.Field("m_linkType", m_linkType);
    Data::DataReadHelper::CommonValue(r, "m_commonValue_linkValue", m_commonValue_linkValue);
    r.Field("m_searchType", m_searchType);
    r.Field("m_data_judge_simple", m_data_judge_simple);
    r.Field("m_data_searchTarget", m_data_searchTarget);
}

}  // namespace Quor
