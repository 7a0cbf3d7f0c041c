/*
 * Loads skill combos and decides whether one can start, asking the optional condition first and
 * then each item's handler.
 */
#include "combat/skills/SkillCombo.h"

#include <stdexcept>
#include <string>

#include "combat/skills/SkillHandler_Base.h"

namespace Quor {

void SkillCombo::ComboItem::Read(engine::JsonReader& r) {
    r.Field("m_waitTime", m_waitTime);
    r.Field("m_data_skill", m_data_skill);
}

std::shared_ptr<Data_Skill_Base> SkillCombo::ComboItem::Data_Skill() const {
    // Read never fills the copy, so freshly loaded items use the authored asset.
    return m_data_skill_copy ? m_data_skill_copy : m_data_skill.Get();
}

void SkillCombo::Read(engine::JsonReader& r) {
    r.Field("m_comboType", m_comboType);
    r.Field("m_priority", m_priority);
    r.Field("m_data_judge", m_data_judge);
    r.Field("m_list_comboItem", m_list_comboItem);
}

bool SkillCombo::Get_Success(Controller_Base& owner, const HandlerOf& handlerOf) const {
    if (const std::shared_ptr<Data_Judge_SkillCombo> judge = m_data_judge.Get()) {
        // A refusal here skips the items, so their data errors go unreported on that call.
        if (!judge->GetResult(owner)) return false;
    }
    for (std::size_t i = 0; i < m_list_comboItem.size(); ++i) {
        const std::shared_ptr<Data_Skill_Base> skill = m_list_comboItem[i].Data_Skill();
        if (!skill)
            throw std::out_of_range("SkillCombo: item " + std::to_string(i) + " of the combo holds no skill");
        // An empty handlerOf counts as finding no handler; calling it would throw
        // std::bad_function_call instead.
        SkillHandler_Base* handler = handlerOf ? handlerOf(skill->Id()) : nullptr;
        if (handler == nullptr) {
            throw std::out_of_range("SkillCombo: the owner has no skill handler for the skill " +
                                    std::to_string(skill->Id()));
        }
        // With two items, a refusal by the first returns before the second is even looked up.
        if (!handler->AutoCheck()) return false;
    }
    return true;
}

}  // namespace Quor
