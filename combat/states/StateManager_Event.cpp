/*
 * Holds the event states one owner has received, with one handler per giver and record, and ends a
 * giver's states when that giver is disposed. The dictionary keeps the handlers and m_sources
 * keeps a handle for each giver listened to; a giver enters both on its first state and must leave
 * both together. Handlers stay in the dictionary after their state ends and are used again by the
 * next gain. Calls that end several states first copy the shared pointers, because ending a state
 * can change the dictionary.
 */
#include "combat/states/StateManager_Event.h"

#include <algorithm>
#include <vector>

#include "actor/events/ActorHandler_Event.h"
#include "actor/seams/ActorToCombat.h"
#include "actor/unit/Controller_Base.h"
#include "combat/states/StateSelection.h"
#include "combat/steps/Data_Execute_State_Event.h"
#include "data/records/Enum_ParticleType.h"
#include "data/records/NotImplementedError.h"
#include "foundation/tools/Listener.h"

namespace Quor {
namespace {

// Only the address counts: with the manager's pointer it identifies the dispose listener.
constexpr char kSourceDisposeTag = 0;

// Builds a listener with the same key and an empty action, enough to find and remove the real one
// without keeping its lambda.
Tools::Listener<> SourceDisposeKey(StateManager_Event_Base* manager) {
    return Tools::Listener<>::Keyed(manager, &kSourceDisposeTag, [] {});
}

// The one-shot effect a gain plays for its polarity.
Data::Enum_ParticleType::PrefabParticleType EffectOf(StateHandler_Base::StateProperty property) {
    using P = Data::Enum_ParticleType::PrefabParticleType;
    switch (property) {
        case StateHandler_Base::StateProperty::增益:
            return static_cast<P>(2);
        case StateHandler_Base::StateProperty::负面:
            return static_cast<P>(3);
        case StateHandler_Base::StateProperty::特殊:
            return static_cast<P>(4);
    }
    // Reached only by a value outside the three named ones, as each case returns.
    throw Data::NotImplementedError("The state property is not implemented,the property is " +
                                    std::to_string(static_cast<int>(property)) + ".");
}

}  // namespace

// Only unsubscribes, since the listeners capture this manager and must not outlive it; ending the
// states is left to Clear. The loop runs over a copy because LeaveSource erases from m_sources.
StateManager_Event_Base::~StateManager_Event_Base() {
    for (auto& [source, handle] : std::map<Controller_Base*, ActorHandle>(m_sources)) LeaveSource(source);
}

// The source pointer serves only as a lookup key here. The unit is reached through its handle,
// which must be read before the entry is erased.
void StateManager_Event_Base::LeaveSource(Controller_Base* source) {
    auto found = m_sources.find(source);
    if (found == m_sources.end()) return;
    // The source's object may be gone already (then so is its event).
    Controller_Base* unit = found->second.Unit();
    m_sources.erase(found);
    if (unit == nullptr || !unit->m_actorHandler_event) return;
    unit->m_actorHandler_event->_onDispose.RemoveListener_NonPersistent(SourceDisposeKey(this));
}

void StateManager_Event_Base::Add(Controller_Base* source, const Data_Execute_State_Event& step,
                                  const Data_State_Event_Base& record, const ExecuteInfo::Info& info,
                                  float time, float count) {
    if (source == nullptr) return;
    std::shared_ptr<StateHandler_Event> handler;
    if (!m_tripleDictionary.TryGetValue(source, &record, handler)) {
        // Asked before AddOrSet creates the giver's entry, so a giver is subscribed once however
        // many records it uses. A second record from the same giver skips this.
        if (!m_tripleDictionary.ContainsKey(source)) {
            m_sources[source] = ActorHandle(source);
            source->m_actorHandler_event->_onDispose.AddListener_NonPersistent(Tools::Listener<>::Keyed(
                this, &kSourceDisposeTag, [this, source] { OnSourceDispose(source); }));
        }
        // The step is used only here; a later gain of the same record from the same giver keeps
        // the handler made from the first step.
        handler = StateHandler_Event::Create(m_owner, step, record, info);
        m_tripleDictionary.AddOrSet(source, &record, handler);
    }
    // A gain lasts at least 0.1 seconds and gives at least one stack: a time of 0.03 and a count
    // of 0 become 0.1 and 1.
    handler->Add(std::max(time, 0.1f), std::max(count, 1.0f), info);
    ExecuteInfo::Info effectInfo(info);
    ActorToCombat::Get().CreatePrefabParticle(EffectOf(handler->m_stateProperty), *m_owner, effectInfo);
}

void StateManager_Event_Base::RemoveCount(Controller_Base* source, const Data_State_Event_Base& record,
                                          float count) {
    StateHandler_Event* handler = TryGetHandler(source, record);
    // At least one stack goes, so a count of 0.4 removes 1. The Active test passes over handlers
    // kept after their state ended.
    if (handler != nullptr && handler->Active()) handler->Remove(std::max(count, 1.0f));
}

void StateManager_Event_Base::RemoveAll(Controller_Base* source, const Data_State_Event_Base& record) {
    if (StateHandler_Event* handler = TryGetHandler(source, record)) handler->RemoveAll();
}

// Null when this giver never gave the record. The pointer is owned by the dictionary and must not
// be kept past a call that may remove the entry.
StateHandler_Event* StateManager_Event_Base::TryGetHandler(Controller_Base* source,
                                                           const Data_State_Event_Base& record) const {
    std::shared_ptr<StateHandler_Event> handler;
    m_tripleDictionary.TryGetValue(source, &record, handler);
    return handler.get();
}

void StateManager_Event_Base::OnSourceDispose(Controller_Base* source) {
    Tools::TripleDictionary<Controller_Base*, const Data_State_Event_Base*,
                            std::shared_ptr<StateHandler_Event>>::InnerDictionary* inner = nullptr;
    if (!m_tripleDictionary.TryGetValue(source, inner)) return;
    std::vector<std::shared_ptr<StateHandler_Event>> handlers;
    // Copied before Remove, which would leave `inner` dangling; the copies also keep the handlers
    // alive until they have ended.
    for (auto& entry : *inner) handlers.push_back(entry.second);
    m_tripleDictionary.Remove(source);
    LeaveSource(source);
    // Ended last, so whatever reacts to an end no longer finds this giver's old entries in the
    // manager.
    for (const std::shared_ptr<StateHandler_Event>& handler : handlers) handler->RemoveAll();
}

void StateManager_Event_Base::Clear() {
    // A snapshot: OnDeactive listeners may gain or end states of this manager meanwhile.
    std::vector<std::pair<Controller_Base*, std::shared_ptr<StateHandler_Event>>> entries;
    m_tripleDictionary.Foreach([&entries](Controller_Base* source, const Data_State_Event_Base*,
                                          const std::shared_ptr<StateHandler_Event>& handler) {
        entries.emplace_back(source, handler);
    });
    for (const auto& [source, handler] : entries) handler->RemoveAll();
    // Copied after the states have ended, so a giver that joined during those ends is unsubscribed
    // as well.
    for (auto& [source, handle] : std::map<Controller_Base*, ActorHandle>(m_sources)) LeaveSource(source);
    m_tripleDictionary.Clear();
}

// The result shares ownership, so callers can end states while walking it.
std::vector<std::shared_ptr<StateHandler_Event>> StateManager_Event_Base::Selected(
    Enum_State::StateType stateType) const {
    std::vector<std::shared_ptr<StateHandler_Event>> selected;
    m_tripleDictionary.Foreach([&](Controller_Base*, const Data_State_Event_Base*,
                                   const std::shared_ptr<StateHandler_Event>& handler) {
        if (StateSelection::Check_StateHandler(stateType, *handler)) selected.push_back(handler);
    });
    return selected;
}

bool StateManager_Event_Base::RemoveSelected(Enum_State::StateType stateType, std::uint8_t, std::uint8_t) {
    // End listeners may end a later selected state first: that one is passed over.
    bool removed = false;
    for (const std::shared_ptr<StateHandler_Event>& handler : Selected(stateType)) {
        // The result is true only if this call itself ended a state.
        if (!handler->Active()) continue;
        handler->RemoveAll();
        removed = true;
    }
    return removed;
}

int StateManager_Event_Base::CountSelected(Enum_State::StateType stateType, std::uint8_t,
                                           std::uint8_t) const {
    return static_cast<int>(Selected(stateType).size());
}

// The index is a position in a selection made anew here, so it fits an earlier CountSelected only
// if no state changed in between. A count of 3 allows 0 to 2; anything else returns false.
bool StateManager_Event_Base::RemoveSelectedAt(Enum_State::StateType stateType, std::uint8_t, std::uint8_t,
                                               int index) {
    const std::vector<std::shared_ptr<StateHandler_Event>> selected = Selected(stateType);
    if (index < 0 || index >= static_cast<int>(selected.size())) return false;
    selected[static_cast<std::size_t>(index)]->RemoveAll();
    return true;
}

// Null when the owner has no state handler or its manager for this family is absent or of another
// type, so callers must check.
StateManager_Event_ValueChange* StateManager_Event_ValueChange::Of(const Controller_Base& owner) {
    if (!owner.m_actorHandler_state) return nullptr;
    return dynamic_cast<StateManager_Event_ValueChange*>(
        owner.m_actorHandler_state->StateManager(ActorHandler_State::Family::Event_ValueChange));
}

StateManager_Event_Execute* StateManager_Event_Execute::Of(const Controller_Base& owner) {
    if (!owner.m_actorHandler_state) return nullptr;
    return dynamic_cast<StateManager_Event_Execute*>(
        owner.m_actorHandler_state->StateManager(ActorHandler_State::Family::Event_Execute));
}

}  // namespace Quor
