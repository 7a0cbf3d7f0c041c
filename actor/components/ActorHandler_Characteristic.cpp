/*
 * Turns trait records into running behaviour on one unit and ends the handlers it made when the
 * unit is cleared. CreateHandler picks the handler class from the record's dynamic type, fills the
 * shared fields, lists the handler and then calls Initial; immunity and skill-transfer records
 * become registrations in sibling components instead. Whatever must end with its creator hangs a
 * listener on the creator's dispose event, and that listener finds its way back through a token.
 * ClearData empties the lists, disposes the handlers and then removes those foreign listeners.
 */
#include "actor/components/ActorHandler_Characteristic.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <utility>

#include "actor/components/ActorHandler_Immunity.h"
#include "actor/components/ActorHandler_SkillTransfer.h"
#include "actor/components/CharacteristicHandler_Halo.h"
#include "actor/components/CharacteristicHandler_Kinds.h"
#include "actor/components/CharacteristicHandler_Link.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/records/Data_Characteristic_Halo.h"
#include "actor/records/Data_Characteristic_Immunity.h"
#include "actor/records/Data_Characteristic_Link.h"
#include "actor/records/Data_Characteristic_Range_Base.h"
#include "actor/records/Data_Characteristic_SkillTransfer.h"
#include "actor/records/Data_Characteristic_Spawn.h"
#include "actor/records/Data_Characteristic_TimeExecute.h"
#include "actor/unit/Controller_Base.h"
#include "data/records/NotImplementedError.h"
#include "engine/assets/TypeRegistry.h"

namespace Quor {

// The token's content points back at this component, and its address also serves as the first half
// of the key of every creator listener.
ActorHandler_Characteristic::ActorHandler_Characteristic(Controller_Base* owner)
    : m_owner(owner), m_token(std::make_shared<ActorHandler_Characteristic*>(this)) {}

// Nulling the content covers a callback that has already locked the token and so keeps it from
// expiring.
ActorHandler_Characteristic::~ActorHandler_Characteristic() {
    *m_token = nullptr;
}

template <typename F>
void ActorHandler_Characteristic::OnCreaterDispose(Controller_Base& creater, const void* tag, F onDispose) {
    // The listener holds the token weakly, so a creator that outlives this unit does not keep it
    // in existence.
    std::weak_ptr<ActorHandler_Characteristic*> token = m_token;
    creater.m_actorHandler_event->_onDispose.AddListener_NonPersistent(
        Tools::Listener<>::Keyed(m_token.get(), tag, [token, onDispose] {
            // Two tests are needed: the lock fails once the token is gone, and the inner pointer
            // is null once the component's destructor has run.
            const std::shared_ptr<ActorHandler_Characteristic*> held = token.lock();
            if (held && *held) onDispose(**held);
        }));
    // Without this entry ClearData could not find the creator again to remove the listener.
    m_list_createrListener.push_back({ActorHandle(&creater), tag});
}

std::shared_ptr<CharacteristicHandler_Base> ActorHandler_Characteristic::CreateHandler(
    Controller_Base* creater, const Data_Characteristic_Base* data, const Data_Characteristic_Base* root,
    const Data::Slot_Handler_Armor* slot_handler_armor) {
    // A unit out of play gets nothing: its clearing has run or is about to, and whatever it got now would
    // tick on into its next life.
    if (data == nullptr || !m_owner->Alive()) return nullptr;

    // The three kinds that end with their creator have nothing to do once it is gone.
    const bool createrAlive = creater != nullptr && creater->Alive();
    if (const auto* immunity = dynamic_cast<const Data_Characteristic_Immunity*>(data)) {
        if (!createrAlive) return nullptr;
        // The registration is the whole effect here, so null is returned although the trait was
        // applied. The record's address is the listener tag.
        m_owner->m_actorHandler_immunity->Register(creater, slot_handler_armor, *immunity);
        OnCreaterDispose(*creater, immunity, [creater, immunity](ActorHandler_Characteristic& self) {
            self.m_owner->m_actorHandler_immunity->Unregister(creater, immunity);
        });
        return nullptr;
    }
    if (const auto* transfer = dynamic_cast<const Data_Characteristic_SkillTransfer*>(data)) {
        if (!createrAlive) return nullptr;
        m_owner->m_actorHandler_skillTransfer->Register(creater, slot_handler_armor, *transfer);
        OnCreaterDispose(*creater, transfer, [creater, transfer](ActorHandler_Characteristic& self) {
            self.m_owner->m_actorHandler_skillTransfer->Unregister(creater, *transfer);
        });
        return nullptr;
    }

    std::shared_ptr<CharacteristicHandler_Base> handler;
    CharacteristicHandler_Link* link = nullptr;
    if (const auto* spawn = dynamic_cast<const Data_Characteristic_Spawn*>(data)) {
        handler = std::make_shared<CharacteristicHandler_Spawn>(*spawn);
    } else if (const auto* enter = dynamic_cast<const Data_Characteristic_Range_Enter*>(data)) {
        handler = std::make_shared<CharacteristicHandler_Range_Enter>(*enter);
    } else if (const auto* stay = dynamic_cast<const Data_Characteristic_Range_Stay*>(data)) {
        handler = std::make_shared<CharacteristicHandler_Range_Stay>(*stay);
    } else if (const auto* time = dynamic_cast<const Data_Characteristic_TimeExecute*>(data)) {
        handler = std::make_shared<CharacteristicHandler_TimeExecute>(*time);
    } else if (const auto* halo = dynamic_cast<const Data_Characteristic_Halo*>(data)) {
        handler = std::make_shared<CharacteristicHandler_Halo>(*halo);
    } else if (const auto* linkData = dynamic_cast<const Data_Characteristic_Link*>(data)) {
        using L = Data_Characteristic_Link::LinkType;
        // The type is checked before the creator, so a bad link record raises the error even when
        // its creator is dead.
        if (linkData->m_linkType != L::伤害分摊 && linkData->m_linkType != L::恢复分摊) {
            throw Data::NotImplementedError(
                "<CreateHandler> error,reason:link type cannot match,the type is " +
                std::to_string(static_cast<int>(linkData->m_linkType)) + ".");
        }
        if (!createrAlive) return nullptr;
        auto made = std::make_shared<CharacteristicHandler_Link>(*linkData);
        // Keeps the concrete type at hand, because `handler` holds the base class only. Non-null
        // also marks the link case after Initial.
        link = made.get();
        handler = std::move(made);
    } else {
        throw Data::NotImplementedError("Data_Characteristic type cannot match,the type is " +
                                        engine::TypeRegistry::Global().NameOf(typeid(*data)) + ".");
    }

    // The fields must be set before Initial, which starts the behaviour and takes no arguments.
    // Listing the handler first means a clearing set off by Initial disposes it too.
    handler->m_owner = m_owner;
    handler->m_creater = ActorHandle(creater);
    handler->m_data_characteristic = data;
    handler->m_data_characteristic_root = root != nullptr ? root : data;
    handler->m_slot_handler_armor = slot_handler_armor;
    m_list_handler.push_back(handler);
    handler->Initial();

    if (link != nullptr) {
        const bool recover = link->m_data->m_linkType == Data_Characteristic_Link::LinkType::恢复分摊;
        (recover ? m_list_recoverLink : m_list_damageLink).push_back(link);
        // The tag is the handler and not its record, so two links made from one record get
        // separate keys and end separately.
        OnCreaterDispose(*creater, link, [link, recover](ActorHandler_Characteristic& self) {
            std::erase(recover ? self.m_list_recoverLink : self.m_list_damageLink, link);
        });
    }
    return handler;
}

void ActorHandler_Characteristic::Link(const std::vector<CharacteristicHandler_Link*>& links,
                                       float& value) const {
    // Copying lets a link add or remove entries of `links` without breaking this loop. The live
    // list is then asked before each pointer is used: with A, B, C listed, if A's turn ends B, B
    // is skipped unread and C still runs.
    const std::vector<CharacteristicHandler_Link*> snapshot = links;
    for (CharacteristicHandler_Link* link : snapshot) {
        if (std::find(links.begin(), links.end(), link) == links.end()) continue;
        link->Link(value);
    }
}

void ActorHandler_Characteristic::ClearData() {
    // These lists hold raw pointers into the handlers, so they are emptied before the handlers go;
    // a Link walk under way then finds none of its remaining entries.
    m_list_damageLink.clear();
    m_list_recoverLink.clear();
    m_characteristicHandler_show.reset();
    m_owner->m_actorHandler_event->_onTick_characteristic.RemoveAllListener();
    // Handlers end first and are let go afterwards: one whose callback is under way stays alive until it
    // returns.
    const std::vector<std::shared_ptr<CharacteristicHandler_Base>> handlers =
        std::exchange(m_list_handler, {});
    // The loop runs over a local list, so a Dispose that reaches back into this component cannot
    // disturb it.
    for (const std::shared_ptr<CharacteristicHandler_Base>& handler : handlers) handler->Dispose();
    const std::vector<CreaterListener> listeners = std::exchange(m_list_createrListener, {});
    for (const CreaterListener& entry : listeners) {
        Controller_Base* creater = entry.creater.Unit();
        if (creater == nullptr) continue;
        // Removal matches on the key alone, so an empty callback is enough here.
        creater->m_actorHandler_event->_onDispose.RemoveListener_NonPersistent(
            Tools::Listener<>::Keyed(m_token.get(), entry.tag, [] {}));
    }
}

}  // namespace Quor
