// The debug log overlay: its message queue, its one "Logger" object, the frame-rate reading, the failure of
// an unknown level, and what it draws on a real frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/Image.h"
#include "tests/foundation/devtools/DevtoolsFixture.h"

namespace devtoolstest {
namespace {

using Quor::Tools::LogHelper;
using Level = LogHelper::LogLevel;

class LogHelperTest : public DevtoolsTest {};

std::vector<std::string> Messages(const LogHelper& helper) {
    std::vector<std::string> out;
    for (const auto& log : helper.LogQueue()) out.push_back(log.message);
    return out;
}

// ---- The queue ----

TEST_F(LogHelperTest, KeepsTheLastFiveMessagesOldestFirst) {
    LogHelper::Info("m1");
    LogHelper::Warning("m2");
    LogHelper::Error("m3");
    LogHelper::Info("m4");
    LogHelper::Warning("m5");
    ASSERT_EQ(Messages(*LogHelper::Instance()), (std::vector<std::string>{"m1", "m2", "m3", "m4", "m5"}));

    LogHelper::Error("m6");
    LogHelper::Info("m7");
    const auto& queue = LogHelper::Instance()->LogQueue();
    EXPECT_EQ(Messages(*LogHelper::Instance()), (std::vector<std::string>{"m3", "m4", "m5", "m6", "m7"}));
    // Each message keeps the level it was logged at.
    std::vector<Level> levels;
    for (const auto& log : queue) levels.push_back(log.level);
    EXPECT_EQ(levels,
              (std::vector<Level>{Level::Error, Level::Info, Level::Warning, Level::Error, Level::Info}));
}

TEST_F(LogHelperTest, MessagesAreKeptWhileTheOverlayIsOff) {
    ASSERT_FALSE(LogHelper::overlayEnabled());
    LogHelper::Info("quiet");
    Frames(2);
    EXPECT_EQ(Messages(*LogHelper::Instance()), (std::vector<std::string>{"quiet"}));
}

// ---- The object ----

TEST_F(LogHelperTest, OneLoggerObjectThatOutlivesSceneLoads) {
    engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
    LogHelper* helper = LogHelper::Instance();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->gameObject()->name(), "Logger");
    EXPECT_EQ(LogHelper::Instance(), helper);
    LogHelper::Info("before the load");

    engine::Ref<LogHelper> ref(helper);
    engine::SceneManager::LoadScene("Next");
    Frames(2);
    ASSERT_TRUE(ref);
    EXPECT_EQ(LogHelper::Instance(), helper);
    EXPECT_EQ(Messages(*helper), (std::vector<std::string>{"before the load"}));
    EXPECT_EQ(engine::GameObject::Find("Logger"), helper->gameObject());
}

TEST_F(LogHelperTest, ANewEngineGetsANewLoggerAndNoEngineGetsNone) {
    LogHelper::Info("old engine");
    MakeEngine(engine::BackendKind::Null, 540, 1200);
    LogHelper* fresh = LogHelper::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->LogQueue().empty());

    engine_.reset();
    EXPECT_EQ(LogHelper::Instance(), nullptr);
    LogHelper::Error("nobody listens");  // dropped, no crash
}

// ---- Frame rate ----

TEST_F(LogHelperTest, FrameRateFollowsRealTimeAlsoWhileTheGameIsPaused) {
    LogHelper* helper = LogHelper::Instance();
    EXPECT_EQ(helper->framesPerSecond(), 0.f);  // nothing measured yet
    Frames(3);
    EXPECT_NEAR(helper->framesPerSecond(), 60.f, 0.5f);
    // A pause page sets the time scale to 0: scaled time stops but frames keep coming at 60 a second.
    engine::Time::set_timeScale(0);
    Frames(120);
    EXPECT_NEAR(helper->framesPerSecond(), 60.f, 0.5f);
    engine::Time::set_timeScale(1);
}

// ---- Failure of an unknown level ----

TEST_F(LogHelperTest, AnUnknownLevelFailsTheDrawingAndIsReportedOnce) {
    LogHelper::SetOverlayEnabled(true);
    LogHelper* helper = LogHelper::Instance();
    helper->Enqueue({static_cast<Level>(3), "odd"});
    engine::LogCapture log;
    Frames(5);
    int reports = 0;
    for (const auto& line : log.lines())
        if (line.text.find("<LogHelper.OnGUI> error,reason:log level 3 is not implemented.") !=
            std::string::npos)
            ++reports;
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // The queue itself is untouched and the game goes on.
    EXPECT_EQ(helper->LogQueue().size(), 1u);
}

TEST_F(LogHelperTest, NothingIsDrawnWhenOff) {
    // With the overlay off even a message that cannot be drawn causes no failure.
    LogHelper::Instance()->Enqueue({static_cast<Level>(9), "odd"});
    engine::LogCapture log;
    Frames(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// ---- On screen ----

// A 1080-pixel-wide phone screen (GUI units are pixels, so the frame-rate label at x 900 is on it) with a
// light grey full-screen canvas picture under the overlay.
class LogOverlayScreenshotTest : public DevtoolsTest {
  protected:
    static constexpr int kWidth = 1080, kHeight = 400;
    void SetUp() override {
        DevtoolsTest::SetUp();
        MakeEngine(engine::BackendKind::Headless, kWidth, kHeight);
        auto* canvas =
            engine::ui::Canvas::Create("Canvas", nullptr, engine::ui::RenderMode::ScreenSpaceOverlay);
        auto* scaler = canvas->GetComponent<engine::ui::CanvasScaler>();
        scaler->set_uiScaleMode(engine::ui::CanvasScaler::ScaleMode::ConstantPixelSize);
        scaler->set_scaleFactor(1);
        engine::GameObject* panel = engine::GameObject::CreateUI("Backdrop", canvas->transform());
        panel->transform()->StretchToParent();
        panel->AddComponent<engine::ui::Image>()->set_color({0.8f, 0.8f, 0.8f, 1});
        canvas->UpdatePlacement();
        LogHelper::Error("错误 error line");
        LogHelper::Warning("警告 warning line");
        LogHelper::Info("信息 info line");
    }

    static bool Backdrop(uint32_t p) {
        return std::abs(R(p) - 204) <= 2 && std::abs(G(p) - 204) <= 2 && std::abs(B(p) - 204) <= 2;
    }
    static bool Red(uint32_t p) { return R(p) > 200 && G(p) < 60 && B(p) < 60; }
    static bool DarkYellow(uint32_t p) {
        return R(p) > 150 && R(p) < 190 && G(p) > 120 && G(p) < 160 && B(p) < 40;
    }
    static bool Black(uint32_t p) { return R(p) < 40 && G(p) < 40 && B(p) < 40; }
};

TEST_F(LogOverlayScreenshotTest, ShowsTheFrameRateAndTheMessagesOverTheCanvases) {
    LogHelper::SetOverlayEnabled(true);
    Frames(3);
    engine::PixelBuffer img = Shot("log_overlay.png");
    ASSERT_EQ(img.width(), kWidth);

    // "Fps:60" in red, starting at x 900 and centred on y 100.
    EXPECT_GT(Count(img, 900, 80, kWidth, 120, Red), 40);
    EXPECT_EQ(Count(img, 850, 80, 898, 120, [](uint32_t p) { return !Backdrop(p); }), 0);
    // The three lines from the top, 30 pixels apart, each in its level's colour: error, warning, info.
    EXPECT_GT(Count(img, 0, 0, 400, 30, Red), 40);
    EXPECT_GT(Count(img, 0, 30, 400, 60, DarkYellow), 40);
    EXPECT_GT(Count(img, 0, 60, 400, 90, Black), 40);
    EXPECT_EQ(Count(img, 0, 0, 400, 30, Black), 0);
    // No fourth line, and nothing in the middle of the screen.
    EXPECT_EQ(Count(img, 0, 100, 800, kHeight, [](uint32_t p) { return !Backdrop(p); }), 0);
}

TEST_F(LogOverlayScreenshotTest, DrawsNothingWhileOff) {
    Frames(3);
    engine::PixelBuffer img = Shot("log_overlay_off.png");
    EXPECT_EQ(Count(img, 0, 0, kWidth, kHeight, [](uint32_t p) { return !Backdrop(p); }), 0);
}

}  // namespace
}  // namespace devtoolstest
