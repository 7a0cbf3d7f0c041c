// ActorToBattle until the battle layer's spawning, HUD and loadouts land: the live actors are listed (for
// the combat layer's searches, through CombatToBattleImpl), no HUD bar is drawn; the map (the battle
// layer's) loads its tiles around the player and limits positions; a summon is taken from its pool and
// placed beside its master; the
// player's level is the one the status store holds (1 before it is loaded) and the player's properties are
// rebuilt as a loadout without armour would; the player's picture is the signed-in account's avatar.
#pragma once

#include <functional>
#include <memory>

#include "actor/seams/ActorToBattle.h"
#include "battle/seams/CombatToBattleImpl.h"

namespace Quor {

class ActorToBattleImpl final : public ActorToBattle {
  public:
    // The units reported alive, in the order they joined.
    LiveActorList& LiveActors() { return m_liveActors; }
    void AddLiveActor(Controller_Base& actor) override;
    void RemoveLiveActor(Controller_Base& actor) override;
    const std::vector<Controller_Base*>& AllActors() override { return m_liveActors.Actors(); }
    void RemoveLiveMonster(Controller_Monster& monster, bool elite) override;
    // A pooled summoned unit of the kind with the owner as master, activated three body radii beside it
    // (kept on the battlefield) with its abilities loaded, as the spawn service does without its arrival
    // animation.
    Controller_Summoned* AddSummoned(Controller_Base& owner, const Data_Actor_Summoned& data_actor_summoned,
                                     ExecuteInfo::Info& info) override;
    void Update_SliderValue_LocalHealth(float currentHealth, float maxHealth) override;
    void Update_SliderValue_LocalEnergy(float currentEnergy, float maxEnergy) override;
    void Update_SliderValue_BossHealth(float currentHealth, float maxHealth) override;
    int PlayerLevel() override;
    // Components cleared, terms reset, totals recomputed, defence limit 0.7: the player without armour.
    void UpdateProperty_LocalPlayer() override;
    // The game root's map loads the tiles around the player (nothing outside the scene "Game").
    void Update_MapLoader(const engine::Vector2& playerPos) override;
    // The map's circle limit.
    engine::Vector2 Get_LimitedPosition(const engine::Vector2& position) override;
    // The picture `headIcon` gives (the start-up sets it to the signed-in account's avatar); none without.
    std::shared_ptr<engine::Sprite> PlayerHeadIcon() override;

    std::function<std::shared_ptr<engine::Sprite>()> headIcon;

  private:
    LiveActorList m_liveActors;
};

}  // namespace Quor
