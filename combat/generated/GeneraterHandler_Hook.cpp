/*
 * Drives a pooled hook through one hand-out. OnInit bans and listens to the owner, aims, and shows
 * the hook; OnTick then moves it out and back, and OnTriggerEnter2D turns it round at the first
 * living unit it touches. set_Target swaps the grabbed unit, moving the ban and the disposal
 * listener and running the matching execute list. OnRecycle undoes this in reverse and ends with
 * the return to the pool. m_live, m_goForward and m_handOut are the shared state that decides
 * which calls still count.
 */
#include "combat/generated/GeneraterHandler_Hook.h"

#include <algorithm>
#include <cmath>

#include "actor/body/ActorBody.h"
#include "actor/components/ActorHandler_State.h"
#include "actor/components/Enum_State.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/Controller_Base.h"
#include "combat/execute/Data_Execute_Base.h"
#include "combat/execute/ExecuteHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/EffectRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "foundation/tools/Listener.h"

namespace Quor {
namespace {

using Ban = Controller_Base::ForceBanType;
using Keyword = Enum_State::KeywordType;

// The address is what tells the two listeners of one hook apart; the value is never read.
const char kTickTag = 0;
const char kTargetTag = 0;

// Builds the same key on each call, so OnRecycle can remove the listener by building it again. The
// hook object is reused, so the call also compares the hand-out number it was made with.
Tools::Listener<> TickListener(GeneraterHandler_抓钩* hook, std::uint32_t handOut) {
    engine::Ref<GeneraterHandler_抓钩> held(hook);
    return Tools::Listener<>::Keyed(hook, &kTickTag, [held, handOut] {
        GeneraterHandler_抓钩* live = held.get();
        if (live != nullptr && live->Live() && live->HandOut() == handOut) live->OnTick();
    });
}

// Ends the hook when the grabbed unit is disposed of, under the same hand-out check as the tick.
Tools::Listener<> TargetListener(GeneraterHandler_抓钩* hook, std::uint32_t handOut) {
    engine::Ref<GeneraterHandler_抓钩> held(hook);
    return Tools::Listener<>::Keyed(hook, &kTargetTag, [held, handOut] {
        GeneraterHandler_抓钩* live = held.get();
        if (live != nullptr && live->Live() && live->HandOut() == handOut) live->OnRecycle();
    });
}

engine::Vector2 Flat(engine::Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

void GeneraterHandler_抓钩::Awake() {
    GeneraterHandler_Special::Awake();
    m_collider = gameObject()->GetComponent<engine::CircleCollider2D>();
    // The 0.5 is a placeholder radius; OnInit sets the real one from SelfRadius().
    if (!m_collider) m_collider = gameObject()->AddComponent<engine::CircleCollider2D>(0.5f, true);
    m_collider->set_isTrigger(true);
}

// Touches the hook's flag alone and leaves the unit's other bans as they are. The flag is not a
// count: setting it twice equals setting it once.
void GeneraterHandler_抓钩::SetHookBan(Controller_Base& unit, bool on) {
    const auto bans = static_cast<std::uint8_t>(unit.AllForceBan());
    const auto hook = static_cast<std::uint8_t>(Ban::抓钩);
    unit.set_AllForceBan(static_cast<Ban>(on ? bans | hook : bans & ~hook));
}

void GeneraterHandler_抓钩::OnInit(const std::string& location, Controller_Base& owner,
                                   engine::Vector2 targetPosition, ExecuteInfo::Info& info) {
    // A hook still out is ended while m_owner is still the former owner, so that unit's ban and
    // tick listener are removed.
    if (m_live) OnRecycle();
    GeneraterHandler_Special::OnInit(location, owner, targetPosition, info);
    // Raised here and in OnRecycle: the first life has number 1, its end makes it 2, the next life
    // has 3. A listener made for 1 therefore stays silent in the later life.
    ++m_handOut;
    m_live = true;
    m_target = ActorHandle();
    SetHookBan(owner, true);
    owner.m_actorHandler_event->_onTick_generater.AddListener_NonPersistent(TickListener(this, m_handOut));
    m_goForward = true;

    const engine::Vector2 from = owner.Position();
    engine::Vector2 direct = targetPosition - from;
    const float length = direct.magnitude();
    // A target on top of the owner gives a zero direction instead of a division by zero.
    // Otherwise, owner (0, 0) and target (3, 4) give length 5 and direction (0.6, 0.8); with a
    // body radius of 0.5 the hook starts at (0.3, 0.4).
    direct = length < 1e-5f ? engine::Vector2(0, 0) : direct / length;
    set_Up(direct);
    const engine::Vector2 start = from + direct * owner.BodyRadius();
    m_startPosition = {start.x, start.y, 0};
    set_Position(start);

    // Without this guard, every reuse of the pooled hook would append the same steps again.
    if (!m_containersMade) {
        for (const std::string& step : m_list_data_execute1)
            m_container_execute1.m_list_execute.emplace_back(step);
        for (const std::string& step : m_list_data_execute2)
            m_container_execute2.m_list_execute.emplace_back(step);
        m_containersMade = true;
    }
    // Both runs start from a copy of the caller's info and differ in the container they point to;
    // position and direction are filled in when a unit is grabbed or let go.
    m_info1 = info;
    m_info1.m_container_execute = &m_container_execute1;
    m_info2 = info;
    m_info2.m_container_execute = &m_container_execute2;

    if (engine::CircleCollider2D* collider = m_collider.get()) {
        collider->set_radius(SelfRadius());
        collider->set_enabled(true);
    }
    // Shrinks the rope left from the last life before the object becomes active.
    UpdateLink(0);
    OnEvent_Show();
    gameObject()->SetActive(true);
}

void GeneraterHandler_抓钩::OnRecycle() {
    if (!m_live) return;
    // Cleared first, so a call that comes back here from the release list below returns at once.
    m_live = false;
    if (Controller_Base* owner = m_owner.Unit()) {
        SetHookBan(*owner, false);
        if (owner->m_actorHandler_event) {
            owner->m_actorHandler_event->_onTick_generater.RemoveListener_NonPersistent(
                TickListener(this, m_handOut));
        }
    }
    // Must come before set_Owner(nullptr), because the release list runs in the owner's name.
    set_Target(nullptr);
    ++m_handOut;
    if (engine::CircleCollider2D* collider = m_collider.get()) collider->set_enabled(false);
    set_Owner(nullptr);
    // Last, since it hands the object to the pool.
    GeneraterHandler_Special::OnRecycle();
}

void GeneraterHandler_抓钩::set_Target(Controller_Base* target) {
    // Grabbing the held unit again would run both lists a second time. Null goes on, to let the
    // unit go.
    if (target != nullptr && m_target.Get() == target) return;
    Controller_Base* owner = m_owner.Unit();
    if (Controller_Base* former = m_target.Unit()) {
        // Read before the handle is cleared. The ban and the listener are removed whatever the
        // answer; it decides only whether the release list runs.
        const bool formerAlive = m_target.IsAlive();
        m_target = ActorHandle();
        SetHookBan(*former, false);
        if (former->m_actorHandler_event) {
            former->m_actorHandler_event->_onDispose.RemoveListener_NonPersistent(
                TargetListener(this, m_handOut));
        }
        // Only a unit still in the life it was grabbed in hears the release.
        if (formerAlive && owner != nullptr) {
            m_info2.m_memoryPosition = former->Position();
            m_info2.m_indicatorDirect = Up();
            ExecuteHelper::Auto(*owner, former, m_info2);
        }
    }
    m_target = ActorHandle(target);
    if (target == nullptr) return;
    // The ban and the disposal listener are in place before the first list runs, so they already
    // hold if that list ends the unit.
    SetHookBan(*target, true);
    target->m_actorHandler_event->_onDispose.AddListener_NonPersistent(TargetListener(this, m_handOut));
    if (owner != nullptr) {
        m_info1.m_memoryPosition = target->Position();
        m_info1.m_indicatorDirect = Up();
        ExecuteHelper::Auto(*owner, target, m_info1);
    }
}

void GeneraterHandler_抓钩::OnTick() {
    const float deltaTime = engine::Time::deltaTime();
    const engine::Vector2 start = Flat(m_startPosition);
    const float length = (Position() - start).magnitude();
    // Uses the length from before this tick's step.
    UpdateLink(length);
    if (m_goForward) {
        // Checked before moving, so the hook may pass the limit by part of a step: at speed 12 and
        // 0.02 s a step is 0.24, and 7.9 becomes 8.14. The next tick turns it without moving it.
        if (length >= m_maxDistance) {
            m_goForward = false;
        } else {
            set_Position(Position() + Up() * (m_speed_go * deltaTime));
        }
        return;
    }
    Controller_Base* target = m_target.Get();
    Controller_Base* owner = m_owner.Get();
    if (target == nullptr || owner == nullptr) {
        // At speed 16 and 0.02 s a step is 0.32: from 0.5 the hook comes to 0.18, and the next
        // tick ends it.
        if (length < BACK_DISTANCE) {
            OnRecycle();
            return;
        }
        // Never past the start: a long frame would otherwise carry the hook beyond it and away.
        set_Position(Position() - Up() * std::min(m_speed_back * deltaTime, length));
        return;
    }
    // With a unit on the hook, the end is measured between the two bodies and not from the start
    // point.
    const float gap = ActorBody::GetDistance(ActorBody::DistanceType::边缘距离, *owner, *target);
    if (gap <= 0) {
        OnRecycle();
        return;
    }
    // Never past the owner's edge, for the same reason.
    const engine::Vector2 step = Up() * -std::min(m_speed_back * deltaTime, gap);
    // Hook and unit take the same step, so the unit keeps its place on the hook.
    set_Position(Position() + step);
    if (engine::RectTransform* body = target->RootTransform()) {
        body->set_anchoredPosition(body->anchoredPosition() + step);
    }
}

void GeneraterHandler_抓钩::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!m_live || !m_goForward) return;
    const ActorBody* body = other.GetComponent<ActorBody>();
    Controller_Base* actor = body != nullptr ? body->m_owner.get() : nullptr;
    if (actor == nullptr || !actor->Alive()) return;
    // Set before the keyword check: a unit that cannot be moved still stops the flight, and the
    // hook returns empty. Dead units and colliders without an actor are passed through.
    m_goForward = false;
    const ActorHandler_State& state = *actor->m_actorHandler_state;
    if (state.HasKeyword(Keyword::无敌) || state.HasKeyword(Keyword::霸体)) return;
    set_Target(actor);
}

// Stretches the rope to `length` and sets its texture repeat to half of that, so length 8 gives 4
// and the pattern keeps its scale. The renderer is looked up once and kept.
void GeneraterHandler_抓钩::UpdateLink(float length) {
    engine::GameObject* link = m_particleSystem_link.get();
    if (link == nullptr) return;
    link->transform()->set_localScale({1, length, 1});
    if (!m_particleSystemRenderer) m_particleSystemRenderer = link->GetComponent<engine::EffectRenderer>();
    if (engine::EffectRenderer* renderer = m_particleSystemRenderer.get()) {
        m_materialPropertyBlock.SetVector("_Tex01_ST", {1, 0.5f * length, 0, 0});
        renderer->SetPropertyBlock(m_materialPropertyBlock);
    }
}

}  // namespace Quor
