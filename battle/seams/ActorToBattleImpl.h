// ActorToBattle until the battle layer's spawning, HUD and loadouts land: the live lists are the spawn
// service's (the combat layer's searches read them through CombatToBattleImpl), the HUD operations reach the
// battle HUD; the map (the battle layer's) loads its tiles around the player and limits positions; the spawn
// service places summons; the player's level is the one the status store holds (1 before it is loaded) and
// the player's properties are rebuilt as a loadout without armour would; the player's picture is the
// signed-in account's avatar.
#pragma once

#include <functional>
#include <memory>

#include "actor/seams/ActorToBattle.h"

namespace Quor {

class ActorToBattleImpl final : public ActorToBattle {
  public:
    // The live lists are the game root's spawn service's (GameManager::SpawnHandler()): units and generated
    // objects join and leave them, disposed monsters leave its monster lists. Outside the scene "Game"
    // nothing is listed.
    void AddLiveActor(Controller_Base& actor) override;
    void RemoveLiveActor(Controller_Base& actor) override;
    const std::vector<Controller_Base*>& AllActors() override;
    void RemoveLiveMonster(Controller_Monster& monster, bool elite) override;
    void AddLiveGenerater(GeneraterHandler_Custom& generater) override;
    void RemoveLiveGenerater(GeneraterHandler_Custom& generater) override;
    // The spawn service's summon: a pooled summoned unit of the kind with the owner as master, placed three
    // body radii beside it with the summon animation, activated and with its abilities loaded.
    Controller_Summoned* AddSummoned(Controller_Base& owner, const Data_Actor_Summoned& data_actor_summoned,
                                     ExecuteInfo::Info& info) override;
    // ---- The battle HUD (UH_Battle): built on first use during a battle; outside a battle, before the HUD
    // exists, these do nothing (the joystick reads give a zero point and reach) ----
    void Update_SliderValue_LocalHealth(float currentHealth, float maxHealth) override;
    void Update_SliderValue_LocalEnergy(float currentEnergy, float maxEnergy) override;
    void Update_SliderValue_BossHealth(float currentHealth, float maxHealth) override;
    void Show_LockTarget(Controller_Base* target) override;
    void Update_SkillInteract() override;
    void Update_DashSlot(int index, DashSlotChange change, int seconds) override;
    void Show_Joystick(bool shown) override;
    void Update_JoystickBackground(engine::Vector2 position) override;
    void Update_JoystickHandle(engine::Vector2 position) override;
    engine::Vector2 Get_JoystickPoint(JoystickPoint point) override;
    float Get_JoystickHandleMaxDistance() override;
    // The battle HUD's body icons (battle/hud: StateItem_Control, StateItem_BodyRotate), from the pools
    // named after their classes.
    BodyIconHandle Get_BodyIcon(BodyIcon::Kind kind) override;
    // The current loadout's level once the game root's battle service is set up; before, the status store's.
    int PlayerLevel() override;
    // The current loadout's rebuild once the battle service is set up; before, components cleared, terms
    // reset, totals recomputed, defence limit 0.7: the player without armour.
    void UpdateProperty_LocalPlayer() override;
    // The current loadout's slot copy once the battle service is set up; before, none (and none for an
    // index outside 0..4).
    std::shared_ptr<Data::SoDataBase> LocalPlayerSkillCopy(int index) override;
    // The HUD's button of the slot (the HUD made during a battle, as for the bars); none outside a battle
    // before the HUD exists, or for an index outside 0..4.
    Slot_Battle* SkillButton(int index) override;
    void Bind_EmptySkillButton(Slot_Battle& slot_battle) override;
    // The game root's map loads the tiles around the player (nothing outside the scene "Game").
    void Update_MapLoader(const engine::Vector2& playerPos) override;
    // The map's circle limit.
    engine::Vector2 Get_LimitedPosition(const engine::Vector2& position) override;
    // The picture `headIcon` gives (the start-up sets it to the signed-in account's avatar); none without.
    std::shared_ptr<engine::Sprite> PlayerHeadIcon() override;

    std::function<std::shared_ptr<engine::Sprite>()> headIcon;
};

}  // namespace Quor
