// The designer data of a monster: its spawn class and its base numbers before stage scaling.
//
// Listed by the tag "怪物". Health, attack and defence grow with the stage level (MathHelper's monster
// rules); the other seven are taken as they are. An elite is a monster of this data with a trait. Shared
// read-only asset.
#pragma once

#include <array>
#include <cstdint>

#include "actor/records/Data_Actor_Fighter.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class Data_Actor_Monster : public Data_Actor_Fighter {
  public:
    // The spawn class.
    enum class MonsterType : std::uint8_t { Melee = 0, Ranged = 1, Control = 2, Support = 3 };
    friend constexpr auto QuorEnumMembers(MonsterType) {
        return std::array{QUOR_ENUM_MEMBER(MonsterType, Melee), QUOR_ENUM_MEMBER(MonsterType, Ranged),
                          QUOR_ENUM_MEMBER(MonsterType, Control), QUOR_ENUM_MEMBER(MonsterType, Support)};
    }

    Data_Actor_Monster() : Data_Actor_Fighter(0.5f) {}
    void Read(engine::JsonReader& reader) override;

    MonsterType m_monsterType = MonsterType::Melee;
    float m_health = 0;
    float m_attack = 0;
    float m_defence = 0;
};

}  // namespace Quor
