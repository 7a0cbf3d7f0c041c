#include "data/rules/PropertyHelper.h"

#include <string>

#include "data/formulas/IFormulaActor.h"
#include "data/records/NotImplementedError.h"

namespace Quor::Data {
namespace {

// Flag values of Enum_State.OnlyCountType and Enum_State.OnlyTimeType that single codes read.
namespace OnlyCount {
constexpr std::uint8_t 屏障 = 1;
constexpr std::uint8_t 净化 = 2;
constexpr std::uint8_t 抵御 = 4;
constexpr std::uint8_t 中毒 = 32;
constexpr std::uint8_t 出血 = 64;
}  // namespace OnlyCount
namespace OnlyTime {
constexpr std::uint8_t 无敌 = 1;
constexpr std::uint8_t 霸体 = 2;
constexpr std::uint8_t 眩晕 = 4;
constexpr std::uint8_t 嘲讽 = 8;
constexpr std::uint8_t 魅惑 = 16;
constexpr std::uint8_t 缴械 = 32;
constexpr std::uint8_t 沉默 = 64;
constexpr std::uint8_t 禁锢 = 128;
}  // namespace OnlyTime

}  // namespace

bool PropertyHelper::IsDefined(PropertyType propertyType) {
    return !Tools::EnumNames<PropertyType>::NameOf(propertyType).empty();
}

float PropertyHelper::GetPropertyValue(PropertyType propertyType, std::uint8_t stateType_onlyCount,
                                       std::uint8_t stateType_onlyTime, const IFormulaActor& a) {
    using P = PropertyType;
    switch (propertyType) {
        case P::剩余生命值:
            return a.CurrentHealth();
        case P::剩余生命值比例:
            return a.CurrentHealth() / a.MaxHealth_Total();
        case P::已损失生命值:
            return a.MaxHealth_Total() - a.CurrentHealth();
        case P::已损失生命值比例:
            return (a.MaxHealth_Total() - a.CurrentHealth()) / a.MaxHealth_Total();
        case P::原始生命值:
            return a.MaxHealth_Begin();
        case P::基础生命值:
            return a.MaxHealth_Base();
        case P::额外生命值:
            return a.MaxHealth_Total() - a.MaxHealth_Base();
        case P::生命值上限:
            return a.MaxHealth_Total();

        case P::剩余能量值:
            return a.CurrentEnergy();
        case P::剩余能量值比例:
            return a.CurrentEnergy() / a.MaxEnergy();
        case P::已损失能量值:
            return a.MaxEnergy() - a.CurrentEnergy();
        case P::已损失能量值比例:
            return (a.MaxEnergy() - a.CurrentEnergy()) / a.MaxEnergy();
        case P::能量值上限:
            return a.MaxEnergy();

        case P::基础攻击力:
            return a.Attack_Base();
        case P::额外攻击力:
            return a.Attack_Total() - a.Attack_Base();
        case P::总攻击力:
            return a.Attack_Total();
        case P::基础防御力:
            return a.Defence_Base();
        case P::额外防御力:
            return a.Defence_Total() - a.Defence_Base();
        case P::总防御力:
            return a.Defence_Total();
        case P::基础暴击率:
            return a.Crit_Base();
        case P::额外暴击率:
            return a.Crit_Total() - a.Crit_Base();
        case P::总暴击率:
            return a.Crit_Total();
        case P::基础暴击增幅:
            return a.CritPower_Base();
        case P::额外暴击增幅:
            return a.CritPower_Total() - a.CritPower_Base();
        case P::总暴击增幅:
            return a.CritPower_Total();
        case P::基础攻击速度:
            return a.AttackSpeed_Base();
        case P::额外攻击速度:
            return a.AttackSpeed_Total() - a.AttackSpeed_Base();
        case P::总攻击速度:
            return a.AttackSpeed_Total();
        case P::基础冷却缩减:
            return a.CDReduction_Base();
        case P::额外冷却缩减:
            return a.CDReduction_Total() - a.CDReduction_Base();
        case P::总冷却缩减:
            return a.CDReduction_Total();
        case P::基础吟唱缩减:
            return a.ChantReduction_Base();
        case P::额外吟唱缩减:
            return a.ChantReduction_Total() - a.ChantReduction_Base();
        case P::总吟唱缩减:
            return a.ChantReduction_Total();
        case P::基础韧性:
            return a.Toughness_Base();
        case P::额外韧性:
            return a.Toughness_Total() - a.Toughness_Base();
        case P::总韧性:
            return a.Toughness_Total();
        case P::基础移动速度:
            return a.MotionSpeed_Base();
        case P::额外移动速度:
            return a.MotionSpeed_Total() - a.MotionSpeed_Base();
        case P::总移动速度:
            return a.MotionSpeed_Total();

        case P::增益状态总数:
            return static_cast<float>(a.Get_PositiveCount(stateType_onlyCount, stateType_onlyTime));
        case P::负面状态总数:
            return static_cast<float>(a.Get_NegativeCount(stateType_onlyCount, stateType_onlyTime));
        case P::控制状态总数:
            return static_cast<float>(a.ControlCount());
        case P::中毒剩余伤害:
            return a.OnlyCount_GetRemainDamage(OnlyCount::中毒);
        case P::出血剩余伤害:
            return a.OnlyCount_GetRemainDamage(OnlyCount::出血);

        case P::屏障层数:
            return static_cast<float>(a.OnlyCount_GetCount(OnlyCount::屏障));
        case P::净化层数:
            return static_cast<float>(a.OnlyCount_GetCount(OnlyCount::净化));
        case P::抵御层数:
            return static_cast<float>(a.OnlyCount_GetCount(OnlyCount::抵御));
        case P::中毒层数:
            return static_cast<float>(a.OnlyCount_GetCount(OnlyCount::中毒));
        case P::出血层数:
            return static_cast<float>(a.OnlyCount_GetCount(OnlyCount::出血));

        case P::无敌时长:
            return a.OnlyTime_GetTime(OnlyTime::无敌);
        case P::霸体时长:
            return a.OnlyTime_GetTime(OnlyTime::霸体);
        case P::眩晕时长:
            return a.OnlyTime_GetTime(OnlyTime::眩晕);
        case P::沉默时长:
            return a.OnlyTime_GetTime(OnlyTime::沉默);
        case P::缴械时长:
            return a.OnlyTime_GetTime(OnlyTime::缴械);
        case P::禁锢时长:
            return a.OnlyTime_GetTime(OnlyTime::禁锢);
        case P::嘲讽时长:
            return a.OnlyTime_GetTime(OnlyTime::嘲讽);
        case P::魅惑时长:
            return a.OnlyTime_GetTime(OnlyTime::魅惑);

        case P::召唤物数量:
            return static_cast<float>(a.Summon_AllCount());
        case P::生成物数量:
            return static_cast<float>(a.Generater_Count());
    }
    throw NotImplementedError("<GetPropertyValue> error,reason:property type cannot match,the type is " +
                              std::to_string(static_cast<int>(propertyType)) + ".");
}

}  // namespace Quor::Data
