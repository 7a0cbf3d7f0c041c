// A material's designer data: its type code, quality, description and icon, with its name and stack limit.
//
// One asset per material type; the materials registry keys them by type (ID). Inventory stacks and their
// cells read the display name, the quality frame and the stack limit from here. A designer data asset,
// shared and read-only during play.
#pragma once

#include <string>

#include "data/records/Enum_ItemQuality.h"
#include "data/records/Enum_MaterialType.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/SpriteRef.h"

namespace Quor::Data {

class Data_Material : public SoDataBase {
  public:
    // The atlas of the quality frames (AssetsHelper's 战斗场景_UI).
    static constexpr const char* kSlotAtlas = "Atlas_BattleScene_UI";
    // Stack limits: one per stack for the transform stones, 9999 for every other material.
    static constexpr int kStoneSlotMaxCount = 1;
    static constexpr int kSlotMaxCount = 9999;

    Data_Material() = default;
    void Read(engine::JsonReader& reader) override;

    // The type code (the registry key).
    int ID() const { return Enum_MaterialType::Id(m_materialType); }
    // The display name ("金币", "改造石：生命值" with a full-width colon); empty for a type outside 1001 to
    // 1014.
    std::string Name() const;
    // The display name of a type; empty outside the table.
    static std::string NameOf(Enum_MaterialType::MaterialType materialType);
    // The quality frame "方形_" + the quality's member name in the battle UI atlas.
    engine::SpriteRef SlotIcon() const;
    // The frame of a quality (shared with the consumables and the armour pieces).
    static engine::SpriteRef SlotIconOf(Enum_ItemQuality::Enum quality);
    // The stack limit of a type.
    static int Get_SlotMaxCount(Enum_MaterialType::MaterialType materialType);

    Enum_MaterialType::MaterialType m_materialType = Enum_MaterialType::MaterialType::金币;
    Enum_ItemQuality::Enum m_quality = Enum_ItemQuality::Enum::白色;
    std::string m_describe;
    engine::SpriteRef m_icon;
};

}  // namespace Quor::Data
