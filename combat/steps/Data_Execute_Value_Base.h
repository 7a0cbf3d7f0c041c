// Base of the steps that apply a payload's value to a target (damage and healing): the payload's formula
// gives the value of a run, and the step runs once, repeated, or with each run split into timed parts.
//
// With `m_multipleCount` the step runs the formula `m_container_formula_executeCount` times (rounded up, at
// least 1) `m_executeInterval` seconds apart, else once; with `m_multipleTime` each run's value is split
// into an immediate part and `m_executeTime` parts a second apart (StepHelper::Split), else dealt whole.
// A kind names its payload, reads the value formula from it and applies one value to the target; the run
// itself (a missing payload refused, nothing for a null or dead target, whole or split) is this class's.
// Shared read-only assets of the package.
#pragma once

#include <cstdint>
#include <memory>

#include "combat/execute/Data_Execute_Base.h"
#include "data/formulas/Container_Formula.h"
#include "engine/assets/JsonReader.h"

namespace Quor {

class Data_Execute_Value_Base : public Data_Execute_Base {
  public:
    // The base fields and the five count and split fields; a kind reads its payload after these.
    void Read(engine::JsonReader& reader) override;

    // One run: for a null or dead target nothing but the remembered value 0; else the payload's value for
    // source, target and run, applied whole or split. Without a payload raises std::invalid_argument
    // "<Do> error,reason:<payload class> == null." with the step's name.
    void Do(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) const override;
    // 1 without `m_multipleCount`, else the count formula rounded up within [1,
    // StepHelper::EXECUTE_COUNT_MAX].
    std::int32_t Get_ExecuteCount(Controller_Base& owner, Controller_Base* target,
                                  ExecuteInfo::Info& info) const override;
    // `m_executeInterval` with `m_multipleCount`, else EXECUTE_INTERVAL_MIN.
    float Get_ExecuteInterval() const override;

    bool m_multipleCount = false;
    float m_executeInterval;
    Data::Container_Formula m_container_formula_executeCount;
    bool m_multipleTime = false;
    std::int32_t m_executeTime = 1;

  protected:
    // `executeInterval` is the kind's default spacing of repeated runs, `payloadName` its payload's class
    // as the error of a missing payload names it.
    Data_Execute_Value_Base(float executeInterval, const char* payloadName)
        : m_executeInterval(executeInterval), m_payloadName(payloadName) {}

    // The kind's payload, null when the step has none.
    virtual std::shared_ptr<const Data::SoDataBase> Payload() const = 0;
    // The formula of a run's value in that payload.
    virtual const Data::Container_Formula& ValueFormula(const Data::SoDataBase& payload) const = 0;
    // Applies `value` of `payload` from `source` to `target`; `whole` is true for the whole value of a run
    // and false for a part of a split one. `value` becomes the amount applied.
    virtual void Apply(const Data::SoDataBase& payload, Controller_Base& source, Controller_Base& target,
                       ExecuteInfo::Info& info, float& value, bool whole) const = 0;

  private:
    const char* m_payloadName;
};

}  // namespace Quor
