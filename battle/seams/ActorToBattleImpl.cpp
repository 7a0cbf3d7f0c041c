#include "battle/seams/ActorToBattleImpl.h"

#include <algorithm>

#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/kinds/Controller_Summoned.h"
#include "actor/records/ActorSetup.h"
#include "actor/records/Data_Actor_Summoned.h"
#include "battle/map/MapHandler.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_LocalData.h"
#include "engine/render/Sprite.h"
#include "foundation/game/GameManager.h"
#include "foundation/tools/BundlePool.h"

namespace Quor {

void ActorToBattleImpl::AddLiveActor(Controller_Base& actor) {
    m_liveActors.Add(actor);
}
void ActorToBattleImpl::RemoveLiveActor(Controller_Base& actor) {
    m_liveActors.Remove(actor);
}
void ActorToBattleImpl::RemoveLiveMonster(Controller_Monster&, bool) {}

Controller_Summoned* ActorToBattleImpl::AddSummoned(Controller_Base& owner,
                                                    const Data_Actor_Summoned& data_actor_summoned,
                                                    ExecuteInfo::Info&) {
    // The unit holds its kind shared: the registry's entry when the kind is registered, else a view of the
    // record, which the summon step that names it keeps loaded.
    std::shared_ptr<const Data_Actor_Summoned> data;
    if (const auto* registry = ActorSetup::m_dict_allSummoned()) {
        std::shared_ptr<Data_Actor_Summoned> found = registry->Find(data_actor_summoned.m_name);
        if (found.get() == &data_actor_summoned) data = found;
    }
    if (!data)
        data = std::shared_ptr<const Data_Actor_Summoned>(std::shared_ptr<void>(), &data_actor_summoned);
    auto* summoned = Tools::BundlePool::Get<Controller_Summoned>();
    summoned->set_Data_Actor(std::move(data));
    summoned->set_Master(&owner);
    // Beside the master at three times its body radius, as the spawn service places a summon; without the
    // map's spawn points the side is fixed.
    const engine::Vector2 offset{3 * owner.BodyRadius(), 0};
    summoned->Active(Get_LimitedPosition(owner.Position() + offset));
    summoned->Load_AllAbilities();
    return summoned;
}
void ActorToBattleImpl::Update_SliderValue_LocalHealth(float, float) {}
void ActorToBattleImpl::Update_SliderValue_LocalEnergy(float, float) {}
void ActorToBattleImpl::Update_SliderValue_BossHealth(float, float) {}

int ActorToBattleImpl::PlayerLevel() {
    const auto* store = ConfigHelper::Get<Config_LocalData>(ConfigHelper::Store::LocalData);
    return store != nullptr ? std::max(1, store->PlayerLevel()) : 1;
}

void ActorToBattleImpl::UpdateProperty_LocalPlayer() {
    Controller_LocalPlayer* player = Controller_LocalPlayer::Existing();
    if (player == nullptr) return;
    player->ClearHandlersData();
    player->Initial_PropertyValue();
    player->Update_PropertyTotalValue();
    player->set_Defence_UpLimit(0.7f);
}

void ActorToBattleImpl::Update_MapLoader(const engine::Vector2& playerPos) {
    if (GameManager::Instance() == nullptr) return;
    GameManager::MapHandler().Update_MapLoader(playerPos);
}

engine::Vector2 ActorToBattleImpl::Get_LimitedPosition(const engine::Vector2& position) {
    engine::Vector2 limited = position;
    MapHandler::Get_LimitedPosition(limited);
    return limited;
}

std::shared_ptr<engine::Sprite> ActorToBattleImpl::PlayerHeadIcon() {
    return headIcon ? headIcon() : nullptr;
}

}  // namespace Quor
