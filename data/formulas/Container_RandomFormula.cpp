/*
 * Loads the weighted formula list and supplies the two halves of a draw: the total weight and the
 * item a number falls on.
 */
#include "data/formulas/Container_RandomFormula.h"

#include "data/records/DataReadHelper.h"

namespace Quor::Data {

void Container_RandomFormula::RandomItem::Read(engine::JsonReader& r) {
    r.Field("m_priority", m_priority);
    r.Field("m_valueChangeType", m_valueChangeType);
    r.Field("m_valueLimit", m_valueLimit);
    r.Field("m_container_formula", m_container_formula);
}

void Container_RandomFormula::Read(engine::JsonReader& r) {
    DataReadHelper::CommonValue(r, "m_commonValue", m_commonValue);
    r.Field("m_list_randomItem", m_list_randomItem);
}

float Container_RandomFormula::Get_TotalPriority() const {
    // Summed in 64 bits so that large 32-bit weights cannot overflow before the conversion.
    std::int64_t total = 0;
    for (const RandomItem& item : m_list_randomItem) total += item.m_priority;
    return static_cast<float>(total);
}

const Container_RandomFormula::RandomItem* Container_RandomFormula::ItemOfDraw(float draw) const {
    for (const RandomItem& item : m_list_randomItem) {
        draw -= static_cast<float>(item.m_priority);
        // With weights 1 and 3, a draw of 0.5 takes the first item, 1 the second, and 4 none.
        if (draw < 0.0f) return &item;
    }
    return nullptr;
}

}  // namespace Quor::Data
