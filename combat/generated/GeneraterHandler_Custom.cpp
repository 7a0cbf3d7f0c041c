/*
 * Runs one life of a pooled object at a time. Create takes the object from the pool, and OnInit
 * sets its timers, place and run record and hooks it to the owner's tick; contacts then fill
 * m_list_target_inRange, which the tick of the chosen mode reads to run executes. Both ticks go
 * through OnTick_Base first, and OnRecycle undoes the ties to the owner before the object returns
 * to the pool. Executes and events can end the object, or even start its next life, while a method
 * is still running, so m_live and a saved m_handOut are compared after such calls.
 */
#include "combat/generated/GeneraterHandler_Custom.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "actor/body/ActorBody.h"
#include "actor/components/ActorHandler_GeneraterTransfer.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/seams/ActorToBattle.h"
#include "actor/unit/Controller_Base.h"
#include "combat/execute/ExecuteHelper.h"
#include "combat/steps/Data_Generate.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "foundation/tools/BundlePool.h"
#include "foundation/tools/CoroutineHelper.h"
#include "foundation/tools/Listener.h"

namespace Quor {
namespace {

using LifeKind = Data_Generate::LifeType;
using MotionKind = Data_Generate::MotionType;
using ActiveType = Data_Generater::ActiveType;

// The key of an object's listener on its owner's generater tick.
const char kTickTag = 0;

// Only the object and the tag make the key; mode and hand-out are just captured, so OnRecycle can
// remove the listener with other values for them. The hand-out check stops a call meant for an
// earlier life from ticking the present one.
Tools::Listener<> TickListener(GeneraterHandler_Custom* object, bool contact, std::uint32_t handOut) {
    engine::Ref<GeneraterHandler_Custom> held(object);
    return Tools::Listener<>::Keyed(object, &kTickTag, [held, contact, handOut] {
        GeneraterHandler_Custom* live = held.get();
        if (live == nullptr || !live->Live() || live->HandOut() != handOut) return;
        if (contact) {
            live->OnTick_ContactActor();
        } else {
            live->OnTick_NoContact();
        }
    });
}

// A count as a whole number of executes: rounded up, within the range of an int.
int WholeCount(float count) {
    const double up = std::ceil(static_cast<double>(count));
    // Written as a negation so that NaN, which fails the comparison, ends here too; casting a
    // value outside the range of an int would be undefined. An ordinary 2.1 passes both checks and
    // becomes 3.
    if (!(up > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (up >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(up);
}

}  // namespace

GeneraterHandler_Custom* GeneraterHandler_Custom::Create(Controller_Base& owner,
                                                         const std::shared_ptr<const Data_Generater>& data,
                                                         CustomInfo& customInfo, ExecuteInfo::Info& info) {
    if (data == nullptr) throw std::invalid_argument("Data_Generater is null.");
    if (!owner.Alive()) return nullptr;
    engine::GameObject* object = Tools::BundlePool::Get(data->m_name, false);
    GeneraterHandler_Custom* generater =
        object != nullptr ? object->GetComponent<GeneraterHandler_Custom>() : nullptr;
    if (generater == nullptr) {
        // The object goes back before the throw, or it would be lost to the pool.
        if (object != nullptr) Tools::BundlePool::Recycle(data->m_name, object);
        throw std::logic_error("GeneraterHandler_Custom.Create: the pooled object \"" + data->m_name +
                               "\" has no GeneraterHandler_Custom");
    }
    generater->Clear_FXCache();
    generater->OnInit(owner, data, customInfo, info);
    // OnInit raises an event whose listeners may already have ended the object, so the returned
    // pointer can be one with Live() false.
    return generater;
}

void GeneraterHandler_Custom::Awake() {
    GeneraterHandler_Base::Awake();
    m_collider = gameObject()->GetComponent<engine::CircleCollider2D>();
    if (!m_collider) m_collider = gameObject()->AddComponent<engine::CircleCollider2D>(0.5f, true);
    m_collider->set_isTrigger(true);
}

void GeneraterHandler_Custom::OnInit(Controller_Base& owner,
                                     const std::shared_ptr<const Data_Generater>& data, CustomInfo& p,
                                     ExecuteInfo::Info& i) {
    if (data == nullptr) throw std::invalid_argument("Data_Generater is null.");
    if (m_live) OnRecycle();
    if (!m_collider) Awake();
    // Raised before the wait and the tick listener below capture it, so both belong to this life.
    ++m_handOut;
    m_live = true;
    m_active = false;
    m_list_target_inRange.clear();

    // 1. Shown from the next frame on (unless the object has ended by then).
    {
        engine::Ref<GeneraterHandler_Custom> held(this);
        const std::uint32_t handOut = m_handOut;
        Tools::CoroutineHelper::WaitAtNextFrame([held, handOut] {
            GeneraterHandler_Custom* live = held.get();
            if (live != nullptr && live->m_live && live->m_handOut == handOut)
                live->gameObject()->SetActive(true);
        });
    }
    // 2.
    m_contactTotalCount = 0;
    // The first timed execute waits a full interval, while in contact mode a unit's own timer
    // starts at 0 and hits on the next tick.
    m_executeTimer = m_executeTime = p.m_executeTime;
    // 3.
    m_data_generater = data;
    set_Owner(&owner);
    owner.ActorHandler_Generater().Add(*this);
    // 4.
    owner.m_actorHandler_event->_onTick_generater.AddListener_NonPersistent(
        TickListener(this, data->m_contactExecute, m_handOut));
    // 5.
    m_onContactActive = false;
    switch (data->m_activeType) {
        case ActiveType::自动激活:
            SetColliderEnabled(true);
            m_activeTimer = 0;
            m_lifeTimer = p.m_lifeTime;
            break;
        case ActiveType::延迟激活:
            SetColliderEnabled(false);
            m_activeTimer = data->m_time_activeDelay;
            // The life timer also runs during the delay, so the delay is added: a life of 5 with a
            // delay of 2 starts at 7 and leaves 5 once active.
            m_lifeTimer = std::max(p.m_lifeTime + data->m_time_activeDelay, 0.1f);
            break;
        case ActiveType::接触目标后激活:
            SetColliderEnabled(true);
            // Too large for the tick to count down; OnTriggerEnter2D sets it to 0 on the first
            // contact. Until then the object waits up to 30 seconds, and m_contactLifeTime
            // replaces that limit afterwards.
            m_activeTimer = std::numeric_limits<float>::max();
            m_lifeTimer = Data_Generater::LIFE_TIME_MAX;
            m_onContactActive = true;
            m_contactLifeTime = p.m_lifeTime;
            break;
        default:
            // The object is already in the owner's holder and on its tick, so both are undone
            // before the exception leaves.
            OnRecycle();
            throw Data::NotImplementedError(
                "<OnInit> error,reason:the active type cannot match,the type is " +
                std::to_string(static_cast<int>(data->m_activeType)) + ".");
    }
    // 6.
    m_lifeType = p.m_lifeType;
    m_lifeCount = WholeCount(p.m_lifeCount);
    m_motionType = p.m_motionType;
    m_speed = p.m_speed;
    m_radius = p.m_radius;
    // 7. The collider measures the data's longer half side at scale 1; the scale carries it to SelfRadius.
    PutOnBattlefield();
    transform()->set_sizeDelta(data->m_generaterSize);
    if (engine::CircleCollider2D* collider = m_collider.get()) collider->set_radius(data->LongerEdge());
    // Must come before the placement, which uses SelfRadius: a size of 4 by 2 has a LongerEdge of
    // 2, and a scale of 1.5 makes the radius 3.
    set_Scale(owner.m_actorHandler_generaterTransfer->ScaleMultiple_Generater());
    // 8.
    const engine::Vector2 position = p.m_position.value_or(owner.Position());
    const engine::Vector2 direct = p.m_direct.value_or(engine::Vector2(0, 0));
    switch (static_cast<MotionKind>(m_motionType)) {
        case MotionKind::静止并指定位置:
            // With a unit-length direct the rim, not the centre, lies at the given position;
            // without one the object is centred there.
            set_Position(position + direct * SelfRadius());
            set_Up({0, 1});
            break;
        case MotionKind::静止并随机位置:
            set_Position(position);
            set_Up({0, 1});
            break;
        case MotionKind::直线:
            // Starts at the rim of the owner's body and ignores m_position. OnTick_Base later
            // flies along Up, so a zero direct sends it straight up.
            set_Position(owner.Position() + direct * owner.BodyRadius());
            set_Up(direct);
            break;
        case MotionKind::公转:
            set_Up({0, 1});
            // The ring places the object through set_SurroundPosition and reads its radius and
            // speed from it, hence both are set above.
            owner.ActorHandler_Generater().Add_SurroundItem(*this);
            break;
        default:
            set_Position(position);
            set_Up({0, 1});
            break;
    }
    // 9.
    m_info = ExecuteInfo::Info(ExecuteInfo::Info::ExecuteType::FromGenerater, i);
    m_info.m_container_execute = &data->m_container_execute;
    m_info.m_generaterHandler = this;
    m_info.m_memoryPosition = Position();
    // 10. A listener may end the object at once.
    const std::uint32_t handOut = m_handOut;
    owner.m_actorHandler_event->ToExecute(
        ExecuteInfo::InvokeParams_Execute(ExecuteInfo::ExecuteEventType::生成物出现时, nullptr, m_info));
    // 11.
    if (m_live && m_handOut == handOut) OnEvent_Show();
}

void GeneraterHandler_Custom::OnRecycle() {
    if (!m_live) return;
    // Not live from here on, so whatever the event below sets off cannot recycle the object twice.
    m_live = false;
    ++m_handOut;
    // Unit() still gives an owner whose life is over, as its holder and events must be cleaned
    // too; only the event below needs a living one.
    Controller_Base* owner = m_owner.Unit();
    if (Controller_Base* living = m_owner.Get(); living != nullptr && m_data_generater != nullptr &&
                                                 m_data_generater->m_contactExecute &&
                                                 m_contactTotalCount == 0) {
        m_info.m_memoryPosition = Position();
        living->m_actorHandler_event->ToExecute(ExecuteInfo::InvokeParams_Execute(
            ExecuteInfo::ExecuteEventType::生成物未命中任何目标时, nullptr, m_info));
    }
    m_onContactActive = false;
    m_active = false;
    m_activeTimer = m_executeTimer = m_lifeTimer = 0;
    m_list_target_inRange.clear();
    m_list_executeTargets.clear();
    SetColliderEnabled(false);

    if (owner != nullptr) {
        if (ActorHandler_Generater* holder = owner->m_actorHandler_generater.get()) {
            holder->Remove(*this);
            if (static_cast<MotionKind>(m_motionType) == MotionKind::公转) holder->Remove_SurroundItem(*this);
        } else if (ActorToBattle::Installed()) {
            // The holder went with the owner's components: the battle's list still lists the object.
            ActorToBattle::Get().RemoveLiveGenerater(*this);
        }
        if (owner->m_actorHandler_event) {
            owner->m_actorHandler_event->_onTick_generater.RemoveListener_NonPersistent(
                TickListener(this, false, 0));
        }
    }
    set_Owner(nullptr);
    const std::string location = m_data_generater != nullptr ? m_data_generater->m_name : std::string();
    // Comes last: the pool may hand the object out again, so nothing of this life may remain
    // attached.
    Tools::BundlePool::Recycle(location, gameObject());
}

void GeneraterHandler_Custom::set_Scale(float scale) {
    m_scale = scale;
    transform()->set_localScale({scale, scale, scale});
}

float GeneraterHandler_Custom::SelfRadius() {
    return m_data_generater != nullptr ? m_scale * m_data_generater->LongerEdge() : 0.0f;
}

PhysicsHelper::ColliderLayer GeneraterHandler_Custom::TargetLayer() {
    return m_data_generater != nullptr ? m_data_generater->m_targetLayer : PhysicsHelper::ColliderLayer::None;
}

bool GeneraterHandler_Custom::OnTick_Base(float deltaTime) {
    if (!m_active) {
        m_activeTimer -= deltaTime;
        if (m_activeTimer <= 0) {
            m_active = true;
            SetColliderEnabled(true);
        }
    }
    // Life runs down even before activation. On false the object is already back in the pool and
    // the caller must stop.
    m_lifeTimer -= deltaTime;
    if (m_lifeTimer <= 0) {
        OnRecycle();
        return false;
    }
    if (m_active && static_cast<MotionKind>(m_motionType) == MotionKind::直线) {
        set_Position(Position() + Up() * (m_speed * deltaTime));
    }
    return true;
}

bool GeneraterHandler_Custom::CountDown() {
    if (static_cast<LifeKind>(m_lifeType) != LifeKind::生效次数) return false;
    // Compares the old value, then lowers it: a count of 2 passes the first execute with 1 left,
    // and the second finds 1 and recycles.
    if (m_lifeCount-- != 1) return false;
    OnRecycle();
    return true;
}

void GeneraterHandler_Custom::OnTick_ContactActor() {
    const float deltaTime = engine::Time::deltaTime();
    if (!OnTick_Base(deltaTime) || !m_active) return;
    Controller_Base* owner = m_owner.Get();
    if (owner == nullptr) return;
    m_info.m_memoryPosition = Position();
    m_info.m_indicatorDirect = Up();
    const std::uint32_t handOut = m_handOut;
    // Backwards, so erasing entry k only shifts entries already handled.
    for (std::size_t k = m_list_target_inRange.size(); k-- > 0;) {
        // Executes may have taken units out of the list.
        if (k >= m_list_target_inRange.size()) continue;
        ActorTimer& entry = m_list_target_inRange[k];
        Controller_Base* actor = entry.m_actor.Get();
        if (actor == nullptr) {
            // Its life ended inside: its exit may come later, its next life enters anew.
            m_list_target_inRange.erase(m_list_target_inRange.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        entry.m_timer -= deltaTime;
        if (entry.m_timer > 0) continue;
        // Added rather than set, so the overshoot is kept: with an interval of 0.5 s and a timer
        // at -0.02 the next hit is due in 0.48 s. The entry is not used after the execute, which
        // may change the list.
        entry.m_timer += m_executeTime;
        ++m_contactTotalCount;
        ExecuteHelper::Auto(*owner, actor, m_info);
        // The execute may have recycled this object, or recycled it and started another life, so
        // going on would touch state that is no longer this life's.
        if (!m_live || m_handOut != handOut) return;
        if (CountDown()) return;
    }
}

void GeneraterHandler_Custom::OnTick_NoContact() {
    const float deltaTime = engine::Time::deltaTime();
    if (!OnTick_Base(deltaTime) || !m_active) return;
    Controller_Base* owner = m_owner.Get();
    if (owner == nullptr) return;
    m_executeTimer -= deltaTime;
    if (m_executeTimer > 0) return;
    // At most one execute per tick: after a step of 1.2 s a timer of 0.5 stands at -0.7, goes to
    // -0.2 and fires again on the next tick.
    m_executeTimer += m_executeTime;
    // Counts even when nobody is inside, as does CountDown below.
    ++m_contactTotalCount;
    m_info.m_memoryPosition = Position();
    m_info.m_indicatorDirect = Up();
    m_list_executeTargets.clear();
    std::erase_if(m_list_target_inRange, [this](const ActorTimer& entry) {
        Controller_Base* actor = entry.m_actor.Get();
        if (actor != nullptr) m_list_executeTargets.push_back(actor);
        return actor == nullptr;
    });
    const std::uint32_t handOut = m_handOut;
    ExecuteHelper::Auto(*owner, m_list_executeTargets, m_info);
    if (!m_live || m_handOut != handOut) return;
    CountDown();
}

Controller_Base* GeneraterHandler_Custom::ActorOf(engine::Collider2D& other) {
    const ActorBody* body = other.GetComponent<ActorBody>();
    return body != nullptr ? body->m_owner.get() : nullptr;
}

void GeneraterHandler_Custom::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!m_live) return;
    if (!m_active) {
        if (m_onContactActive) {
            // Cleared so that later contacts cannot restart the life; the next OnTick_Base sees 0
            // and activates.
            m_onContactActive = false;
            m_activeTimer = 0;
            m_lifeTimer = m_contactLifeTime;
        }
        return;
    }
    Controller_Base* actor = ActorOf(other);
    if (actor == nullptr || !actor->Alive()) return;
    const ActorHandle handle(actor);
    for (const ActorTimer& entry : m_list_target_inRange) {
        // A second contact report within the same life keeps the one entry and its running timer,
        // so it cannot bring an early hit.
        if (entry.m_actor == handle) return;
    }
    m_list_target_inRange.push_back({handle, 0});
}

void GeneraterHandler_Custom::OnTriggerExit2D(engine::Collider2D& other) {
    if (!m_live || !m_active) return;
    Controller_Base* actor = ActorOf(other);
    if (actor == nullptr) return;
    // Matches the unit regardless of its life, so an exit reported after its death still removes
    // the entry.
    auto found = std::find_if(m_list_target_inRange.begin(), m_list_target_inRange.end(),
                              [actor](const ActorTimer& entry) { return entry.m_actor.Unit() == actor; });
    if (found != m_list_target_inRange.end()) m_list_target_inRange.erase(found);
}

void GeneraterHandler_Custom::SetColliderEnabled(bool enabled) {
    if (engine::CircleCollider2D* collider = m_collider.get()) collider->set_enabled(enabled);
}

}  // namespace Quor
