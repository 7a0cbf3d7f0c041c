// A trait that makes its owner immune to one kind of effect, limited by a cooldown, a number of uses and a
// condition; when it blocks something its executes (the base record's) run on the sender.
//
// The trait component registers it with the owner's ActorHandler_Immunity under the trait's creator and
// unregisters it when the creator is disposed. A shared read-only asset of the package.
#pragma once

#include "actor/components/ActorHandler_Immunity.h"
#include "actor/records/Data_Characteristic_Base.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor {

class Data_Characteristic_Immunity : public Data_Characteristic_Base {
  public:
    Data_Characteristic_Immunity() = default;
    void Read(engine::JsonReader& reader) override;

    ActorHandler_Immunity::ImmunityType m_immunityType = ActorHandler_Immunity::ImmunityType::伤害无效化;
    engine::AssetRef<Data::SoDataBase>
        m_data_judge_simple;  // the combat layer's Data_Judge_Simple; may be empty
    bool m_ignoreTime = true;
    Tools::ValueHelper::CommonValue m_commonValue_cdTime;
    bool m_ignoreCount = true;
    Tools::ValueHelper::CommonValue m_commonValue_count;
};

}  // namespace Quor
