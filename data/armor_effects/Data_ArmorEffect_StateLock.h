// An armour effect that locks one of the wearer's properties to a formula's value.
//
// The unit's locked-property component holds the lock (by the property's total code) for as long as the
// loadout is applied; a dynamic record is evaluated again whenever the locked property is read. Shared
// read-only asset.
#pragma once

#include "data/armor_effects/Data_ArmorEffect_Base.h"
#include "data/formulas/Container_Formula.h"
#include "data/rules/PropertyHelper.h"
#include "engine/assets/JsonReader.h"

namespace Quor::Data {

class Data_ArmorEffect_StateLock : public Data_ArmorEffect_Base {
  public:
    Data_ArmorEffect_StateLock() = default;
    void Read(engine::JsonReader& reader) override;

    PropertyHelper::PropertyType m_propertyType = PropertyHelper::PropertyType::剩余生命值;
    bool m_dynamicValue = false;
    Container_Formula m_container_formula;
};

}  // namespace Quor::Data
