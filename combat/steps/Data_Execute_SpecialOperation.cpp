/*
 * Rolls one chance for the whole step and, when it succeeds, runs each listed operation with the
 * same source, target and record. It also holds the error helpers of the operations' base class,
 * which throw NotImplementedError for a type that does not match or a part that is not built.
 */
#include "combat/steps/Data_Execute_SpecialOperation.h"

#include <memory>

#include "combat/skills/Data_Skill_Base.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/DataReadHelper.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/Random.h"

namespace Quor {

void Data_Execute_SpecialOperation::Item::Read(engine::JsonReader& r) {
    r.Field("m_data_specialOperation", m_data_specialOperation);
}

void Data_Execute_SpecialOperation::Read(engine::JsonReader& r) {
    Data_Execute_Base::Read(r);
    Data::DataReadHelper::CommonValue(r, "m_commonValue", m_commonValue);
    r.Field("m_list_item", m_list_item);
}

void Data_Execute_SpecialOperation::Do(Controller_Base& source, Controller_Base* target,
                                       ExecuteInfo::Info& info) const {
    // The cast yields null when the record has no skill or one of another class, and the chance is
    // then evaluated with a null skill.
    const auto* skill = dynamic_cast<const Data_Skill_Base*>(info.m_data_skill);
    const float chance = m_commonValue.Get_Value(skill, info.m_slot_handler_armor);
    // Equality passes, so a chance of 1 never fails. With 0.3, a draw of 0.5 stops the step and a
    // draw of 0.2 runs it.
    if (chance < engine::Random::value()) return;
    for (const Item& item : m_list_item) {
        // An unset reference is skipped and the rest of the list still runs.
        if (const std::shared_ptr<Data_SpecialOperation_Base> operation = item.m_data_specialOperation.Get())
            operation->Operation(source, target, *this, info);
    }
}

std::string Data_SpecialOperation_Base::TextForm() const {
    return typeName() + " \"" + (location().empty() ? name() : location()) + "\"";
}

void Data_SpecialOperation_Base::ThrowTypeCannotMatch(int type) {
    throw Data::NotImplementedError("<Do> error,reason:operation type cannot match,the type is " +
                                    std::to_string(type) + ".");
}

void Data_SpecialOperation_Base::ThrowNotBuilt(const std::string& part) const {
    throw Data::NotImplementedError("<Operation> error,reason:" + part + " is not part of the game yet," +
                                    TextForm() + ".");
}

}  // namespace Quor
