/*
 * Keeps one property change on the owner in step with the state's stacks and time. Add, Remove and
 * RemoveAll work out the amount now in force and the amount replacing it, and hand both to
 * UpdatePropertyValue, which edits the owner's terms and rebuilds the total. The stored value and
 * count are the record of what is in force, so they must change together with the property. A
 * state that runs out in OnTick ends through RemoveAll too, and is undone like one taken off by
 * hand.
 */
#include "combat/states/StateHandler_Property.h"

#include <algorithm>
#include <limits>
#include <string>

#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/Controller_Base.h"
#include "combat/states/Data_State_Property.h"
#include "combat/states/StateItem_Base.h"
#include "data/records/NotImplementedError.h"
#include "data/rules/MathHelper.h"
#include "engine/core/Time.h"

namespace Quor {
namespace {

using Round = Data::MathHelper::RoundType;
using VC = ExecuteInfo::ValueChangeType;
using EX = ExecuteInfo::ExecuteEventType;
using Accumulation = Data::PropertyHelper::AccumulationType;
constexpr float kLargest = std::numeric_limits<float>::max();

}  // namespace

// The step's rules are copied, but the record is held by reference and must outlive the handler.
StateHandler_Property::StateHandler_Property(Controller_Base* owner, const StepRules& step,
                                             const Data_State_Property& data)
    : StateHandler_Base(owner, step.m_stateProperty), m_data_state_property(data), m_step(step) {}

StateHandler_Property::~StateHandler_Property() = default;

// The reference is good only until the state ends, because the event object is destroyed once it
// has fired. Subscribe anew for each gain.
Tools::EventHelper::Event<>& StateHandler_Property::OnDeactive() {
    if (!_onDeactive) _onDeactive = std::make_unique<Tools::EventHelper::Event<>>();
    return *_onDeactive;
}

void StateHandler_Property::OnEvent_Deactive() {
    // Taken out first, so a listener that reads OnDeactive again gets a new event for a later gain.
    if (std::unique_ptr<Tools::EventHelper::Event<>> onDeactive = std::move(_onDeactive))
        onDeactive->Invoke();
}

// Both sides may alter the time, the owner through its "received" value and the giver through its
// "dealt" value, before it is stored for each of them. Special states skip all of this and keep
// the time as given.
float StateHandler_Property::GainTime(Controller_Base* source, const ExecuteInfo::Info& info, float time) {
    Controller_Base& owner = *m_owner;
    if (m_stateProperty == StateProperty::特殊) return time;
    const bool negative = m_stateProperty == StateProperty::负面;
    const VC own = negative ? VC::自身受到的负面状态时间 : VC::自身获得的增益状态时间;
    const VC dealt = negative ? VC::对目标使用的负面状态时间 : VC::对目标使用的增益状态时间;
    owner.m_actorHandler_event->ToValueChange(ExecuteInfo::InvokeParams_ValueChange(own, source, info),
                                              Round::Origin, 0.1f, kLargest, time, false);
    if (source != nullptr) {
        source->m_actorHandler_event->ToValueChange(
            ExecuteInfo::InvokeParams_ValueChange(dealt, &owner, info), Round::Origin, 0.1f, kLargest, time,
            false);
    }
    // Toughness shortens negative states only, and after both changes: 10 seconds against a
    // toughness of 0.25 leaves 7.5. The 0.1 passed to the changes above is not applied again here.
    if (negative) time *= 1 - owner.Toughness_Total();
    owner.m_actorHandler_event->ToMemoryValue(own, time);
    if (source != nullptr) source->m_actorHandler_event->ToMemoryValue(dealt, time);
    return time;
}

void StateHandler_Property::Add(Controller_Base* source, const ExecuteInfo::Info& info, float newTime,
                                int newCount, float propValue) {
    Controller_Base& owner = *m_owner;

    // 1. The HUD icon by the giving execute's picture: only the player's unit and the boss show icons.
    if (m_stateItem == nullptr && OwnerShowsIcons()) {
        if (std::shared_ptr<engine::Sprite> icon = info.Get_SourceIcon())
            m_stateItem = StateItem_Base::Get_StateItem(*this, icon);
    }

    // 2-3. The whole contribution replaced, stored value × stored Count on both sides.
    const float oldValue = m_propValue;
    // The old value and count are read before the fields are overwritten, since they tell what
    // must come out. With 2 stacks of 5 replaced by 3 stacks of 4, 10 goes out and 12 goes in.
    // After an end the count is 0, so nothing is taken out twice.
    const int oldCount = m_count;
    m_propValue = propValue;
    m_count = m_step.m_ignoreCount ? 1 : newCount;
    UpdatePropertyValue(oldValue * static_cast<float>(oldCount), static_cast<float>(m_count) * propValue);

    // 4-5. The time, then in force.
    m_duringTimer = m_step.m_ignoreTime ? 1.0f : GainTime(source, info, newTime);
    set_Active(true);

    // 6. The execute events (none for special states or an event-triggered state's run).
    if (info.m_executeType != ExecuteInfo::Info::ExecuteType::FromEvent &&
        m_stateProperty != StateProperty::特殊) {
        const bool negative = m_stateProperty == StateProperty::负面;
        // The events get a copy that carries this state and its final time (0 when timeless),
        // leaving the caller's info as it was.
        ExecuteInfo::Info stateInfo(info);
        stateInfo.m_state = this;
        stateInfo.m_float = m_step.m_ignoreTime ? 0.0f : m_duringTimer;
        owner.m_actorHandler_event->ToExecute(ExecuteInfo::InvokeParams_Execute(
            negative ? EX::自身受到负面状态时 : EX::自身获得增益状态时, source, stateInfo));
        if (source != nullptr) {
            source->m_actorHandler_event->ToExecute(ExecuteInfo::InvokeParams_Execute(
                negative ? EX::对目标使用负面状态时 : EX::对目标使用增益状态时, &owner, stateInfo));
        }
    }

    // 7. The icon, if the state still holds one.
    ShowIcon();
}

// The stored value stays and only the count drops: taking 1 of 3 stacks of 5 moves the
// contribution from 15 to 10. A state that ignores counts holds one stack, so removing one ends
// it.
void StateHandler_Property::Remove(int removeCount) {
    if (!Active()) return;
    const int oldCount = m_count;
    const int newCount = m_count - removeCount;
    if (newCount <= 0) {
        RemoveAll();
        return;
    }
    m_count = newCount;
    UpdatePropertyValue(m_propValue * static_cast<float>(oldCount),
                        m_propValue * static_cast<float>(newCount));
    if (m_stateItem != nullptr) m_stateItem->set_Count(m_step.m_ignoreCount ? 0 : m_count);
}

void StateHandler_Property::RemoveAll() {
    if (!Active()) return;
    // Must run while the count still holds the stacks in force, as zeroing it first would leave
    // the contribution on the owner.
    UpdatePropertyValue(m_propValue * static_cast<float>(m_count), 0);
    set_Active(false);
    m_duringTimer = 0;
    m_count = 0;
    if (m_stateProperty == StateProperty::特殊) return;
    m_owner->m_actorHandler_event->ToExecute(ExecuteInfo::InvokeParams_Execute(
        m_stateProperty == StateProperty::负面 ? EX::当自身某负面状态结束时 : EX::当自身某增益状态结束时,
        m_owner, ExecuteInfo::Info::m_nullInfo));
}

void StateHandler_Property::OnTick() {
    if (!Active() || m_step.m_ignoreTime) return;
    m_duringTimer -= engine::Time::deltaTime();
    if (m_duringTimer <= 0) {
        RemoveAll();
        return;
    }
    if (m_stateItem != nullptr) m_stateItem->set_DuringTimer(m_duringTimer);
}

// Taking out and putting in share one rebuild, so a regain never shows a total without the state.
// With maximum health this matters: a dip in between would clamp current health.
void StateHandler_Property::UpdatePropertyValue(float removeValue, float addValue) {
    const Controller_Base::PropertyRow* row =
        Controller_Base::RowOfLiveCode(m_data_state_property.m_propertyType);
    // Checked before any term is touched, so an unknown property leaves the owner's terms
    // unchanged.
    if (row == nullptr) {
        throw Data::NotImplementedError("<ChangeProperty> error,reason:property type cannot match.");
    }
    Controller_Base& owner = *m_owner;
    switch (m_data_state_property.m_accmulationType) {
        case Accumulation::始终相加:
            if (removeValue != 0) owner.*(row->plus) -= removeValue;
            if (addValue != 0) owner.*(row->plus) += addValue;
            break;
        case Accumulation::先相加后相乘:
            if (removeValue != 0) owner.*(row->plusThenMultiple) -= removeValue;
            if (addValue != 0) owner.*(row->plusThenMultiple) += addValue;
            break;
        case Accumulation::始终相乘: {
            // Each state holds its own factor; the one taken out is exactly the one it put in.
            std::vector<float>& factors = owner.*(row->multiple);
            if (removeValue != 0 && m_hasFactor) {
                // Exact float comparison works because m_factor is the very value that was pushed.
                // If another state holds an equal factor, it does not matter which of the two is
                // erased.
                auto found = std::find(factors.begin(), factors.end(), m_factor);
                if (found != factors.end()) factors.erase(found);
                m_hasFactor = false;
            }
            if (addValue != 0) {
                // Stacks are summed before they become a factor: 2 stacks of 0.2 give 1.4, not 1.2
                // × 1.2.
                m_factor = 1 + addValue;
                m_hasFactor = true;
                factors.push_back(m_factor);
            }
            break;
        }
        default:
            throw Data::NotImplementedError("<ChangeProperty> error,reason:accumulation type cannot match.");
    }
    if (row->property != Controller_Base::Property::MaxHealth) {
        owner.Update_Total(row->property);
        return;
    }
    // A higher maximum raises current health by the difference; a lower one clamps it.
    const float before = owner.MaxHealth_Total();
    owner.Update_Total(row->property);
    const float after = owner.MaxHealth_Total();
    // With the maximum going from 100 to 150, a current health of 40 becomes 90. When it falls
    // back to 100, the current value is passed unchanged and the setter limits it.
    owner.set_CurrentHealth(after > before ? owner.CurrentHealth() + (after - before)
                                           : owner.CurrentHealth());
}

// Zero stands for "no number" in both writes: the icon then shows "∞" for the time and no text for
// the count.
void StateHandler_Property::ShowIcon() {
    if (m_stateItem == nullptr) return;
    m_stateItem->set_DuringTimer(m_step.m_ignoreTime ? 0.0f : m_duringTimer);
    if (m_stateItem != nullptr) m_stateItem->set_Count(m_step.m_ignoreCount ? 0 : m_count);
}

}  // namespace Quor
