// The immediate-mode GUI pass the developer tools draw in: who gets called, how failures are reported, and
// where labels land in screen pixels (origin top-left).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/canvas/ImmediateGui.h"
#include "tests/foundation/devtools/DevtoolsFixture.h"
#include "tests/support/CaseNames.h"

namespace devtoolstest {
namespace {

using engine::ui::ImmediateGui;
using engine::ui::TextAnchor;

// Has no behaviour of its own; it serves as the owner whose enabled state, active object and
// lifetime decide whether a callback runs.
class Host : public engine::Component {};

class ImmediateGuiTest : public DevtoolsTest {
  protected:
    Host* MakeHost(const char* name) { return engine::GameObject::Create(name)->AddComponent<Host>(); }
};

TEST_F(ImmediateGuiTest, CallsActiveOwnersInOrderOfRegistration) {
    ImmediateGui* gui = ImmediateGui::Instance();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(ImmediateGui::Instance(), gui);
    std::vector<std::string> calls;
    Host* a = MakeHost("A");
    Host* b = MakeHost("B");
    Host* c = MakeHost("C");
    // The callbacks hold references to locals of the test, so no frame may run once the body has
    // ended; TearDown drops the engine without running one.
    gui->Register(a, [&](ImmediateGui& g) { calls.push_back(g.drawing() ? "a" : "a outside the pass"); });
    gui->Register(b, [&](ImmediateGui&) { calls.push_back("b"); });
    gui->Register(c, [&](ImmediateGui&) { calls.push_back("c"); });
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));

    // A disabled owner and one on an inactive object are skipped; registering again replaces in place.
    calls.clear();
    a->set_enabled(false);
    b->gameObject()->SetActive(false);
    // Only "c2" may appear below: had this added a second entry instead of replacing the first,
    // "c" would be called as well.
    gui->Register(c, [&](ImmediateGui&) { calls.push_back("c2"); });
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"c2"}));

    // A destroyed owner is forgotten; an unregistered one is no longer called.
    calls.clear();
    // Enabling is enough to be called again, as the registration was kept while the owner was
    // disabled. b stays inactive.
    a->set_enabled(true);
    engine::GameObject::Destroy(c->gameObject());
    Frames(1);  // c goes at the end of this frame
    // c may still have been called in the frame that destroyed it, so only the calls of the next
    // frame count.
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    // a and b remain: being skipped does not remove b, whereas the destroyed c no longer counts.
    EXPECT_EQ(gui->callbackCount(), 2);
    gui->Unregister(a);
    calls.clear();
    Frames(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ImmediateGuiTest, AFailingCallbackIsReportedOnceAndTheOthersStillRun) {
    ImmediateGui* gui = ImmediateGui::Instance();
    int later = 0;
    bool fail = true;
    // Registered first, so its exception would keep "Fine" from running if the pass did not catch
    // it for each callback separately.
    gui->Register(MakeHost("Broken"), [&](ImmediateGui&) {
        if (fail) throw std::runtime_error("boom");
    });
    gui->Register(MakeHost("Fine"), [&](ImmediateGui&) { ++later; });
    engine::LogCapture log;
    Frames(3);
    EXPECT_EQ(later, 3);
    // Three failing frames give one report, which keeps a broken callback from flooding the log at
    // frame rate.
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("\"Broken\""));
    EXPECT_TRUE(log.Contains("boom"));
    // After it works for a while, a new failure is reported again.
    fail = false;
    // One frame without a failure makes the callback reportable again. The two failing frames
    // after it add a single error, for a total of 2.
    Frames(1);
    fail = true;
    Frames(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(ImmediateGuiTest, DrawingOutsideThePassIsRefused) {
    ImmediateGui* gui = ImmediateGui::Instance();
    EXPECT_FALSE(gui->drawing());
    // The pass object exists between frames too, so having a pointer to it is no permission to
    // draw; both calls have to check for a running pass.
    EXPECT_THROW(gui->Label({0, 0, 10, 10}, "x", {}), std::logic_error);
    EXPECT_THROW(gui->DrawWireCircle({0, 0}, 1, engine::Color::white()), std::logic_error);
}

TEST_F(ImmediateGuiTest, NoEngineNoGui) {
    // Without an engine both accessors return null rather than creating a GUI, so callers that may
    // run during shutdown must check. The second reset in TearDown does nothing on an empty
    // pointer.
    engine_.reset();
    EXPECT_EQ(ImmediateGui::Instance(), nullptr);
    EXPECT_EQ(ImmediateGui::current(), nullptr);
}

// ---- Label placement ----

struct AlignCase {
    // Also becomes part of the screenshot's file name, so it must be unique and valid in a path.
    const char* name;
    TextAnchor alignment;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const AlignCase& c, std::ostream* os) {
    *os << c.name;
}

class LabelAlignmentTest : public DevtoolsTest, public ::testing::WithParamInterface<AlignCase> {
  protected:
    // The rect below covers x 100 to 300 and y 50 to 150, with its centre at (200, 100); the
    // expected positions in the test come from these edges.
    static constexpr int kWidth = 400, kHeight = 200;
    static constexpr float kSize = 40;
    // The label's rect: 200 x 100 pixels at (100, 50) from the top-left.
    static constexpr engine::Rect kRect{100, 50, 200, 100};
    void SetUp() override {
        DevtoolsTest::SetUp();
        // Replaces the null engine made by the base SetUp, whose switches keep the log overlay and
        // gizmos off, so the lit pixels come from the label alone.
        MakeEngine(engine::BackendKind::Headless, kWidth, kHeight);
        engine_->clearColor = engine::Color::black();
    }
};

TEST_P(LabelAlignmentTest, InkSitsWhereTheAlignmentPutsIt) {
    const TextAnchor alignment = GetParam().alignment;
    Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    ImmediateGui::Style style;
    style.fontSize = kSize;
    style.alignment = alignment;
    style.bold = true;
    style.textColor = engine::Color::white();
    ImmediateGui::Instance()->Register(host, [&](ImmediateGui& g) { g.Label(kRect, "HHH", style); });
    engine::PixelBuffer img = Shot(std::string("label_") + GetParam().name + ".png");

    // The box of lit pixels.
    int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
    // The box starts inside out, minimums at the far edges and maximums at -1, so the first lit
    // pixel sets all four and x1 stays -1 on a black image. Red alone will do for white on black,
    // and the threshold drops faint edge pixels.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (R(img.GetPixel(x, y)) > 128) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    ASSERT_GE(x1, 0) << "nothing drawn";
    // Relies on TextAnchor counting from 0 row by row, starting at the upper left: MiddleRight as
    // 5 gives column 2 and row 1. Reordering the enum would check the wrong edges.
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    const float cx = (x0 + x1) / 2.f, cy = (y0 + y1) / 2.f;
    if (column == 0) {
        // Glyphs have a little empty space at their sides, so the ink need not touch the edge
        // exactly.
        EXPECT_NEAR(x0, 100, 6);
    } else if (column == 1) {
        EXPECT_NEAR(cx, 200, 4);
    } else {
        EXPECT_NEAR(x1, 300, 6);
    }
    // Capital letters stand on the baseline, in the upper part of the line box.
    if (row == 0) {
        // With size 40 the top of the ink may lie from 50 to 68.
        EXPECT_TRUE(y0 >= 50 && y0 <= 50 + kSize * 0.45f) << "top " << y0;
    } else if (row == 1) {
        EXPECT_NEAR(cy, 100, 0.2f * kSize);
    } else {
        // The space for descenders stays empty under "HHH", so the lowest ink may lie from 126 to
        // 150.
        EXPECT_TRUE(y1 <= 150 && y1 >= 150 - kSize * 0.6f) << "bottom " << y1;
    }
    // Cap height is about three quarters of the size.
    EXPECT_NEAR(y1 - y0, 0.73f * kSize, 0.15f * kSize);
}

INSTANTIATE_TEST_SUITE_P(Anchors, LabelAlignmentTest,
                         ::testing::Values(AlignCase{"UpperLeft", TextAnchor::UpperLeft},
                                           AlignCase{"UpperCenter", TextAnchor::UpperCenter},
                                           AlignCase{"UpperRight", TextAnchor::UpperRight},
                                           AlignCase{"MiddleLeft", TextAnchor::MiddleLeft},
                                           AlignCase{"MiddleCenter", TextAnchor::MiddleCenter},
                                           AlignCase{"MiddleRight", TextAnchor::MiddleRight},
                                           AlignCase{"LowerLeft", TextAnchor::LowerLeft},
                                           AlignCase{"LowerCenter", TextAnchor::LowerCenter},
                                           AlignCase{"LowerRight", TextAnchor::LowerRight}),
                         quor::test::ByName());

TEST_F(ImmediateGuiTest, EveryLineOfALabelStartsBelowThePrevious) {
    // Must come before MakeHost and Instance, since objects of the previous engine go away with
    // it.
    MakeEngine(engine::BackendKind::Headless, 300, 300);
    engine_->clearColor = engine::Color::black();
    Host* host = MakeHost("Host");
    ImmediateGui::Style style;
    style.fontSize = 30;
    style.textColor = engine::Color::white();
    ImmediateGui::Instance()->Register(host, [&](ImmediateGui& g) {
        // The rect has no width or height, so the text must be neither wrapped nor clipped to it.
        // The strokes of "I" run the full letter height, which makes each line one unbroken band
        // of rows.
        g.Label({20, 20, 0, 0}, "II\nII\nII", style);
    });
    engine::PixelBuffer img = Shot("label_lines.png");
    // Rows with ink: three separate bands, each starting at x 20 or a little after.
    std::vector<int> bandStarts;
    bool inBand = false;
    for (int y = 0; y < 300; ++y) {
        const bool lit = Count(img, 0, y, 300, y + 1, [](uint32_t p) { return R(p) > 128; }) > 0;
        // A band starts where a lit row follows a dark one; later rows of the same band add
        // nothing.
        if (lit && !inBand) bandStarts.push_back(y);
        inBand = lit;
    }
    // Has to stop the test on failure, because the checks below index three entries.
    ASSERT_EQ(bandStarts.size(), 3u);
    EXPECT_GE(bandStarts[0], 20);
    // Equal line spacing, with one pixel allowed for rounding to whole rows.
    EXPECT_NEAR(bandStarts[2] - bandStarts[1], bandStarts[1] - bandStarts[0], 1);
    EXPECT_EQ(Count(img, 0, 0, 20, 300, [](uint32_t p) { return R(p) > 128; }), 0);
}

}  // namespace
}  // namespace devtoolstest
