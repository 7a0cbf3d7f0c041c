// The designer data of a summoned unit: how it guards its master, how many may coexist, its share of the
// master's health, attack and defence, and its own other numbers.
//
// Listed by name under the tag "召唤物". Shared read-only asset.
#pragma once

#include <cstdint>

#include "actor/records/Data_Actor_Fighter.h"

namespace Quor {

class Data_Actor_Summoned : public Data_Actor_Fighter {
  public:
    Data_Actor_Summoned() : Data_Actor_Fighter(0.5f) {}
    void Read(engine::JsonReader& reader) override;

    ActorHandler_FSM::AIType_SaveMaster m_aiType_saveMaster = ActorHandler_FSM::AIType_SaveMaster::极度护主的;
    std::int32_t m_maxNumber = 0;  // how many of this kind one master keeps at once
    float m_masterPercent_health = 1;
    float m_masterPercent_attack = 1;
    float m_masterPercent_defence = 1;
};

}  // namespace Quor
