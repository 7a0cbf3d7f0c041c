// The definition of a property state, which the property state step puts on a unit: which of the ten extra
// properties it changes, how its value accumulates with the others of that property, and the value per
// stack (a formula the step evaluates for its source, target and run). A shared read-only asset of the
// package; together with the giving unit it keys the live state (StateHandler_Property).
#pragma once

#include "data/formulas/Container_Formula.h"
#include "data/records/SoDataBase.h"
#include "data/rules/PropertyHelper.h"
#include "engine/assets/JsonReader.h"

namespace Quor {

class Data_State_Property : public Data::SoDataBase {
  public:
    void Read(engine::JsonReader& reader) override;

    // One of the ten 额外 codes (额外生命值 .. 额外移动速度); another raises at the state's first gain.
    Data::PropertyHelper::PropertyType m_propertyType = Data::PropertyHelper::PropertyType::额外攻击力;
    Data::PropertyHelper::AccumulationType m_accmulationType =
        Data::PropertyHelper::AccumulationType::始终相加;
    Data::Container_Formula m_container_formula_propValue;
};

}  // namespace Quor
