// One stack of a material, or one transform stone with its own quality, property and value.
//
// The inventory store (Config_Inventory) makes, merges and removes these stacks and owns them; it copies the
// live count into s_count when it saves. The stack refers to its material asset for name, limit and texts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data/records/Data_Material.h"
#include "data/records/Enum_ArmorProp.h"
#include "data/records/Enum_ItemQuality.h"

namespace Quor::Data {

class Slot_Handler_Material final {
  public:
    using StoneParams = std::pair<Enum_ArmorProp::Enum, float>;

    // Empty, as a file is read into it.
    Slot_Handler_Material() = default;
    // A stack of `count` with the asset's type and quality, no stone parameters.
    Slot_Handler_Material(std::shared_ptr<const Data_Material> data, std::int32_t count);
    // A stack of `count` with type, quality and stone parameters copied from `origin` (a saved stack).
    Slot_Handler_Material(std::shared_ptr<const Data_Material> data, std::int32_t count,
                          const Slot_Handler_Material& origin);

    std::int32_t Count() const { return m_count; }
    void SetCount(std::int32_t count) { m_count = count; }
    // The asset's description; for transform stones followed by CR LF and the stone's property with range.
    std::string Get_Describe() const;

    std::int32_t m_id = 0;
    std::int32_t s_count = 0;
    Enum_ItemQuality::Enum m_quality = Enum_ItemQuality::Enum::白色;
    std::optional<StoneParams> m_params_transformStone;
    std::shared_ptr<const Data_Material> m_data_material;

    template <class V>
    void Fields(V& v) {
        v.Field("m_id", m_id);
        v.Field("s_count", s_count);
        v.Field("m_quality", m_quality);
        v.Field("m_params_transformStone", m_params_transformStone);
    }

  private:
    std::int32_t m_count = 0;
};

}  // namespace Quor::Data
