#include "combat/states/StateHandler_OnlyCount.h"

#include <cmath>
#include <limits>

#include "actor/events/ActorHandler_Event.h"
#include "actor/statistics/AnalysisHandler.h"
#include "actor/unit/Controller_Base.h"
#include "combat/states/OnlyCountCodes.h"
#include "combat/states/StateItem_Base.h"
#include "data/rules/MathHelper.h"
#include "foundation/assets/AssetsHelper.h"
#include "foundation/game/GameManager.h"

namespace Quor {
namespace {

using Round = Data::MathHelper::RoundType;
constexpr float kLargest = std::numeric_limits<float>::max();

// One value change of a gain: no rounding, at least 1, no memory.
void GainValueChange(Controller_Base& on, ExecuteInfo::ValueChangeType code, Controller_Base* target,
                     const ExecuteInfo::Info& info, float& value) {
    on.m_actorHandler_event->ToValueChange(ExecuteInfo::InvokeParams_ValueChange(code, target, info),
                                           Round::Origin, 1, kLargest, value, false);
}

}  // namespace

std::shared_ptr<engine::Sprite> StateHandler_OnlyCount::StateSprite() const {
    return AssetsHelper::GetSprite_FromAtlas(AssetsHelper::Atlas::战斗场景_UI,
                                             OnlyCountCodes::NameOf(m_stateType));
}

void StateHandler_OnlyCount::Add(Controller_Base* source, const ExecuteInfo::Info& info, float addCount) {
    const OnlyCountCodes::Row& row = OnlyCountCodes::RowOf(m_stateType);
    Controller_Base& owner = *m_owner;

    // 1. The HUD icon: only the player's unit and the boss show state icons.
    if (m_stateItem == nullptr) {
        const auto type = owner._ActorType();
        if (type == Controller_Base::ActorType::LocalPlayer || type == Controller_Base::ActorType::Boss) {
            m_stateItem = StateItem_Base::Get_StateItem(*this, StateSprite());
        }
    }

    // 2. The value changes of the gain, each seeing the count the one before left.
    ExecuteInfo::Info stateInfo(info);
    stateInfo.m_state = this;
    GainValueChange(owner, row.ValueChange(0), source, stateInfo, addCount);
    GainValueChange(owner, row.ValueChange(1), source, stateInfo, addCount);
    if (source != nullptr) {
        GainValueChange(*source, row.ValueChange(2), &owner, stateInfo, addCount);
        GainValueChange(*source, row.ValueChange(3), &owner, stateInfo, addCount);
    }
    owner.m_actorHandler_event->ToMemoryValue(row.ValueChange(0), addCount);
    owner.m_actorHandler_event->ToMemoryValue(row.ValueChange(1), addCount);
    AnalysisHandler& analysis = GameManager::AnalysisHandler();
    analysis.Write_ToPlayer(static_cast<AnalysisHandler::AnalysisType_ToPlayer>(row.toPlayer), owner,
                            addCount);
    if (source != nullptr) {
        source->m_actorHandler_event->ToMemoryValue(row.ValueChange(2), addCount);
        source->m_actorHandler_event->ToMemoryValue(row.ValueChange(3), addCount);
        analysis.Write_FromPlayer(static_cast<AnalysisHandler::AnalysisType_FromPlayer>(row.fromPlayer),
                                  *source, owner, stateInfo, addCount);
    }

    // 3-5. In force, the stacks rounded up, the kind's reaction.
    set_Active(true);
    m_count += static_cast<int>(std::ceil(addCount));
    OnEventAdd(source, info);

    // 6. The execute events, unless an event-triggered state's run gave the stacks.
    if (info.m_executeType != ExecuteInfo::Info::ExecuteType::FromEvent) {
        stateInfo.m_float = addCount;
        owner.m_actorHandler_event->ToExecute(
            ExecuteInfo::InvokeParams_Execute(row.Execute(0), source, stateInfo));
        owner.m_actorHandler_event->ToExecute(
            ExecuteInfo::InvokeParams_Execute(row.Execute(1), source, stateInfo));
        if (source != nullptr) {
            source->m_actorHandler_event->ToExecute(
                ExecuteInfo::InvokeParams_Execute(row.Execute(2), &owner, stateInfo));
            source->m_actorHandler_event->ToExecute(
                ExecuteInfo::InvokeParams_Execute(row.Execute(3), &owner, stateInfo));
        }
    }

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
