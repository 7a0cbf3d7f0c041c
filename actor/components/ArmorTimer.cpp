/*
 * Runs the clocks that decide when an armour effect may act. The base tick just counts a cooldown
 * down, and the two event timers inherit it unchanged, leaving it to others to test and restart
 * the gate. The timed effect replaces that tick with a full cycle of cooldown, judge and
 * execution, and starts its own cooldown again.
 */
#include "actor/components/ArmorTimer.h"

#include "actor/seams/ActorToCombat.h"
#include "actor/unit/Controller_Base.h"
#include "data/armor_effects/Data_ArmorEffect_Event_Execute.h"
#include "data/armor_effects/Data_ArmorEffect_Event_ValueChange.h"
#include "data/armor_effects/Data_ArmorEffect_TimeExecute.h"
#include "data/items/Slot_Handler_Armor.h"
#include "engine/core/Time.h"

namespace Quor {

float ArmorTimer_Base::FrameTime() {
    return engine::Time::deltaTime();
}

void ArmorTimer_Base::OnTick() {
    if (m_wearer == nullptr) return;
    // The last step may pass 0: 0.01 left and a frame of 0.02 leave -0.01, which counts as open
    // and is not lowered further.
    if (m_cdTimer > 0) m_cdTimer -= FrameTime();
}

ArmorTimer_TimeExecute::ArmorTimer_TimeExecute(
    const Data::Slot_Handler_Armor& slot_handler_armor,
    const Data::Data_ArmorEffect_TimeExecute& data_armorEffect_timeExecute)
    : ArmorTimer_Base(slot_handler_armor, data_armorEffect_timeExecute.m_commonValue_cdTime),
      m_data_armorEffect_timeExecute(&data_armorEffect_timeExecute) {}

void ArmorTimer_TimeExecute::OnTick() {
    Controller_Base* wearer = m_wearer;
    if (wearer == nullptr) return;
    const float frameTime = FrameTime();
    if (m_cdTimer > 0) {
        m_cdTimer -= frameTime;
        // When this frame ends the cooldown, the tick goes on to the judge at once instead of
        // waiting for the next one.
        if (m_cdTimer > 0) return;
    }
    m_checkTimer -= frameTime;
    if (m_checkTimer > 0) return;

    ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromArmor);
    info.m_container_execute = m_data_armorEffect_timeExecute->m_container_execute.get();
    info.m_slot_handler_armor = m_slot_handler_armor;
    info.m_memoryPosition = wearer->Position();

    ActorToCombat& combat = ActorToCombat::Get();
    if (const std::shared_ptr<Data::SoDataBase> judge =
            m_data_armorEffect_timeExecute->m_data_judge_simple.Get()) {
        if (!combat.JudgeSimple(*judge, *wearer, wearer, info)) {
            // The cooldown stays spent while the judge fails, so just this short wait stands
            // between tries.
            m_checkTimer = CHECK_INTERVAL;
            return;
        }
    }
    m_checkTimer = 0;
    // The full period is set, not added, so overshoot is dropped: with a period of 1 and frames of
    // 0.3, the next run comes on the fourth tick, after 1.2 seconds. Setting it before the run
    // means that a change the executes make to the clock is not overwritten.
    m_cdTimer = m_cdTime;
    combat.ExecuteAuto(*wearer, wearer, info);
}

ArmorTimer_Event_ValueChange::ArmorTimer_Event_ValueChange(
    const Data::Slot_Handler_Armor& slot_handler_armor,
    const Data::Data_ArmorEffect_Event_ValueChange& data_armorEffect_event_valueChange)
    : ArmorTimer_Base(slot_handler_armor, data_armorEffect_event_valueChange.m_commonValue_cdTime),
      m_data_armorEffect_event_valueChange(&data_armorEffect_event_valueChange) {}

ArmorTimer_Event_Execute::ArmorTimer_Event_Execute(
    const Data::Slot_Handler_Armor& slot_handler_armor,
    const Data::Data_ArmorEffect_Event_Execute& data_armorEffect_event_execute)
    : ArmorTimer_Base(slot_handler_armor, data_armorEffect_event_execute.m_commonValue_cdTime),
      m_data_armorEffect_event_execute(&data_armorEffect_event_execute) {}

}  // namespace Quor
