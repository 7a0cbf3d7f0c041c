// The designer data of a stage boss: its base numbers before stage scaling.
//
// Listed by the tag "领主". Health, attack and defence grow with the stage level (MathHelper's boss rules);
// the other seven are taken as they are. Shared read-only asset.
#pragma once

#include "actor/records/Data_Actor_Base.h"

namespace Quor {

class Data_Actor_Boss : public Data_Actor_Base {
  public:
    Data_Actor_Boss() = default;
    void Read(engine::JsonReader& reader) override;

    float m_health = 1000;
    float m_attack = 10;
    float m_defence = 10;
    float m_crit = 0.5f;
    float m_critPower = 0.5f;
    float m_attackSpeed = 1;
    float m_motionSpeed = 1;
    float m_cdReduction = 0;
    float m_chantReduction = 0;
    float m_toughness = 0;
    float m_actorRadius = 1.5f;
};

}  // namespace Quor
