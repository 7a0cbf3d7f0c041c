/*
 * Builds stacks from a material asset, or from an asset plus a saved stack, and composes their
 * description text; a null asset is accepted throughout.
 */
#include "data/items/Slot_Handler_Material.h"

#include <utility>

#include "data/items/Slot_Handler_Armor.h"
#include "data/records/Enum_MaterialType.h"

namespace Quor::Data {

// `data` is read for the id and quality before it is moved away, because members initialise in
// declaration order and m_data_material is declared after both. Declaring it ahead of them would
// give id 0 and the default quality.
Slot_Handler_Material::Slot_Handler_Material(std::shared_ptr<const Data_Material> data, std::int32_t count)
    : m_id(data ? data->ID() : 0),
      m_quality(data ? data->m_quality : Enum_ItemQuality::Enum::白色),
      m_data_material(std::move(data)),
      m_count(count) {}

// Type and quality follow `origin`, so a null or differing asset changes neither.
Slot_Handler_Material::Slot_Handler_Material(std::shared_ptr<const Data_Material> data, std::int32_t count,
                                             const Slot_Handler_Material& origin)
    : m_id(origin.m_id),
      m_quality(origin.m_quality),
      m_params_transformStone(origin.m_params_transformStone),
      m_data_material(std::move(data)),
      m_count(count) {}

std::string Slot_Handler_Material::Get_Describe() const {
    std::string text = m_data_material ? m_data_material->m_describe : std::string();
    const auto type = static_cast<Enum_MaterialType::MaterialType>(m_id);
    // A transform stone without parameters shows the plain description.
    if (Enum_MaterialType::IsTransformStone(type) && m_params_transformStone) {
        text += "\r\n" + Slot_Handler_Armor::Get_PropString_WithRange(m_params_transformStone->first,
                                                                      m_params_transformStone->second);
    }
    return text;
}

}  // namespace Quor::Data
