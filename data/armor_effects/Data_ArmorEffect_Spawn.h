// An armour effect that runs an execute list once, from the player's position, when the loadout is applied.
//
// The run counts as started by an event (it raises no execute events of its own). The execute list is the
// combat layer's Container_Execute. Shared read-only asset.
#pragma once

#include "data/armor_effects/Data_ArmorEffect_Base.h"
#include "data/records/InlineObject.h"
#include "engine/assets/JsonReader.h"

namespace Quor::Data {

class Data_ArmorEffect_Spawn : public Data_ArmorEffect_Base {
  public:
    Data_ArmorEffect_Spawn() = default;
    void Read(engine::JsonReader& reader) override;

    InlineObject m_container_execute;  // the combat layer's Container_Execute
};

}  // namespace Quor::Data
