// Actor traits on pooled monsters with bodies: each behaviour kind fires on its trigger and stops with its
// owner's clearing; the kinds bound to their creator end with it, and nothing reaches the unit that reuses a
// creator's object; a halo's listeners go with its owner; group traits reach units that load later until
// the player's are cleared; links divert their part; an unknown record class names itself.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_Characteristic.h"
#include "actor/components/ActorHandler_Immunity.h"
#include "actor/components/CharacteristicHandler_Halo.h"
#include "actor/components/Pool_Characteristic.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/kinds/Controller_Monster.h"
#include "actor/records/ActorSetup.h"
#include "actor/records/Data_Characteristic_Halo.h"
#include "actor/records/Data_Characteristic_Immunity.h"
#include "actor/records/Data_Characteristic_Range_Base.h"
#include "actor/records/Data_Characteristic_TimeExecute.h"
#include "actor/records/Data_Check_Target.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "data/records/NotImplementedError.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Time.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/BundlePool.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/ui/SeamFakes.h"

namespace {

using Quor::ActorHelper;
using Quor::Controller_Base;
using Quor::Controller_Monster;
using Quor::Data_Characteristic_Base;
using Quor::ExecuteInfo;
using Quor::Pool_Characteristic;
using Quor::Tools::BundlePool;
using Team = ActorHelper::ActorTeam;

// The combat layer with the list form of the pipeline and no searches.
class TraitCombat : public actortest::FakeActorToCombat {
  public:
    // Each target goes on to ExecuteAuto, so the units of a list run can be counted one by one,
    // like those of single runs. listRuns goes up once per call, however many targets the list
    // holds, and also for an empty list.
    void ExecuteAutoList(Controller_Base& source, const std::vector<Controller_Base*>& targets,
                         ExecuteInfo::Info& info) override {
        for (Controller_Base* target : targets) ExecuteAuto(source, target, info);
        ++listRuns;
    }
    // No target is ever found, so a run can only reach the unit that the trait itself names.
    Controller_Base* SearchTarget(const Quor::Data::SoDataBase&, Controller_Base&, Controller_Base*,
                                  ExecuteInfo::Info&) override {
        return nullptr;
    }

    int listRuns = 0;
};

// Loads the record at the location and casts it to T. A record of another kind comes back as null,
// so the cast doubles as a check of the kind; tests that read fields of the result assert on it
// first.
template <class T = Data_Characteristic_Base>
std::shared_ptr<T> Trait(const char* location) {
    return std::dynamic_pointer_cast<T>(engine::AssetRef<Data_Characteristic_Base>(location).Get());
}

class TraitTest : public actortest::ActorTest {
  public:
    // Frames of the fixed 1/60 s step.
    void Step(int n) { Frames(n); }
    // Static and public because the trigger lambdas of the case table call it from outside the
    // fixture. It goes through set_CurrentHealth, which is the change the range traits react to.
    static void SetHealthRatio(Controller_Base& unit, float ratio) {
        unit.set_CurrentHealth(unit.MaxHealth_Total() * ratio);
    }

  protected:
    // The order matters: Trait and Spawn read from the package, so it is in use before a test body
    // runs, and the fake combat layer must be installed before the first trait can fire. The list
    // of group traits is static, so it is emptied here for a known start.
    void SetUp() override {
        ActorTest::SetUp();
        UseDefaultPackage();
        Quor::BattleHelper::Start(Quor::BattleScene::试炼秘境, 1);
        seam_.emplace(&combat);
        Pool_Characteristic::m_list_item().clear();
    }
    // Undoes SetUp from the end: group entries go first so that none reaches the next test, then
    // the fake combat layer is taken out while the base fixture still stands.
    void TearDown() override {
        Pool_Characteristic::m_list_item().clear();
        seam_.reset();
        ActorTest::TearDown();
    }
    // The monster comes from the pool, so it may be an object that an earlier unit of the same
    // test has used, at the same address. The team is written after Active, so the value asked for
    // is the one that holds.
    Controller_Monster* Spawn(engine::Vector2 at, Team team = Team::TeamB) {
        auto* monster = BundlePool::Get<Controller_Monster>();
        monster->set_Data_Actor(Quor::ActorSetup::m_list_allMonster()->front());
        monster->Active(at);
        monster->set_CurrentTeam(team);
        return monster;
    }
    // The execute runs that reached `target`.
    int RunsOn(const Controller_Base* target) const {
        int count = 0;
        for (const auto& call : combat.executes) count += call.target == target ? 1 : 0;
        return count;
    }

    // Declared before seam_, which holds its address: members are destroyed in reverse order, so
    // the seam goes before the object it points to.
    TraitCombat combat;
    quor::test::UiSeams uiSeams;  // the floating numbers of the roads ask for the camera's view

  private:
    std::optional<Quor::ScopedSeam<Quor::ActorToCombat>> seam_;
};

// ---------------------------------------------------------------------------------------------------------
// Every kind fires on its trigger, and nothing more once its owner's components are cleared (the player's
// rebuild clears a unit that stays alive).

struct KindCase {
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores.
    std::string name;
    const char* location;
    // What makes the trait fire, given its owner and its creator (an enemy of the owner standing beside it).
    std::function<void(TraitTest&, Controller_Base& owner, Controller_Base& creater)> trigger;
    int expectedRuns;        // runs on the expected target after the trigger
    bool onOwnerTargets;     // a halo's runs reach the units inside it; the other kinds run on the creator
    int expectedFirstFrame;  // frames after the trait was given when the first run came (-1: not checked)
};

const std::vector<KindCase>& KindCases() {
    // Built on the first call, so it does not depend on the order in which statics are set up. The
    // timed record runs first at 1 s and then every 3 s: 8 s of frames hold the runs at 1, 4 and 7
    // s, and the next would come at 10 s. The halo's case adds 5 frames to its 3 s so that
    // rounding in the float steps cannot push the third run past the end.
    static const std::vector<KindCase> cases = {
        {"SpawnRunsOnceWhenGiven", "89001", [](TraitTest&, Controller_Base&, Controller_Base&) {}, 1, false,
         0},
        {"TimeExecuteRunsAtOneFourAndSevenSeconds", "89002",
         [](TraitTest& t, Controller_Base&, Controller_Base&) { t.Step(8 * 60); }, 3, false, 60},
        {"RangeEnterSpendsItsOneUseOnTheFirstEntry", "89003",
         [](TraitTest&, Controller_Base& owner, Controller_Base&) {
             // The ratio dips, recovers to 0.7 and dips again, which offers the trait a second
             // entry. One run is still expected, because the first entry has spent the only use.
             for (float ratio : {0.6f, 0.4f, 0.7f, 0.3f}) TraitTest::SetHealthRatio(owner, ratio);
         },
         1, false, 0},
        {"RangeStayFiresAtMostOncePerTwoSecondsOfChanges", "89004",
         [](TraitTest& t, Controller_Base& owner, Controller_Base&) {
             // Changes every 0.75 s inside the range: at 0, 2.25 s fired; the others cooling down.
             for (int i = 0; i < 6; ++i) {
                 // The ratio drops by 0.01 each time, from 0.40 to 0.35, so every call is a real
                 // change of health.
                 TraitTest::SetHealthRatio(owner, 0.4f - 0.01f * static_cast<float>(i));
                 // 45 frames are 0.75 s, so the changes come at 0, 0.75, 1.5, 2.25, 3 and 3.75 s.
                 // After the run at 0 the first change at least 2 s later is the one at 2.25 s;
                 // the last two fall inside its cooldown, which makes two runs.
                 t.Step(45);
             }
             t.Step(10 * 60);  // no change: no run
         },
         2, false, 0},
        {"TimedHaloRunsEverySecondOnTheEnemiesInside", "89005",
         [](TraitTest& t, Controller_Base&, Controller_Base&) { t.Step(3 * 60 + 5); }, 3, true, 60},
    };
    return cases;
}

class TraitKinds : public TraitTest, public testing::WithParamInterface<KindCase> {};

TEST_P(TraitKinds, FiresOnItsTriggerAndStopsWithItsOwnersClearing) {
    const KindCase& c = GetParam();
    Controller_Monster* owner = Spawn({0, 0}, Team::TeamB);
    Controller_Monster* creater = Spawn({1.0f, 0}, Team::TeamA);
    auto trait = Trait(c.location);
    ASSERT_NE(trait, nullptr) << c.location;
    // Full health before the trait is given, so that the range kinds start outside their range and
    // the trigger's changes alone decide when it is entered.
    SetHealthRatio(*owner, 1.0f);

    const std::uint64_t given = engine::Time::frameCount();
    std::vector<std::uint64_t> frames;
    // Set before the trait is given, because the spawn kind already runs inside CreateHandler. The
    // ASSERT leaves only this lambda on failure; the test itself goes on.
    combat.onExecute = [&](Controller_Base&, Controller_Base*, ExecuteInfo::Info& info) {
        frames.push_back(engine::Time::frameCount() - given);
        EXPECT_EQ(info.m_executeType, ExecuteInfo::Info::ExecuteType::FromCharacteristic);
        ASSERT_NE(info.m_characteristicHandler, nullptr);
        EXPECT_EQ(info.m_characteristicHandler->m_data_characteristic_root, trait.get()) << "its own root";
    };
    owner->m_actorHandler_characteristic->CreateHandler(creater, trait.get(), nullptr, nullptr);
    c.trigger(*this, *owner, *creater);

    const Controller_Base* target = creater;  // the halo's enemy inside is the creator too
    // The two counts work together: the runs on the target equal the expected number, and so do
    // the runs in total, which leaves none for another unit.
    EXPECT_EQ(RunsOn(target), c.expectedRuns);
    EXPECT_EQ(static_cast<int>(combat.executes.size()), c.expectedRuns) << "nobody else was reached";
    for (const auto& call : combat.executes) EXPECT_EQ(call.source, owner);
    if (c.expectedFirstFrame >= 0 && !frames.empty()) {
        // Sixty float steps of 1/60 s may fall just short of a second: the run comes then or a frame later.
        EXPECT_NEAR(static_cast<int>(frames.front()), c.expectedFirstFrame, 1);
    }
    // The owner stands at x = 0 and the creator at x = 1, so the remembered x tells which of the
    // two the run was aimed at.
    if (c.onOwnerTargets) {
        ASSERT_FALSE(combat.executes.empty());
        EXPECT_EQ(combat.executes.back().memoryPosition.x, owner->Position().x) << "aimed at the owner";
    } else if (!combat.executes.empty()) {
        EXPECT_EQ(combat.executes.back().memoryPosition.x, creater->Position().x) << "aimed at the creator";
    }

    // Clears the components without ending the unit's life, so the same trigger can be played on
    // it again.
    owner->ClearHandlersData();
    EXPECT_EQ(owner->m_actorHandler_characteristic->HandlerCount(), 0);
    // Back to the starting ratio, so that the second trigger makes the same changes as the first.
    // The recorded runs are not emptied, so an unchanged total means that nothing fired.
    SetHealthRatio(*owner, 1.0f);
    c.trigger(*this, *owner, *creater);
    EXPECT_EQ(static_cast<int>(combat.executes.size()), c.expectedRuns) << "nothing after the clearing";
}

INSTANTIATE_TEST_SUITE_P(EachKind, TraitKinds, testing::ValuesIn(KindCases()),
                         [](const testing::TestParamInfo<KindCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------------------
// Creators

TEST_F(TraitTest, TraitsStopActingOnACreatorWhosePooledObjectLivesAgain) {
    Controller_Monster* owner = Spawn({0, 0});
    Controller_Monster* creater = Spawn({5, 0}, Team::TeamA);
    owner->m_actorHandler_characteristic->CreateHandler(creater, Trait("89002").get(), nullptr, nullptr);
    owner->m_actorHandler_characteristic->CreateHandler(creater, Trait("89003").get(), nullptr, nullptr);
    // Recycled before a single frame has passed, so neither trait has had a chance to run for the
    // first creator.
    creater->m_actorHandler_event->ToRecycle();
    Controller_Monster* reborn = Spawn({5, 0}, Team::TeamA);
    ASSERT_EQ(reborn, creater) << "the pool hands the same object out again";
    // With a living creator these 8 s would hold three runs of 89002, and the drop to 0.3 would
    // enter the range of 89003.
    Frames(8 * 60);
    SetHealthRatio(*owner, 0.3f);
    EXPECT_EQ(RunsOn(reborn), 0) << "the unit in its new life is nobody's creator";
    EXPECT_TRUE(combat.executes.empty());
    EXPECT_EQ(owner->m_actorHandler_event->_onTick_characteristic.NonPersistentActionCount(), 0)
        << "the clock ended with its creator";
}

TEST_F(TraitTest, LinksImmunitiesAndTheirListenersEndWithTheirCreator) {
    Controller_Monster* owner = Spawn({0, 0});
    Controller_Monster* creater = Spawn({5, 0}, Team::TeamA);
    auto& traits = *owner->m_actorHandler_characteristic;
    traits.CreateHandler(creater, Trait("89006").get(), nullptr, nullptr);
    traits.CreateHandler(creater, Trait("89007").get(), nullptr, nullptr);
    EXPECT_EQ(traits.m_list_damageLink.size(), 1u);
    EXPECT_EQ(owner->m_actorHandler_immunity->ItemCount(), 1);
    const int listeners = creater->m_actorHandler_event->_onDispose.NonPersistentActionCount();

    creater->m_actorHandler_event->ToRecycle();
    EXPECT_TRUE(traits.m_list_damageLink.empty());
    EXPECT_EQ(owner->m_actorHandler_immunity->ItemCount(), 0);

    // A creator that is not alive gives nothing that would end with it.
    traits.CreateHandler(creater, Trait("89006").get(), nullptr, nullptr);
    EXPECT_TRUE(traits.m_list_damageLink.empty());

    // The owner's clearing takes its listeners off a creator that stays.
    Controller_Monster* other = Spawn({6, 0}, Team::TeamA);
    // The pool can hand out the recycled creator's object again, so the count is read afresh here.
    // The link and the immunity then add one dispose listener each, hence before + 2.
    const int before = other->m_actorHandler_event->_onDispose.NonPersistentActionCount();
    traits.CreateHandler(other, Trait("89006").get(), nullptr, nullptr);
    traits.CreateHandler(other, Trait("89007").get(), nullptr, nullptr);
    EXPECT_EQ(other->m_actorHandler_event->_onDispose.NonPersistentActionCount(), before + 2);
    owner->ClearHandlersData();
    EXPECT_EQ(other->m_actorHandler_event->_onDispose.NonPersistentActionCount(), before);
    EXPECT_GT(listeners, 0);
}

TEST_F(TraitTest, ADamageLinkDivertsItsPartToTheCreatorAndLeavesTheOwnerAtLeastOne) {
    Controller_Monster* owner = Spawn({0, 0});
    Controller_Monster* creater = Spawn({5, 0}, Team::TeamA);
    // No defence and the same round health on both units, so the losses show the split directly:
    // 100 * 0.3 = 30 goes to the creator (1000 to 970) and the other 70 stays with the owner (1000
    // to 930).
    for (Controller_Base* unit :
         {static_cast<Controller_Base*>(owner), static_cast<Controller_Base*>(creater)}) {
        unit->m_defence_total = 0;
        unit->m_maxHealth_total = 1000;
        unit->set_CurrentHealth(1000);
    }
    owner->m_actorHandler_characteristic->CreateHandler(creater, Trait("89006").get(), nullptr, nullptr);
    ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
    float damage = 100;
    owner->ToDamage_Health(ExecuteInfo::AtkRecInfo(ExecuteInfo::AtkRecInfo::DEFAULT_WITH_SOURCE, nullptr),
                           info, damage);
    EXPECT_FLOAT_EQ(creater->CurrentHealth(), 970) << "the partner takes 0.3 of 100";
    EXPECT_FLOAT_EQ(owner->CurrentHealth(), 930);
}

// ---------------------------------------------------------------------------------------------------------
// Halo

TEST_F(TraitTest, AHalosListenersOnOtherUnitsGoWithItsOwner) {
    Controller_Monster* owner = Spawn({0, 0});
    Controller_Monster* enemy = Spawn({1.0f, 0}, Team::TeamA);
    auto halo = Trait<Quor::Data_Characteristic_Halo>("89005");
    ASSERT_NE(halo, nullptr);
    // Taken before the halo exists, so that the count after the owner's death can be compared with
    // a state that has nothing of the halo in it.
    const int enemyListeners = enemy->m_actorHandler_event->_onDispose.NonPersistentActionCount();
    // The shared pointer keeps the handler alive past its owner's death, so its watch and its
    // disposed state can still be read then.
    auto handler = std::static_pointer_cast<Quor::CharacteristicHandler_Halo>(
        owner->m_actorHandler_characteristic->CreateHandler(owner, halo.get(), nullptr, nullptr));
    Frames(2);
    ASSERT_NE(handler->m_watch, nullptr);
    EXPECT_EQ(handler->m_watch->Count(), 1) << "the enemy beside it entered";
    EXPECT_GT(enemy->m_actorHandler_event->_onDispose.NonPersistentActionCount(), enemyListeners);

    owner->m_actorHandler_event->ToDeath();
    EXPECT_EQ(enemy->m_actorHandler_event->_onDispose.NonPersistentActionCount(), enemyListeners)
        << "nothing of the halo is left on the enemy";
    EXPECT_EQ(handler->m_watch->Count(), 0);
    EXPECT_TRUE(handler->Disposed());
    const std::size_t runs = combat.executes.size();
    // A live halo would run three times in these 3 s. Recycling the enemy afterwards also raises
    // its dispose event, which a listener left behind would answer.
    Frames(3 * 60);
    enemy->m_actorHandler_event->ToRecycle();
    EXPECT_EQ(combat.executes.size(), runs) << "a dead owner's halo runs nothing";
}

// ---------------------------------------------------------------------------------------------------------
// Group traits

TEST_F(TraitTest, GroupTraitsReachLiveAndLaterUnitsUntilThePlayersAreCleared) {
    Quor::Controller_LocalPlayer* player = Quor::Controller_LocalPlayer::Instance();
    player->Active({0, 0});
    Controller_Monster* early = Spawn({5, 0});
    Quor::Data_Check_Target everyone;
    // Opens the check to units other than the creator; the entry is meant for the monsters around
    // the player.
    everyone.m_onlyOwner = false;
    auto immunity = Trait("89007");
    Pool_Characteristic::Register(
        Pool_Characteristic::Item(player, immunity.get(), nullptr, &everyone, nullptr));
    EXPECT_EQ(early->m_actorHandler_immunity->ItemCount(), 1) << "a live unit at once";
    EXPECT_EQ(player->m_actorHandler_immunity->ItemCount(), 0) << "not the creator at registration";

    Controller_Monster* later = Spawn({6, 0});
    // Spawning alone does not give the entry to this unit; loading its abilities is the step at
    // which the registered group traits are looked through.
    later->Load_AllAbilities();
    EXPECT_EQ(later->m_actorHandler_immunity->ItemCount(), 1) << "a unit that loads its traits later";

    // Another unit's entry ends with its life.
    Controller_Monster* giver = Spawn({7, 0});
    Pool_Characteristic::Register(
        Pool_Characteristic::Item(giver, Trait("89002").get(), nullptr, &everyone, nullptr));
    EXPECT_EQ(Pool_Characteristic::m_list_item().size(), 2u);
    giver->m_actorHandler_event->ToRecycle();
    EXPECT_EQ(Pool_Characteristic::m_list_item().size(), 1u);

    // Removes the registered entry only. The unit spawned next loads its abilities and gets
    // nothing, while the early one keeps the immunity it was given.
    Pool_Characteristic::Clear_LocalPlayer();
    EXPECT_TRUE(Pool_Characteristic::m_list_item().empty());
    EXPECT_EQ(early->m_actorHandler_immunity->ItemCount(), 1) << "given traits stay";
    Controller_Monster* last = Spawn({8, 0});
    last->Load_AllAbilities();
    EXPECT_EQ(last->m_actorHandler_immunity->ItemCount(), 0);
    Quor::Data::Data_Config_PlayerActor::ResetInstance();
}

// ---------------------------------------------------------------------------------------------------------
// Records

TEST_F(TraitTest, TheFixtureRecordsReadAsTheirKindsAndTheTutorialsEliteTraitIsListed) {
    auto time = Trait<Quor::Data_Characteristic_TimeExecute>("89002");
    ASSERT_NE(time, nullptr);
    // The 3 s between runs that the timing case of the table counts on.
    EXPECT_FLOAT_EQ(time->m_commonValue_time.m_customValue, 3);
    auto enter = Trait<Quor::Data_Characteristic_Range_Enter>("89003");
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->m_rangeType, Quor::Data_Characteristic_Range_Base::RangeType::剩余生命值比例);
    EXPECT_EQ(enter->ID(), 89003);
    auto immunity = Trait<Quor::Data_Characteristic_Immunity>("89007");
    ASSERT_NE(immunity, nullptr);
    EXPECT_FALSE(immunity->m_ignoreCount);
    for (const char* location : {"89004", "89006", "89008"}) EXPECT_NE(Trait(location), nullptr) << location;

    const auto* elites = Quor::ActorSetup::m_list_allCharacteristicElite();
    ASSERT_NE(elites, nullptr);
    bool barrier = false;
    for (const auto& elite : *elites) barrier = barrier || elite->m_name.find("屏障") != std::string::npos;
    EXPECT_TRUE(barrier);
}

TEST_F(TraitTest, AnEliteKeepsItsTraitAsTheShownOneAndAnUnknownClassNamesItself) {
    Controller_Monster* monster = Spawn({0, 0});
    auto barrier = Trait("89001");
    monster->TransformToElite(barrier.get());
    ASSERT_NE(monster->m_actorHandler_characteristic->m_characteristicHandler_show, nullptr);
    EXPECT_EQ(monster->m_actorHandler_characteristic->m_characteristicHandler_show->m_data_characteristic,
              barrier.get());
    monster->ClearHandlersData();
    EXPECT_EQ(monster->m_actorHandler_characteristic->m_characteristicHandler_show, nullptr);

    // A record class that no handler kind is written for, so CreateHandler has nothing to match it
    // with and must throw.
    struct Stranger : Data_Characteristic_Base {};
    Stranger stranger;
    try {
        monster->m_actorHandler_characteristic->CreateHandler(monster, &stranger, nullptr, nullptr);
        FAIL() << "no error";
    } catch (const Quor::Data::NotImplementedError& error) {
        const std::string text = error.what();
        // rfind with position 0 can match only at the very start, so this checks the message's
        // prefix. The class name is searched for anywhere in the text, since the runtime spelling
        // of a C++ type name differs between compilers.
        EXPECT_EQ(text.rfind("Data_Characteristic type cannot match,the type is ", 0), 0u) << text;
        EXPECT_NE(text.find("Stranger"), std::string::npos) << text;
        EXPECT_EQ(text.back(), '.');
    }
}

}  // namespace
