// The package's own bestiary: every monster and boss of the real package spawns beside a player, loads
// its combos, and within a bounded time casts each skill of its combos at the player; every such skill
// shows an effect and every boss has a warning-range attack; every elite trait of the registry attaches to
// an elite and acts.
//
// A disabled case (run it with --gtest_also_run_disabled_tests) places the newer kinds and a boss around
// the player in the game scene on the headless backend and writes a screenshot, once warning ranges are on
// the ground, to $QUOR_BESTIARY_SHOT (else the test's scratch folder).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_Characteristic.h"
#include "actor/components/ActorHandler_Skill.h"
#include "actor/components/CharacteristicHandler_Base.h"
#include "actor/components/Enum_State.h"
#include "actor/kinds/Controller_Boss.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/kinds/Controller_Monster.h"
#include "actor/records/ActorSetup.h"
#include "actor/records/Data_Actor_Boss.h"
#include "actor/records/Data_Actor_Monster.h"
#include "actor/records/Data_Characteristic_Base.h"
#include "battle/hud/Slot_Battle.h"
#include "battle/loadout/BattleInfo_Base.h"
#include "battle/map/CameraHandler.h"
#include "battle/map/MapHandler.h"
#include "battle/seams/ActorToBattleImpl.h"
#include "battle/seams/BattleToScreens.h"
#include "battle/seams/CombatToBattleImpl.h"
#include "battle/spawn/Data_Config_Spawn.h"
#include "battle/spawn/SpawnHandler.h"
#include "combat/particles/Data_Particle.h"
#include "combat/seams/ActorToCombatImpl.h"
#include "combat/setup/CombatSetup.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/skills/SkillHandler_Base.h"
#include "combat/states/StateManager_OnlyCount.h"
#include "combat/steps/Data_Execute_Particle.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Camera.h"
#include "foundation/assets/BuiltinResources.h"
#include "foundation/assets/BundleHelper.h"
#include "foundation/assets/SceneAssetBuilder.h"
#include "foundation/game/GameManager.h"
#include "foundation/render/CameraHelper.h"
#include "foundation/services/BattleHelper.h"
#include "tests/actor/ActorFixture.h"
#include "tests/battle/GameBattleFixture.h"
#include "tests/foundation/startup/StartupFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using Quor::BattleHelper;
using Quor::BattleScene;
using Quor::Controller_Base;
using Quor::GameManager;
using Quor::SpawnHandler;
using Stack = Quor::Enum_State::OnlyCountType;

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

// A free-test battle on the real package with the player at the origin.
class BestiaryTest : public actortest::ActorTest {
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

    LiveSeam live_;
    Quor::ScopedSeam<Quor::ActorToBattle> battleSeam_{&live_};
    Quor::ActorToCombatImpl actorToCombat_;
    Quor::ScopedSeam<Quor::ActorToCombat> combatSeam_{&actorToCombat_};
    RegistrySeam combatToBattle_;
    Quor::ScopedSeam<Quor::CombatToBattle> combatToBattleSeam_{&combatToBattle_};
    Controller_Base* player_ = nullptr;
    std::unique_ptr<Quor::BattleInfo_Main> loadout_ = std::make_unique<Quor::BattleInfo_Main>();
};

// ---------------------------------------------------------------------------------------------------------
// Monsters and bosses: combos and casts

struct Kind {
    std::string name;
    std::string location;  // the actor record
    bool boss;
    std::vector<std::int64_t> skills;
    friend void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.location; }
};

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"SlimeChaser", "50001", false, {500011}},
        {"ArcherShooter", "50002", false, {500021, 500022}},
        {"StoneGuardTank", "50003", false, {500031, 500032}},
        {"PoisonSlimeSwarm", "50004", false, {500041}},
        {"DryadHealer", "50005", false, {500051, 500052, 500053}},
        {"BoarCharger", "50006", false, {500061, 500062}},
        {"MushroomExploder", "50007", false, {500071}},
        {"BoneCallerSummoner", "50008", false, {500081, 500082}},
        {"FireCaster", "50009", false, {500091, 500092}},
        {"WindRangerKiter", "50010", false, {500101, 500102, 500103}},
        {"ShieldWardenProtector", "50011", false, {500111, 500112}},
        {"ShadowAssassinAmbusher", "50012", false, {500121, 500122, 500123}},
        {"FrostMageSlower", "50013", false, {500131, 500132, 500133}},
        {"LavaColossusBoss", "60001", true, {600011, 600012, 600013}},
        {"BoneKingBoss", "60002", true, {600021, 600022, 600023, 600024}},
        {"AncientTreantBoss", "60003", true, {600031, 600032, 600033, 600034}},
        {"FrostQueenBoss", "60004", true, {600041, 600042, 600043}},
        {"AbyssLordBoss", "60005", true, {600051, 600052, 600053, 600054, 600055}},
        {"VenomQueenBoss", "60006", true, {600061, 600062, 600063, 600064}},
    };
    return kinds;
}

// Thirty seconds of battle frames cover every cooldown, first cooldown and the bosses' random picks.
constexpr int kFrameLimit = 32 * 60;

class AuthoredMonstersTest : public BestiaryTest, public ::testing::WithParamInterface<Kind> {
  protected:
    Controller_Base* Spawn(const Kind& kind) {
        SpawnHandler& spawner = GameManager::SpawnHandler();
        if (kind.boss) {
            return spawner.AddBoss_Custom(Quor::BundleHelper::Load_Sync<Quor::Data_Actor_Boss>(kind.location),
                                          4, 0);
        }
        return spawner.AddMonster_Custom(
            Quor::BundleHelper::Load_Sync<Quor::Data_Actor_Monster>(kind.location), nullptr, 4, 0);
    }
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
    // A cast pays when its chant starts and strikes when the chant ends (a missile or a warning range
    // later still): two more seconds let the last one land.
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

INSTANTIATE_TEST_SUITE_P(Bestiary, AuthoredMonstersTest, ::testing::ValuesIn(Kinds()),
                         [](const ::testing::TestParamInfo<Kind>& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------------------
// Elite traits: each one, on an elite of the first kind beside the player, against a common one

struct TraitCase {
    std::string name;
    std::int32_t id;  // the trait record
    std::function<void(Controller_Base& unit)> provoke;
    int frames;
    // What the trait changes, read after the frames; the elite's reading must be above the common one's
    // (`rises`) or below it.
    std::function<float(Controller_Base& unit, Controller_Base& player)> measure;
    bool rises;
    friend void PrintTo(const TraitCase& c, std::ostream* out) { *out << c.id; }
};

void HealthRatio(Controller_Base& unit, float ratio) {
    unit.set_CurrentHealth(unit.MaxHealth_Total() * ratio);
}
float Stacks(const Controller_Base& unit, Stack kind) {
    const Quor::StateManager_OnlyCount* stacks = Quor::StateManager_OnlyCount::Of(unit);
    return stacks != nullptr ? static_cast<float>(stacks->GetCount(kind)) : 0.0f;
}

const std::vector<TraitCase>& TraitCases() {
    auto none = [](Controller_Base&) {};
    auto ratio = [](float r) { return [r](Controller_Base& unit) { HealthRatio(unit, r); }; };
    using U = Controller_Base;
    static const std::vector<TraitCase> cases = {
        {"BarrierComesAMomentAfterItAppears", 89001, none, 90,
         [](U& u, U&) { return Stacks(u, Stack::屏障); }, true},
        {"FrenzyRaisesAttackBelowHalfHealth", 89009, ratio(0.4f), 30,
         [](U& u, U&) { return u.Attack_Total(); }, true},
        {"RegenerationHealsEveryThreeSeconds", 89010, ratio(0.5f), 4 * 60,
         [](U& u, U&) { return u.CurrentHealth(); }, true},
        {"SplitSummonsServantsBelowFortyPercent", 89011, ratio(0.3f), 30,
         [](U&, U&) {
             return static_cast<float>(GameManager::SpawnHandler().m_list_allActor.Items().size());
         },
         true},
        {"ArmourRaisesDefence", 89012, none, 6, [](U& u, U&) { return u.Defence_Total(); }, true},
        {"SwiftnessRaisesMotionSpeed", 89013, none, 6, [](U& u, U&) { return u.MotionSpeed_Total(); }, true},
        {"BloodthirstGivesLifesteal", 89014, none, 60, [](U& u, U&) { return Stacks(u, Stack::吸血); }, true},
        {"FrostAuraSlowsThePlayerBeside", 89015, none, 90, [](U&, U& p) { return p.MotionSpeed_Total(); },
         false},
        {"ImmolationBurnsThePlayerBeside", 89016, none, 90,
         [](U&, U& p) { return p.MaxHealth_Total() - p.CurrentHealth(); }, true},
        {"UnyieldingHealsBelowThirtyPercent", 89017, ratio(0.25f), 20,
         [](U& u, U&) { return u.CurrentHealth() / u.MaxHealth_Total(); }, true},
        {"ResolveGivesResistAndPurify", 89018, none, 6,
         [](U& u, U&) { return Stacks(u, Stack::抵御) + Stacks(u, Stack::净化); }, true},
    };
    return cases;
}

const Quor::Data_Characteristic_Base* EliteTrait(std::int32_t id) {
    for (const auto& trait : *Quor::ActorSetup::m_list_allCharacteristicElite())
        if (trait && trait->ID() == id) return trait.get();
    return nullptr;
}

class EliteTraitsTest : public BestiaryTest, public ::testing::WithParamInterface<TraitCase> {
  protected:
    // One unit of the first monster kind beside the player, elite with `trait` or common without; it
    // never casts, so only its trait acts. The measure after the case's frames; the unit then leaves.
    float Outcome(const TraitCase& c, const Quor::Data_Characteristic_Base* trait) {
        player_->set_CurrentHealth(player_->MaxHealth_Total());
        Quor::Controller_Monster* unit = GameManager::SpawnHandler().AddMonster_Custom(
            Quor::ActorSetup::m_list_allMonster()->front(), trait, 1.6f, 0);
        EXPECT_NE(unit, nullptr);
        if (unit == nullptr) return 0;
        EXPECT_EQ(unit->Elite(), trait != nullptr);
        if (trait != nullptr) {
            const std::shared_ptr<Quor::CharacteristicHandler_Base>& shown =
                unit->m_actorHandler_characteristic->m_characteristicHandler_show;
            EXPECT_TRUE(shown != nullptr && shown->m_data_characteristic == trait) << "the shown trait";
        }
        unit->m_actorHandler_skill->m_queue_skillCombo.clear();
        c.provoke(*unit);
        Frames(c.frames);
        const float value = c.measure(*unit, *player_);
        unit->m_actorHandler_event->ToRecycle();  // its summons leave with it
        Frames(1);
        return value;
    }
};

TEST_P(EliteTraitsTest, AttachesToAnEliteAndActs) {
    const TraitCase& c = GetParam();
    const Quor::Data_Characteristic_Base* trait = EliteTrait(c.id);
    ASSERT_NE(trait, nullptr) << c.id << " is not an elite trait of the registry";
    const float common = Outcome(c, nullptr);
    const float elite = Outcome(c, trait);
    if (c.rises) {
        EXPECT_GT(elite, common) << trait->m_name;
    } else {
        EXPECT_LT(elite, common) << trait->m_name;
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, EliteTraitsTest, ::testing::ValuesIn(TraitCases()),
                         [](const ::testing::TestParamInfo<TraitCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------------------
// The tables against the registries; effects and warning ranges in the skill records

const Quor::Data_Particle* ParticleOf(const engine::AssetRef<Quor::Data_Execute_Base>& step) {
    const auto* particle = dynamic_cast<const Quor::Data_Execute_Particle*>(step.Get().get());
    return particle != nullptr ? particle->m_data_particle.Get().get() : nullptr;
}

TEST_F(BestiaryTest, TheTablesCoverTheRegistriesAndEverySkillShowsItself) {
    std::set<std::string> kinds;
    for (const Kind& kind : Kinds()) kinds.insert(kind.location);
    for (const auto& monster : *Quor::ActorSetup::m_list_allMonster())
        EXPECT_TRUE(kinds.count(monster->location())) << "monster " << monster->location() << " untested";
    for (const auto& boss : *Quor::ActorSetup::m_list_allBoss())
        EXPECT_TRUE(kinds.count(boss->location())) << "boss " << boss->location() << " untested";
    std::set<std::int32_t> traits;
    for (const TraitCase& c : TraitCases()) traits.insert(c.id);
    for (const auto& trait : *Quor::ActorSetup::m_list_allCharacteristicElite())
        EXPECT_TRUE(traits.count(trait->ID())) << "elite trait " << trait->ID() << " untested";

    for (const Kind& kind : Kinds()) {
        bool warns = false;
        for (const std::int64_t id : kind.skills) {
            const std::string location = (kind.boss ? "领主技能_" : "怪物技能_") + std::to_string(id);
            const auto skill = Quor::BundleHelper::Load_Sync<Quor::Data_Skill_Base>(location);
            ASSERT_NE(skill, nullptr) << location;
            bool shows = false;
            for (const auto& step : skill->m_container_execute.m_list_execute) {
                const Quor::Data_Particle* particle = ParticleOf(step);
                shows = shows || particle != nullptr;
                warns = warns || (particle != nullptr && particle->m_particleType ==
                                                             Quor::Data_Particle::ParticleType::警戒区域特效);
            }
            EXPECT_TRUE(shows) << location << " shows no effect";
        }
        EXPECT_TRUE(warns || !kind.boss) << kind.location << " has no warning range";
    }
}

// ---------------------------------------------------------------------------------------------------------
// A look at the newer kinds in the game scene

class BestiaryShotTest : public battletest::GameBattleTest {
  protected:
    void SetUp() override {
        headless_ = true;
        GameBattleTest::SetUp();
    }
    // The warning ranges on the ground now.
    static int Warnings() {
        const std::string name = "/警戒区域_圆形";
        int count = 0;
        for (const std::string& path : engine::ScriptRunner::ActiveObjectPaths())
            count +=
                path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0;
        return count;
    }
};

TEST_F(BestiaryShotTest, DISABLED_NewKindsAndABossWithItsWarningRanges) {
    BattleHelper::Start(BattleScene::训练测试, 10);
    Frames(2);
    Controller_Base* player = Quor::Controller_LocalPlayer::Instance();
    const engine::Vector2 at = player->Position();
    SpawnHandler& spawner = GameManager::SpawnHandler();
    ASSERT_NE(spawner.AddBoss_Custom(Quor::BundleHelper::Load_Sync<Quor::Data_Actor_Boss>("60005"), at.x,
                                     at.y + 3.8f),
              nullptr);
    // Once the boss marks the ground, the newer kinds join around the player (the view is about 5.4 units
    // wide and 12 high); a second later the picture is taken.
    const std::vector<std::pair<const char*, engine::Vector2>> monsters = {{"50010", {-1.7f, 1.2f}},
                                                                           {"50011", {1.6f, 1.5f}},
                                                                           {"50012", {-1.5f, -2.4f}},
                                                                           {"50013", {1.7f, -2.0f}}};
    int shotAt = -1;
    for (int frame = 0; frame < 60 * 60 && frame != shotAt; ++frame) {
        for (Controller_Base* unit : spawner.m_list_allActor.Items())
            unit->set_CurrentHealth(unit->MaxHealth_Total());
        Frames(1);
        if (shotAt < 0 && frame % 5 == 0 && Warnings() >= 3) {
            for (const auto& [location, offset] : monsters) {
                spawner.AddMonster_Custom(Quor::BundleHelper::Load_Sync<Quor::Data_Actor_Monster>(location),
                                          nullptr, at.x + offset.x, at.y + offset.y);
            }
            shotAt = frame + 50;
        }
    }
    ASSERT_GE(shotAt, 0) << "no warning ranges came";
    const char* file = std::getenv("QUOR_BESTIARY_SHOT");
    const std::string path = file != nullptr ? file : dataFolder_ + "/bestiary.png";
    std::string error;
    EXPECT_TRUE(engine_->SaveScreenshot(path, &error)) << path << ": " << error;
    std::cout << "screenshot " << path << std::endl;
}

}  // namespace
