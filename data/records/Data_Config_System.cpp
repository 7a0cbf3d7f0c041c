/*
 * Holds the system-wide numbers and answers two kinds of question from them: which quality a
 * random draw gives, and what values an armour property can take. One table ties each property to
 * its lowest value, its step and their JSON names; Read fills the members through it and the
 * property getters look them up through it. The random methods draw a number and then apply a
 * fixed rule, and QualityOfDraw and PropertyValueOfStep offer such a rule for a number the caller
 * already has.
 */
#include "data/records/Data_Config_System.h"

#include <cstddef>
#include <iterator>
#include <string>

#include "data/records/NotImplementedError.h"
#include "data/rules/MathHelper.h"
#include "engine/core/Random.h"

namespace Quor::Data {
namespace {

[[noreturn]] void ThrowPropertyNotImplemented(const char* operation, Enum_ArmorProp::Enum armorProp) {
    throw NotImplementedError(std::string("<") + operation +
                              "> error,reason:armor property cannot match,the type is " +
                              std::to_string(static_cast<int>(armorProp)) + ".");
}

// Where one armour property keeps its range: the lowest value and the step, and their field names in data.
struct PropertyRange {
    Enum_ArmorProp::Enum prop;
    // Pointers to members, not values: the table is a compile-time constant shared by all
    // instances, and each use applies them to its own object. Read writes through the same
    // pointers the getters read, so a row keeps field name and member together.
    float Data_Config_System::*minValue;
    float Data_Config_System::*slice;
    const char* minValueField;
    const char* sliceField;
};

using C = Data_Config_System;
using P = Enum_ArmorProp::Enum;

// Properties 1 to 10 in order, which is also the order of the fields in the record.
constexpr PropertyRange kPropertyRanges[] = {
    {P::生命值, &C::m_armorProp_health_minValue, &C::m_armorProp_health_slice, "m_armorProp_health_minValue",
     "m_armorProp_health_slice"},
    {P::攻击力, &C::m_armorProp_attack_minValue, &C::m_armorProp_attack_slice, "m_armorProp_attack_minValue",
     "m_armorProp_attack_slice"},
    {P::防御力, &C::m_armorProp_defence_minValue, &C::m_armorProp_defence_slice,
     "m_armorProp_defence_minValue", "m_armorProp_defence_slice"},
    {P::暴击率, &C::m_armorProp_crit_minValue, &C::m_armorProp_crit_slice, "m_armorProp_crit_minValue",
     "m_armorProp_crit_slice"},
    {P::暴击增幅, &C::m_armorProp_critPower_minValue, &C::m_armorProp_critPower_slice,
     "m_armorProp_critPower_minValue", "m_armorProp_critPower_slice"},
    {P::攻击速度, &C::m_armorProp_attackSpeed_minValue, &C::m_armorProp_attackSpeed_slice,
     "m_armorProp_attackSpeed_minValue", "m_armorProp_attackSpeed_slice"},
    {P::移动速度, &C::m_armorProp_motionSpeed_minValue, &C::m_armorProp_motionSpeed_slice,
     "m_armorProp_motionSpeed_minValue", "m_armorProp_motionSpeed_slice"},
    {P::冷却缩减, &C::m_armorProp_cdReduction_minValue, &C::m_armorProp_cdReduction_slice,
     "m_armorProp_cdReduction_minValue", "m_armorProp_cdReduction_slice"},
    {P::吟唱缩减, &C::m_armorProp_chantReduction_minValue, &C::m_armorProp_chantReduction_slice,
     "m_armorProp_chantReduction_minValue", "m_armorProp_chantReduction_slice"},
    {P::韧性, &C::m_armorProp_toughness_minValue, &C::m_armorProp_toughness_slice,
     "m_armorProp_toughness_minValue", "m_armorProp_toughness_slice"},
};

// Every property but 无 has its row, at index value - 1.
constexpr bool RangesMatchTheMembers() {
    // Runs at compile time through the static_assert below, so adding, removing or reordering a
    // property without adjusting the table stops the build.
    constexpr auto members = QuorEnumMembers(P{});
    if (std::size(kPropertyRanges) + 1 != members.size() || members[0].value != P::无) return false;
    for (std::size_t i = 0; i < std::size(kPropertyRanges); ++i) {
        if (kPropertyRanges[i].prop != members[i + 1].value) return false;
        // RangeOf finds a row by value - 1, so the numeric values must run from 1 without gaps;
        // matching the order of the members alone would not prove that.
        if (static_cast<std::size_t>(kPropertyRanges[i].prop) != i + 1) return false;
    }
    return true;
}
static_assert(RangesMatchTheMembers(), "one range per armour property, in order of value");

// The range of `armorProp`; `operation` names the caller in the error for 无 and values past the last.
const PropertyRange& RangeOf(const char* operation, P armorProp) {
    const auto value = static_cast<std::size_t>(armorProp);
    // Zero must be refused before the subtraction below, where the unsigned value would wrap
    // around to a huge index.
    if (value == 0 || value > std::size(kPropertyRanges)) ThrowPropertyNotImplemented(operation, armorProp);
    return kPropertyRanges[value - 1];
}

}  // namespace

void Data_Config_System::Read(engine::JsonReader& r) {
    r.Field("m_atkDefUpgrade_maxStageLevel", m_atkDefUpgrade_maxStageLevel);
    r.Field("m_monsterHealth_multiple", m_monsterHealth_multiple);
    r.Field("m_monsterAtkDef_multiple", m_monsterAtkDef_multiple);
    r.Field("m_bossHealth_multiple", m_bossHealth_multiple);
    r.Field("m_bossAtkDef_multiple", m_bossAtkDef_multiple);
    r.Field("m_extractTool_percent", m_extractTool_percent);
    r.Field("m_prizeMultiply", m_prizeMultiply);
    r.Field("m_prize_exp", m_prize_exp);
    r.Field("m_prize_gold", m_prize_gold);
    r.Field("m_prize_armorCount", m_prize_armorCount);
    r.Field("m_prize_armorQ1", m_prize_armorQ1);
    r.Field("m_prize_armorQ2", m_prize_armorQ2);
    r.Field("m_prize_armorQ3", m_prize_armorQ3);
    r.Field("m_prize_armorQ4", m_prize_armorQ4);
    r.Field("m_prize_armorQ5", m_prize_armorQ5);
    r.Field("m_armorProp_sliceCount", m_armorProp_sliceCount);
    // Each row supplies two fields, so the ten rows read twenty, lowest value before step.
    for (const PropertyRange& range : kPropertyRanges) {
        r.Field(range.minValueField, this->*range.minValue);
        r.Field(range.sliceField, this->*range.slice);
    }
}

// The sum is the upper end of the quality draw, so the five weights need not add up to 1 or 100;
// only their proportions matter.
float Data_Config_System::Prize_ArmorAllQualityValue() const {
    return m_prize_armorQ1 + m_prize_armorQ2 + m_prize_armorQ3 + m_prize_armorQ4 + m_prize_armorQ5;
}

Enum_ItemQuality::Enum Data_Config_System::Get_RandomQuality() const {
    return QualityOfDraw(engine::Random::Range(0.0f, Prize_ArmorAllQualityValue()));
}

// Subtracts the weights in order and stops at the first result of 0 or less. With weights 50, 30,
// 15, 4 and 1, a draw of 82 leaves 32, then 2, then -13, which gives blue; a draw of exactly 50 is
// still white.
Enum_ItemQuality::Enum Data_Config_System::QualityOfDraw(float draw) const {
    using Q = Enum_ItemQuality::Enum;
    draw -= m_prize_armorQ1;
    if (draw <= 0.0f) return Q::白色;
    draw -= m_prize_armorQ2;
    if (draw <= 0.0f) return Q::绿色;
    draw -= m_prize_armorQ3;
    if (draw <= 0.0f) return Q::蓝色;
    draw -= m_prize_armorQ4;
    if (draw <= 0.0f) return Q::紫色;
    // Whatever passes the first four weights is orange. The fifth weight is not subtracted, so a
    // small rounding remainder in the float sum still ends in a valid quality.
    return Q::橙色;
}

float Data_Config_System::Get_PropertyValue_MinValue(Enum_ArmorProp::Enum armorProp) const {
    return this->*RangeOf("Get_PropertyValue_MinValue", armorProp).minValue;
}

float Data_Config_System::Get_PropertyValue_SliceValue(Enum_ArmorProp::Enum armorProp) const {
    return this->*RangeOf("Get_PropertyValue_SliceValue", armorProp).slice;
}

// Steps count from 0, so the highest one is the count minus 1: a lowest value of 10, a step of 2
// and a count of 5 give 10 + 2 × 4 = 18. The result is not rounded.
float Data_Config_System::Get_PropertyValue_MaxValue(Enum_ArmorProp::Enum armorProp) const {
    return Get_PropertyValue_MinValue(armorProp) +
           Get_PropertyValue_SliceValue(armorProp) * static_cast<float>(m_armorProp_sliceCount - 1);
}

float Data_Config_System::Get_RandomPropertyValue(Enum_ArmorProp::Enum armorProp) const {
    // The range is checked before the draw, so a bad property leaves the random source untouched.
    const float minValue = Get_PropertyValue_MinValue(armorProp);
    const float slice = Get_PropertyValue_SliceValue(armorProp);
    // Two integer arguments select the integer draw, which excludes its upper end. The step
    // therefore runs from 0 to the count minus 1, matching Get_PropertyValue_MaxValue.
    const int step = engine::Random::Range(0, m_armorProp_sliceCount);
    // Rounding to four decimals removes the small float errors of the multiplication and addition;
    // an exact tie goes to the even digit.
    return static_cast<float>(MathHelper::RoundHalfToEven(minValue + slice * static_cast<float>(step), 4));
}

// Uses the same formula and rounding as Get_RandomPropertyValue, so a given step yields the value
// a draw of that step would; change both together. The step is not checked against
// m_armorProp_sliceCount, so keeping it in range is up to the caller.
float Data_Config_System::PropertyValueOfStep(Enum_ArmorProp::Enum armorProp, int step) const {
    const float value = Get_PropertyValue_MinValue(armorProp) +
                        Get_PropertyValue_SliceValue(armorProp) * static_cast<float>(step);
    return static_cast<float>(MathHelper::RoundHalfToEven(value, 4));
}

}  // namespace Quor::Data
