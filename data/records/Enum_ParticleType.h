// The kinds of pooled effect template and their asset locations (heal, buff, warning ranges, grappling
// hooks).
//
// Effects and generated objects take their pooled templates from the object pools by location; the
// locations of the fixed templates are given here by kind: a prefab effect's location is its member name, a
// warning range's "警戒区域_" + its shape, a special generator's its member name. ParticleType and
// GeneraterCustomType are carried by the effect and generate data of the combat layer. The holder is never
// instantiated.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/tools/EnumNames.h"

namespace Quor::Data {

class Enum_ParticleType final {
  public:
    Enum_ParticleType() = delete;

    enum class ParticleType : std::uint8_t { 自定义特效 = 0, 警戒区域特效 = 1 };

    enum class PrefabParticleType : std::uint8_t {
        加血 = 0,
        加蓝 = 1,
        增益 = 2,
        负面 = 3,
        特殊 = 4,
        中毒 = 5,
        吸血 = 6,
        无敌 = 7,
        屏障 = 8,
        净化 = 9,
        抵御 = 10,
    };

    enum class WarningRangeParticleType : std::uint8_t { 圆形 = 0, 扇形 = 1, 矩形 = 2 };

    enum class GeneraterSpecialType : std::uint8_t { 红色抓钩 = 0, 紫色抓钩 = 1 };

    enum class GeneraterCustomType : std::uint8_t {
        火球 = 0,
        黑洞 = 1,
        毒雾 = 2,
        穿心弹 = 3,
        定时爆弹 = 4,
        破片地雷 = 5,
        治愈之泉 = 6,
        能量球 = 7,
        生命球 = 8,
        排斥力场 = 9,
        通常弹 = 10,
        缓速弹 = 11,
        眩晕力场 = 12,
        大火球 = 13,
    };

    friend constexpr auto QuorEnumMembers(ParticleType) {
        return std::array{QUOR_ENUM_MEMBER(ParticleType, 自定义特效),
                          QUOR_ENUM_MEMBER(ParticleType, 警戒区域特效)};
    }
    friend constexpr auto QuorEnumMembers(PrefabParticleType) {
        using P = PrefabParticleType;
        return std::array{QUOR_ENUM_MEMBER(P, 加血), QUOR_ENUM_MEMBER(P, 加蓝), QUOR_ENUM_MEMBER(P, 增益),
                          QUOR_ENUM_MEMBER(P, 负面), QUOR_ENUM_MEMBER(P, 特殊), QUOR_ENUM_MEMBER(P, 中毒),
                          QUOR_ENUM_MEMBER(P, 吸血), QUOR_ENUM_MEMBER(P, 无敌), QUOR_ENUM_MEMBER(P, 屏障),
                          QUOR_ENUM_MEMBER(P, 净化), QUOR_ENUM_MEMBER(P, 抵御)};
    }
    friend constexpr auto QuorEnumMembers(WarningRangeParticleType) {
        using W = WarningRangeParticleType;
        return std::array{QUOR_ENUM_MEMBER(W, 圆形), QUOR_ENUM_MEMBER(W, 扇形), QUOR_ENUM_MEMBER(W, 矩形)};
    }
    friend constexpr auto QuorEnumMembers(GeneraterSpecialType) {
        return std::array{QUOR_ENUM_MEMBER(GeneraterSpecialType, 红色抓钩),
                          QUOR_ENUM_MEMBER(GeneraterSpecialType, 紫色抓钩)};
    }
    friend constexpr auto QuorEnumMembers(GeneraterCustomType) {
        using G = GeneraterCustomType;
        return std::array{
            QUOR_ENUM_MEMBER(G, 火球),     QUOR_ENUM_MEMBER(G, 黑洞),     QUOR_ENUM_MEMBER(G, 毒雾),
            QUOR_ENUM_MEMBER(G, 穿心弹),   QUOR_ENUM_MEMBER(G, 定时爆弹), QUOR_ENUM_MEMBER(G, 破片地雷),
            QUOR_ENUM_MEMBER(G, 治愈之泉), QUOR_ENUM_MEMBER(G, 能量球),   QUOR_ENUM_MEMBER(G, 生命球),
            QUOR_ENUM_MEMBER(G, 排斥力场), QUOR_ENUM_MEMBER(G, 通常弹),   QUOR_ENUM_MEMBER(G, 缓速弹),
            QUOR_ENUM_MEMBER(G, 眩晕力场), QUOR_ENUM_MEMBER(G, 大火球)};
    }

    // The pool location of a template kind; a value outside the enumeration raises NotImplementedError.
    static std::string GetAssetLocation(PrefabParticleType prefabParticleType);
    static std::string GetAssetLocation(WarningRangeParticleType warningRangeParticleType);
    static std::string GetAssetLocation(GeneraterSpecialType generaterSpecialType);
};

}  // namespace Quor::Data
