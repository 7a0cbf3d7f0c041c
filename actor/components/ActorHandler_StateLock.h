// A unit's locked properties: armour effects that pin one property to a formula's value.
//
// While a lock exists the property reads the locked value instead of its total, whatever buffs or bonuses
// say. A fixed lock evaluates its formula once, when registered; a dynamic one evaluates it on every read,
// so it follows the wearer's present values. The locks live in two tables of the unit (m_dict_lockValue and
// m_dict_lockValue_dynamic), which the unit empties whenever it resets its property terms; the player's
// loadout rebuild registers the locks of the equipped armour again. A dynamic lock whose formula reads its
// own property sees that property unlocked while it is being evaluated, instead of recursing. The
// component is a plain object owned by its unit.
#pragma once

#include <bitset>
#include <cstdint>

#include "data/rules/PropertyHelper.h"

namespace Quor {

namespace Data {
class Slot_Handler_Armor;
class Data_ArmorEffect_StateLock;
}  // namespace Data

class Controller_Base;

class ActorHandler_StateLock {
  public:
    using PropertyType = Data::PropertyHelper::PropertyType;

    explicit ActorHandler_StateLock(Controller_Base* owner) : m_owner(owner) {}

    // Registers the lock of an equipped piece's effect (a later lock of the same property replaces the
    // earlier one of its kind). A code outside the lockable table raises Data::NotImplementedError, for a
    // fixed lock at once, for a dynamic one at each read.
    void Register(const Data::Slot_Handler_Armor* slot_handler_armor,
                  const Data::Data_ArmorEffect_StateLock* data_armorEffect_stateLock);
    // Whether the property is locked, and its value (the dynamic lock first, then the fixed one).
    bool TryGetValue(PropertyType propertyType, float& lockedValue) const;

    // The clamp of every locked value: health and maximum health at least 1, energy at least 0 (those three
    // rounded half to even), crit rate and chant reduction 0 to 1, crit power at least 1, cooldown reduction
    // −0.7 to 0.7, toughness at most 1, the others at least 0. Another code raises
    // "<ValueClamp> error,reason:property type cannot match,the type is {0}.".
    static float Clamp_LockedValue(PropertyType propertyType, float originValue);

    Controller_Base* m_owner;

  private:
    // Properties whose dynamic lock is being evaluated right now.
    mutable std::bitset<256> m_evaluating;
};

}  // namespace Quor
