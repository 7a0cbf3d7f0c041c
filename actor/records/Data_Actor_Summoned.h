// The designer data of a summoned unit: how it guards its master, how many may coexist, its share of the
// master's health, attack and defence, and its own other numbers.
//
// Listed by name under the tag "召唤物". Shared read-only asset.
#pragma once

#include <cstdint>

#include "actor/records/Data_Actor_Base.h"

namespace Quor {

class Data_Actor_Summoned : public Data_Actor_Base {
  public:
    Data_Actor_Summoned() = default;
    void Read(engine::JsonReader& reader) override;

    ActorHandler_FSM::AIType_SaveMaster m_aiType_saveMaster = ActorHandler_FSM::AIType_SaveMaster::极度护主的;
    std::int32_t m_maxNumber = 0;  // how many of this kind one master keeps at once
    float m_actorRadius = 0.5f;
    float m_masterPercent_health = 1;
    float m_masterPercent_attack = 1;
    float m_masterPercent_defence = 1;
    float m_crit = 0.5f;
    float m_critPower = 0.5f;
    float m_attackSpeed = 1;
    float m_motionSpeed = 1;
    float m_cdReduction = 0;
    float m_chantReduction = 0;
    float m_toughness = 0;
};

}  // namespace Quor
