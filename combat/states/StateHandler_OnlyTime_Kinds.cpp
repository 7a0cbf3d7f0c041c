/*
 * Gives each timed kind its effect on the unit: keyword bits, bans, team, body slider, pooled
 * objects and floating text. Add in StateHandler_OnlyTime calls OnEventAdd first, so a taunt or
 * charm has its source before the state comes into force. The activation hook then sets the marks
 * and the deactivation hook takes them off. Super armour and charm work together through keywords:
 * armour suspends a charm's change of team without ending the charm.
 */
#include "combat/states/StateHandler_OnlyTime_Kinds.h"

#include "actor/body/ActorBody.h"
#include "actor/components/ActorHandler_State.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/seams/ActorToBattle.h"
#include "actor/seams/ActorToCombat.h"
#include "actor/unit/Controller_Base.h"
#include "combat/states/OnlyTimeCodes.h"
#include "engine/core/GameObject.h"
#include "foundation/tools/BundlePool.h"
#include "foundation/tools/Listener.h"
#include "ui/framework/UIHelper.h"
#include "ui/text/FlyHelper.h"

namespace Quor {
namespace {

using Kind = Enum_State::OnlyTimeType;
using K = Enum_State::KeywordType;
using StateType = Enum_State::StateType;

// The pooled object at `location` under the body's rectangle, or none without a body.
engine::Ref<engine::GameObject> AttachPooled(Controller_Base& owner, const char* location) {
    ActorBody* body = owner.m_actorBody.get();
    // Checked before the pool is asked, so no object is taken that could not be placed.
    if (body == nullptr || body->m_recT_body == nullptr) return {};
    engine::GameObject* object = Tools::BundlePool::Get(location);
    if (object == nullptr) return {};
    UIHelper::SetParentAndNormalized(object->transform(), body->m_recT_body);
    return engine::Ref<engine::GameObject>(object);
}

// Takes the location the object was fetched with. Clearing the reference makes a second call
// harmless.
void RecyclePooled(engine::Ref<engine::GameObject>& pooled, const char* location) {
    if (engine::GameObject* object = pooled.get()) Tools::BundlePool::Recycle(location, object);
    pooled = {};
}

void SetSlider(Controller_Base& owner, ActorBody::SliderType slider) {
    if (ActorBody* body = owner.m_actorBody.get()) body->set_CurrentSlider(slider);
}

ActorHandler_State& StateOf(Controller_Base& owner) {
    return *owner.m_actorHandler_state;
}

// Super armour and control states change which skill buttons the player may use.
void Update_SkillInteract(const Controller_Base& owner) {
    // Only the local player has skill buttons to refresh, and outside a battle there is no current
    // one to tell.
    if (owner._ActorType() != Controller_Base::ActorType::LocalPlayer) return;
    if (ActorToBattle* battle = ActorToBattle::Current()) battle->Update_SkillInteract();
}

}  // namespace

// ---- Invincibility ----

StateHandler_OnlyTime_无敌::StateHandler_OnlyTime_无敌(Controller_Base* owner)
    : StateHandler_OnlyTime(owner, StateProperty::增益, Kind::无敌) {}

void StateHandler_OnlyTime_无敌::OnEvent_Active() {
    ActorHandler_State& state = StateOf(*m_owner);
    // Set before the removal below, so that listeners to those end events already find the owner
    // invincible.
    state.AddKeyword(K::无敌);
    // Every negative state of the owner ends now (their end events run before this gain's execute events).
    state.Remove_All(StateType::关键词 | StateType::非关键词 | StateType::负面,
                     static_cast<Enum_State::OnlyCountType>(255), static_cast<Enum_State::OnlyTimeType>(255));
    SetSlider(*m_owner, ActorBody::SliderType::无敌);
    // The boss and player health fills of the battle HUD and the skill buttons follow with the HUD.
}

void StateHandler_OnlyTime_无敌::OnEvent_Deactive() {
    StateOf(*m_owner).RemoveKeyword(K::无敌);
    // Uses the team of this moment, not the initial one, since a charm may have moved the unit to
    // the other side.
    SetSlider(*m_owner, m_owner->CurrentTeam() == ActorHelper::ActorTeam::TeamA
                            ? ActorBody::SliderType::TeamA
                            : ActorBody::SliderType::TeamB);
}

void StateHandler_OnlyTime_无敌::OnEventAdd(Controller_Base*, const ExecuteInfo::Info& info) {
    ExecuteInfo::Info effectInfo(info);
    ActorToCombat::Get().CreatePrefabParticle(Data::Enum_ParticleType::PrefabParticleType::无敌, *m_owner,
                                              effectInfo);
}

// ---- Super armour ----

StateHandler_OnlyTime_霸体::StateHandler_OnlyTime_霸体(Controller_Base* owner)
    : StateHandler_OnlyTime(owner, StateProperty::增益, Kind::霸体) {}

void StateHandler_OnlyTime_霸体::OnEvent_Active() {
    ActorHandler_State& state = StateOf(*m_owner);
    state.AddKeyword(K::霸体);
    m_pooledObject = AttachPooled(*m_owner, "霸体");
    // The charm is suspended, not ended: its keyword, source and time stay, which lets
    // OnEvent_Deactive hand the unit over again if the charm outlasts the armour.
    if (state.HasKeyword(K::魅惑)) m_owner->set_CurrentTeam(m_owner->InitTeam());
    Update_SkillInteract(*m_owner);
}

void StateHandler_OnlyTime_霸体::OnEvent_Deactive() {
    ActorHandler_State& state = StateOf(*m_owner);
    state.RemoveKeyword(K::霸体);
    RecyclePooled(m_pooledObject, "霸体");
    // Still charmed: the charmer's current team again (a charmer that has left play leaves the unit on its
    // own team).
    if (state.HasKeyword(K::魅惑)) {
        if (Controller_Base* charmer = state.CharmSource()) m_owner->set_CurrentTeam(charmer->CurrentTeam());
    }
    Update_SkillInteract(*m_owner);
}

// ---- Control kinds ----

StateHandler_OnlyTime_Control::StateHandler_OnlyTime_Control(Controller_Base* owner, Kind kind)
    : StateHandler_OnlyTime(owner, StateProperty::负面, kind) {}

void StateHandler_OnlyTime_Control::OnEvent_Active() {
    const OnlyTimeCodes::Row& row = OnlyTimeCodes::RowOf(m_stateType);
    ActorHandler_State& state = StateOf(*m_owner);
    state.AddKeyword(row.keyword);
    // Bans are bits, so OR keeps those already set by something else. A row with 0 bans nothing.
    if (row.ban != 0) m_owner->set_AllBan(m_owner->AllBan() | row.Ban());
    OnBegin();
    state.AddStateItem_Control(row.keyword);
    Update_SkillInteract(*m_owner);
}

void StateHandler_OnlyTime_Control::OnEvent_Deactive() {
    const OnlyTimeCodes::Row& row = OnlyTimeCodes::RowOf(m_stateType);
    ActorHandler_State& state = StateOf(*m_owner);
    state.RemoveKeyword(row.keyword);
    if (row.ban != 0) {
        // Clears only the bits named in this kind's row; the others stay set.
        m_owner->set_AllBan(static_cast<Controller_Base::BanType>(static_cast<unsigned>(m_owner->AllBan()) &
                                                                  ~static_cast<unsigned>(row.ban)));
    }
    // The kind's own cleanup, such as dropping the taunter or charmer, runs when the keyword is
    // already off.
    OnEnd();
    state.RemoveStateItem_Control(row.keyword);
    Update_SkillInteract(*m_owner);
}

void StateHandler_OnlyTime_Control::OnEventAdd(Controller_Base* source, const ExecuteInfo::Info&) {
    const OnlyTimeCodes::Row& row = OnlyTimeCodes::RowOf(m_stateType);
    // Stored before the armour check on purpose: a charm gained under super armour needs its
    // source when the armour ends. A later gain replaces the source with its own.
    SetSource(source);
    if (StateOf(*m_owner).HasKeyword(K::霸体)) {
        // Armour changes only the text shown. The gain itself goes on in Add, so the state still
        // gets its keyword, bans and time.
        FlyHelper::Create(FlyHelper::FlyType::躲避效果, *m_owner, FlyHelper::TextType::霸体);
        return;
    }
    FlyHelper::Create(FlyHelper::FlyType::控制状态, *m_owner, row.word);
    // row.breaksCombo: the combo break joins with the unit's skill handlers (ActorHandler_Skill).
}

// These four kinds add no code of their own; keyword, bans and text come from the row of their
// kind.
StateHandler_OnlyTime_眩晕::StateHandler_OnlyTime_眩晕(Controller_Base* owner)
    : StateHandler_OnlyTime_Control(owner, Kind::眩晕) {}
StateHandler_OnlyTime_缴械::StateHandler_OnlyTime_缴械(Controller_Base* owner)
    : StateHandler_OnlyTime_Control(owner, Kind::缴械) {}
StateHandler_OnlyTime_沉默::StateHandler_OnlyTime_沉默(Controller_Base* owner)
    : StateHandler_OnlyTime_Control(owner, Kind::沉默) {}
StateHandler_OnlyTime_禁锢::StateHandler_OnlyTime_禁锢(Controller_Base* owner)
    : StateHandler_OnlyTime_Control(owner, Kind::禁锢) {}

// ---- Taunt ----

StateHandler_OnlyTime_嘲讽::StateHandler_OnlyTime_嘲讽(Controller_Base* owner)
    : StateHandler_OnlyTime_Control(owner, Kind::嘲讽) {}

// The base destructor leaves only the owner's events; the listener on the taunter's hub has to be
// removed here.
StateHandler_OnlyTime_嘲讽::~StateHandler_OnlyTime_嘲讽() {
    Follow(nullptr);
}

// Moves the disposal listener from the former taunter to `source`, so that at most one unit is
// followed at a time. Null just stops following.
void StateHandler_OnlyTime_嘲讽::Follow(Controller_Base* source) {
    const ActorHandle next(source);
    // A repeated gain from the same taunter keeps the existing listener; adding another would
    // leave one behind after a single removal.
    if (next == m_followed) return;
    const Tools::Listener<> listener(this, &StateHandler_OnlyTime_嘲讽::OnTaunterDispose);
    // The former taunter's listener goes (its object may still exist in a later life, or be gone).
    if (Controller_Base* former = m_followed.Unit(); former != nullptr && former->m_actorHandler_event)
        former->m_actorHandler_event->_onDispose.RemoveListener_NonPersistent(listener);
    m_followed = next;
    if (source != nullptr) source->m_actorHandler_event->_onDispose.AddListener_NonPersistent(listener);
}

void StateHandler_OnlyTime_嘲讽::SetSource(Controller_Base* source) {
    // Follow and m_tauntSource change together, so the unit whose disposal ends the taunt is the
    // one the owner's state names.
    Follow(source);
    StateOf(*m_owner).m_tauntSource = ActorHandle(source);
}

void StateHandler_OnlyTime_嘲讽::OnEnd() {
    Follow(nullptr);
    StateOf(*m_owner).m_tauntSource = ActorHandle();
}

void StateHandler_OnlyTime_嘲讽::OnTaunterDispose() {
    // A taunt does not outlast its taunter. This takes the normal end with its end event, and
    // OnEnd then drops the listener while the taunter's disposal is still being raised.
    RemoveAll();
}

// ---- Charm ----

StateHandler_OnlyTime_魅惑::StateHandler_OnlyTime_魅惑(Controller_Base* owner)
    : StateHandler_OnlyTime_Control(owner, Kind::魅惑) {}

void StateHandler_OnlyTime_魅惑::SetSource(Controller_Base* source) {
    StateOf(*m_owner).set_CharmSource(source);
}

void StateHandler_OnlyTime_魅惑::OnBegin() {
    // Only the picture is left to do here, because SetSource has already run in the same gain.
    m_pooledObject = AttachPooled(*m_owner, "魅惑");
}

void StateHandler_OnlyTime_魅惑::OnEnd() {
    // Goes through the setter, as SetSource does, and after the keyword has been removed, so the
    // owner no longer counts as charmed at this point.
    StateOf(*m_owner).set_CharmSource(nullptr);
    RecyclePooled(m_pooledObject, "魅惑");
}

}  // namespace Quor
