/*
 * Holds one unit's immunity items in a table keyed by creator and record, and lets them block
 * effects. Every registration ends in Store, which also subscribes the countdown when the first
 * item arrives. The unit's Check walks the items and asks each one's own Check, which spends the
 * cooldown and a use; OnTick then works the cooldown off. Items are shared pointers, so one that
 * is unregistered during a walk stays alive until the walk ends.
 */
#include "actor/components/ActorHandler_Immunity.h"

#include <tuple>
#include <utility>
#include <vector>

#include "actor/events/ActorHandler_Event.h"
#include "actor/seams/ActorToCombat.h"
#include "actor/unit/Controller_Base.h"
#include "data/armor_effects/Data_ArmorEffect_Immunity.h"
#include "data/items/Slot_Handler_Armor.h"
#include "engine/core/Time.h"
#include "foundation/tools/Listener.h"

namespace Quor {

ActorHandler_Immunity::ImmunityItem::ImmunityItem(ImmunityType immunityType, Controller_Base* owner,
                                                  Data::InlineObject container_execute,
                                                  const Data::Slot_Handler_Armor* slot_handler_armor,
                                                  std::shared_ptr<const Data::SoDataBase> data_judge_simple,
                                                  bool ignoreTime,
                                                  const Tools::ValueHelper::CommonValue& commonValue_cdTime,
                                                  bool ignoreCount,
                                                  const Tools::ValueHelper::CommonValue& commonValue_count)
    : m_owner(owner),
      m_container_execute(std::move(container_execute)),
      m_slot_handler_armor(slot_handler_armor),
      m_immunityType(immunityType),
      m_data_judge_simple(std::move(data_judge_simple)),
      m_ignoreTime(ignoreTime),
      m_ignoreCount(ignoreCount) {
    if (!m_ignoreTime) m_cdTime = commonValue_cdTime.Get_Value(nullptr, m_slot_handler_armor);
    // Truncation means 2.9 gives two uses, while 0.5 gives none and the item never blocks.
    if (!m_ignoreCount)
        m_count = static_cast<std::int32_t>(commonValue_count.Get_Value(nullptr, m_slot_handler_armor));
}

bool ActorHandler_Immunity::ImmunityItem::Check(ImmunityType immunityType, Controller_Base* source,
                                                ExecuteInfo::Info info) {
    if (m_immunityType != immunityType) return false;
    if (!m_ignoreTime && m_cdTimer > 0) return false;
    if (!m_ignoreCount && m_count == 0) return false;
    if (m_data_judge_simple &&
        !ActorToCombat::Get().JudgeSimple(*m_data_judge_simple, *m_owner, source, info)) {
        return false;
    }
    m_cdTimer = m_cdTime;
    // An item with ignored uses starts at 0 and counts into the negative, which does no harm since
    // its count is not tested.
    --m_count;
    return true;
}

void ActorHandler_Immunity::Register(const Data::Slot_Handler_Armor* slot_handler_armor,
                                     const Data::Data_ArmorEffect_Immunity* data_armorEffect_immunity) {
    if (slot_handler_armor == nullptr || data_armorEffect_immunity == nullptr) return;
    Register(dynamic_cast<Controller_Base*>(slot_handler_armor->m_owner), slot_handler_armor,
             *data_armorEffect_immunity);
}

void ActorHandler_Immunity::Unregister(Controller_Base* source, const Data::SoDataBase* record) {
    m_tripleDict_immunityItem.Remove(source, record);
}

void ActorHandler_Immunity::Unregister(const Data::Slot_Handler_Armor* slot_handler_armor,
                                       const Data::Data_ArmorEffect_Immunity* data_armorEffect_immunity) {
    if (slot_handler_armor == nullptr) return;
    // The key comes from the piece's present owner, as it did in Register, so the piece must still
    // have the same owner here or the item is not found.
    Unregister(dynamic_cast<Controller_Base*>(slot_handler_armor->m_owner), data_armorEffect_immunity);
}

void ActorHandler_Immunity::Store(Controller_Base* source, const Data::SoDataBase* record,
                                  std::shared_ptr<ImmunityItem> item) {
    m_tripleDict_immunityItem.AddOrSet(source, record, std::move(item));
    // The flag keeps the tick to one subscription; a second one would run the cooldowns down twice
    // as fast.
    if (!m_ticking) {
        m_owner->m_actorHandler_event->_onTick_immunity.AddListener_NonPersistent(
            Tools::Listener(this, &ActorHandler_Immunity::OnTick));
        m_ticking = true;
    }
}

bool ActorHandler_Immunity::Check(ImmunityType immunityType, Controller_Base* source,
                                  const ExecuteInfo::Info& info) {
    const ExecuteInfo::Info provenance = info;
    // The items as they stand now: executes may unregister items (or add some) while the walk goes on.
    using Entry = std::tuple<Controller_Base*, const Data::SoDataBase*, std::shared_ptr<ImmunityItem>>;
    std::vector<Entry> snapshot;
    m_tripleDict_immunityItem.Foreach(
        [&](Controller_Base* creator, const Data::SoDataBase* record,
            const std::shared_ptr<ImmunityItem>& item) { snapshot.emplace_back(creator, record, item); });

    bool result = false;
    for (const auto& [creator, record, item] : snapshot) {
        std::shared_ptr<ImmunityItem> current;
        // The pointer comparison also catches an item replaced under the same key by an earlier
        // execute: the old one no longer fires, and the new one waits for the next call.
        if (!m_tripleDict_immunityItem.TryGetValue(creator, record, current) || current != item) continue;
        if (!item->Check(immunityType, source, provenance)) continue;
        // The walk goes on after a block, so two matching items both spend a use and both run
        // their executes for one effect.
        result = true;
        // Each item starts from a fresh copy, so the fields set for one do not reach the next.
        ExecuteInfo::Info executeInfo = provenance;
        executeInfo.m_container_execute = item->m_container_execute.get();
        executeInfo.m_slot_handler_armor = item->m_slot_handler_armor;
        executeInfo.m_memoryPosition = (source != nullptr ? source : m_owner)->Position();
        ActorToCombat::Get().ExecuteAuto(*m_owner, source, executeInfo);
    }
    return result;
}

void ActorHandler_Immunity::OnTick() {
    const float delta = engine::Time::deltaTime();
    m_tripleDict_immunityItem.Foreach(
        [delta](Controller_Base*, const Data::SoDataBase*, std::shared_ptr<ImmunityItem>& item) {
            // The timer may run below zero, as only its sign matters: 0.05 less 0.1 leaves -0.05,
            // and the item is ready.
            item->m_cdTimer -= delta;
        });
}

void ActorHandler_Immunity::ClearData() {
    m_tripleDict_immunityItem.Clear();
    m_owner->m_actorHandler_event->_onTick_immunity.RemoveAllListener();
    // The flag must fall together with the listeners, or Store would not subscribe again and later
    // cooldowns would stand still.
    m_ticking = false;
}

int ActorHandler_Immunity::ItemCount() const {
    // Items with no uses left are counted too, since blocking does not remove them.
    return m_tripleDict_immunityItem.Count([](auto&&...) { return true; });
}

}  // namespace Quor
