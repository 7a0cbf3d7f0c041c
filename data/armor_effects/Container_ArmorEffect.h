// The effects of an armour type for one set of qualities, with the description text that explains them.
//
// Data_Armor holds two: one for every quality and one for orange pieces. `m_describe` carries value tokens
// (<G1*2>) that Data_Armor::Get_Describe fills for a quality; `m_list_data_armorEffect` references the
// armour-effect records (Data_ArmorEffect_*) that the player's loadout hands to the player's unit. Plain data
// owned by its armour type; read-only during play.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/armor_effects/Data_ArmorEffect_Base.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"

namespace Quor::Data {

class Container_ArmorEffect {
  public:
    void Read(engine::JsonReader& reader);

    std::string m_describe;          // text with value tokens
    std::uint16_t m_relatedTag = 0;  // SkillHelper.SkillTag flags; kept in the data, read by nothing
    std::vector<engine::AssetRef<Data_ArmorEffect_Base>> m_list_data_armorEffect;
};

}  // namespace Quor::Data
