// The tutorial script over the game's own wiring and package: each step's time scale, overlay hole, dialog
// and what moves it on; the whole tutorial played in order (controls, the first monster, the elite, the
// challenge, the win written to the quest store, the stop); leaving early; and the faults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "actor/events/ActorHandler_Event.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/kinds/Controller_Monster.h"
#include "actor/records/ActorSetup.h"
#include "actor/records/Data_Actor_Monster.h"
#include "actor/records/Data_Characteristic_Base.h"
#include "battle/hud/UH_Battle.h"
#include "battle/loadout/BattleHandler.h"
#include "battle/loadout/BattleInfo_Tutorial.h"
#include "battle/spawn/SpawnHandler.h"
#include "combat/states/StateManager_OnlyCount.h"
#include "data/records/NotImplementedError.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Base.h"
#include "data/stores/Config_Quest.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "foundation/game/ConfigSaveHandler.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/render/CameraHelper.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/EncryptHelper.h"
#include "foundation/tools/StringHelper.h"
#include "tests/foundation/startup/StartupFixture.h"
#include "ui/shared/UItem.h"

namespace {

using Quor::BattleHelper;
using Quor::BattleScene;
using Quor::GameManager;
using Quor::TutorialStep;
using Tutorial = Quor::BattleInfo_Tutorial;

class TutorialTest : public startuptest::StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        // The save folder is fixed for the whole run: no test may find an earlier test's finished tutorial.
        Quor::SaveFileWriter::Flush();
        std::filesystem::remove_all(Quor::Config_Base::FolderPath());
        UseGamePackage();
        music.clips = [](Quor::AudioHandler::Bgm) {
            return engine::AudioClip::CreateSilent("music", 44100, 44100);
        };
        engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        Quor::CameraHelper::Initial(3);
        Quor::SceneAssetBuilder::RegisterScene("Game", Quor::BuiltinResources::Package());
        engine::SceneManager::LoadScene("Game");
        Frames(2);
        ASSERT_NE(GameManager::Instance(), nullptr);
        // A fresh save: the game root has started the tutorial.
        ASSERT_EQ(BattleHelper::BattleScene(), BattleScene::新手引导);
    }

    static Tutorial& Script() { return *GameManager::BattleHandler().m_tutorialInfo; }
    static TutorialStep Step() { return Script()._TutorialStep(); }
    static Quor::UItem_TutorialHelper& Overlay() { return Quor::UItem::TutorialHelper(); }
    static void Raise(TutorialStep step) { GameManager::EventHandler()._onEvent_tutorialStep.Invoke(step); }
    // A press on the shown dialog (its continuation is registered at the end of the frame it was shown in).
    void Press() {
        Frames(1);
        Overlay()._onNextDialog.Invoke();
    }
    static std::string TopText() { return Overlay().m_text_contentTop()->text(); }
    static std::string BottomText() { return Overlay().m_text_contentBottom()->text(); }
    static bool TopShown() { return Overlay().m_group_panel_dialogTop()->alpha() == 1; }
    static bool BottomShown() { return Overlay().m_group_panel_dialogBottom()->alpha() == 1; }
    // The hole as the four dark panels leave it (x, y, width, height).
    static engine::Rect Hole() {
        const engine::Vector2 belowMax = Overlay().m_recT_mask(0)->anchorMax();  // (x + w, y)
        const engine::Vector2 aboveMin = Overlay().m_recT_mask(3)->anchorMin();  // (x, y + h)
        return {aboveMin.x, belowMax.y, belowMax.x - aboveMin.x, aboveMin.y - belowMax.y};
    }
    static std::string Dialog(const std::string& first, const std::string& second = "") {
        std::string text = std::string(Quor::Tools::StringHelper::m_chineseDoubleSpace) + first;
        if (!second.empty()) text += std::string(Quor::Tools::StringHelper::m_nextLine) + second;
        return text;
    }
    static Quor::Controller_Monster* Monster() {
        return dynamic_cast<Quor::Controller_Monster*>(Script().TutorialMonster().Get());
    }
    static const Quor::Data_Characteristic_Base* FirstBarrierTrait() {
        for (const auto& trait : *Quor::ActorSetup::m_list_allCharacteristicElite())
            if (trait->m_name.find("屏障") != std::string::npos) return trait.get();
        return nullptr;
    }
};

void ExpectNear(const engine::Rect& a, const engine::Rect& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.width, b.width, 1e-5f);
    EXPECT_NEAR(a.height, b.height, 1e-5f);
}

// ---- The step table ----

enum class Shows { None, Top, Bottom };
enum class GoesOn { Press, Event, AtOnce };

// Each step entered by a jump with the time scale at 0.5 beforehand: the time scale it leaves, where its
// dialog shows with how many paragraphs, the hole, and what moves it on (a press, or the event of its own
// value while the neighbouring values and presses do nothing).
TEST_F(TutorialTest, EachStepSetsItsTimeScaleOverlayAndHoleAndGoesOnByItsOwnTrigger) {
    const engine::Rect none{0, 0, 0, 0};
    const engine::Rect all{0, 0, 1, 1};
    const engine::Rect skills{0, 0, 1, 0.15f};
    const struct {
        TutorialStep step;
        float timeScale;
        Shows shows;
        int paragraphs;
        engine::Rect hole;
        GoesOn goesOn;
    } cases[] = {
        {TutorialStep::问候语1, 0, Shows::Bottom, 2, none, GoesOn::Press},
        {TutorialStep::问候语2, 0.5f, Shows::Bottom, 1, none, GoesOn::Press},
        {TutorialStep::尝试移动, 1, Shows::Top, 1, all, GoesOn::Event},
        {TutorialStep::尝试冲刺, 0.5f, Shows::Top, 2, all, GoesOn::Event},
        {TutorialStep::提示冲刺次数上限, 0.5f, Shows::Top, 2, {0, 0.1f, 0.07f, 0.15f}, GoesOn::Press},
        {TutorialStep::提示语1, 0.5f, Shows::Top, 1, none, GoesOn::Press},
        {TutorialStep::尝试拖拽释放技能, 0.5f, Shows::Top, 2, skills, GoesOn::Event},
        {TutorialStep::尝试双击释放技能, 0.5f, Shows::Top, 2, skills, GoesOn::Event},
        {TutorialStep::尝试开启自动技能, 0.5f, Shows::Top, 1, {0, 0.01f, 1, 0.05f}, GoesOn::Event},
        {TutorialStep::提示语2, 0.5f, Shows::Top, 2, none, GoesOn::Press},
        {TutorialStep::击杀一只怪物, 0.5f, Shows::None, 0, none, GoesOn::Event},
        {TutorialStep::提示语3, 0.5f, Shows::Bottom, 2, none, GoesOn::Press},
        {TutorialStep::击杀一只精英怪, 0.5f, Shows::None, 0, none, GoesOn::Event},
        {TutorialStep::提示语4, 0.5f, Shows::Bottom, 2, none, GoesOn::Press},
        {TutorialStep::挑战开始, 0.5f, Shows::None, 0, none, GoesOn::AtOnce},
    };
    for (const auto& c : cases) {
        const int s = static_cast<int>(c.step);
        SCOPED_TRACE("step " + std::to_string(s));
        Overlay().Close();
        engine::Time::set_timeScale(0.5f);
        Script().set_TutorialStep(c.step);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.timeScale);
        EXPECT_EQ(Overlay().IsShown(), c.shows != Shows::None);
        if (c.shows != Shows::None) {
            EXPECT_EQ(TopShown(), c.shows == Shows::Top);
            EXPECT_EQ(BottomShown(), c.shows == Shows::Bottom);
            const std::string text = c.shows == Shows::Top ? TopText() : BottomText();
            EXPECT_EQ(text.rfind(std::string(Quor::Tools::StringHelper::m_chineseDoubleSpace), 0), 0u)
                << text;
            const bool twoParagraphs = text.find(Quor::Tools::StringHelper::m_nextLine) != std::string::npos;
            EXPECT_EQ(twoParagraphs, c.paragraphs == 2) << text;
            ExpectNear(Hole(), c.hole);
        }
        const auto next = static_cast<TutorialStep>(s + 1);
        switch (c.goesOn) {
            case GoesOn::Press:
                EXPECT_EQ(Script().WaitingFor(), std::nullopt);
                Raise(c.step);
                EXPECT_EQ(Step(), c.step) << "its own event does not move a dialog step";
                Press();
                // The challenge's start runs on at once to its last step.
                EXPECT_EQ(Step(), next == TutorialStep::挑战开始 ? TutorialStep::新手引导通关 : next);
                break;
            case GoesOn::Event:
                EXPECT_EQ(Script().WaitingFor(), c.step);
                if (c.shows != Shows::None) {
                    Press();
                    EXPECT_EQ(Step(), c.step) << "a press does not move a step that waits for its event";
                }
                Raise(next);
                if (s > 0) Raise(static_cast<TutorialStep>(s - 1));
                EXPECT_EQ(Step(), c.step) << "other values are ignored";
                Raise(c.step);
                EXPECT_EQ(Step(), next);
                break;
            case GoesOn::AtOnce:
                EXPECT_EQ(Step(), next);
                EXPECT_EQ(Script().WaitingFor(), next);
                break;
        }
    }
}

TEST_F(TutorialTest, DialogsAreIndentedParagraphsAndTheFirstStepGreets) {
    EXPECT_EQ(Step(), TutorialStep::问候语1);
    EXPECT_EQ(BottomText(),
              Dialog("欢迎来到Zelvora！", "你可以通过装配不同的装备与技能，体验不同风格的战斗！"));
    EXPECT_EQ(Tutorial::DialogText("首先", ""), Dialog("首先"));
    EXPECT_EQ(Tutorial::EndingText(),
              Dialog("这简直太轻松了！你已经证明了自己的实力，在没有任何帮助的情况下击杀了领主。",
                     "最后，欢迎来到Zelvora的世界！"));
}

// ---- Played in order ----

TEST_F(TutorialTest, PlayedInOrderFromTheGreetingToTheWinAndTheStop) {
    Quor::SpawnHandler& spawner = GameManager::SpawnHandler();
    Quor::Controller_LocalPlayer& player = *Quor::Controller_LocalPlayer::Instance();
    Quor::UH_Battle& hud = Quor::UH_Battle::Instance();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    Press();
    Press();
    ASSERT_EQ(Step(), TutorialStep::尝试移动);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    // The controls: a dash does not count as the first move; the move does, then the dash.
    Raise(TutorialStep::尝试冲刺);
    EXPECT_EQ(Step(), TutorialStep::尝试移动);
    Raise(TutorialStep::尝试移动);
    EXPECT_EQ(Step(), TutorialStep::尝试冲刺);
    Raise(TutorialStep::尝试冲刺);
    EXPECT_EQ(Step(), TutorialStep::提示冲刺次数上限);
    Press();
    Press();
    for (TutorialStep step :
         {TutorialStep::尝试拖拽释放技能, TutorialStep::尝试双击释放技能, TutorialStep::尝试开启自动技能}) {
        ASSERT_EQ(Step(), step);
        Raise(step);
    }
    ASSERT_EQ(Step(), TutorialStep::提示语2);
    Frames(30);

    // The first monster: 10 units above the player, common; recycled without dying, it still counts.
    Press();
    ASSERT_EQ(Step(), TutorialStep::击杀一只怪物);
    EXPECT_FALSE(Overlay().IsShown());
    Quor::Controller_Monster* monster = Monster();
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->Data_Actor(), Quor::ActorSetup::m_list_allMonster()->front());
    EXPECT_NEAR(monster->Position().x, player.Position().x, 1e-4f);
    EXPECT_NEAR(monster->Position().y, player.Position().y + 10, 1e-4f);
    EXPECT_TRUE(spawner.m_elist_allCommonMonster.Contains(*monster));
    monster->m_actorHandler_event->ToRecycle();
    ASSERT_EQ(Step(), TutorialStep::提示语3);
    EXPECT_TRUE(BottomShown());

    // The elite: the barrier trait and three barrier stacks; killed, it moves the script on.
    Press();
    ASSERT_EQ(Step(), TutorialStep::击杀一只精英怪);
    monster = Monster();
    ASSERT_NE(monster, nullptr);
    const Quor::Data_Characteristic_Base* barrier = FirstBarrierTrait();
    EXPECT_EQ(spawner.m_elist_allEliteMonster.Contains(*monster), barrier != nullptr);
    ASSERT_NE(Quor::StateManager_OnlyCount::Of(*monster), nullptr);
    EXPECT_EQ(Quor::StateManager_OnlyCount::Of(*monster)->GetCount(Quor::Enum_State::OnlyCountType::屏障), 3);
    Frames(30);
    monster->m_actorHandler_event->ToDeath();
    ASSERT_EQ(Step(), TutorialStep::提示语4);

    // Until now nothing spawned on its own and the timer and progress stood still.
    EXPECT_FLOAT_EQ(spawner.GameTimer(), 300);
    EXPECT_FLOAT_EQ(spawner.Progress(), 0);
    EXPECT_EQ(hud.m_group_timer->alpha(), 0);
    EXPECT_EQ(hud.m_group_progress->alpha(), 0);

    // The challenge: timer and progress shown, the player kept alive, spawning and the timer under way.
    Press();
    EXPECT_EQ(Step(), TutorialStep::新手引导通关);
    EXPECT_EQ(hud.m_group_timer->alpha(), 1);
    EXPECT_EQ(hud.m_group_progress->alpha(), 1);
    EXPECT_TRUE(player.Has_ForceBan(Quor::Controller_Base::ForceBanType::免死亡));
    Frames(150);
    EXPECT_LT(spawner.GameTimer(), 300);
    EXPECT_FALSE(spawner.m_elist_allCommonMonster.Items().empty() &&
                 spawner.m_elist_allEliteMonster.Items().empty())
        << "the start waves arrive";

    // The win: complete before the stores are written, so the quest file holds it.
    const std::filesystem::path quest = Quor::ConfigHelper::Quest().FilePath();
    std::filesystem::remove(quest);
    ASSERT_FALSE(Quor::ConfigHelper::Quest().TutorialComplete());
    BattleHelper::Win();
    EXPECT_TRUE(Quor::ConfigHelper::Quest().TutorialComplete());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(BottomText(), Tutorial::EndingText());
    Quor::SaveFileWriter::Flush();
    std::ifstream in(quest, std::ios::binary);
    ASSERT_TRUE(in.good());
    std::stringstream file;
    file << in.rdbuf();
    const nlohmann::json saved = nlohmann::json::parse(Quor::Tools::EncryptHelper::Decrypt(file.str()));
    EXPECT_EQ(saved.at("TutorialComplete"), true);

    // A press ends the battle.
    EXPECT_EQ(BattleHelper::BattleScene(), BattleScene::新手引导);
    Press();
    EXPECT_EQ(BattleHelper::BattleScene(), BattleScene::未战斗);
    EXPECT_EQ(Tutorial::Running(), nullptr);
    EXPECT_FALSE(Overlay().IsShown());
}

// ---- Leaving early ----

TEST_F(TutorialTest, LeavingMidTutorialLeavesItIncompleteAndNothingListeningInTheNextBattle) {
    for (int i = 0; i < 9; ++i) {
        if (Script().WaitingFor()) {
            Raise(*Script().WaitingFor());
        } else {
            Press();
        }
    }
    ASSERT_EQ(Step(), TutorialStep::提示语2);
    Press();
    ASSERT_EQ(Step(), TutorialStep::击杀一只怪物);
    ASSERT_NE(Monster(), nullptr);

    // The stop recycles the monster: that must not move the finished script on.
    BattleHelper::Stop();
    EXPECT_EQ(Step(), TutorialStep::击杀一只怪物);
    EXPECT_EQ(Script().WaitingFor(), std::nullopt);
    EXPECT_EQ(Tutorial::Running(), nullptr);
    EXPECT_FALSE(Overlay().IsShown());
    EXPECT_FALSE(Quor::ConfigHelper::Quest().TutorialComplete());

    // Another battle raises every step (its controls, buttons and win do): the old script stays put.
    BattleHelper::Start(BattleScene::训练测试, 1);
    Frames(2);
    for (int s = 0; s < Tutorial::kStepCount; ++s) Raise(static_cast<TutorialStep>(s));
    BattleHelper::Win();
    Frames(2);
    EXPECT_EQ(Step(), TutorialStep::击杀一只怪物);
    EXPECT_FALSE(Overlay().IsShown());
    EXPECT_FALSE(Quor::ConfigHelper::Quest().TutorialComplete());
    BattleHelper::Stop();

    // The next tutorial starts again from the greeting.
    BattleHelper::Start(BattleScene::新手引导, Script().StageLevel);
    EXPECT_EQ(Step(), TutorialStep::问候语1);
    EXPECT_TRUE(BottomShown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
}

// ---- Faults ----

TEST_F(TutorialTest, AStepOutsideTheScriptIsAnError) {
    for (int value : {-1, 16, 99}) {
        try {
            Script().set_TutorialStep(static_cast<TutorialStep>(value));
            ADD_FAILURE() << value;
        } catch (const Quor::Data::NotImplementedError& error) {
            EXPECT_EQ(std::string(error.what()), "unknown tutorial step: " + std::to_string(value) + ".");
        }
    }
}

TEST_F(TutorialTest, WithoutMonsterKindsTheFightingStepsAreSkippedWithAnError) {
    // The registry as a package without monsters would leave it.
    auto& monsters = const_cast<std::vector<std::shared_ptr<Quor::Data_Actor_Monster>>&>(
        *Quor::ActorSetup::m_list_allMonster());
    const auto kept = monsters;
    monsters.clear();
    for (TutorialStep step : {TutorialStep::击杀一只怪物, TutorialStep::击杀一只精英怪}) {
        SCOPED_TRACE(static_cast<int>(step));
        engine::LogCapture log;
        Script().set_TutorialStep(step);
        EXPECT_EQ(Step(), static_cast<TutorialStep>(static_cast<int>(step) + 1));
        EXPECT_TRUE(BottomShown());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("needs a monster kind"));
    }
    monsters = kept;
}

}  // namespace
