// The designer data of a stage boss: its base numbers before stage scaling.
//
// Listed by the tag "领主". Health, attack and defence grow with the stage level (MathHelper's boss rules);
// the other seven are taken as they are. Shared read-only asset.
#pragma once

#include "actor/records/Data_Actor_Fighter.h"

namespace Quor {

class Data_Actor_Boss : public Data_Actor_Fighter {
  public:
    Data_Actor_Boss() : Data_Actor_Fighter(1.5f) {}
    void Read(engine::JsonReader& reader) override;

    float m_health = 1000;
    float m_attack = 10;
    float m_defence = 10;
};

}  // namespace Quor
