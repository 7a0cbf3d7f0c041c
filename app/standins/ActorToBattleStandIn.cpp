#include "app/standins/ActorToBattleStandIn.h"

#include <algorithm>

#include "actor/kinds/Controller_LocalPlayer.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_LocalData.h"
#include "engine/render/Sprite.h"
#include "startup/StorePlatformHelper.h"

namespace quorapp {

void ActorToBattleStandIn::AddLiveActor(Quor::Controller_Base&) {}
void ActorToBattleStandIn::RemoveLiveActor(Quor::Controller_Base&) {}
void ActorToBattleStandIn::RemoveLiveMonster(Quor::Controller_Monster&, bool) {}
void ActorToBattleStandIn::Update_SliderValue_LocalHealth(float, float) {}
void ActorToBattleStandIn::Update_SliderValue_LocalEnergy(float, float) {}
void ActorToBattleStandIn::Update_SliderValue_BossHealth(float, float) {}
void ActorToBattleStandIn::Write_ToPlayer(AnalysisType_ToPlayer, Quor::Controller_Base&, float) {}
void ActorToBattleStandIn::Write_FromPlayer(AnalysisType_FromPlayer, Quor::Controller_Base&,
                                            Quor::Controller_Base&, const Quor::ExecuteInfo::Info&, float) {}

int ActorToBattleStandIn::PlayerLevel() {
    const auto* store = Quor::ConfigHelper::Get<Quor::Config_LocalData>(Quor::ConfigHelper::Store::LocalData);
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

void ActorToBattleStandIn::Update_MapLoader(const engine::Vector2&) {}

std::shared_ptr<engine::Sprite> ActorToBattleStandIn::PlayerHeadIcon() {
    return Quor::StorePlatformHelper::Avatar();
}

}  // namespace quorapp
