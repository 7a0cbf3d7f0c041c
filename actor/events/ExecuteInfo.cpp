#include "actor/events/ExecuteInfo.h"

#include "data/items/Slot_Handler_Armor.h"

namespace Quor {

const ExecuteInfo::Info ExecuteInfo::Info::m_nullInfo{};

const Data::IFormulaArmor* ExecuteInfo::Info::FormulaArmor() const {
    return m_slot_handler_armor;
}

int ExecuteInfo::ExecuteResult::Get_TargetsCount(const std::function<bool(Controller_Base*)>& onCheck) const {
    if (!onCheck) return static_cast<int>(m_list_target.size());
    int count = 0;
    for (const ActorHandle& target : m_list_target) {
        Controller_Base* unit = target.Unit();
        if (unit != nullptr && onCheck(unit)) ++count;
    }
    return count;
}

}  // namespace Quor
