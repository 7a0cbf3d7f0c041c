// The numbers of a healing step: how much, and whether it restores health or energy.
//
// A small designer data asset that several healing steps (Data_Execute_Recover) may share; the amount is a
// formula evaluated for the step's source, target and run. A shared read-only asset of the package.
#pragma once

#include "data/formulas/Container_Formula.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/JsonReader.h"

namespace Quor {

class Data_Recover : public Data::SoDataBase {
  public:
    void Read(engine::JsonReader& reader) override;

    Data::Container_Formula m_container_formula;
    // True: restores health; false: restores energy.
    bool m_toHealth = true;
};

}  // namespace Quor
