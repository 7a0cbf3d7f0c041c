/*
 * Keeps a plain counter with an optional time limit on a unit; it has no reaction of its own.
 * Create makes the handler and, for steps with time, hooks OnTick to the owner's hub. Add
 * refreshes the time and raises the count, while a spent timer or an emptied count leads to
 * RemoveAll, after which the handler can be gained again.
 */
#include "combat/states/StateHandler_Note.h"

#include <algorithm>

#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/Controller_Base.h"
#include "combat/states/StateItem_Base.h"
#include "combat/steps/Data_Execute_State_Note.h"
#include "engine/core/Time.h"
#include "foundation/tools/Listener.h"

namespace Quor {
namespace {
constexpr char kTickTag = 0;
}

std::shared_ptr<StateHandler_Note> StateHandler_Note::Create(const Data_Execute_State_Note& step,
                                                             Controller_Base* owner) {
    auto handler = std::make_shared<StateHandler_Note>(step, owner);
    if (!step.m_ignoreTime) {
        handler->m_ticking = true;
        // Held weakly so that the hub does not keep a dropped handler alive.
        std::weak_ptr<StateHandler_Note> weak = handler;
        owner->m_actorHandler_event->_onTick_state.AddListener_NonPersistent(
            Tools::Listener<>::Keyed(handler.get(), &kTickTag, [weak] {
                if (std::shared_ptr<StateHandler_Note> self = weak.lock()) self->OnTick();
            }));
    }
    return handler;
}

StateHandler_Note::StateHandler_Note(const Data_Execute_State_Note& step, Controller_Base* owner)
    : StateHandler_Base(owner, StateProperty::特殊), m_data_execute_state_note(step) {}

StateHandler_Note::~StateHandler_Note() {
    // Only a handler that subscribed has a listener to take back, and the hub may already be gone.
    if (!m_ticking || !m_owner->m_actorHandler_event) return;
    m_owner->m_actorHandler_event->_onTick_state.RemoveListener_NonPersistent(
        Tools::Listener<>::Keyed(this, &kTickTag, [] {}));
}

void StateHandler_Note::Add(float time, float count, const ExecuteInfo::Info& info) {
    const Data_Execute_State_Note& step = m_data_execute_state_note;
    if (m_stateItem == nullptr && OwnerShowsIcons())
        m_stateItem = StateItem_Base::Get_StateItem(*this, info.Get_SourceIcon());
    set_Active(true);
    m_duringTimer = step.m_ignoreTime ? 1.0f : time;
    // The wide sum avoids overflow before the cap: 8 held plus 5 under a limit of 10 gives 13,
    // stored as 10.
    const long long sum = static_cast<long long>(m_count) + static_cast<long long>(count);
    m_count = static_cast<int>(std::min<long long>(sum, step.m_maxCount));
    if (m_stateItem != nullptr) {
        m_stateItem->set_DuringTimer(step.m_ignoreTime ? 0.0f : m_duringTimer);
        m_stateItem->set_Count(m_count);
    }
}

void StateHandler_Note::Remove(float count) {
    if (!Active()) return;
    m_count = std::max(0, m_count - static_cast<int>(count));
    if (m_count == 0) {
        RemoveAll();
        return;
    }
    if (m_stateItem != nullptr) m_stateItem->set_Count(m_count);
}

void StateHandler_Note::RemoveAll() {
    if (!Active()) return;
    // Must precede the reset: it clears the active flag and disposes the icon, so zeroing needs no
    // icon update.
    set_Active(false);
    m_duringTimer = 0;
    m_count = 0;
}

void StateHandler_Note::OnTick() {
    if (!Active() || m_data_execute_state_note.m_ignoreTime) return;
    m_duringTimer -= engine::Time::deltaTime();
    if (m_duringTimer <= 0) {
        RemoveAll();
        return;
    }
    if (m_stateItem != nullptr) m_stateItem->set_DuringTimer(m_duringTimer);
}

}  // namespace Quor
