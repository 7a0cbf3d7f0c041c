// The ten combined properties of Controller_Base, one row each: codes, bound and the terms' fields.

#include <algorithm>
#include <cmath>

#include "actor/unit/Controller_Base.h"
#include "data/rules/MathHelper.h"

namespace Quor {
namespace {

using Row = Controller_Base::PropertyRow;
using Bound = Row::Bound;
using P = Controller_Base::Property;
using Code = Controller_Base::PropertyType;
using C = Controller_Base;

// A base value read as a plain function of the unit: the base values are virtuals of the formula
// interface, a base class other than the first, and a member pointer to them would carry a this-adjustment.
template <float (Data::IFormulaActor::*Get)() const>
float Base(const C& unit) {
    // The member pointer names a virtual, so the call still reaches the override of the unit's own
    // class. The cast only selects the base subobject the pointer belongs to.
    return (static_cast<const Data::IFormulaActor&>(unit).*Get)();
}

}  // namespace

// Built once, on the first call, and shared by all units: a row holds member pointers and a plain
// function, never a unit's values, so the caller supplies the unit. A new property needs its row
// at the place of its enum value and a matching kPropertyCount; the compiler does not check the
// order.
const std::array<Controller_Base::PropertyRow, Controller_Base::kPropertyCount>&
Controller_Base::PropertyRows() {
    // In Property order (the order Update_PropertyTotalValue recomputes them).
    static const std::array<Row, kPropertyCount> rows{{
        {P::MaxHealth, "MaxHealth", Code::生命值上限, Code::额外生命值, Bound::AtLeastOneRounded,
         Base<&C::MaxHealth_Base>, &C::m_maxHealth_plus, &C::m_maxHealth_plusThenMultiple,
         &C::m_list_maxHealth_multiple, &C::m_maxHealth_total},
        {P::Attack, "Attack", Code::总攻击力, Code::额外攻击力, Bound::AtLeastZero, Base<&C::Attack_Base>,
         &C::m_attack_plus, &C::m_attack_plusThenMultiple, &C::m_list_attack_multiple, &C::m_attack_total},
        {P::Defence, "Defence", Code::总防御力, Code::额外防御力, Bound::AtLeastZero, Base<&C::Defence_Base>,
         &C::m_defence_plus, &C::m_defence_plusThenMultiple, &C::m_list_defence_multiple,
         &C::m_defence_total},
        {P::Crit, "Crit", Code::总暴击率, Code::额外暴击率, Bound::ZeroToOne, Base<&C::Crit_Base>,
         &C::m_crit_plus, &C::m_crit_plusThenMultiple, &C::m_list_crit_multiple, &C::m_crit_total},
        {P::CritPower, "CritPower", Code::总暴击增幅, Code::额外暴击增幅, Bound::AtLeastZero,
         Base<&C::CritPower_Base>, &C::m_critPower_plus, &C::m_critPower_plusThenMultiple,
         &C::m_list_critPower_multiple, &C::m_critPower_total},
        {P::AttackSpeed, "AttackSpeed", Code::总攻击速度, Code::额外攻击速度, Bound::AtLeastZero,
         Base<&C::AttackSpeed_Base>, &C::m_attackSpeed_plus, &C::m_attackSpeed_plusThenMultiple,
         &C::m_list_attackSpeed_multiple, &C::m_attackSpeed_total},
        {P::CDReduction, "CDReduction", Code::总冷却缩减, Code::额外冷却缩减, Bound::CooldownRange,
         Base<&C::CDReduction_Base>, &C::m_cdReduction_plus, &C::m_cdReduction_plusThenMultiple,
         &C::m_list_cdReduction_multiple, &C::m_cdReduction_total},
        {P::ChantReduction, "ChantReduction", Code::总吟唱缩减, Code::额外吟唱缩减, Bound::ZeroToOne,
         Base<&C::ChantReduction_Base>, &C::m_chantReduction_plus, &C::m_chantReduction_plusThenMultiple,
         &C::m_list_chantReduction_multiple, &C::m_chantReduction_total},
        {P::Toughness, "Toughness", Code::总韧性, Code::额外韧性, Bound::AtMostOne, Base<&C::Toughness_Base>,
         &C::m_toughness_plus, &C::m_toughness_plusThenMultiple, &C::m_list_toughness_multiple,
         &C::m_toughness_total},
        {P::MotionSpeed, "MotionSpeed", Code::总移动速度, Code::额外移动速度, Bound::AtLeastZero,
         Base<&C::MotionSpeed_Base>, &C::m_motionSpeed_plus, &C::m_motionSpeed_plusThenMultiple,
         &C::m_list_motionSpeed_multiple, &C::m_motionSpeed_total},
    }};
    return rows;
}

// Indexes by the enum value without a search or range check, so a row out of place would silently
// hand back another property's fields. The second row, Attack, is right only while
// Property::Attack has the value 1.
const Controller_Base::PropertyRow& Controller_Base::RowOf(Property property) {
    return PropertyRows()[static_cast<std::size_t>(property)];
}

// Searches by live code alone; a row's other code is not compared. The result points into the
// static table and stays valid, but is null when no row matches, so callers must test it.
const Controller_Base::PropertyRow* Controller_Base::RowOfLiveCode(PropertyType liveCode) {
    for (const Row& row : PropertyRows()) {
        if (row.liveCode == liveCode) return &row;
    }
    return nullptr;
}

float Controller_Base::ApplyBound(PropertyRow::Bound bound, float value) {
    switch (bound) {
        case Bound::AtLeastOneRounded:
            // Half goes to the even neighbour: 0.4 is lifted to 1, 2.5 gives 2 and 3.5 gives 4.
            // The health setter rounds current health with the same helper.
            return static_cast<float>(Data::MathHelper::RoundHalfToEven(std::max(value, 1.0f)));
        case Bound::AtLeastZero:
            // No upper limit: -12 becomes 0 and 350 stays. The damage road subtracts the defence
            // total, so one below 0 would add damage.
            return std::max(value, 0.0f);
        case Bound::ZeroToOne:
            return value < 0 ? 0.0f : std::min(value, 1.0f);
        case Bound::CooldownRange:
            // Negative reductions are kept, within the same distance from 0: 0.9 becomes 0.7, -1.2
            // becomes -0.7 and -0.3 stays.
            return value < -0.7f ? -0.7f : std::min(value, 0.7f);
        case Bound::AtMostOne:
            // Only the top is held: 1.4 becomes 1, while -0.5 stays negative.
            return std::min(value, 1.0f);
    }
    // Each case returns, so only a bound without a case arrives here, and its value passes
    // unchanged.
    return value;
}

}  // namespace Quor
