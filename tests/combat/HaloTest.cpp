// Halo skills on units with bodies: the player's switch with its energy cost, upkeep and toggle cooldown;
// each execute kind (timed on a copy of the units inside, entering and leaving, health marks and deaths,
// count marks); the target filter; the listeners the aura puts on other units, gone when it switches off
// and when its owner is disposed; the aura's effect, made, sized and pulsed while it is on.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actor/body/ActorBody.h"
#include "actor/events/ActorHandler_Event.h"
#include "combat/execute/Container_Execute.h"
#include "combat/execute/Data_Execute_Base.h"
#include "combat/particles/Data_Particle.h"
#include "combat/particles/ParticleHandler_Loop.h"
#include "combat/particles/ParticleHelper.h"
#include "combat/setup/CombatSetup.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/skills/SkillHandler_Halo.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "foundation/assets/BundleHelper.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"
#include "foundation/tools/BundlePool.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

using Json = nlohmann::json;
using Names = std::vector<std::string>;
using Quor::Controller_Base;
using Quor::ExecuteInfo;
using Quor::SkillHandler_Halo;
using Team = Quor::ActorHelper::ActorTeam;

// What the halo's lists ran: "<label> <target>" per run; targets named in g_kill die when hit.
Names* g_runs = nullptr;
std::set<std::string>* g_kill = nullptr;

// A step on the target (or each target) passed in that notes the run under its label.
class NoteStep : public Quor::Data_Execute_Base {
  public:
    void Read(engine::JsonReader& r) override {
        Data_Execute_Base::Read(r);
        r.Field("label", label);
    }
    void Do(Controller_Base&, Controller_Base* target, ExecuteInfo::Info& info) const override {
        if (g_runs == nullptr || target == nullptr) return;
        const std::string name = target->gameObject()->name();
        g_runs->push_back(label + " " + name);
        EXPECT_EQ(info.m_executeType, ExecuteInfo::Info::ExecuteType::FromHaloSkill);
        if (g_kill != nullptr && g_kill->count(name) != 0) target->m_actorHandler_event->ToDeath();
    }
    std::string label;
};

constexpr const char* kAura = "test_aura";

class HaloTest : public actortest::ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        UseDefaultPackage();  // the pooled circle trigger
        Quor::CombatSetup::Register();
        engine::TypeRegistry::Global().Register<NoteStep>("NoteStep");
        builder_.Data(
            "run", {{"$type", "NoteStep"}, {"m_searchType", 1}, {"m_inputOwner", false}, {"label", "run"}});
        builder_.Data(
            "second",
            {{"$type", "NoteStep"}, {"m_searchType", 1}, {"m_inputOwner", false}, {"label", "second"}});
        builder_.Data("check", {{"$type", "Data_Check_Target"}});
        // The aura effect: bound to its owner, sized by the halo.
        builder_.Data("aura", {{"$type", "Data_Particle"},
                               {"m_prefab", kAura},
                               {"m_motionType", 1},
                               {"m_positionType", 0},
                               {"m_sizeType", 5}});
        package_ = builder_.Open();
        previousDefault_ = engine::AssetPackage::Default();
        engine::AssetPackage::SetDefault(package_.get());
        g_runs = &runs;
        g_kill = &kill;
    }
    void TearDown() override {
        halo_.reset();
        Quor::Tools::BundlePool::SetInstantiator({});
        g_runs = nullptr;
        g_kill = nullptr;
        engine::AssetPackage::SetDefault(previousDefault_);
        ActorTest::TearDown();
    }

    // A unit with a body of radius 0.5 on its team's layer, alive at `at`.
    Controller_Base* Unit(const std::string& name, engine::Vector2 at, Team team = Team::TeamB) {
        engine::GameObject* object = engine::GameObject::CreateUI(name);
        auto* unit = object->AddComponent<actortest::TestUnit>(Controller_Base::ActorType::Monster, team);
        engine::GameObject* bodyObject = engine::GameObject::CreateUI("Body", object->transform());
        bodyObject->AddComponent<engine::CircleCollider2D>(0.5f, true);
        unit->m_actorBody = bodyObject->AddComponent<Quor::ActorBody>();
        unit->EnsureCreated();
        unit->Active(at);
        unit->m_actorBody->set_Radius(0.5f);
        unit->set_CurrentTeam(team);
        return unit;
    }
    // "me" on team A at the origin; the halo meets enemies (team B) within 0.5 + range 2.
    Controller_Base& Me() {
        if (me_ == nullptr) me_ = Unit("me", {0, 0}, Team::TeamA);
        return *me_;
    }
    // The halo of `fields` (range 2 toward enemies, "run" as its list and "second" as its second list).
    SkillHandler_Halo& Halo(Json fields, bool player = false) {
        fields["$type"] = "Data_Skill_Halo";
        fields["m_container_execute"] = {{"m_list_execute", {"run"}}};
        fields["m_container_execute2"] = {{"m_list_execute", {"second"}}};
        if (!fields.contains("m_range")) fields["m_range"] = 2;
        if (!fields.contains("m_targetLayer")) fields["m_targetLayer"] = 2;
        auto data = std::dynamic_pointer_cast<Quor::Data_Skill_Halo>(
            engine::DataAsset::FromJson(fields, "9001", "halo", engine::TypeRegistry::Global()));
        EXPECT_NE(data, nullptr);
        halo_ = std::make_unique<SkillHandler_Halo>(Me(), nullptr, data);
        if (player) {
            // As the HUD's button makes it: off, switchable at once.
            halo_->m_playerToggle = true;
            halo_->set_HaloActive(false);
            halo_->set_CDTimer(0);
        }
        return *halo_;
    }
    // Frames of the fixed step, the halo ticking after each (its owner's skill tick).
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine_->Frame();
            if (halo_) halo_->OnTick();
        }
    }
    static void MoveTo(Controller_Base& unit, engine::Vector2 at) {
        unit.RootTransform()->set_anchoredPosition3D({at.x, at.y, 0});
    }
    static int Listeners(Controller_Base& unit) {
        auto& hub = *unit.m_actorHandler_event;
        return hub._onDispose.NonPersistentActionCount() + hub._onDeath.NonPersistentActionCount() +
               hub._onHealthChanged.NonPersistentActionCount();
    }
    Names Take() { return std::exchange(runs, {}); }

    Names runs;
    std::set<std::string> kill;
    std::unique_ptr<SkillHandler_Halo> halo_;
    Controller_Base* me_ = nullptr;

  private:
    quor::test::PackageBuilder builder_;
    std::unique_ptr<engine::AssetPackage> package_;
    engine::AssetPackage* previousDefault_ = nullptr;
};

// ---- The player's switch ----

TEST_F(HaloTest, ThePlayersSwitchPaysToTurnOnPaysEachSecondAndWaitsForItsCooldown) {
    Controller_Base* enemy = Unit("enemy", {2, 0});
    const int baseline = Listeners(*enemy);
    SkillHandler_Halo& halo = Halo({{"m_consume_energy", 10}, {"m_executeType", 1}}, true);
    Step(2);
    EXPECT_TRUE(Take().empty()) << "off: nobody enters";

    Me().set_CurrentEnergy(9);
    EXPECT_FALSE(halo.Change_HaloActivity()) << "9 energy is short of 10";
    EXPECT_FALSE(halo.HaloActive());
    Me().set_CurrentEnergy(10);
    ASSERT_TRUE(halo.Change_HaloActivity());
    EXPECT_TRUE(halo.HaloActive());
    EXPECT_EQ(Me().CurrentEnergy(), 0);
    EXPECT_FLOAT_EQ(halo.CDTimer(), SkillHandler_Halo::HALO_CD_TIME);
    Step(1);
    EXPECT_EQ(Take(), (Names{"run enemy"}));
    EXPECT_GT(Listeners(*enemy), baseline);

    // One second on with 0 energy: the switch-off is refused by the toggle cooldown, the aura stays on.
    Step(61);
    EXPECT_TRUE(halo.HaloActive());
    EXPECT_EQ(Me().CurrentEnergy(), 0);
    // At two seconds the unpaid second switches it off, and the aura's listeners leave the enemy.
    Step(61);
    EXPECT_FALSE(halo.HaloActive());
    EXPECT_EQ(Listeners(*enemy), baseline);
    EXPECT_EQ(halo.Watch().Count(), 0);
    Step(2);
    EXPECT_TRUE(Take().empty()) << "no exit effects when switching off";

    // Paid upkeep: on again with 25, one second later 5 are left.
    halo.set_CDTimer(0);
    Me().set_CurrentEnergy(25);
    ASSERT_TRUE(halo.Change_HaloActivity());
    Step(61);
    EXPECT_EQ(Me().CurrentEnergy(), 5);
    EXPECT_TRUE(halo.HaloActive());

    // Banned skills refuse the switch.
    halo.set_CDTimer(0);
    Me().set_AllBan(Controller_Base::BanType::沉默);
    EXPECT_FALSE(halo.Change_HaloActivity());
}

// ---- The execute kinds ----

TEST_F(HaloTest, TheTimedKindRunsOnACopyOfTheUnitsInsideEveryPeriod) {
    Unit("a", {1.5f, 0});
    Unit("b", {0, 1.5f});
    Unit("c", {-1.5f, 0});
    Unit("far", {9, 0});
    kill = {"a", "b", "c"};  // each run kills its unit, which leaves the live list
    Halo({{"m_time_CD", 3}, {"m_executeType", 0}});
    Step(170);
    EXPECT_TRUE(Take().empty());
    Step(15);
    Names first = Take();
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (Names{"run a", "run b", "run c"})) << "every unit once, none skipped";
    EXPECT_EQ(halo_->Watch().Count(), 0);

    // The next period (6 s) finds a newcomer; overshoot carries over.
    kill.clear();
    Unit("d", {1, 1});
    Step(180);
    EXPECT_EQ(Take(), (Names{"run d"}));
}

TEST_F(HaloTest, EnteringAndLeavingRunTheFirstAndOptionallyTheSecondList) {
    for (bool second : {false, true}) {
        SCOPED_TRACE(second);
        Controller_Base* enemy = Unit(second ? "e2" : "e1", {9, 0});
        Controller_Base* friendUnit = Unit(second ? "f2" : "f1", {1, 0}, Team::TeamA);
        Halo({{"m_executeType", 1}, {"m_boolean", second}});
        Step(1);
        EXPECT_TRUE(Take().empty()) << "a friend is not met";
        MoveTo(*enemy, {2.4f, 0});
        Step(1);
        const std::string name = enemy->gameObject()->name();
        EXPECT_EQ(Take(), (Names{"run " + name}));
        MoveTo(*enemy, {3.1f, 0});
        Step(1);
        EXPECT_EQ(Take(), second ? Names{"second " + name} : Names{});
        enemy->m_actorHandler_event->ToDeath();
        friendUnit->m_actorHandler_event->ToDeath();
        halo_.reset();
    }
}

TEST_F(HaloTest, TheCountKindRunsOnTheEntryThatReachesTheMarkAndTheExitThatLosesIt) {
    // GreaterEquals 3.
    Halo({{"m_executeType", 3}, {"m_rangeTarget_compareSymbol", 1}, {"m_int", 3}});
    std::vector<Controller_Base*> units;
    for (int i = 0; i < 4; ++i) {
        units.push_back(Unit("u" + std::to_string(i), {1.5f, static_cast<float>(i) * 0.1f}));
        Step(1);
    }
    EXPECT_EQ(Take(), (Names{"run u2", "run u3"}));
    MoveTo(*units[0], {20, 0});
    Step(1);
    EXPECT_TRUE(Take().empty()) << "one of four leaves: three still reach the mark";
    units[1]->m_actorHandler_event->ToRecycle();
    EXPECT_EQ(Take(), (Names{"second u1"})) << "a disposed unit leaves as if it walked out";
    EXPECT_EQ(halo_->Watch().Count(), 2);
}

TEST_F(HaloTest, TheHealthKindRunsWhileTheMarkHoldsWithoutRaisingTheWholeEvent) {
    Controller_Base* enemy = Unit("enemy", {9, 0});
    enemy->set_CurrentHealth(40);  // of 100
    int healthEvents = 0;
    enemy->m_actorHandler_event->_onHealthChanged.AddListener_NonPersistent(
        Quor::Tools::Listener<>::Callable([&healthEvents] { ++healthEvents; }));
    // LessEquals 0.5 of the maximum.
    Halo({{"m_executeType", 2}, {"m_rangeTarget_compareSymbol", 3}, {"m_float", 0.5}, {"m_boolean", false}});
    MoveTo(*enemy, {2, 0});
    Step(1);
    EXPECT_EQ(Take(), (Names{"run enemy"})) << "40 % on entry runs at once";
    EXPECT_EQ(healthEvents, 0) << "the unit's other health listeners are not raised by the entry";
    enemy->set_CurrentHealth(30);
    EXPECT_EQ(Take(), (Names{"run enemy"}));
    enemy->set_CurrentHealth(80);
    EXPECT_TRUE(Take().empty());
    MoveTo(*enemy, {9, 0});
    Step(1);
    enemy->set_CurrentHealth(20);
    EXPECT_TRUE(Take().empty()) << "the watch ended with the exit";
}

TEST_F(HaloTest, EqualsZeroWatchesDeathsInside) {
    Controller_Base* inside = Unit("inside", {2, 0});
    Controller_Base* outside = Unit("outside", {9, 0});
    Halo({{"m_executeType", 2}, {"m_rangeTarget_compareSymbol", 4}, {"m_float", 0}});
    Step(1);
    inside->set_CurrentHealth(10);
    EXPECT_TRUE(Take().empty());
    inside->m_actorHandler_event->ToDeath();
    outside->m_actorHandler_event->ToDeath();
    EXPECT_EQ(Take(), (Names{"run inside"}));
    EXPECT_EQ(halo_->Watch().Count(), 0);
}

TEST_F(HaloTest, AFilteredOutUnitNeverEntersNorLeaves) {
    Controller_Base* enemy = Unit("enemy", {2, 0});
    // The default filter accepts everyone; the halo wants it to refuse.
    Halo({{"m_executeType", 1},
          {"m_boolean", true},
          {"m_data_check_target", "check"},
          {"m_boolean_checkTarget", false}});
    Step(1);
    MoveTo(*enemy, {9, 0});
    Step(1);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(halo_->Watch().Count(), 0);
}

// ---- The owner's disposal ----

TEST_F(HaloTest, TheOwnersDisposalTakesEveryListenerOffTheUnitsInside) {
    Controller_Base* enemy = Unit("enemy", {2, 0});
    const int baseline = Listeners(*enemy);
    Halo({{"m_executeType", 2}, {"m_rangeTarget_compareSymbol", 3}, {"m_float", 50}, {"m_boolean", true}});
    Step(1);
    EXPECT_EQ(Take(), Names{}) << "100 health is above the mark";
    EXPECT_EQ(Listeners(*enemy), baseline + 2) << "its disposal and its health";
    Me().m_actorHandler_event->ToDeath();
    EXPECT_EQ(Listeners(*enemy), baseline);
    EXPECT_EQ(halo_->Watch().Count(), 0);
    EXPECT_FALSE(halo_->Watch().IsOpen());
    // The owner comes back in a new life: the former watch does not reach the unit.
    Me().Active({0, 0});
    enemy->set_CurrentHealth(10);
    enemy->m_actorHandler_event->ToDeath();
    EXPECT_TRUE(Take().empty());
    halo_.reset();  // the handler goes with the skill holder's clear-up; nothing is left to remove
}

}  // namespace

// ---- The aura's effect ----

namespace {

// The test aura's object: a pulsing particle system and one that prewarms (left alone by the pulse);
// every other pooled object comes from the game's package.
engine::GameObject* AuraOrPackaged(const std::string& location) {
    if (location != kAura) return Quor::BundleHelper::Instantiate_Sync(location);
    engine::GameObject* object = engine::GameObject::CreateUI(location);
    object->AddComponent<engine::ParticleSystem>();
    engine::GameObject* glow = engine::GameObject::CreateUI("Glow", object->transform());
    glow->AddComponent<engine::ParticleSystem>()->main.prewarm = true;
    object->AddComponent<Quor::ParticleHandler_Loop>();
    return object;
}

int IdleAuras() {
    const Quor::Tools::PoolChild* pool = Quor::Tools::BundlePool::Find(kAura);
    return pool != nullptr ? pool->IdleCount() : 0;
}

}  // namespace

TEST_F(HaloTest, TheAuraEffectLivesWhileTheAuraIsOnSizedToItAndPulsingWithItsPeriod) {
    engine::GameObject::CreateUI("Panel_Particle", world_->transform());
    Quor::GameManager::RootHandler().Initial();
    Quor::Tools::BundlePool::SetInstantiator(&AuraOrPackaged);
    SkillHandler_Halo& halo =
        Halo({{"m_data_particle", "aura"}, {"m_executeType", 0}, {"m_time_CD", 3}}, true);
    EXPECT_EQ(halo.ParticleHandler(), nullptr) << "off: no effect";

    halo.set_HaloActive(true);
    Quor::ParticleHandler_Base* effect = halo.ParticleHandler();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Owner(), &Me());
    EXPECT_EQ(effect->Transform()->localScale(), (engine::Vector3{5, 5, 5})) << "2 x (body 0.5 + range 2)";
    auto* pulse = effect->gameObject()->GetComponent<engine::ParticleSystem>();
    auto* glow = effect->transform()->Find("Glow")->gameObject()->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(pulse->main.duration, 3);
    EXPECT_EQ(pulse->main.startDelay.constant(), 3);
    EXPECT_EQ(glow->main.duration, 5) << "a prewarming system keeps its own loop";
    Step(120);
    EXPECT_TRUE(effect->Active()) << "an aura effect has no end of its own";

    // A wider copy of the skill widens the effect.
    auto wider = std::make_shared<Quor::Data_Skill_Halo>(*halo.m_data_skill_halo);
    wider->m_range = 4;
    halo.set_Data_Skill(wider);
    EXPECT_EQ(halo.ParticleHandler(), effect) << "the same effect data keeps the effect";
    EXPECT_EQ(effect->Transform()->localScale(), (engine::Vector3{9, 9, 9}));

    halo.set_HaloActive(false);
    EXPECT_EQ(halo.ParticleHandler(), nullptr);
    EXPECT_FALSE(effect->Active());
    EXPECT_EQ(IdleAuras(), 1) << "switched off: back in its pool";

    halo.set_HaloActive(true);
    ASSERT_EQ(halo.ParticleHandler(), effect) << "on again: the pooled object is reused";
    Me().m_actorHandler_event->ToRecycle();
    EXPECT_FALSE(effect->Active()) << "the owner's disposal ends it";
    EXPECT_EQ(halo.ParticleHandler(), nullptr);

    // The object's next life belongs to someone else: the halo neither claims nor ends it.
    Controller_Base* other = Unit("other", {5, 5});
    ExecuteInfo::Info info{ExecuteInfo::Info::ExecuteType::FromCommonSkill};
    Quor::ParticleHandler_Base* reused = Quor::ParticleHelper::CreateHandler(
        *std::dynamic_pointer_cast<const Quor::Data_Particle>(halo.m_data_skill_halo->m_data_particle.Get()),
        *other, other, info, false);
    ASSERT_EQ(reused, effect);
    EXPECT_EQ(halo.ParticleHandler(), nullptr);
    halo_.reset();
    EXPECT_TRUE(reused->Active());
}
