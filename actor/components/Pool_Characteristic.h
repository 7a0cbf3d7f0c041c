// The battle-wide list of traits given to groups: each entry reaches every live unit its filter accepts
// when it is registered, and every unit that loads its traits later.
//
// Entries come from the execute operation 为群体添加特性 and from the player's armour (group-trait effects,
// registered again at each rebuild of the player's properties after Clear_LocalPlayer). An entry of another
// unit ends with that unit's life; the player's last until Clear_LocalPlayer. Traits already created from an
// entry stay on their units. A static holder whose list lives for the whole run; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "actor/unit/ActorHandle.h"

namespace Quor {

namespace Data {
class Slot_Handler_Armor;
}

class Controller_Base;
class Data_Characteristic_Base;
class Data_Check_Target;

class Pool_Characteristic final {
  public:
    Pool_Characteristic() = delete;

    class Item {
      public:
        Item(Controller_Base* creater, const Data_Characteristic_Base* data_characteristic,
             const Data_Characteristic_Base* data_characteristic_root,
             const Data_Check_Target* data_check_target, const Data::Slot_Handler_Armor* slot_handler_armor);

        // The creator in the life it registered in (the player's whole object: its entries outlive its
        // lives).
        ActorHandle m_creater;
        const Data_Characteristic_Base* m_data_characteristic;
        const Data_Characteristic_Base* m_data_characteristic_root;  // may be none
        const Data_Check_Target* m_data_check_target;                // required
        const Data::Slot_Handler_Armor* m_slot_handler_armor;        // may be none
        bool m_fromLocalPlayer = false;

      private:
        friend class Pool_Characteristic;
        // The creator, if it may still give the entry's trait; null once the entry has ended.
        Controller_Base* Creater() const;
    };

    // Lists the entry (unless it has no filter or no record, or its creator, not the player, is no longer
    // alive: it would end at once), ends it with its creator's disposal unless the creator is the player,
    // and gives its trait to every live unit other than the creator that its filter accepts for the
    // creator. The live list is walked as a copy; a unit that leaves play during the walk is skipped.
    static void Register(const Item& item);
    // Gives `target` the trait of every entry, in list order, whose filter accepts it for the entry's
    // creator (the creator itself included, if its filter accepts it).
    static void Get_WhenSpawn(Controller_Base& target);
    // Drops every entry the player registered, from the last to the first.
    static void Clear_LocalPlayer();

    static std::vector<std::shared_ptr<const Item>>& m_list_item();

  private:
    static bool Accepts(const Item& item, Controller_Base& creater, const Controller_Base& target);
    static void Give(const Item& item, Controller_Base& creater, Controller_Base& target);
};

}  // namespace Quor
