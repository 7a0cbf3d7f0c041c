#include "combat/states/StateHandler_OnlyCount.h"

#include <cmath>

#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/Controller_Base.h"
#include "combat/states/OnlyCountCodes.h"
#include "combat/states/StateGainHelper.h"
#include "combat/states/StateItem_Base.h"
#include "foundation/assets/AssetsHelper.h"

namespace Quor {

std::shared_ptr<engine::Sprite> StateHandler_OnlyCount::StateSprite() const {
    return AssetsHelper::GetSprite_FromAtlas(AssetsHelper::Atlas::战斗场景_UI,
                                             OnlyCountCodes::NameOf(m_stateType));
}

void StateHandler_OnlyCount::Add(Controller_Base* source, const ExecuteInfo::Info& info, float addCount) {
    const OnlyCountCodes::Row& row = OnlyCountCodes::RowOf(m_stateType);
    Controller_Base& owner = *m_owner;

    // 1. The HUD icon: only the player's unit and the boss show state icons.
    if (m_stateItem == nullptr && OwnerShowsIcons())
        m_stateItem = StateItem_Base::Get_StateItem(*this, StateSprite());

    // 2. The value changes of the gain, each seeing the count the one before left.
    ExecuteInfo::Info stateInfo(info);
    stateInfo.m_state = this;
    StateGainHelper::ChangeValue(owner, source, stateInfo, row.valueChange, row.toPlayer, row.fromPlayer, 1,
                                 addCount);

    // 3-5. In force, the stacks rounded up, the kind's reaction.
    set_Active(true);
    m_count += static_cast<int>(std::ceil(addCount));
    OnEventAdd(source, info);

    // 6. The execute events, unless an event-triggered state's run gave the stacks.
    StateGainHelper::RaiseExecutes(owner, source, stateInfo, row.execute, addCount);

    // 7. The icon, if the state still holds one (a listener may have ended it).
    ShowCount();
}

void StateHandler_OnlyCount::Remove(float removeCount) {
    if (!Active()) return;
    const int taken = std::max(0, static_cast<int>(std::ceil(removeCount)));
    const int before = m_count;
    m_count = std::max(0, m_count - taken);
    if (taken >= before) {
        RemoveAll();
        return;
    }
    ShowCount();
}

void StateHandler_OnlyCount::RemoveAll() {
    if (!Active()) return;
    set_Active(false);
    m_count = 0;
    const bool negative = OnlyCountCodes::RowOf(m_stateType).Negative();
    m_owner->m_actorHandler_event->ToExecute(
        ExecuteInfo::InvokeParams_Execute(negative ? ExecuteInfo::ExecuteEventType::当自身某负面状态结束时
                                                   : ExecuteInfo::ExecuteEventType::当自身某增益状态结束时,
                                          m_owner, ExecuteInfo::Info::m_nullInfo));
}

void StateHandler_OnlyCount::ShowCount() {
    if (m_stateItem != nullptr) m_stateItem->set_Count(m_count);
}

}  // namespace Quor
