// The damage step: deals its payload's value to the target's health or energy, once, repeated, or split
// into timed parts (the rules of Data_Execute_Value_Base).
//
// Only a whole hit of a normal attack or an active skill that is not true damage may crit. The source's
// remembered result of this step holds the last value dealt and whether that hit was critical. The
// default interval of repeated runs is 0.1 s. A shared read-only asset of the package.
#pragma once

#include <memory>

#include "combat/steps/Data_Damage.h"
#include "combat/steps/Data_Execute_Value_Base.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"

namespace Quor {

class Data_Execute_Damage : public Data_Execute_Value_Base {
  public:
    Data_Execute_Damage() : Data_Execute_Value_Base(0.1f, "Data_Damage") {}

    void Read(engine::JsonReader& reader) override;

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

  protected:
    std::shared_ptr<const Data::SoDataBase> Payload() const override;
    const Data::Container_Formula& ValueFormula(const Data::SoDataBase& payload) const override;
    void Apply(const Data::SoDataBase& payload, Controller_Base& source, Controller_Base& target,
               ExecuteInfo::Info& info, float& value, bool whole) const override;
};

}  // namespace Quor
