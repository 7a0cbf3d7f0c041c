// The game root: the three ticks and their place in a frame, the end of a battle clearing the battle
// ticks, services made once on first access, the wake order, the first screen, and the pause rule.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "foundation/game/AudioHandler.h"
#include "foundation/game/CasualPointHandler.h"
#include "foundation/game/ConfigSaveHandler.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/RootHandler.h"
#include "foundation/game/TimeHandler.h"
#include "foundation/tools/CoroutineHelper.h"
#include "tests/support/CaseNames.h"
#include "tests/support/foundation/GameFixture.h"

namespace {

using quor::test::GameTest;
using quor::test::Probe;

using Quor::BattleHelper;
using Quor::BattleScene;
using Quor::GameManager;
using Quor::Tools::CoroutineHelper;
using Journal = std::vector<std::string>;

// A maker for Service that builds Made(journal) and counts what it made; `Install` puts it into a maker
// slot of the game root (OwnServiceMakers) or of the battle layer's fake (FakeFoundationToBattle).
template <class Service, class Made = Service>
class CountingMaker {
  public:
    // The journal may be left out when Made has no constructor that takes one; otherwise the null
    // pointer is passed on to it.
    explicit CountingMaker(Journal* journal = nullptr) : m_journal(journal) {}
    // Install stores `this` in the slot, so a copy would leave the slot counting on the original.
    // For the same reason the maker must outlive every call through the slot.
    CountingMaker(const CountingMaker&) = delete;
    CountingMaker& operator=(const CountingMaker&) = delete;
    void Install(std::function<std::unique_ptr<Service>()>& slot) {
        slot = [this] {
            ++made;
            // The choice is made at compile time from Made's constructors: LoggedRootHandler
            // receives the journal, while a plain service is built with no arguments.
            if constexpr (std::is_constructible_v<Made, Journal*>) {
                return std::unique_ptr<Service>(std::make_unique<Made>(m_journal));
            } else {
                return std::unique_ptr<Service>(std::make_unique<Made>());
            }
        };
    }
    // Counts calls through the slot, so a service that was never asked for stays at 0 and one
    // built twice shows 2.
    int made = 0;

  private:
    Journal* m_journal;
};

// A service whose Initial writes its name into the journal.
template <class Base>
class Initialising : public Base {
  public:
    // The journal is borrowed and must outlive the service; the test keeps ownership of it.
    Initialising(Journal* journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}
    // Replaces the service's own set-up without calling it, so only the order of the calls is
    // observed.
    void Initial() override { m_journal->push_back(m_name); }

  private:
    Journal* m_journal;
    std::string m_name;
};

// The single Journal* constructor is what makes CountingMaker pass its journal in. The service
// name is turned into text, so the entry written always matches the class being replaced.
#define QUOR_INITIALISING(Service)                                                         \
    class Logged##Service : public Initialising<Quor::Service> {                           \
      public:                                                                              \
        explicit Logged##Service(Journal* j) : Initialising<Quor::Service>(j, #Service) {} \
    };
// Defines LoggedRootHandler, which writes "RootHandler" when it is set up; the next three follow
// the same pattern.
QUOR_INITIALISING(RootHandler)
QUOR_INITIALISING(AudioHandler)
QUOR_INITIALISING(TimeHandler)
QUOR_INITIALISING(CasualPointHandler)
#undef QUOR_INITIALISING

class CountingSaveHandler : public Quor::ConfigSaveHandler {
  public:
    explicit CountingSaveHandler(Journal* journal) : m_journal(journal) {}
    // Only records the request, so the pause tests can see whether an immediate save was asked for
    // without performing one.
    void SaveAllImmediately() override { m_journal->push_back("SaveAllImmediately"); }

  private:
    Journal* m_journal;
};

using GameManagerTest = GameTest;

// ---- Ticks ----

TEST_F(GameManagerTest, ATickFrameRunsGlobalThenBattleInUpdateAndTheLateTickAfterRoutines) {
    MakeGameRoot();
    Journal journal;
    // The probe stands for an ordinary component, which shows where the root's ticks fall relative
    // to other objects' updates.
    engine::GameObject::Create("Probe")->AddComponent<Probe>(&journal);
    Quor::EventHandler& events = GameManager::EventHandler();
    events._onTick_update_global.AddListener_Persistent([&] { journal.push_back("global"); });
    events._onTick_update_battle.AddListener_Persistent([&] { journal.push_back("battle"); });
    events._onTick_lateUpdate_battle.AddListener_Persistent([&] { journal.push_back("late"); });
    // One frame passes first and its entries are dropped, so first-frame work does not mix with
    // the sequence under test.
    Frames(1);
    journal.clear();
    // Both waits are queued between frames, so both fall due in the single frame that follows.
    CoroutineHelper::WaitAtNextFrame([&] { journal.push_back("next frame"); });
    CoroutineHelper::WaitAtEndFrame([&] { journal.push_back("end of frame"); });

    Frames(1);

    // The two update ticks come before the probe's Update. The next-frame routine runs between the
    // update and late phases, and end-of-frame work comes last.
    EXPECT_EQ(journal, (Journal{"global", "battle", "probe.Update", "next frame", "late", "probe.LateUpdate",
                                "end of frame"}));
}

TEST_F(GameManagerTest, TheBattleTickIsRaisedOutsideBattlesToo) {
    MakeGameRoot();
    Frames(1);
    // The stop empties the battle ticks, so the counting listener has to be added after it.
    BattleHelper::Stop();  // leaves the tutorial battle the first frame started
    int battleTicks = 0;
    GameManager::EventHandler()._onTick_update_battle.AddListener_Persistent([&] { ++battleTicks; });
    Frames(3);
    EXPECT_FALSE(BattleHelper::InBattle());
    EXPECT_EQ(battleTicks, 3);
}

TEST_F(GameManagerTest, StoppingABattleRemovesEveryBattleTickListenerAndKeepsTheGlobalOnes) {
    MakeGameRoot();
    Quor::EventHandler& events = GameManager::EventHandler();
    int global = 0, globalRemovable = 0, battle = 0, late = 0;
    // -1 marks that the clearing event was never raised, which keeps it apart from the expected 0.
    int battleListenersWhenCleared = -1;
    events._onTick_update_global.AddListener_Persistent([&] { ++global; });
    // A removable listener on the global tick shows that the stop clears by tick and not by kind
    // of listener: this one must stay.
    const auto removableGlobal = Quor::Tools::Listener<>::Callable([&] { ++globalRemovable; });
    events._onTick_update_global.AddListener_NonPersistent(removableGlobal);
    // Two listeners that never remove themselves, as a forgetful unit would.
    events._onTick_update_battle.AddListener_NonPersistent(
        Quor::Tools::Listener<>::Callable([&] { ++battle; }));
    events._onTick_update_battle.AddListener_NonPersistent(
        Quor::Tools::Listener<>::Callable([&] { ++battle; }));
    events._onTick_lateUpdate_battle.AddListener_NonPersistent(
        Quor::Tools::Listener<>::Callable([&] { ++late; }));
    // Runs in the middle of the stop and notes how many removable battle listeners are left at
    // that moment.
    events._onEvent_clearSpawningMonster.AddListener_Persistent([&] {
        battleListenersWhenCleared = events._onTick_update_battle.NonPersistentActionCount() +
                                     events._onTick_lateUpdate_battle.NonPersistentActionCount();
    });
    // The first frame starts the tutorial battle and raises each tick once: two update listeners
    // give 2 and one late listener gives 1.
    Frames(1);
    ASSERT_EQ(BattleHelper::BattleScene(), BattleScene::新手引导);
    EXPECT_EQ(battle, 2);
    EXPECT_EQ(late, 1);
    engine::Time::set_timeScale(0);  // a pause page was open

    BattleHelper::Stop();
    // Two more frames raise the global count from 1 to 3, while the battle counts stay at 2 and 1.
    Frames(2);

    EXPECT_EQ(battle, 2);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(global, 3);
    EXPECT_EQ(globalRemovable, 3);
    EXPECT_EQ(events._onTick_update_battle.NonPersistentActionCount(), 0);
    EXPECT_EQ(events._onTick_lateUpdate_battle.NonPersistentActionCount(), 0);
    EXPECT_EQ(events._onTick_update_global.NonPersistentActionCount(), 1);
    EXPECT_EQ(battleListenersWhenCleared, 0) << "pending spawns are cleared after the ticks are emptied";
    // The scale was 0 before the stop, so ending the battle itself must restore it; otherwise
    // scaled waits would hang afterwards.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(BattleHelper::BattleScene(), BattleScene::未战斗);
}

TEST_F(GameManagerTest, StopEndsTheBattlesDelayedWorkButKeepsWhatItsOwnStepsQueueForTheMenus) {
    MakeGameRoot();
    Frames(1);
    Journal journal;
    // The hook still receives the kind that just ended, seen as 5 in the journal, and queues new
    // work from inside the stop.
    seams.battle.stop = [&](BattleScene ended) {
        journal.push_back("flow.stop after " + std::to_string(static_cast<int>(ended)));
        // A menu reopened by the stop defers its layout to the end of the frame on the normal host.
        CoroutineHelper::WaitAtEndFrame([&] { journal.push_back("menu layout"); });
    };
    // This and the next wait sit on the normal host and must be dropped; the one after them uses
    // the always host and must live on.
    CoroutineHelper::WaitAtEndFrame([&] { journal.push_back("battle work"); });
    CoroutineHelper::WaitTime(0.1f, [&] { journal.push_back("battle delay"); });
    CoroutineHelper::WaitTime(
        0.1f, [&] { journal.push_back("always delay"); }, true);

    BattleHelper::Stop();
    // 10 frames cover the 0.1 s waits, which need about 6, so a surviving battle delay would
    // appear.
    Frames(10);

    // "menu layout" is present because the old waits are ended before the hook runs. With the two
    // steps swapped, the work queued by the hook would be lost as well.
    EXPECT_EQ(journal, (Journal{"flow.stop after 5", "menu layout", "always delay"}));
}

// ---- Services ----

TEST_F(GameManagerTest, AccessorsWorkOnlyWhileAGameRootIsAwake) {
    // No root exists yet: Instance reports that with null, while the service accessors throw.
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_THROW(GameManager::EventHandler(), std::logic_error);
    EXPECT_THROW(GameManager::BattleHandler(), std::logic_error);

    // The root is reachable as soon as the component has been added; no frame is needed.
    GameManager* root = MakeGameRoot();
    EXPECT_EQ(GameManager::Instance(), root);

    // The test lets one frame pass after the destroy call before it expects the root to be gone.
    engine::GameObject::Destroy(root->gameObject());
    Frames(1);
    EXPECT_EQ(GameManager::Instance(), nullptr) << "a destroyed root must not stay reachable";
    EXPECT_THROW(GameManager::TimeHandler(), std::logic_error);
}

TEST_F(GameManagerTest, EachServiceIsMadeOnceOnFirstAccessAndAlwaysTheSameObject) {
    CountingMaker<Quor::EventHandler> events;
    CountingMaker<Quor::RootHandler> root;
    CountingMaker<Quor::TimeHandler> time;
    CountingMaker<Quor::AudioHandler> audio;
    CountingMaker<Quor::CasualPointHandler> casual;
    CountingMaker<Quor::ConfigSaveHandler> save;
    // The makers go in before the root exists, because waking already asks for services and would
    // otherwise use the default ones.
    events.Install(services.eventHandler);
    root.Install(services.rootHandler);
    time.Install(services.timeHandler);
    audio.Install(services.audioHandler);
    casual.Install(services.casualPointHandler);
    save.Install(services.configSaveHandler);
    MakeGameRoot();
    // (The statistics service is the actor layer's class and the battle, spawning, map and camera services
    // the battle layer's, whose laziness their own tests check.)
    Frames(3);

    // The accessors return references, so equal addresses prove that it is the same object and not
    // an equal copy.
    EXPECT_EQ(&GameManager::EventHandler(), &GameManager::EventHandler());
    EXPECT_EQ(&GameManager::ConfigSaveHandler(), &GameManager::ConfigSaveHandler());
    // Exactly 1 covers both sides: waking, three frames and repeated access never build a second
    // one, and each maker was really used.
    for (int made : {events.made, root.made, time.made, audio.made, casual.made, save.made}) {
        EXPECT_EQ(made, 1);
    }
}

TEST_F(GameManagerTest, WakingSetsTheServicesUpInTheFixedOrderWithTheSavesLoadedThird) {
    Journal journal;
    CountingMaker<Quor::RootHandler, LoggedRootHandler> root(&journal);
    CountingMaker<Quor::AudioHandler, LoggedAudioHandler> audio(&journal);
    CountingMaker<Quor::TimeHandler, LoggedTimeHandler> time(&journal);
    CountingMaker<Quor::CasualPointHandler, LoggedCasualPointHandler> casual(&journal);
    root.Install(services.rootHandler);
    audio.Install(services.audioHandler);
    time.Install(services.timeHandler);
    casual.Install(services.casualPointHandler);
    // The battle layer's services are set up through hooks, which write to the same journal so
    // that their place among the others can be checked.
    seams.battle.initialCameraHandler = [&] { journal.push_back("CameraHandler"); };
    seams.battle.initialMapHandler = [&] { journal.push_back("MapHandler"); };
    seams.battle.initialBattleHandler = [&] { journal.push_back("BattleHandler"); };
    seams.data.loadAllStores = [&] {
        journal.push_back("ConfigHelper.LoadAll");
        // Code that loads the stores may go through the root, so the instance has to be published
        // before this step.
        EXPECT_NE(GameManager::Instance(), nullptr) << "the root is reachable while the stores load";
    };

    MakeGameRoot();

    // No frame has run, so the whole sequence happens while the root is being added. Reordering
    // the set-up calls changes this list.
    EXPECT_EQ(journal, (Journal{"RootHandler", "ConfigHelper.LoadAll", "AudioHandler", "TimeHandler",
                                "CasualPointHandler", "CameraHandler", "MapHandler", "BattleHandler"}));
}

// ---- Seams to the later layers ----

// A later layer's interface that nothing installed fails where it is first needed, naming itself.
TEST_F(GameManagerTest, AnInterfaceNothingInstalledFailsWithItsNameWhereItIsNeeded) {
    struct Case {
        const char* interfaceName;
        std::function<void()> uninstallFor;  // runs `act` while the interface is uninstalled
    };
    // Only std::logic_error is caught. Any other exception escapes and fails the test, and an
    // action that does not throw is reported by name.
    auto expectNamed = [](const char* name, const std::function<void()>& act) {
        try {
            act();
            ADD_FAILURE() << name << ": nothing failed";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    };
    const Case cases[] = {
        {"FoundationToData",
         [&] {
             // The null stays installed only until this lambda returns; the checks after the loop
             // rely on the earlier interface being put back.
             Quor::ScopedSeam<Quor::FoundationToData> none(nullptr);
             // The data interface is needed as early as waking, so creating the root is enough to
             // fail.
             expectNamed("FoundationToData", [&] { MakeGameRoot(); });
         }},
        {"FoundationToBattle",
         [&] {
             Quor::ScopedSeam<Quor::FoundationToBattle> none(nullptr);
             // The battle interface is first missed here when a battle starts, and this case needs
             // no game root for that.
             expectNamed("FoundationToBattle", [] { BattleHelper::Start(BattleScene::训练测试, 1); });
         }},
        {"FoundationToScreens",
         [&] {
             Quor::ScopedSeam<Quor::FoundationToScreens> none(nullptr);
             expectNamed("FoundationToScreens",
                         [] { Quor::UH_MainMenu::Open(Quor::UH_MainMenu::PageType::主页); });
         }},
    };
    for (const Case& c : cases) {
        // Adds the interface name to any failure raised inside the case, since all three share the
        // same checks.
        SCOPED_TRACE(c.interfaceName);
        c.uninstallFor();
    }
    EXPECT_EQ(Quor::FoundationToData::Current(), &seams.data)
        << "a scope puts back what was installed before";
    EXPECT_EQ(Quor::FoundationToBattle::Current(), &seams.battle);
    EXPECT_EQ(Quor::FoundationToScreens::Current(), &seams.screens);
}

TEST_F(GameManagerTest, ABattleServiceMakerThatMakesNothingIsRefusedWithTheServicesName) {
    // The maker exists but returns an empty pointer, a different situation from an interface that
    // was never installed.
    seams.battle.makeBattleHandler = [] { return std::shared_ptr<Quor::BattleHandler>(); };
    // Waking stands outside the try block, so it must succeed; the refusal comes only when the
    // service is asked for.
    MakeGameRoot();
    try {
        GameManager::BattleHandler();
        ADD_FAILURE() << "the root handed out no battle service";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("BattleHandler"), std::string::npos) << e.what();
    }
}

// ---- First screen ----

TEST_F(GameManagerTest, AFirstStartWithoutSavesBeginsTheTutorialBattleAtTheTutorialLoadoutsLevel) {
    // The level is expected again in the start call and in StageLevel, which shows that it is
    // taken from the battle layer.
    seams.battle.tutorialStageLevel = 7;
    std::vector<Quor::UH_MainMenu::PageType> opened;
    seams.screens.openMainMenu = [&](Quor::UH_MainMenu::PageType page) { opened.push_back(page); };
    std::vector<std::pair<BattleScene, int>> started;
    seams.battle.start = [&](BattleScene kind, int level) { started.emplace_back(kind, level); };
    MakeGameRoot();
    EXPECT_TRUE(started.empty()) << "the first screen is chosen before the first frame, not on waking";

    // The first frame makes the choice and the second checks that it is not made again: exactly
    // one start is expected.
    Frames(2);

    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], std::make_pair(BattleScene::新手引导, 7));
    // The helper's own record must agree with what the hook was told, since other code asks
    // BattleHelper for the running kind and level.
    EXPECT_EQ(BattleHelper::BattleScene(), BattleScene::新手引导);
    EXPECT_EQ(BattleHelper::StageLevel(), 7);
    EXPECT_TRUE(opened.empty());
}

TEST_F(GameManagerTest, ACompletedTutorialOpensTheMainMenuOnItsHomePage) {
    std::vector<Quor::UH_MainMenu::PageType> opened;
    seams.screens.openMainMenu = [&](Quor::UH_MainMenu::PageType page) { opened.push_back(page); };
    // Must be set before the first frame, which is when the root picks between tutorial and menu.
    seams.data.tutorialComplete = true;
    MakeGameRoot();

    Frames(2);

    // Comparing the whole list also shows that the menu was opened once and not again in the
    // second frame.
    EXPECT_EQ(opened, (std::vector<Quor::UH_MainMenu::PageType>{Quor::UH_MainMenu::PageType::主页}));
    EXPECT_FALSE(BattleHelper::InBattle());
}

TEST_F(GameManagerTest, MainMenuPagesOutsideTheFiveAreNotImplementedAfterTheMenuOpened) {
    int opened = 0;
    seams.screens.openMainMenu = [&](Quor::UH_MainMenu::PageType) { ++opened; };
    EXPECT_NO_THROW(Quor::UH_MainMenu::Open(Quor::UH_MainMenu::PageType::图鉴));
    // 5 is the first value past the five pages. The menu hook runs before the page is refused, so
    // `opened` still reaches 2 although this call throws.
    EXPECT_THROW(Quor::UH_MainMenu::Open(static_cast<Quor::UH_MainMenu::PageType>(5)), std::logic_error);
    EXPECT_EQ(opened, 2);
}

// ---- Application pause ----

struct PauseCase {
    // Shown by PrintTo, so a failing row appears by its name instead of as raw bytes.
    const char* name;
    BattleScene running;
    bool opensPausePage;
    bool savesAtOnce;
};
// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as PauseCase.
void PrintTo(const PauseCase& c, std::ostream* os) {
    *os << c.name;
}

class GameManagerPauseTest : public GameTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(GameManagerPauseTest, PausingOpensThePausePageOnlyInMainStageSimulationAndFreeTest) {
    const PauseCase c = GetParam();
    Journal journal;
    CountingMaker<Quor::ConfigSaveHandler, CountingSaveHandler> save(&journal);
    save.Install(services.configSaveHandler);
    // Without this the first frame would start the tutorial battle, and the row without a battle
    // would not test what it says.
    seams.data.tutorialComplete = true;
    seams.battle.openPausePage = [&] { journal.push_back("pause page"); };
    MakeGameRoot();
    Frames(1);
    // 未战斗 stands for no battle at all, so that row skips Start and stays in the menus.
    if (c.running != BattleScene::未战斗) BattleHelper::Start(c.running, 1);

    engine_->SetApplicationPaused(true);
    // Resuming is part of the check: the journal is compared only afterwards, so a second page or
    // save on resume would fail.
    engine_->SetApplicationPaused(false);

    // An empty list is a real expectation: for the skill demo and the tutorial, pausing must do
    // neither.
    Journal expected;
    if (c.opensPausePage) expected.push_back("pause page");
    if (c.savesAtOnce) expected.push_back("SaveAllImmediately");
    EXPECT_EQ(journal, expected);
}

// An immediate save happens only outside battles and the pause page opens only in three battle
// kinds, so no row expects both. A new battle kind needs a row of its own here.
INSTANTIATE_TEST_SUITE_P(EveryKind, GameManagerPauseTest,
                         ::testing::Values(PauseCase{"NoBattle", BattleScene::未战斗, false, true},
                                           PauseCase{"MainStage", BattleScene::试炼秘境, true, false},
                                           PauseCase{"Simulation", BattleScene::实战模拟, true, false},
                                           PauseCase{"FreeTest", BattleScene::训练测试, true, false},
                                           PauseCase{"SkillDemo", BattleScene::技能演示, false, false},
                                           PauseCase{"Tutorial", BattleScene::新手引导, false, false}),
                         quor::test::ByName());

}  // namespace
