// The package's own bestiary: every monster and boss of the real package spawns beside a player, loads
// its combos, and within a bounded time casts each skill of its combos at the player.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_Skill.h"
#include "actor/kinds/Controller_Boss.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/kinds/Controller_Monster.h"
#include "actor/records/ActorSetup.h"
#include "actor/records/Data_Actor_Boss.h"
#include "actor/records/Data_Actor_Monster.h"
#include "battle/hud/Slot_Battle.h"
#include "battle/loadout/BattleInfo_Base.h"
#include "battle/map/CameraHandler.h"
#include "battle/map/MapHandler.h"
#include "battle/seams/ActorToBattleImpl.h"
#include "battle/seams/CombatToBattleImpl.h"
#include "battle/spawn/Data_Config_Spawn.h"
#include "battle/spawn/SpawnHandler.h"
#include "combat/seams/ActorToCombatImpl.h"
#include "combat/setup/CombatSetup.h"
#include "combat/skills/SkillHandler_Base.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "foundation/assets/BundleHelper.h"
#include "foundation/game/GameManager.h"
#include "foundation/render/CameraHelper.h"
#include "foundation/services/BattleHelper.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using Quor::BattleHelper;
using Quor::BattleScene;
using Quor::Controller_Base;
using Quor::GameManager;
using Quor::SpawnHandler;

// The actor layer's battle seam with the battle layer's live lists and summons.
class LiveSeam : public actortest::FakeActorToBattle {
  public:
    void AddLiveActor(Controller_Base& actor) override { real.AddLiveActor(actor); }
    void RemoveLiveActor(Controller_Base& actor) override { real.RemoveLiveActor(actor); }
    const std::vector<Controller_Base*>& AllActors() override { return real.AllActors(); }
    void RemoveLiveMonster(Quor::Controller_Monster& monster, bool elite) override {
        real.RemoveLiveMonster(monster, elite);
    }
    Quor::Controller_Summoned* AddSummoned(Controller_Base& owner, const Quor::Data_Actor_Summoned& data,
                                           Quor::ExecuteInfo::Info& info) override {
        return real.AddSummoned(owner, data, info);
    }
    Quor::ActorToBattleImpl real;
};

// The combat layer's battle seam with the battle layer's registry and no HUD (no state icons).
class RegistrySeam final : public Quor::CombatToBattle {
  public:
    const std::vector<Controller_Base*>& AllActors() override { return real.AllActors(); }
    const std::vector<Quor::GeneraterHandler_Custom*>& AllGeneraters() override {
        return real.AllGeneraters();
    }
    Quor::CombatToBattleImpl real;
};

struct Kind {
    std::string name;
    std::string location;  // the actor record
    bool boss;
    std::vector<std::int64_t> skills;
    friend void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.location; }
};

// Thirty seconds of battle frames cover every cooldown, first cooldown and the bosses' random picks.
constexpr int kFrameLimit = 32 * 60;

class AuthoredMonstersTest : public actortest::ActorTest, public ::testing::WithParamInterface<Kind> {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        Quor::Data_Config_Spawn::RegisterType();
        Quor::Data_Config_Spawn::ResetInstance();
        Quor::Slot_Battle::RegisterHudTemplateTypes();  // the boss's state icons
        Quor::CombatSetup::Register();  // the combos and skills are read with the actor records
        UseDefaultPackage();
        seams.battle.makeSpawnHandler = [] { return std::make_shared<SpawnHandler>(); };
        seams.battle.makeMapHandler = [] { return std::make_shared<Quor::MapHandler>(); };
        seams.battle.makeCameraHandler = [] { return std::make_shared<Quor::CameraHandler>(); };
        auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->orthographicSize = 12;
        Quor::CameraHelper::Initial(3);
        GameManager::CameraHandler().Initial();
        engine::Random::InitState(20240601);
        BattleHelper::Start(BattleScene::训练测试, 1);
        GameManager::SpawnHandler().Initial();
        // The player's numbers come from a main-stage loadout without skills: it never strikes back.
        Quor::Data::Data_Config_PlayerActor::Instance();
        live_.rebuild = [this] { loadout_->UpdateProperty_LocalPlayer(); };
        player_ = Quor::Controller_LocalPlayer::Instance();
        player_->Active({0, 0});
    }
    void TearDown() override {
        if (GameManager::Instance() != nullptr) GameManager::SpawnHandler().Close();
        BattleHelper::Stop();
        Quor::Data_Config_Spawn::ResetInstance();
        ActorTest::TearDown();
    }

    Controller_Base* Spawn(const Kind& kind) {
        SpawnHandler& spawner = GameManager::SpawnHandler();
        if (kind.boss) {
            return spawner.AddBoss_Custom(Quor::BundleHelper::Load_Sync<Quor::Data_Actor_Boss>(kind.location),
                                          4, 0);
        }
        return spawner.AddMonster_Custom(
            Quor::BundleHelper::Load_Sync<Quor::Data_Actor_Monster>(kind.location), nullptr, 4, 0);
    }

    LiveSeam live_;
    Quor::ScopedSeam<Quor::ActorToBattle> battleSeam_{&live_};
    Quor::ActorToCombatImpl actorToCombat_;
    Quor::ScopedSeam<Quor::ActorToCombat> combatSeam_{&actorToCombat_};
    RegistrySeam combatToBattle_;
    Quor::ScopedSeam<Quor::CombatToBattle> combatToBattleSeam_{&combatToBattle_};
    Controller_Base* player_ = nullptr;
    std::unique_ptr<Quor::BattleInfo_Main> loadout_ = std::make_unique<Quor::BattleInfo_Main>();
};

TEST_P(AuthoredMonstersTest, SpawnsPicksItsCombosAndCastsEachSkillAtThePlayer) {
    const Kind& kind = GetParam();
    Controller_Base* unit = Spawn(kind);
    ASSERT_NE(unit, nullptr);
    ASSERT_TRUE(unit->Alive());
    Quor::ActorHandler_Skill& holder = *unit->m_actorHandler_skill;
    for (const std::int64_t id : kind.skills) ASSERT_NE(holder.Get_SkillHandler(id), nullptr) << id;
    EXPECT_FALSE(holder.m_queue_skillCombo.empty()) << "its combos are queued";

    // A cast starts the skill's cooldown: its timer rises (a first cooldown only runs down).
    auto timer = [&holder](std::int64_t id) {
        Quor::ActorHandler_Skill::Handler* handler = holder.Get_SkillHandler(id);
        return handler != nullptr ? handler->AsSkillHandler()->CDTimer() : 0.0f;
    };
    std::map<std::int64_t, float> last;
    for (const std::int64_t id : kind.skills) last[id] = timer(id);
    std::map<std::int64_t, bool> cast;
    bool picked = false, hit = false;
    // A cast pays when its chant starts and strikes when the chant ends: two more seconds let the last one
    // land.
    int after = 2 * 60;
    for (int frame = 0; frame < kFrameLimit && after > 0; ++frame) {
        if (cast.size() == kind.skills.size()) --after;
        // The player is healed after every hit and stays alive: every cast has its target.
        hit = hit || player_->CurrentHealth() < player_->MaxHealth_Total();
        player_->set_CurrentHealth(player_->MaxHealth_Total());
        Frames(1);
        if (!unit->Alive()) {
            // The player has no skills and never strikes back: only the unit's own cast (the exploder's
            // burst, its only skill) ends its life.
            ASSERT_EQ(kind.skills.size(), 1u) << "died before casting everything";
            EXPECT_TRUE(cast.count(kind.skills.front())) << "died without casting";
            break;
        }
        picked = picked || holder.m_skillCombo_current != nullptr;
        for (const std::int64_t id : kind.skills) {
            const float now = timer(id);
            if (now > last[id]) cast[id] = true;
            last[id] = now;
        }
    }
    EXPECT_TRUE(picked) << "a combo was picked";
    for (const std::int64_t id : kind.skills)
        EXPECT_TRUE(cast.count(id)) << "skill " << id << " was never cast";
    EXPECT_TRUE(hit || player_->CurrentHealth() < player_->MaxHealth_Total()) << "the player was hit";
}

INSTANTIATE_TEST_SUITE_P(Bestiary, AuthoredMonstersTest,
                         ::testing::Values(Kind{"SlimeChaser", "50001", false, {500011}},
                                           Kind{"ArcherShooter", "50002", false, {500021, 500022}},
                                           Kind{"StoneGuardTank", "50003", false, {500031, 500032}},
                                           Kind{"PoisonSlimeSwarm", "50004", false, {500041}},
                                           Kind{"DryadHealer", "50005", false, {500051, 500052, 500053}},
                                           Kind{"BoarCharger", "50006", false, {500061, 500062}},
                                           Kind{"MushroomExploder", "50007", false, {500071}},
                                           Kind{"BoneCallerSummoner", "50008", false, {500081, 500082}},
                                           Kind{"FireCaster", "50009", false, {500091, 500092}},
                                           Kind{"LavaColossusBoss", "60001", true, {600011, 600012, 600013}},
                                           Kind{"BoneKingBoss", "60002", true, {600021, 600022, 600023}},
                                           Kind{
                                               "AncientTreantBoss", "60003", true, {600031, 600032, 600033}}),
                         [](const ::testing::TestParamInfo<Kind>& info) { return info.param.name; });

}  // namespace
