#include "actor/components/ActorHandler_Summon.h"

#include <algorithm>
#include <limits>

#include "actor/events/ActorHandler_Event.h"
#include "actor/kinds/Controller_Summoned.h"
#include "actor/records/Data_Actor_Summoned.h"
#include "actor/seams/ActorToBattle.h"
#include "actor/statistics/AnalysisHandler.h"
#include "actor/unit/Controller_Base.h"
#include "data/rules/MathHelper.h"
#include "foundation/game/GameManager.h"
#include "foundation/tools/Listener.h"

namespace Quor {

void ActorHandler_Summon::Add(const Data_Actor_Summoned& data_actor_summoned, ExecuteInfo::Info& info) {
    SummonItem& item = m_dict_summoned[&data_actor_summoned];

    float maximum = data_actor_summoned.m_maxNumber;
    m_owner->m_actorHandler_event->ToValueChange(
        ExecuteInfo::InvokeParams_ValueChange(ExecuteInfo::ValueChangeType::召唤数量上限, nullptr, info),
        Data::MathHelper::RoundType::Ceil, 1, std::numeric_limits<float>::max(), maximum, true);

    const float count = static_cast<float>(item.m_list.size());
    item.m_maxNumber = maximum;
    item.m_beFulled = maximum <= count + 1;
    // One unit at most leaves per call: lowering the cap below the living count does not thin the kind out.
    if (maximum < count + 1 && !item.m_list.empty()) {
        const ActorHandle oldest = item.m_list.front();
        if (Controller_Base* unit = oldest.Get()) {
            unit->m_actorHandler_event->ToRecycle();
        } else {
            item.m_list.erase(item.m_list.begin());
        }
        // The recycled unit's removal measured the flag without the unit about to come.
        item.m_beFulled = maximum <= count + 1;
    }

    Controller_Summoned* summoned = ActorToBattle::Get().AddSummoned(*m_owner, data_actor_summoned, info);
    if (summoned == nullptr) return;
    item.m_list.emplace_back(summoned);
    // The unit leaves the list when its life ends, while this owner is still in the life that summoned it.
    const ActorHandle ownerLife(m_owner);
    summoned->m_actorHandler_event->_onDispose.AddListener_NonPersistent(
        Tools::Listener<>::Callable([ownerLife, summoned] {
            Controller_Base* owner = ownerLife.Get();
            if (owner != nullptr && owner->m_actorHandler_summon)
                owner->m_actorHandler_summon->Remove(*summoned);
        }));

    m_owner->m_actorHandler_event->ToExecute(
        ExecuteInfo::InvokeParams_Execute(ExecuteInfo::ExecuteEventType::召唤后, summoned, info));
    GameManager::AnalysisHandler().Write_ToPlayer(AnalysisHandler::AnalysisType_ToPlayer::玩家的召唤物数量,
                                                  *m_owner, 1);
}

void ActorHandler_Summon::Remove(const Controller_Summoned& controller_summoned) {
    auto found = m_dict_summoned.find(controller_summoned.Data_Actor().get());
    // A unit whose data was changed after its summon is looked for in every kind.
    auto removeFrom = [&controller_summoned](SummonItem& item) {
        const auto erased = std::erase_if(item.m_list, [&controller_summoned](const ActorHandle& handle) {
            return handle.Unit() == &controller_summoned;
        });
        if (erased > 0) item.m_beFulled = item.m_maxNumber <= static_cast<float>(item.m_list.size());
    };
    if (found != m_dict_summoned.end()) {
        removeFrom(found->second);
        return;
    }
    for (auto& [kind, item] : m_dict_summoned) removeFrom(item);
}

int ActorHandler_Summon::AllCount() const {
    int count = 0;
    for (const auto& [kind, item] : m_dict_summoned) count += static_cast<int>(item.m_list.size());
    return count;
}

}  // namespace Quor
