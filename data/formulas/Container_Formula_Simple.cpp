/*
 * Fills the armour-only formula container from JSON, level by level, without a simple-mode flag or
 * conditions.
 */
#include "data/formulas/Container_Formula_Simple.h"

namespace Quor::Data {

void Container_Formula_Simple::Read(engine::JsonReader& r) {
    r.Field("m_list_formula", m_list_formula);
}

void Container_Formula_Simple::Formula::Read(engine::JsonReader& r) {
    r.Field("m_calculateSymbol", m_calculateSymbol);
    r.Field("m_list_item", m_list_item);
}

void Container_Formula_Simple::Formula::Item::Read(engine::JsonReader& r) {
    // Other operand types can be loaded here, but the evaluator skips an item that is neither 纯数值
    // nor 装备品质值.
    r.Field("m_valueType", m_valueType);
    r.Field("m_calculateSymbol", m_calculateSymbol);
    r.Field("m_armorPropertyType", m_armorPropertyType);
    r.Field("m_float", m_float);
    r.Field("m_int", m_int);
}

}  // namespace Quor::Data
