/*
 * Turns an armour piece's event effects into closures hung on the player's two event hubs, one for
 * value changes and one for executes. Both closures run the same chain of early returns: event
 * code, skill filter, cooldown gate, then a condition and a random draw, whose order differs
 * between the two. Only an event that gets through the whole chain restarts the gate, so a
 * rejected one costs no cooldown. The gate lives in the timer shared with the caller, while the
 * player, piece and effect are held by plain address and must outlive the listener.
 */
#include "battle/loadout/ArmorEffectListeners.h"

#include "actor/components/ArmorTimer.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/Controller_Base.h"
#include "combat/execute/Container_RandomExecute.h"
#include "combat/execute/ExecuteHelper.h"
#include "combat/judges/Data_Judge_Simple.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/skills/SkillFilter.h"
#include "combat/skills/SkillHelper.h"
#include "data/armor_effects/Data_ArmorEffect_Event_Execute.h"
#include "data/armor_effects/Data_ArmorEffect_Event_ValueChange.h"
#include "data/formulas/FormulaHelper.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/rules/ValueChanger.h"
#include "foundation/tools/Listener.h"

namespace Quor::ArmorEffectListeners {
namespace {

// A group's skill filter; an empty holder is a new filter, which passes any skill.
template <class Group>
bool SkillPasses(const Group& group, const Data::SoDataBase* data_skill) {
    return SkillHelper::CheckFilter(data_skill, group.m_skillFilter.template As<SkillFilter>());
}

// An event without a target falls back to the player's own position, so the record always carries
// a usable point.
engine::Vector2 MemoryPosition(Controller_Base& player, Controller_Base* target) {
    return (target != nullptr ? *target : player).Position();
}

// The effect's condition with the player as owner; true when it has none.
bool JudgePasses(const engine::AssetRef<Data::SoDataBase>& judgeRef, Controller_Base& player,
                 Controller_Base* target, ExecuteInfo::Info& info) {
    // The local shared pointer keeps the record alive while its condition is evaluated through the
    // raw pointer below.
    const std::shared_ptr<Data::SoDataBase> record = judgeRef.Get();
    if (record == nullptr) return true;
    const auto* judge = dynamic_cast<const Data_Judge_Simple*>(record.get());
    // A record that is not a Data_Judge_Simple counts as passing, just like an empty reference.
    return judge == nullptr || judge->GetResult(player, target, info);
}

}  // namespace

// Here the condition is asked before the formula is drawn, so a failed condition uses up neither a
// draw nor the cooldown.
void Listen_ValueChange(Controller_Base& player, const Data::Slot_Handler_Armor& piece,
                        const Data::Data_ArmorEffect_Event_ValueChange& effect,
                        std::shared_ptr<ArmorTimer_Event_ValueChange> timer) {
    Controller_Base* owner = &player;
    const Data::Slot_Handler_Armor* armor = &piece;
    const Data::Data_ArmorEffect_Event_ValueChange* data = &effect;
    player.m_actorHandler_event->_onEvent_valueChange.AddListener_NonPersistent(
        Tools::Listener<ExecuteInfo::InvokeParams_ValueChange>::Callable(
            [owner, armor, data, timer](const ExecuteInfo::InvokeParams_ValueChange& invokeParams) {
                const Data::Enum_EventType_ValueChange::Group& group = data->m_eventGroup_valueChange;
                if (invokeParams.m_eventType != group.m_enum || !group.Check_TypeIsOK(invokeParams)) return;
                if (!SkillPasses(group, invokeParams.m_info.m_data_skill) || timer->m_cdTimer > 0) return;
                Controller_Base* target = invokeParams.m_target;
                // Works on a copy, so the piece and position written below stay out of the record
                // that the event itself carries.
                ExecuteInfo::Info info(invokeParams.m_info);
                info.m_slot_handler_armor = armor;
                info.m_memoryPosition = MemoryPosition(*owner, target);
                if (!JudgePasses(data->m_data_judge_simple, *owner, target, info)) return;
                const Data::Container_RandomFormula::RandomItem* item = nullptr;
                // Gives null when the event has no skill or its record is not a Data_Skill_Base;
                // the draw still runs with that null.
                const auto* skill = dynamic_cast<const Data_Skill_Base*>(invokeParams.m_info.m_data_skill);
                if (!data->m_container_randomFormula.Get_Formula(skill, armor, item) || item == nullptr)
                    return;
                // With m_cdTime 5 the timer becomes 5, and later events return at the gate test
                // until it is back at 0 or below; with 0 the gate stays open.
                timer->m_cdTimer = timer->m_cdTime;
                float value = 0;
                Data::FormulaHelper::GetContainerResult(item->m_container_formula, owner, target, info,
                                                        value);
                Data::ValueChanger::Enqueue(item->m_valueChangeType,
                                            Data::ValueChanger::ValueItem(value, item->m_valueLimit));
            }));
}

// Unlike the value-change listener, this one draws first and asks the condition afterwards,
// because the condition receives a record that already names the drawn list.
void Listen_Execute(Controller_Base& player, const Data::Slot_Handler_Armor& piece,
                    const Data::Data_ArmorEffect_Event_Execute& effect,
                    std::shared_ptr<ArmorTimer_Event_Execute> timer) {
    Controller_Base* owner = &player;
    const Data::Slot_Handler_Armor* armor = &piece;
    const Data::Data_ArmorEffect_Event_Execute* data = &effect;
    player.m_actorHandler_event->_onEvent_execute.AddListener_NonPersistent(
        Tools::Listener<ExecuteInfo::InvokeParams_Execute>::Callable(
            [owner, armor, data, timer](const ExecuteInfo::InvokeParams_Execute& invokeParams) {
                const Data::Enum_EventType_Execute::Group& group = data->m_eventGroup_execute;
                if (invokeParams.m_eventType != group.m_enum || !group.Check_TypeIsOK(invokeParams)) return;
                if (!SkillPasses(group, invokeParams.m_data_skill) || timer->m_cdTimer > 0) return;
                const auto* random = data->m_container_randomExecute.As<Container_RandomExecute>();
                if (random == nullptr) return;
                const Container_RandomExecute::RandomItem* item = nullptr;
                if (!random->Get_Execute(invokeParams.m_data_skill, armor, item) || item == nullptr) return;
                Controller_Base* target = invokeParams.m_target;
                // Built new rather than copied, so any field of the event that the run needs has
                // to be carried over by hand below.
                ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromEvent);
                // Points into the drawn item without copying it, so the effect's container must
                // stay in place during the run.
                info.m_container_execute = &item->m_container_execute;
                info.m_armorTimer_event_execute = timer.get();
                info.m_slot_handler_armor = armor;
                info.m_skillHandler = invokeParams.m_skillHandler;
                info.m_data_skill = invokeParams.m_data_skill;
                info.m_generaterHandler = invokeParams.m_generaterHandler;
                info.m_state = invokeParams.m_state;
                info.m_float = invokeParams.m_float;
                info.m_memoryPosition = MemoryPosition(*owner, target);
                // A failed condition leaves the gate as it was.
                if (!JudgePasses(data->m_data_judge_simple, *owner, target, info)) return;
                timer->m_cdTimer = timer->m_cdTime;
                // The run may end the gate's life (a rebuild inside it drops this listener): the timer is
                // held by this closure's copy for the call.
                std::shared_ptr<ArmorTimer_Event_Execute> keep = timer;
                // Keep this as the last statement: once the closure may be gone, its captures must
                // not be read again. Since the gate was restarted beforehand, a matching event
                // raised by the run itself is stopped at the gate test when m_cdTime is above 0.
                ExecuteHelper::Auto(*owner, target, info);
            }));
}

}  // namespace Quor::ArmorEffectListeners
