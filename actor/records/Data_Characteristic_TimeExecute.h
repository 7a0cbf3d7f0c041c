// A trait that runs its executes on the unit that gave it, first after a delay and then every period.
//
// Both numbers are designer numbers read with no skill and the trait's armour piece. The trait component
// makes a CharacteristicHandler_TimeExecute for it. A shared read-only asset of the package.
#pragma once

#include "actor/records/Data_Characteristic_Base.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor {

class Data_Characteristic_TimeExecute : public Data_Characteristic_Base {
  public:
    Data_Characteristic_TimeExecute() = default;
    void Read(engine::JsonReader& reader) override;

    Tools::ValueHelper::CommonValue m_commonValue_beginTime;  // seconds until the first run
    Tools::ValueHelper::CommonValue m_commonValue_time;       // seconds between runs
};

}  // namespace Quor
