// The battle HUD built from the game's own template: what each battle kind shows, the child pages with the
// time scale, the bars and their texts, the progress text, the dash markers through the actor layer's seam,
// the lock-on marker and the statistics popup.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "actor/statistics/AnalysisHandler.h"
#include "battle/hud/LockTarget.h"
#include "battle/hud/Slot_Battle.h"
#include "battle/hud/UH_Battle.h"
#include "battle/seams/ActorToBattleImpl.h"
#include "battle/seams/BattleToScreens.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/Extension.h"
#include "tests/battle/QuietScreens.h"
#include "tests/support/ui/UiFrameworkFixture.h"

namespace {

using Quor::BattleScene;
using Quor::UH_Battle;
using Page = UH_Battle::ChildPageType;

// The popups the HUD opens, recorded.
class RecordingScreens final : public battletest::QuietScreens {
  public:
    void OpenPopup_Common(const std::string& title, const std::string& text) override {
        // Title and text are joined with a bar, so a test can compare the whole popup with one
        // string; the popups stay in the order they were opened.
        popups.push_back(title + "|" + text);
    }

    std::vector<std::string> popups;
};

class HudTest : public quor::test::UiFrameworkTest {
  protected:
    void SetUp() override {
        // The tests get a real statistics handler, whose text the popup test reads back.
        seams.battle.makeAnalysisHandler = [] { return std::make_shared<Quor::AnalysisHandler>(); };
        UseGameRoot();
        MakeEngine(540, 1200);
        UseDefaultPackage();
        Quor::Slot_Battle::RegisterHudTemplateTypes();
    }
    void TearDown() override {
        // The time scale is global and several tests leave it at 0, so it is set back here;
        // otherwise the next test would begin with time standing still.
        engine::Time::set_timeScale(1);
        UiFrameworkTest::TearDown();
    }

    // The HUD opened for a battle of `kind` (the battle's own start is the fake's: nothing).
    UH_Battle& OpenFor(BattleScene kind) {
        // A battle left from an earlier call is stopped first, so one test can open the HUD for
        // several kinds in turn.
        if (Quor::BattleHelper::InBattle()) Quor::BattleHelper::Stop();
        Quor::BattleHelper::Start(kind, 1);
        UH_Battle& hud = UH_Battle::Instance();
        // The HUD is a shared instance that may still be open. Closing it first makes the
        // following Open go through a whole opening for the new kind.
        hud.Close();
        hud.Open();
        return hud;
    }

    // Looks at the parents as well: a button that is switched on inside a hidden page does not
    // count as shown.
    static bool Shown(engine::Component* c) { return c->gameObject()->activeInHierarchy(); }

    Quor::ScopedSeam<Quor::BattleToScreens> m_screens{&screens_};
    RecordingScreens screens_;
};

// What one battle kind is expected to show. `panels` is the alpha of both the timer and the
// progress group, 1 for shown and 0 for hidden.
struct KindCase {
    std::string name;
    BattleScene kind;
    bool pause, reset;
    float panels;
};
// GoogleTest finds this overload by the argument's type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class HudOpenTest : public HudTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(HudOpenTest, ShowsThePanelsOfTheBattleKind) {
    const KindCase& c = GetParam();
    UH_Battle& hud = OpenFor(c.kind);
    // The buttons are hidden by switching their objects off, the timer and the progress by the
    // alpha of their groups, so the two are checked in different ways.
    EXPECT_EQ(Shown(hud.m_button_pause), c.pause);
    EXPECT_EQ(Shown(hud.m_button_reset), c.reset);
    EXPECT_EQ(hud.m_group_timer->alpha(), c.panels);
    EXPECT_EQ(hud.m_group_progress->alpha(), c.panels);
    // Every kind starts with the pages, the joystick, the boss panel and the boss button hidden.
    EXPECT_FALSE(hud.m_canvas_pause->enabled());
    EXPECT_FALSE(hud.m_canvas_win->enabled());
    EXPECT_FALSE(hud.m_canvas_lose->enabled());
    EXPECT_FALSE(hud.m_go_panel_joystick->activeSelf());
    EXPECT_EQ(hud.m_group_boss->alpha(), 0);
    EXPECT_FALSE(hud.m_button_pause_boss->gameObject()->activeSelf());
    EXPECT_TRUE(hud.m_button_pause_continue->gameObject()->activeSelf());
    EXPECT_EQ(hud.m_text_progress->text(), "0%");
}

// The last argument turns each name into the ending of the test's name, which GoogleTest wants
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, HudOpenTest,
                         ::testing::Values(KindCase{"MainStage", BattleScene::试炼秘境, true, false, 1},
                                           KindCase{"Simulation", BattleScene::实战模拟, true, false, 1},
                                           KindCase{"FreeTest", BattleScene::训练测试, true, true, 0},
                                           KindCase{"Tutorial", BattleScene::新手引导, false, false, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HudTest, RefusesKindsWithoutAHud) {
    for (BattleScene kind : {BattleScene::未战斗, BattleScene::技能演示}) {
        if (Quor::BattleHelper::InBattle()) Quor::BattleHelper::Stop();
        // 未战斗 stands for no battle at all, so for that kind the stop above is enough and nothing
        // is started.
        if (kind != BattleScene::未战斗) Quor::BattleHelper::Start(kind, 1);
        UH_Battle& hud = UH_Battle::Instance();
        hud.Close();
        try {
            hud.Open();
            // Reached only when Open returns normally, which is the failure here: the refusal has
            // to come as an exception.
            ADD_FAILURE() << "opened during kind " << static_cast<int>(kind);
        } catch (const Quor::Data::NotImplementedError& e) {
            // Only the beginning of the message is compared, so the kind written after it may
            // differ between the two cases.
            EXPECT_NE(std::string(e.what()).find("Battle scene is wrong,the scene is "), std::string::npos);
        }
    }
}

TEST_F(HudTest, TheHudFindsFiveButtonsAndEightDashMarkers) {
    UH_Battle& hud = OpenFor(BattleScene::试炼秘境);
    for (Quor::Slot_Battle* slot : hud.m_array_slot_battle) EXPECT_NE(slot, nullptr);
    // The arrays are filled by looking parts up in the template; a part that was not found would
    // leave a null here and name its index.
    for (int i = 0; i < UH_Battle::kDashSlotCount; ++i) {
        EXPECT_NE(hud.m_array_group_dashCD[i], nullptr) << i;
        EXPECT_NE(hud.m_array_text_dashCD[i], nullptr) << i;
    }
}

// Opening a page sets the time scale to 0 and closing one sets it to 1, and each page is checked
// for both. All steps run without a frame in between, so the change has to be immediate.
TEST_F(HudTest, PagesHoldTheTimeScaleAtZeroWhileOpen) {
    UH_Battle& hud = OpenFor(BattleScene::试炼秘境);
    hud.Open_ChildPage(Page::失败);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(hud.m_canvas_lose->enabled());
    EXPECT_TRUE(Shown(hud.m_button_lose_restart));
    hud.Close_ChildPage(Page::失败);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(hud.m_canvas_lose->enabled());
    EXPECT_FALSE(Shown(hud.m_button_lose_restart));

    // Both pause forms close the same canvas; the end-pause hides its continue and boss buttons.
    for (Page page : {Page::暂停, Page::结束用暂停}) {
        hud.Open_ChildPage(page);
        EXPECT_TRUE(hud.m_canvas_pause->enabled());
        // The continue button has to come back for the ordinary pause and go for the end-pause, as
        // both use the same canvas.
        EXPECT_EQ(hud.m_button_pause_continue->gameObject()->activeSelf(), page == Page::暂停);
        EXPECT_EQ(engine::Time::timeScale(), 0);
        // Closes with the form that was not opened: 暂停 is closed as 结束用暂停 and the other way round,
        // and the canvas has to go in both cases.
        hud.Close_ChildPage(page == Page::暂停 ? Page::结束用暂停 : Page::暂停);
        EXPECT_FALSE(hud.m_canvas_pause->enabled());
        EXPECT_EQ(engine::Time::timeScale(), 1);
    }

    // A value outside the four pages is refused after the time scale has been set.
    EXPECT_THROW(hud.Open_ChildPage(static_cast<Page>(9)), Quor::Data::NotImplementedError);
    // The exception does not undo the change: the refused opening leaves time stopped, and the
    // refused closing sets it running again before it throws.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_THROW(hud.Close_ChildPage(static_cast<Page>(9)), Quor::Data::NotImplementedError);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(HudTest, TheWinPagesQuitButtonWaitsTwoSecondsOfRealTime) {
    UH_Battle& hud = OpenFor(BattleScene::试炼秘境);
    hud.Open_ChildPage(Page::胜利);
    EXPECT_TRUE(hud.m_canvas_win->enabled());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(hud.m_button_win_quit->interactable());
    // The wait has to run on unscaled time, since the open page holds the time scale at 0 and a
    // scaled wait would never end.
    Frames(110);  // 1.8 s at the fixed step, scaled time standing still
    EXPECT_FALSE(hud.m_button_win_quit->interactable());
    // 130 frames in all are about 2.17 s, just past the two seconds.
    Frames(20);
    EXPECT_TRUE(hud.m_button_win_quit->interactable());
}

TEST_F(HudTest, BarsMoveOnRealTimeAndWriteTheirTexts) {
    UH_Battle& hud = OpenFor(BattleScene::试炼秘境);
    // With scaled time stopped, the bars can only arrive if their movement uses unscaled time.
    engine::Time::set_timeScale(0);
    hud.Update_SliderValue_LocalHealth(37, 120);
    // 37 of 120 is 30.8 percent, rounded to 31 and not cut to 30. The texts are read before any
    // frame runs: they change at once, while the bars take time to follow.
    EXPECT_EQ(hud.m_text_health_localPlayer->text(), "37/120(31%)");
    hud.Update_SliderValue_LocalEnergy(45, 90);
    EXPECT_EQ(hud.m_text_energy_localPlayer->text(), "45");
    hud.Update_SliderValue_BossHealth(250, 1000);
    EXPECT_EQ(hud.m_text_health_boss->text(), "250");
    // 40 frames are about 0.67 s, enough for the longer of the two movements.
    Frames(40);  // past both durations (0.5 s and 0.2 s) of unscaled time
    EXPECT_NEAR(hud.m_image_health_localPlayer->fillAmount(), 37.0f / 120, 1e-4);
    EXPECT_NEAR(hud.m_image_energy_localPlayer->fillAmount(), 0.5f, 1e-4);
    // The fill is the value divided by the maximum: 250 / 1000 = 0.25, as 45 / 90 gives 0.5 for
    // the energy above.
    EXPECT_NEAR(hud.m_image_health_boss->fillAmount(), 0.25f, 1e-4);

    hud.Update_SliderValue_LocalHealth(120, 120);
    EXPECT_EQ(hud.m_text_health_localPlayer->text(), "120/120(100%)");
    // A unit without a maximum shows an empty bar instead of a division by zero.
    hud.Update_SliderValue_LocalHealth(0, 0);
    Frames(40);
    EXPECT_EQ(hud.m_image_health_localPlayer->fillAmount(), 0);
}

TEST_F(HudTest, ProgressTextFollowsTheHandleFromTenPercent) {
    UH_Battle& hud = OpenFor(BattleScene::试炼秘境);
    engine::Transform* text = hud.m_text_progress->transform();
    // Kept to compare with: the text has to stand here below ten percent and again after
    // reopening.
    const engine::Vector2 first = hud.m_originPos_progressText;

    // Sets the value and calls the slider's listeners, which write the text and move it. At 5
    // percent the text changes but stays in its first place.
    Quor::Tools::Extension::SetValueAndInvoke(*hud.m_slider_progress, 0.05f);
    EXPECT_EQ(hud.m_text_progress->text(), "5%");
    EXPECT_EQ(text->anchoredPosition(), first);

    Quor::Tools::Extension::SetValueAndInvoke(*hud.m_slider_progress, 0.5f);
    EXPECT_EQ(hud.m_text_progress->text(), "50%");
    // World positions are compared, because anchored ones are relative to each object's own
    // parent.
    const engine::Vector3 handle = hud.m_slider_progress->handleRect()->position();
    EXPECT_NEAR(text->position().x, handle.x, 1e-3);
    EXPECT_NEAR(text->position().y, handle.y, 1e-3);

    // Closed at 50 percent on purpose: opening again has to bring back both the 0% and the place
    // of the text, not just one of them.
    hud.Close();
    hud.Open();
    EXPECT_EQ(hud.m_text_progress->text(), "0%");
    EXPECT_EQ(text->anchoredPosition(), first);
}

TEST_F(HudTest, DashMarkersFollowTheCountAndTheSeam) {
    UH_Battle& hud = OpenFor(BattleScene::试炼秘境);
    // Counts the markers switched on under the dash panel; the cover and the countdown on a marker
    // do not matter here.
    auto shownMarkers = [&] {
        int n = 0;
        for (int i = 0; i < hud.m_trans_panel_dash->childCount(); ++i)
            n += hud.m_trans_panel_dash->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    Quor::ActorToBattleImpl seam;
    seam.Update_DashSlot(2, Quor::ActorToBattle::DashSlotChange::Show, 0);
    // The 2 is the index of the third marker and the 3 the number to write; Show before it makes
    // the cover visible.
    seam.Update_DashSlot(2, Quor::ActorToBattle::DashSlotChange::Countdown, 3);
    EXPECT_EQ(hud.m_array_group_dashCD[2]->alpha(), 1);
    EXPECT_EQ(hud.m_array_text_dashCD[2]->text(), "3");
    // ClearText empties the number; hiding the cover is checked separately, through Set_DashCount
    // below.
    seam.Update_DashSlot(2, Quor::ActorToBattle::DashSlotChange::ClearText, 0);
    EXPECT_EQ(hud.m_array_text_dashCD[2]->text(), "");

    hud.Set_DashCount(3);
    EXPECT_EQ(shownMarkers(), 3);
    EXPECT_EQ(hud.m_array_group_dashCD[2]->alpha(), 0);  // every cover cleared
    // Counts outside the range are held to it: 12 shows the eight markers there are, and -1 shows
    // none.
    hud.Set_DashCount(12);
    EXPECT_EQ(shownMarkers(), 8);
    hud.Set_DashCount(-1);
    EXPECT_EQ(shownMarkers(), 0);
}

TEST_F(HudTest, TheJoystickAnswersThroughTheSeam) {
    UH_Battle& hud = OpenFor(BattleScene::试炼秘境);
    // The seam is not given the HUD: it finds the open one by itself, so the calls below must show
    // up on `hud`.
    Quor::ActorToBattleImpl seam;
    seam.Show_Joystick(true);
    EXPECT_TRUE(hud.m_go_panel_joystick->activeSelf());
    seam.Update_JoystickBackground({300, 400});
    seam.Update_JoystickHandle({340, 420});
    EXPECT_EQ(hud.m_recT_joystickBackground->anchoredPosition(), (engine::Vector2{300, 400}));
    EXPECT_EQ(hud.m_recT_joystickHandle->anchoredPosition(), (engine::Vector2{340, 420}));
    // The handle may go 0.6 of the background's width from the centre: 120 for a width of 200.
    EXPECT_FLOAT_EQ(seam.Get_JoystickHandleMaxDistance(), hud.m_recT_joystickBackground->rect().width * 0.6f);
    EXPECT_EQ(seam.Get_JoystickPoint(Quor::ActorToBattle::JoystickPoint::Center),
              hud.m_recT_joystickCenterPoint->anchoredPosition());
    seam.Show_Joystick(false);
    EXPECT_FALSE(hud.m_go_panel_joystick->activeSelf());
}

TEST_F(HudTest, TheLockMarkerIsMadeOnceAndHiddenWithoutATarget) {
    UH_Battle& hud = OpenFor(BattleScene::试炼秘境);
    // The first call makes the marker and later ones return the same group, starting at alpha 0.
    engine::ui::CanvasGroup* group = hud.Group_LockTarget();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(hud.Group_LockTarget(), group);
    EXPECT_EQ(group->alpha(), 0);
    // Without a target there is nothing to mark, so the group has to stay invisible.
    hud.Show_LockTarget(nullptr);
    EXPECT_EQ(group->alpha(), 0);
    // Closing the HUD hides it (and makes it first when it does not exist yet).
    hud.Close();
    // The group is read through the pointer taken before the closing: Close hides the marker but
    // does not destroy it.
    EXPECT_EQ(group->alpha(), 0);
}

TEST_F(HudTest, TheStatisticsButtonOpensTheCommonPopup) {
    UH_Battle& hud = OpenFor(BattleScene::试炼秘境);
    hud.Open_ChildPage(Page::胜利);
    // Press runs the button's listeners within the call, so the popup is there without waiting a
    // frame, although the page has stopped time.
    hud.m_button_analysis->Press();
    ASSERT_EQ(screens_.popups.size(), 1u);
    // The text is compared with what the statistics handler reads out now, so the test holds
    // whatever the statistics contain.
    EXPECT_EQ(screens_.popups[0], "统计数据|" + Quor::GameManager::AnalysisHandler().Read());
}

}  // namespace
