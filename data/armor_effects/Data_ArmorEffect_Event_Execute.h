// An armour effect that, on a matching execute event, runs a randomly picked execute list.
//
// Outside its cooldown and when its condition holds, the wearer's armour component runs one list of the
// combat layer's Container_RandomExecute. Shared read-only asset.
#pragma once

#include "data/armor_effects/Data_ArmorEffect_Event_Base.h"
#include "data/armor_effects/Enum_EventType_Execute.h"
#include "data/records/InlineObject.h"
#include "engine/assets/JsonReader.h"

namespace Quor::Data {

class Data_ArmorEffect_Event_Execute : public Data_ArmorEffect_Event_Base {
  public:
    Data_ArmorEffect_Event_Execute() = default;
    void Read(engine::JsonReader& reader) override;

    Enum_EventType_Execute::Group m_eventGroup_execute;
    InlineObject m_container_randomExecute;  // the combat layer's Container_RandomExecute
};

}  // namespace Quor::Data
