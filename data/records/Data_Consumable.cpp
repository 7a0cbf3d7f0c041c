/*
 * Loads a consumable's fields from its asset and derives the rest from type and quality; the frame
 * comes from the helper the materials use.
 */
#include "data/records/Data_Consumable.h"

#include "data/records/Data_Material.h"
#include "data/records/NotImplementedError.h"

namespace Quor::Data {

void Data_Consumable::Read(engine::JsonReader& r) {
    r.Field("m_consumableType", m_consumableType);
    r.Field("m_quality", m_quality);
    r.Field("m_describe", m_describe);
    r.Field("m_icon", m_icon);
}

std::string Data_Consumable::Name() const {
    // The member name is the displayed text, so renaming an enum member changes what players read.
    const std::string_view name =
        Tools::EnumNames<Enum_ConsumableType::ConsumableType>::NameOf(m_consumableType);
    // An empty name means a code outside the table, such as 1010, so the error reports the number.
    if (name.empty()) {
        throw NotImplementedError("<Name> error,reason:consumable type cannot match,the type is " +
                                  std::to_string(ID()) + ".");
    }
    return std::string(name);
}

engine::SpriteRef Data_Consumable::SlotIcon() const {
    return Data_Material::SlotIconOf(m_quality);
}

int Data_Consumable::Get_SlotMaxCount(Enum_ConsumableType::ConsumableType) {
    return kSlotMaxCount;
}

}  // namespace Quor::Data
