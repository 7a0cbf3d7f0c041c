/*
 * Serves the actor layer's battle calls from the parts that are present. Live actors go into a
 * list, summons come from a pool and are placed through the map's position limit, and the level
 * and picture are read from the local store and the account. Slider updates and monster removal do
 * nothing.
 */
#include "app/standins/ActorToBattleStandIn.h"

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
#include "startup/StorePlatformHelper.h"

namespace quorapp {

void ActorToBattleStandIn::AddLiveActor(Quor::Controller_Base& actor) {
    m_liveActors.Add(actor);
}
void ActorToBattleStandIn::RemoveLiveActor(Quor::Controller_Base& actor) {
    m_liveActors.Remove(actor);
}
// Leaves the live list alone; an actor leaves it through RemoveLiveActor.
void ActorToBattleStandIn::RemoveLiveMonster(Quor::Controller_Monster&, bool) {}

Quor::Controller_Summoned* ActorToBattleStandIn::AddSummoned(
    Quor::Controller_Base& owner, const Quor::Data_Actor_Summoned& data_actor_summoned,
    Quor::ExecuteInfo::Info&) {
    // The unit holds its kind shared: the registry's entry when the kind is registered, else a view of the
    // record, which the summon step that names it keeps loaded.
    std::shared_ptr<const Quor::Data_Actor_Summoned> data;
    // The registry may be null. A name match is not enough: the entry must be the very object
    // passed in, or the unit would run on a different record of the same name.
    if (const auto* registry = Quor::ActorSetup::m_dict_allSummoned()) {
        std::shared_ptr<Quor::Data_Actor_Summoned> found = registry->Find(data_actor_summoned.m_name);
        if (found.get() == &data_actor_summoned) data = found;
    }
    // This shared_ptr has an empty owner: it points at the record but neither counts nor deletes
    // it, so the record must outlive the unit's use of it.
    if (!data)
        data =
            std::shared_ptr<const Quor::Data_Actor_Summoned>(std::shared_ptr<void>(), &data_actor_summoned);
    auto* summoned = Quor::Tools::BundlePool::Get<Quor::Controller_Summoned>();
    summoned->set_Data_Actor(std::move(data));
    summoned->set_Master(&owner);
    // Beside the master at three times its body radius, as the spawn service places a summon; without the
    // map's spawn points the side is fixed.
    const engine::Vector2 offset{3 * owner.BodyRadius(), 0};
    // With a body radius of 0.5 and the master at (10, 4), the requested point is (11.5, 4), which
    // the map limit may then move.
    summoned->Active(Get_LimitedPosition(owner.Position() + offset));
    summoned->Load_AllAbilities();
    return summoned;
}
void ActorToBattleStandIn::Update_SliderValue_LocalHealth(float, float) {}
void ActorToBattleStandIn::Update_SliderValue_LocalEnergy(float, float) {}
void ActorToBattleStandIn::Update_SliderValue_BossHealth(float, float) {}

int ActorToBattleStandIn::PlayerLevel() {
    const auto* store = Quor::ConfigHelper::Get<Quor::Config_LocalData>(Quor::ConfigHelper::Store::LocalData);
    // Never returns less than 1: a missing store gives 1, and so does a stored 0.
    return store != nullptr ? std::max(1, store->PlayerLevel()) : 1;
}

void ActorToBattleStandIn::UpdateProperty_LocalPlayer() {
    Quor::Controller_LocalPlayer* player = Quor::Controller_LocalPlayer::Existing();
    if (player == nullptr) return;
    player->ClearHandlersData();
    player->Initial_PropertyValue();
    player->Update_PropertyTotalValue();
    player->set_Defence_UpLimit(0.7f);
}

// Does nothing while no game manager exists, since the map handler is reached through it.
void ActorToBattleStandIn::Update_MapLoader(const engine::Vector2& playerPos) {
    if (Quor::GameManager::Instance() == nullptr) return;
    Quor::GameManager::MapHandler().Update_MapLoader(playerPos);
}

engine::Vector2 ActorToBattleStandIn::Get_LimitedPosition(const engine::Vector2& position) {
    // The map handler edits its argument in place, so it gets a copy and the caller's position
    // stays unchanged.
    engine::Vector2 limited = position;
    Quor::MapHandler::Get_LimitedPosition(limited);
    return limited;
}

std::shared_ptr<engine::Sprite> ActorToBattleStandIn::PlayerHeadIcon() {
    return Quor::StorePlatformHelper::Avatar();
}

}  // namespace quorapp
