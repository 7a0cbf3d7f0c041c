/*
 * Runs a battle's spawning: it draws the monster kinds and class budgets, adds monsters over time,
 * brings the boss and clears up. Initial prepares the state, StartSpawn adds the first waves and
 * listens to the battle tick, and OnTick and OnRemove_Monster then top up the scene through
 * AddMonster. A spawn is counted and placed at once but created after a delay, so its callback
 * carries a battle generation and a life token to notice that it is stale. Deaths raise the
 * progress, which at 1 calls AddBoss and ends regular spawning. Close resets the state.
 */
#include "battle/spawn/SpawnHandler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "actor/events/ActorHandler_Event.h"
#include "actor/kinds/Controller_Boss.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/kinds/Controller_Monster.h"
#include "actor/kinds/Controller_Summoned.h"
#include "actor/records/ActorSetup.h"
#include "actor/records/Data_Actor_Boss.h"
#include "actor/records/Data_Actor_Summoned.h"
#include "actor/records/Data_Characteristic_Base.h"
#include "battle/hud/UH_Battle.h"
#include "battle/map/CameraHandler.h"
#include "battle/map/MapHandler.h"
#include "battle/seams/BattleToScreens.h"
#include "data/records/Data_Config_Audio.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Slider.h"
#include "foundation/game/AudioHandler.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/BundlePool.h"
#include "foundation/tools/CollectionsHelper.h"
#include "foundation/tools/CoroutineHelper.h"
#include "foundation/tools/Listener.h"
#include "foundation/tools/RandomHelper.h"

namespace Quor {
namespace {

using MonsterType = Data_Actor_Monster::MonsterType;
using Tools::BundlePool;
using Tools::CoroutineHelper;

// Round half to even, in single precision as the rules count.
int RoundHalfEven(float value) {
    // In the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

// Where a spawn is placed from: the player's unit while it is in play, else the map's centre, where every
// battle places the player (so a battle whose first waves are drawn before the player is placed does not
// spawn them around where the player stood in the previous battle).
engine::Vector2 SpawnPositionAroundPlayer(float distance) {
    Controller_LocalPlayer* player = Controller_LocalPlayer::Existing();
    if (player != nullptr && player->Alive())
        return GameManager::MapHandler().Get_SpawnPosition(*player, distance);
    return MapHandler::Get_SpawnPosition(engine::Vector2{0, 0}, Tools::RandomHelper::OnUnitCircle(),
                                         distance);
}

// An animation object of `location` under the particle panel at `position`, scaled by `radius`.
engine::GameObject* TakeAnimation(const char* location, engine::Vector2 position, float radius) {
    engine::GameObject* object = BundlePool::Get(location);
    if (object == nullptr) return nullptr;
    engine::Transform* transform = object->transform();
    // The parent is set first, because the position and scale below are local to it.
    transform->SetParent(GameManager::RootHandler().Trans_Panel_Particle(), false);
    transform->set_localPosition({position.x, position.y, 0});
    transform->set_localScale({radius, radius, radius});
    return object;
}

UH_Battle* Hud() {
    // Null while no battle screen exists, so callers test it, and then the widget, before writing;
    // the battle's own state must not depend on it.
    return UH_Battle::Existing();
}

}  // namespace

std::vector<std::shared_ptr<Data_Actor_Monster>>& SpawnHandler::SpawnActorConfig::ListOf(MonsterType type) {
    switch (type) {
        case MonsterType::Melee:
            return m_list_allMeleeMonster;
        case MonsterType::Ranged:
            return m_list_allRangedMonster;
        case MonsterType::Control:
            return m_list_allControlMonster;
        case MonsterType::Support:
            return m_list_allSupportMonster;
    }
    // Reached only by a value outside the four classes. There is no list to refer to then, so it
    // throws instead of returning some other class's list.
    throw Data::NotImplementedError("The monster type cannot match,the type is " +
                                    std::to_string(static_cast<int>(type)) + ".");
}

void SpawnHandler::SpawnActorConfig::Clear() {
    m_list_allEliteCharacteristic.clear();
    m_list_allMeleeMonster.clear();
    m_list_allRangedMonster.clear();
    m_list_allControlMonster.clear();
    m_list_allSupportMonster.clear();
    m_data_actor_boss.reset();
}

// The token lives as long as the handler. Delayed callbacks hold it weakly and so can tell that
// the `this` they captured is gone.
SpawnHandler::SpawnHandler() : m_lifeToken(std::make_shared<bool>(true)) {}

SpawnHandler::~SpawnHandler() {
    // The event outlives this object's interest in it and would otherwise keep a listener that
    // points at a destroyed handler.
    UnsubscribeClear();
}

const Data_Config_Spawn& SpawnHandler::Config() const {
    return Data_Config_Spawn::Instance();
}

// ---- A battle ----

void SpawnHandler::Initial() {
    const Data_Config_Spawn& config = Config();
    // The clock, counters and drawn kinds are reset before anything is drawn, as the budget code
    // below adds to m_remainCount_all and relies on it starting at 0.
    set_GameTimer(GAME_TIME);
    m_data_stage = config.Get_Data_Stage(BattleHelper::StageLevel());
    m_spawnActorConfig.Clear();
    m_spawnCurrentInfo = {};
    m_timer_interval = 0;

    // A registry that is null leaves the value cleared above: no boss, no traits or no monster
    // kinds.
    if (const auto* bosses = ActorSetup::m_list_allBoss(); bosses != nullptr) {
        Tools::CollectionsHelper::TryRandomGet(*bosses, m_spawnActorConfig.m_data_actor_boss);
    }
    if (const auto* traits = ActorSetup::m_list_allCharacteristicElite(); traits != nullptr) {
        Tools::CollectionsHelper::RandomCopyTo(*traits, m_spawnActorConfig.m_list_allEliteCharacteristic,
                                               m_data_stage.m_eliteCharacteristicCount);
    }

    using StageType = Data_Config_Spawn::Data_Stage::SpawnType;
    const StageType stageType = m_data_stage.m_spawnType;
    // The stage type comes from data and may hold a number without a name. It is refused here,
    // before the branches below would treat it as a type with two melee kinds and no control or
    // support.
    if (static_cast<int>(stageType) > static_cast<int>(StageType::近程2种_远程1种_控制和辅助全类型)) {
        throw Data::NotImplementedError("The spawn type cannot match,the type is " +
                                        std::to_string(static_cast<int>(stageType)) + ".");
    }
    std::array<std::vector<std::shared_ptr<Data_Actor_Monster>>, 4> byClass;
    if (const auto* monsters = ActorSetup::m_list_allMonster(); monsters != nullptr) {
        for (const auto& monster : *monsters) {
            if (monster == nullptr) continue;
            const auto index = static_cast<std::size_t>(monster->m_monsterType);
            // The class number is the index: 0 melee, 1 ranged, 2 control, 3 support. A kind with
            // another number is left out instead of writing past the array.
            if (index < byClass.size()) byClass[index].push_back(monster);
        }
    }
    // The first stage type asks for one melee kind, the other three for two; each asks for one
    // ranged kind.
    const int meleeKinds = stageType == StageType::近程1种_远程1种 ? 1 : 2;
    Tools::CollectionsHelper::RandomCopyTo(byClass[0], m_spawnActorConfig.m_list_allMeleeMonster, meleeKinds);
    Tools::CollectionsHelper::RandomCopyTo(byClass[1], m_spawnActorConfig.m_list_allRangedMonster, 1);
    if (stageType == StageType::近程2种_远程1种_控制或辅助全类型) {
        // An even draw between the whole control class and the whole support class. The list not
        // chosen stays empty, which gives that class weight 0 below and so no budget.
        if (engine::Random::value() < 0.5f) {
            m_spawnActorConfig.m_list_allControlMonster = byClass[2];
        } else {
            m_spawnActorConfig.m_list_allSupportMonster = byClass[3];
        }
    } else if (stageType == StageType::近程2种_远程1种_控制和辅助全类型) {
        m_spawnActorConfig.m_list_allControlMonster = byClass[2];
        m_spawnActorConfig.m_list_allSupportMonster = byClass[3];
    }

    // The simulation's choices replace the stage's draw group by group, and an empty choice keeps
    // what was drawn. This has to come before the weights, which look at which lists are empty.
    if (BattleHelper::BattleScene() == BattleScene::实战模拟) {
        const BattleToScreens::SimulationChoices choices = BattleToScreens::Get().Training_实战模拟_Choices();
        if (!choices.bosses.empty()) {
            Tools::CollectionsHelper::TryRandomGet(choices.bosses, m_spawnActorConfig.m_data_actor_boss);
        }
        if (!choices.traits.empty()) m_spawnActorConfig.m_list_allEliteCharacteristic = choices.traits;
        if (!choices.monsters.empty()) {
            for (MonsterType type :
                 {MonsterType::Melee, MonsterType::Ranged, MonsterType::Control, MonsterType::Support}) {
                auto& list = m_spawnActorConfig.ListOf(type);
                // One chosen monster is enough to rebuild all four lists, so a class without a
                // choice ends up empty and gets no budget.
                list.clear();
                for (const auto& monster : choices.monsters) {
                    if (monster != nullptr && monster->m_monsterType == type) list.push_back(monster);
                }
            }
        }
    }

    // The regular spawns per class, by the weights of the classes that have kinds.
    const std::array<int, 4> weights{
        m_spawnActorConfig.m_list_allMeleeMonster.empty() ? 0 : config.m_spawnPriority_melee,
        m_spawnActorConfig.m_list_allRangedMonster.empty() ? 0 : config.m_spawnPriority_ranged,
        m_spawnActorConfig.m_list_allControlMonster.empty() ? 0 : config.m_spawnPriority_control,
        m_spawnActorConfig.m_list_allSupportMonster.empty() ? 0 : config.m_spawnPriority_support};
    const int weightSum = weights[0] + weights[1] + weights[2] + weights[3];
    // With no class to draw from, the budgets stay at 0 and regular spawns are refused in
    // TryRandomGet_MonsterType.
    if (weightSum > 0) {
        // The monsters due per point of weight. With 50 monsters and weights 40, 20, 0 and 0 the
        // share is 50 / 60, giving ceil(33.3) = 34 melee and ceil(16.7) = 17 ranged.
        const float share =
            (1.0f / static_cast<float>(weightSum)) * static_cast<float>(m_data_stage.m_monsterCount);
        std::array<std::int32_t*, 4> remain{
            &m_spawnCurrentInfo.m_remainCount_melee, &m_spawnCurrentInfo.m_remainCount_ranged,
            &m_spawnCurrentInfo.m_remainCount_control, &m_spawnCurrentInfo.m_remainCount_support};
        for (std::size_t i = 0; i < 4; ++i) {
            *remain[i] = weights[i] > 0 ? CeilToInt(share * static_cast<float>(weights[i])) : 0;
            // The total is the sum of the rounded parts, 51 in that example and not 50. AddMonster
            // lowers the total and a class together, so they must start out in agreement.
            m_spawnCurrentInfo.m_remainCount_all += *remain[i];
        }
    }

    SubscribeClear();
    const BattleScene scene = BattleHelper::BattleScene();
    // These two scenes begin spawning at once; in the others Initial only prepares and StartSpawn
    // is a separate call. It must come last, since it spends the budgets set above.
    if (scene == BattleScene::试炼秘境 || scene == BattleScene::实战模拟) StartSpawn();
}

void SpawnHandler::StartSpawn() {
    // Once, also when a battle stop has already dropped the listener.
    auto& tick = GameManager::EventHandler()._onTick_update_battle;
    // Removal works with a freshly built listener, so two listeners for the same object and method
    // have to compare equal.
    tick.RemoveListener_NonPersistent(Tools::Listener<>(this, &SpawnHandler::OnTick));
    tick.AddListener_NonPersistent(Tools::Listener<>(this, &SpawnHandler::OnTick));
    m_ticking = true;
    const Data_Config_Spawn& config = Config();
    for (const Data_Config_Spawn::SpawnInfo_Start& wave : config.m_array_spawnInfo_start) {
        const int drawn =
            RoundHalfEven(wave.m_spawnPercent * static_cast<float>(m_data_stage.m_monsterCount));
        // The minimum is applied last and so wins over the maximum. With the default 0.1, 10 and
        // 30 and a count of 50, the draw is 5 and the wave becomes 10.
        const int count = std::max(wave.m_spawnMinCount, std::min(drawn, wave.m_spawnMaxCount));
        for (int i = 0; i < count; ++i) AddMonster(SpawnType::常规刷怪, wave);
    }
    // The flag keeps a second StartSpawn in the same battle from adding the listeners twice, which
    // would lower the counters twice for one removal. Close drops the listeners and clears it.
    if (!m_refilling) {
        m_elist_allCommonMonster._onRemove.AddListener_NonPersistent(
            Tools::Listener<Controller_Monster*>(this, &SpawnHandler::OnRemove_Monster));
        m_elist_allEliteMonster._onRemove.AddListener_NonPersistent(
            Tools::Listener<Controller_Monster*>(this, &SpawnHandler::OnRemove_Monster));
        m_refilling = true;
    }
}

void SpawnHandler::OnTick() {
    // The clock comes before the early returns, so time goes on running while the boss is there or
    // the scene is full.
    set_GameTimer(m_gameTimer - engine::Time::deltaTime());
    if (m_bossInScene) return;
    const Data_Config_Spawn::SpawnInfo_Timer& rule = Config().m_spawnInfo_timer;
    // In a full scene the interval does not advance either, so no spawns are saved up for the
    // moment a place comes free.
    if (m_spawnCurrentInfo.m_monsterInScene_all >= rule.m_spawnMaxCount) return;
    m_timer_interval += engine::Time::deltaTime();
    if (m_timer_interval < rule.m_spawnInterval) return;
    // Subtracting keeps the overshoot: 3.02 seconds against an interval of 3 leaves 0.02 for the
    // next round, so the rhythm does not drift with the frame time.
    m_timer_interval -= rule.m_spawnInterval;
    const float percent = engine::Random::Range(rule.m_spawnPercent.x, rule.m_spawnPercent.y);
    const int count = std::max(rule.m_spawnMinCount,
                               RoundHalfEven(percent * static_cast<float>(m_data_stage.m_monsterCount)));
    // The cap beats the minimum. With 99 of 100 monsters in the scene and a count of 2, only
    // min(2, 1) = 1 is added. The test above keeps this difference above 0.
    const int n = std::min(count, rule.m_spawnMaxCount - m_spawnCurrentInfo.m_monsterInScene_all);
    for (int i = 0; i < n; ++i) AddMonster(SpawnType::常规刷怪, rule);
}

// Hears removals from both the common and the elite list. It first lowers the counters and then,
// unless the boss is there, refills a scene that has become too empty.
void SpawnHandler::OnRemove_Monster(Controller_Monster* monster) {
    SpawnCurrentInfo& info = m_spawnCurrentInfo;
    // Counters never go below 0: a trait spawn still made after the boss came was not counted anew.
    auto lower = [](std::int32_t& counter) { counter = std::max(counter - 1, 0); };
    lower(info.m_monsterInScene_all);
    if (monster != nullptr && monster->Data_Actor() != nullptr) {
        if (monster->Data_Actor()->m_monsterType == MonsterType::Control)
            lower(info.m_monsterInScene_control);
        if (monster->Data_Actor()->m_monsterType == MonsterType::Support)
            lower(info.m_monsterInScene_support);
    }
    // AddBoss sets this flag before it recycles the monsters; without the return, those removals
    // would call in new ones.
    if (m_bossInScene) return;
    const Data_Config_Spawn::SpawnInfo_LowCount& rule = Config().m_spawnInfo_lowCount;
    const auto count = static_cast<float>(m_data_stage.m_monsterCount);
    // With the default rule and a count of 50, trigger is min(ceil(5), 30) = 5 and target below is
    // min(ceil(7.5), 60) = 8. The removal that leaves 5 monsters therefore asks for 3 more.
    const int trigger = std::min(CeilToInt(rule.m_trigger_percent * count), rule.m_trigger_count);
    if (info.m_monsterInScene_all > trigger) return;
    const int target = std::min(CeilToInt(rule.m_spawnTo_percent * count), rule.m_spawnTo_count);
    // Fixed before the loop, because AddMonster raises m_monsterInScene_all as it goes. A target
    // below the current number gives a negative n and adds nothing.
    const int n = target - info.m_monsterInScene_all;
    for (int i = 0; i < n; ++i) AddMonster(SpawnType::常规刷怪, rule);
}

// Ends the battle in an order that matters: lists, listeners and pending callbacks are dropped
// first, and units are recycled last, so that their removal can no longer trigger a refill.
void SpawnHandler::Close() {
    m_bossInScene = false;
    m_progress = 0;
    m_timer_interval = 0;
    m_spawnActorConfig.Clear();
    m_spawnCurrentInfo = {};
    // Clear raises no event, so emptying the lists does not reach OnRemove_Monster even though its
    // listeners are still attached here.
    m_elist_allCommonMonster.Clear();
    m_elist_allEliteMonster.Clear();
    m_elist_allCommonMonster._onRemove.RemoveAllListener();
    m_elist_allEliteMonster._onRemove.RemoveAllListener();
    m_elist_allCommonMonster._onAdd.RemoveAllListener();
    m_elist_allEliteMonster._onAdd.RemoveAllListener();
    m_refilling = false;
    // The event handler is reached through the game manager, which may already be gone when the
    // game shuts down.
    if (m_ticking && GameManager::Instance() != nullptr) {
        GameManager::EventHandler()._onTick_update_battle.RemoveListener_NonPersistent(
            Tools::Listener<>(this, &SpawnHandler::OnTick));
    }
    m_ticking = false;
    // A creation still scheduled (when the timed actions were not stopped) belongs to the battle now ending.
    ++m_battleGeneration;
    OnEvent_ClearSpawning();
    UnsubscribeClear();

    if (Controller_LocalPlayer* player = Controller_LocalPlayer::Existing();
        player != nullptr && player->Alive()) {
        player->m_actorHandler_event->ToRecycle();
    }
    // On a copy: each recycle takes its unit (and the summons following it) off the list.
    const std::vector<Controller_Base*> actors = m_list_allActor.Items();
    for (auto it = actors.rbegin(); it != actors.rend(); ++it) {
        Controller_Base* actor = *it;
        // Contains only looks up the address, so it is asked first; Alive is called only on a unit
        // that is still listed.
        if (m_list_allActor.Contains(*actor) && actor->Alive()) actor->m_actorHandler_event->ToRecycle();
    }
}

// ---- Monsters ----

bool SpawnHandler::TryRandomGet_MonsterType(SpawnType spawnType, MonsterType& monsterType) {
    const Data_Config_Spawn& config = Config();
    const SpawnCurrentInfo& info = m_spawnCurrentInfo;
    // The regular budget counts as used up at 0 or below, so trait spawns go on after it is spent.
    if (info.m_remainCount_all <= 0) {
        if (spawnType == SpawnType::常规刷怪) return false;
        const int total = config.m_spawnPriority_melee + config.m_spawnPriority_ranged;
        if (total <= 0) return false;
        // Beyond the budget only melee and ranged are drawn, by their weights alone: with 40 and
        // 20, a draw below 40 is melee and the rest ranged.
        monsterType = engine::Random::Range(0, total) < config.m_spawnPriority_melee ? MonsterType::Melee
                                                                                     : MonsterType::Ranged;
        return true;
    }
    // A class takes part only while it has budget left, and control and support only while fewer
    // than their maximum are in the scene. With the default weights and 5 control monsters
    // present, the total falls from 80 to 70.
    const std::array<int, 4> weights{
        info.m_remainCount_melee > 0 ? config.m_spawnPriority_melee : 0,
        info.m_remainCount_ranged > 0 ? config.m_spawnPriority_ranged : 0,
        info.m_remainCount_control > 0 && info.m_monsterInScene_control < config.m_maxCount_control
            ? config.m_spawnPriority_control
            : 0,
        info.m_remainCount_support > 0 && info.m_monsterInScene_support < config.m_maxCount_support
            ? config.m_spawnPriority_support
            : 0};
    const int total = weights[0] + weights[1] + weights[2] + weights[3];
    // Possible with budget left, when what remains belongs to control or support and these are at
    // their maximum. The spawn is skipped and the budget kept for later.
    if (total <= 0) return false;
    int r = engine::Random::Range(0, total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] == 0) continue;
        // The draw walks down the weights: with 40, 20, 10 and 10, a draw of 45 becomes 5 after
        // melee and -15 after ranged, so ranged is chosen. The array order must match the numbers
        // of MonsterType.
        r -= weights[i];
        if (r < 0) {
            monsterType = static_cast<MonsterType>(i);
            return true;
        }
    }
    return false;
}

// Reserves a monster now and creates it after TIME_SPAWN_MONSTER. The counters change only once a
// kind is found, so a failed draw leaves them as they were.
void SpawnHandler::AddMonster(SpawnType spawnType, const Data_Config_Spawn::SpawnInfo_Base& spawnInfo) {
    MonsterType type{};
    if (!TryRandomGet_MonsterType(spawnType, type)) return;
    std::shared_ptr<Data_Actor_Monster> kind;
    if (!Tools::CollectionsHelper::TryRandomGet(m_spawnActorConfig.ListOf(type), kind) || kind == nullptr)
        return;

    // Counted by the kind's own class; the regular budget is only drawn while some is left.
    SpawnCurrentInfo& info = m_spawnCurrentInfo;
    auto take = [](std::int32_t& remain) {
        if (remain > 0) --remain;
    };
    // Trait spawns also draw on the regular budget while it lasts; afterwards they only raise the
    // scene counters.
    if (info.m_remainCount_all > 0) {
        --info.m_remainCount_all;
        switch (kind->m_monsterType) {
            case MonsterType::Melee:
                take(info.m_remainCount_melee);
                break;
            case MonsterType::Ranged:
                take(info.m_remainCount_ranged);
                break;
            case MonsterType::Control:
                take(info.m_remainCount_control);
                break;
            case MonsterType::Support:
                take(info.m_remainCount_support);
                break;
        }
    }
    // Counted before the unit exists, so monsters still waiting fill places. Otherwise further
    // ticks and removals during the delay would ask for too many.
    ++info.m_monsterInScene_all;
    if (kind->m_monsterType == MonsterType::Control) ++info.m_monsterInScene_control;
    if (kind->m_monsterType == MonsterType::Support) ++info.m_monsterInScene_support;

    // The place is drawn now and handed to the callback, so the monster appears where its
    // animation was shown even if the player has moved on.
    const engine::Vector2 position = SpawnPositionAroundPlayer(spawnInfo.Get_SpawnDistance());
    PendingKey animation;
    // Outside the view no animation is taken. The radius widens the test, so a monster whose edge
    // would show still gets one.
    if (GameManager::CameraHandler().Check_IfInCameraView(position.x, position.y, kind->m_actorRadius)) {
        animation = ShowSpawnAnimation(position, kind->m_actorRadius);
    }
    std::weak_ptr<bool> life = m_lifeToken;
    const std::uint32_t battle = m_battleGeneration;
    CoroutineHelper::WaitTime(TIME_SPAWN_MONSTER, [this, life, battle, spawnType, kind, position, animation] {
        // The token is tested first, since reading m_battleGeneration already needs a living
        // handler. A different generation means that Close has run since this was scheduled.
        if (life.expired() || battle != m_battleGeneration) return;
        CreateMonster(spawnType, kind, position, animation);
    });
}

// The delayed half of AddMonster: it returns the animation, rolls for an elite trait, takes the
// unit from the pool and listens for its death.
void SpawnHandler::CreateMonster(SpawnType spawnType, std::shared_ptr<const Data_Actor_Monster> data,
                                 engine::Vector2 position, PendingKey animation) {
    // The boss came during the delay. The animation needs no return here, as set_BossInScene has
    // already raised the event that clears the pending ones. Trait spawns go on.
    if (spawnType == SpawnType::常规刷怪 && m_bossInScene) return;
    ReturnSpawnAnimation(animation);
    const Data_Characteristic_Base* trait = nullptr;
    if (engine::Random::value() < m_data_stage.m_elitePercent) {
        std::shared_ptr<Data_Characteristic_Base> picked;
        if (Tools::CollectionsHelper::TryRandomGet(m_spawnActorConfig.m_list_allEliteCharacteristic,
                                                   picked)) {
            // A plain pointer that owns nothing: once `picked` goes out of scope, the trait must
            // be kept alive by another holder.
            trait = picked.get();
        }
    }
    Controller_Monster* monster = TakeMonster(std::move(data), position, trait);
    if (monster == nullptr) return;
    // Only a death counts toward the stage; a recycled monster adds nothing. The hub drops the listener at
    // the monster's disposal.
    const bool elite = monster->Elite();
    // Elite is read once and captured by value, so the death is scored by what the monster was at
    // its creation.
    monster->m_actorHandler_event->_onDeath.AddListener_NonPersistent(
        Tools::Listener<>::Callable([this, elite] {
            set_Progress(m_progress + (elite ? m_data_stage.m_monsterProcess_elite
                                             : m_data_stage.m_monsterProcess_common));
        }));
}

// The steps shared by delayed and immediate monsters. Both scene counters and death listener are
// left to the callers, and a null trait is passed on as it is.
Controller_Monster* SpawnHandler::TakeMonster(std::shared_ptr<const Data_Actor_Monster> data,
                                              engine::Vector2 position,
                                              const Data_Characteristic_Base* trait) {
    auto* monster = BundlePool::Get<Controller_Monster>();
    if (monster == nullptr) return nullptr;
    monster->set_Data_Actor(std::move(data));
    monster->Active(position);
    monster->TransformToElite(trait);
    monster->Load_AllAbilities();
    // Asked only after TransformToElite, because the answer decides which list the monster joins.
    if (monster->Elite()) {
        m_elist_allEliteMonster.Add(*monster);
    } else {
        m_elist_allCommonMonster.Add(*monster);
    }
    return monster;
}

void SpawnHandler::RemoveLiveMonster(Controller_Monster& monster, bool elite) {
    EventLiveList<Controller_Monster>& first = elite ? m_elist_allEliteMonster : m_elist_allCommonMonster;
    EventLiveList<Controller_Monster>& second = elite ? m_elist_allCommonMonster : m_elist_allEliteMonster;
    // `elite` only says which list to try first. If the monster is not there the other one is
    // tried, so it leaves the list that holds it and _onRemove is raised once.
    if (!first.Remove(monster)) second.Remove(monster);
}

// ---- The boss ----

void SpawnHandler::AddBoss() {
    if (m_bossInScene) return;
    std::shared_ptr<const Data_Actor_Boss> boss = m_spawnActorConfig.m_data_actor_boss;
    if (boss == nullptr) {
        // No boss kind to bring (an empty registry): regular spawning goes on and the stage cannot be won.
        engine::Log::Warning("SpawnHandler.AddBoss: the battle has no boss kind; no boss comes");
        return;
    }
    // Set before the recycling below, so that the removals start no refill and progress stands
    // still. It also clears the waiting monsters' animations, which is why the boss's own is taken
    // only afterwards.
    set_BossInScene(true);
    if (UH_Battle* hud = Hud(); hud != nullptr && hud->m_group_progress != nullptr)
        hud->m_group_progress->set_alpha(0);
    auto recycle = [](Controller_Monster& monster) { monster.m_actorHandler_event->ToRecycle(); };
    m_elist_allEliteMonster.For_Reverse(recycle);
    m_elist_allCommonMonster.For_Reverse(recycle);
    // Monsters still waiting were counted without being in a list, so the removals alone would not
    // bring the counters to 0.
    m_spawnCurrentInfo.m_monsterInScene_all = 0;
    m_spawnCurrentInfo.m_monsterInScene_control = 0;
    m_spawnCurrentInfo.m_monsterInScene_support = 0;

    const engine::Vector2 position = SpawnPositionAroundPlayer(Config().m_spawnDistance_boss);
    // Shown without the camera test that ordinary monsters go through.
    const PendingKey animation = ShowSpawnAnimation(position, boss->m_actorRadius);
    std::weak_ptr<bool> life = m_lifeToken;
    const std::uint32_t battle = m_battleGeneration;
    CoroutineHelper::WaitTime(TIME_SPAWN_MONSTER, [this, life, battle, boss, position, animation] {
        // The same guard as for monsters: a boss scheduled in a battle that has since closed does
        // not appear in the next one.
        if (life.expired() || battle != m_battleGeneration) return;
        ReturnSpawnAnimation(animation);
        ShowBossGroup(true);
        TakeBoss(boss, position);
    });
}

// Unlike a monster, the boss is not added to the common or elite list here, so the refill rule
// does not count it.
Controller_Boss* SpawnHandler::TakeBoss(std::shared_ptr<const Data_Actor_Boss> data,
                                        engine::Vector2 position) {
    auto* boss = BundlePool::Get<Controller_Boss>();
    if (boss == nullptr) return nullptr;
    boss->set_Data_Actor(std::move(data));
    boss->Active(position);
    boss->Load_AllAbilities();
    return boss;
}

void SpawnHandler::ShowBossGroup(bool shown) {
    if (UH_Battle* hud = Hud(); hud != nullptr && hud->m_group_boss != nullptr)
        hud->m_group_boss->set_alpha(shown ? 1 : 0);
}

// ---- Summons ----

Controller_Summoned* SpawnHandler::AddSummoned(Controller_Base& master,
                                               std::shared_ptr<const Data_Actor_Summoned> data) {
    if (data == nullptr) return nullptr;
    const engine::Vector2 position =
        GameManager::MapHandler().Get_SpawnPosition(master, 3 * master.BodyRadius());
    // Taken before TakeSummoned, because `data` is moved away in that call and its radius could
    // not be read afterwards.
    engine::GameObject* animation = TakeAnimation(kSummonAnimationLocation, position, data->m_actorRadius);
    Controller_Summoned* summoned = TakeSummoned(master, std::move(data), position);
    if (animation != nullptr) {
        // On the always host: a master leaving play before the animation ends must not leave it showing, and
        // neither may a battle stop.
        engine::Ref<engine::GameObject> held(animation);
        CoroutineHelper::WaitTime(
            TIME_SUMMON_RECOVER,
            [held] {
                // The object may have been destroyed or already put back by the time this runs;
                // the two tests keep it from being recycled again.
                if (engine::GameObject* object = held.get(); object != nullptr && object->activeSelf()) {
                    BundlePool::Recycle(kSummonAnimationLocation, object);
                }
            },
            true);
    }
    return summoned;
}

Controller_Summoned* SpawnHandler::TakeSummoned(Controller_Base& master,
                                                std::shared_ptr<const Data_Actor_Summoned> data,
                                                engine::Vector2 position) {
    auto* summoned = BundlePool::Get<Controller_Summoned>();
    if (summoned == nullptr) return nullptr;
    summoned->set_Data_Actor(std::move(data));
    // The master is set before Active, so the unit already has it when it is placed.
    summoned->set_Master(&master);
    summoned->Active(position);
    summoned->Load_AllAbilities();
    return summoned;
}

// ---- Placements at once ----

Controller_Monster* SpawnHandler::AddMonster_Custom(std::shared_ptr<const Data_Actor_Monster> data,
                                                    const Data_Characteristic_Base* trait, float x, float y) {
    if (data == nullptr) return nullptr;
    // No delay, budget, scene counter or death listener: a monster placed this way does not
    // advance the stage's progress through CreateMonster's callback.
    return TakeMonster(std::move(data), {x, y}, trait);
}

Controller_Boss* SpawnHandler::AddBoss_Custom(std::shared_ptr<const Data_Actor_Boss> data, float x, float y) {
    // Refuses a second boss just as AddBoss does, but takes the caller's data and leaves the
    // monsters already in the scene.
    if (m_bossInScene || data == nullptr) return nullptr;
    set_BossInScene(true);
    ShowBossGroup(true);
    return TakeBoss(std::move(data), {x, y});
}

Controller_Summoned* SpawnHandler::AddSummoned_Custom(Controller_Base& master,
                                                      std::shared_ptr<const Data_Actor_Summoned> data,
                                                      float x, float y) {
    if (data == nullptr) return nullptr;
    return TakeSummoned(master, std::move(data), {x, y});
}

// ---- Timer and progress ----

void SpawnHandler::set_GameTimer(float value) {
    // Clamped, so a last step past the end gives exactly 0 and the comparison at the bottom can be
    // exact.
    m_gameTimer = std::max(value, 0.0f);
    if (UH_Battle* hud = Hud(); hud != nullptr) {
        // Runs from 0 at full time to 1 when the time is up.
        if (hud->m_slider_timer != nullptr) hud->m_slider_timer->set_value(1 - m_gameTimer / GAME_TIME);
        if (hud->m_text_timer != nullptr) {
            char text[16];
            // Whole minutes and seconds, rounded down: 125.7 seconds shows as 02:05.
            std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(std::floor(m_gameTimer / 60)),
                          static_cast<int>(std::floor(std::fmod(m_gameTimer, 60.0f))));
            hud->m_text_timer->set_text(text);
        }
    }
    if (m_gameTimer == 0) BattleHelper::Lose();
}

void SpawnHandler::set_Progress(float value) {
    // Deaths after the boss's arrival change nothing, so AddBoss is not called again from here.
    if (m_bossInScene) return;
    // clamp would let a NaN through, so it is turned into 1, a full bar. Otherwise a progress of
    // 0.98 plus 0.03 is cut to exactly 1, which the test below needs.
    m_progress = std::isnan(value) ? 1.0f : std::clamp(value, 0.0f, 1.0f);
    if (UH_Battle* hud = Hud(); hud != nullptr && hud->m_slider_progress != nullptr) {
        hud->m_slider_progress->set_value(m_progress);
    }
    if (m_progress == 1) AddBoss();
}

void SpawnHandler::set_BossInScene(bool value) {
    m_bossInScene = value;
    // Only the arrival has effects; setting false just lowers the flag.
    if (!value) return;
    if (BattleHelper::BattleScene() != BattleScene::技能演示) {
        GameManager::AudioHandler().Play(Data::Data_Config_Audio::Bgm::领主出现);
    }
    GameManager::EventHandler()._onEvent_clearSpawningMonster.Invoke();
}

// ---- Pending spawn animations ----

SpawnHandler::PendingKey SpawnHandler::ShowSpawnAnimation(engine::Vector2 position, float radius) {
    engine::GameObject* object = TakeAnimation(kSpawnAnimationLocation, position, radius);
    if (object == nullptr) return {};
    int slot;
    // Freed slots are used again first, so the list grows only to the largest number shown at one
    // time.
    if (!m_freePending.empty()) {
        slot = m_freePending.back();
        m_freePending.pop_back();
    } else {
        slot = static_cast<int>(m_pending.size());
        m_pending.emplace_back();
    }
    // The reference is taken after emplace_back, which may move the elements and would leave an
    // earlier one dangling.
    PendingAnimation& pending = m_pending[static_cast<std::size_t>(slot)];
    pending.object = object;
    ++m_pendingCount;
    return {slot, pending.generation};
}

// May be called twice for one animation, by the clearing event and by the delayed creation; the
// second call does nothing.
void SpawnHandler::ReturnSpawnAnimation(PendingKey key) {
    if (key.slot < 0 || static_cast<std::size_t>(key.slot) >= m_pending.size()) return;
    PendingAnimation& pending = m_pending[static_cast<std::size_t>(key.slot)];
    // A key for slot 0 at generation 4 no longer fits once the slot has moved on to 5, so a late
    // callback cannot take away the animation that now uses it.
    if (pending.generation != key.generation || pending.object == nullptr) return;
    BundlePool::Recycle(kSpawnAnimationLocation, pending.object);
    pending.object = nullptr;
    ++pending.generation;
    m_freePending.push_back(key.slot);
    --m_pendingCount;
}

void SpawnHandler::OnEvent_ClearSpawning() {
    for (std::size_t slot = 0; slot < m_pending.size(); ++slot) {
        // Each slot is offered with its present generation, so those in use match; empty ones are
        // turned away for having no object.
        ReturnSpawnAnimation({static_cast<int>(slot), m_pending[slot].generation});
    }
}

void SpawnHandler::SubscribeClear() {
    // Removing first keeps a single registration when Initial runs again without a Close between.
    UnsubscribeClear();
    GameManager::EventHandler()._onEvent_clearSpawningMonster.AddListener_NonPersistent(
        Tools::Listener<>(this, &SpawnHandler::OnEvent_ClearSpawning));
}

void SpawnHandler::UnsubscribeClear() {
    // Also runs from the destructor, when the game manager and its events may no longer exist.
    if (GameManager::Instance() == nullptr) return;
    GameManager::EventHandler()._onEvent_clearSpawningMonster.RemoveListener_NonPersistent(
        Tools::Listener<>(this, &SpawnHandler::OnEvent_ClearSpawning));
}

}  // namespace Quor
