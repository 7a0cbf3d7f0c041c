/*
 * Loads the priority switch and both ranking lists, whose order is the order of preference.
 */
#include "combat/search/Data_Search_Base.h"

namespace Quor {

void Data_Search_Base::Read(engine::JsonReader& r) {
    r.Field("m_usePriority", m_usePriority);
    r.Field("m_list_priority_identity", m_list_priority_identity);
    r.Field("m_list_priority_state", m_list_priority_state);
}

}  // namespace Quor
