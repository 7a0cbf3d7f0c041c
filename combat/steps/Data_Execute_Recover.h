// The healing step: restores its payload's value to the target's health or energy, once, repeated, or
// split into timed parts (the rules of Data_Execute_Value_Base).
//
// A heal never crits. The source's remembered result of this step holds the last amount restored. The
// default interval of repeated runs is 0 s. A shared read-only asset of the package.
#pragma once

#include <memory>

#include "combat/steps/Data_Execute_Value_Base.h"
#include "combat/steps/Data_Recover.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"

namespace Quor {

class Data_Execute_Recover : public Data_Execute_Value_Base {
  public:
    Data_Execute_Recover() : Data_Execute_Value_Base(0, "Data_Recover") {}

    void Read(engine::JsonReader& reader) override;

    // One heal of `value` from `source` on `target` with `payload` (DEFAULT_WITH_SOURCE flags); `step` keys
    // the source's remembered result. `value` becomes the amount restored.
    static void Heal(const Data_Recover& payload, const Data_Execute_Recover& step, Controller_Base& source,
                     Controller_Base& target, ExecuteInfo::Info& info, float& value);

    engine::AssetRef<Data_Recover> m_data_recover;

  protected:
    std::shared_ptr<const Data::SoDataBase> Payload() const override;
    const Data::Container_Formula& ValueFormula(const Data::SoDataBase& payload) const override;
    void Apply(const Data::SoDataBase& payload, Controller_Base& source, Controller_Base& target,
               ExecuteInfo::Info& info, float& value, bool whole) const override;
};

}  // namespace Quor
