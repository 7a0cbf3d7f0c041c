// The actor property codes designer data reads and writes, how armour bonuses accumulate, and the code
// reader.
//
// Formula operands name an actor number by a PropertyType code (current health, lost health ratio, total
// attack, stacks of poison, number of summons ...); armour effects and property states add to the ten
// combined properties through their 额外 (extra) codes and lock them through their 总 (total) codes. The
// codes are stored in data by number, grouped by tens; the values between the groups name nothing, and
// reading one is an error, not 0. GetPropertyValue maps one code to one float of one unit and changes
// nothing.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/tools/EnumNames.h"

namespace Quor::Data {

class IFormulaActor;

class PropertyHelper final {
  public:
    PropertyHelper() = delete;

    enum class PropertyType : std::int16_t {
        剩余生命值 = 0,
        剩余生命值比例 = 1,
        已损失生命值 = 2,
        已损失生命值比例 = 3,
        原始生命值 = 4,
        基础生命值 = 5,
        额外生命值 = 6,
        生命值上限 = 7,
        剩余能量值 = 10,
        剩余能量值比例 = 11,
        已损失能量值 = 12,
        已损失能量值比例 = 13,
        能量值上限 = 14,
        基础攻击力 = 20,
        额外攻击力 = 21,
        总攻击力 = 22,
        基础防御力 = 30,
        额外防御力 = 31,
        总防御力 = 32,
        基础暴击率 = 40,
        额外暴击率 = 41,
        总暴击率 = 42,
        基础暴击增幅 = 50,
        额外暴击增幅 = 51,
        总暴击增幅 = 52,
        基础攻击速度 = 60,
        额外攻击速度 = 61,
        总攻击速度 = 62,
        基础冷却缩减 = 70,
        额外冷却缩减 = 71,
        总冷却缩减 = 72,
        基础吟唱缩减 = 80,
        额外吟唱缩减 = 81,
        总吟唱缩减 = 82,
        基础韧性 = 90,
        额外韧性 = 91,
        总韧性 = 92,
        基础移动速度 = 100,
        额外移动速度 = 101,
        总移动速度 = 102,
        增益状态总数 = 120,
        负面状态总数 = 121,
        控制状态总数 = 122,
        中毒剩余伤害 = 123,
        出血剩余伤害 = 124,
        屏障层数 = 130,
        净化层数 = 131,
        抵御层数 = 132,
        中毒层数 = 133,
        出血层数 = 134,
        无敌时长 = 150,
        霸体时长 = 151,
        眩晕时长 = 152,
        沉默时长 = 153,
        缴械时长 = 154,
        禁锢时长 = 155,
        嘲讽时长 = 156,
        魅惑时长 = 157,
        召唤物数量 = 160,
        生成物数量 = 161,
    };

    friend constexpr auto QuorEnumMembers(PropertyType) {
        using P = PropertyType;
        return std::array{QUOR_ENUM_MEMBER(P, 剩余生命值),   QUOR_ENUM_MEMBER(P, 剩余生命值比例),
                          QUOR_ENUM_MEMBER(P, 已损失生命值), QUOR_ENUM_MEMBER(P, 已损失生命值比例),
                          QUOR_ENUM_MEMBER(P, 原始生命值),   QUOR_ENUM_MEMBER(P, 基础生命值),
                          QUOR_ENUM_MEMBER(P, 额外生命值),   QUOR_ENUM_MEMBER(P, 生命值上限),
                          QUOR_ENUM_MEMBER(P, 剩余能量值),   QUOR_ENUM_MEMBER(P, 剩余能量值比例),
                          QUOR_ENUM_MEMBER(P, 已损失能量值), QUOR_ENUM_MEMBER(P, 已损失能量值比例),
                          QUOR_ENUM_MEMBER(P, 能量值上限),   QUOR_ENUM_MEMBER(P, 基础攻击力),
                          QUOR_ENUM_MEMBER(P, 额外攻击力),   QUOR_ENUM_MEMBER(P, 总攻击力),
                          QUOR_ENUM_MEMBER(P, 基础防御力),   QUOR_ENUM_MEMBER(P, 额外防御力),
                          QUOR_ENUM_MEMBER(P, 总防御力),     QUOR_ENUM_MEMBER(P, 基础暴击率),
                          QUOR_ENUM_MEMBER(P, 额外暴击率),   QUOR_ENUM_MEMBER(P, 总暴击率),
                          QUOR_ENUM_MEMBER(P, 基础暴击增幅), QUOR_ENUM_MEMBER(P, 额外暴击增幅),
                          QUOR_ENUM_MEMBER(P, 总暴击增幅),   QUOR_ENUM_MEMBER(P, 基础攻击速度),
                          QUOR_ENUM_MEMBER(P, 额外攻击速度), QUOR_ENUM_MEMBER(P, 总攻击速度),
                          QUOR_ENUM_MEMBER(P, 基础冷却缩减), QUOR_ENUM_MEMBER(P, 额外冷却缩减),
                          QUOR_ENUM_MEMBER(P, 总冷却缩减),   QUOR_ENUM_MEMBER(P, 基础吟唱缩减),
                          QUOR_ENUM_MEMBER(P, 额外吟唱缩减), QUOR_ENUM_MEMBER(P, 总吟唱缩减),
                          QUOR_ENUM_MEMBER(P, 基础韧性),     QUOR_ENUM_MEMBER(P, 额外韧性),
                          QUOR_ENUM_MEMBER(P, 总韧性),       QUOR_ENUM_MEMBER(P, 基础移动速度),
                          QUOR_ENUM_MEMBER(P, 额外移动速度), QUOR_ENUM_MEMBER(P, 总移动速度),
                          QUOR_ENUM_MEMBER(P, 增益状态总数), QUOR_ENUM_MEMBER(P, 负面状态总数),
                          QUOR_ENUM_MEMBER(P, 控制状态总数), QUOR_ENUM_MEMBER(P, 中毒剩余伤害),
                          QUOR_ENUM_MEMBER(P, 出血剩余伤害), QUOR_ENUM_MEMBER(P, 屏障层数),
                          QUOR_ENUM_MEMBER(P, 净化层数),     QUOR_ENUM_MEMBER(P, 抵御层数),
                          QUOR_ENUM_MEMBER(P, 中毒层数),     QUOR_ENUM_MEMBER(P, 出血层数),
                          QUOR_ENUM_MEMBER(P, 无敌时长),     QUOR_ENUM_MEMBER(P, 霸体时长),
                          QUOR_ENUM_MEMBER(P, 眩晕时长),     QUOR_ENUM_MEMBER(P, 沉默时长),
                          QUOR_ENUM_MEMBER(P, 缴械时长),     QUOR_ENUM_MEMBER(P, 禁锢时长),
                          QUOR_ENUM_MEMBER(P, 嘲讽时长),     QUOR_ENUM_MEMBER(P, 魅惑时长),
                          QUOR_ENUM_MEMBER(P, 召唤物数量),   QUOR_ENUM_MEMBER(P, 生成物数量)};
    }

    // How an armour property bonus enters a combined property.
    enum class AccumulationType : std::uint8_t { 始终相加 = 0, 先相加后相乘 = 1, 始终相乘 = 2 };

    friend constexpr auto QuorEnumMembers(AccumulationType) {
        return std::array{QUOR_ENUM_MEMBER(AccumulationType, 始终相加),
                          QUOR_ENUM_MEMBER(AccumulationType, 先相加后相乘),
                          QUOR_ENUM_MEMBER(AccumulationType, 始终相乘)};
    }

    // The value of `propertyType` for `owner`: each code is one row of the table in PropertyHelper.cpp,
    // which names the owner's numbers it reads and how it combines them. Only codes 120 and 121 read the two
    // state filters (Enum_State.OnlyCountType and OnlyTimeType flag bytes). A code outside the table raises
    // NotImplementedError. Ratios of a zero maximum give not-a-number or an infinity.
    static float GetPropertyValue(PropertyType propertyType, std::uint8_t stateType_onlyCount,
                                  std::uint8_t stateType_onlyTime, const IFormulaActor& owner);
    // The same for a formula operand (Container_Formula::Formula::Item): its `m_propertyType` and its two
    // state filters.
    template <class FormulaItem>
    static float GetPropertyValue(const FormulaItem& formulaItem, const IFormulaActor& owner) {
        return GetPropertyValue(formulaItem.m_propertyType, formulaItem.m_stateType_onlyCount,
                                formulaItem.m_stateType_onlyTime, owner);
    }

    // True when the code names a property of the table.
    static bool IsDefined(PropertyType propertyType);
};

}  // namespace Quor::Data
