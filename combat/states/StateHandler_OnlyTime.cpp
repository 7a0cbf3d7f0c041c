/*
 * Keeps the remaining and total time of a timed state and moves it through gain, countdown and
 * end. Add lengthens the state, while Remove and the owner's state tick shorten it; both end it
 * through RemoveAll, which raises the end event. The kinds add their own work through OnEventAdd
 * and the activation hooks. Attach has to come before the countdown can run, and Detach before the
 * handler goes away.
 */
#include "combat/states/StateHandler_OnlyTime.h"

#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/Controller_Base.h"
#include "combat/states/OnlyTimeCodes.h"
#include "combat/states/StateGainHelper.h"
#include "combat/states/StateItem_Base.h"
#include "engine/core/Time.h"
#include "foundation/assets/AssetsHelper.h"
#include "foundation/tools/Listener.h"

namespace Quor {

StateHandler_OnlyTime::StateHandler_OnlyTime(Controller_Base* owner, StateProperty stateProperty,
                                             Enum_State::OnlyTimeType kind)
    : StateHandler_Base(owner, stateProperty), m_stateType(kind) {}

// The hub's listeners point at this object, so they have to go before it does.
StateHandler_OnlyTime::~StateHandler_OnlyTime() {
    Detach();
}

std::shared_ptr<engine::Sprite> StateHandler_OnlyTime::StateSprite() const {
    return AssetsHelper::GetSprite_FromAtlas(AssetsHelper::Atlas::战斗场景_UI,
                                             OnlyTimeCodes::NameOf(m_stateType));
}

// Changes neither the total time nor whether the state is in force. On an active state, a value of
// 0 or less takes effect at the next tick.
void StateHandler_OnlyTime::set_DuringTimer(float value) {
    m_duringTimer = value;
    ShowTime();
}

void StateHandler_OnlyTime::Attach() {
    if (m_attached) return;
    m_attached = true;
    ActorHandler_Event& hub = *m_owner->m_actorHandler_event;
    hub._onTick_state.AddListener_NonPersistent(Tools::Listener<>(this, &StateHandler_OnlyTime::OnTick));
    hub._onDispose.AddListener_NonPersistent(Tools::Listener<>(this, &StateHandler_OnlyTime::OnDispose));
}

void StateHandler_OnlyTime::Detach() {
    if (!m_attached) return;
    m_attached = false;
    // Without the hub there is nothing left to unsubscribe from.
    if (!m_owner->m_actorHandler_event) return;
    ActorHandler_Event& hub = *m_owner->m_actorHandler_event;
    hub._onTick_state.RemoveListener_NonPersistent(Tools::Listener<>(this, &StateHandler_OnlyTime::OnTick));
    hub._onDispose.RemoveListener_NonPersistent(Tools::Listener<>(this, &StateHandler_OnlyTime::OnDispose));
}

void StateHandler_OnlyTime::OnDispose() {
    Detach();
}

void StateHandler_OnlyTime::Add(Controller_Base* source, const ExecuteInfo::Info& info, float addTime) {
    const OnlyTimeCodes::Row& row = OnlyTimeCodes::RowOf(m_stateType);
    Controller_Base& owner = *m_owner;

    // 1. The HUD icon: only the player's unit and the boss show state icons.
    if (m_stateItem == nullptr && OwnerShowsIcons())
        m_stateItem = StateItem_Base::Get_StateItem(*this, StateSprite());

    // 2. The kind's reaction, on every gain.
    OnEventAdd(source, info);

    // 3. Control states last less on a tough owner; then the value changes, each seeing the time the one
    // before left.
    if (row.Control()) addTime *= 1 - owner.Toughness_Total();
    // The copy names this state for the listeners; the caller's info, which OnEventAdd received,
    // stays without it.
    ExecuteInfo::Info stateInfo(info);
    stateInfo.m_state = this;
    StateGainHelper::ChangeValue(owner, source, stateInfo, row.valueChange, row.toPlayer, row.fromPlayer,
                                 0.1f, addTime);

    // 4-5. In force, the time added.
    set_Active(true);
    // Gains add up here, unlike the timed stack kinds, which restart. A 3 s gain, 1 s of ticking
    // and a 2 s gain leave 4 s remaining and a total of 5, because only gains change the total.
    m_duringTimer += addTime;
    m_totalTime += addTime;

    // 6. The execute events, unless an event-triggered state's run gave the time.
    StateGainHelper::RaiseExecutes(owner, source, stateInfo, row.execute, addTime);

    // 7. The icon, if the state still holds one (a listener may have ended it).
    ShowTime();
}

void StateHandler_OnlyTime::Remove(float removeTime) {
    if (!Active()) return;
    m_duringTimer -= removeTime;
    if (m_duringTimer <= 0) {
        RemoveAll();
        return;
    }
    ShowTime();
}

void StateHandler_OnlyTime::OnTick() {
    if (!Active()) return;
    m_duringTimer -= engine::Time::deltaTime();
    if (m_duringTimer <= 0) {
        RemoveAll();
        return;
    }
    ShowTime();
}

void StateHandler_OnlyTime::RemoveAll() {
    if (!Active()) return;
    // The state is ended and cleared before the event goes out. A listener that calls RemoveAll
    // again returns at once, and one that gives the state anew starts from 0 without having its
    // time wiped afterwards.
    set_Active(false);
    m_duringTimer = 0;
    m_totalTime = 0;
    const bool control = OnlyTimeCodes::RowOf(m_stateType).Control();
    m_owner->m_actorHandler_event->ToExecute(
        ExecuteInfo::InvokeParams_Execute(control ? ExecuteInfo::ExecuteEventType::当自身某控制状态结束时
                                                  : ExecuteInfo::ExecuteEventType::当自身某增益状态结束时,
                                          m_owner, ExecuteInfo::Info::m_nullInfo));
}

void StateHandler_OnlyTime::ShowTime() {
    // Owners that show no icons have no item, though their states run the same way.
    if (m_stateItem != nullptr) m_stateItem->set_DuringTimer(m_duringTimer);
}

}  // namespace Quor
