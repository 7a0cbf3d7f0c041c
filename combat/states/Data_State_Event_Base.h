// The definitions of the event-triggered states, which the event state step puts on a unit: what the state
// listens for and what it does when its event comes.
//
// Data_State_Event_Base holds the optional condition of the reaction; its two kinds name the event they
// react to and the reaction: Data_State_Event_ValueChange changes a value that passes through one of the
// owner's value-change events (a weighted formula, once per stack), Data_State_Event_Execute runs a
// weighted execute list when one of the owner's execute events happens (spending one stack). The live
// states are StateHandler_Event, kept per (source, definition) by the two event state managers. Shared
// read-only assets of the package.
#pragma once

#include "actor/events/ExecuteInfo.h"
#include "combat/execute/Container_RandomExecute.h"
#include "data/armor_effects/Enum_EventType_Execute.h"
#include "data/armor_effects/Enum_EventType_ValueChange.h"
#include "data/formulas/Container_RandomFormula.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"

namespace Quor {

class Controller_Base;
class Data_Execute_State_Event;
class Data_Judge_Simple;

class Data_State_Event_Base : public Data::SoDataBase {
  public:
    void Read(engine::JsonReader& reader) override;

    // Gives the target the state of this definition from `source` through the target's manager of this
    // kind (time and count as the step computed them). Nothing for an empty target.
    virtual void Operation(Controller_Base& source, Controller_Base* target,
                           const Data_Execute_State_Event& data_execute_state_event, ExecuteInfo::Info& info,
                           float time, float count) const = 0;

    // The condition of the reaction (none: always).
    engine::AssetRef<Data_Judge_Simple> m_data_judge_simple;

  protected:
    Data_State_Event_Base() = default;
};

class Data_State_Event_ValueChange final : public Data_State_Event_Base {
  public:
    void Read(engine::JsonReader& reader) override;
    void Operation(Controller_Base& source, Controller_Base* target,
                   const Data_Execute_State_Event& data_execute_state_event, ExecuteInfo::Info& info,
                   float time, float count) const override;

    Data::Enum_EventType_ValueChange::Group m_eventGroup_valueChange;
    Data::Container_RandomFormula m_container_randomFormula;
};

class Data_State_Event_Execute final : public Data_State_Event_Base {
  public:
    void Read(engine::JsonReader& reader) override;
    void Operation(Controller_Base& source, Controller_Base* target,
                   const Data_Execute_State_Event& data_execute_state_event, ExecuteInfo::Info& info,
                   float time, float count) const override;

    Data::Enum_EventType_Execute::Group m_eventGroup_execute;
    Container_RandomExecute m_container_randomExecute;
};

}  // namespace Quor
