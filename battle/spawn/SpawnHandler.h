// The spawning service (GameManager::SpawnHandler()): one battle's population, timer and stage progress.
//
// It keeps the lists the rest of the battle reads (every live unit, every live custom generated object, the
// live common and elite monsters), the 300-second battle timer, the stage progress that kills fill, and
// brings monsters by the rules of "CFG_刷怪" (Data_Config_Spawn): start waves, a timed rule and a low-count
// refill, each monster of a class drawn by weight among the classes with regular spawns left (control and
// support ones also under their caps), made 2 s after its spawn animation; some become elites. Full progress
// brings the boss and stops regular spawning. Summons are placed beside their masters with their own
// animation; the tutorial, the free test and the skill demonstration place units at once (the _Custom
// operations). The battle flow calls Initial at the start and Close at the stop; units report themselves
// alive and dead through ActorToBattle, which reaches these lists.
//
// Every unit comes from its class's pool and every animation from its location's pool. Per spawn the only
// subscriptions are the monster's removable death listener; the pending animations are held in a slot table,
// so a spawn, a creation and a clear cost the same however many are pending. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "actor/records/Data_Actor_Monster.h"
#include "battle/spawn/Data_Config_Spawn.h"
#include "battle/spawn/LiveList.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/tools/EnumNames.h"

namespace engine {
class GameObject;
}

namespace Quor {

class Controller_Base;
class Controller_Boss;
class Controller_Monster;
class Controller_Summoned;
class Data_Actor_Boss;
class Data_Actor_Summoned;
class Data_Characteristic_Base;
class GeneraterHandler_Custom;

class SpawnHandler {
  public:
    // Who asks for a monster: the regular rules, or a special operation (a trait's spawn).
    enum class SpawnType : std::uint8_t { 常规刷怪 = 0, 特性刷怪 = 1 };
    friend constexpr auto QuorEnumMembers(SpawnType) {
        return std::array{QUOR_ENUM_MEMBER(SpawnType, 常规刷怪), QUOR_ENUM_MEMBER(SpawnType, 特性刷怪)};
    }

    static constexpr float TIME_SPAWN_MONSTER = 2.0f;   // spawn animation to monster (and boss), scaled s
    static constexpr float TIME_SUMMON_RECOVER = 1.1f;  // how long the summon animation shows, scaled s
    static constexpr float GAME_TIME = 300;             // the battle timer at the start, s
    static constexpr const char* kSpawnAnimationLocation = "刷怪动画";
    static constexpr const char* kSummonAnimationLocation = "召唤";

    // The battle's picks, made by Initial.
    struct SpawnActorConfig {
        std::vector<std::shared_ptr<Data_Characteristic_Base>> m_list_allEliteCharacteristic;
        std::vector<std::shared_ptr<Data_Actor_Monster>> m_list_allMeleeMonster;
        std::vector<std::shared_ptr<Data_Actor_Monster>> m_list_allRangedMonster;
        std::vector<std::shared_ptr<Data_Actor_Monster>> m_list_allControlMonster;
        std::vector<std::shared_ptr<Data_Actor_Monster>> m_list_allSupportMonster;
        std::shared_ptr<Data_Actor_Boss> m_data_actor_boss;
        // The list of one class.
        std::vector<std::shared_ptr<Data_Actor_Monster>>& ListOf(Data_Actor_Monster::MonsterType type);
        void Clear();
    };
    // The counters: monsters in the scene (all, control, support) and regular spawns still to come.
    struct SpawnCurrentInfo {
        std::int32_t m_monsterInScene_all = 0;
        std::int32_t m_monsterInScene_control = 0;
        std::int32_t m_monsterInScene_support = 0;
        std::int32_t m_remainCount_all = 0;
        std::int32_t m_remainCount_melee = 0;
        std::int32_t m_remainCount_ranged = 0;
        std::int32_t m_remainCount_control = 0;
        std::int32_t m_remainCount_support = 0;
    };

    SpawnHandler();
    ~SpawnHandler();
    SpawnHandler(const SpawnHandler&) = delete;
    SpawnHandler& operator=(const SpawnHandler&) = delete;

    // ---- A battle ----
    // Timer 300, the band of BattleHelper::StageLevel(), a random boss, the band's number of distinct elite
    // traits, the monster kinds per class by the band's spawn type (a type outside 0..3 raises
    // Data::NotImplementedError), in kind 2 the simulation setup's choices
    // (BattleToScreens) where it made any, the regular spawns per class; then, in
    // main-stage and simulation battles, StartSpawn.
    void Initial();
    // Boss flag, progress and interval reset, picks and counters emptied, the monster lists emptied without
    // events and their listeners dropped, the tick left, pending animations back to their pool; then the
    // player's unit and every unit still listed (last first) are recycled.
    void Close();
    // The tick on the battle tick, the start waves, the low-count refill on both monster lists' removals.
    void StartSpawn();
    // The battle-tick listener: the timer runs down, the timed rule spawns (not while the boss is in the
    // scene, and the interval waits while the scene is full).
    void OnTick();

    // ---- Monsters ----
    // One monster of a class drawn by TryRandomGet_MonsterType, of a random kind of that class, at the rule's
    // distance from the player; its animation shows where it will come when that is in view, and it comes
    // TIME_SPAWN_MONSTER later (a regular one only while the boss is not in the scene), elite by the band's
    // chance with one of the battle's elite traits.
    void AddMonster(SpawnType spawnType, const Data_Config_Spawn::SpawnInfo_Base& spawnInfo);
    // The class of the next monster. A trait spawn with no regular spawns left is melee or ranged by their
    // weights; otherwise the classes with spawns left (control and support also under their caps) by weight.
    // False when none may come.
    bool TryRandomGet_MonsterType(SpawnType spawnType, Data_Actor_Monster::MonsterType& monsterType);
    // Brings the battle's boss (once): the boss flag set, every monster recycled, the counters emptied, the
    // boss 2 s after its animation at the configured distance from the player. Without a boss kind (an empty
    // registry) nothing happens but a warning: regular spawning goes on.
    void AddBoss();
    // A summoned unit of the kind with `master` as its master, placed 3 body radii beside it with the summon
    // animation (shown for TIME_SUMMON_RECOVER), activated and with its abilities loaded.
    Controller_Summoned* AddSummoned(Controller_Base& master,
                                     std::shared_ptr<const Data_Actor_Summoned> data);

    // ---- Placements at once (no animation, no delay, no counters) ----
    // A monster of the kind at (x, y), elite with `trait` when one is given, listed as elite or common.
    Controller_Monster* AddMonster_Custom(std::shared_ptr<const Data_Actor_Monster> data,
                                          const Data_Characteristic_Base* trait, float x, float y);
    // The boss of the kind at (x, y) with the boss flag set and the HUD's boss panel shown; null while a
    // boss is in the scene or without a kind.
    Controller_Boss* AddBoss_Custom(std::shared_ptr<const Data_Actor_Boss> data, float x, float y);
    Controller_Summoned* AddSummoned_Custom(Controller_Base& master,
                                            std::shared_ptr<const Data_Actor_Summoned> data, float x,
                                            float y);

    // ---- Timer and progress ----
    float GameTimer() const { return m_gameTimer; }
    // Stores max(value, 0) and shows it on the HUD's timer; at 0 the battle is lost (BattleHelper::Lose).
    void set_GameTimer(float value);
    float Progress() const { return m_progress; }
    // Ignored while the boss is in the scene; else clamped to [0, 1] (not-a-number counts as 1), stored and
    // shown; exactly 1 brings the boss.
    void set_Progress(float value);
    bool BossInScene() const { return m_bossInScene; }
    // True also switches to the boss music (not in the skill demonstration) and clears pending spawns.
    void set_BossInScene(bool value);
    const Data_Config_Spawn::Data_Stage& Data_Stage() const { return m_data_stage; }
    void set_Data_Stage(const Data_Config_Spawn::Data_Stage& stage) { m_data_stage = stage; }

    // Spawn animations shown and not yet returned (for tests and the developer overlay).
    int PendingAnimationCount() const { return m_pendingCount; }

    // A disposed monster leaves the list that holds it (the elite one when `elite`), raising its remove
    // event; the other list is tried when it is not there.
    void RemoveLiveMonster(Controller_Monster& monster, bool elite);

    // ---- Lists ----
    LiveActorList m_list_allActor;
    LiveList<GeneraterHandler_Custom> m_list_allGeneraterHandler;
    EventLiveList<Controller_Monster> m_elist_allCommonMonster;
    EventLiveList<Controller_Monster> m_elist_allEliteMonster;

    SpawnActorConfig m_spawnActorConfig;
    SpawnCurrentInfo m_spawnCurrentInfo;
    float m_timer_interval = 0;

  private:
    // A spawn animation waiting for its unit; `generation` tells a reused slot from the one a spawn took.
    struct PendingAnimation {
        engine::GameObject* object = nullptr;
        std::uint32_t generation = 0;
    };
    struct PendingKey {
        int slot = -1;
        std::uint32_t generation = 0;
    };

    const Data_Config_Spawn& Config() const;
    PendingKey ShowSpawnAnimation(engine::Vector2 position, float radius);
    void ReturnSpawnAnimation(PendingKey key);
    void OnEvent_ClearSpawning();
    void OnRemove_Monster(Controller_Monster* monster);
    void CreateMonster(SpawnType spawnType, std::shared_ptr<const Data_Actor_Monster> data,
                       engine::Vector2 position, PendingKey animation);
    void CreateBoss(std::shared_ptr<const Data_Actor_Boss> data, engine::Vector2 position,
                    PendingKey animation);
    Controller_Monster* TakeMonster(std::shared_ptr<const Data_Actor_Monster> data, engine::Vector2 position,
                                    const Data_Characteristic_Base* trait);
    Controller_Boss* TakeBoss(std::shared_ptr<const Data_Actor_Boss> data, engine::Vector2 position);
    Controller_Summoned* TakeSummoned(Controller_Base& master,
                                      std::shared_ptr<const Data_Actor_Summoned> data,
                                      engine::Vector2 position);
    void ShowBossGroup(bool shown);
    // The clear-pending-spawns listener, once (again after a battle stop dropped it).
    void SubscribeClear();
    void UnsubscribeClear();

    Data_Config_Spawn::Data_Stage m_data_stage;
    bool m_bossInScene = false;
    float m_progress = 0;
    float m_gameTimer = GAME_TIME;
    bool m_ticking = false;
    bool m_refilling = false;
    std::vector<PendingAnimation> m_pending;
    std::vector<int> m_freePending;
    int m_pendingCount = 0;
    // Bumped by Close, so a creation scheduled in an earlier battle does nothing in a later one.
    std::uint32_t m_battleGeneration = 0;
    // Expires with the service, so a delayed creation outliving it does nothing.
    std::shared_ptr<bool> m_lifeToken;
};

}  // namespace Quor
