/*
 * Holds one shared list of trait entries and hands their traits to units at two moments: Register
 * serves the units in play, Get_WhenSpawn a unit that comes later. Both resolve the creator first,
 * then ask the filter through Accepts and create the trait through Give. An entry leaves the list
 * through its creator's dispose listener, through a spawn that finds the creator gone, or through
 * Clear_LocalPlayer. Both walks run on copies, because giving a trait may change the lists behind
 * them.
 */
#include "actor/components/Pool_Characteristic.h"

#include <algorithm>

#include "actor/components/ActorHandler_Characteristic.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/records/Data_Check_Target.h"
#include "actor/seams/ActorToBattle.h"
#include "actor/unit/Controller_Base.h"
#include "foundation/tools/Listener.h"

namespace Quor {
namespace {

using ItemPtr = std::shared_ptr<const Pool_Characteristic::Item>;

// Owner of the creators' dispose listeners, which are keyed by (this, entry).
const char kPoolKey = 0;

// Compares addresses without reading the entry, so a call for one already removed does nothing.
void Erase(const Pool_Characteristic::Item* item) {
    std::erase_if(Pool_Characteristic::m_list_item(), [item](const ItemPtr& p) { return p.get() == item; });
}

}  // namespace

// Whether the creator is the player is settled here once; a null creator counts as not the player.
Pool_Characteristic::Item::Item(Controller_Base* creater, const Data_Characteristic_Base* data_characteristic,
                                const Data_Characteristic_Base* data_characteristic_root,
                                const Data_Check_Target* data_check_target,
                                const Data::Slot_Handler_Armor* slot_handler_armor)
    : m_creater(creater),
      m_data_characteristic(data_characteristic),
      m_data_characteristic_root(data_characteristic_root),
      m_data_check_target(data_check_target),
      m_slot_handler_armor(slot_handler_armor),
      m_fromLocalPlayer(creater != nullptr &&
                        creater->_ActorType() == Controller_Base::ActorType::LocalPlayer) {}

// The player is found by object alone, so its entries carry on from one life to the next; another
// unit is found just in the life it registered in.
Controller_Base* Pool_Characteristic::Item::Creater() const {
    return m_fromLocalPlayer ? m_creater.Unit() : m_creater.Get();
}

// Built on first use. The reference is to the live list, so code that gives traits while walking
// must copy it first.
std::vector<ItemPtr>& Pool_Characteristic::m_list_item() {
    static std::vector<ItemPtr> items;
    return items;
}

// The filter is used without a null test, relying on Register to turn away entries that lack one.
bool Pool_Characteristic::Accepts(const Item& item, Controller_Base& creater, const Controller_Base& target) {
    return item.m_data_check_target->Check(creater, &target, ExecuteInfo::Info::m_nullInfo);
}

void Pool_Characteristic::Give(const Item& item, Controller_Base& creater, Controller_Base& target) {
    target.m_actorHandler_characteristic->CreateHandler(
        &creater, item.m_data_characteristic, item.m_data_characteristic_root, item.m_slot_handler_armor);
}

// The entry is copied, so the caller's may be temporary, but the records, filter and armour slot
// stay plain pointers and must outlive it.
void Pool_Characteristic::Register(const Item& given) {
    if (given.m_data_characteristic == nullptr || given.m_data_check_target == nullptr) return;
    auto item = std::make_shared<const Item>(given);
    Controller_Base* creater = item->Creater();
    if (creater == nullptr) return;
    // A creator in its last moments (a trait given as it dies) still reaches the units alive now; its entry
    // ends with its disposal, which follows at once.
    const bool keep = item->m_fromLocalPlayer || creater->Alive();
    if (keep) {
        // Listed before the walk below: a unit that loads its traits during the walk is not in the
        // copied actors, but finds the entry through Get_WhenSpawn.
        m_list_item().push_back(item);
        if (!item->m_fromLocalPlayer) {
            creater->m_actorHandler_event->_onDispose.AddListener_NonPersistent(
                Tools::Listener<>::Keyed(&kPoolKey, item.get(), [raw = item.get()] { Erase(raw); }));
        }
    }
    const std::vector<Controller_Base*> actors = ActorToBattle::Get().AllActors();
    // Handles fix the life each unit has now, so one that ends and begins another during the walk
    // is not taken for the same.
    std::vector<ActorHandle> handles;
    handles.reserve(actors.size());
    for (Controller_Base* actor : actors) handles.emplace_back(actor);
    for (const ActorHandle& handle : handles) {
        Controller_Base* actor = handle.Get();
        // The creator is tested again at each step, since an earlier Give may have led to its
        // destruction.
        if (actor == nullptr || actor == creater || creater->IsDestroyed()) continue;
        if (Accepts(*item, *creater, *actor)) Give(*item, *creater, *actor);
    }
}

void Pool_Characteristic::Get_WhenSpawn(Controller_Base& target) {
    // The copied pointers keep the entries alive and the loop steady while Erase shortens the live
    // list. Entries registered during the walk are not seen by it.
    const std::vector<ItemPtr> items = m_list_item();
    for (const ItemPtr& item : items) {
        Controller_Base* creater = item->Creater();
        if (creater == nullptr) {
            // Its creator's life ended without a disposal (its object left play another way).
            Erase(item.get());
            continue;
        }
        if (Accepts(*item, *creater, target)) Give(*item, *creater, target);
    }
}

void Pool_Characteristic::Clear_LocalPlayer() {
    std::vector<ItemPtr>& items = m_list_item();
    // Going backwards, an erase shifts just the entries already visited. With three entries the
    // indices are 2, 1, 0, and removing index 1 leaves index 0 in place; an empty list never
    // enters the body.
    for (auto i = items.size(); i-- > 0;) {
        if (items[i]->m_fromLocalPlayer) items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace Quor
