// An armour effect that adds a formula's value to one of the wearer's ten combined properties.
//
// The loadout adds the value through the property's 额外 (extra) code (6, 21, 31, ... 101) with the record's
// accumulation type; a dynamic record is evaluated again whenever the property is read. The condition, when
// set, is tested once with the player as owner and target. The formula is evaluated for the piece that
// carries the record (armour evaluator). Shared read-only asset.
#pragma once

#include "data/armor_effects/Data_ArmorEffect_Base.h"
#include "data/formulas/Container_Formula.h"
#include "data/records/SoDataBase.h"
#include "data/rules/PropertyHelper.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"

namespace Quor::Data {

class Data_ArmorEffect_ActorProperty : public Data_ArmorEffect_Base {
  public:
    Data_ArmorEffect_ActorProperty() = default;
    void Read(engine::JsonReader& reader) override;

    engine::AssetRef<SoDataBase> m_data_judge_simple;  // Data_Judge_Simple; may be empty
    PropertyHelper::PropertyType m_propertyType = PropertyHelper::PropertyType::剩余生命值;
    PropertyHelper::AccumulationType m_accmulationType = PropertyHelper::AccumulationType::始终相加;
    bool m_dynamicValue = false;  // re-evaluated whenever the property is read
    Container_Formula m_container_formula;
};

}  // namespace Quor::Data
