/*
 * Stores the property locks that armour effects put on a unit and answers what a locked property
 * reads as. Register files each lock under its property code, either as a finished number or as
 * the piece and effect needed to work it out later. TryGetValue looks the code up again, and both
 * routes pass through Evaluate and Clamp_LockedValue, so a value is clamped whether it was stored
 * or worked out on the spot. The tables belong to the owner; this component itself holds just the
 * marks of evaluations under way.
 */
#include "actor/components/ActorHandler_StateLock.h"

#include <algorithm>
#include <string>

#include "actor/unit/Controller_Base.h"
#include "data/armor_effects/Data_ArmorEffect_StateLock.h"
#include "data/formulas/FormulaHelper.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/NotImplementedError.h"
#include "data/rules/MathHelper.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {
namespace {

using PropertyType = Data::PropertyHelper::PropertyType;

// The lower bound applies before the rounding: with lowest 1, 0.4 becomes 1. Halves go to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4.
float RoundedAtLeast(float value, float lowest) {
    return static_cast<float>(Data::MathHelper::RoundHalfToEven(std::max(value, lowest)));
}

float Evaluate(const Data::Slot_Handler_Armor& slot, const Data::Data_ArmorEffect_StateLock& effect) {
    float value = 0;
    Data::FormulaHelper::GetContainerResult(effect.m_container_formula, slot, value);
    return ActorHandler_StateLock::Clamp_LockedValue(effect.m_propertyType, value);
}

// The step through uint8_t keeps the index within 0 to 255, which fits the 256 marks of
// m_evaluating, so its checked calls cannot throw for range.
std::size_t Bit(PropertyType propertyType) {
    return static_cast<std::size_t>(static_cast<std::uint8_t>(propertyType));
}

}  // namespace

float ActorHandler_StateLock::Clamp_LockedValue(PropertyType propertyType, float originValue) {
    switch (propertyType) {
        case PropertyType::剩余生命值:
        case PropertyType::生命值上限:
            return RoundedAtLeast(originValue, 1);
        case PropertyType::剩余能量值:
            return RoundedAtLeast(originValue, 0);
        case PropertyType::总攻击力:
        case PropertyType::总防御力:
        case PropertyType::总攻击速度:
        case PropertyType::总移动速度:
            return std::max(originValue, 0.0f);
        case PropertyType::总暴击率:
        case PropertyType::总吟唱缩减:
            return std::clamp(originValue, 0.0f, 1.0f);
        case PropertyType::总暴击增幅:
            return std::max(originValue, 1.0f);
        case PropertyType::总冷却缩减:
            // A negative reduction is allowed here, unlike for the chant: -0.9 is held at -0.7 and
            // -0.2 passes unchanged.
            return std::clamp(originValue, -0.7f, 0.7f);
        case PropertyType::总韧性:
            // There is no lower bound: -3 stays -3, while 1.4 becomes 1.
            return std::min(originValue, 1.0f);
        default:
            throw Data::NotImplementedError(
                "<ValueClamp> error,reason:property type cannot match,the type is " +
                Tools::EnumNames<PropertyType>::ToString(propertyType) + ".");
    }
}

void ActorHandler_StateLock::Register(const Data::Slot_Handler_Armor* slot_handler_armor,
                                      const Data::Data_ArmorEffect_StateLock* data_armorEffect_stateLock) {
    if (slot_handler_armor == nullptr || data_armorEffect_stateLock == nullptr) return;
    const PropertyType code = data_armorEffect_stateLock->m_propertyType;
    if (data_armorEffect_stateLock->m_dynamicValue) {
        // The table keeps the two pointers, so the piece and the effect must outlive this entry.
        m_owner->m_dict_lockValue_dynamic[code] = {slot_handler_armor, data_armorEffect_stateLock};
    } else {
        m_owner->m_dict_lockValue[code] = Evaluate(*slot_handler_armor, *data_armorEffect_stateLock);
    }
}

bool ActorHandler_StateLock::TryGetValue(PropertyType propertyType, float& lockedValue) const {
    // The mark is tested before either table, so a read nested in the formula skips a fixed lock
    // of the same property too.
    const std::size_t bit = Bit(propertyType);
    // A lock read again from inside its own formula reads the property as unlocked.
    if (m_evaluating.test(bit)) return false;
    if (auto dynamic = m_owner->m_dict_lockValue_dynamic.find(propertyType);
        dynamic != m_owner->m_dict_lockValue_dynamic.end()) {
        // The mark must be set before Evaluate, which may come back here through the formula.
        // Reset clears it on return and also when the clamp throws; a mark left behind would make
        // this property read as unlocked from then on.
        m_evaluating.set(bit);
        struct Reset {
            std::bitset<256>& flags;
            std::size_t bit;
            ~Reset() { flags.reset(bit); }
        } reset{m_evaluating, bit};
        lockedValue = Evaluate(*dynamic->second.first, *dynamic->second.second);
        return true;
    }
    if (auto fixed = m_owner->m_dict_lockValue.find(propertyType); fixed != m_owner->m_dict_lockValue.end()) {
        lockedValue = fixed->second;
        return true;
    }
    return false;
}

}  // namespace Quor
