// The numbers of a damage step: how much, to health or to energy, and which of the defence, lifesteal and
// thorns rules apply.
//
// A small designer data asset that several damage steps (Data_Execute_Damage) may share. The value is a
// formula evaluated for the step's source, target and run. True damage never crits and ignores defence.
// A shared read-only asset of the package.
#pragma once

#include "data/formulas/Container_Formula.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/JsonReader.h"

namespace Quor {

class Data_Damage : public Data::SoDataBase {
  public:
    void Read(engine::JsonReader& reader) override;

    Data::Container_Formula m_container_formula;
    // True: damage to health; false: damage to energy.
    bool m_toHealth = true;
    bool m_trueDamage = false;
    // The source's lifesteal applies.
    bool m_lifeSteal = true;
    // The target's thorns apply.
    bool m_reflect = true;
};

}  // namespace Quor
