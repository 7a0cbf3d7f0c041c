// The material type codes: the currencies, high-energy shards, the extractor and the ten transform stones.
//
// Codes 1001 to 1004 are gold, energy coins, high-energy shards and the extractor; 1005 to 1014 are the
// transform stones of the ten armour properties, in property order. The materials registry and the saved
// stacks key materials by these numbers. The holder is never instantiated.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/tools/EnumNames.h"

namespace Quor::Data {

class Enum_MaterialType final {
  public:
    Enum_MaterialType() = delete;

    enum class MaterialType : std::int32_t {
        金币 = 1001,
        能源币 = 1002,
        高能碎片 = 1003,
        提取器 = 1004,
        改造石_生命值 = 1005,
        改造石_攻击力 = 1006,
        改造石_防御力 = 1007,
        改造石_暴击率 = 1008,
        改造石_暴击增幅 = 1009,
        改造石_攻击速度 = 1010,
        改造石_移动速度 = 1011,
        改造石_冷却缩减 = 1012,
        改造石_吟唱缩减 = 1013,
        改造石_韧性 = 1014,
    };

    friend constexpr auto QuorEnumMembers(MaterialType) {
        using M = MaterialType;
        return std::array{QUOR_ENUM_MEMBER(M, 金币),
                          QUOR_ENUM_MEMBER(M, 能源币),
                          QUOR_ENUM_MEMBER(M, 高能碎片),
                          QUOR_ENUM_MEMBER(M, 提取器),
                          QUOR_ENUM_MEMBER(M, 改造石_生命值),
                          QUOR_ENUM_MEMBER(M, 改造石_攻击力),
                          QUOR_ENUM_MEMBER(M, 改造石_防御力),
                          QUOR_ENUM_MEMBER(M, 改造石_暴击率),
                          QUOR_ENUM_MEMBER(M, 改造石_暴击增幅),
                          QUOR_ENUM_MEMBER(M, 改造石_攻击速度),
                          QUOR_ENUM_MEMBER(M, 改造石_移动速度),
                          QUOR_ENUM_MEMBER(M, 改造石_冷却缩减),
                          QUOR_ENUM_MEMBER(M, 改造石_吟唱缩减),
                          QUOR_ENUM_MEMBER(M, 改造石_韧性)};
    }

    // The code itself, the key of the materials registry.
    static constexpr int Id(MaterialType materialType) { return static_cast<int>(materialType); }
    // True for the transform stones 1005 to 1014.
    static constexpr bool IsTransformStone(MaterialType materialType) {
        return Id(materialType) >= Id(MaterialType::改造石_生命值) &&
               Id(materialType) <= Id(MaterialType::改造石_韧性);
    }
};

}  // namespace Quor::Data
