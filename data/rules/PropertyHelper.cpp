#include "data/rules/PropertyHelper.h"

#include <array>
#include <cstddef>
#include <iterator>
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

// The owner's numbers a row reads, by their signature.
using NumberOf = float (IFormulaActor::*)() const;
using CountOf = int (IFormulaActor::*)() const;
using FilteredCountOf = int (IFormulaActor::*)(std::uint8_t, std::uint8_t) const;
using KindNumberOf = float (IFormulaActor::*)(std::uint8_t) const;
using KindCountOf = int (IFormulaActor::*)(std::uint8_t) const;

// How a row turns the owner's numbers into the property value. Whole numbers (counts) become floats;
// nothing is scaled.
enum class Form : std::uint8_t {
    Number,         // part
    Share,          // part / whole
    Rest,           // whole - part (lost health, the extra of a combined property: total - base)
    RestShare,      // (whole - part) / whole
    Count,          // count
    FilteredCount,  // filteredCount(the operand's OnlyCountType filter, its OnlyTimeType filter)
    KindNumber,     // kindNumber(kind)
    KindCount,      // kindCount(kind)
};

// One property code: which of the owner's numbers it reads and how it combines them.
struct Row {
    PropertyHelper::PropertyType code{};
    Form form = Form::Number;
    NumberOf part = nullptr;
    NumberOf whole = nullptr;
    CountOf count = nullptr;
    FilteredCountOf filteredCount = nullptr;
    KindNumberOf kindNumber = nullptr;
    KindCountOf kindCount = nullptr;
    std::uint8_t kind = 0;  // the Enum_State.OnlyCountType or OnlyTimeType flag the kind readers take
};

using P = PropertyHelper::PropertyType;
using A = IFormulaActor;

constexpr Row Number(P code, NumberOf part) {
    return {.code = code, .form = Form::Number, .part = part};
}
constexpr Row Share(P code, NumberOf part, NumberOf whole) {
    return {.code = code, .form = Form::Share, .part = part, .whole = whole};
}
constexpr Row Rest(P code, NumberOf part, NumberOf whole) {
    return {.code = code, .form = Form::Rest, .part = part, .whole = whole};
}
constexpr Row RestShare(P code, NumberOf part, NumberOf whole) {
    return {.code = code, .form = Form::RestShare, .part = part, .whole = whole};
}
constexpr Row Count(P code, CountOf count) {
    return {.code = code, .form = Form::Count, .count = count};
}
constexpr Row FilteredCount(P code, FilteredCountOf filteredCount) {
    return {.code = code, .form = Form::FilteredCount, .filteredCount = filteredCount};
}
constexpr Row OfKind(P code, KindNumberOf kindNumber, std::uint8_t kind) {
    return {.code = code, .form = Form::KindNumber, .kindNumber = kindNumber, .kind = kind};
}
constexpr Row OfKind(P code, KindCountOf kindCount, std::uint8_t kind) {
    return {.code = code, .form = Form::KindCount, .kindCount = kindCount, .kind = kind};
}

// Every code, in ascending order.
constexpr Row kRows[] = {
    // Health (points; the two shares are ratios of the maximum).
    Number(P::剩余生命值, &A::CurrentHealth),
    Share(P::剩余生命值比例, &A::CurrentHealth, &A::MaxHealth_Total),
    Rest(P::已损失生命值, &A::CurrentHealth, &A::MaxHealth_Total),
    RestShare(P::已损失生命值比例, &A::CurrentHealth, &A::MaxHealth_Total),
    Number(P::原始生命值, &A::MaxHealth_Begin),
    Number(P::基础生命值, &A::MaxHealth_Base),
    Rest(P::额外生命值, &A::MaxHealth_Base, &A::MaxHealth_Total),
    Number(P::生命值上限, &A::MaxHealth_Total),

    // Energy (points; the two shares are ratios of the maximum).
    Number(P::剩余能量值, &A::CurrentEnergy),
    Share(P::剩余能量值比例, &A::CurrentEnergy, &A::MaxEnergy),
    Rest(P::已损失能量值, &A::CurrentEnergy, &A::MaxEnergy),
    RestShare(P::已损失能量值比例, &A::CurrentEnergy, &A::MaxEnergy),
    Number(P::能量值上限, &A::MaxEnergy),

    // The combined properties, in their own units: base, extra (total - base), total.
    Number(P::基础攻击力, &A::Attack_Base),
    Rest(P::额外攻击力, &A::Attack_Base, &A::Attack_Total),
    Number(P::总攻击力, &A::Attack_Total),
    Number(P::基础防御力, &A::Defence_Base),
    Rest(P::额外防御力, &A::Defence_Base, &A::Defence_Total),
    Number(P::总防御力, &A::Defence_Total),
    Number(P::基础暴击率, &A::Crit_Base),
    Rest(P::额外暴击率, &A::Crit_Base, &A::Crit_Total),
    Number(P::总暴击率, &A::Crit_Total),
    Number(P::基础暴击增幅, &A::CritPower_Base),
    Rest(P::额外暴击增幅, &A::CritPower_Base, &A::CritPower_Total),
    Number(P::总暴击增幅, &A::CritPower_Total),
    Number(P::基础攻击速度, &A::AttackSpeed_Base),
    Rest(P::额外攻击速度, &A::AttackSpeed_Base, &A::AttackSpeed_Total),
    Number(P::总攻击速度, &A::AttackSpeed_Total),
    Number(P::基础冷却缩减, &A::CDReduction_Base),
    Rest(P::额外冷却缩减, &A::CDReduction_Base, &A::CDReduction_Total),
    Number(P::总冷却缩减, &A::CDReduction_Total),
    Number(P::基础吟唱缩减, &A::ChantReduction_Base),
    Rest(P::额外吟唱缩减, &A::ChantReduction_Base, &A::ChantReduction_Total),
    Number(P::总吟唱缩减, &A::ChantReduction_Total),
    Number(P::基础韧性, &A::Toughness_Base),
    Rest(P::额外韧性, &A::Toughness_Base, &A::Toughness_Total),
    Number(P::总韧性, &A::Toughness_Total),
    Number(P::基础移动速度, &A::MotionSpeed_Base),
    Rest(P::额外移动速度, &A::MotionSpeed_Base, &A::MotionSpeed_Total),
    Number(P::总移动速度, &A::MotionSpeed_Total),

    // State totals (counts; only these two take the operand's filters) and damage still to come (points).
    FilteredCount(P::增益状态总数, &A::Get_PositiveCount),
    FilteredCount(P::负面状态总数, &A::Get_NegativeCount),
    Count(P::控制状态总数, &A::ControlCount),
    OfKind(P::中毒剩余伤害, &A::OnlyCount_GetRemainDamage, OnlyCount::中毒),
    OfKind(P::出血剩余伤害, &A::OnlyCount_GetRemainDamage, OnlyCount::出血),

    // Stacks of the counted states.
    OfKind(P::屏障层数, &A::OnlyCount_GetCount, OnlyCount::屏障),
    OfKind(P::净化层数, &A::OnlyCount_GetCount, OnlyCount::净化),
    OfKind(P::抵御层数, &A::OnlyCount_GetCount, OnlyCount::抵御),
    OfKind(P::中毒层数, &A::OnlyCount_GetCount, OnlyCount::中毒),
    OfKind(P::出血层数, &A::OnlyCount_GetCount, OnlyCount::出血),

    // Remaining seconds of the timed states.
    OfKind(P::无敌时长, &A::OnlyTime_GetTime, OnlyTime::无敌),
    OfKind(P::霸体时长, &A::OnlyTime_GetTime, OnlyTime::霸体),
    OfKind(P::眩晕时长, &A::OnlyTime_GetTime, OnlyTime::眩晕),
    OfKind(P::沉默时长, &A::OnlyTime_GetTime, OnlyTime::沉默),
    OfKind(P::缴械时长, &A::OnlyTime_GetTime, OnlyTime::缴械),
    OfKind(P::禁锢时长, &A::OnlyTime_GetTime, OnlyTime::禁锢),
    OfKind(P::嘲讽时长, &A::OnlyTime_GetTime, OnlyTime::嘲讽),
    OfKind(P::魅惑时长, &A::OnlyTime_GetTime, OnlyTime::魅惑),

    // Objects the unit owns (counts).
    Count(P::召唤物数量, &A::Summon_AllCount),
    Count(P::生成物数量, &A::Generater_Count),
};

// The table names exactly the members of PropertyType, one row each, in the members' order.
constexpr bool RowsMatchTheMembers() {
    constexpr auto members = QuorEnumMembers(P{});
    if (std::size(kRows) != members.size()) return false;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (kRows[i].code != members[i].value) return false;
        if (i > 0 && !(members[i - 1].value < members[i].value)) return false;
    }
    return true;
}
static_assert(RowsMatchTheMembers(), "one row per property code, in ascending order");

// Row index by code; -1 for the values between the groups.
static_assert(std::size(kRows) <= 127, "row indexes are stored in 8 bits");
constexpr int kLastCode = static_cast<int>(std::rbegin(kRows)->code);
constexpr auto kRowIndex = [] {
    std::array<std::int8_t, kLastCode + 1> index{};
    index.fill(-1);
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        index[static_cast<int>(kRows[i].code)] = static_cast<std::int8_t>(i);
    return index;
}();

const Row* FindRow(P code) {
    const int value = static_cast<int>(code);
    if (value < 0 || value > kLastCode || kRowIndex[value] < 0) return nullptr;
    return &kRows[kRowIndex[value]];
}

float ReadRow(const Row& row, std::uint8_t onlyCount, std::uint8_t onlyTime, const A& a) {
    switch (row.form) {
        case Form::Number:
            return (a.*row.part)();
        case Form::Share:
            return (a.*row.part)() / (a.*row.whole)();
        case Form::Rest:
            return (a.*row.whole)() - (a.*row.part)();
        case Form::RestShare:
            return ((a.*row.whole)() - (a.*row.part)()) / (a.*row.whole)();
        case Form::Count:
            return static_cast<float>((a.*row.count)());
        case Form::FilteredCount:
            return static_cast<float>((a.*row.filteredCount)(onlyCount, onlyTime));
        case Form::KindNumber:
            return (a.*row.kindNumber)(row.kind);
        case Form::KindCount:
            return static_cast<float>((a.*row.kindCount)(row.kind));
    }
    return 0.0f;  // not reached: every form is handled above
}

}  // namespace

bool PropertyHelper::IsDefined(PropertyType propertyType) {
    return FindRow(propertyType) != nullptr;
}

float PropertyHelper::GetPropertyValue(PropertyType propertyType, std::uint8_t stateType_onlyCount,
                                       std::uint8_t stateType_onlyTime, const IFormulaActor& owner) {
    const Row* row = FindRow(propertyType);
    if (row == nullptr) {
        throw NotImplementedError("<GetPropertyValue> error,reason:property type cannot match,the type is " +
                                  std::to_string(static_cast<int>(propertyType)) + ".");
    }
    return ReadRow(*row, stateType_onlyCount, stateType_onlyTime, owner);
}

}  // namespace Quor::Data
