// Base of the two searches of generated objects: the team relation between an object's owner and the
// source.
//
// Kinds: Data_Search_Generater_Target (the nearest object within reach) and Data_Search_Generater_Targets
// (the objects of the whole field or of an area shape, cut to a count at random). The recast operation and
// the removal of generated objects use them. Shared read-only assets of the package; never made itself.
#pragma once

#include "actor/unit/ActorHelper.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/JsonReader.h"

namespace Quor {

class Data_Search_Generater_Base : public Data::SoDataBase {
  public:
    void Read(engine::JsonReader& reader) override;

    ActorHelper::ActorFaction m_faction = ActorHelper::ActorFaction::友方阵营;

  protected:
    Data_Search_Generater_Base() = default;
};

}  // namespace Quor
