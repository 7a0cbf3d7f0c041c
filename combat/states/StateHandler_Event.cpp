/*
 * Keeps one event-triggered state alive on its owner: gains set its time and stacks, and listeners
 * on the owner's event hub drive the countdown and the reaction. The definition's type decides
 * whether OnValueChange or OnExecute is subscribed, and each filters the event, its skill, a
 * chance roll and an optional judge before acting. Time running out and the last stack going both
 * end in RemoveAll, which switches the state off but leaves the handler subscribed for its next
 * gain. Inactive handlers therefore still receive events, and each reaction checks Active itself.
 */
#include "combat/states/StateHandler_Event.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/Controller_Base.h"
#include "combat/execute/ExecuteHelper.h"
#include "combat/judges/Data_Judge_Simple.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/skills/SkillFilter.h"
#include "combat/skills/SkillHelper.h"
#include "combat/states/Data_State_Event_Base.h"
#include "combat/states/StateItem_Base.h"
#include "combat/steps/Data_Execute_State_Event.h"
#include "data/formulas/FormulaHelper.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/rules/ValueChanger.h"
#include "engine/core/Time.h"
#include "foundation/tools/Listener.h"

namespace Quor {
namespace {

// Tags of the handler's three listeners on its owner's hub.
constexpr char kTickTag = 0;
// The address is the key, not the value: together with the handler pointer it identifies one
// listener for later removal.
constexpr char kValueChangeTag = 0;
constexpr char kExecuteTag = 0;

using ValueChangeListener = Tools::Listener<ExecuteInfo::InvokeParams_ValueChange>;
using ExecuteListener = Tools::Listener<ExecuteInfo::InvokeParams_Execute>;

// A group's skill filter; an empty holder is a new filter, which passes any skill.
template <class Group>
bool SkillPasses(const Group& group, const Data::SoDataBase* data_skill) {
    return SkillHelper::CheckFilter(data_skill, group.m_skillFilter.template As<SkillFilter>());
}

// The body position of the event's target, the owner's when the event has none.
engine::Vector2 MemoryPosition(Controller_Base& owner, Controller_Base* target) {
    return (target != nullptr ? *target : owner).Position();
}

}  // namespace

std::shared_ptr<StateHandler_Event> StateHandler_Event::Create(Controller_Base* owner,
                                                               const Data_Execute_State_Event& step,
                                                               const Data_State_Event_Base& record,
                                                               const ExecuteInfo::Info& info) {
    auto handler = std::make_shared<StateHandler_Event>(owner, step, record, info);
    // Subscribing has to wait until the shared pointer exists, because weak_from_this yields an
    // empty pointer inside the constructor and the listeners would then never reach the handler.
    handler->Subscribe();
    return handler;
}

StateHandler_Event::StateHandler_Event(Controller_Base* owner, const Data_Execute_State_Event& step,
                                       const Data_State_Event_Base& record, const ExecuteInfo::Info& info)
    : StateHandler_Base(owner, step.m_stateProperty),
      m_data_execute_state_event(step),
      m_data_state_event(record),
      m_slot_handler_armor(info.m_slot_handler_armor) {}

StateHandler_Event::~StateHandler_Event() {
    // The owner's hub may already be gone when the handler is destroyed, and its listeners with
    // it.
    if (!m_owner->m_actorHandler_event) return;
    ActorHandler_Event& hub = *m_owner->m_actorHandler_event;
    if (m_ticking)
        hub._onTick_state.RemoveListener_NonPersistent(Tools::Listener<>::Keyed(this, &kTickTag, [] {}));
    // The empty body is never called; handler pointer and tag alone match the listener to remove.
    // Both kinds are removed here, though Subscribe adds at most one of them.
    hub._onEvent_valueChange.RemoveListener_NonPersistent(ValueChangeListener::Keyed(
        this, &kValueChangeTag, [](const ExecuteInfo::InvokeParams_ValueChange&) {}));
    hub._onEvent_execute.RemoveListener_NonPersistent(
        ExecuteListener::Keyed(this, &kExecuteTag, [](const ExecuteInfo::InvokeParams_Execute&) {}));
}

void StateHandler_Event::Subscribe() {
    ActorHandler_Event& hub = *m_owner->m_actorHandler_event;
    std::weak_ptr<StateHandler_Event> weak = weak_from_this();
    if (!m_data_execute_state_event.m_ignoreTime) {
        m_ticking = true;
        hub._onTick_state.AddListener_NonPersistent(Tools::Listener<>::Keyed(this, &kTickTag, [weak] {
            // The lock also holds the handler until the call returns, so a reaction that makes its
            // manager drop it does not destroy it midway.
            if (std::shared_ptr<StateHandler_Event> self = weak.lock()) self->OnTick();
        }));
    }
    // This type test is what makes the static_cast at the top of OnValueChange and OnExecute
    // valid, so each listener must stay paired with its own definition type.
    if (dynamic_cast<const Data_State_Event_ValueChange*>(&m_data_state_event) != nullptr) {
        hub._onEvent_valueChange.AddListener_NonPersistent(ValueChangeListener::Keyed(
            this, &kValueChangeTag, [weak](const ExecuteInfo::InvokeParams_ValueChange& invokeParams) {
                if (std::shared_ptr<StateHandler_Event> self = weak.lock()) self->OnValueChange(invokeParams);
            }));
    } else if (dynamic_cast<const Data_State_Event_Execute*>(&m_data_state_event) != nullptr) {
        hub._onEvent_execute.AddListener_NonPersistent(ExecuteListener::Keyed(
            this, &kExecuteTag, [weak](const ExecuteInfo::InvokeParams_Execute& invokeParams) {
                if (std::shared_ptr<StateHandler_Event> self = weak.lock()) self->OnExecute(invokeParams);
            }));
    }
}

int StateHandler_Event::CountLimit(const ExecuteInfo::Info& info) const {
    const Data_Execute_State_Event& step = m_data_execute_state_event;
    if (!step.m_maxCount_useQualityValue) return step.m_maxCount;
    if (info.m_slot_handler_armor == nullptr) {
        throw std::invalid_argument("<Add> error,reason:Slot_Handler_Armor == null,the step is " +
                                    step.name() + ".");
    }
    // The piece comes from the gain being added, not from the one stored at creation, so the limit
    // can differ between gains.
    return static_cast<int>(info.m_slot_handler_armor->Get_QualityValue(step.m_maxCount_group));
}

void StateHandler_Event::Add(float time, float count, const ExecuteInfo::Info& info) {
    const Data_Execute_State_Event& step = m_data_execute_state_event;
    // An icon lasts until the state ends, so later gains keep the picture of the gain that made
    // it.
    if (m_stateItem == nullptr && OwnerShowsIcons())
        m_stateItem = StateItem_Base::Get_StateItem(*this, info.Get_SourceIcon());
    set_Active(true);
    // Without time the 1 is only a placeholder above zero: nothing counts it down, and the icon is
    // given 0 instead.
    m_duringTimer = step.m_ignoreTime ? 1.0f : time;
    if (step.m_ignoreCount) {
        m_count = 1;
    } else {
        // Summed in 64 bits so that a large gain cannot overflow before the cap applies. The gain
        // loses its fraction first: 4 held plus 2.7 makes 6, and a limit of 5 leaves 5. A limit
        // lower than the stacks already held brings them down too.
        const long long sum = static_cast<long long>(m_count) + static_cast<long long>(count);
        m_count = static_cast<int>(std::min<long long>(sum, CountLimit(info)));
    }
    if (m_stateItem != nullptr) {
        m_stateItem->set_DuringTimer(step.m_ignoreTime ? 0.0f : m_duringTimer);
        m_stateItem->set_Count(step.m_ignoreCount ? 0 : m_count);
    }
}

void StateHandler_Event::Remove(float count) {
    if (!Active() || m_data_execute_state_event.m_ignoreCount) return;
    // The fraction is dropped here as well, so removing 0.9 takes nothing and 1.9 takes one stack.
    m_count = std::max(0, m_count - static_cast<int>(count));
    if (m_count == 0) {
        RemoveAll();
        return;
    }
    if (m_stateItem != nullptr) m_stateItem->set_Count(m_count);
}

void StateHandler_Event::RemoveAll() {
    if (!Active()) return;
    // Switching off comes before the reset, so listeners of the end event can still read the time
    // and stacks the state ended with.
    set_Active(false);
    m_duringTimer = 0;
    m_count = 0;
}

void StateHandler_Event::OnTick() {
    if (!Active() || m_data_execute_state_event.m_ignoreTime) return;
    m_duringTimer -= engine::Time::deltaTime();
    // A state with 0.01 seconds left ends on a 0.02 second frame; the overshoot is discarded.
    if (m_duringTimer <= 0) {
        RemoveAll();
        return;
    }
    if (m_stateItem != nullptr) m_stateItem->set_DuringTimer(m_duringTimer);
}

Tools::EventHelper::Event<>& StateHandler_Event::OnDeactive() {
    if (!m_onDeactive) m_onDeactive = std::make_unique<Tools::EventHelper::Event<>>();
    return *m_onDeactive;
}

void StateHandler_Event::OnEvent_Deactive() {
    // Dropped before it is raised: a listener that reads OnDeactive again gets a fresh event.
    if (std::unique_ptr<Tools::EventHelper::Event<>> onDeactive = std::move(m_onDeactive))
        onDeactive->Invoke();
}

void StateHandler_Event::OnValueChange(const ExecuteInfo::InvokeParams_ValueChange& invokeParams) {
    const auto& record = static_cast<const Data_State_Event_ValueChange&>(m_data_state_event);
    const Data::Enum_EventType_ValueChange::Group& group = record.m_eventGroup_valueChange;
    if (invokeParams.m_eventType != group.m_enum || !Active()) return;
    if (!group.Check_TypeIsOK(invokeParams) || !SkillPasses(group, invokeParams.m_info.m_data_skill)) return;
    Controller_Base& owner = *m_owner;
    Controller_Base* target = invokeParams.m_target;
    ExecuteInfo::Info info(invokeParams.m_info);
    // The formula and judge work with the piece that gave this state, while the rest of the record
    // describes the event being answered.
    info.m_slot_handler_armor = m_slot_handler_armor;
    info.m_memoryPosition = MemoryPosition(owner, target);
    // The judge comes before the roll here, so a refused event uses up no roll; OnExecute does it
    // the other way round.
    if (const std::shared_ptr<Data_Judge_Simple> judge = record.m_data_judge_simple.Get()) {
        if (!judge->GetResult(owner, target, info)) return;
    }
    const Data::Container_RandomFormula::RandomItem* item = nullptr;
    const auto* skill = dynamic_cast<const Data_Skill_Base*>(invokeParams.m_info.m_data_skill);
    if (!record.m_container_randomFormula.Get_Formula(skill, m_slot_handler_armor, item)) return;
    float value = 0;
    Data::FormulaHelper::GetContainerResult(item->m_container_formula, &owner, target, info, value);
    const Data::ValueChanger::ValueItem change(value, item->m_valueLimit);
    // The formula is evaluated once and its result queued per stack: a value of 10 with 3 stacks
    // queues three changes of 10, each with the same limit.
    for (int stack = 0; stack < m_count; ++stack)
        Data::ValueChanger::Enqueue(item->m_valueChangeType, change);
}

void StateHandler_Event::OnExecute(const ExecuteInfo::InvokeParams_Execute& invokeParams) {
    const auto& record = static_cast<const Data_State_Event_Execute&>(m_data_state_event);
    const Data::Enum_EventType_Execute::Group& group = record.m_eventGroup_execute;
    if (invokeParams.m_eventType != group.m_enum || !Active()) return;
    if (!group.Check_TypeIsOK(invokeParams) || !SkillPasses(group, invokeParams.m_data_skill)) return;
    const Container_RandomExecute::RandomItem* item = nullptr;
    // The roll comes before the judge because the judge is given a record that already names the
    // picked execute list.
    if (!record.m_container_randomExecute.Get_Execute(invokeParams.m_data_skill, m_slot_handler_armor, item))
        return;
    // A passed roll that picks nothing runs nothing and spends nothing.
    if (item == nullptr) return;
    Controller_Base& owner = *m_owner;
    Controller_Base* target = invokeParams.m_target;
    // A fresh record rather than a copy, since the type must be FromEvent whatever kind of run
    // raised the event; the event's details are then carried over one by one.
    ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromEvent);
    info.m_container_execute = &item->m_container_execute;
    info.m_skillHandler = invokeParams.m_skillHandler;
    info.m_data_skill = invokeParams.m_data_skill;
    info.m_generaterHandler = invokeParams.m_generaterHandler;
    info.m_state = invokeParams.m_state;
    info.m_float = invokeParams.m_float;
    info.m_slot_handler_armor = m_slot_handler_armor;
    info.m_memoryPosition = MemoryPosition(owner, target);
    if (const std::shared_ptr<Data_Judge_Simple> judge = record.m_data_judge_simple.Get()) {
        if (!judge->GetResult(owner, target, info)) return;
    }
    ExecuteHelper::Auto(owner, target, info);
    // Spent only after the run, so the list still sees the stack that paid for it. If the run
    // itself ended the state, Remove finds it inactive and does nothing.
    if (!m_data_execute_state_event.m_ignoreCount) Remove(1);
}

}  // namespace Quor
