// An armour effect that runs an execute list periodically from the wearer, at its cooldown.
//
// The execute list is the combat layer's Container_Execute; the cooldown is read with the effect's armour
// piece. Shared read-only asset.
#pragma once

#include "data/armor_effects/Data_ArmorEffect_Base.h"
#include "data/records/InlineObject.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor::Data {

class Data_ArmorEffect_TimeExecute : public Data_ArmorEffect_Base {
  public:
    Data_ArmorEffect_TimeExecute() = default;
    void Read(engine::JsonReader& reader) override;

    engine::AssetRef<SoDataBase> m_data_judge_simple;  // Data_Judge_Simple; may be empty
    Tools::ValueHelper::CommonValue m_commonValue_cdTime;
    InlineObject m_container_execute;  // the combat layer's Container_Execute
};

}  // namespace Quor::Data
