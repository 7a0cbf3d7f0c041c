// A trait that gives its owner an aura: the units of the chosen side inside a circle around it receive the
// trait's executes on a timer, on entering and leaving, when their health reaches a mark, or when their
// number reaches a mark.
//
// The fields mirror a halo skill's (the same four execute kinds, with the same values); the reach is the
// owner's body radius plus `m_commonValue_range`. The trait component makes a CharacteristicHandler_Halo
// for it. A shared read-only asset of the package.
#pragma once

#include <array>
#include <cstdint>

#include "actor/body/PhysicsHelper.h"
#include "actor/components/HaloWatch.h"
#include "actor/records/Data_Characteristic_Base.h"
#include "actor/records/Data_Check_Target.h"
#include "data/records/InlineObject.h"
#include "data/rules/ValueComparer.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor {

class Data_Characteristic_Halo : public Data_Characteristic_Base {
  public:
    // When the aura acts (the values of a halo skill's execute kinds).
    using ExecuteType = HaloWatch::ExecuteType;

    Data_Characteristic_Halo() = default;
    void Read(engine::JsonReader& reader) override;

    Tools::ValueHelper::CommonValue m_commonValue_range;        // reach beyond the owner's body radius
    Tools::ValueHelper::CommonValue m_commonValue_executeTime;  // period of the timed kind
    PhysicsHelper::ColliderLayer m_targetLayer = PhysicsHelper::ColliderLayer::ToAll;
    ExecuteType m_executeType = ExecuteType::定时生效;
    engine::AssetRef<Data_Check_Target> m_data_check_target;  // may be empty
    bool m_boolean_checkTarget = true;                        // the result the filter must give
    Data::ValueComparer::ComparisonSymbol m_rangeTarget_compareSymbol =
        Data::ValueComparer::ComparisonSymbol::Greater;
    // 进出光环时生效: also run the second executes on leaving; 至目标生命值达标时生效: compare the health
    // itself, not its ratio.
    bool m_boolean = false;
    float m_float = 0;                        // the health mark
    std::int32_t m_int = 0;                   // the count mark
    Data::InlineObject m_container_execute2;  // the combat layer's Container_Execute; empty = no steps
};

}  // namespace Quor
