// What the property codes and formula operands read of a combat unit (Controller_Base).
//
// The combat unit of the actor layer implements this interface, so the data rules can be built and tested
// before it: PropertyHelper reads the unit's health, energy and property totals and its state counts;
// FormulaHelper reads its notes, remembered execute results and event values, its skills and the remaining
// time of states, and asks it, as the source of a formula, to evaluate the designer's conditions and target
// checks, which are combat-layer assets held here as SoDataBase. Each call answers for this unit only and
// changes nothing, except that asking for the remembered result of a step never run stores an empty one.
// Units are owned by the battle; the rules hold them only during one evaluation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/armor_effects/Enum_EventType_ValueChange.h"

namespace engine {
class DataObject;
}

namespace Quor::Data {

class IFormulaInfo;
class SoDataBase;

class IFormulaActor {
  public:
    // The three kinds of state asset whose remaining time formulas read (operand types 10, 11, 12).
    enum class StateAssetKind : std::uint8_t { Property = 0, Event_ValueChange = 1, Event_Execute = 2 };

    virtual ~IFormulaActor() = default;

    // ---- Life ----
    // True once the unit's object has been destroyed: a reference that must not be read any more.
    virtual bool IsDestroyed() const = 0;

    // ---- Health and energy ----
    virtual float CurrentHealth() const = 0;
    virtual float CurrentEnergy() const = 0;
    virtual float MaxEnergy() const = 0;
    // The maximum health the unit began with, before stage growth and bonuses.
    virtual float MaxHealth_Begin() const = 0;

    // ---- The ten combined properties: the kind's base and the total ----
    virtual float MaxHealth_Base() const = 0;
    virtual float MaxHealth_Total() const = 0;
    virtual float Attack_Base() const = 0;
    virtual float Attack_Total() const = 0;
    virtual float Defence_Base() const = 0;
    virtual float Defence_Total() const = 0;
    virtual float Crit_Base() const = 0;
    virtual float Crit_Total() const = 0;
    virtual float CritPower_Base() const = 0;
    virtual float CritPower_Total() const = 0;
    virtual float AttackSpeed_Base() const = 0;
    virtual float AttackSpeed_Total() const = 0;
    virtual float CDReduction_Base() const = 0;
    virtual float CDReduction_Total() const = 0;
    virtual float ChantReduction_Base() const = 0;
    virtual float ChantReduction_Total() const = 0;
    virtual float Toughness_Base() const = 0;
    virtual float Toughness_Total() const = 0;
    virtual float MotionSpeed_Base() const = 0;
    virtual float MotionSpeed_Total() const = 0;

    // ---- States (the state component and its managers) ----
    // ActorHandler_State.Get_PositiveCount / Get_NegativeCount with an Enum_State.OnlyCountType and an
    // Enum_State.OnlyTimeType filter (flag bytes, 255 = all kinds); ControlCount.
    virtual int Get_PositiveCount(std::uint8_t onlyCountFilter, std::uint8_t onlyTimeFilter) const = 0;
    virtual int Get_NegativeCount(std::uint8_t onlyCountFilter, std::uint8_t onlyTimeFilter) const = 0;
    virtual int ControlCount() const = 0;
    // StateManager_OnlyCount.GetRemainDamage / GetCount for one Enum_State.OnlyCountType kind.
    virtual float OnlyCount_GetRemainDamage(std::uint8_t onlyCountType) const = 0;
    virtual int OnlyCount_GetCount(std::uint8_t onlyCountType) const = 0;
    // StateManager_OnlyTime.GetTime for one Enum_State.OnlyTimeType kind: the remaining time, 0 when absent.
    virtual float OnlyTime_GetTime(std::uint8_t onlyTimeType) const = 0;
    // StateManager_Note.GetCount: the named counter, 0 when absent.
    virtual int Note_GetCount(const std::string& noteId) const = 0;
    // The remaining time (DuringTimer) of the state that `caster` put on this unit from `stateAsset`, looked
    // up in the manager of `kind`; nullopt when the asset is not of that kind, no handler is found, or the
    // handler is not active.
    virtual std::optional<float> StateRemainTime(StateAssetKind kind, const IFormulaActor& caster,
                                                 const SoDataBase& stateAsset) const = 0;

    // ---- Summons, generated objects, skills ----
    virtual int Summon_AllCount() const = 0;
    virtual int Generater_Count() const = 0;
    // The number of this unit's skills whose data passes the combat layer's SkillFilter `skillFilter` (null:
    // a new filter, which filters nothing).
    virtual int SkillCount(const engine::DataObject* skillFilter) const = 0;

    // ---- The event hub's memories ----
    // `m_executeValue` of the remembered result of the execute step `step` (an empty result, value 0, is
    // stored and read for a step never run).
    virtual float MemoryExecute_Value(const SoDataBase& step) = 0;
    // The targets of that same remembered result, in order.
    virtual std::vector<IFormulaActor*> MemoryExecute_Targets(const SoDataBase& step) = 0;
    // The remembered value of a value-change code; a code never remembered raises the hub's error.
    virtual float Get_MemoryValue(Enum_EventType_ValueChange::Enum eventType) const = 0;

    // ---- Conditions evaluated with this unit as the source ----
    // Data_Judge_Simple.GetResult(this, target, info) of the condition asset `judge`.
    virtual bool Judge_Simple(const SoDataBase& judge, IFormulaActor* target, IFormulaInfo& info) = 0;
    // Data_Check_Target.Check(this, target, copy of info) of the target-filter asset `check`; the check works
    // on its own copy of the record.
    virtual bool Check_Target(const SoDataBase& check, IFormulaActor* target, const IFormulaInfo& info) = 0;

  protected:
    IFormulaActor() = default;
    IFormulaActor(const IFormulaActor&) = default;
    IFormulaActor& operator=(const IFormulaActor&) = default;
};

}  // namespace Quor::Data
