// A consumable's designer data: its type code, quality, description and icon, with its name and stack limit.
//
// One asset per consumable type; the consumables registry keys them by type (ID). A designer data asset,
// shared and read-only during play.
#pragma once

#include <string>

#include "data/records/Enum_ConsumableType.h"
#include "data/records/Enum_ItemQuality.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/SpriteRef.h"

namespace Quor::Data {

class Data_Consumable : public SoDataBase {
  public:
    static constexpr int kSlotMaxCount = 9999;

    Data_Consumable() = default;
    void Read(engine::JsonReader& reader) override;

    // The type code (the registry key).
    int ID() const { return Enum_ConsumableType::Id(m_consumableType); }
    // The display name, the type's member name; a type outside 1001 to 1009 raises NotImplementedError.
    std::string Name() const;
    // The quality frame "方形_" + the quality's member name in the battle UI atlas.
    engine::SpriteRef SlotIcon() const;
    // 9999 for every type.
    static int Get_SlotMaxCount(Enum_ConsumableType::ConsumableType consumableType);

    Enum_ConsumableType::ConsumableType m_consumableType = Enum_ConsumableType::ConsumableType::获取金币;
    Enum_ItemQuality::Enum m_quality = Enum_ItemQuality::Enum::白色;
    std::string m_describe;
    engine::SpriteRef m_icon;
};

}  // namespace Quor::Data
