// Battle control over the game's own wiring and package: the start and stop of each kind (music, loadout,
// HUD, map, screens), pause and continue, loss and restart, and the main-stage win with its rewards checked
// against the save stores and written at once; main-stage battles run frame by frame with the HUD's buttons
// tapped, from the start to the boss's death or to a loss; the rotating icons' shared turn.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_State.h"
#include "actor/kinds/Controller_Boss.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "battle/flow/BattleFlow.h"
#include "battle/hud/UH_Battle.h"
#include "battle/loadout/BattleHandler.h"
#include "battle/map/MapHandler.h"
#include "battle/seams/BattleToScreens.h"
#include "battle/spawn/SpawnHandler.h"
#include "data/records/Enum_MaterialType.h"
#include "data/rules/MathHelper.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Inventory.h"
#include "data/stores/Config_LocalData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/game/AudioHandler.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"
#include "foundation/render/CameraHelper.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/services/UH_MainMenu.h"
#include "tests/foundation/startup/StartupFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using Quor::BattleScene;
using Screen = Quor::BattleToScreens::SetupScreen;

// The screens layer as the battle sees it: what was opened and started, and a casual-point slider.
class FakeScreens final : public Quor::BattleToScreens {
  public:
    void OpenSetupScreen(SetupScreen screen) override { opened.push_back(screen); }
    // Notes the screen first, then runs the test's callback if one is set. The check is needed
    // because calling an empty std::function throws.
    void GameStart(SetupScreen screen) override {
        started.push_back(screen);
        if (onGameStart) onGameStart(screen);
    }
    // Hands back the fraction as set, so the battle sees values such as 3.7 and has to settle on
    // whole points itself.
    float BattleReady_CasualPointValue() override { return casualPoints; }
    void BattleReady_SetCasualPointValue(float value) override { casualPoints = value; }
    void BattleReady_SetStageValue(int value) override { stageValues.push_back(value); }
    void OpenPopup_Common(const std::string& title, const std::string& text) override {
        popups.push_back(title + "|" + text);
    }
    void OpenPopup_Common_Armor(std::shared_ptr<Quor::Data::Slot_Handler_Armor>,
                                engine::Transform*) override {
        ++armorPopups;
    }

    std::vector<SetupScreen> opened;
    std::vector<SetupScreen> started;
    std::vector<int> stageValues;
    std::vector<std::string> popups;
    int armorPopups = 0;
    float casualPoints = 0;
    // Empty unless a test sets it. A restart only asks the screens to start the game, so a test
    // that wants a battle after it must call BattleHelper::Start from here.
    std::function<void(SetupScreen)> onGameStart;
};

class BattleFlowTest : public startuptest::StartupTest {
  protected:
    // The fake screens are installed before the scene loads, because the load itself already
    // starts a battle. A failed ASSERT here makes gtest skip the test body, though TearDown still
    // runs.
    void SetUp() override {
        StartupTest::SetUp();
        Quor::BattleToScreens::Install(&screens);
        UseGamePackage();
        // One silent clip stands for every track; the tests compare track ids, not sound.
        music.clips = [](Quor::AudioHandler::Bgm) {
            return engine::AudioClip::CreateSilent("music", 44100, 44100);
        };
        camera_ = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        Quor::CameraHelper::Initial(3);
        Quor::SceneAssetBuilder::RegisterScene("Game", Quor::BuiltinResources::Package());
        engine::SceneManager::LoadScene("Game");
        Frames(2);
        ASSERT_NE(Quor::GameManager::Instance(), nullptr);
        // A fresh save has not seen the tutorial: the game root starts it.
        ASSERT_EQ(Quor::BattleHelper::BattleScene(), BattleScene::新手引导);
        // Ends the tutorial, so that each test begins outside battle. This stop opens no setup
        // screen, which leaves screens.opened empty for the exact comparisons in the tests.
        Quor::BattleHelper::Stop();
        Frames(1);
    }
    // The order matters: a stop may call OpenSetupScreen, so the fake stays installed until the
    // battle has ended and the base fixture is down. It is then taken out because the installed
    // pointer refers to a member that dies with the fixture.
    void TearDown() override {
        if (Quor::BattleHelper::InBattle()) Quor::BattleHelper::Stop();
        StartupTest::TearDown();
        Quor::BattleToScreens::Install(nullptr);
    }

    // With no track playing this gives 255, which equals neither kBattle nor kMenu, so a
    // comparison fails as a plain mismatch instead of reading an empty optional.
    static Quor::AudioHandler::Bgm Music() {
        return Quor::GameManager::AudioHandler().currentBgm().value_or(255);
    }
    // Uses Existing and checks for null, so a HUD that does not exist counts as closed.
    static bool HudOpen() {
        Quor::UH_Battle* hud = Quor::UH_Battle::Existing();
        return hud != nullptr && hud->IsOpened();
    }
    static Quor::BattleInfoType Loadout() { return Quor::GameManager::BattleHandler().CurrentInfoType(); }
    // The HUD's button as a script names it: the object's path from its root.
    void TapButton(engine::ui::Button* button) {
        ASSERT_NE(button, nullptr);
        std::string path;
        for (engine::GameObject* at = button->gameObject(); at != nullptr; at = at->parent())
            path = path.empty() ? at->name() : at->name() + "/" + path;
        Step("tap " + path);
    }
    static Quor::SpawnHandler& Spawn() { return Quor::GameManager::SpawnHandler(); }
    // Adds up the common and elite lists only; the boss is looked for separately by LiveBoss.
    static int LiveMonsters() {
        return Spawn().m_elist_allCommonMonster.Count() + Spawn().m_elist_allEliteMonster.Count();
    }
    // Searches the list of all actors by type and passes over a boss that is no longer alive.
    // Gives null when there is none, which is also the case for a while after the spawn handler
    // reports the boss in the scene.
    static Quor::Controller_Boss* LiveBoss() {
        for (Quor::Controller_Base* unit : Spawn().m_list_allActor.Items()) {
            if (auto* boss = dynamic_cast<Quor::Controller_Boss*>(unit); boss != nullptr && boss->Alive())
                return boss;
        }
        return nullptr;
    }
    // The map counts as shown while the world canvas is enabled; a missing canvas counts as
    // hidden.
    static bool MapShown() {
        engine::ui::Canvas* world = Quor::GameManager::RootHandler().Canvas_World();
        return world != nullptr && world->enabled();
    }

    FakeScreens screens;
    engine::Camera* camera_ = nullptr;
};

constexpr auto kBattle = static_cast<Quor::AudioHandler::Bgm>(60);
constexpr auto kMenu = static_cast<Quor::AudioHandler::Bgm>(0);

// ---- Start and stop per kind ----

struct KindCase {
    std::string name;
    BattleScene kind;
    bool hud;
    Quor::BattleInfoType loadout;
    // False leaves the music unchecked both during the battle and after the stop; it does not mean
    // that the menu track is expected.
    bool battleMusic;
    bool mapShownAfterStop;
    std::vector<Screen> opened;  // setup screens opened by the stop
};
// gtest finds this by argument-dependent lookup and prints the case's name in messages; without it
// the struct would be shown as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class BattleFlowKindTest : public BattleFlowTest, public ::testing::WithParamInterface<KindCase> {};

// Runs one kind through a whole cycle. The start gets one frame before its checks, while the stop
// gets none: the music, HUD, loadout, map and setup screen must all be back when Stop returns.
TEST_P(BattleFlowKindTest, StartSetsUpTheKindAndStopPutsTheMenusBack) {
    const KindCase& c = GetParam();
    Quor::BattleHelper::Start(c.kind, 3);
    Frames(1);
    EXPECT_EQ(Quor::BattleHelper::BattleScene(), c.kind);
    EXPECT_EQ(Quor::BattleHelper::StageLevel(), 3);
    EXPECT_EQ(HudOpen(), c.hud);
    EXPECT_EQ(Loadout(), c.loadout);
    if (c.battleMusic) {
        EXPECT_EQ(Music(), kBattle);
    }
    EXPECT_TRUE(MapShown());

    Quor::BattleHelper::Stop();
    EXPECT_EQ(Quor::BattleHelper::BattleScene(), BattleScene::未战斗);
    EXPECT_FALSE(HudOpen());
    // The main loadout is expected after each kind, including the two that switch to one of their
    // own.
    EXPECT_EQ(Loadout(), Quor::BattleInfoType::Main);
    if (c.battleMusic) {
        EXPECT_EQ(Music(), kMenu);
    }
    EXPECT_EQ(MapShown(), c.mapShownAfterStop);
    // Compares the whole list, so a screen opened twice or by the start fails as well.
    EXPECT_EQ(screens.opened, c.opened);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The first three kinds open a setup screen on stop, the last two open none. Free test is the one
// row whose map stays shown after the stop, and skill demonstration the one without a HUD or a
// music check.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BattleFlowKindTest,
    ::testing::Values(
        KindCase{"MainStage",
                 BattleScene::试炼秘境,
                 true,
                 Quor::BattleInfoType::Main,
                 true,
                 false,
                 {Screen::BattleReady}},
        KindCase{"Simulation",
                 BattleScene::实战模拟,
                 true,
                 Quor::BattleInfoType::Main,
                 true,
                 false,
                 {Screen::Training_实战模拟}},
        KindCase{"FreeTest",
                 BattleScene::训练测试,
                 true,
                 Quor::BattleInfoType::Main,
                 true,
                 true,
                 {Screen::Training_训练测试}},
        KindCase{"SkillDemonstration",
                 BattleScene::技能演示,
                 false,
                 Quor::BattleInfoType::SkillTest,
                 false,
                 false,
                 {}},
        KindCase{"Tutorial", BattleScene::新手引导, true, Quor::BattleInfoType::Tutorial, true, false, {}}),
    quor::test::ByName());

// ---- Pause, continue, loss, restart ----

TEST_F(BattleFlowTest, PauseAndContinueHoldTheTimeScaleOnlyInKindsWithAPausePage) {
    // Each round ends with Stop, so the next kind starts outside battle and at a time scale of 1.
    for (BattleScene kind : {BattleScene::试炼秘境, BattleScene::实战模拟, BattleScene::训练测试}) {
        Quor::BattleHelper::Start(kind, 1);
        Quor::BattleHelper::Pause();
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << static_cast<int>(kind);
        Quor::BattleHelper::Continue();
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << static_cast<int>(kind);
        Quor::BattleHelper::Stop();
    }
    // Without a pause page the time scale stays what the battle set (the tutorial's greeting holds it at 0).
    for (BattleScene kind : {BattleScene::技能演示, BattleScene::新手引导}) {
        Quor::BattleHelper::Start(kind, 1);
        // Read after Start, since the value to be kept differs by kind.
        const float before = engine::Time::timeScale();
        Quor::BattleHelper::Pause();
        EXPECT_EQ(engine::Time::timeScale(), before) << static_cast<int>(kind);
        Quor::BattleHelper::Stop();
    }
}

TEST_F(BattleFlowTest, LossOpensTheLossPageInMainStagesThePausePageInTrainingAndNothingInTheTutorial) {
    struct Case {
        BattleScene kind;
        bool lossPage;
        bool pausePage;
    };
    for (const Case& c :
         {Case{BattleScene::试炼秘境, true, false}, Case{BattleScene::实战模拟, false, true},
          Case{BattleScene::训练测试, false, true}, Case{BattleScene::新手引导, false, false}}) {
        Quor::BattleHelper::Start(c.kind, 1);
        Quor::UH_Battle& hud = Quor::UH_Battle::Instance();
        // Taken between Start and Lose: it is the expected value for a kind that shows no page on
        // a loss.
        const float before = engine::Time::timeScale();
        // No frame runs between the loss and the checks, so the page and the time scale must
        // change within this call.
        Quor::BattleHelper::Lose();
        EXPECT_EQ(hud.m_canvas_lose->enabled(), c.lossPage) << static_cast<int>(c.kind);
        EXPECT_EQ(hud.m_canvas_pause->enabled(), c.pausePage) << static_cast<int>(c.kind);
        // A loss without a page changes nothing (the tutorial's greeting holds the time at 0).
        EXPECT_EQ(engine::Time::timeScale(), c.lossPage || c.pausePage ? 0.0f : before);
        Quor::BattleHelper::Stop();
    }
}

TEST_F(BattleFlowTest, RestartStopsAndStartsAgainFromTheSetupScreen) {
    // Plays the part of the setup screen's start button. Restart stops the battle, which opens the
    // setup screen, and then calls GameStart for that screen; the new battle comes from this
    // callback.
    screens.onGameStart = [](Screen) { Quor::BattleHelper::Start(BattleScene::实战模拟, 4); };
    Quor::BattleHelper::Start(BattleScene::实战模拟, 4);
    Quor::BattleHelper::Lose();
    Quor::BattleHelper::Restart();
    EXPECT_EQ(screens.opened, std::vector<Screen>{Screen::Training_实战模拟});
    EXPECT_EQ(screens.started, std::vector<Screen>{Screen::Training_实战模拟});
    EXPECT_EQ(Quor::BattleHelper::BattleScene(), BattleScene::实战模拟);
    // The loss had set the time scale to 0 through the pause page; a restart that kept it would
    // leave the new battle frozen.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // A kind without a setup screen only stops.
    Quor::BattleHelper::Stop();
    Quor::BattleHelper::Start(BattleScene::技能演示, 1);
    Quor::BattleHelper::Restart();
    EXPECT_EQ(Quor::BattleHelper::BattleScene(), BattleScene::未战斗);
    // Still the one start from the first half: the restart of the skill demonstration never
    // reached GameStart.
    EXPECT_EQ(screens.started.size(), 1u);
}

// ---- The main-stage win ----

TEST(BattleFlowRules, TheClearTimeCountsWholeSecondsUp) {
    // The argument is the time left of a 300 s battle. 300 - 47.3 = 252.7 s used, rounded up to
    // 253 s, which is 4 min 13 s.
    EXPECT_EQ(Quor::BattleFlow::ClearTimeText(47.3f), "战斗用时：04:13");
    EXPECT_EQ(Quor::BattleFlow::ClearTimeText(300), "战斗用时：00:00");
    EXPECT_EQ(Quor::BattleFlow::ClearTimeText(0), "战斗用时：05:00");
}

TEST_F(BattleFlowTest, ExperienceThatExactlyMeetsANeedLevelsUpAndLeavesNothing) {
    const std::int64_t need1 = Quor::Data::MathHelper::GetExp_LevelUp(1);
    const std::int64_t need2 = Quor::Data::MathHelper::GetExp_LevelUp(2);
    // The boundary case: experience equal to the need already levels up, so the comparison must
    // include equality.
    auto r = Quor::BattleFlow::GainExp(1, 0, need1);
    EXPECT_EQ(r.level, 2);
    EXPECT_EQ(r.exp, 0);
    // Starting from 5, the total is need1 + need2 + 3, so one gain crosses two levels and carries
    // the last 3 over.
    r = Quor::BattleFlow::GainExp(1, 5, need1 - 5 + need2 + 3);
    EXPECT_EQ(r.level, 3);
    EXPECT_EQ(r.exp, 3);
    // 5 + need1 - 6 is need1 - 1, one point short, so the level stays and the experience is kept.
    r = Quor::BattleFlow::GainExp(1, 5, need1 - 6);
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.exp, need1 - 1);
}

// Follows a win on the highest open stage and compares LastWinRewards with the stores. The amounts
// are mostly checked against each other, as differences from values read before the battle.
TEST_F(BattleFlowTest, AMainStageWinPaysEachRewardOncePerSpentCasualPointPlusOneAndSavesAtOnce) {
    Quor::Config_LocalData& local = Quor::ConfigHelper::LocalData();
    Quor::Config_Inventory& inventory = Quor::ConfigHelper::Inventory();
    local.SetMaxStageLevel(5);
    local.SetCasualPoint(10);
    // Only whole points are spent: 3.7 counts as 3, which gives 3 + 1 = 4 repeats and leaves 10 -
    // 3 = 7 points.
    screens.casualPoints = 3.7f;
    const std::int64_t goldBefore = local.Gold();
    const int levelBefore = Quor::GameManager::BattleHandler().m_mainInfo->PlayerLevel();
    int clearedStage = -1;
    // The callable writes to a local by reference, so the event must not fire once the test body
    // has returned. The starting value -1 shows an event that never came.
    Quor::GameManager::EventHandler()._onEvent_clearStageLevel.AddListener_NonPersistent(
        Quor::Tools::Listener<int>::Callable([&](int stage) { clearedStage = stage; }));
    // The save folder is fixed at its first use in the process, which may be an earlier test's.
    const std::filesystem::path status =
        std::filesystem::path(Quor::Config_Base::FolderPath()) / "status.cfg";
    // Removed so that finding the file at the end proves it was written after this point. Removing
    // a file that does not exist is no error here.
    std::filesystem::remove(status);

    Quor::BattleHelper::Start(BattleScene::试炼秘境, 5);
    Frames(2);
    Quor::BattleHelper::Win();

    const Quor::BattleFlow::WinRewards& won = Quor::BattleFlow::LastWinRewards();
    EXPECT_EQ(won.repeats, 4);
    EXPECT_EQ(local.MaxStageLevel(), 6);
    // One call with 0 goes to the setup screen when a new stage is unlocked; the next test shows
    // that no call is made otherwise.
    EXPECT_EQ(screens.stageValues, std::vector<int>{0});
    EXPECT_EQ(local.CasualPoint(), 7);
    EXPECT_EQ(screens.casualPoints, 0.0f);
    EXPECT_EQ(clearedStage, 5);
    EXPECT_EQ(local.Gold(), goldBefore + won.gold);
    // A lower bound only: at least 1 gold for each of the 4 repeats. The exact amount is tied to
    // the store by the difference above.
    EXPECT_GE(won.gold, 4 * 1);
    EXPECT_EQ(won.exp, Quor::Data::MathHelper::GetExp_BattleWin(5) * 4);
    EXPECT_EQ(won.levelBefore, levelBefore);
    EXPECT_EQ(Quor::GameManager::BattleHandler().m_mainInfo->PlayerLevel(), won.levelAfter);
    EXPECT_EQ(local.Exp(), won.expAfter);
    // Runs the reported gain through the same levelling rule again, so the level and experience on
    // the win page cannot drift from what GainExp gives.
    const auto after = Quor::BattleFlow::GainExp(won.levelBefore, won.expBefore, won.exp);
    EXPECT_EQ(after.level, won.levelAfter);
    EXPECT_EQ(after.exp, won.expAfter);
    // Every piece paid is in the inventory, listed best first; the rest became shards.
    EXPECT_LE(static_cast<int>(won.pieces.size()), Quor::Data::MathHelper::GetArmorCount_BattleWin(5) * 4);
    for (std::size_t i = 0; i < won.pieces.size(); ++i) {
        EXPECT_EQ(inventory.m_dict_slotHandler_armor.count(won.pieces[i]->m_slotId), 1u);
        if (i > 0) {
            // Equal qualities may stand side by side; only a better piece after a worse one fails.
            EXPECT_GE(won.pieces[i - 1]->m_quality, won.pieces[i]->m_quality);
        }
    }
    // Compared with the full count, not with a difference, so it relies on the inventory holding
    // no extractors before the win.
    EXPECT_EQ(
        inventory.GetCount_Material(static_cast<int>(Quor::Data::Enum_MaterialType::MaterialType::提取器)),
        won.extractors);
    // The win page holds the time at 0 and the stores are on disk before the battle ends.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Quor::UH_Battle::Instance().m_canvas_win->enabled());
    EXPECT_TRUE(std::filesystem::exists(status));
    // Winning shows the page but does not stop the battle; that is left to the page's buttons.
    EXPECT_EQ(Quor::BattleHelper::BattleScene(), BattleScene::试炼秘境);
}

TEST_F(BattleFlowTest, AWinBelowTheHighestStageUnlocksNothingAndOtherKindsPayNothing) {
    Quor::Config_LocalData& local = Quor::ConfigHelper::LocalData();
    // Stage 5 lies below the highest stage 8, so the win must neither raise the record nor touch
    // the stage slider.
    local.SetMaxStageLevel(8);
    Quor::BattleHelper::Start(BattleScene::试炼秘境, 5);
    Quor::BattleHelper::Win();
    EXPECT_EQ(local.MaxStageLevel(), 8);
    EXPECT_TRUE(screens.stageValues.empty());
    Quor::BattleHelper::Stop();

    // Read after the first win, so that its payment does not count against the second battle.
    const std::int64_t gold = local.Gold();
    Quor::BattleHelper::Start(BattleScene::实战模拟, 5);
    Quor::BattleHelper::Win();
    EXPECT_EQ(local.Gold(), gold);
    // A win in simulation opens the pause page in place of a win page. The battle is still running
    // here and TearDown stops it.
    EXPECT_TRUE(Quor::UH_Battle::Instance().m_canvas_pause->enabled());
}

// ---- Main-stage battles run frame by frame ----

TEST_F(BattleFlowTest, AMainStageRunsFromTheStartToTheBossDeathAndTheFilesOnDiskHoldTheRewards) {
    Quor::Config_LocalData& local = Quor::ConfigHelper::LocalData();
    Quor::Config_Inventory& inventory = Quor::ConfigHelper::Inventory();
    local.SetMaxStageLevel(1);
    local.SetCasualPoint(5);
    // One whole point gives 1 + 1 = 2 repeats and takes the casual points from 5 to 4.
    screens.casualPoints = 1;
    const std::int64_t goldBefore = local.Gold();
    const std::int64_t expBefore = local.Exp();

    Quor::BattleHelper::Start(BattleScene::试炼秘境, 1);
    // The start wave comes 2 s after the start.
    ASSERT_TRUE(RunUntil([] { return LiveMonsters() > 0; }, 180));
    // The spawn handler keeps its own count beside the actor lists; both must agree once the wave
    // is out.
    EXPECT_EQ(LiveMonsters(), Spawn().m_spawnCurrentInfo.m_monsterInScene_all);

    // Full progress brings the boss, which clears the field; its death wins the stage.
    Spawn().set_Progress(1);
    // Checked without a frame in between: the flag and the cleared field come with the progress
    // itself, whereas the boss actor arrives later and has to be waited for.
    EXPECT_TRUE(Spawn().BossInScene());
    EXPECT_EQ(LiveMonsters(), 0);
    ASSERT_TRUE(RunUntil([] { return LiveBoss() != nullptr; }, 180));
    // Read before the kill, because the clear time on the win page is worked out from the time
    // left at that moment.
    const float timerAtWin = Spawn().GameTimer();
    // Health at 0 carries the death through to the win within this call, so the page is checked
    // with no frame in between. The second LiveBoss lookup cannot be null, as no frame has run
    // since the wait found the boss.
    LiveBoss()->set_CurrentHealth(0);

    Quor::UH_Battle& hud = Quor::UH_Battle::Instance();
    ASSERT_TRUE(hud.m_canvas_win->enabled());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(hud.m_text_winTime->text(), Quor::BattleFlow::ClearTimeText(timerAtWin));
    const Quor::BattleFlow::WinRewards& won = Quor::BattleFlow::LastWinRewards();
    EXPECT_EQ(won.repeats, 2);
    EXPECT_EQ(local.MaxStageLevel(), 2);
    EXPECT_EQ(local.CasualPoint(), 4);
    EXPECT_EQ(local.Gold(), goldBefore + won.gold);
    EXPECT_EQ(won.expBefore, expBefore);
    EXPECT_EQ(won.exp, Quor::Data::MathHelper::GetExp_BattleWin(1) * 2);

    // The stores were written at the win, before the battle ends: fresh stores read the same values back.
    Quor::Config_LocalData saved;
    saved.Load();
    EXPECT_EQ(saved.MaxStageLevel(), 2);
    EXPECT_EQ(saved.CasualPoint(), 4);
    EXPECT_EQ(saved.Gold(), local.Gold());
    EXPECT_EQ(saved.Exp(), won.expAfter);
    EXPECT_EQ(saved.s_playerLevel, won.levelAfter);
    Quor::Config_Inventory savedInventory;
    savedInventory.Load();
    const auto extractor = static_cast<int>(Quor::Data::Enum_MaterialType::MaterialType::提取器);
    const auto shard = static_cast<int>(Quor::Data::Enum_MaterialType::MaterialType::高能碎片);
    EXPECT_EQ(savedInventory.GetCount_Material(extractor), inventory.GetCount_Material(extractor));
    EXPECT_EQ(savedInventory.GetCount_Material(shard), inventory.GetCount_Material(shard));
    for (const auto& piece : won.pieces)
        EXPECT_EQ(savedInventory.m_dict_slotHandler_armor.count(piece->m_slotId), 1u) << piece->m_slotId;
    // The loop above finds pieces missing on disk; the equal size also rules out extra ones.
    EXPECT_EQ(savedInventory.m_dict_slotHandler_armor.size(), inventory.m_dict_slotHandler_armor.size());

    // The win page's quit button, open after a wait in real time, ends the battle back on the preparation
    // screen.
    ASSERT_TRUE(RunUntil([&hud] { return hud.m_button_win_quit->interactable(); }, 600));
    TapButton(hud.m_button_win_quit);
    EXPECT_EQ(Quor::BattleHelper::BattleScene(), BattleScene::未战斗);
    // Exactly one entry, so neither the win nor the opening of its page went to the preparation
    // screen before the button was tapped.
    EXPECT_EQ(screens.opened, std::vector<Screen>{Screen::BattleReady});
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

struct LossCase {
    std::string name;
    // Called in the middle of the battle. The cases are built before any game exists, so the
    // handler and the player must be looked up inside the function and not captured beforehand.
    std::function<void()> lose;
};
void PrintTo(const LossCase& c, std::ostream* os) {
    *os << c.name;
}

class BattleFlowLossTest : public BattleFlowTest, public ::testing::WithParamInterface<LossCase> {};

// Checks two causes of defeat with the same expectations: the loss page comes up, the stores stay
// as they were, and only the quit button ends the battle.
TEST_P(BattleFlowLossTest, AMainStageLostPaysNothingAndTheLossPageQuits) {
    Quor::Config_LocalData& local = Quor::ConfigHelper::LocalData();
    // The highest stage equals the stage played, so a win paid out by mistake would show as 4.
    local.SetMaxStageLevel(3);
    const std::int64_t gold = local.Gold(), exp = local.Exp();
    Quor::BattleHelper::Start(BattleScene::试炼秘境, 3);
    Frames(30);
    GetParam().lose();
    // Enough for the timer case: 0.02 s is a little over one frame of 1/60 s, so the clock passes
    // zero on the second frame.
    Frames(3);

    Quor::UH_Battle& hud = Quor::UH_Battle::Instance();
    EXPECT_TRUE(hud.m_canvas_lose->enabled());
    EXPECT_FALSE(hud.m_canvas_win->enabled());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Quor::BattleHelper::BattleScene(), BattleScene::试炼秘境) << "the page ends the battle";
    EXPECT_EQ(local.MaxStageLevel(), 3);
    EXPECT_EQ(local.Gold(), gold);
    EXPECT_EQ(local.Exp(), exp);

    TapButton(hud.m_button_lose_quit);
    EXPECT_EQ(Quor::BattleHelper::BattleScene(), BattleScene::未战斗);
    EXPECT_EQ(screens.opened, std::vector<Screen>{Screen::BattleReady});
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(LiveMonsters(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, BattleFlowLossTest,
    ::testing::Values(
        LossCase{"TimerRunsOut", [] { Quor::GameManager::SpawnHandler().set_GameTimer(0.02f); }},
        LossCase{"PlayerDies", [] { Quor::Controller_LocalPlayer::Instance()->set_CurrentHealth(0); }}),
    quor::test::ByName());

// Guards against spawns still scheduled from an earlier battle. Three battles follow one another:
// the first is left after its wave, the second before its wave, and the third must hold a single
// wave.
TEST_F(BattleFlowTest, ARestartedMainStageStartsCleanAndNoSpawnOfTheLastOneArrives) {
    screens.onGameStart = [](Screen) { Quor::BattleHelper::Start(BattleScene::试炼秘境, 2); };
    Quor::BattleHelper::Start(BattleScene::试炼秘境, 2);
    // 130 frames are about 2.17 s, just past the start wave at 2 s.
    Frames(130);
    const int startWave = LiveMonsters();
    ASSERT_GT(startWave, 0);

    // Restarted while its start wave is alive, and again while the next one is still pending.
    Quor::BattleHelper::Restart();
    // One second into the second battle, so its wave is still a second away when the battle is
    // lost.
    Frames(60);
    EXPECT_EQ(LiveMonsters(), 0);
    Quor::BattleHelper::Lose();
    TapButton(Quor::UH_Battle::Instance().m_button_lose_restart);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Frames(130);
    // The second battle's wave would have been due about 60 frames after the restart. Had it
    // survived, it would have arrived within these 130 frames on top of the third battle's own and
    // raised the count.
    EXPECT_EQ(LiveMonsters(), startWave);
    EXPECT_EQ(Spawn().m_spawnCurrentInfo.m_monsterInScene_all, startWave);
    EXPECT_FALSE(Spawn().BossInScene());
    // The clock begins again from the full time: 300 - 2.17 = 297.83 s, with 0.1 s of slack, or
    // six frames.
    EXPECT_NEAR(Spawn().GameTimer(), Quor::BattleFlow::kBattleTime - 130.0f / 60.0f, 0.1f);
    // Counts the two restarts only; the first battle was started directly and not through the
    // screens.
    EXPECT_EQ(screens.started.size(), 2u);
}

TEST_F(BattleFlowTest, ThePauseButtonStopsTheBattleClockAndContinueRunsItAgain) {
    Quor::BattleHelper::Start(BattleScene::试炼秘境, 1);
    Frames(10);
    Quor::UH_Battle& hud = Quor::UH_Battle::Instance();
    TapButton(hud.m_button_pause);
    EXPECT_TRUE(hud.m_canvas_pause->enabled());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Both values are read with the battle already paused, so they have to stay exactly equal, not
    // just close.
    const float timer = Spawn().GameTimer();
    const float angle = Quor::ActorHandler_State::BodyRotateAngle();
    // Three seconds, longer than the 2 s before the start wave, so a wave timed in real time would
    // turn up here.
    Frames(180);
    EXPECT_EQ(Spawn().GameTimer(), timer);
    EXPECT_EQ(Quor::ActorHandler_State::BodyRotateAngle(), angle);
    EXPECT_EQ(LiveMonsters(), 0) << "the start wave waits on scaled time";

    TapButton(hud.m_button_pause_continue);
    EXPECT_FALSE(hud.m_canvas_pause->enabled());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Frames(60);
    // Expects 61 frames of battle time, one more than Frames(60) runs by itself; the tolerance of
    // 0.05 s is three frames.
    EXPECT_NEAR(Spawn().GameTimer(), timer - 61.0f / 60.0f, 0.05f);
}

TEST_F(BattleFlowTest, TheRotatingIconsTurnSixtyDegreesASecondWhileAnyBattleRuns) {
    for (BattleScene kind : {BattleScene::试炼秘境, BattleScene::技能演示}) {
        Quor::BattleHelper::Start(kind, 1);
        Frames(1);
        const float start = Quor::ActorHandler_State::BodyRotateAngle();
        Frames(30);
        // Takes the wrap at 360 into account: from 350 to 20 gives 20 - 350 + 360 = 30, and from
        // 10 to 40 gives 390, which fmod brings back to 30. The 30 frames are half a second, hence
        // 30 degrees.
        const float turned = std::fmod(Quor::ActorHandler_State::BodyRotateAngle() - start + 360.0f, 360.0f);
        EXPECT_NEAR(turned, 30.0f, 0.01f) << static_cast<int>(kind);
        Quor::BattleHelper::Stop();
        const float stopped = Quor::ActorHandler_State::BodyRotateAngle();
        Frames(30);
        EXPECT_EQ(Quor::ActorHandler_State::BodyRotateAngle(), stopped) << "the stop removes the turn";
    }
    // Six seconds make a full turn: the angle stays within [0, 360).
    Quor::BattleHelper::Start(BattleScene::训练测试, 1);
    // A turn takes 360 frames, so 400 are sure to pass the wrap at least once from whatever angle
    // the battle starts. ASSERT ends the test at the first bad angle and spares hundreds of
    // repeated failures.
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        ASSERT_GE(Quor::ActorHandler_State::BodyRotateAngle(), 0.0f);
        ASSERT_LT(Quor::ActorHandler_State::BodyRotateAngle(), 360.0f);
    }
}

}  // namespace
