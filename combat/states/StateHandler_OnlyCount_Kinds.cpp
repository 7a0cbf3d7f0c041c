/*
 * Gives the stack kinds their behaviour on top of the gains and removals of
 * StateHandler_OnlyCount. The counters only mark the owner and play an effect, since time does not
 * lower their stacks. The timed kinds take a new duration at each gain, count it down on the
 * owner's state tick and end through RemoveAll; poison and bleed also turn the passing seconds
 * into damage. Ticks arrive only between Attach and Detach, and the listeners are built from a raw
 * this pointer, so a handler has to leave its owner before it is destroyed.
 */
#include "combat/states/StateHandler_OnlyCount_Kinds.h"

#include <cmath>
#include <limits>

#include "actor/body/ActorBody.h"
#include "actor/components/ActorHandler_State.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/seams/ActorToCombat.h"
#include "actor/unit/Controller_Base.h"
#include "combat/states/OnlyCountCodes.h"
#include "combat/states/StateItem_Base.h"
#include "data/rules/MathHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/tools/BundlePool.h"
#include "foundation/tools/Listener.h"
#include "ui/framework/UIHelper.h"

namespace Quor {
namespace {

using Kind = Enum_State::OnlyCountType;
using VC = ExecuteInfo::ValueChangeType;
using Gradient = ActorBody::GradientType;
using Round = Data::MathHelper::RoundType;
// Upper bound for the value changes below: a gain's time and a tick's damage have a floor but no
// practical ceiling.
constexpr float kLargest = std::numeric_limits<float>::max();

void PlayEffect(Controller_Base& owner, const OnlyCountCodes::Row& row, const ExecuteInfo::Info& info) {
    // A negative effect code in the row means the kind has no particle.
    if (row.effect < 0) return;
    ExecuteInfo::Info effectInfo(info);
    ActorToCombat::Get().CreatePrefabParticle(
        static_cast<Data::Enum_ParticleType::PrefabParticleType>(row.effect), owner, effectInfo);
}

// The body's tint with `flag` set or cleared (the other tint stays).
void Tint(Controller_Base& owner, Gradient flag, bool on) {
    ActorBody* body = owner.m_actorBody.get();
    if (body == nullptr) return;
    // Both tints are bits of one value. OR sets the flag and AND with its complement clears it, so
    // poison ending during lifesteal leaves the lifesteal bit set.
    auto bits = static_cast<std::uint8_t>(body->CurrentGradient());
    bits = on ? (bits | static_cast<std::uint8_t>(flag)) : (bits & ~static_cast<std::uint8_t>(flag));
    body->set_CurrentGradient(static_cast<Gradient>(bits));
}

// The pooled "反伤" or "出血" object under the body's rectangle, or none without a body.
engine::Ref<engine::GameObject> AttachPooled(Controller_Base& owner, const char* location) {
    ActorBody* body = owner.m_actorBody.get();
    // An empty result is a normal outcome: the state runs without its picture, and
    // OnEvent_Deactive then finds nothing to recycle.
    if (body == nullptr || body->m_recT_body == nullptr) return {};
    engine::GameObject* object = Tools::BundlePool::Get(location);
    if (object == nullptr) return {};
    UIHelper::SetParentAndNormalized(object->transform(), body->m_recT_body);
    return engine::Ref<engine::GameObject>(object);
}

}  // namespace

// ---- Counters ----

StateHandler_OnlyCount_Counter::StateHandler_OnlyCount_Counter(Controller_Base* owner, Kind stateType)
    : StateHandler_OnlyCount(owner, stateType, OnlyCountCodes::RowOf(stateType).property) {}

void StateHandler_OnlyCount_Counter::OnEvent_Active() {
    const auto keyword = OnlyCountCodes::RowOf(m_stateType).keyword;
    m_owner->m_actorHandler_state->AddKeyword(keyword);
    m_owner->m_actorHandler_state->AddStateItem_BodyRotate(keyword);
}

// Undoes OnEvent_Active step by step with the same row keyword; a mark added there needs its
// removal here.
void StateHandler_OnlyCount_Counter::OnEvent_Deactive() {
    const auto keyword = OnlyCountCodes::RowOf(m_stateType).keyword;
    m_owner->m_actorHandler_state->RemoveKeyword(keyword);
    m_owner->m_actorHandler_state->RemoveStateItem_BodyRotate(keyword);
}

// Add calls this on each gain, so the effect plays again when stacks join a counter already in
// force.
void StateHandler_OnlyCount_Counter::OnEventAdd(Controller_Base*, const ExecuteInfo::Info& info) {
    PlayEffect(*m_owner, OnlyCountCodes::RowOf(m_stateType), info);
}

// The kind is all that separates the three counters: property, keyword and effect come from its
// row in OnlyCountCodes.
StateHandler_OnlyCount_屏障::StateHandler_OnlyCount_屏障(Controller_Base* owner)
    : StateHandler_OnlyCount_Counter(owner, Kind::屏障) {}
StateHandler_OnlyCount_净化::StateHandler_OnlyCount_净化(Controller_Base* owner)
    : StateHandler_OnlyCount_Counter(owner, Kind::净化) {}
StateHandler_OnlyCount_抵御::StateHandler_OnlyCount_抵御(Controller_Base* owner)
    : StateHandler_OnlyCount_Counter(owner, Kind::抵御) {}

// ---- Timed kinds ----

StateHandler_OnlyCount_Timed::StateHandler_OnlyCount_Timed(Controller_Base* owner, Kind stateType)
    : StateHandler_OnlyCount(owner, stateType, OnlyCountCodes::RowOf(stateType).property) {}

// Keeps the owner's hub from calling a destroyed handler. Detach reads m_owner, so a handler that
// is still joined must not outlive its owner.
StateHandler_OnlyCount_Timed::~StateHandler_OnlyCount_Timed() {
    Detach();
}

void StateHandler_OnlyCount_Timed::set_DuringTimer(float value) {
    m_duringTimer = value;
    ShowTime();
}

void StateHandler_OnlyCount_Timed::Attach() {
    // Without this check a repeated call would add a second OnTick listener, and the time would
    // run down twice as fast.
    if (m_attached) return;
    m_attached = true;
    ActorHandler_Event& hub = *m_owner->m_actorHandler_event;
    hub._onTick_state.AddListener_NonPersistent(
        Tools::Listener<>(this, &StateHandler_OnlyCount_Timed::OnTick));
    hub._onDispose.AddListener_NonPersistent(
        Tools::Listener<>(this, &StateHandler_OnlyCount_Timed::OnDispose));
}

void StateHandler_OnlyCount_Timed::Detach() {
    if (!m_attached) return;
    m_attached = false;
    // An owner that no longer has its event hub leaves nothing to unsubscribe from.
    if (!m_owner->m_actorHandler_event) return;
    ActorHandler_Event& hub = *m_owner->m_actorHandler_event;
    // The listeners are matched by object and method, so these two must stay the same pairs that
    // Attach added.
    hub._onTick_state.RemoveListener_NonPersistent(
        Tools::Listener<>(this, &StateHandler_OnlyCount_Timed::OnTick));
    hub._onDispose.RemoveListener_NonPersistent(
        Tools::Listener<>(this, &StateHandler_OnlyCount_Timed::OnDispose));
}

// Only leaves the ticks. The state is not ended here, so disposal raises no end event through this
// path.
void StateHandler_OnlyCount_Timed::OnDispose() {
    Detach();
}

void StateHandler_OnlyCount_Timed::OnTick() {
    if (!Active()) return;
    const float delta = engine::Time::deltaTime();
    m_duringTimer -= delta;
    // Expiry is checked before damage, so the frame that uses up the time deals none. A 10 s bleed
    // in steady 0.5 s frames deals damage on frames 2, 4 and so on to 18, which is nine times;
    // frame 20 ends it.
    if (m_duringTimer <= 0) {
        RemoveAll();
        return;
    }
    if (TicksDamage()) {
        m_intervalTimer += delta;
        // Subtracting 1 instead of resetting to 0 carries the rest over: frames of 0.4 s reach 1.2
        // on the third, deal damage and keep 0.2. One frame deals at most one damage tick; after a
        // 2.5 s frame, 1.5 stays for the next frames.
        if (m_intervalTimer >= 1.0f) {
            m_intervalTimer -= 1.0f;
            OnIntervalTick();
        }
    }
    // The damage tick may have ended the state (and disposed its icon): the write is guarded.
    ShowTime();
}

void StateHandler_OnlyCount_Timed::OnEvent_Active() {
    const OnlyCountCodes::Row& row = OnlyCountCodes::RowOf(m_stateType);
    m_owner->m_actorHandler_state->AddKeyword(row.keyword);
    switch (m_stateType) {
        case Kind::吸血:
            Tint(*m_owner, Gradient::吸血, true);
            break;
        case Kind::中毒:
            Tint(*m_owner, Gradient::中毒, true);
            break;
        case Kind::反伤:
            // Kept so that OnEvent_Deactive can give the object back to the pool.
            m_pooledObject = AttachPooled(*m_owner, "反伤");
            break;
        case Kind::出血:
            m_pooledObject = AttachPooled(*m_owner, "出血");
            break;
        default:
            break;
    }
}

void StateHandler_OnlyCount_Timed::OnEvent_Deactive() {
    const OnlyCountCodes::Row& row = OnlyCountCodes::RowOf(m_stateType);
    m_owner->m_actorHandler_state->RemoveKeyword(row.keyword);
    switch (m_stateType) {
        case Kind::吸血:
            Tint(*m_owner, Gradient::吸血, false);
            break;
        case Kind::中毒:
            Tint(*m_owner, Gradient::中毒, false);
            break;
        case Kind::反伤:
        case Kind::出血:
            if (engine::GameObject* object = m_pooledObject.get()) {
                // The location has to be the one the object was taken with in OnEvent_Active.
                Tools::BundlePool::Recycle(m_stateType == Kind::反伤 ? "反伤" : "出血", object);
            }
            m_pooledObject = {};
            break;
        default:
            break;
    }
    m_duringTimer = 0;
    // This is the interval's only reset. Without it a new poison or bleed would start with part of
    // a second already counted. A gain during the state does not touch it, so the damage keeps its
    // rhythm.
    m_intervalTimer = 0;
}

// Works out the new duration in one variable: 10 s, changed by the owner's event, then by the
// source's, then by toughness. The result replaces the time left instead of adding to it: with 4 s
// left and no changes, the state has 10 s again, not 14.
void StateHandler_OnlyCount_Timed::OnEventAdd(Controller_Base* source, const ExecuteInfo::Info& info) {
    const OnlyCountCodes::Row& row = OnlyCountCodes::RowOf(m_stateType);
    PlayEffect(*m_owner, row, info);
    Controller_Base& owner = *m_owner;
    const bool debuff = row.Negative();
    const VC own = debuff ? VC::自身受到的负面状态时间 : VC::自身获得的增益状态时间;
    const VC dealt = debuff ? VC::对目标使用的负面状态时间 : VC::对目标使用的增益状态时间;
    float time = 10;
    owner.m_actorHandler_event->ToValueChange(ExecuteInfo::InvokeParams_ValueChange(own, source, info),
                                              Round::Origin, 0.1f, kLargest, time, false);
    if (source != nullptr) {
        source->m_actorHandler_event->ToValueChange(
            ExecuteInfo::InvokeParams_ValueChange(dealt, &owner, info), Round::Origin, 0.1f, kLargest, time,
            false);
    }
    // Toughness comes after the events, so the 0.1 s floor applies to the time before it. With 10
    // s and a toughness of 0.3, a debuff lasts 7 s.
    if (debuff) time *= 1 - owner.Toughness_Total();
    // The value changes above were raised without remembering their result, so that the time
    // stored here is the final one, with toughness included.
    owner.m_actorHandler_event->ToMemoryValue(own, time);
    if (source != nullptr) source->m_actorHandler_event->ToMemoryValue(dealt, time);
    set_DuringTimer(time);
}

void StateHandler_OnlyCount_Timed::ShowTime() {
    if (m_stateItem != nullptr) m_stateItem->set_DuringTimer(m_duringTimer);
}

// At 25 stacks a hit of 200 gives 200 × 0.01 × 25 = 50. An ended state has no stacks and gives 0.
float StateHandler_OnlyCount_Buff::Get_Value(float damage) const {
    return damage * 0.01f * static_cast<float>(Count());
}

StateHandler_OnlyCount_吸血::StateHandler_OnlyCount_吸血(Controller_Base* owner)
    : StateHandler_OnlyCount_Buff(owner, Kind::吸血) {}
StateHandler_OnlyCount_反伤::StateHandler_OnlyCount_反伤(Controller_Base* owner)
    : StateHandler_OnlyCount_Buff(owner, Kind::反伤) {}

// ---- Damage over time ----

void StateHandler_OnlyCount_Dot::TakeDamage() {
    if (!Active()) return;
    float damage = Get_Value();
    using InfoType = ExecuteInfo::AtkRecInfo::InfoType;
    // The kind's flag is joined with the no-source flag in one mask, so the record tells poison
    // from bleed although it names no unit.
    const auto from =
        static_cast<std::uint16_t>(m_stateType == Kind::中毒 ? InfoType::来自中毒的 : InfoType::来自出血的);
    ExecuteInfo::Info none;
    m_owner->ToDamage_Health(
        ExecuteInfo::AtkRecInfo(static_cast<std::uint16_t>(from | ExecuteInfo::AtkRecInfo::DEFAULT_NO_SOURCE),
                                nullptr),
        none, damage);
}

// Not a plain getter: each call raises the owner's value-change event, and listeners may alter the
// result.
float StateHandler_OnlyCount_Dot::Get_Value() {
    float value = BaseValue();
    const VC code = m_stateType == Kind::中毒 ? VC::自身受到的中毒伤害值 : VC::自身受到的出血伤害值;
    // The lower bound of 1 lifts weak ticks: one poison stack on 500 maximum health starts at 0.5
    // and deals 1 if no listener changes it.
    m_owner->m_actorHandler_event->ToValueChange(
        ExecuteInfo::InvokeParams_ValueChange(code, nullptr, ExecuteInfo::Info::m_nullInfo), Round::Origin, 1,
        kLargest, value, true);
    return value;
}

float StateHandler_OnlyCount_Dot::Get_RemainingValue() {
    // The second already begun is dropped: 3.7 s left at 12 a tick gives 36. Below one second the
    // result is 0, but the value change is still raised.
    return std::floor(DuringTimer()) * Get_Value();
}

StateHandler_OnlyCount_中毒::StateHandler_OnlyCount_中毒(Controller_Base* owner)
    : StateHandler_OnlyCount_Dot(owner, Kind::中毒) {}
float StateHandler_OnlyCount_中毒::BaseValue() const {
    // A thousandth of maximum health per stack: 2000 health and 15 stacks give 30. Both are read
    // at each tick, so a change counts from the next one.
    return m_owner->MaxHealth_Total() * static_cast<float>(Count()) * 0.001f;
}

StateHandler_OnlyCount_出血::StateHandler_OnlyCount_出血(Controller_Base* owner)
    : StateHandler_OnlyCount_Dot(owner, Kind::出血) {}
float StateHandler_OnlyCount_出血::BaseValue() const {
    // One point per stack, whatever the owner's health: 15 stacks start at 15.
    return static_cast<float>(Count());
}

}  // namespace Quor
