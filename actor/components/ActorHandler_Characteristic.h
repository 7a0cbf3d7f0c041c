// A unit's traits: makes the run-time behaviour of each trait it is given, and holds the damage and
// healing links the health roads pass amounts through.
//
// CreateHandler turns a trait record into one of the six handler kinds (Spawn, TimeExecute, Range_Enter,
// Range_Stay, Halo, Link), or into a registration in the immunity or skill-transfer component. Link,
// immunity and skill-transfer traits end when their creator is disposed; the other kinds last until the
// component is cleared (each unit's last disposal, and the player's property rebuild), which ends every
// handler, so nothing a trait placed on this or another unit outlives it. The roads walk a snapshot of a
// link list, so a link that ends during the walk is skipped and one added during it waits for the next
// amount. A plain object owned by its unit for the unit's whole life; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "actor/unit/ActorHandle.h"
#include "foundation/tools/Listener.h"

namespace Quor {

namespace Data {
class Slot_Handler_Armor;
}

class CharacteristicHandler_Base;
class CharacteristicHandler_Link;
class Controller_Base;
class Data_Characteristic_Base;

class ActorHandler_Characteristic {
  public:
    explicit ActorHandler_Characteristic(Controller_Base* owner);
    ~ActorHandler_Characteristic();
    ActorHandler_Characteristic(const ActorHandler_Characteristic&) = delete;
    ActorHandler_Characteristic& operator=(const ActorHandler_Characteristic&) = delete;

    // Gives the unit the trait `data` from `creater` (root: the trait that handed it over, none for the
    // record itself; slot: the armour piece it comes from, may be none). Returns the behaviour handler, or
    // null for no record, for a unit that is not alive and for the immunity and skill-transfer kinds. Link,
    // immunity and skill-transfer traits from a creator that is not alive are not made (they would end at
    // once). Another record class raises Data::NotImplementedError "Data_Characteristic type cannot match,the
    // type is <class name>."; a link type outside its enumeration raises Data::NotImplementedError.
    std::shared_ptr<CharacteristicHandler_Base> CreateHandler(
        Controller_Base* creater, const Data_Characteristic_Base* data, const Data_Characteristic_Base* root,
        const Data::Slot_Handler_Armor* slot_handler_armor);

    // Passes `value` through every link of `links` that is still listed when its turn comes, in order.
    void Link(const std::vector<CharacteristicHandler_Link*>& links, float& value) const;

    // Both link lists emptied, the shown trait forgotten, every removable listener of the owner's trait tick
    // removed; then every handler ends (its listeners elsewhere and its trigger gone) and the creators'
    // dispose listeners placed for this unit are taken away.
    void ClearData();

    // The behaviour handlers made since the last clearing.
    int HandlerCount() const { return static_cast<int>(m_list_handler.size()); }

    std::vector<CharacteristicHandler_Link*> m_list_damageLink;
    std::vector<CharacteristicHandler_Link*> m_list_recoverLink;
    Controller_Base* m_owner;
    // The trait that made a monster elite (Controller_Monster::TransformToElite), or none.
    std::shared_ptr<CharacteristicHandler_Base> m_characteristicHandler_show;

  private:
    // A removable listener on a creator's disposal, kept so the clearing can take it away.
    struct CreaterListener {
        ActorHandle creater;
        const void* tag;
    };
    // Subscribes `onDispose` to the creator's disposal under the key (this component, `tag`).
    template <typename F>
    void OnCreaterDispose(Controller_Base& creater, const void* tag, F onDispose);

    std::vector<std::shared_ptr<CharacteristicHandler_Base>> m_list_handler;
    std::vector<CreaterListener> m_list_createrListener;
    // Listeners on creators reach the component through this token; it dies with the component.
    std::shared_ptr<ActorHandler_Characteristic*> m_token;
};

}  // namespace Quor
