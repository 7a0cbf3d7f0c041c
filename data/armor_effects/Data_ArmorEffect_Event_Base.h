// Base of the armour effects that react to an actor event: an optional condition and a cooldown.
//
// Data_ArmorEffect_Event_ValueChange and Data_ArmorEffect_Event_Execute derive from it; the player's unit
// lets such an effect fire on a matching event only outside its cooldown `m_commonValue_cdTime` (seconds,
// read with the effect's armour piece) and when the condition holds. Shared read-only asset.
#pragma once

#include "data/armor_effects/Data_ArmorEffect_Base.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor::Data {

class Data_ArmorEffect_Event_Base : public Data_ArmorEffect_Base {
  public:
    Data_ArmorEffect_Event_Base() = default;
    void Read(engine::JsonReader& reader) override;

    engine::AssetRef<SoDataBase> m_data_judge_simple;  // Data_Judge_Simple; may be empty
    Tools::ValueHelper::CommonValue m_commonValue_cdTime;
};

}  // namespace Quor::Data
