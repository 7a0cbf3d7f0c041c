// An armour effect that, on a matching value-change event, queues the value of a randomly picked formula.
//
// Outside its cooldown and when its condition holds, the wearer's armour component picks one formula of
// `m_container_randomFormula` (Get_Formula), evaluates it and queues the result in ValueChanger with the
// picked item's change type and limit. Shared read-only asset.
#pragma once

#include "data/armor_effects/Data_ArmorEffect_Event_Base.h"
#include "data/armor_effects/Enum_EventType_ValueChange.h"
#include "data/formulas/Container_RandomFormula.h"
#include "engine/assets/JsonReader.h"

namespace Quor::Data {

class Data_ArmorEffect_Event_ValueChange : public Data_ArmorEffect_Event_Base {
  public:
    Data_ArmorEffect_Event_ValueChange() = default;
    void Read(engine::JsonReader& reader) override;

    Enum_EventType_ValueChange::Group m_eventGroup_valueChange;
    Container_RandomFormula m_container_randomFormula;
};

}  // namespace Quor::Data
