// ActorToBattle until the battle layer lands: no actor is listed, no HUD bar drawn, no statistic counted and
// no map tile loaded; the player's level is the one the status store holds (1 before it is loaded) and the
// player's properties are rebuilt as a loadout without armour would; the player's picture is the signed-in
// account's avatar.
#pragma once

#include "actor/seams/ActorToBattle.h"

namespace quorapp {

class ActorToBattleStandIn final : public Quor::ActorToBattle {
  public:
    void AddLiveActor(Quor::Controller_Base& actor) override;
    void RemoveLiveActor(Quor::Controller_Base& actor) override;
    void RemoveLiveMonster(Quor::Controller_Monster& monster, bool elite) override;
    void Update_SliderValue_LocalHealth(float currentHealth, float maxHealth) override;
    void Update_SliderValue_LocalEnergy(float currentEnergy, float maxEnergy) override;
    void Update_SliderValue_BossHealth(float currentHealth, float maxHealth) override;
    void Write_ToPlayer(AnalysisType_ToPlayer analysisType, Quor::Controller_Base& analysisTarget,
                        float addValue) override;
    void Write_FromPlayer(AnalysisType_FromPlayer analysisType, Quor::Controller_Base& source,
                          Quor::Controller_Base& analysisTarget, const Quor::ExecuteInfo::Info& info,
                          float addValue) override;
    int PlayerLevel() override;
    // Components cleared, terms reset, totals recomputed, defence limit 0.7: the player without armour.
    void UpdateProperty_LocalPlayer() override;
    void Update_MapLoader(const engine::Vector2& playerPos) override;
    std::shared_ptr<engine::Sprite> PlayerHeadIcon() override;
};

}  // namespace quorapp
