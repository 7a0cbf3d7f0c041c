/*
 * Loads the targeting and condition fields that ExecuteHelper reads at dispatch, and supplies the
 * default repeat count and interval for kinds that override neither.
 */
#include "combat/execute/Data_Execute_Base.h"

#include "actor/records/Data_Check_Target.h"
#include "combat/judges/Data_Judge_Execute_List.h"
#include "combat/judges/Data_Judge_Execute_Target.h"

namespace Quor {

void Data_Execute_Base::Read(engine::JsonReader& r) {
    r.Field("m_searchType", m_searchType);
    r.Field("m_inputOwner", m_inputOwner);
    r.Field("m_data_search", m_data_search);
    r.Field("m_data_check_target", m_data_check_target);
    r.Field("m_list_judge_execute_list_before", m_list_judge_execute_list_before);
    r.Field("m_list_judge_execute_target_before", m_list_judge_execute_target_before);
    r.Field("m_list_judge_execute_target_after", m_list_judge_execute_target_after);
}

std::int32_t Data_Execute_Base::Get_ExecuteCount(Controller_Base&, Controller_Base*,
                                                 ExecuteInfo::Info&) const {
    return 1;
}

float Data_Execute_Base::Get_ExecuteInterval() const {
    // Has no effect at the default count, which runs at once. A kind returning 3 runs waits 0.1
    // seconds before each, the first included.
    return EXECUTE_INTERVAL_MIN;
}

}  // namespace Quor
