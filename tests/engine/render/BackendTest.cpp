/*
 * Runs the null, headless and SDL window backends through one pattern: create the backend, draw
 * through its renderer, then compare sizes and pixels read back with computed values. Tests that
 * depend on the display set or clear environment variables through a scoped object before creating
 * anything, because SDL picks its video driver from them at start. SDL's video state and the
 * holder count are process-wide, so many tests end by checking that both are back to zero; a leak
 * in one test would show up in others. The later tests limit the screen's shape and follow
 * drawing, clipping, read-back and pointer positions through the same offset.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/platform/Backend.h"
#include "engine/platform/Input.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/sdl/SdlInit.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/PixelAssert.h"

using engine::Color;
using engine::PixelBuffer;
using engine::Vector2Int;
using rendertest::PixelNear;

namespace {

// Restores an environment variable when the test ends.
class ScopedEnv {
  public:
    // Passing null as the value removes the variable for the test's duration. The old value is
    // copied into a string first, because the pointer from getenv may become invalid once setenv
    // or unsetenv runs.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        if (had_) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // A variable that was unset before is removed again rather than set to an empty string, since
    // the two can mean different things to a reader of the environment.
    ~ScopedEnv() {
        if (had_)
            setenv(name_.c_str(), old_.c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

  private:
    std::string name_, old_;
    // Tells a variable that was set but empty from one that was not set; old_ is empty in both
    // cases.
    bool had_ = false;
};

TEST(NullBackend, RunsWithoutSdlAndKeepsSizes) {
    auto backend = engine::CreateNullBackend({300, 500, "null"});
    EXPECT_STREQ(backend->name(), "null");
    EXPECT_TRUE(backend->headless());
    EXPECT_EQ(backend->ScreenSize(), (Vector2Int{300, 500}));
    // SDL_WasInit returns the mask of running subsystems among those asked for, so 0 means that
    // video was not started.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);

    engine::Renderer& r = backend->renderer();
    EXPECT_EQ(r.OutputSize(), (Vector2Int{300, 500}));
    auto tex = r.CreateTexture(PixelBuffer(7, 3));
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 7);
    EXPECT_EQ(tex->height(), 3);
    // A buffer without pixels gives a null texture, not an exception.
    EXPECT_EQ(r.CreateTexture(PixelBuffer()), nullptr);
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

    PixelBuffer out;
    // The null renderer accepts the clear and the fills but keeps no picture: the target was just
    // cleared red, yet the buffer comes back in the requested size with transparent black pixels.
    ASSERT_TRUE(r.ReadPixels({2, 2, 5, 4}, out));
    EXPECT_EQ(out.width(), 5);
    EXPECT_EQ(out.height(), 4);
    EXPECT_TRUE(PixelNear(out, 1, 1, {0, 0, 0, 0}, 0));
    EXPECT_FALSE(r.ReadPixels({0, 0, 0, 4}, out));
    r.SetRenderTarget(nullptr);
    EXPECT_EQ(r.OutputSize(), (Vector2Int{300, 500}));

    PixelBuffer shot;
    ASSERT_TRUE(backend->Screenshot(shot));
    EXPECT_EQ(shot.width(), 300);
    EXPECT_EQ(shot.height(), 500);

    engine::InputState input;
    // A true result means that the program should go on; false is kept for a quit request.
    EXPECT_TRUE(backend->PollEvents(input));
    EXPECT_FALSE(input.HasPendingEvents());
}

TEST(Backends, RefuseSizesWithoutArea) {
    // One zero side is enough to be refused, and so is a negative one. The type matters:
    // invalid_argument is not a runtime_error, which is what a missing display raises, so callers
    // can tell the two apart.
    EXPECT_THROW(engine::CreateNullBackend({0, 10, "x"}), std::invalid_argument);
    EXPECT_THROW(engine::CreateHeadlessBackend({10, -1, "x"}), std::invalid_argument);
    EXPECT_THROW(engine::CreateSdlBackend({0, 0, "x"}), std::invalid_argument);
}

TEST(HeadlessBackend, CanBeMadeAndDroppedRepeatedlyAndSideBySide) {
    // The second round creates backends after the first pair has been destroyed, so anything left
    // broken by the teardown shows there. Within a round b is destroyed before a.
    for (int round = 0; round < 2; ++round) {
        auto a = engine::CreateHeadlessBackend({32, 16, "a"});
        auto b = engine::CreateHeadlessBackend({8, 8, "b"});
        EXPECT_STREQ(a->name(), "headless");
        EXPECT_TRUE(a->headless());
        EXPECT_EQ(a->ScreenSize(), (Vector2Int{32, 16}));
        EXPECT_NE(a->renderer().instanceId(), b->renderer().instanceId());
        a->renderer().Clear(Color::green());
        b->renderer().Clear(Color::red());
        // Both are cleared before either is read, so a shared surface would show b's red in a's
        // screenshot. Pixel (31, 15) is the last one of a 32 x 16 surface.
        PixelBuffer sa, sb;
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
    // With a driver name that SDL does not know, any attempt to start video would fail, so
    // creation succeeds only if the backend does without it.
    ScopedEnv driver("SDL_VIDEODRIVER", "no-such-driver");
    ScopedEnv display("DISPLAY", nullptr);
    auto backend = engine::CreateHeadlessBackend({16, 16, "no video"});
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    backend->renderer().Clear(Color::blue());
    PixelBuffer shot;
    ASSERT_TRUE(backend->Screenshot(shot));
    EXPECT_TRUE(PixelNear(shot, 8, 8, {0, 0, 255, 255}, 0));
}

TEST(SdlInit, CountsHoldersAndStopsSdlWithTheLast) {
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    {
        // The nested scopes fix the order of release: second goes first, while first still holds
        // SDL.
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
    // The failed object is still alive here, so the zero comes from the failure itself and not
    // from its destructor.
    EXPECT_EQ(engine::SdlInit::holders(), 0);
}

// The window backend on SDL's dummy video driver: no accelerated renderer exists there, so this also
// walks the fallback to the software renderer.
class SdlWindow : public ::testing::Test {
  protected:
    // As a fixture member it is set before the test body and restored after it, so backends local
    // to the body are gone before the environment changes back.
    ScopedEnv driver{"SDL_VIDEODRIVER", "dummy"};
};

TEST_F(SdlWindow, OpensDrawsAndKeepsTheFrameAfterPresent) {
    engine::BackendOptions options{120, 200, "window test"};
    // Without this the window could be shrunk to the display, and the exact sizes and pixel
    // positions below would no longer hold.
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
    // The 10 x 10 target is doubled onto x 100 to 119 and y 0 to 19, inside the blue right half.
    // That gives the probes red at x 10, blue at x 90 and green at (110, 10).
    r.DrawTexture(*target, {0, 0, 10, 10}, {100, 0, 20, 20}, Color::white());
    r.Present();

    PixelBuffer shot;
    // Taken after Present on purpose: SDL does not promise the back buffer's content after
    // presenting, so the backend has to keep the frame readable itself.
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
    // This poll takes whatever opening the window queued and shows that none of it counts as a
    // quit.
    EXPECT_TRUE(backend->PollEvents(input));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL_PushEvent returns 1 when the event was queued and 0 when a filter dropped it.
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_FALSE(backend->PollEvents(input));
    EXPECT_FALSE(backend->PollEvents(input));  // stays asked
}

TEST_F(SdlWindow, ShrinksToFitTheDisplayKeepingItsShape) {
    // Video is started here just to ask for the usable area, then released so that the backend
    // starts it on its own and the count can fall back to zero afterwards.
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Full width but twice the usable height, so the height has to give. With 1000 x 800 usable,
    // 1000 x 1600 is asked for and about 500 x 800 expected, a ratio of 0.625. The tolerance below
    // leaves room for rounding to whole pixels.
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
        PixelBuffer shot;
        ASSERT_TRUE(backend->Screenshot(shot));
        EXPECT_TRUE(PixelNear(shot, 5, 5, {0, 255, 0, 255}, 0));
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

// ---- A portrait screen in outputs of other shapes: bars around it, drawing and pointer moved into it ----

constexpr engine::ScreenShape kPhone{9.f / 21.f, 9.f / 16.f};

TEST(FitScreen, KeepsAllowedShapesAndCentresTheLargestAllowedRectangleOtherwise) {
    using engine::RectInt;
    // The shape holds the narrowest and then the widest allowed width divided by height; 0 lifts
    // that limit.
    struct Case {
        const char* what;
        Vector2Int output;
        engine::ScreenShape shape;
        RectInt want;
    };
    // A too wide output keeps its height: 900 x 900 gives 900 * 9 / 16 = 506.25, cut to 506, at x
    // (900 - 506) / 2 = 197. A too narrow one keeps its width: 540 * 21 / 9 = 1260, at y (1400 -
    // 1260) / 2 = 70. For 3 x 1 the width would be 0.56, so it is raised to 1.
    const Case cases[] = {
        {"the reference shape", {540, 1200}, kPhone, {0, 0, 540, 1200}},
        {"9:16, the widest allowed", {675, 1200}, kPhone, {0, 0, 675, 1200}},
        {"square: bars beside", {900, 900}, kPhone, {197, 0, 506, 900}},
        {"landscape", {1280, 720}, kPhone, {437, 0, 405, 720}},
        {"narrower than 9:21: bars above and below", {540, 1400}, kPhone, {0, 70, 540, 1260}},
        {"unlimited", {1280, 720}, {}, {0, 0, 1280, 720}},
        {"only a widest shape", {540, 200}, {0, 0.5f}, {220, 0, 100, 200}},
        {"never less than a pixel", {3, 1}, kPhone, {1, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        RectInt got = engine::FitScreen(c.output, c.shape);
        EXPECT_EQ(got, c.want) << c.what << ": got " << got.x << "," << got.y << " " << got.w << "x" << got.h;
    }
}

// A 300 x 200 surface whose screen may be at most half as wide as tall: a 100 x 200 screen at x 100.
TEST(HeadlessBackend, DrawsALimitedScreenBetweenBlackBars) {
    engine::BackendOptions options{300, 200, "bars"};
    options.screenShape = {0, 0.5f};
    auto backend = engine::CreateHeadlessBackend(options);
    EXPECT_EQ(backend->ScreenSize(), (Vector2Int{100, 200}));
    engine::Renderer& r = backend->renderer();
    EXPECT_EQ(r.OutputSize(), (Vector2Int{100, 200}));

    // Resetting target and clip must leave the offset and the cut to the screen in place; the
    // drawing below depends on both.
    r.SetRenderTarget(nullptr);
    r.SetClip(nullptr);
    r.Clear(Color::blue());
    r.FillRect({-50, 0, 400, 20}, Color::red());  // wider than the screen: cut at its edges
    auto green = r.CreateTexture(PixelBuffer(2, 2, PixelBuffer::Pack(0, 255, 0)));
    ASSERT_TRUE(green);
    EXPECT_EQ(green->ownerId(), r.instanceId());  // textures are recognised as this renderer's
    // Screen x 10 plus the 100 pixel bar is surface x 110, so the probe at (115, 55) hits the
    // copy's middle.
    r.DrawTexture(*green, {0, 0, 2, 2}, {10, 50, 10, 10}, Color::white());
    const engine::Vertex triangle[] = {
        {{60, 60}, Color::white(), {}}, {{90, 60}, Color::white(), {}}, {{60, 90}, Color::white(), {}}};
    // The corners move by 100 as well. The probe at (165, 65) is screen (65, 65), inside the
    // slanted edge where x + y = 150.
    r.DrawGeometry(nullptr, triangle, 3, nullptr, 0);
    // The clip is wider than the screen on both sides, so it has to be intersected with the
    // screen; used as it is, it would let the white fill reach the bars.
    const engine::RectInt band{-100, 150, 1000, 10};
    r.SetClip(&band);
    r.FillRect({-100, 150, 1000, 10}, Color::white());
    r.SetClip(nullptr);

    // A render target is an output of its own: nothing is moved or cut there.
    auto target = r.CreateTargetTexture(4, 4);
    ASSERT_TRUE(target);
    r.SetRenderTarget(target.get());
    EXPECT_EQ(r.OutputSize(), (Vector2Int{4, 4}));
    r.Clear(Color::green());
    PixelBuffer corner;
    ASSERT_TRUE(r.ReadPixels({0, 0, 1, 1}, corner));
    EXPECT_TRUE(PixelNear(corner, 0, 0, {0, 255, 0, 255}, 0));
    r.SetRenderTarget(nullptr);
    EXPECT_EQ(r.OutputSize(), (Vector2Int{100, 200}));

    // Reading back is in screen pixels; what lies beyond the screen reads as clear.
    PixelBuffer part;
    // Columns 98 to 101 are read: the first two are on the 100 pixel wide screen, the last two
    // beyond it. Row 30 lies below the red fill, hence blue.
    ASSERT_TRUE(r.ReadPixels({98, 30, 4, 1}, part));
    EXPECT_TRUE(PixelNear(part, 1, 0, {0, 0, 255, 255}, 0));
    EXPECT_TRUE(PixelNear(part, 2, 0, {0, 0, 0, 0}, 0));
    EXPECT_FALSE(r.ReadPixels({100, 0, 5, 5}, part));  // wholly on a bar
    r.Present();

    // The screenshot is the whole surface, as a window would show it.
    PixelBuffer shot;
    ASSERT_TRUE(backend->Screenshot(shot));
    ASSERT_EQ(shot.width(), 300);
    ASSERT_EQ(shot.height(), 200);
    // Positions are surface pixels, so screen x is the probe's x minus 100.
    struct Probe {
        int x, y;
        rendertest::Rgba want;
    };
    const Probe probes[] = {
        {150, 100, {0, 0, 255, 255}},  // the cleared screen
        {50, 100, {0, 0, 0, 255}},     // left bar
        {250, 100, {0, 0, 0, 255}},    // right bar
        {100, 10, {255, 0, 0, 255}},   // the wide fill starts at the screen's left edge...
        {199, 10, {255, 0, 0, 255}},   // ...and ends at its right edge
        {99, 10, {0, 0, 0, 255}},      // ...not on the bars
        {200, 10, {0, 0, 0, 255}},
        {115, 55, {0, 255, 0, 255}},       // the texture, moved by the bar's width
        {165, 65, {255, 255, 255, 255}},   // the triangle, too
        {150, 155, {255, 255, 255, 255}},  // the clipped band inside the screen
        {50, 155, {0, 0, 0, 255}},         // and not beyond it
        {250, 155, {0, 0, 0, 255}},
    };
    for (const Probe& p : probes) EXPECT_TRUE(PixelNear(shot, p.x, p.y, p.want, 0)) << p.x << "," << p.y;
}

TEST(NullBackend, HasTheFittedScreenOfALimitedShape) {
    engine::BackendOptions options{1280, 720, "null"};
    options.screenShape = kPhone;
    auto backend = engine::CreateNullBackend(options);
    // 720 * 9 / 16 = 405: the size comes from the same fitting rule although nothing is drawn.
    EXPECT_EQ(backend->ScreenSize(), (Vector2Int{405, 720}));
    EXPECT_EQ(backend->renderer().OutputSize(), (Vector2Int{405, 720}));
}

// The same on SDL's dummy video driver: the window keeps its shape, the game sees the fitted screen and
// the pointer is mapped through the same rectangle.
TEST_F(SdlWindow, FitsALimitedScreenAndMapsThePointerIntoIt) {
    engine::BackendOptions options{300, 200, "bars"};
    options.fitToDisplay = false;
    options.screenShape = {0, 0.5f};
    auto backend = engine::CreateSdlBackend(options);
    engine::InputState input;
    ASSERT_TRUE(backend->PollEvents(input));
    EXPECT_EQ(backend->ScreenSize(), (Vector2Int{100, 200}));

    engine::Renderer& r = backend->renderer();
    r.Clear(Color::blue());
    // The fill reaches far past the window on all sides, so a missing cut would paint both bars
    // red.
    r.FillRect({-500, -500, 2000, 2000}, Color::red());
    r.Present();
    PixelBuffer shot;
    ASSERT_TRUE(backend->Screenshot(shot));
    ASSERT_EQ(shot.width(), 300);
    EXPECT_TRUE(PixelNear(shot, 150, 100, {255, 0, 0, 255}, 0));
    EXPECT_TRUE(PixelNear(shot, 50, 100, {0, 0, 0, 255}, 0));
    EXPECT_TRUE(PixelNear(shot, 250, 100, {0, 0, 0, 255}, 0));

    // Window (150, 50), y down, is screen (50, 150), y up; a press on the left bar lies left of the screen.
    auto press = [&](Uint32 type, int x, int y) {
        // The assertions return from this lambda alone, not from the test. BeginFrame comes after
        // the poll because polled events wait in the input state until a frame starts, and the
        // touches are read after that.
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        ASSERT_TRUE(backend->PollEvents(input));
        input.BeginFrame();
    };
    press(SDL_MOUSEBUTTONDOWN, 150, 50);
    ASSERT_EQ(input.touchCount(), 1);
    // The bar's 100 pixels come off x, 150 - 100 = 50, and y is flipped within the screen's
    // height, 200 - 50 = 150.
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.x, 50);
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, 150);
    press(SDL_MOUSEBUTTONUP, 20, 50);
    // 20 - 100 = -80: positions on a bar are passed on unclamped, and the released touch can still
    // be read in the frame of its release.
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.x, -80);
}

TEST(SdlWindowFailure, NoDisplayIsAClearError) {
    ScopedEnv driver("SDL_VIDEODRIVER", "no-such-driver");
    try {
        engine::CreateSdlBackend({64, 64, "none"});
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test as well.
        FAIL() << "a window opened without a video driver";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("display"), std::string::npos) << e.what();
    }
    EXPECT_EQ(engine::SdlInit::holders(), 0);
}

// Over ssh or on a console: no display is named, so SDL is not even asked (it would only end on its
// offscreen driver, which shows nothing); the message says how to run instead.
TEST(SdlWindowFailure, NoDisplayNamedSaysSoAndHowToRunHeadless) {
    // The driver variable has to go too, since a named driver such as "dummy" opens a window
    // without any display.
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    ScopedEnv x11("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    try {
        engine::CreateSdlBackend({64, 64, "none"});
        FAIL() << "a window backend was made without a display";
    } catch (const std::runtime_error& e) {
        const std::string why = e.what();
        EXPECT_NE(why.find("no display found"), std::string::npos) << why;
        EXPECT_NE(why.find("--headless"), std::string::npos) << why;
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_EQ(engine::SdlInit::holders(), 0);
}

}  // namespace
