/*
 * Evaluates the time and count of a named note, checks the name, and passes the operation to the
 * target's note manager. An empty or dead target returns before the name check, so a blank name
 * raises no error there.
 */
#include "combat/steps/Data_Execute_State_Note.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "actor/unit/Controller_Base.h"
#include "combat/states/StateManager_Note.h"
#include "data/formulas/FormulaHelper.h"

namespace Quor {

void Data_Execute_State_Note::Read(engine::JsonReader& r) {
    Data_Execute_State_Base::Read(r);
    r.Field("m_noteID", m_noteID);
    r.Field("m_ignoreTime", m_ignoreTime);
    r.Field("m_container_formula_time", m_container_formula_time);
    r.Field("m_maxCount", m_maxCount);
    r.Field("m_container_formula_count", m_container_formula_count);
}

void Data_Execute_State_Note::Do(Controller_Base& source, Controller_Base* target,
                                 ExecuteInfo::Info& info) const {
    if (target == nullptr || !target->Alive()) return;
    float time = 1;
    if (!m_ignoreTime)
        Data::FormulaHelper::GetContainerResult(m_container_formula_time, &source, target, info, time);
    float count = 0;
    Data::FormulaHelper::GetContainerResult(m_container_formula_count, &source, target, info, count);
    // 2.5 becomes 3, while 0.2, 0 and -3 all become 1. With 1.0f as the first argument, std::max
    // also turns a NaN result into 1.
    count = std::max(1.0f, std::ceil(count));
    // all_of is true for an empty string, so an empty id counts as blank. The unsigned char
    // parameter matters because isspace is undefined for negative values other than EOF.
    const bool blank =
        std::all_of(m_noteID.begin(), m_noteID.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    // Thrown ahead of the manager lookup, so the data error shows even on a target without a note
    // manager.
    if (blank) ThrowDataError("stateHandler_note noteID == null or white space.");
    StateManager_Note* manager = StateManager_Note::Of(*target);
    if (manager == nullptr) return;
    switch (m_stateOperation) {
        case StateOperation::增加:
            manager->Add(m_noteID, *this, time, count, info);
            break;
        case StateOperation::减少:
            manager->RemoveCount(m_noteID, count);
            break;
        case StateOperation::移除:
            manager->RemoveAll(m_noteID);
            break;
    }
}

}  // namespace Quor
