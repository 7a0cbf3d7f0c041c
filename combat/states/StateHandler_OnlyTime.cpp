#include "combat/states/StateHandler_OnlyTime.h"

#include <limits>

#include "actor/events/ActorHandler_Event.h"
#include "actor/statistics/AnalysisHandler.h"
#include "actor/unit/Controller_Base.h"
#include "combat/states/OnlyTimeCodes.h"
#include "combat/states/StateItem_Base.h"
#include "data/rules/MathHelper.h"
#include "engine/core/Time.h"
#include "foundation/assets/AssetsHelper.h"
#include "foundation/game/GameManager.h"
#include "foundation/tools/Listener.h"

namespace Quor {
namespace {

using Round = Data::MathHelper::RoundType;
constexpr float kLargest = std::numeric_limits<float>::max();

// One value change of a time gain: no rounding, at least 0.1 s, no memory.
void GainValueChange(Controller_Base& on, ExecuteInfo::ValueChangeType code, Controller_Base* target,
                     const ExecuteInfo::Info& info, float& value) {
    on.m_actorHandler_event->ToValueChange(ExecuteInfo::InvokeParams_ValueChange(code, target, info),
                                           Round::Origin, 0.1f, kLargest, value, false);
}

}  // namespace

StateHandler_OnlyTime::StateHandler_OnlyTime(Controller_Base* owner, StateProperty stateProperty,
                                             Enum_State::OnlyTimeType kind)
    : StateHandler_Base(owner, stateProperty), m_stateType(kind) {}

StateHandler_OnlyTime::~StateHandler_OnlyTime() {
    Detach();
}

std::shared_ptr<engine::Sprite> StateHandler_OnlyTime::StateSprite() const {
    return AssetsHelper::GetSprite_FromAtlas(AssetsHelper::Atlas::战斗场景_UI,
                                             OnlyTimeCodes::NameOf(m_stateType));
}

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
    if (m_stateItem == nullptr) {
        const auto type = owner._ActorType();
        if (type == Controller_Base::ActorType::LocalPlayer || type == Controller_Base::ActorType::Boss) {
            m_stateItem = StateItem_Base::Get_StateItem(*this, StateSprite());
        }
    }

    // 2. The kind's reaction, on every gain.
    OnEventAdd(source, info);

    // 3. Control states last less on a tough owner; then the value changes, each seeing the time the one
    // before left.
    if (row.Control()) addTime *= 1 - owner.Toughness_Total();
    ExecuteInfo::Info stateInfo(info);
    stateInfo.m_state = this;
    GainValueChange(owner, row.ValueChange(0), source, stateInfo, addTime);
    GainValueChange(owner, row.ValueChange(1), source, stateInfo, addTime);
    if (source != nullptr) {
        GainValueChange(*source, row.ValueChange(2), &owner, stateInfo, addTime);
        GainValueChange(*source, row.ValueChange(3), &owner, stateInfo, addTime);
    }
    owner.m_actorHandler_event->ToMemoryValue(row.ValueChange(0), addTime);
    owner.m_actorHandler_event->ToMemoryValue(row.ValueChange(1), addTime);
    AnalysisHandler& analysis = GameManager::AnalysisHandler();
    analysis.Write_ToPlayer(static_cast<AnalysisHandler::AnalysisType_ToPlayer>(row.toPlayer), owner,
                            addTime);
    if (source != nullptr) {
        source->m_actorHandler_event->ToMemoryValue(row.ValueChange(2), addTime);
        source->m_actorHandler_event->ToMemoryValue(row.ValueChange(3), addTime);
        analysis.Write_FromPlayer(static_cast<AnalysisHandler::AnalysisType_FromPlayer>(row.fromPlayer),
                                  *source, owner, stateInfo, addTime);
    }

    // 4-5. In force, the time added.
    set_Active(true);
    m_duringTimer += addTime;
    m_totalTime += addTime;

    // 6. The execute events, unless an event-triggered state's run gave the time.
    if (info.m_executeType != ExecuteInfo::Info::ExecuteType::FromEvent) {
        stateInfo.m_float = addTime;
        owner.m_actorHandler_event->ToExecute(
            ExecuteInfo::InvokeParams_Execute(row.Execute(0), source, stateInfo));
        owner.m_actorHandler_event->ToExecute(
            ExecuteInfo::InvokeParams_Execute(row.Execute(1), source, stateInfo));
        if (source != nullptr) {
            source->m_actorHandler_event->ToExecute(
                ExecuteInfo::InvokeParams_Execute(row.Execute(2), &owner, stateInfo));
            source->m_actorHandler_event->ToExecute(
                ExecuteInfo::InvokeParams_Execute(row.Execute(3), &owner, stateInfo));
        }
    }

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
    if (m_stateItem != nullptr) m_stateItem->set_DuringTimer(m_duringTimer);
}

}  // namespace Quor
