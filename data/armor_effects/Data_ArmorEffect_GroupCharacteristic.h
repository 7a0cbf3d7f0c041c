// An armour effect that gives a trait to every actor that passes a target filter.
//
// The target filter (Data_Check_Target) and the trait (Data_Characteristic_Base) are actor-layer assets,
// held as SoDataBase references. Shared read-only asset.
#pragma once

#include "data/armor_effects/Data_ArmorEffect_Base.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"

namespace Quor::Data {

class Data_ArmorEffect_GroupCharacteristic : public Data_ArmorEffect_Base {
  public:
    Data_ArmorEffect_GroupCharacteristic() = default;
    void Read(engine::JsonReader& reader) override;

    engine::AssetRef<SoDataBase> m_data_check_target;    // Data_Check_Target
    engine::AssetRef<SoDataBase> m_data_characteristic;  // Data_Characteristic_Base
};

}  // namespace Quor::Data
