/*
 * Turns the enter and exit reports of a pooled circle trigger into effects run on the units inside
 * an aura. Open takes or reuses the trigger, whose callbacks lead through OnEnter and OnExit to
 * Add and Remove. These two keep a list in order of entry and an index from unit to list position
 * in step, and then choose the effect by execute kind. Listeners placed on other units come back
 * through a shared token, so a call that arrives after the watch is gone finds nothing. Effects go
 * through Run, which refuses once the owner's life has ended.
 */
#include "actor/components/HaloWatch.h"

#include <utility>

#include "actor/body/ActorBody.h"
#include "actor/body/CircleTrigger2D.h"
#include "actor/body/CircleTrigger2DHelper.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/records/Data_Check_Target.h"
#include "actor/unit/Controller_Base.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace Quor {
namespace {

// Tags of the watch's listeners; with the watch's token as key they name one listener per event.
const char kDisposeTag = 0;
// The tags are told apart by address, not by value, so each must stay a separate object.
const char kDeathTag = 0;
const char kHealthTag = 0;
// Kept apart from kDisposeTag because the owner can stand in its own aura: both listeners then sit
// on the same event under the same token, and one must be removable without the other.
const char kOwnerTag = 0;

using Token = std::weak_ptr<HaloWatch*>;

// Null for a collider whose object carries no ActorBody or whose body has no owner; OnEnter and
// OnExit then ignore the contact.
Controller_Base* ActorOf(engine::Collider2D& collider) {
    const ActorBody* body = collider.gameObject()->GetComponent<ActorBody>();
    return body != nullptr ? body->m_owner.get() : nullptr;
}

// A removable listener that calls `action(watch, unit)` while the watch lives and the unit object exists.
template <typename F>
Tools::Listener<> TargetListener(const std::shared_ptr<HaloWatch*>& token, const char* tag, ActorHandle unit,
                                 F action) {
    // The callable holds the token weakly and the unit as a handle, so a listener left on an event
    // keeps neither of them alive.
    return Tools::Listener<>::Keyed(token.get(), tag, [weak = Token(token), unit, action] {
        const std::shared_ptr<HaloWatch*> held = weak.lock();
        if (held == nullptr || *held == nullptr) return;
        if (Controller_Base* u = unit.Unit()) action(**held, *u);
    });
}

// The removal form of TargetListener: equal by key, so the callable does not matter.
Tools::Listener<> ListenerKey(const std::shared_ptr<HaloWatch*>& token, const char* tag) {
    return Tools::Listener<>::Keyed(token.get(), tag, [] {});
}

}  // namespace

HaloWatch::HaloWatch(Controller_Base& owner)
    : m_owner(&owner), m_ownerHandle(&owner), m_token(std::make_shared<HaloWatch*>(this)) {}

// Close needs the token's address to remove its listeners, so the token is emptied last. Emptying
// it also tells a CheckHealth still on the stack that the watch has gone.
HaloWatch::~HaloWatch() {
    Close();
    if (CircleTrigger2D* trigger = Trigger()) CircleTrigger2DHelper::Recycle(trigger);
    *m_token = nullptr;
}

// Units already inside keep the listeners chosen at their entry, but those listeners read the new
// values. A new radius counts from the next Refresh or Open. The filter is held as a plain
// pointer, so it must outlive its use here.
void HaloWatch::Configure(Config config) {
    m_config = std::move(config);
}

// Triggers are pooled, so the pointer alone does not prove possession. If the watch took its
// trigger at hand-out 3 and the trigger now reports 4, it serves someone else and the result is
// null.
CircleTrigger2D* HaloWatch::Trigger() const {
    CircleTrigger2D* trigger = m_trigger.get();
    return trigger != nullptr && trigger->HandOut() == m_triggerHandOut ? trigger : nullptr;
}

void HaloWatch::Open() {
    if (m_open || !m_owner->Alive()) return;
    // The owner may have lived other lives since the watch was made; the watch follows the present one.
    m_ownerHandle = ActorHandle(m_owner);
    // Close keeps the trigger, so a later Open normally finds it here and takes no second one from
    // the pool.
    CircleTrigger2D* trigger = Trigger();
    // A unit without a body has no circle to stand in; it watches, but nobody can enter.
    if (trigger == nullptr && m_owner->m_actorBody.get() != nullptr) {
        trigger = CircleTrigger2DHelper::Get(
            *m_owner, m_config.targetLayer,
            [weak = Token(m_token)](engine::Collider2D& c) {
                if (auto held = weak.lock(); held && *held) (*held)->OnEnter(c);
            },
            [weak = Token(m_token)](engine::Collider2D& c) {
                if (auto held = weak.lock(); held && *held) (*held)->OnExit(c);
            },
            [weak = Token(m_token)]() -> float {
                auto held = weak.lock();
                // Without a radius callback the circle has radius 0.
                if (!held || !*held || !(*held)->m_config.radius) return 0.0f;
                return (*held)->m_config.radius();
            },
            true);
        m_trigger = engine::Ref<CircleTrigger2D>(trigger);
        m_triggerHandOut = trigger->HandOut();
    }
    // Set before the trigger is activated, because Add turns units away while the watch is closed.
    m_open = true;
    m_owner->m_actorHandler_event->_onDispose.AddListener_NonPersistent(
        Tools::Listener<>::Keyed(m_token.get(), &kOwnerTag, [weak = Token(m_token)] {
            if (auto held = weak.lock(); held && *held) (*held)->Close();
        }));
    m_ownerListener = true;
    if (trigger != nullptr) trigger->Active();
}

// May be called repeatedly and on a watch that never opened: the trigger, the owner's listener and
// the targets are each tested before they are touched.
void HaloWatch::Close() {
    const bool wasOpen = m_open;
    m_open = false;
    if (CircleTrigger2D* trigger = Trigger()) trigger->Close();
    if (m_ownerListener) {
        m_ownerListener = false;
        if (Controller_Base* owner = m_ownerHandle.Unit())
            owner->m_actorHandler_event->_onDispose.RemoveListener_NonPersistent(
                ListenerKey(m_token, &kOwnerTag));
    }
    if (!wasOpen && m_targets.empty()) return;
    // Listeners first, so nothing they would call reaches a half-emptied list.
    TargetList targets;
    // The entries move to a local list and the index is cleared, so the watch is already empty
    // while the listeners are being removed.
    targets.swap(m_targets);
    m_index.clear();
    for (Target& entry : targets) EndListeners(entry.handle.Unit(), entry);
}

void HaloWatch::Refresh() {
    if (!m_open) return;
    if (CircleTrigger2D* trigger = Trigger()) trigger->Refresh();
}

// At most one period is taken per call. With period 1.0 and the clock at 0.9, a dt of 0.3 gives
// 1.2, returns true and leaves 0.2; a dt of 2.5 from 0 leaves 1.5, so the next call returns true
// as well.
bool HaloWatch::AdvanceTimer(float dt, float period) {
    m_timer += dt;
    if (m_timer < period) return false;
    m_timer -= period;
    return true;
}

// The result can be shorter than Count, which also counts entries whose handle no longer yields a
// unit.
void HaloWatch::CopyTargets(std::vector<Controller_Base*>& out) const {
    out.clear();
    for (const Target& entry : m_targets) {
        if (Controller_Base* unit = entry.handle.Get()) out.push_back(unit);
    }
}

// The index is keyed by address, which a unit keeps through its lives, so the handle must confirm
// that the entry belongs to the present one.
bool HaloWatch::Contains(const Controller_Base& unit) const {
    const auto found = m_index.find(&unit);
    return found != m_index.end() && found->second->handle.Get() == &unit;
}

void HaloWatch::OnEnter(engine::Collider2D& collider) {
    if (Controller_Base* actor = ActorOf(collider)) Add(*actor);
}

void HaloWatch::OnExit(engine::Collider2D& collider) {
    if (Controller_Base* actor = ActorOf(collider)) Remove(*actor);
}

void HaloWatch::Add(Controller_Base& target) {
    if (!m_open || !OwnerAlive() || !target.Alive()) return;
    if (m_config.filter != nullptr &&
        m_config.filter->Check(*m_owner, &target, ExecuteInfo::Info::m_nullInfo) != m_config.expectedCheck)
        return;
    if (const auto found = m_index.find(&target); found != m_index.end()) {
        // Handles compare the life as well as the object, so a repeated report changes nothing and
        // runs no effect twice.
        if (found->second->handle == ActorHandle(&target)) return;  // already inside
        // An entry of the unit's former life that left unseen: forget it quietly.
        Target stale = *found->second;
        // The list entry goes first, since the iterator to it is stored in the index node erased
        // next.
        m_targets.erase(found->second);
        m_index.erase(found);
        EndListeners(stale.handle.Unit(), stale);
    }
    // List iterators stay valid while other entries come and go, which lets the index store them.
    const auto it = m_targets.insert(m_targets.end(), Target{ActorHandle(&target)});
    m_index.emplace(&target, it);
    target.m_actorHandler_event->_onDispose.AddListener_NonPersistent(
        TargetListener(m_token, &kDisposeTag, it->handle,
                       [](HaloWatch& watch, Controller_Base& unit) { watch.Remove(unit); }));
    it->disposeListener = true;

    // The unit is listed before any effect runs, so Count includes it and an effect may already
    // remove it. Nothing after the switch uses the entry.
    switch (m_config.executeType) {
        case ExecuteType::进出光环时生效:
            Run(m_config.onExecute, target);
            break;
        case ExecuteType::至目标生命值达标时生效:
            StartHealthWatch(target, it);
            break;
        case ExecuteType::至目标数量达标时生效:
            if (Data::ValueComparer::Compare(m_config.compareSymbol, Count(), m_config.countMark))
                Run(m_config.onExecute, target);
            break;
        default:
            break;
    }
}

// A unit may be reported as leaving both by the trigger and by its disposal; the second call finds
// no entry and does nothing. The entry and its listeners are gone before the exit effect runs.
void HaloWatch::Remove(Controller_Base& target) {
    const auto found = m_index.find(&target);
    if (found == m_index.end()) return;
    Target entry = *found->second;
    m_targets.erase(found->second);
    m_index.erase(found);
    EndListeners(&target, entry);
    // An entry whose handle no longer leads to this unit is dropped without an exit effect.
    if (entry.handle.Unit() != &target) return;

    switch (m_config.executeType) {
        case ExecuteType::进出光环时生效:
            if (m_config.boolean) Run(m_config.onExecute2, target);
            break;
        case ExecuteType::至目标数量达标时生效:
            // With Greater and mark 2, the third unit to enter gets onExecute (3 > 2). When one
            // leaves, the count is 2, the comparison fails and the leaver gets onExecute2, whether
            // or not it ever got onExecute.
            if (!Data::ValueComparer::Compare(m_config.compareSymbol, Count(), m_config.countMark))
                Run(m_config.onExecute2, target);
            break;
        default:
            break;
    }
}

void HaloWatch::StartHealthWatch(Controller_Base& target, TargetList::iterator it) {
    using Symbol = Data::ValueComparer::ComparisonSymbol;
    ActorHandler_Event& events = *target.m_actorHandler_event;
    // This case waits for the death event alone: there is no check at entry, and `boolean` is not
    // consulted.
    if (m_config.compareSymbol == Symbol::Equals && m_config.healthMark == 0) {
        events._onDeath.AddListener_NonPersistent(TargetListener(
            m_token, &kDeathTag, it->handle,
            [](HaloWatch& watch, Controller_Base& unit) { watch.Run(watch.m_config.onExecute, unit); }));
        it->deathListener = true;
        return;
    }
    events._onHealthChanged.AddListener_NonPersistent(
        TargetListener(m_token, &kHealthTag, it->handle,
                       [](HaloWatch& watch, Controller_Base& unit) { watch.CheckHealth(unit); }));
    // The flag must be set before CheckHealth, whose effect may remove the unit; EndListeners
    // would otherwise leave this listener behind.
    it->healthListener = true;
    // Only this watch looks at the present health now; the unit's other health listeners are not raised.
    CheckHealth(target);
}

void HaloWatch::CheckHealth(Controller_Base& target) {
    const auto found = m_index.find(&target);
    // The running flag stops the nested call made when the effect itself changes this unit's
    // health.
    if (found == m_index.end() || found->second->running) return;
    if (found->second->handle.Get() != &target) return;
    const float maxHealth = target.MaxHealth_Total();
    // At 30 of 120 health the ratio is 0.25, which is below a mark of 0.3; with `boolean` the 30
    // itself is compared. A maximum of 0 counts as ratio 0 and avoids the division.
    const float value = m_config.boolean ? target.CurrentHealth()
                                         : (maxHealth > 0 ? target.CurrentHealth() / maxHealth : 0.0f);
    if (!Data::ValueComparer::Compare(m_config.compareSymbol, value, m_config.healthMark)) return;
    // A local share keeps the token readable even if the effect destroys the watch.
    const std::shared_ptr<HaloWatch*> token = m_token;
    const TargetList::iterator it = found->second;
    it->running = true;
    Run(m_config.onExecute, target);
    // The watch is gone, so no member may be touched from here on.
    if (*token == nullptr) return;
    // The run may have taken the unit out (and even back in, as a fresh entry).
    if (const auto again = m_index.find(&target); again != m_index.end() && again->second == it)
        it->running = false;
}

// Takes off just the listeners whose flags are set, then clears the flags so that a second call
// does nothing. A null unit, or one the handle no longer leads to, is left alone.
void HaloWatch::EndListeners(Controller_Base* target, Target& entry) {
    if (target == nullptr || entry.handle.Unit() != target) return;
    ActorHandler_Event& events = *target->m_actorHandler_event;
    if (entry.disposeListener)
        events._onDispose.RemoveListener_NonPersistent(ListenerKey(m_token, &kDisposeTag));
    if (entry.deathListener) events._onDeath.RemoveListener_NonPersistent(ListenerKey(m_token, &kDeathTag));
    if (entry.healthListener)
        events._onHealthChanged.RemoveListener_NonPersistent(ListenerKey(m_token, &kHealthTag));
    entry.disposeListener = entry.deathListener = entry.healthListener = false;
}

// An unset callback is allowed and means no effect. The owner is checked at each run, so an exit
// reported after its life has ended has no effect.
void HaloWatch::Run(const TargetCallback& callback, Controller_Base& target) {
    if (!callback || !OwnerAlive()) return;
    callback(target);
}

}  // namespace Quor
