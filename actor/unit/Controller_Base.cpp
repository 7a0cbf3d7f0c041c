/*
 * Runs the life that combat units share: making components, computing properties, entering and
 * leaving play, and passing formula questions to the combat layer. EnsureCreated builds the
 * components once; Active starts a life, loads the properties and fills health and energy.
 * set_Alive moves the unit in and out of the live list and the battle tick, through which OnTick
 * drives the components. Each property row ties a property to its base, bonuses, stored total and
 * codes, so that Update_Total, Total and Get_PropertyValue_Dynamic work from one table.
 */
#include "actor/unit/Controller_Base.h"

#include <string>

#include "actor/body/ActorBody.h"
#include "actor/components/ActorHandler_Armor.h"
#include "actor/components/ActorHandler_Characteristic.h"
#include "actor/components/ActorHandler_ExecuteTransfer.h"
#include "actor/components/ActorHandler_Generater.h"
#include "actor/components/ActorHandler_GeneraterTransfer.h"
#include "actor/components/ActorHandler_Immunity.h"
#include "actor/components/ActorHandler_Motion.h"
#include "actor/components/ActorHandler_Skill.h"
#include "actor/components/ActorHandler_SkillTransfer.h"
#include "actor/components/ActorHandler_State.h"
#include "actor/components/ActorHandler_StateLock.h"
#include "actor/components/ActorHandler_Summon.h"
#include "actor/components/DoubleClickDash.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/kinds/Controller_Monster.h"
#include "actor/records/Data_Check_Target.h"
#include "actor/seams/ActorToBattle.h"
#include "actor/seams/ActorToCombat.h"
#include "data/armor_effects/Data_ArmorEffect_ActorProperty.h"
#include "data/formulas/FormulaHelper.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/GameObject.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/Listener.h"

namespace Quor {
namespace {

using Row = Controller_Base::PropertyRow;
using Keyword = Enum_State::KeywordType;

// The armour piece is the context in which its effect's formula runs. This happens at each read of
// the property and not when the effect is added, so both objects must still exist then.
float Evaluate(const Controller_Base::DynamicPropertyEntry& entry) {
    float result = 0;
    Data::FormulaHelper::GetContainerResult(entry.second->m_container_formula, *entry.first, result);
    return result;
}

// One shared bit is enough: flags 6 against mask 4 gives true, against mask 1 false.
template <class E>
bool AnyOf(E flags, std::uint8_t mask) {
    return (static_cast<std::uint8_t>(flags) & mask) != 0;
}

}  // namespace

// Constructor and destructor are defined here because destroying the owned components needs their
// complete types, which the includes above provide.
Controller_Base::Controller_Base() = default;
Controller_Base::~Controller_Base() = default;

// ---------------------------------------------------------------------------------------------------------
// Creation

void Controller_Base::Awake() {
    EnsureCreated();
}

void Controller_Base::EnsureCreated() {
    // Methods such as Active and ClearHandlersData call this first, so it does not matter to them
    // whether Awake has run. The flag is set before OnCreate so that a call back in during the
    // building returns at once instead of building twice.
    if (m_created) return;
    m_created = true;
    OnCreate();
}

void Controller_Base::OnCreate() {
    // The event hub comes first, so the components built after it, which are handed this unit,
    // find it in place.
    m_actorHandler_event = std::make_unique<ActorHandler_Event>(this);
    m_actorHandler_motion = std::make_unique<ActorHandler_Motion>(this);
    m_actorHandler_stateLock = std::make_unique<ActorHandler_StateLock>(this);
    m_actorHandler_immunity = std::make_unique<ActorHandler_Immunity>(this);
    m_actorHandler_skill = std::make_unique<ActorHandler_Skill>(this);
    m_actorHandler_fsm = std::make_unique<ActorHandler_FSM>(this);
    m_actorHandler_characteristic = std::make_unique<ActorHandler_Characteristic>(this);
    m_actorHandler_state = std::make_unique<ActorHandler_State>(this);
    m_actorHandler_skillTransfer = std::make_unique<ActorHandler_SkillTransfer>(this);
    m_actorHandler_executeTransfer = std::make_unique<ActorHandler_ExecuteTransfer>(this);
    m_actorHandler_generaterTransfer = std::make_unique<ActorHandler_GeneraterTransfer>(this);
    // Other units get neither of these here, so m_actorHandler_armor has to be tested before use.
    if (_ActorType() == ActorType::LocalPlayer) {
        m_doubleClickDash = std::make_unique<Quor::DoubleClickDash>(this);
        m_actorHandler_armor = std::make_unique<ActorHandler_Armor>(this);
    }
    // A body assigned beforehand is kept; the children are searched only when there is none.
    if (!m_actorBody) m_actorBody = gameObject()->GetComponentInChildren<ActorBody>(true);
}

// ---------------------------------------------------------------------------------------------------------
// Properties

float Controller_Base::Total(Property property) const {
    // Three sources in order of precedence: a value locked by a state, then the live value from
    // armour formulas, then the total stored by Update_Total. A lock therefore also hides live
    // effects.
    const Row& row = RowOf(property);
    float value = 0;
    if (m_actorHandler_stateLock && m_actorHandler_stateLock->TryGetValue(row.lockedCode, value))
        return value;
    if (Get_PropertyValue_Dynamic(row.liveCode, value)) return value;
    return this->*row.total;
}

float Controller_Base::MotionSpeed_Total() const {
    const Row& row = RowOf(Property::MotionSpeed);
    float value = 0;
    // A locked speed is returned as it stands; only a live or stored speed is scaled by the motion
    // component's base. With a base of 1.5, a stored 200 gives 300, while a lock at 100 gives 100.
    if (m_actorHandler_stateLock && m_actorHandler_stateLock->TryGetValue(row.lockedCode, value))
        return value;
    if (!Get_PropertyValue_Dynamic(row.liveCode, value)) value = m_motionSpeed_total;
    return value * (m_actorHandler_motion ? m_actorHandler_motion->m_motionSpeedBase : 1.0f);
}

void Controller_Base::Update_Total(Property property) {
    const Row& row = RowOf(property);
    // Base 100, plus 20, plusThenMultiple 1.5 and one factor of 2 give (100 + 20) * 1.5 * 2 = 360.
    // The bound is applied last, so values in between may lie outside it.
    float total = (row.base(*this) + this->*row.plus) * this->*row.plusThenMultiple;
    for (float factor : this->*row.multiple) total *= factor;
    this->*row.total = ApplyBound(row.bound, total);
}

void Controller_Base::Update_PropertyTotalValue() {
    for (const Row& row : PropertyRows()) Update_Total(row.property);
}

// Sets the bonuses to neutral values, 0 for the sum, 1 for the shared factor and no further
// factors, so that the next Update_Total gives the bounded base alone. The stored totals keep
// their old values until then.
void Controller_Base::Initial_PropertyValue() {
    for (const Row& row : PropertyRows()) {
        this->*row.plus = 0;
        this->*row.plusThenMultiple = 1;
        (this->*row.multiple).clear();
    }
    m_dict_lockValue.clear();
    m_dict_lockValue_dynamic.clear();
    // The live entries refer to armour pieces and go together with the bonuses;
    // Add_PropertyValue_Dynamic has to be called again for each effect that should still count.
    m_tripleDict_propertyValue_dynamic.Clear();
}

// Computes a property from its armour formulas at the moment of reading. False, with `value` at 0,
// means that there are no live entries or that this property is already being computed; the
// callers then use the stored total.
bool Controller_Base::Get_PropertyValue_Dynamic(PropertyType propertyType, float& value) const {
    value = 0;
    const decltype(m_tripleDict_propertyValue_dynamic)::InnerDictionary* entries = nullptr;
    if (!m_tripleDict_propertyValue_dynamic.TryGetValue(propertyType, entries)) return false;
    const Row* row = RowOfLiveCode(propertyType);
    if (row == nullptr) {
        throw Data::NotImplementedError(
            "<Get_PropertyValue_Dynamic> error,reason:property type cannot match,the "
            "type is " +
            Tools::EnumNames<PropertyType>::ToString(propertyType) + ".");
    }
    // The flag is kept per property, so a formula may still read the live value of another one. If
    // A reads B and B reads A, the second read of A ends the chain with A's stored total.
    bool& evaluating = m_evaluatingLive[static_cast<std::size_t>(row->property)];
    // A formula that reads this very property again sees the stored total instead of recursing.
    if (evaluating) return false;
    evaluating = true;
    // Clears the flag on every way out, also when a formula throws; left set, it would hold the
    // property at its stored total from then on.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{evaluating};

    // The entries are copied first: a formula may read other live values, which only read this table.
    auto entriesOf = [entries](AccumulationType kind) {
        std::vector<DynamicPropertyEntry> list;
        entries->TryGetValue(kind, list);
        return list;
    };
    // The steps of Update_Total, with the live parts joined in at their own step: base 100, plus
    // 20, a live sum of 10, factor 1 with a live 0.5, and a live multiple of 2 give 130 * 1.5 * 2
    // = 390.
    value = row->base(*this) + this->*row->plus;
    for (const DynamicPropertyEntry& entry : entriesOf(AccumulationType::始终相加)) value += Evaluate(entry);
    // These entries are added to the factor before it is used, so two of 0.1 on a factor of 1 give
    // 1.2 and not 1.21.
    float factor = this->*row->plusThenMultiple;
    for (const DynamicPropertyEntry& entry : entriesOf(AccumulationType::先相加后相乘))
        factor += Evaluate(entry);
    value *= factor;
    for (float multiple : this->*row->multiple) value *= multiple;
    for (const DynamicPropertyEntry& entry : entriesOf(AccumulationType::始终相乘)) value *= Evaluate(entry);
    return true;
}

void Controller_Base::Add_PropertyValue_Dynamic(
    const Data::Slot_Handler_Armor* slot_handler_armor,
    const Data::Data_ArmorEffect_ActorProperty* data_armorEffect_actorProperty) {
    // Evaluate dereferences both pointers, so an entry lacking either is not stored.
    if (slot_handler_armor == nullptr || data_armorEffect_actorProperty == nullptr) return;
    const PropertyType code = data_armorEffect_actorProperty->m_propertyType;
    const AccumulationType kind = data_armorEffect_actorProperty->m_accmulationType;
    // The list is read, extended and stored back. Nothing looks for duplicates: an effect added
    // twice counts twice until Initial_PropertyValue empties the table.
    std::vector<DynamicPropertyEntry> list;
    m_tripleDict_propertyValue_dynamic.TryGetValue(code, kind, list);
    list.emplace_back(slot_handler_armor, data_armorEffect_actorProperty);
    m_tripleDict_propertyValue_dynamic.AddOrSet(code, kind, std::move(list));
}

// ---------------------------------------------------------------------------------------------------------
// Team, life and bans

void Controller_Base::set_CurrentTeam(ActorHelper::ActorTeam team) {
    // Stored before the body is looked at, so a unit without a body still changes its team.
    m_currentTeam = team;
    ActorBody* body = m_actorBody.get();
    if (body == nullptr) return;
    switch (team) {
        case ActorHelper::ActorTeam::TeamA:
            body->set_CurrentLayer(ActorBody::LayerType::TeamA);
            body->set_CurrentSlider(ActorBody::SliderType::TeamA);
            break;
        case ActorHelper::ActorTeam::TeamB:
            body->set_CurrentLayer(ActorBody::LayerType::TeamB);
            body->set_CurrentSlider(ActorBody::SliderType::TeamB);
            break;
        // All is no unit's own team; it leaves the body's layer and slider as they were.
        default:
            break;
    }
}

void Controller_Base::set_Alive(bool alive) {
    // A repeated call does nothing, so the generation, the live list and the tick listener change
    // once for each real change of life.
    if (alive == m_alive) return;
    m_alive = alive;
    // Moves on at both ends of a life: a handle taken in generation 1 meets 2 after the death and
    // 3 in the next life, so its Get stays null.
    ++m_lifeGeneration;
    set_enabled(alive);
    if (ActorBody* body = m_actorBody.get()) body->set_Active(alive);
    if (alive) {
        ActorToBattle::Get().AddLiveActor(*this);
        GameManager::EventHandler()._onTick_update_battle.AddListener_NonPersistent(
            Tools::Listener<>(this, &Controller_Base::OnTick));
    } else {
        // Written to the field directly, without going through set_CurrentHealth.
        m_currentHealth = 0;
        ActorToBattle::Get().RemoveLiveActor(*this);
        LeaveBattleTick();
    }
}

void Controller_Base::LeaveBattleTick() {
    // The game root may already be gone, and with it the event this unit would leave. The listener
    // is built again from the same object and method to match the one that set_Alive added.
    if (GameManager::Instance() != nullptr) {
        GameManager::EventHandler()._onTick_update_battle.RemoveListener_NonPersistent(
            Tools::Listener<>(this, &Controller_Base::OnTick));
    }
}

bool Controller_Base::Has_ForceBan(ForceBanType flag) const {
    return AnyOf(m_allForceBan, static_cast<std::uint8_t>(flag));
}

bool Controller_Base::Ban_NormalAtk() const {
    if (Has_ForceBan(ForceBanType::抓钩)) return true;
    // The 霸体 keyword cancels the ordinary ban but not the 抓钩 one tested above. The state component
    // is used without a null test, so the unit must have been created.
    return !m_actorHandler_state->HasKeyword(Keyword::霸体) && AnyOf(m_allBan, BAN_TYPE_NORMALATK);
}

bool Controller_Base::Ban_Skill() const {
    if (Has_ForceBan(ForceBanType::抓钩)) return true;
    return !m_actorHandler_state->HasKeyword(Keyword::霸体) && AnyOf(m_allBan, BAN_TYPE_SKILL);
}

bool Controller_Base::Ban_PositiveMotion() const {
    // Either of these two force bans stops the unit's own motion, whatever keywords it holds.
    if (Has_ForceBan(ForceBanType::训练场锁主动位移) || Has_ForceBan(ForceBanType::抓钩)) return true;
    // Here 无敌 lifts the ordinary ban as well as 霸体 does, while for attacks and skills only 霸体
    // does.
    const bool guarded =
        m_actorHandler_state->HasKeyword(Keyword::无敌) || m_actorHandler_state->HasKeyword(Keyword::霸体);
    return !guarded && AnyOf(m_allBan, BAN_TYPE_POSITIVE_MOTION);
}

bool Controller_Base::Ban_NegativeMotion() const {
    // Neither m_allBan nor the keywords play a part in this kind of motion.
    return Has_ForceBan(ForceBanType::抓钩);
}

// ---------------------------------------------------------------------------------------------------------
// Body and place

float Controller_Base::BodyRadius() const {
    const ActorBody* body = m_actorBody.get();
    return body != nullptr ? body->Radius() : 0.0f;
}

// Falls back to the unit's own rectangle when there is no body or the body has no root. Active
// writes the place and Position reads it through this same choice, so the two agree.
engine::RectTransform* Controller_Base::RootTransform() const {
    const ActorBody* body = m_actorBody.get();
    if (body != nullptr && body->m_recT_root != nullptr) return body->m_recT_root;
    return gameObject()->rectTransform();
}

engine::Vector2 Controller_Base::Position() const {
    return RootTransform()->anchoredPosition();
}

// ---------------------------------------------------------------------------------------------------------
// Life cycle

void Controller_Base::Active(engine::Vector2 position) {
    EnsureCreated();
    // The life starts before the rest of the setup, so an ActorHandle taken during that setup
    // already carries the new generation. Taken earlier, it would read as empty.
    set_Alive(true);
    RootTransform()->set_anchoredPosition3D({position.x, position.y, 0});
    // A reused unit may still carry the bans and the changed team of its former life; both are
    // reset before the properties are loaded.
    m_allBan = {};
    m_allForceBan = {};
    set_CurrentTeam(InitTeam());
    // Has to come before the maximum health is read, because current health is filled from that
    // value and m_maxHealth_begin keeps it as the maximum at the start of this life.
    Load_Property();
    m_maxHealth_begin = MaxHealth_Total();
    set_CurrentHealth(m_maxHealth_begin);
    set_CurrentEnergy(MaxEnergy());
    m_actorHandler_motion->Initial();
}

void Controller_Base::Load_AllAbilities() {
    // In the 技能演示 scene nothing is loaded or activated here. Elsewhere the skills and traits are
    // loaded before the state machine is activated, so it starts with them in place.
    if (BattleHelper::BattleScene() == BattleScene::技能演示) return;
    Load_Skill();
    Load_Characteristic();
    m_actorHandler_fsm->Active();
}

void Controller_Base::OnLastDispose() {
    StopAllCoroutines();
    // The player's unit keeps the data of its components and only has its properties updated; any
    // other unit is emptied so that its next life starts without leftovers.
    if (_ActorType() != ActorType::LocalPlayer) {
        ClearHandlersData();
    } else {
        ActorToBattle::Get().UpdateProperty_LocalPlayer();
    }
}

void Controller_Base::OnDestroy() {
    if (!m_alive) return;
    // The engine frees objects at the end of a frame, at a scene change and at the shutdown, children
    // before parents. A disposal now would run its listeners on a unit that is going and hand its object
    // to a pool, so only what would leave a pointer to it behind is undone: the life, the live lists and
    // the tick. At the shutdown the battle layer may have gone first, and with it every live list.
    if (!ActorToBattle::Installed()) {
        // The leaving half of set_Alive, reduced to the unit's own fields and the tick: the
        // generation still moves on, so handles to this life read as empty.
        m_alive = false;
        ++m_lifeGeneration;
        m_currentHealth = 0;
        LeaveBattleTick();
        return;
    }
    set_Alive(false);
    // A monster is also listed by its elite flag, and set_Alive does not touch that list.
    if (auto* monster = dynamic_cast<Controller_Monster*>(this)) {
        ActorToBattle::Get().RemoveLiveMonster(*monster, monster->Elite());
    }
}

void Controller_Base::ClearHandlersData() {
    // The calls below use the components without a null test, so they are made first if the unit
    // has not been created yet.
    EnsureCreated();
    m_actorHandler_event->ClearData();
    m_actorHandler_motion->ClearData();
    m_actorHandler_immunity->ClearData();
    m_actorHandler_skill->ClearData();
    m_actorHandler_fsm->ClearData();
    m_actorHandler_characteristic->ClearData();
    m_actorHandler_state->ClearData();
    m_actorHandler_skillTransfer->ClearData();
    m_actorHandler_executeTransfer->ClearData();
    m_actorHandler_generaterTransfer->ClearData();
    if (m_actorHandler_armor) m_actorHandler_armor->ClearData();
    // These two are made on demand and are dropped instead of cleared; the next request makes a
    // new one. A reference from ActorHandler_Summon() or ActorHandler_Generater() must not be kept
    // past this point.
    m_actorHandler_summon.reset();
    m_actorHandler_generater.reset();
}

// Asking is enough to make the holder; Generater_Count reads the count without making one.
Quor::ActorHandler_Generater& Controller_Base::ActorHandler_Generater() {
    EnsureCreated();
    if (!m_actorHandler_generater) {
        m_actorHandler_generater = std::make_unique<Quor::ActorHandler_Generater>(this);
    }
    return *m_actorHandler_generater;
}

Quor::ActorHandler_Summon& Controller_Base::ActorHandler_Summon() {
    if (!m_actorHandler_summon) m_actorHandler_summon = std::make_unique<Quor::ActorHandler_Summon>(this);
    return *m_actorHandler_summon;
}

void Controller_Base::OnTick() {
    // The order is the same on each tick, so what the motion listeners change is already visible
    // to skills, the state machine and the later steps of that tick.
    ActorHandler_Event& hub = *m_actorHandler_event;
    hub._onTick_motion.Invoke();
    hub._onTick_immunity.Invoke();
    hub._onTick_skill.Invoke();
    hub._onTick_fsm.Invoke();
    hub._onTick_characteristic.Invoke();
    hub._onTick_state.Invoke();
    hub._onTick_generater.Invoke();
    hub._onTick_armor.Invoke();
}

// ---------------------------------------------------------------------------------------------------------
// Data::IFormulaActor

bool Controller_Base::IsDestroyed() const {
    // Covers the component itself, a missing object and an object already marked as destroyed.
    return destroyed() || gameObject() == nullptr || gameObject()->destroyed();
}

// This and the following state questions go to the combat layer through its seam, with this unit
// as the subject and the filter bits passed on unchanged.
int Controller_Base::Get_PositiveCount(std::uint8_t onlyCountFilter, std::uint8_t onlyTimeFilter) const {
    return ActorToCombat::Get().Get_PositiveCount(*this, onlyCountFilter, onlyTimeFilter);
}

int Controller_Base::Get_NegativeCount(std::uint8_t onlyCountFilter, std::uint8_t onlyTimeFilter) const {
    return ActorToCombat::Get().Get_NegativeCount(*this, onlyCountFilter, onlyTimeFilter);
}

int Controller_Base::ControlCount() const {
    return ActorToCombat::Get().ControlCount(*this);
}

float Controller_Base::OnlyCount_GetRemainDamage(std::uint8_t onlyCountType) const {
    return ActorToCombat::Get().OnlyCount_GetRemainDamage(*this, onlyCountType);
}

int Controller_Base::OnlyCount_GetCount(std::uint8_t onlyCountType) const {
    return ActorToCombat::Get().OnlyCount_GetCount(*this, onlyCountType);
}

float Controller_Base::OnlyTime_GetTime(std::uint8_t onlyTimeType) const {
    return ActorToCombat::Get().OnlyTime_GetTime(*this, onlyTimeType);
}

int Controller_Base::Note_GetCount(const std::string& noteId) const {
    return ActorToCombat::Get().Note_GetCount(*this, noteId);
}

std::optional<float> Controller_Base::StateRemainTime(StateAssetKind kind, const IFormulaActor& caster,
                                                      const Data::SoDataBase& stateAsset) const {
    return ActorToCombat::Get().StateRemainTime(*this, kind, caster, stateAsset);
}

int Controller_Base::Summon_AllCount() const {
    // The summon component is made on a unit's first summon; a unit without one has summoned none.
    return m_actorHandler_summon ? m_actorHandler_summon->AllCount() : 0;
}

int Controller_Base::Generater_Count() const {
    // The generated-object holder is made on a unit's first generated object; a unit without one has none.
    return m_actorHandler_generater ? m_actorHandler_generater->Count() : 0;
}

int Controller_Base::SkillCount(const engine::DataObject*) const {
    // The unit's skills are held by its skill component; a unit without one holds none.
    return 0;
}

float Controller_Base::MemoryExecute_Value(const Data::SoDataBase& step) {
    EnsureCreated();
    return m_actorHandler_event->Get_MemoryExecute(&step).m_executeValue;
}

std::vector<Data::IFormulaActor*> Controller_Base::MemoryExecute_Targets(const Data::SoDataBase& step) {
    EnsureCreated();
    std::vector<IFormulaActor*> targets;
    // Uses Unit() and not Get(), so a remembered target that has died or begun another life is
    // still returned; only one whose object has been freed is left out.
    for (const ActorHandle& target : m_actorHandler_event->Get_MemoryExecute(&step).m_list_target) {
        if (Controller_Base* unit = target.Unit()) targets.push_back(unit);
    }
    return targets;
}

float Controller_Base::Get_MemoryValue(Data::Enum_EventType_ValueChange::Enum eventType) const {
    return m_actorHandler_event->Get_MemoryValue(eventType);
}

bool Controller_Base::Judge_Simple(const Data::SoDataBase& judge, IFormulaActor* target,
                                   Data::IFormulaInfo& info) {
    // A record of another type is replaced by a fresh local one, passed on as non-const, and
    // anything written to it is lost on return. A null target stays null through the cast.
    auto* executeInfo = dynamic_cast<ExecuteInfo::Info*>(&info);
    ExecuteInfo::Info fallback;
    return ActorToCombat::Get().JudgeSimple(judge, *this, dynamic_cast<Controller_Base*>(target),
                                            executeInfo != nullptr ? *executeInfo : fallback);
}

bool Controller_Base::Check_Target(const Data::SoDataBase& check, IFormulaActor* target,
                                   const Data::IFormulaInfo& info) {
    // The record is only read here, so the shared m_nullInfo can take the place of one of another
    // type, with no local copy as in Judge_Simple.
    const auto* executeInfo = dynamic_cast<const ExecuteInfo::Info*>(&info);
    return Data_Check_Target::Of(check, "m_data_check_target")
        .Check(*this, dynamic_cast<const Controller_Base*>(target),
               executeInfo != nullptr ? *executeInfo : ExecuteInfo::Info::m_nullInfo);
}

}  // namespace Quor
