// The healing step: restores its payload's value to the target's health or energy, once, repeated, or
// split into timed parts.
//
// The same count, interval and split rules as the damage step (Data_Execute_Damage); a heal never crits.
// The source's remembered result of this step holds the last amount restored. A shared read-only asset of
// the package.
#pragma once

#include <cstdint>

#include "combat/execute/Data_Execute_Base.h"
#include "combat/steps/Data_Recover.h"
#include "data/formulas/Container_Formula.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"

namespace Quor {

class Data_Execute_Recover : public Data_Execute_Base {
  public:
    void Read(engine::JsonReader& reader) override;

    // Nothing but the remembered value 0 for a null or dead target. Without a payload raises
    // std::invalid_argument "<Do> error,reason:Data_Recover == null." and the step's name.
    void Do(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) const override;
    std::int32_t Get_ExecuteCount(Controller_Base& owner, Controller_Base* target,
                                  ExecuteInfo::Info& info) const override;
    float Get_ExecuteInterval() const override;

    // One heal of `value` from `source` on `target` with `payload` (DEFAULT_WITH_SOURCE flags); `step` keys
    // the source's remembered result. `value` becomes the amount restored.
    static void Heal(const Data_Recover& payload, const Data_Execute_Recover& step, Controller_Base& source,
                     Controller_Base& target, ExecuteInfo::Info& info, float& value);

    engine::AssetRef<Data_Recover> m_data_recover;
    bool m_multipleCount = false;
    float m_executeInterval = 0;
    Data::Container_Formula m_container_formula_executeCount;
    bool m_multipleTime = false;
    std::int32_t m_executeTime = 1;
};

}  // namespace Quor
