/*
 * Loads the starting quest ids and the quest records from JSON.
 */
#include "data/records/Data_Config_Quest.h"

namespace Quor::Data {

void Data_Config_Quest::Read(engine::JsonReader& r) {
    r.Field("m_list_initialQuestId", m_list_initialQuestId);
    r.Field("m_list_allDataQuest", m_list_allDataQuest);
}

}  // namespace Quor::Data
