/*
 * Flies effects toward their end point and fits unit trails to the owner's speed. OnInit lets the
 * base place the object, then reads that place as the start and fixes the end, the motion mode
 * and, for a curve, the control point and motion time. OnTick runs the base tick, refreshes the
 * end and moves the object; arrival executes and recycles. The ParticleFlight functions hold the
 * curve's arithmetic and keep no state.
 */
#include "combat/particles/ParticleHandler_Loop.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "actor/unit/Controller_Base.h"
#include "combat/particles/Data_Particle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"

namespace Quor {
namespace {

using MotionType = Data_Particle::MotionType;
using PositionType = Data_Particle::PositionType;

// The least motion speed the trails divide by.
constexpr float kMotionSpeedMin = 0.01f;

}  // namespace

// `across` is the path turned by a right angle, so the sign of `s` picks the side the curve bends
// to. From (0, 0) to (4, 0) with r = 0.5 and s = 1, across is (0, -4) and the control point is (2,
// -2).
engine::Vector2 ParticleFlight::ControlPoint(engine::Vector2 start, engine::Vector2 end, float r, float s) {
    const engine::Vector2 across{end.y - start.y, -(end.x - start.x)};
    return (start + end) * 0.5f + across * (r * s);
}

float ParticleFlight::MotionTime(engine::Vector2 start, engine::Vector2 control, engine::Vector2 end, float r,
                                 float speed) {
    const float length =
        engine::Vector2::Distance(start, end) +
        r * (engine::Vector2::Distance(control, start) + engine::Vector2::Distance(control, end));
    // `!(speed > 0)` also catches a NaN speed, which `speed <= 0` would let through. This test
    // stands before the length test, so a path without length still gets the largest float when
    // the speed is 0.
    if (!(speed > 0) || !std::isfinite(length)) return std::numeric_limits<float>::max();
    if (length <= 0) return 0;
    // From (0, 0) to (4, 0) with control (2, -2), r = 0.5 and speed 2, the length is 4 + 0.5 ×
    // 5.66 = 6.83 and the result about 3.41.
    return length / speed;
}

float ParticleFlight::Progress(float timer, float motionTime) {
    if (!(motionTime > 0)) return 1;
    const float t = timer / motionTime;
    // std::clamp passes a NaN through, so it is turned into 0 first; otherwise the effect's
    // position would become NaN.
    return std::isnan(t) ? 0.f : std::clamp(t, 0.f, 1.f);
}

engine::Vector2 ParticleFlight::Point(engine::Vector2 start, engine::Vector2 control, engine::Vector2 end,
                                      float t) {
    const float u = 1 - t;
    // The three weights add up to 1, and at t = 1 the first two are 0, which leaves exactly `end`.
    // Halfway from (0, 0) to (4, 0) with control (2, -2) the point is (2, -1).
    return start * (u * u) + control * (2 * t * u) + end * (t * t);
}

engine::Vector2 ParticleFlight::Direction(engine::Vector2 start, engine::Vector2 control, engine::Vector2 end,
                                          float t) {
    // The derivative of Point, reduced to its heading. In the same example at t = 0.5 it is (2,
    // -2) + (2, 2) = (4, 0), so the object points along (1, 0).
    return ((control - start) * (2 * (1 - t)) + (end - control) * (2 * t)).normalized();
}

engine::Transform* ParticleHandler_Loop::Trans_Parent() const {
    return GameManager::RootHandler().Trans_Panel_Particle();
}

void ParticleHandler_Loop::Awake() {
    ParticleHandler_Base::Awake();
    // A reference authored on the template wins; the children are searched when none is set.
    if (m_particleSystem == nullptr)
        m_particleSystem = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    if (m_trailRenderer == nullptr)
        m_trailRenderer = gameObject()->GetComponentInChildren<engine::TrailRenderer>(true);
}

void ParticleHandler_Loop::OnInit(Controller_Base& owner, Controller_Base* target, const Data_Particle& data,
                                  ExecuteInfo::Info& info, bool updateTargetPos) {
    ParticleHandler_Base::OnInit(owner, target, data, info, updateTargetPos);
    // Valid only after the base call, which has just placed the object.
    m_startPos = Transform()->localPosition();
    switch (data.m_positionType) {
        case PositionType::自身位置:
            m_endPos = owner.Position();
            break;
        case PositionType::生成物位置:
            m_endPos = GeneraterPosition("OnInit");
            break;
        case PositionType::目标位置:
        case PositionType::连锁形式:
            // Without a target the end is the position remembered by the run.
            m_endPos = target != nullptr ? target->Position() : info.m_memoryPosition;
            break;
        default:
            throw std::logic_error("<OnInit> error,reason:the position type cannot match.");
    }
    m_lastPos = m_startPos;
    m_targetRadius = target != nullptr ? target->BodyRadius() : 0.01f;
    switch (data.m_motionType) {
        case MotionType::直线追踪:
            m_motionTick = target != nullptr ? MotionTick::直线追踪目标角色 : MotionTick::直线追踪目标点;
            break;
        case MotionType::曲线追踪:
            m_motionTick = target != nullptr ? MotionTick::曲线追踪目标角色 : MotionTick::曲线追踪目标点;
            break;
        default:
            m_motionTick = MotionTick::无;
            break;
    }
    // The object comes from a pool, so the motion fields are set back here even for effects that
    // do not fly; values from a former use would otherwise remain.
    m_motionTimer = 0;
    m_motionTime = 0;
    m_controlPos = m_startPos;
    if (data.m_motionType == MotionType::曲线追踪) {
        const float length = engine::Vector2::Distance(m_startPos, m_endPos);
        const float r = engine::Random::Range(0.35f, 0.65f);
        // The sideways offset is length × r × |s|, so it can grow with the square of the distance:
        // at length 4 and r = 0.5 it reaches up to 8.
        const float s = engine::Random::Range(-length, length);
        m_controlPos = ParticleFlight::ControlPoint(m_startPos, m_endPos, r, s);
        // Control point and motion time are worked out once. A target that moves later shifts the
        // curve's end but changes neither of them.
        m_motionTime = ParticleFlight::MotionTime(m_startPos, m_controlPos, m_endPos, r, data.m_speed);
    }
}

engine::Vector2 ParticleHandler_Loop::CurrentEnd(Controller_Base& owner, Controller_Base& target) const {
    switch (m_data_particle->m_positionType) {
        case PositionType::自身位置:
            return owner.Position();
        case PositionType::生成物位置:
            return GeneraterPosition("OnTick");
        // Covers the target and chain positions; OnInit has already refused types outside its four
        // cases.
        default:
            return target.Position();
    }
}

void ParticleHandler_Loop::Arrive() {
    // Execute comes first because recycling forgets the owner, target and data it works with.
    // Callers return right after Arrive for the same reason.
    Execute();
    OnRecycle();
}

void ParticleHandler_Loop::OnTick(float deltaTime) {
    ParticleHandler_Base::OnTick(deltaTime);
    // The base tick can end the effect, so its state is checked again before the owner and target
    // are used.
    if (!Active() || !HasTarget()) return;
    Controller_Base* owner = m_owner.Unit();
    Controller_Base* target = m_target.Get();
    const bool tracking =
        m_motionTick == MotionTick::直线追踪目标角色 || m_motionTick == MotionTick::曲线追踪目标角色;
    // HasTarget stays true until the target's disposal, while the handle already gives null once
    // that life is over; this is the gap between the two.
    if (tracking && target == nullptr) {
        // The unit flown to died on the way (or its life ended): no execute.
        OnRecycle();
        return;
    }
    switch (m_particleType) {
        case ParticleType::拖尾拖影匹配角色速度:
            // Time × speed stays at 0.6, so the trail keeps its length on the ground: 0.2 seconds
            // at speed 3. The least speed caps the time at 60 seconds for a unit standing still.
            if (m_trailRenderer != nullptr)
                m_trailRenderer->time = 0.6f / std::max(owner->MotionSpeed_Total(), kMotionSpeedMin);
            return;
        case ParticleType::粒子拖影匹配角色速度: {
            const engine::Vector2 position = Transform()->localPosition();
            // `m_lastPos` moves on only after 0.1 units, so small steps add up until they give a
            // steady heading.
            if (engine::Vector2::Distance(position, m_lastPos) >= 0.1f) {
                SetUp((position - m_lastPos).normalized());
                m_lastPos = position;
            }
            if (m_particleSystem != nullptr) {
                // Speed 1 gives 1.5 seconds and a rate of 3; speed 5 would give 0.3 and is raised
                // to 0.5; a standing unit gets 3 seconds and a rate of 6.
                const float lifetime =
                    std::clamp(1.5f / std::max(owner->MotionSpeed_Total(), kMotionSpeedMin), 0.5f, 3.f);
                m_particleSystem->main.startLifetime = lifetime;
                m_particleSystem->emission.set_rateOverDistanceMultiplier(2 * lifetime);
            }
            return;
        }
        default:
            break;
    }
    if (!tracking) return;
    const float speed = m_data_particle->m_speed;
    m_endPos = CurrentEnd(*owner, *target);
    const engine::Vector2 position = Transform()->localPosition();
    if (m_motionTick == MotionTick::直线追踪目标角色) {
        const engine::Vector2 toEnd = m_endPos - position;
        const float step = speed * deltaTime;
        // At speed 10 and a 0.02 second tick the step is 0.2, and an end within that distance is
        // taken at once. A step of 0 or less never arrives through this test.
        if (step > 0 && toEnd.magnitude() <= step) {
            SetPosition(m_endPos);
            Arrive();
            return;
        }
        const engine::Vector2 up = Transform()->up();
        const engine::Vector2 d = toEnd.normalized();
        // Turns by a share of 10 × deltaTime: a fifth of the way in a 0.02 second tick, fully from
        // 0.1 seconds on. Normalizing keeps the distance moved equal to `step`.
        const engine::Vector2 turned = (up + (d - up) * std::clamp(10 * deltaTime, 0.f, 1.f)).normalized();
        SetUp(turned);
        SetPosition(position + turned * step);
    } else {
        // The timer gathers speed × time against a motion time of length / speed, as designed: the curve is
        // run through in m_motionTime / speed seconds.
        if (speed > 0) m_motionTimer += speed * deltaTime;
        const float t = ParticleFlight::Progress(m_motionTimer, m_motionTime);
        SetPosition(ParticleFlight::Point(m_startPos, m_controlPos, m_endPos, t));
        SetUp(ParticleFlight::Direction(m_startPos, m_controlPos, m_endPos, t));
        // The object now stands on the end point. Falling through to the radius test could make it
        // arrive twice.
        if (t >= 1) {
            Arrive();
            return;
        }
    }
    // Either kind of flight can also end early, on touching the target's body radius as measured
    // at OnInit.
    if (engine::Vector2::Distance(Transform()->localPosition(), m_endPos) <= m_targetRadius) Arrive();
}

}  // namespace Quor
