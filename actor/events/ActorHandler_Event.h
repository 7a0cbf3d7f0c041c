// A unit's event hub: its eight component ticks, death, disposal, health and energy notifications, the
// value-change and execute events, the three memories and the waits an execute code cuts short.
//
// Every combat unit owns exactly one hub, made first among its components when the unit's object is
// created, and kept across the lives of a pooled unit. The value pipeline (ToValueChange) lets listeners
// queue changes to a number before it is applied; the execute event (ToExecute) announces under a numeric
// code that something happened. The memories (last result of each execute step, of each judge, last value
// of each value-change code) are what designer formulas and judges read. The constructor installs the
// persistent listeners every kind needs (health bar, HUD bars, the pool return, the kill notification, the
// end of the battle); ClearData drops everything else at each disposal, so a unit taken again from its pool
// carries no listener and no memory of its former life. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "actor/events/ExecuteInfo.h"
#include "data/rules/MathHelper.h"
#include "foundation/tools/EventHelper.h"

namespace Quor {

namespace Data {
class SoDataBase;
}

class Controller_Base;

class ActorHandler_Event {
  public:
    using Event = Tools::EventHelper::Event<>;
    using ValueChangeType = ExecuteInfo::ValueChangeType;
    using ExecuteEventType = ExecuteInfo::ExecuteEventType;

    // Makes the fourteen events and installs the listeners of the owner's kind.
    explicit ActorHandler_Event(Controller_Base* owner);
    ActorHandler_Event(const ActorHandler_Event&) = delete;
    ActorHandler_Event& operator=(const ActorHandler_Event&) = delete;

    // ---- Leaving play ----
    // The unit dies: marked not alive, death raised, disposal raised, then its last clean-up. Nothing for
    // a unit that is not alive, so each life ends once.
    void ToDeath();
    // The unit leaves play without dying: as ToDeath without the death event.
    void ToRecycle();

    // ---- Typed events ----
    // Remembers the incoming value (with `memoryValue`), raises the value-change event, applies the queued
    // changes, rounds by `roundType`, clamps to [minValue, maxValue] (the lower bound tested first) and
    // remembers the result. A rounding type outside 0 to 3 raises Data::NotImplementedError.
    void ToValueChange(const ExecuteInfo::InvokeParams_ValueChange& invokeParams,
                       Data::MathHelper::RoundType roundType, float minValue, float maxValue, float& value,
                       bool memoryValue);
    // Raises the execute event, then stops the keyed waits recorded under its code and empties their list.
    void ToExecute(const ExecuteInfo::InvokeParams_Execute& invokeParams);

    // ---- Memories ----
    void ToMemoryJudge(const Data::SoDataBase* data_judge, bool judgeResult);
    void ToMemoryValue(ValueChangeType eventType, float value);
    // The remembered result of the step, made empty and stored on first request.
    ExecuteInfo::ExecuteResult& Get_MemoryExecute(const Data::SoDataBase* data_execute);
    // True for no judge; else the stored result. A judge never stored raises Data::NotImplementedError
    // "The judge result cannot find,the judge asset is <name>.".
    bool Get_MemoryJudge(const Data::SoDataBase* data_judge) const;
    // The stored value; a code never stored raises Data::NotImplementedError
    // "The value has no memory,memory type is <member name>.".
    float Get_MemoryValue(ValueChangeType eventType) const;
    bool Has_MemoryValue(ValueChangeType eventType) const { return m_dict_memoryValue.count(eventType) != 0; }

    // Drops the removable listeners of all fourteen events (the eight ticks included, so nothing subscribed
    // in one life ticks on into the next), empties the memories and stops every recorded cut-down wait.
    void ClearData();

    std::map<const Data::SoDataBase*, ExecuteInfo::ExecuteResult> m_dict_memoryExecute;
    std::map<const Data::SoDataBase*, bool> m_dict_memoryJudge;
    std::map<ValueChangeType, float> m_dict_memoryValue;
    std::map<ExecuteEventType, std::vector<std::int64_t>> m_dict_cutDown_coroutineKey;
    Controller_Base* m_owner;

    Event _onTick_armor;
    Event _onTick_fsm;
    Event _onTick_characteristic;
    Event _onTick_motion;
    Event _onTick_generater;
    Event _onTick_skill;
    Event _onTick_state;
    Event _onTick_immunity;
    Event _onDispose;
    Event _onDeath;
    Event _onHealthChanged;
    Event _onEnergyChanged;
    Tools::EventHelper::Event<ExecuteInfo::InvokeParams_ValueChange> _onEvent_valueChange;
    Tools::EventHelper::Event<ExecuteInfo::InvokeParams_Execute> _onEvent_execute;

  private:
    void Leave(bool died);
    void InstallListeners();
    void OnHealthChanged_Body();
    void OnDeath_Common();
};

}  // namespace Quor
