// The player's armour hooks: the armour special operations by kind, and the armour timers that give timed
// armour effects their period and event armour effects their cooldown.
//
// The player's loadout rebuild fills both: it appends each special operation of the worn pieces and reads
// them back by kind (dash charges, dash recharge time, the defence reduction cap), and hands each armour
// timer it makes to Add, which keeps it and puts it on the player's armour tick when its cooldown is above
// 0. ClearData (the start of the next rebuild) empties the table and drops every removable listener of the
// armour tick, which stops the timers; an event timer that an event listener of the rebuild
// still holds lives on with that listener. Made with the player's unit only, never for other kinds. A plain
// object owned by its unit; main thread only.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "actor/components/ArmorTimer.h"
#include "data/armor_effects/Data_ArmorEffect_SpecialOperation.h"

namespace Quor {

namespace Data {
class Slot_Handler_Armor;
}

class Controller_Base;

class ActorHandler_Armor {
  public:
    using OperationType = Data::Data_ArmorEffect_SpecialOperation::OperationType;
    using SpecialOperation =
        std::pair<const Data::Slot_Handler_Armor*, const Data::Data_ArmorEffect_SpecialOperation*>;

    explicit ActorHandler_Armor(Controller_Base* owner) : m_owner(owner) {}
    ActorHandler_Armor(const ActorHandler_Armor&) = delete;
    ActorHandler_Armor& operator=(const ActorHandler_Armor&) = delete;
    // Leaves the armour tick.
    ~ActorHandler_Armor();

    // Appends a worn special operation under its kind, in registration order.
    void Add_SpecialOperation(const Data::Slot_Handler_Armor& slot_handler_armor,
                              const Data::Data_ArmorEffect_SpecialOperation& data);
    // The special operations of one kind in registration order (empty when none).
    const std::vector<SpecialOperation>& Get_SpecialOperations(OperationType operationType) const;

    // Keeps the timer until the next ClearData and, when its m_cdTime is above 0, puts its OnTick on the
    // owner's armour tick as a removable listener; returns it.
    template <class Timer>
    std::shared_ptr<Timer> Add(std::shared_ptr<Timer> timer) {
        AddTimer(timer);
        return timer;
    }

    // Empties the special operations and removes every removable listener of the owner's armour tick,
    // which stops all its timers. The timers are retired (they no longer act, also when an armour tick under
    // way still calls them, as a run of a timed effect that ends the player's life and so starts the
    // rebuild does) and released at the clearing after.
    void ClearData();

    Controller_Base* m_owner;
    std::map<OperationType, std::vector<SpecialOperation>> m_dict_specialOperation;
    // The timers made at the last rebuild, in order.
    std::vector<std::shared_ptr<ArmorTimer_Base>> m_list_armorTimer;

  private:
    std::vector<std::shared_ptr<ArmorTimer_Base>> m_list_retired;

    void AddTimer(const std::shared_ptr<ArmorTimer_Base>& timer);
};

}  // namespace Quor
