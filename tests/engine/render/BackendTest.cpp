#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/platform/Backend.h"
#include "engine/platform/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/platform/sdl/SdlInit.h"
#include "tests/engine/render/PixelAssert.h"

using engine::Color;
using engine::Image;
using engine::Vector2Int;
using quor_test::PixelNear;

namespace {

// Restores an environment variable when the test ends.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        if (had_) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_.c_str(), old_.c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

private:
    std::string name_, old_;
    bool had_ = false;
};

TEST(NullBackend, RunsWithoutSdlAndKeepsSizes) {
    auto backend = engine::CreateNullBackend({300, 500, "null"});
    EXPECT_STREQ(backend->name(), "null");
    EXPECT_TRUE(backend->headless());
    EXPECT_EQ(backend->ScreenSize(), (Vector2Int{300, 500}));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);

    engine::Renderer& r = backend->renderer();
    EXPECT_EQ(r.OutputSize(), (Vector2Int{300, 500}));
    auto tex = r.CreateTexture(Image(7, 3));
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 7);
    EXPECT_EQ(tex->height(), 3);
    EXPECT_EQ(r.CreateTexture(Image()), nullptr);
    auto target = r.CreateTargetTexture(20, 10);
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->isTarget());
    r.SetRenderTarget(target.get());
    EXPECT_EQ(r.OutputSize(), (Vector2Int{20, 10}));
    r.SetRenderTarget(tex.get());  // not a target: refused
    EXPECT_EQ(r.OutputSize(), (Vector2Int{20, 10}));
    r.Clear(Color::red());
    r.FillRect({0, 0, 10, 10}, Color::red());
    r.DrawTexture(*tex, {0, 0, 7, 3}, {0, 0, 70, 30}, Color::white());

    Image out;
    ASSERT_TRUE(r.ReadPixels({2, 2, 5, 4}, out));
    EXPECT_EQ(out.width(), 5);
    EXPECT_EQ(out.height(), 4);
    EXPECT_TRUE(PixelNear(out, 1, 1, {0, 0, 0, 0}, 0));
    EXPECT_FALSE(r.ReadPixels({0, 0, 0, 4}, out));
    r.SetRenderTarget(nullptr);
    EXPECT_EQ(r.OutputSize(), (Vector2Int{300, 500}));

    Image shot;
    ASSERT_TRUE(backend->Screenshot(shot));
    EXPECT_EQ(shot.width(), 300);
    EXPECT_EQ(shot.height(), 500);

    engine::InputState input;
    EXPECT_TRUE(backend->PollEvents(input));
    EXPECT_FALSE(input.HasPendingEvents());
}

TEST(Backends, RefuseSizesWithoutArea) {
    EXPECT_THROW(engine::CreateNullBackend({0, 10, "x"}), std::invalid_argument);
    EXPECT_THROW(engine::CreateHeadlessBackend({10, -1, "x"}), std::invalid_argument);
    EXPECT_THROW(engine::CreateSdlBackend({0, 0, "x"}), std::invalid_argument);
}

TEST(HeadlessBackend, CanBeMadeAndDroppedRepeatedlyAndSideBySide) {
    for (int round = 0; round < 2; ++round) {
        auto a = engine::CreateHeadlessBackend({32, 16, "a"});
        auto b = engine::CreateHeadlessBackend({8, 8, "b"});
        EXPECT_STREQ(a->name(), "headless");
        EXPECT_TRUE(a->headless());
        EXPECT_EQ(a->ScreenSize(), (Vector2Int{32, 16}));
        EXPECT_NE(a->renderer().instanceId(), b->renderer().instanceId());
        a->renderer().Clear(Color::green());
        b->renderer().Clear(Color::red());
        Image sa, sb;
        ASSERT_TRUE(a->Screenshot(sa));
        ASSERT_TRUE(b->Screenshot(sb));
        EXPECT_EQ(sa.width(), 32);
        EXPECT_TRUE(PixelNear(sa, 31, 15, {0, 255, 0, 255}, 0));
        EXPECT_TRUE(PixelNear(sb, 0, 0, {255, 0, 0, 255}, 0));
        engine::InputState input;
        EXPECT_TRUE(a->PollEvents(input));
        double t0 = a->Now();
        a->Sleep(0.001);
        EXPECT_GT(a->Now(), t0);
    }
    EXPECT_EQ(engine::SdlInit::holders(), 0);
}

TEST(HeadlessBackend, NeedsNoVideoDriver) {
    ScopedEnv driver("SDL_VIDEODRIVER", "no-such-driver");
    ScopedEnv display("DISPLAY", nullptr);
    auto backend = engine::CreateHeadlessBackend({16, 16, "no video"});
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    backend->renderer().Clear(Color::blue());
    Image shot;
    ASSERT_TRUE(backend->Screenshot(shot));
    EXPECT_TRUE(PixelNear(shot, 8, 8, {0, 0, 255, 255}, 0));
}

TEST(SdlInit, CountsHoldersAndStopsSdlWithTheLast) {
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    {
        engine::SdlInit first(SDL_INIT_VIDEO);
        ASSERT_TRUE(first.ok()) << first.error();
        {
            engine::SdlInit second(SDL_INIT_VIDEO);
            ASSERT_TRUE(second.ok());
            EXPECT_EQ(engine::SdlInit::holders(), 2);
        }
        EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);  // still held by the first
    }
    EXPECT_EQ(engine::SdlInit::holders(), 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(SdlInit, AFailedStartHoldsNothing) {
    ScopedEnv driver("SDL_VIDEODRIVER", "no-such-driver");
    engine::SdlInit init(SDL_INIT_VIDEO);
    EXPECT_FALSE(init.ok());
    EXPECT_FALSE(init.error().empty());
    EXPECT_EQ(engine::SdlInit::holders(), 0);
}

// The window backend on SDL's dummy video driver: no accelerated renderer exists there, so this also
// walks the fallback to the software renderer.
class SdlWindow : public ::testing::Test {
protected:
    ScopedEnv driver{"SDL_VIDEODRIVER", "dummy"};
};

TEST_F(SdlWindow, OpensDrawsAndKeepsTheFrameAfterPresent) {
    engine::BackendOptions options{120, 200, "window test"};
    options.fitToDisplay = false;
    auto backend = engine::CreateSdlBackend(options);
    EXPECT_STREQ(backend->name(), "sdl");
    EXPECT_FALSE(backend->headless());
    EXPECT_EQ(backend->ScreenSize(), (Vector2Int{120, 200}));
    engine::Renderer& r = backend->renderer();
    EXPECT_EQ(r.OutputSize(), (Vector2Int{120, 200}));

    r.Clear(Color::blue());
    r.FillRect({0, 0, 60, 200}, Color::red());
    auto target = r.CreateTargetTexture(10, 10);
    r.SetRenderTarget(target.get());
    EXPECT_EQ(r.OutputSize(), (Vector2Int{10, 10}));
    r.Clear(Color::green());
    r.SetRenderTarget(nullptr);
    r.DrawTexture(*target, {0, 0, 10, 10}, {100, 0, 20, 20}, Color::white());
    r.Present();

    Image shot;
    ASSERT_TRUE(backend->Screenshot(shot));
    ASSERT_EQ(shot.width(), 120);
    ASSERT_EQ(shot.height(), 200);
    EXPECT_TRUE(PixelNear(shot, 10, 100, {255, 0, 0, 255}, 0));
    EXPECT_TRUE(PixelNear(shot, 90, 100, {0, 0, 255, 255}, 0));
    EXPECT_TRUE(PixelNear(shot, 110, 10, {0, 255, 0, 255}, 2));

    engine::InputState input;
    EXPECT_TRUE(backend->PollEvents(input));
    backend->SetTextInput(true, {10, 10, 50, 20});
    EXPECT_TRUE(SDL_IsTextInputActive());
    backend->SetTextInput(false, {});
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlWindow, QuitRequestEndsPolling) {
    auto backend = engine::CreateSdlBackend({100, 100, "quit"});
    engine::InputState input;
    EXPECT_TRUE(backend->PollEvents(input));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_FALSE(backend->PollEvents(input));
    EXPECT_FALSE(backend->PollEvents(input));  // stays asked
}

TEST_F(SdlWindow, ShrinksToFitTheDisplayKeepingItsShape) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    engine::BackendOptions options{usable.w, usable.h * 2, "tall"};
    auto backend = engine::CreateSdlBackend(options);
    Vector2Int size = backend->ScreenSize();
    EXPECT_LE(size.y, usable.h);
    EXPECT_NEAR(static_cast<double>(size.x) / size.y, usable.w / (2.0 * usable.h), 0.01);
}

TEST_F(SdlWindow, TwoWindowsOneAfterTheOther) {
    for (int i = 0; i < 2; ++i) {
        auto backend = engine::CreateSdlBackend({64, 64, "again"});
        backend->renderer().Clear(Color::green());
        backend->renderer().Present();
        Image shot;
        ASSERT_TRUE(backend->Screenshot(shot));
        EXPECT_TRUE(PixelNear(shot, 5, 5, {0, 255, 0, 255}, 0));
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(SdlWindowFailure, NoDisplayIsAClearError) {
    ScopedEnv driver("SDL_VIDEODRIVER", "no-such-driver");
    try {
        engine::CreateSdlBackend({64, 64, "none"});
        FAIL() << "a window opened without a video driver";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("display"), std::string::npos) << e.what();
    }
    EXPECT_EQ(engine::SdlInit::holders(), 0);
}

}  // namespace
