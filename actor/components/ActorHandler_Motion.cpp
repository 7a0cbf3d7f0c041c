/*
 * Moves a unit by steps, by teleport, or by one forced movement at a time, which is either its own
 * dash or a pull or push from another unit. Starting a forced movement first stops the running
 * one, then stores source, record, direction, distance and speed. The motion tick, subscribed in
 * Initial, uses up the distance, and Finish clears the state and announces the end. Events and
 * execute lists run other code that can end the unit or change its movement, so the state is
 * checked again after several of those calls.
 */
#include "actor/components/ActorHandler_Motion.h"

#include <algorithm>
#include <limits>
#include <string>

#include "actor/body/ActorBody.h"
#include "actor/body/CircleTrigger2D.h"
#include "actor/body/CircleTrigger2DHelper.h"
#include "actor/body/PhysicsHelper.h"
#include "actor/components/ActorHandler_Immunity.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/records/Data_Motion.h"
#include "actor/seams/ActorToBattle.h"
#include "actor/seams/ActorToCombat.h"
#include "actor/statistics/AnalysisHandler.h"
#include "actor/unit/Controller_Base.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "foundation/game/GameManager.h"
#include "foundation/tools/Listener.h"

namespace Quor {
namespace {

using ValueChange = ExecuteInfo::ValueChangeType;
using ExecuteEvent = ExecuteInfo::ExecuteEventType;
using ToPlayer = AnalysisHandler::AnalysisType_ToPlayer;

// A speed of 0 would make every tick's step 0, and the distance left would never shrink; the lower
// bound keeps a forced movement able to end.
constexpr float kMinSpeedOrDistance = 0.1f;
constexpr float kMaxValue = std::numeric_limits<float>::max();

// A number of a forced movement through the unit's value pipeline: rounding Origin, bounds [0.1, max],
// remembered.
float Passed(Controller_Base& unit, ValueChange code, const ExecuteInfo::Info& info, float value) {
    ExecuteInfo::InvokeParams_ValueChange params(code, &unit, info);
    unit.m_actorHandler_event->ToValueChange(params, Data::MathHelper::RoundType::Origin, kMinSpeedOrDistance,
                                             kMaxValue, value, true);
    return value;
}

// The skill is passed apart from the info because several callers raise their event with the null
// info and still need to name the skill.
void RaiseExecute(Controller_Base& unit, ExecuteEvent code, Controller_Base* target,
                  const ExecuteInfo::Info& info, const Data::SoDataBase* data_skill) {
    ExecuteInfo::InvokeParams_Execute params(code, target, info);
    params.m_data_skill = data_skill;
    unit.m_actorHandler_event->ToExecute(params);
}

}  // namespace

// These three are shared by all units. The local player's Initial overwrites them from the config
// record, so the speed read there also drives pulls and pushes on other units.
float ActorHandler_Motion::Dash_MaxDistance_Base = 4.0f;
float ActorHandler_Motion::Dash_Speed_Base = 20.0f;
float ActorHandler_Motion::Pull_Push_Speed_Base = 20.0f;

ActorHandler_Motion::ActorHandler_Motion(Controller_Base* owner) : m_owner(owner) {}

ActorHandler_Motion::~ActorHandler_Motion() = default;

void ActorHandler_Motion::Initial() {
    if (m_owner->_ActorType() == Controller_Base::ActorType::LocalPlayer &&
        Data::Data_Config_PlayerActor::HasInstance()) {
        const Data::Data_Config_PlayerActor& record = Data::Data_Config_PlayerActor::Instance();
        Dash_MaxDistance_Base = record.m_dash_maxDistance_base;
        Dash_Speed_Base = record.m_dash_speed_base;
        Pull_Push_Speed_Base = record.m_pull_push_speed_base;
    }
    // One subscription, however often the unit is activated within one life.
    const Tools::Listener<> tick(this, &ActorHandler_Motion::OnTick);
    m_owner->m_actorHandler_event->_onTick_motion.RemoveListener_NonPersistent(tick);
    m_owner->m_actorHandler_event->_onTick_motion.AddListener_NonPersistent(tick);
}

// Drops a running movement silently: unlike Stop_Motion it raises no end event and runs no end
// list.
void ActorHandler_Motion::ClearData() {
    m_owner->m_actorHandler_event->_onTick_motion.RemoveAllListener();
    ReturnTrigger();
    m_motionSource = ActorHandle();
    m_data_skill = nullptr;
    m_data_motion = nullptr;
    m_dashing = false;
    m_info_dash = ExecuteInfo::Info();
    m_motionDirect = {};
    m_motionDistance = 0;
    m_motionSpeed = 0;
}

float ActorHandler_Motion::MotionUnit() const {
    return m_owner->MotionSpeed_Total() * engine::Time::deltaTime();
}

void ActorHandler_Motion::Translate(engine::Vector2 direct) {
    // Only the direction of the input counts, so a diagonal is no faster than a straight step: (1,
    // 1) with a unit of 0.1 moves about 0.07 on each axis.
    const engine::Vector2 step = direct.normalized() * MotionUnit();
    PlaceLimited(m_owner->Position() + step);
}

// The offset gives both the direction and the wanted distance. The dash keeps a pointer to
// data_motion, so the record must outlive the movement.
void ActorHandler_Motion::冲刺(const Data::SoDataBase* data_skill, const Data_Motion& data_motion,
                               engine::Vector2 offset) {
    Stop_Motion();
    m_dashing = true;
    m_motionSource = ActorHandle(m_owner);
    m_data_skill = data_skill;
    m_data_motion = &data_motion;
    m_motionDirect = offset.normalized();

    m_info_dash = ExecuteInfo::Info(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
    m_info_dash.m_container_execute = data_motion.m_container_execute.get();
    m_info_dash.m_data_skill = data_skill;
    m_info_dash.m_memoryPosition = m_owner->Position();

    const float maxDistance = Passed(*m_owner, ValueChange::冲刺最大距离, m_info_dash, Dash_MaxDistance_Base);
    // With a limit of 4, an offset of length 6 is cut to 4, while one of length 2 stays 2.
    m_motionDistance = std::min(offset.magnitude(), maxDistance);
    m_motionSpeed = Passed(*m_owner, ValueChange::冲刺速度, m_info_dash, Dash_Speed_Base);
    GameManager::AnalysisHandler().Write_ToPlayer(ToPlayer::玩家的冲刺次数, *m_owner, 1);
    RaiseExecute(*m_owner, ExecuteEvent::冲刺开始时, m_owner, m_info_dash, m_info_dash.m_data_skill);

    if (m_motionDistance <= 0) {
        // Nowhere to go: the dash ends at once, and no trigger is taken for it.
        Finish();
        return;
    }
    // Listeners of the start event may have put another movement in place of this dash, so the
    // trigger is taken only while this very record is still being dashed.
    if (data_motion.m_contactActive && m_dashing && m_data_motion == &data_motion) {
        Controller_Base* owner = m_owner;
        CircleTrigger2D* trigger = CircleTrigger2DHelper::Get(
            *m_owner, PhysicsHelper::ColliderLayer::ToAll,
            [this](engine::Collider2D& collision) { OnEvent_冲刺碰撞(collision); }, {},
            [owner] { return owner->BodyRadius(); }, false);
        // Stored before it is activated, so that a contact reported during activation can end the
        // dash and still find the trigger to give back.
        m_circleTrigger = trigger;
        trigger->Active();
    }
}

void ActorHandler_Motion::OnEvent_冲刺碰撞(engine::Collider2D& collision) {
    if (!m_dashing || m_data_motion == nullptr) return;
    const ActorBody* body = collision.gameObject()->GetComponent<ActorBody>();
    Controller_Base* hit = body != nullptr ? body->m_owner.get() : nullptr;
    // Colliders that belong to no unit, the dasher itself and dead units do not count as hits.
    if (hit == nullptr || hit == m_owner || !hit->Alive()) return;
    const Data_Motion& motion = *m_data_motion;
    if (const auto check = motion.m_data_check_target_execute.Get()) {
        // The record holds the wanted answer, so the same check can pick targets either way: with
        // the flag false, only units that fail the check are hit. Without a check every living
        // unit counts.
        if (check->Check(*m_owner, hit, ExecuteInfo::Info::m_nullInfo) !=
            motion.m_boolean_checkTarget_execute)
            return;
    }
    // The execute list can end the dasher's own life. The handle tells this without touching the
    // unit, and nothing of the component may be read afterwards.
    const ActorHandle self(m_owner);
    m_info_dash.m_memoryPosition = hit->Position();
    // A copy, because the list may end this dash or start another, which rewrites m_info_dash.
    ExecuteInfo::Info info = m_info_dash;
    ActorToCombat::Get().ExecuteAuto(*m_owner, hit, info);
    if (self.Get() == nullptr) return;  // the contact list ended the dasher's life
    RaiseExecute(*m_owner, ExecuteEvent::冲刺碰撞到目标时, hit, ExecuteInfo::Info::m_nullInfo, m_data_skill);
    // The lists and listeners above may have ended or replaced this dash.
    if (!m_dashing || m_data_motion != &motion || !motion.m_contactStopDash) return;
    // An answer that differs from the flag lets the dash carry on through the target. A matching
    // answer, or no check at all, leads on to the stop.
    if (const auto check = motion.m_data_check_target_continue.Get()) {
        if (check->Check(*m_owner, hit, ExecuteInfo::Info::m_nullInfo) !=
            motion.m_boolean_checkTarget_continue)
            return;
    }
    Stop_Motion();
}

void ActorHandler_Motion::拉近击退(Controller_Base& source, const Data_Motion& data_motion,
                                   ExecuteInfo::Info& info, engine::Vector2 direct, float motionDistance) {
    using Type = Data_Motion::Type;
    using Immunity = ActorHandler_Immunity::ImmunityType;
    // Tested first, so a record of the wrong type throws before it spends an immunity or
    // interrupts a movement.
    if (data_motion.m_type != Type::拉近 && data_motion.m_type != Type::击退) {
        throw Data::NotImplementedError("<拉近击退> error,reason:motion type cannot match,the type is " +
                                        std::to_string(static_cast<int>(data_motion.m_type)) + ".");
    }
    const bool pull = data_motion.m_type == Type::拉近;
    // Asked before Stop_Motion, so a blocked pull or push leaves a running dash untouched. Asking
    // is not free: each item that blocks spends its cooldown and a use.
    if (m_owner->m_actorHandler_immunity->Check(pull ? Immunity::无法受到拉近 : Immunity::无法受到击退,
                                                &source, info)) {
        return;
    }
    Stop_Motion();
    m_motionSource = ActorHandle(&source);
    m_data_skill = info.m_data_skill;
    m_data_motion = &data_motion;
    m_dashing = false;
    // Taken as given, unlike the dash's direction, and multiplied by the step on each tick. It
    // must have length 1: a vector of length 2 would double both speed and distance.
    m_motionDirect = direct;
    m_motionDistance = motionDistance;
    m_motionSpeed = Passed(*m_owner, ValueChange::拉近击退速度, info, Pull_Push_Speed_Base);
    GameManager::AnalysisHandler().Write_ToPlayer(
        pull ? ToPlayer::玩家被拉近的次数 : ToPlayer::玩家被击退的次数, *m_owner, 1);
    // The combo break (ActorHandler_Skill::BreakCombo) joins here with the unit's skill holder.
}

// Does not stop a forced movement: its direction and remaining distance stay, and the next tick
// goes on from the new place.
void ActorHandler_Motion::传送(engine::Vector2 targetPos) {
    m_motionSource = ActorHandle(m_owner);
    PlaceLimited(targetPos);
    RaiseExecute(*m_owner, ExecuteEvent::传送后, m_owner, ExecuteInfo::Info::m_nullInfo,
                 InForcedMotion() ? m_data_skill : nullptr);
    GameManager::AnalysisHandler().Write_ToPlayer(ToPlayer::玩家的传送次数, *m_owner, 1);
}

void ActorHandler_Motion::Stop_Motion() {
    if (!InForcedMotion()) return;
    Finish();
}

void ActorHandler_Motion::Finish() {
    using Type = Data_Motion::Type;
    const bool dash = m_dashing;
    ExecuteEvent code = ExecuteEvent::冲刺结束时;
    if (!dash) {
        const Type type = m_data_motion != nullptr ? m_data_motion->m_type : Type::传送;
        if (type == Type::拉近) {
            code = ExecuteEvent::自身被拉近后;
        } else if (type == Type::击退) {
            code = ExecuteEvent::自身被击退后;
        } else {
            throw Data::NotImplementedError(
                "<Stop_Motion> error,reason:motion type cannot match,the type is " +
                std::to_string(static_cast<int>(type)) + ".");
        }
    }
    // The movement is over before anything hears of its end, so a listener or list that starts a new one
    // is not undone here.
    const Data::SoDataBase* data_skill = m_data_skill;
    // The skill and the record are kept in locals because the fields are cleared before the end
    // event and the end list that need them.
    const Data_Motion* data_motion = m_data_motion;
    m_data_skill = nullptr;
    m_data_motion = nullptr;
    m_motionDistance = 0;
    m_dashing = false;
    if (dash) ReturnTrigger();

    const ActorHandle self(m_owner);
    // The source is read through its handle, so a puller or pusher that is gone by now gives a
    // null target.
    RaiseExecute(*m_owner, code, m_motionSource.Get(), ExecuteInfo::Info::m_nullInfo, data_skill);
    // Only a dash has an end list. The handle is tested because the listeners may have ended the
    // unit.
    if (!dash || data_motion == nullptr || self.Get() == nullptr) return;
    ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
    // The second list runs on the dasher itself, whether the dash covered its distance, was
    // stopped by a contact or gave way to a new movement.
    info.m_container_execute = data_motion->m_container_execute2.get();
    info.m_data_skill = data_skill;
    info.m_memoryPosition = m_owner->Position();
    ActorToCombat::Get().ExecuteAuto(*m_owner, m_owner, info);
}

void ActorHandler_Motion::OnTick() {
    if (!InForcedMotion()) return;
    const float step = m_motionSpeed * engine::Time::deltaTime();
    // With speed 20 and a frame of 0.02 the step is 0.4, so a distance of 1 takes two full steps
    // and a last one of 0.2, without overshooting.
    if (m_motionDistance > step) {
        PlaceLimited(m_owner->Position() + m_motionDirect * step);
        // The planned step is deducted even when the position was limited, so a unit held at the
        // border still finishes its movement.
        m_motionDistance -= step;
        return;
    }
    // Placed before the stop, so the end event and the end list see the final position.
    PlaceLimited(m_owner->Position() + m_motionDirect * m_motionDistance);
    Stop_Motion();
}

void ActorHandler_Motion::ReturnTrigger() {
    CircleTrigger2D* trigger = m_circleTrigger.get();
    // The field is emptied before the trigger is recycled, so a second call finds nothing and the
    // trigger is not given back twice.
    m_circleTrigger.reset();
    if (trigger != nullptr) CircleTrigger2DHelper::Recycle(trigger);
}

// Steps, teleports and forced movements all end here, so none of them skips the battle's position
// limit. A unit without a body is moved by its root transform instead.
void ActorHandler_Motion::PlaceLimited(engine::Vector2 position) {
    const engine::Vector2 limited = ActorToBattle::Get().Get_LimitedPosition(position);
    if (ActorBody* body = m_owner->m_actorBody.get()) {
        body->SetPosition(limited);
    } else {
        m_owner->RootTransform()->set_anchoredPosition(limited);
    }
}

}  // namespace Quor
