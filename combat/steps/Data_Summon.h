// The numbers of a summon step: which summoned unit and how many of it.
//
// A small designer data asset used by Data_Execute_Summon; the count is a formula evaluated for the step's
// source, target and run. A shared read-only asset of the package.
#pragma once

#include "actor/records/Data_Actor_Summoned.h"
#include "data/formulas/Container_Formula.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"

namespace Quor {

class Data_Summon : public Data::SoDataBase {
  public:
    void Read(engine::JsonReader& reader) override;

    engine::AssetRef<Data_Actor_Summoned> m_data_actor_summoned;
    // How many; rounded half to even, at least 1.
    Data::Container_Formula m_container_formula;
};

}  // namespace Quor
