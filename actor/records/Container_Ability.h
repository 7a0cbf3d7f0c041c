// What a monster, boss or summoned unit can do: the data its detail popup shows, its traits, its combos.
//
// Plain data inside an actor data asset (Data_Actor_Base). The combos are the combat layer's SkillCombo
// objects, kept for it as inline objects; the traits are trait records of the package. Every list starts
// empty. Owned by its record, read-only during play.
#pragma once

#include <vector>

#include "actor/records/Data_Characteristic_Base.h"
#include "data/records/InlineObject.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"

namespace Quor {

class Container_Ability {
  public:
    void Read(engine::JsonReader& reader);

    std::vector<engine::AssetRef<Data::SoDataBase>> m_list_showData;
    std::vector<engine::AssetRef<Data_Characteristic_Base>> m_list_data_characteristic;
    std::vector<Data::InlineObject> m_list_skillCombo;  // SkillCombo
};

}  // namespace Quor
