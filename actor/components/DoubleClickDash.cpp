/*
 * Turns pairs of quick touches into dashes or teleports paid for with rechargeable charges.
 * TryDash spends a charge and OnTick restores it; both share the ready count, the recharge timer
 * and the tap window. Ready charges fill the low indices, so the ready count is also the index of
 * the slot that is recharging, and each HUD write depends on whether it comes before or after the
 * count changes.
 */
#include "actor/components/DoubleClickDash.h"

#include <algorithm>
#include <cmath>

#include "actor/components/ActorHandler_ExecuteTransfer.h"
#include "actor/components/ActorHandler_Motion.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/seams/ActorToBattle.h"
#include "actor/unit/Controller_Base.h"
#include "engine/core/Time.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/TutorialStep.h"
#include "foundation/tools/Listener.h"

namespace Quor {

namespace {

// A slot change, only for the HUD's slots.
void UpdateSlot(int index, ActorToBattle::DashSlotChange change, int seconds = 0) {
    if (index < 0 || index >= ActorToBattle::kDashSlotCount) return;
    ActorToBattle::Get().Update_DashSlot(index, change, seconds);
}

}  // namespace

DoubleClickDash::DoubleClickDash(Controller_Base* owner) : m_owner(owner) {
    m_data_dash.m_type = Data_Motion::Type::冲刺;
    m_data_dash.m_contactActive = true;
    // Persistent: the hub's clearing at each disposal leaves it, and the dash goes only with the unit,
    // whose hub goes right after it.
    m_owner->m_actorHandler_event->_onTick_motion.AddListener_Persistent(
        Tools::Listener<>(this, &DoubleClickDash::OnTick));
}

void DoubleClickDash::Set_DashCount(int count, float dashTime) {
    m_dashMaxCount = std::clamp(count, 0, ActorToBattle::kDashSlotCount);
    m_dashLeftCount = m_dashMaxCount;
    m_dashTime = dashTime;
    m_dashTimer = 0;
}

void DoubleClickDash::TryDash(engine::Vector2 destination) {
    if (m_doubleClickTimer <= 0) {
        m_doubleClickTimer = kDoubleClickTime;
        return;
    }
    if (m_dashLeftCount <= 0 || m_owner->Ban_PositiveMotion()) return;

    // Must be read before the decrement: only a dash from full starts the timer, while a later one
    // leaves the running recharge its remaining time.
    const bool wasFull = m_dashLeftCount >= m_dashMaxCount;
    --m_dashLeftCount;
    UpdateSlot(m_dashLeftCount, ActorToBattle::DashSlotChange::Show);
    if (wasFull) {
        m_dashTimer = m_dashTime;
    } else {
        // The countdown moves down one slot. With 3 charges and 2 ready, a dash leaves 1: slot 1
        // is shown and slot 2, which carried the countdown, loses its text.
        UpdateSlot(m_dashLeftCount + 1, ActorToBattle::DashSlotChange::ClearText);
    }

    ActorHandler_Motion& motion = *m_owner->m_actorHandler_motion;
    if (m_owner->m_actorHandler_executeTransfer->DashTransfer_Current ==
        ActorHandler_ExecuteTransfer::DashTransfer::ToTeleport) {
        motion.传送(destination);
    } else {
        const engine::Vector2 position = m_owner->Position();
        motion.冲刺(nullptr, m_data_dash, {destination.x - position.x, destination.y - position.y});
    }
    GameManager::EventHandler()._onEvent_tutorialStep.Invoke(TutorialStep::尝试冲刺);
}

void DoubleClickDash::OnTick() {
    const float deltaTime = engine::Time::deltaTime();
    // Runs before the early return below, so the tap window also expires while all charges are
    // ready.
    if (m_doubleClickTimer > 0) m_doubleClickTimer -= deltaTime;
    if (m_dashLeftCount >= m_dashMaxCount) return;

    m_dashTimer -= deltaTime;
    // Rounded up, so 2.3 seconds left reads 3.
    UpdateSlot(m_dashLeftCount, ActorToBattle::DashSlotChange::Countdown,
               static_cast<int>(std::ceil(m_dashTimer)));
    if (m_dashTimer > 0) return;

    // Hidden before the increment, while the count still names the slot that has just recharged.
    UpdateSlot(m_dashLeftCount, ActorToBattle::DashSlotChange::Hide);
    ++m_dashLeftCount;
    if (m_dashLeftCount < m_dashMaxCount) {
        UpdateSlot(m_dashLeftCount, ActorToBattle::DashSlotChange::Show);
        m_dashTimer = m_dashTime;
    }
}

}  // namespace Quor
