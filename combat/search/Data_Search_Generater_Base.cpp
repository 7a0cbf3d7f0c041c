/*
 * Loads the owner-to-source relation that both object searches test.
 */
#include "combat/search/Data_Search_Generater_Base.h"

namespace Quor {

void Data_Search_Generater_Base::Read(engine::JsonReader& r) {
    r.Field("m_faction", m_faction);
}

}  // namespace Quor
