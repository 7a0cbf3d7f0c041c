// One trait on its owner, as execute records name it: the armour piece it came from and its root trait.
//
// The trait component creates one for each trait a unit is given (its own, an elite's, one handed over by an
// armour piece or by another unit); execute records started by the trait carry it, and the source icon and
// the developer log read where it came from. This holds only those two facts so far; the trait's run-time
// behaviour joins it with the trait handlers. Owned by the trait component of its owner.
#pragma once

namespace Quor {

namespace Data {
class Slot_Handler_Armor;
}

class Controller_Base;
class Data_Characteristic_Base;

class CharacteristicHandler_Base {
  public:
    virtual ~CharacteristicHandler_Base() = default;

    Controller_Base* m_owner = nullptr;
    // The armour piece the trait came from, or none.
    const Data::Slot_Handler_Armor* m_slot_handler_armor = nullptr;
    // The trait the chain of handed-over traits started from, or none.
    const Data_Characteristic_Base* m_data_characteristic_root = nullptr;

  protected:
    CharacteristicHandler_Base() = default;
};

}  // namespace Quor
