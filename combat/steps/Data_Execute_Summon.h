// The summon step: adds summoned units of its payload's kind to the source's summons.
//
// The count is the payload's formula rounded half to even and at least 1 (StepHelper::RoundCount); each one
// goes through the source's summon component, which keeps the cap per kind and has the spawning service
// place the new unit. The target only feeds the formula: the step acts the same with no target. A shared
// read-only asset of the package.
#pragma once

#include <cstdint>

#include "combat/execute/Data_Execute_Base.h"
#include "combat/steps/Data_Summon.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"

namespace Quor {

class Data_Execute_Summon : public Data_Execute_Base {
  public:
    void Read(engine::JsonReader& reader) override;

    // Without a payload, or a payload without a summoned kind, raises std::invalid_argument
    // "<Do> error,reason:Data_Summon == null." (or "...Data_Actor_Summoned == null.") and the step's name.
    void Do(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) const override;
    // How many units one run summons.
    static std::int32_t SummonCount(const Data_Summon& payload, Controller_Base& source,
                                    Controller_Base* target, ExecuteInfo::Info& info);

    engine::AssetRef<Data_Summon> m_data_summon;
};

}  // namespace Quor
