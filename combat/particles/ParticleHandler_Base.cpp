/*
 * Runs one pooled particle effect from placement to its return to the pool. OnInit copies the run
 * record, places, turns and sizes the object, sets its life and joins ParticleTicker; OnTick then
 * moves a following effect, runs the execute list at the event time and counts down to OnRecycle.
 * The owner's disposal or the end of a bound state leads to OnRecycle too. Because the object is
 * reused, m_life numbers its uses, and delayed callbacks compare that number before acting.
 * Listeners have to be removed while the handles and data that locate them are still set.
 */
#include "combat/particles/ParticleHandler_Base.h"

#include <algorithm>
#include <limits>
#include <string>

#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/Controller_Base.h"
#include "combat/execute/Data_Execute_Base.h"
#include "combat/execute/ExecuteHelper.h"
#include "combat/generated/GeneraterHandler_Custom.h"
#include "combat/indicators/Data_Indicator_Circle.h"
#include "combat/indicators/Data_Indicator_Rectangle.h"
#include "combat/indicators/Data_Indicator_Sector.h"
#include "combat/particles/Data_Particle.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/states/Data_State_Event_Base.h"
#include "combat/states/Data_State_Property.h"
#include "combat/states/StateManager_Event.h"
#include "combat/states/StateManager_Property.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/NotImplementedError.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "foundation/tools/BundlePool.h"
#include "foundation/tools/CoroutineHelper.h"
#include "foundation/tools/Listener.h"
#include "foundation/tools/RandomHelper.h"

namespace Quor {
namespace {

using MotionType = Data_Particle::MotionType;
using PositionType = Data_Particle::PositionType;
using SizeType = Data_Particle::SizeType;
using TimeType = Data_Particle::TimeType;

// Stands for a life without a time limit. Subtracting a frame's time from the largest float rounds
// back to the same value, so the countdown in OnTick never reaches zero.
constexpr float kNoEnd = std::numeric_limits<float>::max();
// Only the addresses of these tags matter, not their equal values: together with the handler they
// key a listener. Separate owner and target tags are needed because both can be the same unit, and
// then both listeners sit on one _onDispose event.
const int kOwnerTag = 0;
const int kTargetTag = 0;
const int kStateTag = 0;

// Being [[noreturn]], it lets a default branch leave variables such as a position unset.
// CannotMatch("OnInit", "size type", 9) raises "<OnInit> error,reason:the size type cannot
// match,the type is 9."
[[noreturn]] void CannotMatch(const char* operation, const char* what, int value) {
    throw Data::NotImplementedError(std::string("<") + operation + "> error,reason:the " + what +
                                    " cannot match,the type is " + std::to_string(value) + ".");
}

engine::Vector3 Flat(engine::Vector2 v) {
    return {v.x, v.y, 0};
}

bool StateBound(TimeType type) {
    return type == TimeType::绑定角色属性类状态 || type == TimeType::绑定事件变值类状态 ||
           type == TimeType::绑定事件执行类状态;
}

// The end event of the target's state of the kind, given by `owner` for `record`; null when not found.
Tools::EventHelper::Event<>* BoundStateEnd(TimeType type, Controller_Base* target, Controller_Base* owner,
                                           const Data::SoDataBase* record) {
    if (target == nullptr || record == nullptr) return nullptr;
    // The record's class has to fit the time type: Data_State_Property for the first kind,
    // Data_State_Event_Base for the two event kinds. A record of another class, a unit without the
    // manager or a state that is not running gives null, not an exception.
    switch (type) {
        case TimeType::绑定角色属性类状态: {
            const auto* data = dynamic_cast<const Data_State_Property*>(record);
            StateManager_Property* manager = StateManager_Property::Of(*target);
            if (data == nullptr || manager == nullptr) return nullptr;
            StateHandler_Property* handler = manager->Find(owner, *data);
            return handler != nullptr ? &handler->OnDeactive() : nullptr;
        }
        case TimeType::绑定事件变值类状态:
        case TimeType::绑定事件执行类状态: {
            const auto* data = dynamic_cast<const Data_State_Event_Base*>(record);
            StateManager_Event_Base* manager = nullptr;
            if (type == TimeType::绑定事件变值类状态) {
                manager = StateManager_Event_ValueChange::Of(*target);
            } else {
                manager = StateManager_Event_Execute::Of(*target);
            }
            if (data == nullptr || manager == nullptr) return nullptr;
            StateHandler_Event* handler = manager->TryGetHandler(owner, *data);
            return handler != nullptr ? &handler->OnDeactive() : nullptr;
        }
        default:
            return nullptr;
    }
}

}  // namespace

// Covers a handler destroyed without OnDestroy, so that the ticker keeps no pointer to it.
ParticleHandler_Base::~ParticleHandler_Base() {
    ParticleTicker::Remove(*this);
}

void ParticleHandler_Base::Awake() {
    Get_FXComponents();
}

// Does the listener part of OnRecycle but leaves the pool alone, since the object is going away
// and cannot be handed out again.
void ParticleHandler_Base::OnDestroy() {
    // An effect destroyed while live (its scene unloaded) leaves nothing behind on units and states.
    if (m_active) {
        ListenToUnits(false);
        ListenToBoundState(false);
        m_active = false;
    }
    // Also reached by an effect that was recycled earlier, so Remove has to accept a handler that
    // is no longer listed.
    ParticleTicker::Remove(*this);
}

engine::Transform* ParticleHandler_Base::Transform() {
    if (m_transform == nullptr) m_transform = transform();
    return m_transform;
}

// Restarts both countdowns. The event time is raised to at least 0.01 because OnTick skips a timer
// that is not above zero: an EventTime of 0 becomes 0.01 and the execute list runs on the first
// tick longer than that, instead of not at all.
void ParticleHandler_Base::set_TotalTime(float value) {
    m_totalTime = value;
    m_timer = value;
    m_timer_event = std::max(EventTime(), 0.01f);
}

void ParticleHandler_Base::Get_FXComponents() {
    m_array_particleSystem.clear();
    m_array_trailRenderer.clear();
    gameObject()->GetComponentsInChildren(m_array_particleSystem, true);
    gameObject()->GetComponentsInChildren(m_array_trailRenderer, true);
    m_fxCollected = true;
}

void ParticleHandler_Base::Clear_FXCache() {
    // OnInit can come before Awake has collected the components, so they are gathered here on
    // first need.
    if (!m_fxCollected) Get_FXComponents();
    for (engine::ParticleSystem* system : m_array_particleSystem)
        system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    for (engine::TrailRenderer* trail : m_array_trailRenderer) trail->Clear();
}

engine::Vector2 ParticleHandler_Base::Position() {
    // The local position is already the effect's place under the usual parent. Under the owner's
    // root it is only an offset, so the owner's position is added: owner at (3, 2) with offset (0,
    // 0) gives (3, 2).
    const engine::Vector2 local = Transform()->localPosition();
    // An effect bound to its owner stands under the owner's body.
    Controller_Base* owner = m_owner.Unit();
    if (owner != nullptr && Transform()->parent() != nullptr &&
        Transform()->parent() == owner->RootTransform()) {
        return owner->Position() + local;
    }
    return local;
}

void ParticleHandler_Base::SetPosition(engine::Vector2 position) {
    Transform()->set_localPosition(Flat(position));
}

void ParticleHandler_Base::SetUp(engine::Vector2 direction) {
    // A zero vector has no heading, as when the owner aims at its own position. The rotation then
    // stays as it was, which during OnInit is the 0 set before placement.
    if (direction.sqrMagnitude() == 0) return;
    Transform()->set_up(direction);
}

// Raises when the run has no generated object, since no other position could stand in for it;
// `operation` only names the caller in the message.
engine::Vector2 ParticleHandler_Base::GeneraterPosition(const char* operation) const {
    GeneraterHandler_Custom* generater = m_generater.get();
    if (generater == nullptr) {
        throw std::invalid_argument(
            std::string("<") + operation +
            "> error,reason:the effect belongs to a generated object, but the run has "
            "none.");
    }
    return generater->Position();
}

// Start point of a chain link. The first link has no earlier target, so it starts at the owner.
engine::Vector2 ParticleHandler_Base::LastTargetPosition(const Controller_Base& owner) const {
    const Controller_Base* last = m_info.m_lastTarget.Get();
    return last != nullptr ? last->Position() : owner.Position();
}

void ParticleHandler_Base::OnInit(Controller_Base& owner, Controller_Base* target, const Data_Particle& data,
                                  ExecuteInfo::Info& info, bool updateTargetPos) {
    // 1. Shown on the next frame, after placement, if still live then.
    const std::uint32_t life = ++m_life;
    Tools::CoroutineHelper::WaitAtNextFrame([self = engine::Ref<ParticleHandler_Base>(this), life] {
        ParticleHandler_Base* handler = self.get();
        if (handler != nullptr && handler->m_active && handler->m_life == life)
            handler->gameObject()->SetActive(true);
    });
    // 2. The run's copy carries the effect's own execute list.
    m_active = true;
    m_owner = ActorHandle(&owner);
    m_target = ActorHandle(target);
    m_hasTarget = target != nullptr;
    m_data_particle = &data;
    // The copy keeps later changes, such as those in Execute, out of the caller's record. Both
    // m_data_particle and the execute list below point into `data`, which therefore has to outlive
    // this use.
    m_info = info;
    m_info.m_container_execute = &data.m_container_execute;
    m_generater = engine::Ref<GeneraterHandler_Custom>(info.m_generaterHandler);
    m_timer = m_timer_event = m_totalTime = 0;
    // 3.
    m_followTarget = false;
    // Particles and trail points left from the previous use are dropped before the object gets its
    // new place.
    Clear_FXCache();
    // Takes the object out from under an earlier owner's root and clears its old turn, because not
    // every branch of PlaceAndTurn sets a parent, position or rotation.
    Transform()->SetParent(Trans_Parent(), false);
    Transform()->set_localRotation(0);
    // 4. Without a target there is no target position to take: the aim point stands in.
    const engine::Vector2 aimPoint =
        updateTargetPos && target != nullptr ? target->Position() : info.m_memoryPosition;
    // The order matters: Resize moves a rectangle along the direction set by PlaceAndTurn, and may
    // replace the position or rotation chosen there. SetLife comes after both and needs the
    // handles and m_info filled above.
    PlaceAndTurn(owner, target, aimPoint);
    Resize(owner, target, aimPoint);
    SetLife(owner, target);
    // 8.
    if (data.m_motionType == MotionType::绑定角色 && data.m_positionType == PositionType::目标位置 &&
        target != nullptr) {
        m_followTarget = true;
    }
    // 9.
    ListenToUnits(true);
    ParticleTicker::Add(*this);
}

// Chooses the starting position and the facing. For the two tracking motions it sets only the
// start and the heading; a position type that the motion cannot use raises through CannotMatch.
void ParticleHandler_Base::PlaceAndTurn(Controller_Base& owner, Controller_Base* target,
                                        engine::Vector2 aimPoint) {
    const Data_Particle& data = *m_data_particle;
    const engine::Vector2 ownerPosition = owner.Position();
    switch (data.m_motionType) {
        case MotionType::直线追踪:
        case MotionType::曲线追踪: {
            engine::Vector2 start, end;
            switch (data.m_positionType) {
                case PositionType::自身位置:
                    // The flight runs back to the owner here, so the aim point is the start: aim
                    // (5, 0) and owner (2, 0) give the heading (-1, 0).
                    start = aimPoint;
                    end = ownerPosition;
                    break;
                case PositionType::目标位置:
                    start = ownerPosition;
                    end = aimPoint;
                    break;
                case PositionType::生成物位置:
                    // Start and end coincide, so there is no direction to face and the rotation
                    // stays at 0.
                    start = end = GeneraterPosition("OnInit");
                    break;
                case PositionType::连锁形式:
                    start = LastTargetPosition(owner);
                    end = aimPoint;
                    break;
                default:
                    CannotMatch("OnInit", "position type", static_cast<int>(data.m_positionType));
            }
            SetPosition(start);
            SetUp((end - start).normalized());
            break;
        }
        case MotionType::绑定角色:
            // Only an effect on the owner is parented. One bound to the target stays under the
            // usual parent and gets its position from OnTick, through m_followTarget.
            if (data.m_positionType == PositionType::自身位置) {
                Transform()->SetParent(owner.RootTransform(), false);
                // Zero offset from the owner's root, which Position later turns back into the
                // owner's own position.
                Transform()->set_localPosition({0, 0, 0});
                SetUp((aimPoint - ownerPosition).normalized());
            }
            break;
        case MotionType::静止: {
            engine::Vector2 position;
            switch (data.m_positionType) {
                case PositionType::自身位置:
                    position = ownerPosition;
                    break;
                case PositionType::目标位置:
                    position = aimPoint;
                    // Mirrors the aim point through the owner: owner (2, 0) and aim (5, 0) give
                    // (-1, 0), equally far on the other side.
                    if (data.m_useReverseDirection) position = ownerPosition * 2 - position;
                    break;
                case PositionType::生成物位置:
                    position = GeneraterPosition("OnInit");
                    break;
                case PositionType::连锁形式:
                    position = LastTargetPosition(owner);
                    break;
                default:
                    CannotMatch("OnInit", "position type", static_cast<int>(data.m_positionType));
            }
            if (data.m_useRandomPosition) {
                // The skill is null when the run's data is not a Data_Skill_Base; the distance is
                // then asked for without one.
                const auto* skill = dynamic_cast<const Data_Skill_Base*>(m_info.m_data_skill);
                const float distance = data.m_randomDistance.Get_Value(skill, m_info.m_slot_handler_armor);
                position += Tools::RandomHelper::OnUnitCircle() * distance;
            }
            SetPosition(position);
            SetUp((aimPoint - ownerPosition).normalized());
            break;
        }
        default:
            CannotMatch("OnInit", "motion type", static_cast<int>(data.m_motionType));
    }
    (void)target;
}

// Sets the scale, and for area shapes and stretched effects also the position or the facing,
// overriding PlaceAndTurn. Scales derived from a radius are doubled because the scale is a
// diameter: a body radius of 0.5 gives scale 1.
void ParticleHandler_Base::Resize(Controller_Base& owner, Controller_Base* target, engine::Vector2 aimPoint) {
    const Data_Particle& data = *m_data_particle;
    engine::Transform& trans = *Transform();
    auto uniform = [&trans](float s) { trans.set_localScale({s, s, s}); };
    switch (data.m_sizeType) {
        case SizeType::成倍缩放:
            uniform(data.m_size);
            break;
        case SizeType::同步角色大小:
            switch (data.m_positionType) {
                case PositionType::自身位置:
                case PositionType::连锁形式:
                    uniform(2 * owner.BodyRadius());
                    break;
                case PositionType::目标位置:
                    // A still effect at the aim point may have no target: it takes the owner's size then.
                    uniform(2 * (target != nullptr ? target->BodyRadius() : owner.BodyRadius()));
                    break;
                default:
                    CannotMatch("OnInit", "position type", static_cast<int>(data.m_positionType));
            }
            break;
        case SizeType::同步技能范围: {
            const auto* skill = dynamic_cast<const Data_Skill_Base*>(m_info.m_data_skill);
            // The range is counted from the edge of the body, so the radii add up: body 0.5 and
            // range 3 give scale 7. Without a skill only the body counts.
            uniform(2 * (owner.BodyRadius() + (skill != nullptr ? skill->Range() : 0.f)));
            break;
        }
        case SizeType::挂钩框选器: {
            const Data_Indicator_Base* shape = data.m_data_indicator.Get().get();
            if (shape == nullptr) {
                throw Data::NotImplementedError(
                    "<OnInit> error,reason:the effect is sized by an area shape, but it has none.");
            }
            const auto* skill = dynamic_cast<const Data_Skill_Base*>(m_info.m_data_skill);
            GeneraterHandler_Custom* generater = m_generater.get();
            const Data_Generater* generaterData =
                generater != nullptr ? generater->DataGenerater().get() : nullptr;
            // For a circle or a sector this width is used as a radius and doubled below; for a
            // rectangle it is the full side.
            const float width = shape->Get_Width(&owner, skill, generaterData, m_info.m_slot_handler_armor);
            if (dynamic_cast<const Data_Indicator_Circle*>(shape) != nullptr) {
                uniform(2 * width);
                switch (data.m_positionType) {
                    case PositionType::自身位置:
                        SetPosition(owner.Position());
                        break;
                    case PositionType::目标位置:
                        SetPosition(aimPoint);
                        break;
                    case PositionType::生成物位置:
                        SetPosition(GeneraterPosition("OnInit"));
                        break;
                    default:
                        CannotMatch("OnInit", "position type", static_cast<int>(data.m_positionType));
                }
                // Undoes the turn made in PlaceAndTurn. The sector and rectangle branches keep
                // that turn, since their direction counts.
                trans.set_localRotation(0);
            } else if (dynamic_cast<const Data_Indicator_Sector*>(shape) != nullptr) {
                uniform(2 * width);
                SetPosition(owner.Position());
            } else if (dynamic_cast<const Data_Indicator_Rectangle*>(shape) != nullptr) {
                const float height =
                    shape->Get_Height(&owner, skill, generaterData, m_info.m_slot_handler_armor);
                trans.set_localScale({width, height, 1});
                // Moves the effect forward by half its length, so that the area begins at the
                // owner: owner (1, 0), direction (0, 1) and height 4 give (1, 2). The direction
                // comes from PlaceAndTurn.
                SetPosition(owner.Position() + trans.up() * (height / 2));
            } else {
                throw Data::NotImplementedError(
                    "<OnInit> error,reason:the area shape cannot match,the shape is " +
                    engine::TypeRegistry::Global().NameOf(typeid(*shape)) + ".");
            }
            break;
        }
        case SizeType::同步生成物大小: {
            GeneraterPosition("OnInit");  // reports a run without a generated object
            // The call above has raised if there was no generated object, so the pointer is not
            // null here.
            uniform(m_generater.get()->Scale());
            break;
        }
        case SizeType::同步光环:
            break;
        case SizeType::延伸至目标点: {
            // Without a target the aim point is the point stretched to.
            const engine::Vector2 targetPosition = target != nullptr ? target->Position() : aimPoint;
            engine::Vector2 v;
            switch (data.m_positionType) {
                case PositionType::自身位置:
                    v = targetPosition - owner.Position();
                    break;
                case PositionType::目标位置:
                    v = owner.Position() - targetPosition;
                    break;
                default:
                    CannotMatch("OnInit", "position type", static_cast<int>(data.m_positionType));
            }
            // The length goes into the y scale alone: from (0, 0) to (3, 4) the scale is (1, 5,
            // 1). With 目标位置 the vector is reversed, so the effect stretches from the target back
            // to the owner.
            trans.set_localScale({1, v.magnitude(), 1});
            SetUp(v.normalized());
            break;
        }
        default:
            CannotMatch("OnInit", "size type", static_cast<int>(data.m_sizeType));
    }
}

void ParticleHandler_Base::SetLife(Controller_Base& owner, Controller_Base* target) {
    const Data_Particle& data = *m_data_particle;
    switch (data.m_timeType) {
        case TimeType::基础时间:
            // A designer time of zero or less means no time limit; such an effect ends with its
            // owner or through another call to OnRecycle.
            set_TotalTime(data.m_duringTime > 0 ? data.m_duringTime : kNoEnd);
            break;
        case TimeType::绑定多次伤害效果时长:
        case TimeType::绑定多次恢复效果时长: {
            const auto* step = dynamic_cast<const Data_Execute_Base*>(data.m_soData_time.Get().get());
            if (step == nullptr) {
                throw std::invalid_argument(
                    "<OnInit> error,reason:the effect's life is bound to an execute step, but it has none.");
            }
            // The effect lasts as long as the repeated step: an interval of 0.5 with 4 runs gives
            // 2.
            set_TotalTime(step->Get_ExecuteInterval() *
                          static_cast<float>(step->Get_ExecuteCount(owner, target, m_info)));
            break;
        }
        case TimeType::绑定角色属性类状态:
        case TimeType::绑定事件变值类状态:
        case TimeType::绑定事件执行类状态:
            // The timer is put out of play first, since the end of the state is what closes the
            // effect.
            set_TotalTime(kNoEnd);
            ListenToBoundState(true);
            break;
        default:
            break;
    }
}

// Looks the state up again for both adding and removing, so removal depends on m_target, m_owner
// and m_data_particle still being set. When the state is not found, nothing is done.
void ParticleHandler_Base::ListenToBoundState(bool listen) {
    if (m_data_particle == nullptr || !StateBound(m_data_particle->m_timeType)) return;
    Tools::EventHelper::Event<>* end =
        BoundStateEnd(m_data_particle->m_timeType, m_target.Unit(), m_owner.Unit(),
                      m_data_particle->m_soData_time.Get().get());
    if (end == nullptr) return;
    if (listen) {
        // The captured number ties the listener to this use, so a call left over from it cannot
        // recycle a later one.
        end->AddListener_NonPersistent(Tools::Listener<>::Keyed(this, &kStateTag, [this, life = m_life] {
            if (m_life == life) OnRecycle();
        }));
    } else {
        // Removal matches by handler and tag, so the callback passed here is an empty placeholder.
        end->RemoveListener_NonPersistent(Tools::Listener<>::Keyed(this, &kStateTag, [] {}));
    }
}

// Ends the following but not the effect: it stays at its last position until its life runs out,
// and Execute skips the list because m_hasTarget is false. The listener is removed before the
// handle is cleared, since ListenToUnits could not find the unit afterwards.
void ParticleHandler_Base::OnTargetDispose() {
    if (Controller_Base* target = m_target.Unit(); target != nullptr && target->m_actorHandler_event) {
        target->m_actorHandler_event->_onDispose.RemoveListener_NonPersistent(
            Tools::Listener<>::Keyed(this, &kTargetTag, [] {}));
    }
    m_hasTarget = false;
    m_target = ActorHandle();
}

void ParticleHandler_Base::ListenToUnits(bool listen) {
    if (Controller_Base* owner = m_owner.Unit(); owner != nullptr && owner->m_actorHandler_event) {
        auto& dispose = owner->m_actorHandler_event->_onDispose;
        if (listen) {
            dispose.AddListener_NonPersistent(
                Tools::Listener<>::Keyed(this, &kOwnerTag, [this, life = m_life] {
                    if (m_life == life) OnRecycle();
                }));
        } else {
            dispose.RemoveListener_NonPersistent(Tools::Listener<>::Keyed(this, &kOwnerTag, [] {}));
        }
    }
    if (!m_followTarget) return;
    if (Controller_Base* target = m_target.Unit(); target != nullptr && target->m_actorHandler_event) {
        auto& dispose = target->m_actorHandler_event->_onDispose;
        if (listen) {
            dispose.AddListener_NonPersistent(
                Tools::Listener<>::Keyed(this, &kTargetTag, [this, life = m_life] {
                    if (m_life == life) OnTargetDispose();
                }));
        } else {
            dispose.RemoveListener_NonPersistent(Tools::Listener<>::Keyed(this, &kTargetTag, [] {}));
        }
    }
}

void ParticleHandler_Base::OnTick(float deltaTime) {
    // An owner whose object is gone leaves no disposal behind: its effects end here.
    if (m_owner.Unit() == nullptr) {
        OnRecycle();
        return;
    }
    if (m_followTarget && m_hasTarget) {
        if (Controller_Base* target = m_target.Unit()) SetPosition(target->Position());
    }
    // The event countdown comes before the life countdown, so when both run out in one tick the
    // execute list still runs before the effect is recycled. Once at or below zero the timer fails
    // this test, which keeps the list to a single run per use.
    if (m_timer_event > 0) {
        m_timer_event -= deltaTime;
        if (m_timer_event <= 0) {
            Execute();
            // The executed steps can end this effect, for instance by disposing its owner; the
            // fields are then already cleared and must not be counted down.
            if (!m_active) return;
        }
    }
    if (m_timer > 0) {
        m_timer -= deltaTime;
        if (m_timer <= 0) {
            m_timer = 0;
            OnRecycle();
        }
    }
}

void ParticleHandler_Base::Execute() {
    if (m_followTarget && !m_hasTarget) return;
    Controller_Base* owner = m_owner.Unit();
    if (owner == nullptr) return;
    // The list acts from where the effect is now, not from the original aim point, so position and
    // direction are written into the effect's own copy of the record just before the run.
    m_info.m_memoryPosition = Position();
    m_info.m_indicatorDirect = Transform()->up();
    ExecuteHelper::Auto(*owner, m_target.Get(), m_info);
}

void ParticleHandler_Base::OnRecycle() {
    // Several paths can end the same use. Clearing the flag before anything else makes a second or
    // nested call return here, so the object goes back to the pool once.
    if (!m_active) return;
    m_active = false;
    // Both calls find their events through the handles, m_followTarget and m_data_particle, so
    // they have to come before those are cleared below.
    ListenToUnits(false);
    ListenToBoundState(false);
    ParticleTicker::Remove(*this);
    m_followTarget = false;
    m_hasTarget = false;
    m_owner = ActorHandle();
    m_target = ActorHandle();
    m_data_particle = nullptr;
    m_generater = engine::Ref<GeneraterHandler_Custom>();
    m_info = ExecuteInfo::Info();
    // Last, because the pool may hand the object out again from here on, and a later write would
    // damage its next use.
    Tools::BundlePool::Recycle(m_poolLocation, gameObject());
}

}  // namespace Quor
