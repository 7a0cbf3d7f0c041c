// The trait kinds that act on their creator: once at creation (Spawn), on a clock (TimeExecute), and when
// the owner's health or energy enters a range (Range_Enter) or changes inside it (Range_Stay).
//
// Each runs its record's executes from the owner on the creator, aimed at the creator's position, with a
// FromCharacteristic provenance. Once the creator's life ends they have nobody to act on: they run nothing
// more and take their listeners away. Made and owned by the trait component (CreateHandler).
#pragma once

#include <cstdint>

#include "actor/components/CharacteristicHandler_Base.h"

namespace Quor {

class Data_Characteristic_Range_Base;
class Data_Characteristic_Range_Enter;
class Data_Characteristic_Range_Stay;
class Data_Characteristic_Spawn;
class Data_Characteristic_TimeExecute;

class CharacteristicHandler_Spawn : public CharacteristicHandler_Base {
  public:
    explicit CharacteristicHandler_Spawn(const Data_Characteristic_Spawn& data) : m_data(&data) {}
    // Runs the executes once.
    void Initial() override;

    const Data_Characteristic_Spawn* m_data;
};

class CharacteristicHandler_TimeExecute : public CharacteristicHandler_Base {
  public:
    explicit CharacteristicHandler_TimeExecute(const Data_Characteristic_TimeExecute& data) : m_data(&data) {}
    // The clock set to the begin time; the tick subscribed.
    void Initial() override;
    // Counts the frame's scaled time down; at 0 or less one period is added back (the overshoot carries
    // over) and the executes run. A period of 0 runs them every frame once the begin time has passed.
    void OnTick() override;

    const Data_Characteristic_TimeExecute* m_data;
    ExecuteInfo::Info m_info;
    float m_executeTimer = 0;
    float m_executeTime = 0;
};

// What both range kinds share: the watched value, its test and the value event they listen to.
class CharacteristicHandler_Range : public CharacteristicHandler_Base {
  public:
    void Dispose() override;

    ExecuteInfo::Info m_info;

  protected:
    explicit CharacteristicHandler_Range(const Data_Characteristic_Range_Base& data) : m_range(&data) {}
    // Listens to the owner's health (range types 0 and 1) or energy (2 and 3) event and raises it at once,
    // so the present value is tested now; another range type listens to nothing.
    void WatchValue();
    // Current health, health ÷ MaxHealth_Total, current energy or energy ÷ MaxEnergy.
    float WatchedValue() const;
    bool CompareHolds() const;
    // True without a condition; else the condition between the owner and the creator.
    bool JudgeHolds();
    // The kind's reaction to a change of the watched value.
    virtual void OnValueChanged() = 0;

  private:
    void OnValueEvent();
    const Data_Characteristic_Range_Base* m_range;
    enum class Watched : std::uint8_t { Nothing, Health, Energy };
    Watched m_watched = Watched::Nothing;
};

class CharacteristicHandler_Range_Enter : public CharacteristicHandler_Range {
  public:
    explicit CharacteristicHandler_Range_Enter(const Data_Characteristic_Range_Enter& data);
    void Initial() override;

    const Data_Characteristic_Range_Enter* m_data;
    bool m_inRange = false;
    std::int32_t m_leftCount = 0;

  protected:
    // Fires on entering (comparison and condition both hold, both always evaluated) while uses are left;
    // leaving (either fails) makes the next entry count.
    void OnValueChanged() override;
};

class CharacteristicHandler_Range_Stay : public CharacteristicHandler_Range {
  public:
    explicit CharacteristicHandler_Range_Stay(const Data_Characteristic_Range_Stay& data);
    void Initial() override;
    // The cooldown counts down by the frame's scaled time while above 0.
    void OnTick() override;

    const Data_Characteristic_Range_Stay* m_data;
    float m_cdTime = 0;
    float m_cdTimer = 0;

  protected:
    // Fires when cooled down, the comparison holds and then the condition passes.
    void OnValueChanged() override;
};

}  // namespace Quor
