/*
 * Fills a formula container from JSON, with one Read for each level of nesting: container,
 * formula, item. The values are stored as read, and FormulaHelper interprets them later.
 */
#include "data/formulas/Container_Formula.h"

namespace Quor::Data {

Container_Formula Container_Formula::Simple(float simpleValue) {
    Container_Formula container;
    // Set explicitly so that the result does not depend on the member's default; in this mode
    // evaluation returns m_simpleValue and ignores the formula list.
    container.m_simpleMode = true;
    container.m_simpleValue = simpleValue;
    return container;
}

void Container_Formula::Read(engine::JsonReader& r) {
    r.Field("m_simpleMode", m_simpleMode);
    r.Field("m_simpleValue", m_simpleValue);
    r.Field("m_list_formula", m_list_formula);
}

void Container_Formula::Formula::Read(engine::JsonReader& r) {
    r.Field("m_list_item", m_list_item);
    r.Field("m_calculateSymbol", m_calculateSymbol);
    r.Field("m_data_judge_simple", m_data_judge_simple);
}

void Container_Formula::Formula::Item::Read(engine::JsonReader& r) {
    // The operand type does not limit what is read: fields that this type ignores are requested
    // too, so unused authored values are still loaded.
    r.Field("m_valueType", m_valueType);
    r.Field("m_calculateSymbol", m_calculateSymbol);
    r.Field("m_propertyType", m_propertyType);
    r.Field("m_stateType_onlyCount", m_stateType_onlyCount);
    r.Field("m_stateType_onlyTime", m_stateType_onlyTime);
    r.Field("m_data_execute", m_data_execute);
    r.Field("m_data_check_target", m_data_check_target);
    r.Field("m_armorPropertyType", m_armorPropertyType);
    r.Field("m_eventType", m_eventType);
    InlineObject::Field(r, "m_skillFilter", m_skillFilter, "SkillFilter");
    r.Field("m_soData_state", m_soData_state);
    r.Field("m_string", m_string);
    r.Field("m_boolean", m_boolean);
    r.Field("m_float", m_float);
    r.Field("m_float2", m_float2);
    r.Field("m_int", m_int);
}

}  // namespace Quor::Data
