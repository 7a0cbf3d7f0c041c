/*
 * Keeps one entry per source unit and property record, each owning a handler, and drives them from
 * gain to end. Add passes the gates, finds or makes the entry and gives its handler the new total
 * of stacks; the state tick then advances the handlers that have time. Entries are not erased
 * where they end: TakeOut marks them, lookups and walks skip the marked ones, and the next OnTick
 * erases them before ticking the rest. This lets end listeners gain or end states while a walk
 * over the entries is running.
 */
#include "combat/states/StateManager_Property.h"

#include <algorithm>
#include <string>

#include "actor/components/ActorHandler_Immunity.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/seams/ActorToCombat.h"
#include "actor/unit/Controller_Base.h"
#include "combat/states/Data_State_Property.h"
#include "combat/states/StateRules.h"
#include "combat/states/StateSelection.h"
#include "data/records/NotImplementedError.h"
#include "foundation/tools/Listener.h"

namespace Quor {
namespace {

using Immunity = ActorHandler_Immunity::ImmunityType;
using StateProperty = StateHandler_Base::StateProperty;
using Particle = Data::Enum_ParticleType::PrefabParticleType;

}  // namespace

// The listeners hold raw pointers to this manager and to its entries, so they must be off the
// event hubs before the entries are freed.
StateManager_Property::~StateManager_Property() {
    Detach();
    for (const std::unique_ptr<Entry>& entry : m_entries) Listen(*entry, false);
}

StateManager_Property* StateManager_Property::Of(const Controller_Base& owner) {
    if (!owner.m_actorHandler_state) return nullptr;
    return dynamic_cast<StateManager_Property*>(
        owner.m_actorHandler_state->StateManager(ActorHandler_State::Family::Property));
}

StateManager_Property::Entry* StateManager_Property::FindEntry(const ActorHandle& source,
                                                               const Data_State_Property& data) const {
    for (const std::unique_ptr<Entry>& entry : m_entries) {
        // Records are compared by address, so two records with equal contents are separate states.
        if (!entry->removed && entry->data == &data && entry->source == source) return entry.get();
    }
    return nullptr;
}

StateHandler_Property* StateManager_Property::Find(Controller_Base* source,
                                                   const Data_State_Property& data) const {
    Entry* entry = FindEntry(ActorHandle(source), data);
    return entry != nullptr ? entry->handler.get() : nullptr;
}

std::vector<StateHandler_Property*> StateManager_Property::Handlers() const {
    std::vector<StateHandler_Property*> handlers;
    for (const std::unique_ptr<Entry>& entry : m_entries) {
        if (!entry->removed) handlers.push_back(entry->handler.get());
    }
    return handlers;
}

void StateManager_Property::Listen(Entry& entry, bool on) {
    if (entry.listening == on) return;
    Controller_Base* unit = entry.source.Unit();
    if (on && unit == nullptr) return;
    entry.listening = on;
    // A unit whose object is gone took its listeners with it.
    if (unit == nullptr || !unit->m_actorHandler_event) return;
    // The listener points at the entry itself, whose address stays the same when the vector grows
    // because each entry is held by its own unique_ptr.
    const Tools::Listener<> listener(&entry, &Entry::OnSourceDispose);
    if (on)
        unit->m_actorHandler_event->_onDispose.AddListener_NonPersistent(listener);
    else
        unit->m_actorHandler_event->_onDispose.RemoveListener_NonPersistent(listener);
}

void StateManager_Property::Attach() {
    // Removed first, so the listener is there once even after a disposal dropped the hub's listeners.
    ActorHandler_Event& hub = *m_owner->m_actorHandler_event;
    const Tools::Listener<> tick(this, &StateManager_Property::OnTick);
    hub._onTick_state.RemoveListener_NonPersistent(tick);
    hub._onTick_state.AddListener_NonPersistent(tick);
}

void StateManager_Property::Detach() {
    if (!m_owner->m_actorHandler_event) return;
    m_owner->m_actorHandler_event->_onTick_state.RemoveListener_NonPersistent(
        Tools::Listener<>(this, &StateManager_Property::OnTick));
}

void StateManager_Property::TakeOut(Entry& entry) {
    if (entry.removed) return;
    // Marks only, because the entry's handler may be in the middle of ending; the memory is
    // released in OnTick.
    entry.removed = true;
    m_hasTakenOut = true;
    Listen(entry, false);
}

void StateManager_Property::Add(Controller_Base* source, const StateHandler_Property::StepRules& step,
                                const Data_State_Property& data, const ExecuteInfo::Info& info, float time,
                                int count, float propValue) {
    // Negated so that a NaN time is refused as well as 0 and below.
    if (!(time > 0) || count <= 0) return;
    Controller_Base& owner = *m_owner;
    // A state that is neither 负面 nor 增益 meets no gate below.
    const bool negative = step.m_stateProperty == StateProperty::负面;
    // The gates: the negative gate, the immunities of the polarity, a purify stack spent.
    if (negative && StateRules::RefusedByNegativeGate(owner, FlyHelper::TextType::免疫负面)) return;
    if (negative) {
        if (StateRules::RefusedByImmunity(owner, Immunity::无法受到负面状态, source, info)) return;
        if (data.m_propertyType == Data::PropertyHelper::PropertyType::额外移动速度 &&
            StateRules::RefusedByImmunity(owner, Immunity::无法受到减速, source, info))
            return;
    } else if (step.m_stateProperty == StateProperty::增益) {
        if (StateRules::RefusedByImmunity(owner, Immunity::无法获得增益状态, source, info)) return;
    }
    // Last of the gates, so a 净化 stack is not spent on a state that an immunity already refuses.
    if (negative && StateRules::RefusedBySpending(owner, Enum_State::OnlyCountType::净化)) return;

    const ActorHandle key(source);
    // Looked up after the gates, whose executes may have changed the entries.
    Entry* entry = FindEntry(key, data);
    int total = count;
    if (entry != nullptr) {
        total += entry->handler->Count();
    } else {
        auto made = std::make_unique<Entry>();
        made->manager = this;
        made->source = key;
        made->data = &data;
        made->handler = std::make_unique<StateHandler_Property>(m_owner, step, data);
        entry = made.get();
        m_entries.push_back(std::move(made));
        Listen(*entry, true);
    }
    StateHandler_Property& handler = *entry->handler;
    if (handler.HasTime()) Attach();
    // The handler receives the new total, not the gain: 3 stacks held plus 4 with a maximum of 5
    // pass 5. The maximum comes from this call's step, even when the handler was made from an
    // earlier one.
    handler.Add(source, info, time, std::min(total, step.m_maxCount), propValue);

    Particle effect;
    // The effect follows the handler's polarity, while the gates went by the step's. An unlisted
    // polarity throws only here, after the state has been gained.
    switch (handler.m_stateProperty) {
        case StateProperty::增益:
            effect = Particle::增益;
            break;
        case StateProperty::负面:
            effect = Particle::负面;
            break;
        case StateProperty::特殊:
            effect = Particle::特殊;
            break;
        default:
            throw Data::NotImplementedError("The state property is not implemented,the property is " +
                                            std::to_string(static_cast<int>(handler.m_stateProperty)) + ".");
    }
    ExecuteInfo::Info effectInfo(info);
    ActorToCombat::Get().CreatePrefabParticle(effect, owner, effectInfo);
}

void StateManager_Property::Remove(Controller_Base* source, const Data_State_Property& data,
                                   int removeCount) {
    if (removeCount <= 0) return;
    StateHandler_Property* handler = Find(source, data);
    if (handler != nullptr && handler->Active()) handler->Remove(removeCount);
}

void StateManager_Property::RemoveAll(Controller_Base* source, const Data_State_Property& data) {
    StateHandler_Property* handler = Find(source, data);
    // The entry stays in the table after its state ends, so the next gain of the pair reuses the
    // handler.
    if (handler != nullptr && handler->Active()) handler->RemoveAll();
}

void StateManager_Property::OnSourceDispose(const ActorHandle& source) {
    // Taken out first, then ended, by index: the end listeners may add entries meanwhile.
    std::vector<Entry*> ended;
    for (const std::unique_ptr<Entry>& entry : m_entries) {
        if (entry->removed || !(entry->source == source)) continue;
        // Marking before ending hides the entries from FindEntry, so a gain from an end listener
        // opens a new entry instead of reviving one that is going away. The collected pointers
        // stay good because marking frees nothing.
        TakeOut(*entry);
        ended.push_back(entry.get());
    }
    for (Entry* entry : ended) entry->handler->RemoveAll();
}

bool StateManager_Property::RemoveSelected(Enum_State::StateType stateType, std::uint8_t, std::uint8_t) {
    bool removed = false;
    // Walked by index with the size read anew each time, since an end listener may add entries and
    // make the vector move its storage.
    for (std::size_t index = 0; index < m_entries.size(); ++index) {
        Entry& entry = *m_entries[index];
        if (entry.removed || !StateSelection::Check_StateHandler(stateType, *entry.handler)) continue;
        entry.handler->RemoveAll();
        removed = true;
    }
    return removed;
}

int StateManager_Property::CountSelected(Enum_State::StateType stateType, std::uint8_t, std::uint8_t) const {
    int count = 0;
    for (const std::unique_ptr<Entry>& entry : m_entries) {
        if (!entry->removed && StateSelection::Check_StateHandler(stateType, *entry->handler)) ++count;
    }
    return count;
}

bool StateManager_Property::RemoveSelectedAt(Enum_State::StateType stateType, std::uint8_t, std::uint8_t,
                                             int index) {
    for (const std::unique_ptr<Entry>& entry : m_entries) {
        if (entry->removed || !StateSelection::Check_StateHandler(stateType, *entry->handler)) continue;
        // The index counts down over the selected entries in the order CountSelected counts them:
        // with three selected, 2 ends the third, and 3 or a negative value gives false. Returning
        // at once matters, as an end listener may have grown the vector under this loop.
        if (index-- == 0) {
            entry->handler->RemoveAll();
            return true;
        }
    }
    return false;
}

void StateManager_Property::Clear() {
    for (std::size_t index = 0; index < m_entries.size(); ++index) {
        Entry& entry = *m_entries[index];
        if (!entry.removed) entry.handler->RemoveAll();
    }
    // Taking the entries out also drops their source listeners. As Detach leaves the tick too, the
    // marked entries wait for a later Attach and tick, or for the destructor, to be freed.
    for (const std::unique_ptr<Entry>& entry : m_entries) TakeOut(*entry);
    Detach();
}

void StateManager_Property::OnTick() {
    if (m_hasTakenOut) {
        // Erasing happens before any handler runs, so an entry taken out during the ticks below
        // lives until the next tick.
        m_hasTakenOut = false;
        std::erase_if(m_entries, [](const std::unique_ptr<Entry>& entry) { return entry->removed; });
    }
    for (std::size_t index = 0; index < m_entries.size(); ++index) {
        Entry& entry = *m_entries[index];
        if (!entry.removed && entry.handler->HasTime()) entry.handler->OnTick();
    }
}

}  // namespace Quor
