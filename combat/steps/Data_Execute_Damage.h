// The damage step: deals its payload's value to the target's health or energy, once, repeated, or split
// into timed parts.
//
// With `m_multipleCount` the step runs the formula `m_container_formula_executeCount` times (rounded up, at
// least 1) `m_executeInterval` seconds apart; with `m_multipleTime` each run's value is split into an
// immediate part and `m_executeTime` parts a second apart (StepHelper::Split). Only a whole hit of a normal
// attack or an active skill that is not true damage may crit. The source's remembered result of this step
// holds the last value dealt and whether that hit was critical. A shared read-only asset of the package.
#pragma once

#include <cstdint>
#include <memory>

#include "combat/execute/Data_Execute_Base.h"
#include "combat/steps/Data_Damage.h"
#include "data/formulas/Container_Formula.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"

namespace Quor {

class Data_Execute_Damage : public Data_Execute_Base {
  public:
    void Read(engine::JsonReader& reader) override;

    // Nothing but the remembered value 0 for a null or dead target. Without a payload raises
    // std::invalid_argument "<Do> error,reason:Data_Damage == null." and the step's name.
    void Do(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) const override;
    std::int32_t Get_ExecuteCount(Controller_Base& owner, Controller_Base* target,
                                  ExecuteInfo::Info& info) const override;
    float Get_ExecuteInterval() const override;

    // One hit of `value` from `source` on `target` with `payload`; `step` keys the source's remembered
    // result. A whole hit of a FromNormalAtk or FromCommonSkill run that is not true damage is critical when
    // a uniform number in [0, 1] is at most the source's crit chance (a chance of 0 or less never is), and
    // is then multiplied by 1 + crit power. `value` becomes the amount applied.
    static void Hit(const Data_Damage& payload, const Data_Execute_Damage& step, Controller_Base& source,
                    Controller_Base& target, ExecuteInfo::Info& info, float& value, bool whole);
    // The damage record flags of a health hit: 空信息, then 真实伤害的, 考虑吸血的, 考虑反伤的, 暴击的 as
    // they apply.
    static ExecuteInfo::AtkRecInfo::InfoType HealthFlags(const Data_Damage& payload, bool crit);

    engine::AssetRef<Data_Damage> m_data_damage;
    bool m_multipleCount = false;
    float m_executeInterval = 0.1f;
    Data::Container_Formula m_container_formula_executeCount;
    bool m_multipleTime = false;
    std::int32_t m_executeTime = 1;
};

}  // namespace Quor
