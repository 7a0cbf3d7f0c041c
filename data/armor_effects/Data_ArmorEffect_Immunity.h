// An armour effect that makes the wearer immune to one kind of effect, limited by cooldown and count.
//
// The unit's immunity component registers it; unless `m_ignoreTime` / `m_ignoreCount` are set, the
// immunity waits out its cooldown and spends its count, and runs its execute list when it blocks. The kind
// is the actor layer's ActorHandler_Immunity.ImmunityType (a byte). Shared read-only asset.
#pragma once

#include <cstdint>

#include "data/armor_effects/Data_ArmorEffect_Base.h"
#include "data/records/InlineObject.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor::Data {

class Data_ArmorEffect_Immunity : public Data_ArmorEffect_Base {
  public:
    Data_ArmorEffect_Immunity() = default;
    void Read(engine::JsonReader& reader) override;

    engine::AssetRef<SoDataBase> m_data_judge_simple;  // Data_Judge_Simple; may be empty
    std::uint8_t m_immunityType = 0;                   // ActorHandler_Immunity.ImmunityType
    bool m_ignoreTime = true;
    Tools::ValueHelper::CommonValue m_commonValue_cdTime;
    bool m_ignoreCount = true;
    Tools::ValueHelper::CommonValue m_commonValue_count;
    InlineObject m_container_execute;  // the combat layer's Container_Execute
};

}  // namespace Quor::Data
