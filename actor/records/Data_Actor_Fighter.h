// The numbers the records of monsters, bosses and summoned units share: the seven base values a unit takes
// as they stand (crit, crit power, attack speed, motion speed, cooldown and chant reduction, toughness)
// and the body radius, whose default differs by kind.
#pragma once

#include "actor/records/Data_Actor_Base.h"

namespace Quor {

class Data_Actor_Fighter : public Data_Actor_Base {
  public:
    // The base record's fields, then the shared numbers.
    void Read(engine::JsonReader& reader) override;

    float m_crit = 0.5f;
    float m_critPower = 0.5f;
    float m_attackSpeed = 1;
    float m_motionSpeed = 1;
    float m_cdReduction = 0;
    float m_chantReduction = 0;
    float m_toughness = 0;
    float m_actorRadius;

  protected:
    explicit Data_Actor_Fighter(float actorRadius) : m_actorRadius(actorRadius) {}
};

}  // namespace Quor
