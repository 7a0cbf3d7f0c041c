// The AI state machine and its states (see ActorHandler_FSM.h and FSM_States.h).
#include "actor/components/ActorHandler_FSM.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "actor/components/ActorHandler_Motion.h"
#include "actor/components/ActorHandler_Skill.h"
#include "actor/components/ActorHandler_Summon.h"
#include "actor/components/FSM_Manual.h"
#include "actor/components/FSM_States.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/kinds/Controller_Summoned.h"
#include "actor/seams/ActorToCombat.h"
#include "actor/statistics/AnalysisHandler.h"
#include "actor/unit/Controller_Base.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/game/GameManager.h"

namespace Quor {

namespace {

using ID = FSM_Base::FSMID;
using TR = FSM_Base::Transition;

// Squared, to spare the root; callers compare it with a squared range or reach.
float DistanceSqr(const Controller_Base& a, const Controller_Base& b) {
    return (a.Position() - b.Position()).sqrMagnitude();
}

// The kind is tested first, so the cast is tried only on units that call themselves summoned; the
// rest get null.
Controller_Summoned* AsSummoned(Controller_Base* unit) {
    return unit->_ActorType() == Controller_Base::ActorType::Summoned
               ? dynamic_cast<Controller_Summoned*>(unit)
               : nullptr;
}

// Whether a summoned unit is farther from its master than its return range (false for other units and a
// summoned unit without a master).
bool BeyondReturnRange(Controller_Base* unit, const Controller_Base& other, bool orEqual) {
    Controller_Summoned* summoned = AsSummoned(unit);
    if (summoned == nullptr) return false;
    const float range = summoned->Get_ReturnRange();
    const float distanceSqr = DistanceSqr(*unit, other);
    // The distance runs to `other`, which is the master when the unit decides to go back and the
    // candidate when it picks a target. At range 5 and distance 5 both sides are 25: with orEqual
    // the unit already heads back, without it the target is still accepted.
    return orEqual ? distanceSqr >= range * range : distanceSqr > range * range;
}

// The owner's handler for a combo item's skill; the combo data and the skill registry must agree.
ActorHandler_Skill::Handler& RequireHandler(const ActorHandler_Skill& skills, std::int64_t skillId) {
    ActorHandler_Skill::Handler* handler = skills.Get_SkillHandler(skillId);
    if (handler == nullptr)
        throw std::out_of_range("The unit has no skill handler for combo skill " + std::to_string(skillId));
    return *handler;
}

// Makes the combo current with its first item and that item's handler (a combo without items is not
// taken: it has nothing to cast).
bool TakeCombo(ActorHandler_Skill& skills, const std::shared_ptr<engine::DataObject>& combo) {
    const auto items = ActorToCombat::Get().SkillComboItems(*combo);
    // Tested before any write, so a refused combo leaves the earlier selection as it was.
    if (items.empty()) return false;
    skills.m_skillCombo_current = combo;
    // The item index and the current handler must always name the same item; FSM_Entry keeps them
    // in step the same way when it advances.
    skills.m_comboItem_current = 0;
    skills.m_skillHandler_current = &RequireHandler(skills, items.front().skillId);
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// FSM_Base

bool FSM_Base::Get_NextID(Transition transition, FSMID& id) const {
    // The transition's value is the index into the state's edge table, and kNoState marks a
    // missing edge. `id` stays untouched when the result is false.
    const auto at = static_cast<std::size_t>(transition);
    if (at >= kTransitionCount || m_nextId[at] == kNoState) return false;
    id = static_cast<FSMID>(m_nextId[at]);
    return true;
}

bool FSM_Base::Delete_Transition(Transition transition) {
    const auto at = static_cast<std::size_t>(transition);
    if (at >= kTransitionCount || m_nextId[at] == kNoState) return false;
    m_nextId[at] = kNoState;
    return true;
}

// A state has at most one target per transition, so adding an edge again replaces the old one. The
// id is kept in one byte and must differ from kNoState, or the edge would read as absent.
void FSM_Base::Add_Transition(Transition transition, FSMID id) {
    const auto at = static_cast<std::size_t>(transition);
    if (at >= kTransitionCount)
        throw Data::NotImplementedError("<Add_Transition> error,reason:the transition type cannot match.");
    m_nextId[at] = static_cast<std::uint8_t>(id);
}

// The state constructors run before this, so they may fill the edge table but not touch the owner.
// The skill component's pointer is cached here, so it must exist before a state is added.
void FSM_Base::set_Machine(ActorHandler_FSM* machine) {
    m_machine = machine;
    m_owner = machine != nullptr ? machine->Owner() : nullptr;
    m_actorHandler_skill = m_owner != nullptr ? m_owner->m_actorHandler_skill.get() : nullptr;
}

// True means the switch is done: this state's OnExit and the next state's OnEnter have already
// run. Callers therefore return straight after a successful Try.
bool FSM_Base::Try(Transition transition) {
    return m_machine->TryTranslate(transition);
}

// ---------------------------------------------------------------------------------------------------------
// ActorHandler_FSM

ActorHandler_FSM::~ActorHandler_FSM() {
    if (m_owner != nullptr && m_owner->m_actorHandler_event)
        m_owner->m_actorHandler_event->_onTick_fsm.RemoveListener_NonPersistent(
            Tools::Listener<>(this, &ActorHandler_FSM::OnTick));
}

// States declare edges without regard to the unit's kind; what is added here decides which of them
// can be followed. A monster's entry state has an edge to 手动移动, for example, but the monster has
// no such state, so TryTranslate refuses it.
void ActorHandler_FSM::Active() {
    for (ID id :
         {ID::状态机入口, ID::状态机出口, ID::挑选目标, ID::接近目标, ID::远离目标, ID::吟唱, ID::施法动画})
        AddChild(id);
    switch (m_owner->_ActorType()) {
        case Controller_Base::ActorType::LocalPlayer:
            AddChild(ID::挑选技能_遍历);
            AddChild(ID::手动移动);
            AddChild(ID::手动技能);
            break;
        case Controller_Base::ActorType::Monster:
            AddChild(ID::挑选技能_遍历);
            break;
        case Controller_Base::ActorType::Boss:
            AddChild(ID::挑选技能_随机);
            break;
        case Controller_Base::ActorType::Summoned:
            AddChild(ID::挑选技能_遍历);
            AddChild(ID::接近召唤者);
            break;
    }
    FSM_Base* entry = nullptr;
    TryGetChild(ID::状态机入口, entry);
    // The entry state's OnEnter runs at once, while its first OnExecute waits for the next tick of
    // the listener added below.
    set_CurrentChild(entry);
    m_owner->m_actorHandler_event->_onTick_fsm.AddListener_NonPersistent(
        Tools::Listener<>(this, &ActorHandler_FSM::OnTick));
}

void ActorHandler_FSM::AddChild(FSM_Base::FSMID childID) {
    std::unique_ptr<FSM_Base> child;
    switch (childID) {
        case ID::状态机入口:
            child = std::make_unique<FSM_Entry>();
            break;
        case ID::状态机出口:
            child = std::make_unique<FSM_Exit>();
            break;
        case ID::挑选技能_遍历:
            child = std::make_unique<FSM_SearchCombo_Foreach>();
            break;
        case ID::挑选技能_随机:
            child = std::make_unique<FSM_SearchCombo_Random>();
            break;
        case ID::挑选目标:
            child = std::make_unique<FSM_SearchTarget>();
            break;
        case ID::接近目标:
            child = std::make_unique<FSM_CloseToTarget>();
            break;
        case ID::远离目标:
            child = std::make_unique<FSM_AwayFromTarget>();
            break;
        case ID::吟唱:
            child = std::make_unique<FSM_Chanting>();
            break;
        case ID::施法动画:
            child = std::make_unique<FSM_PlayAnim>();
            break;
        case ID::手动移动:
            child = std::make_unique<FSM_ManualMove>();
            break;
        case ID::手动技能:
            child = std::make_unique<FSM_ManualSkill>();
            break;
        case ID::接近召唤者:
            child = std::make_unique<FSM_CloseToMaster>();
            break;
        default:
            throw Data::NotImplementedError(
                "<AddChild> error,reason:the state id has no state here,the id is " +
                std::to_string(static_cast<int>(childID)) + ".");
    }
    // Replacing a state could destroy the one that is current, so a second one under the same id
    // is refused.
    if (Child(childID) != nullptr)
        throw std::invalid_argument("<AddChild> error,reason:the state id is already added,the id is " +
                                    std::to_string(static_cast<int>(childID)) + ".");
    // Owner and skill component have to be in place before the state can be entered, since OnEnter
    // uses them unchecked.
    child->set_Machine(this);
    m_children[static_cast<std::size_t>(childID)] = std::move(child);
}

// OnExit runs while the old state is still current, and OnEnter only after the new one is. A null
// child leaves the machine idle: OnTick then does nothing and TryTranslate returns false.
void ActorHandler_FSM::set_CurrentChild(FSM_Base* child) {
    if (m_fsm_current != nullptr) m_fsm_current->OnExit();
    m_fsm_current = child;
    if (m_fsm_current != nullptr) m_fsm_current->OnEnter();
}

void ActorHandler_FSM::OnTick() {
    // m_ticking counts the nested calls that may have a state's method on the stack. If OnTick (1)
    // leads to TryTranslate (2) and a callback there clears the machine, the states move to
    // m_retired and are destroyed only when the count is back at 0, after the running method has
    // returned.
    ++m_ticking;
    if (m_fsm_current != nullptr) m_fsm_current->OnExecute();
    // Looked up again, because OnExecute may have switched the state or cleared the machine.
    if (m_fsm_current != nullptr) m_fsm_current->OnTranslate();
    if (--m_ticking == 0) m_retired.clear();
}

// Three gates in order: the current state has the edge, this unit has the target state, and the
// transition's base condition holds. The missing-state test must come before the condition, which
// can be true for a state the unit lacks.
bool ActorHandler_FSM::TryTranslate(FSM_Base::Transition transition) {
    if (m_fsm_current == nullptr) return false;
    FSM_Base::FSMID nextID{};
    if (!m_fsm_current->Get_NextID(transition, nextID)) return false;
    FSM_Base* next = Child(nextID);
    if (next == nullptr) return false;
    if (!Get_TransitionBaseCondition(transition)) return false;
    // A switch can also be asked for outside OnTick, so the states need the same protection
    // against being destroyed during OnExit or OnEnter.
    ++m_ticking;
    set_CurrentChild(next);
    if (--m_ticking == 0) m_retired.clear();
    return true;
}

// The part of a transition's condition that does not depend on the state asking. FSM_Entry also
// calls it directly, to test a condition without switching.
bool ActorHandler_FSM::Get_TransitionBaseCondition(FSM_Base::Transition transition) const {
    const ActorHandler_Skill& skills = *m_owner->m_actorHandler_skill;
    switch (transition) {
        case TR::切换到挑选技能_遍历:
        case TR::切换到挑选技能_随机:
            return !skills.m_queue_skillCombo.empty();
        case TR::切换到挑选目标:
            return skills.m_skillCombo_current != nullptr;
        case TR::切换到远离目标: {
            Controller_Base* target = skills.FirstTarget();
            // A unit that targeted itself has no direction to retreat in.
            return target != nullptr && target != m_owner;
        }
        case TR::被禁锢:
            return m_owner->Ban_PositiveMotion();
        case TR::检查是否丢失目标:
            return skills.FirstTarget() == nullptr;
        case TR::切换到手动移动:
            return FSM_ManualMove::TouchBeganOnBattlefield(engine::Input::state());
        case TR::切换到手动技能:
            return skills.m_skillHandler_manual != nullptr;
        case TR::切换到接近召唤者: {
            Controller_Summoned* summoned = AsSummoned(m_owner);
            // Active gives 接近召唤者 to summoned units only, so for other kinds TryTranslate has
            // already stopped at the missing state.
            if (summoned == nullptr) return true;
            Controller_Base* master = summoned->Master();
            return master != nullptr && BeyondReturnRange(m_owner, *master, true);
        }
        // Nothing is checked for these, so the state that tries one must have tested its own
        // reason first, such as the range before 切换到吟唱阶段.
        case TR::切换到状态机入口:
        case TR::切换到状态机出口:
        case TR::切换到接近目标:
        case TR::打断连招:
        case TR::切换到吟唱阶段:
        case TR::切换到施法动画:
            return true;
    }
    // The switch has no default, so a value outside the enumeration ends up here.
    throw Data::NotImplementedError(
        "<TryTranslate> error,reason:the transition type cannot match,the type is " +
        std::string(Tools::EnumNames<FSM_Base::Transition>::NameOf(transition)) + ".");
}

// The current state is dropped without its OnExit. FSM_Chanting relies on its destructor for this
// case, and the other states lose whatever their OnExit would have done.
void ActorHandler_FSM::ClearData() {
    m_fsm_current = nullptr;
    for (std::unique_ptr<FSM_Base>& child : m_children) {
        // While a state's method may be running, the state is parked instead of destroyed; OnTick
        // or TryTranslate frees it when the outermost call ends.
        if (child != nullptr && m_ticking > 0) m_retired.push_back(std::move(child));
        child.reset();
    }
    m_owner->m_actorHandler_event->_onTick_fsm.RemoveListener_NonPersistent(
        Tools::Listener<>(this, &ActorHandler_FSM::OnTick));
}

void ActorHandler_FSM::Set_NormalAtkMotionCooling() const {
    static constexpr float kCooling[] = {0, 1, 2};
    // The personality's value is the index into the table: 0 gives no cooling, 2 gives 2. A
    // negative value turns into a huge unsigned one, so the single upper test catches it as well.
    const auto personality = static_cast<std::size_t>(m_owner->AIType_Personality());
    if (personality > 2)
        throw Data::NotImplementedError("The AI personality has no motion cooling,the value is " +
                                        std::to_string(personality) + ".");
    m_owner->m_actorHandler_skill->m_normalAtkMotionCoolingTimer = kCooling[personality];
}

// ---------------------------------------------------------------------------------------------------------
// 状态机入口 and 状态机出口

FSM_Entry::FSM_Entry() : FSM_Base(ID::状态机入口) {
    // The order of these calls means nothing; priority comes from the order of the Try calls in
    // OnTranslate.
    Add_Transition(TR::切换到手动移动, ID::手动移动);
    Add_Transition(TR::切换到手动技能, ID::手动技能);
    Add_Transition(TR::切换到接近召唤者, ID::接近召唤者);
    Add_Transition(TR::切换到挑选技能_遍历, ID::挑选技能_遍历);
    Add_Transition(TR::切换到挑选技能_随机, ID::挑选技能_随机);
    Add_Transition(TR::切换到挑选目标, ID::挑选目标);
}

// Works out which combo item comes next. In a combo of three, item 0 leads to 1, while item 2
// gives 3, which is past the end and becomes -1, so a new combo is picked. An item that found no
// target is passed over in the same way, since the state machine returns here after it too.
void FSM_Entry::OnEnter() {
    ActorHandler_Skill& skills = *m_actorHandler_skill;
    m_comboItem_nextIndex = -1;
    if (skills.m_skillHandler_current != nullptr && skills.m_skillHandler_manual == nullptr &&
        skills.m_skillCombo_current != nullptr) {
        const auto items = ActorToCombat::Get().SkillComboItems(*skills.m_skillCombo_current);
        const int next = skills.m_comboItem_current + 1;
        m_comboItem_nextIndex = next < static_cast<int>(items.size()) ? next : -1;
    }
    // Cleared only after the test above has read it: a manual skill just cast must stop the combo
    // from advancing. A request has to be set after this point for OnTranslate to see it.
    skills.m_skillHandler_manual = nullptr;
}

// The player's input comes first, then the return to the master, then the next item of the running
// combo, and a fresh combo last.
void FSM_Entry::OnTranslate() {
    if (Try(TR::切换到手动技能) || Try(TR::切换到手动移动) || Try(TR::切换到接近召唤者)) return;
    if (m_comboItem_nextIndex >= 0) {
        ActorHandler_Skill& skills = *m_actorHandler_skill;
        // Asked before anything is written, because the combo can have been dropped since OnEnter
        // chose the index.
        if (m_machine->Get_TransitionBaseCondition(TR::切换到挑选目标)) {
            const auto items = ActorToCombat::Get().SkillComboItems(*skills.m_skillCombo_current);
            const int index = m_comboItem_nextIndex;
            // The index and the handler are set before the switch, since FSM_SearchTarget reads
            // the item's wait time in OnEnter. A list that has become shorter makes at() throw.
            skills.m_comboItem_current = index;
            skills.m_skillHandler_current = &RequireHandler(skills, items.at(index).skillId);
            Try(TR::切换到挑选目标);
            return;
        }
        // The combo was broken after the next item was chosen: pick a new combo instead of waiting here
        // for one that will never come back.
        m_comboItem_nextIndex = -1;
    }
    // Active gives a unit one of the two search states, so the Try for the other fails at the
    // missing state. With an empty combo queue both fail, and the entry state asks again on the
    // next tick.
    if (!Try(TR::切换到挑选技能_遍历)) Try(TR::切换到挑选技能_随机);
}

// The common way out for the other states. Because it only moves on in its own OnTranslate, a tick
// passes before the entry state is entered again.
FSM_Exit::FSM_Exit() : FSM_Base(ID::状态机出口) {
    Add_Transition(TR::切换到状态机入口, ID::状态机入口);
}

void FSM_Exit::OnTranslate() {
    Try(TR::切换到状态机入口);
}

// ---------------------------------------------------------------------------------------------------------
// 挑选技能

FSM_SearchCombo_Foreach::FSM_SearchCombo_Foreach() : FSM_Base(ID::挑选技能_遍历) {
    Add_Transition(TR::切换到手动移动, ID::手动移动);
    Add_Transition(TR::切换到手动技能, ID::手动技能);
    Add_Transition(TR::切换到挑选目标, ID::挑选目标);
    Add_Transition(TR::切换到状态机出口, ID::状态机出口);
}

void FSM_SearchCombo_Foreach::OnExecute() {
    if (m_waitTimer > 0) m_waitTimer -= engine::Time::deltaTime();
    if (m_waitTimer > 0) return;
    ActorHandler_Skill& skills = *m_actorHandler_skill;
    if (skills.m_queue_skillCombo.empty()) return;
    // Taken by shared pointer and moved to the back before the test, so one combo is examined per
    // tick and a refused one does not hold up the rest: A, B, C becomes B, C, A whether or not A
    // passes.
    std::shared_ptr<engine::DataObject> combo = skills.m_queue_skillCombo.front();
    skills.m_queue_skillCombo.pop_front();
    skills.m_queue_skillCombo.push_back(combo);
    if (ActorToCombat::Get().SkillComboSuccess(*m_owner, *combo)) TakeCombo(skills, combo);
}

void FSM_SearchCombo_Foreach::OnTranslate() {
    // Manual input is tried before the wait timer is looked at, so the player never has to sit out
    // the wait.
    if (Try(TR::切换到手动移动) || Try(TR::切换到手动技能)) return;
    if (m_waitTimer > 0) return;
    if (!Try(TR::切换到挑选目标)) Try(TR::切换到状态机出口);
}

FSM_SearchCombo_Random::FSM_SearchCombo_Random() : FSM_Base(ID::挑选技能_随机) {
    Add_Transition(TR::切换到手动移动, ID::手动移动);
    Add_Transition(TR::切换到手动技能, ID::手动技能);
    Add_Transition(TR::切换到挑选目标, ID::挑选目标);
    Add_Transition(TR::切换到状态机出口, ID::状态机出口);
}

void FSM_SearchCombo_Random::OnExecute() {
    if (m_waitTimer > 0) m_waitTimer -= engine::Time::deltaTime();
    if (m_waitTimer > 0) return;
    ActorHandler_Skill& skills = *m_actorHandler_skill;
    ActorToCombat& combat = ActorToCombat::Get();
    for (const auto& combo : skills.m_queue_skillCombo) {
        if (combat.SkillComboSuccess(*m_owner, *combo)) m_list_randomCombo.push_back(combo);
    }
    if (m_list_randomCombo.empty()) return;
    int total = 0;
    for (const auto& combo : m_list_randomCombo) total += combat.SkillComboPriority(*combo);
    // A draw weighted by priority: each combo's priority is subtracted until the value drops below
    // 0. With priorities 3, 1 and 2 the total is 6; draws 0 to 2 take the first, 3 takes the
    // second, 4 and 5 the third. A combo of priority 0 is never taken.
    int r = engine::Random::Range(0, total);
    for (const auto& combo : m_list_randomCombo) {
        r -= combat.SkillComboPriority(*combo);
        if (r < 0) {
            TakeCombo(skills, combo);
            break;
        }
    }
}

void FSM_SearchCombo_Random::OnTranslate() {
    if (Try(TR::切换到手动移动) || Try(TR::切换到手动技能)) return;
    if (m_waitTimer > 0) return;
    if (!Try(TR::切换到挑选目标)) Try(TR::切换到状态机出口);
}

// ---------------------------------------------------------------------------------------------------------
// 挑选目标

FSM_SearchTarget::FSM_SearchTarget() : FSM_Base(ID::挑选目标) {
    Add_Transition(TR::切换到手动移动, ID::手动移动);
    Add_Transition(TR::切换到手动技能, ID::手动技能);
    Add_Transition(TR::切换到状态机出口, ID::状态机出口);
    Add_Transition(TR::切换到接近目标, ID::接近目标);
}

// Starts the wait that the current combo item asks for before its cast. Without a combo or a valid
// index the wait is 0, so the search happens on the state's first OnTranslate.
void FSM_SearchTarget::OnEnter() {
    const ActorHandler_Skill& skills = *m_actorHandler_skill;
    m_waitTimer_comboSkillItem = 0;
    if (skills.m_skillCombo_current == nullptr || skills.m_comboItem_current < 0) return;
    const auto items = ActorToCombat::Get().SkillComboItems(*skills.m_skillCombo_current);
    if (skills.m_comboItem_current < static_cast<int>(items.size()))
        m_waitTimer_comboSkillItem = items[skills.m_comboItem_current].waitTime;
}

void FSM_SearchTarget::OnTranslate() {
    if (Try(TR::切换到手动移动) || Try(TR::切换到手动技能)) return;
    m_waitTimer_comboSkillItem -= engine::Time::deltaTime();
    if (m_waitTimer_comboSkillItem > 0) return;
    ActorHandler_Skill& skills = *m_actorHandler_skill;
    ActorHandler_Skill::Handler* handler = skills.m_skillHandler_current;
    // Checked after the wait and not before it, so the answer fits the moment the unit sets out. A
    // failed check sends the machine round through the exit state.
    if (handler == nullptr || !ActorToCombat::Get().SkillAutoCheck(*handler)) {
        Try(TR::切换到状态机出口);
        return;
    }
    Controller_Base* target = skills.Search_FirstTarget(*handler->SkillData());
    // A summoned unit leaves alone a target strictly farther off than its return range.
    if (target == nullptr || BeyondReturnRange(m_owner, *target, false)) {
        Try(TR::切换到状态机出口);
        return;
    }
    // Must precede the switch: 接近目标 reads the target from the skill component and leaves at once
    // when there is none.
    skills.set_FirstTarget(target);
    Try(TR::切换到接近目标);
}

// ---------------------------------------------------------------------------------------------------------
// 接近目标 and 远离目标

FSM_CloseToTarget::FSM_CloseToTarget() : FSM_Base(ID::接近目标) {
    // None of this state's own methods try 打断连招; the edge matters when TryTranslate is called with
    // it from elsewhere, and states without the edge refuse it.
    Add_Transition(TR::打断连招, ID::状态机出口);
    Add_Transition(TR::检查是否丢失目标, ID::状态机出口);
    Add_Transition(TR::切换到手动移动, ID::手动移动);
    Add_Transition(TR::切换到手动技能, ID::手动技能);
    Add_Transition(TR::切换到吟唱阶段, ID::吟唱);
    Add_Transition(TR::被禁锢, ID::状态机出口);
}

void FSM_CloseToTarget::OnExecute() {
    Controller_Base* target = m_actorHandler_skill->FirstTarget();
    if (m_owner->Ban_PositiveMotion() || target == nullptr || target == m_owner) return;
    engine::Vector2 direct = (target->Position() - m_owner->Position()).normalized();
    if (Controller_Summoned* summoned = AsSummoned(m_owner)) {
        // The push away from neighbours is worked out once per interval, not on each tick; on the
        // ticks between, the unit heads straight for its target.
        if (m_chaseDamp_timer < CHASE_DAMP_INTERVAL) m_chaseDamp_timer += engine::Time::deltaTime();
        if (m_chaseDamp_timer >= CHASE_DAMP_INTERVAL) {
            // Subtracting, instead of resetting to 0, carries the overshoot into the next
            // interval.
            m_chaseDamp_timer -= CHASE_DAMP_INTERVAL;
            // Keep apart from the master's other live units of the same kind.
            Controller_Base* master = summoned->Master();
            const Data_Actor_Summoned* kind = summoned->Data_Actor().get();
            if (master != nullptr && kind != nullptr && master->m_actorHandler_summon) {
                auto& kinds = master->m_actorHandler_summon->m_dict_summoned;
                auto found = kinds.find(kind);
                engine::Vector2 separation{};
                if (found != kinds.end()) {
                    for (const ActorHandle& handle : found->second.m_list) {
                        Controller_Base* other = handle.Get();
                        if (other == nullptr || other == m_owner) continue;
                        const float reach = m_owner->BodyRadius() + other->BodyRadius();
                        // Only neighbours whose body circles overlap this one count, and each adds
                        // the vector pointing from it to this unit.
                        if (DistanceSqr(*m_owner, *other) < reach * reach)
                            separation = separation + (m_owner->Position() - other->Position());
                    }
                }
                // Both parts have unit length, so pursuit and separation weigh the same however
                // many neighbours push.
                direct = direct + separation.normalized();
            }
        }
    }
    // Normalised again because the sum above can be longer than 1 and would otherwise speed the
    // unit up.
    m_owner->m_actorHandler_motion->Translate(direct.normalized());
}

// The lost target comes before manual input, so a unit whose target is gone goes through the exit
// state even when there is input.
void FSM_CloseToTarget::OnTranslate() {
    if (Try(TR::检查是否丢失目标) || Try(TR::切换到手动移动) || Try(TR::切换到手动技能)) return;
    ActorHandler_Skill& skills = *m_actorHandler_skill;
    ActorHandler_Skill::Handler* handler = skills.m_skillHandler_current;
    Controller_Base* target = skills.FirstTarget();
    if (handler == nullptr || target == nullptr) {
        Try(TR::被禁锢);
        return;
    }
    ActorToCombat& combat = ActorToCombat::Get();
    const Data::SoDataBase& data_skill = *handler->SkillData();
    // A skill aimed at its caster needs no approach, so the range test is left out.
    if (combat.FirstTargetIsOwner(data_skill)) {
        skills.m_memoryPosition = m_owner->Position();
        if (!Try(TR::切换到吟唱阶段)) Try(TR::被禁锢);
        return;
    }
    // One motion step is taken off, so the cast begins clearly inside the range. Radii of 0.5
    // each, a range of 3 and a step of 0.1 give 3.9; at distance 3.95 the unit still walks on.
    const float reach = m_owner->BodyRadius() + target->BodyRadius() + combat.SkillRange(data_skill) -
                        m_owner->m_actorHandler_motion->MotionUnit();
    if (DistanceSqr(*m_owner, *target) < reach * reach) {
        skills.m_memoryPosition = target->Position();
        if (Try(TR::切换到吟唱阶段)) return;
    }
    // Tried last, so a unit that may not move but already has its target in reach still casts;
    // only one that would have to walk gives up.
    Try(TR::被禁锢);
}

void FSM_CloseToTarget::OnExit() {
    // Applies whichever way the state is left, be it a cast, a lost target or manual input.
    m_machine->Set_NormalAtkMotionCooling();
}

FSM_AwayFromTarget::FSM_AwayFromTarget() : FSM_Base(ID::远离目标) {
    // There is no edge to the manual states, so input cannot cut a retreat short.
    Add_Transition(TR::检查是否丢失目标, ID::状态机出口);
    Add_Transition(TR::切换到状态机出口, ID::状态机出口);
    Add_Transition(TR::被禁锢, ID::状态机出口);
}

void FSM_AwayFromTarget::OnEnter() {
    const ActorHandler_Skill& skills = *m_actorHandler_skill;
    // Adds up the length of the walk, not a gap to be held. With radii of 0.5 each and a skill
    // range of 4 the sum is 5; 勇猛的 ends at 0, 风筝战术的 at 4.5 and 胆小的 between 5.5 and 7.
    float distance = m_owner->BodyRadius();
    if (Controller_Base* target = skills.FirstTarget()) distance += target->BodyRadius();
    if (skills.m_skillHandler_current != nullptr)
        distance += ActorToCombat::Get().SkillRange(*skills.m_skillHandler_current->SkillData());
    switch (m_owner->AIType_Personality()) {
        case ActorHandler_FSM::AIType_Personality::勇猛的:
            // The lowest float swamps every other part of the sum, so the clamp below turns it
            // into 0 and the unit does not retreat.
            distance += std::numeric_limits<float>::lowest();
            break;
        case ActorHandler_FSM::AIType_Personality::风筝战术的:
            distance += -0.5f;
            break;
        case ActorHandler_FSM::AIType_Personality::胆小的:
            distance += engine::Random::Range(0.5f, 2.0f);
            break;
        default:
            throw Data::NotImplementedError("The AI personality has no retreat,the value is " +
                                            std::to_string(static_cast<int>(m_owner->AIType_Personality())) +
                                            ".");
    }
    m_retreatDistance = std::max(distance, 0.0f);
}

void FSM_AwayFromTarget::OnExecute() {
    Controller_Base* target = m_actorHandler_skill->FirstTarget();
    if (m_owner->Ban_PositiveMotion() || m_retreatDistance <= 0 || target == nullptr) return;
    const engine::Vector2 before = m_owner->Position();
    m_owner->m_actorHandler_motion->Translate((before - target->Position()).normalized());
    // Counts the ground really covered, read from the position before and after, so a step that is
    // blocked uses up nothing. This needs Translate to move the unit at once.
    m_retreatDistance -= (m_owner->Position() - before).magnitude();
}

void FSM_AwayFromTarget::OnTranslate() {
    if (Try(TR::检查是否丢失目标)) return;
    // A distance of 0 leaves on the first tick, before any step has been taken.
    if (m_retreatDistance <= 0 && Try(TR::切换到状态机出口)) return;
    Try(TR::被禁锢);
}

void FSM_AwayFromTarget::OnExit() {
    m_machine->Set_NormalAtkMotionCooling();
}

// ---------------------------------------------------------------------------------------------------------
// 吟唱 and 施法动画

FSM_Chanting::FSM_Chanting() : FSM_Base(ID::吟唱) {
    Add_Transition(TR::打断连招, ID::状态机出口);
    Add_Transition(TR::检查是否丢失目标, ID::状态机出口);
    Add_Transition(TR::切换到施法动画, ID::施法动画);
}

// m_skillHandler is set from OnEnter to OnExit, so here it marks a chant that was never left
// properly, as after ClearData. The chant's callbacks capture this state and must not outlive it.
FSM_Chanting::~FSM_Chanting() {
    if (m_skillHandler != nullptr && m_actorHandler_skill != nullptr) m_actorHandler_skill->StopChant();
}

void FSM_Chanting::OnEnter() {
    ActorHandler_Skill& skills = *m_actorHandler_skill;
    ActorToCombat& combat = ActorToCombat::Get();
    const bool manual = skills.m_skillHandler_manual != nullptr;
    // A manual skill takes precedence over the combo's. The choice is kept in the state, so later
    // changes in the skill component do not alter the running cast.
    m_skillHandler = manual ? skills.m_skillHandler_manual : skills.m_skillHandler_current;
    if (m_skillHandler == nullptr) return;
    const ActorToCombat::SkillCastFacts facts = combat.SkillCast(*m_skillHandler);
    // The cooldown starts now, so an interrupted chant still costs it.
    combat.Set_SkillCDTimer(*m_skillHandler, facts.cdTime);
    Controller_Base* target = skills.FirstTarget();
    m_target = ActorHandle(target);
    // An empty handle alone cannot tell a target that has gone from a cast that never had one, and
    // the two are treated differently below.
    m_hadTarget = target != nullptr;
    const Data::SoDataBase* data_skill = m_skillHandler->SkillData();
    // A manual cast keeps the position already stored in the skill component; an automatic one
    // aims afresh.
    if (!manual) {
        if (combat.FirstTargetIsOwner(*data_skill))
            skills.m_memoryPosition = m_owner->Position();
        else if (target != nullptr)
            skills.m_memoryPosition = target->Position();
    }
    ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
    info.m_container_execute = facts.container_execute;
    info.m_skillHandler = m_skillHandler->AsSkillHandler();
    info.m_data_skill = data_skill;
    info.m_memoryPosition = skills.m_memoryPosition;
    info.m_indicatorDirect = skills.m_memoryPosition - m_owner->Position();
    // The start callback borrows the local record, so it has to run before StartChant returns. The
    // completion may run ticks later and therefore owns a copy, taken before ChantStart can change
    // the record.
    skills.StartChant(
        facts.chantTime, [this, &info] { ChantStart(info); },
        [this, completion = info]() mutable { ChantComplete(completion); });
}

// Charges the cast: energy for the local player only, health for every kind of unit, then one use
// of the skill. As this happens at the start, an interrupted chant has still been paid for.
void FSM_Chanting::ChantStart(ExecuteInfo::Info& info) {
    using ValueChange = ExecuteInfo::ValueChangeType;
    using Execute = ExecuteInfo::ExecuteEventType;
    using ToPlayer = AnalysisHandler::AnalysisType_ToPlayer;
    ActorToCombat& combat = ActorToCombat::Get();
    const ActorToCombat::SkillCastFacts facts = combat.SkillCast(*m_skillHandler);
    ActorHandler_Event& hub = *m_owner->m_actorHandler_event;
    Controller_Base* target = m_target.Get();
    if (m_owner->_ActorType() == Controller_Base::ActorType::LocalPlayer) {
        float cost = facts.consume_energy;
        hub.ToValueChange(
            ExecuteInfo::InvokeParams_ValueChange(ValueChange::技能释放消耗的能量值, target, info),
            Data::MathHelper::RoundType::Origin, 0, std::numeric_limits<float>::max(), cost, true);
        GameManager::AnalysisHandler().Write_ToPlayer(ToPlayer::玩家技能释放消耗的能量, *m_owner, cost);
        // The event goes out before the energy is taken, so its listeners still see the old
        // amount. A cost reduced to 0 raises no event.
        if (cost > 0) {
            hub.ToExecute(ExecuteInfo::InvokeParams_Execute(Execute::技能释放消耗能量时, target, info));
            m_owner->set_CurrentEnergy(m_owner->CurrentEnergy() - cost);
        }
    }
    // A cast never takes the last point of health.
    float cost = facts.consume_health_fixed + facts.consume_health_percent * m_owner->MaxHealth_Total();
    hub.ToValueChange(ExecuteInfo::InvokeParams_ValueChange(ValueChange::技能释放消耗的生命值, target, info),
                      Data::MathHelper::RoundType::Origin, 0, std::max(m_owner->CurrentHealth() - 1, 0.0f),
                      cost, true);
    GameManager::AnalysisHandler().Write_ToPlayer(ToPlayer::玩家技能释放消耗的生命, *m_owner, cost);
    if (cost > 0) {
        hub.ToExecute(ExecuteInfo::InvokeParams_Execute(Execute::技能释放消耗生命时, target, info));
        m_owner->set_CurrentHealth(m_owner->CurrentHealth() - cost);
    }
    combat.SpendSkillUse(*m_skillHandler);
    // An instant skill has no chant to show.
    if (facts.chantTime > 0) combat.CreateChantParticle(*m_owner, target, info, facts.chantTime);
}

void FSM_Chanting::ChantComplete(ExecuteInfo::Info& info) {
    ActorHandler_Skill& skills = *m_actorHandler_skill;
    Controller_Base* target = m_target.Get();
    // A cast begun on a target is dropped when that target has gone or another has taken its
    // place. One begun without a target goes ahead.
    if (m_hadTarget && (target == nullptr || target != skills.FirstTarget())) return;
    // Read again, because the stored position may have changed during the chant.
    info.m_memoryPosition = skills.m_memoryPosition;
    info.m_indicatorDirect = skills.m_memoryPosition - m_owner->Position();
    // The cast can end this state and the chant that called it (the caster dies, its machine is cleared),
    // so what follows it uses only copies: the record and the caster in this life (units are pooled, so the
    // target's object outlives the cast).
    ExecuteInfo::Info cast = info;
    Controller_Base& owner = *m_owner;
    const ActorHandle caster(&owner);
    ActorToCombat::Get().ExecuteAuto(owner, target, cast);
    // An empty handle means the caster's life ended during its own cast, and then no success event
    // is raised.
    if (caster.Get() == nullptr) return;
    owner.m_actorHandler_event->ToExecute(
        ExecuteInfo::InvokeParams_Execute(ExecuteInfo::ExecuteEventType::技能释放成功时, target, cast));
}

void FSM_Chanting::OnTranslate() {
    // The state waits by polling: the chant's callbacks never switch the state themselves, so even
    // an instant skill leaves through here.
    if (m_actorHandler_skill->InChant()) return;
    // Asked only when there was a target at the start; otherwise a skill without one would count
    // as having lost it and skip the animation state.
    if (m_hadTarget && Try(TR::检查是否丢失目标)) return;
    Try(TR::切换到施法动画);
}

// Runs after a finished chant and after an interrupted one alike. Clearing m_skillHandler also
// tells the destructor that nothing is left to stop.
void FSM_Chanting::OnExit() {
    m_target = ActorHandle();
    m_hadTarget = false;
    m_skillHandler = nullptr;
    m_actorHandler_skill->StopChant();
}

FSM_PlayAnim::FSM_PlayAnim() : FSM_Base(ID::施法动画) {
    Add_Transition(TR::切换到远离目标, ID::远离目标);
    Add_Transition(TR::切换到状态机出口, ID::状态机出口);
}

void FSM_PlayAnim::OnTranslate() {
    // The retreat needs a first target other than the unit itself; a self-cast or a dead target
    // goes straight to the exit state.
    if (!Try(TR::切换到远离目标)) Try(TR::切换到状态机出口);
}

// ---------------------------------------------------------------------------------------------------------
// 接近召唤者

FSM_CloseToMaster::FSM_CloseToMaster() : FSM_Base(ID::接近召唤者) {
    Add_Transition(TR::打断连招, ID::状态机出口);
    Add_Transition(TR::切换到状态机出口, ID::状态机出口);
    Add_Transition(TR::被禁锢, ID::状态机出口);
}

void FSM_CloseToMaster::OnEnter() {
    Controller_Summoned* summoned = AsSummoned(m_owner);
    // Held as a handle, so a master that goes away during the walk reads as null in the other
    // methods instead of dangling.
    m_master = ActorHandle(summoned != nullptr ? summoned->Master() : nullptr);
}

void FSM_CloseToMaster::OnExecute() {
    Controller_Base* master = m_master.Get();
    if (m_owner->Ban_PositiveMotion() || master == nullptr) return;
    // Measured before the step, so OnTranslate judges the distance the unit had at the start of
    // this tick.
    m_calculateDistance_sqr = DistanceSqr(*m_owner, *master);
    m_owner->m_actorHandler_motion->Translate((master->Position() - m_owner->Position()).normalized());
}

void FSM_CloseToMaster::OnTranslate() {
    Controller_Base* master = m_master.Get();
    // The walk ends 1.5 short of touching: radii of 0.5 and 1 give a reach of 3, compared as 9
    // with the squared distance.
    const float reach = m_owner->BodyRadius() + (master != nullptr ? master->BodyRadius() : 0) + 1.5f;
    if (m_calculateDistance_sqr < reach * reach && Try(TR::切换到状态机出口)) return;
    // A unit that may not move gives up the walk and goes through the exit state.
    Try(TR::被禁锢);
}

void FSM_CloseToMaster::OnExit() {
    m_machine->Set_NormalAtkMotionCooling();
}

}  // namespace Quor
