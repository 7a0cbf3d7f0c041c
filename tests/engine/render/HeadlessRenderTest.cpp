/*
 * Draws on a 64 x 64 headless backend and compares pixels read back with values worked out by
 * hand. The fixture creates a new backend for each of its tests, so clip, target and textures do
 * not carry over. Much of the checking concerns order: a clear may be held back until something is
 * drawn or read, so the tests put target switches, texture updates, drops and a device reset in
 * between and require the same picture as if it had run at once. Misuse is expected to be refused
 * without drawing, with errors counted through a log capture. The last tests cover textures made
 * on demand for a renderer, and textures that outlive theirs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Backend.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/PixelAssert.h"
#include "tests/support/CaseNames.h"

using engine::BlendMode;
using engine::Color;
using engine::PixelBuffer;
using engine::Rect;
using engine::RectInt;
using engine::Vertex;
using rendertest::PixelNear;
using rendertest::Rgba;

namespace {

// kBlack and kClear differ in alpha alone: kBlack is an opaque black pixel, kClear one that was
// never drawn or lies outside what was read.
constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255}, kClear{0, 0, 0, 0};

// A 64x64 offscreen screen; every test reads back what it drew.
class HeadlessDraw : public ::testing::Test {
  protected:
    void SetUp() override {
        backend = engine::CreateHeadlessBackend({64, 64, "test"});
        r = &backend->renderer();
    }
    // Reads the currently bound target, so the screen has to be bound when this is called. The
    // check is an EXPECT because the fatal ASSERT macros cannot be used in a function that returns
    // a value.
    PixelBuffer Screen() {
        PixelBuffer out;
        EXPECT_TRUE(r->ReadPixels({0, 0, 64, 64}, out));
        return out;
    }
    // 4x4 with quadrants red (top-left), green (top-right), blue (bottom-left), white (bottom-right).
    std::shared_ptr<engine::RenderTexture> Quadrants() {
        PixelBuffer img(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                Color c = y < 2 ? (x < 2 ? Color::red() : Color::green())
                                : (x < 2 ? Color::blue() : Color::white());
                img.SetPixel(x, y, c.ToRGBA32());
            }
        return r->CreateTexture(img);
    }
    std::shared_ptr<engine::RenderTexture> Solid(int w, int h, Color c) {
        return r->CreateTexture(PixelBuffer(w, h, c.ToRGBA32()));
    }

    std::unique_ptr<engine::Backend> backend;
    // Points into backend and is valid as long as that lives.
    engine::Renderer* r = nullptr;
};

TEST_F(HeadlessDraw, ClearAndFillRectWithEachBlendMode) {
    r->Clear(Color::blue());
    EXPECT_TRUE(PixelNear(Screen(), 0, 0, kBlue, 0));
    EXPECT_TRUE(PixelNear(Screen(), 63, 63, kBlue, 0));

    // Covered by the clear on the next line; the probe at (8, 40) lies inside this strip and would
    // show it if the clear did not wipe it.
    r->FillRect({0, 0, 16, 64}, Color::red().WithAlpha(0.5f), BlendMode::Alpha);
    r->Clear(Color{0.5f, 0, 0, 1});
    r->FillRect({0, 0, 16, 16}, Color::green(), BlendMode::Additive);
    r->FillRect({16, 0, 16, 16}, Color{0.5f, 1, 0, 0.5f}, BlendMode::None);
    r->FillRect({32, 0, 16, 16}, Color{0.5f, 1, 1, 1}, BlendMode::Multiply);
    r->FillRect({48, 0, 16, 16}, Color::blue().WithAlpha(0.5f), BlendMode::Alpha);
    PixelBuffer s = Screen();
    // Half red is stored as 128. Adding full green leaves red alone and keeps alpha at 255.
    EXPECT_TRUE(PixelNear(s, 8, 8, {128, 255, 0, 255}));   // red + green
    EXPECT_TRUE(PixelNear(s, 24, 8, {128, 255, 0, 128}));  // replaced, alpha included
    // Each channel is multiplied: 128 * 0.5 = 64, and green and blue stay 0 whatever the factor.
    EXPECT_TRUE(PixelNear(s, 40, 8, {64, 0, 0, 255}));     // 0.5 red times 0.5
    // Alpha blending gives 0.5 * 255 = 128 blue plus 0.5 * 128 = 64 red, while the target's alpha
    // stays full.
    EXPECT_TRUE(PixelNear(s, 56, 8, {64, 0, 128, 255}));   // half blue over half red
    EXPECT_TRUE(PixelNear(s, 8, 40, {128, 0, 0, 255}));    // untouched
}

TEST_F(HeadlessDraw, TextureScaledUpKeepsTexelColoursAndFiltersBetweenThem) {
    auto tex = Quadrants();
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 4);
    r->Clear(Color::black());
    // Each texel becomes 16 pixels wide, with its centre at 8, 24, 40 or 56. The probes at 8 and
    // 56 therefore sit on texel centres, where filtering mixes nothing in.
    r->DrawTexture(*tex, {0, 0, 4, 4}, {0, 0, 64, 64}, Color::white());
    PixelBuffer s = Screen();
    EXPECT_TRUE(PixelNear(s, 8, 8, kRed));
    EXPECT_TRUE(PixelNear(s, 56, 8, kGreen));
    EXPECT_TRUE(PixelNear(s, 8, 56, kBlue));
    EXPECT_TRUE(PixelNear(s, 56, 56, kWhite));
    EXPECT_TRUE(PixelNear(s, 20, 20, kRed));  // between two red texels: still pure red
    // Linear filtering: at the border between red and green both contribute.
    uint32_t edge = s.GetPixel(31, 8);
    // Pixel 31 has its centre at 31.5 / 16 = 1.97 texels, almost midway between the centres of
    // texels 1 and 2, so red and green each give about half. The limit of 40 is loose but fails
    // for nearest-texel sampling, where one of them would be 0.
    EXPECT_GT(PixelBuffer::Channel(edge, 0), 40) << rendertest::Describe(edge);
    EXPECT_GT(PixelBuffer::Channel(edge, 1), 40) << rendertest::Describe(edge);

    // A sub-rectangle of the texture: only its green quadrant.
    r->DrawTexture(*tex, {2, 0, 2, 2}, {0, 0, 32, 32}, Color::white());
    // If the source offset were ignored, this pixel would be red from the texture's top-left
    // corner.
    EXPECT_TRUE(PixelNear(Screen(), 10, 10, kGreen));
}

TEST_F(HeadlessDraw, TintAndAlphaBlendOverTheBackground) {
    auto white = Solid(4, 4, Color::white());
    r->Clear(Color::blue());
    // White texels take on the tint, so this is red at half strength over blue: 128 red and 127
    // blue.
    r->DrawTexture(*white, {0, 0, 4, 4}, {0, 0, 32, 32}, Color{1, 0, 0, 0.5f});
    r->DrawTexture(*white, {0, 0, 4, 4}, {32, 0, 32, 32}, Color{0, 1, 0, 1});
    // Transparent texels leave the background as it was.
    auto seeThrough = Solid(4, 4, Color{1, 1, 1, 0});
    r->DrawTexture(*seeThrough, {0, 0, 4, 4}, {0, 32, 64, 32}, Color::white());
    PixelBuffer s = Screen();
    EXPECT_TRUE(PixelNear(s, 16, 16, {128, 0, 127, 255}));
    EXPECT_TRUE(PixelNear(s, 48, 16, kGreen));
    EXPECT_TRUE(PixelNear(s, 16, 48, kBlue));

    // A tint left on a texture by one draw does not stick to the next.
    r->DrawTexture(*white, {0, 0, 4, 4}, {0, 0, 8, 8}, Color::white());
    EXPECT_TRUE(PixelNear(Screen(), 4, 4, kWhite));
}

TEST_F(HeadlessDraw, ClipRestrictsDrawingButNotClear) {
    auto white = Solid(2, 2, Color::white());
    r->Clear(Color::black());
    // Covers x 10 to 29 and y 20 to 29. The probes at 9 and 30 across, and at 19 and 30 down, are
    // the first pixels outside each edge.
    RectInt clip{10, 20, 20, 10};
    r->SetClip(&clip);
    r->FillRect({0, 0, 64, 64}, Color::red());
    r->DrawTexture(*white, {0, 0, 2, 2}, {0, 25, 64, 2}, Color::white());
    PixelBuffer s = Screen();
    EXPECT_TRUE(PixelNear(s, 15, 22, kRed));
    EXPECT_TRUE(PixelNear(s, 15, 25, kWhite));
    EXPECT_TRUE(PixelNear(s, 9, 22, kBlack));
    EXPECT_TRUE(PixelNear(s, 30, 22, kBlack));
    EXPECT_TRUE(PixelNear(s, 15, 19, kBlack));
    EXPECT_TRUE(PixelNear(s, 15, 30, kBlack));
    EXPECT_TRUE(PixelNear(s, 40, 25, kBlack));

    r->Clear(Color::green());  // a clear covers the whole target whatever the clip
    EXPECT_TRUE(PixelNear(Screen(), 0, 0, kGreen));
    r->SetClip(nullptr);
    r->FillRect({0, 0, 64, 64}, Color::red());
    EXPECT_TRUE(PixelNear(Screen(), 0, 0, kRed));
}

TEST_F(HeadlessDraw, ClipWithoutAreaDrawsNothing) {
    auto white = Solid(2, 2, Color::white());
    Vertex tri[3] = {
        {{0, 0}, Color::white(), {}}, {{64, 0}, Color::white(), {}}, {{0, 64}, Color::white(), {}}};
    // A clip without area must not be mistaken for no clip, which is the null pointer. Zero width,
    // zero height and a negative width are each tried against a fill, a copy and a triangle that
    // would all cover pixel (12, 12).
    for (RectInt clip : {RectInt{10, 10, 0, 20}, RectInt{10, 10, 20, 0}, RectInt{10, 10, -5, 5}}) {
        r->Clear(Color::black());
        r->SetClip(&clip);
        r->FillRect({0, 0, 64, 64}, Color::red());
        r->DrawTexture(*white, {0, 0, 2, 2}, {0, 0, 64, 64}, Color::white());
        r->DrawGeometry(nullptr, tri, 3, nullptr, 0);
        r->SetClip(nullptr);
        EXPECT_TRUE(PixelNear(Screen(), 12, 12, kBlack)) << clip.w << "x" << clip.h;
    }
}

TEST_F(HeadlessDraw, RenderTargetIsDrawnIntoReadAndDrawn) {
    auto target = r->CreateTargetTexture(16, 16);
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->isTarget());
    r->SetRenderTarget(target.get());
    EXPECT_EQ(r->OutputSize(), (engine::Vector2Int{16, 16}));
    PixelBuffer fresh;
    ASSERT_TRUE(r->ReadPixels({0, 0, 16, 16}, fresh));
    EXPECT_TRUE(PixelNear(fresh, 5, 5, kClear, 0));  // a new target starts transparent

    r->Clear(Color::green());
    r->FillRect({0, 0, 8, 16}, Color::red());
    PixelBuffer inside;
    ASSERT_TRUE(r->ReadPixels({0, 0, 16, 16}, inside));
    ASSERT_EQ(inside.width(), 16);
    EXPECT_TRUE(PixelNear(inside, 2, 8, kRed, 0));
    EXPECT_TRUE(PixelNear(inside, 12, 8, kGreen, 0));

    r->SetRenderTarget(nullptr);
    EXPECT_EQ(r->OutputSize(), (engine::Vector2Int{64, 64}));
    r->Clear(Color::black());
    // The picture doubles in size, so the border between red and green lies at x 16. The probes at
    // 4 and 28 keep well away from it, where filtering would mix the two.
    r->DrawTexture(*target, {0, 0, 16, 16}, {0, 0, 32, 32}, Color::white());
    PixelBuffer s = Screen();
    EXPECT_TRUE(PixelNear(s, 4, 16, kRed));
    EXPECT_TRUE(PixelNear(s, 28, 16, kGreen));
    EXPECT_TRUE(PixelNear(s, 48, 48, kBlack));
}

TEST_F(HeadlessDraw, BindingATargetRemovesTheClip) {
    auto target = r->CreateTargetTexture(8, 8);
    RectInt clip{0, 0, 1, 1};
    // The clip leaves a single pixel open. Had it survived the binding, pixel (6, 6) of the target
    // would still be transparent.
    r->SetClip(&clip);
    r->SetRenderTarget(target.get());
    r->FillRect({0, 0, 8, 8}, Color::red());
    PixelBuffer t;
    ASSERT_TRUE(r->ReadPixels({0, 0, 8, 8}, t));
    EXPECT_TRUE(PixelNear(t, 6, 6, kRed, 0));
    // The same in the other direction: a clip set while the target is bound must not follow back
    // to the screen.
    r->SetClip(&clip);
    r->SetRenderTarget(nullptr);
    r->Clear(Color::black());
    r->FillRect({0, 0, 64, 64}, Color::red());
    EXPECT_TRUE(PixelNear(Screen(), 30, 30, kRed, 0));
}

TEST_F(HeadlessDraw, TexturesThatAreNotTargetsOfThisRendererAreRefused) {
    auto plain = Solid(4, 4, Color::white());
    // Declared before its textures, so it is destroyed after them.
    auto other = engine::CreateHeadlessBackend({8, 8, "other"});
    auto foreignTarget = other->renderer().CreateTargetTexture(8, 8);
    auto foreignTexture = other->renderer().CreateTexture(PixelBuffer(2, 2, PixelBuffer::Pack(0, 255, 0)));
    engine::LogCapture log;
    r->SetRenderTarget(plain.get());
    r->SetRenderTarget(foreignTarget.get());
    EXPECT_EQ(r->OutputSize(), (engine::Vector2Int{64, 64}));
    r->Clear(Color::black());
    r->DrawTexture(*foreignTexture, {0, 0, 2, 2}, {0, 0, 64, 64}, Color::white());
    EXPECT_TRUE(PixelNear(Screen(), 10, 10, kBlack, 0));
    // Two refused bindings and one refused draw make at least three errors.
    EXPECT_GE(log.Count(engine::LogLevel::Error), 3);
}

TEST_F(HeadlessDraw, RotationIsClockwiseAroundThePivot) {
    PixelBuffer img(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) img.SetPixel(x, y, (x < 2 ? Color::red() : Color::green()).ToRGBA32());
    auto tex = r->CreateTexture(img);
    r->Clear(Color::black());
    // A 40x10 bar centred on (32, 32), turned a quarter clockwise: it stands upright, red end on top.
    r->DrawTexture(*tex, {0, 0, 4, 2}, {12, 27, 40, 10}, Color::white(), 90, {20, 5});
    PixelBuffer s = Screen();
    EXPECT_TRUE(PixelNear(s, 32, 18, kRed, 6));
    EXPECT_TRUE(PixelNear(s, 32, 46, kGreen, 6));
    EXPECT_TRUE(PixelNear(s, 16, 32, kBlack, 0));  // where the unturned bar would have been
    EXPECT_TRUE(PixelNear(s, 48, 32, kBlack, 0));

    // The pivot at the bar's left end: it swings down from (12, 27).
    r->Clear(Color::black());
    // With y down, a quarter turn clockwise sends an offset (dx, dy) to (-dy, dx). The bar then
    // covers x 2 to 11 from y 27 downwards, and its red half ends at y 47, so (8, 40) is red.
    r->DrawTexture(*tex, {0, 0, 4, 2}, {12, 27, 40, 10}, Color::white(), 90, {0, 0});
    s = Screen();
    EXPECT_TRUE(PixelNear(s, 8, 40, kRed, 6));
    EXPECT_TRUE(PixelNear(s, 30, 32, kBlack, 0));
}

TEST_F(HeadlessDraw, NegativeSizeMirrorsThePicture) {
    PixelBuffer img(2, 1);
    img.SetPixel(0, 0, PixelBuffer::Pack(255, 0, 0));
    img.SetPixel(1, 0, PixelBuffer::Pack(0, 255, 0));
    auto tex = r->CreateTexture(img);
    r->Clear(Color::black());
    // The rectangle starts at x 64 and runs left to 0, so the first texel, red, lands at the right
    // end and green at the left.
    r->DrawTexture(*tex, {0, 0, 2, 1}, {64, 0, -64, 16}, Color::white());
    PixelBuffer s = Screen();
    EXPECT_TRUE(PixelNear(s, 4, 8, kGreen));
    EXPECT_TRUE(PixelNear(s, 60, 8, kRed));
}

// Copies many times the screen's size (a map tile close up) show the texels that fall on the screen,
// mirrored and clipped like any copy, and nothing where the copy does not reach.
TEST_F(HeadlessDraw, ACopyFarLargerThanTheScreenShowsTheTexelsOnIt) {
    // 8x8 texels, each its own colour; drawn 32 pixels to the texel with texel (2.5, 2.5) at pixel 0.
    PixelBuffer img(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) img.SetPixel(x, y, PixelBuffer::Pack(x * 32, y * 32, 128));
    auto tex = r->CreateTexture(img);
    ASSERT_TRUE(tex);
    // Expected colour of a texel, by the same formula that filled the picture.
    const auto texel = [](int x, int y) { return Rgba{x * 32, y * 32, 128, 255}; };
    struct Case {
        const char* name;
        Rect dst;
        std::optional<RectInt> clip;
        std::vector<std::pair<engine::Vector2Int, Rgba>> expect;
    };
    // Pixel p shows texel (p + 0.5 + 80) / 32, so 31 gives 3.48 and 63 gives 4.48: both near a
    // texel's centre at .5, where filtering changes almost nothing. Mirrored it is (176 - p - 0.5)
    // / 32, which turns 31 into 4.52 and 63 into 3.52.
    const Case cases[] = {
        {"plain", {-80, -80, 256, 256}, {}, {{{31, 31}, texel(3, 3)}, {{63, 0}, texel(4, 2)}}},
        {"mirrored across", {176, -80, -256, 256}, {}, {{{31, 31}, texel(4, 3)}, {{63, 0}, texel(3, 2)}}},
        {"mirrored upright", {-80, 176, 256, -256}, {}, {{{31, 31}, texel(3, 4)}, {{0, 63}, texel(2, 3)}}},
        {"clipped",
         {-80, -80, 256, 256},
         RectInt{24, 24, 16, 16},
         {{{31, 31}, texel(3, 3)}, {{20, 20}, kBlack}}},
        {"only its edge on the screen",
         {60, 60, 256, 256},
         {},
         {{{62, 62}, texel(0, 0)}, {{40, 40}, kBlack}}},
        {"wholly off the screen", {80, -80, 256, 256}, {}, {{{63, 0}, kBlack}, {{0, 63}, kBlack}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clip of the previous case is removed first, so the cases do not depend on their
        // order.
        r->SetClip(nullptr);
        r->Clear(Color::black());
        if (c.clip) r->SetClip(&*c.clip);
        r->DrawTexture(*tex, {0, 0, 8, 8}, c.dst, Color::white());
        const PixelBuffer shown = Screen();
        for (const auto& [at, want] : c.expect) EXPECT_TRUE(PixelNear(shown, at.x, at.y, want));
    }
    r->SetClip(nullptr);
}

TEST_F(HeadlessDraw, GeometryWithColoursTexturesAndIndices) {
    r->Clear(Color::black());
    // An untextured right triangle over the top-left half of the screen.
    Vertex tri[3] = {{{0, 0}, Color::red(), {}}, {{64, 0}, Color::red(), {}}, {{0, 64}, Color::red(), {}}};
    // Without indices the vertices are taken three at a time. The slanted edge is x + y = 64, so
    // (10, 10) is inside and (54, 54) outside.
    r->DrawGeometry(nullptr, tri, 3, nullptr, 0);
    PixelBuffer s = Screen();
    EXPECT_TRUE(PixelNear(s, 10, 10, kRed));
    EXPECT_TRUE(PixelNear(s, 54, 54, kBlack, 0));

    // A textured quad tinted by its vertex colours, drawn from indices.
    auto tex = Quadrants();
    Color half{1, 1, 1, 0.5f};
    Vertex quad[4] = {
        {{0, 0}, half, {0, 0}}, {{64, 0}, half, {1, 0}}, {{64, 64}, half, {1, 1}}, {{0, 64}, half, {0, 1}}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    r->Clear(Color::black());
    // Texture positions in vertices run from 0 to 1 over the picture, unlike the source rectangle
    // of a copy, which is in texels. Half alpha over black halves each texel, so white becomes
    // 128.
    r->DrawGeometry(tex.get(), quad, 4, idx, 6);
    s = Screen();
    EXPECT_TRUE(PixelNear(s, 8, 8, {128, 0, 0, 255}, 3));
    EXPECT_TRUE(PixelNear(s, 56, 56, {128, 128, 128, 255}, 3));
    EXPECT_TRUE(PixelNear(s, 56, 8, {0, 128, 0, 255}, 3));

    // The same picture with corners listed from the bottom-left, as UI quads come.
    Vertex ui[4] = {{{0, 64}, Color::white(), {0, 1}},
                    {{0, 0}, Color::white(), {0, 0}},
                    {{64, 0}, Color::white(), {1, 0}},
                    {{64, 64}, Color::white(), {1, 1}}};
    r->Clear(Color::black());
    // The index list stays the same although corner 0 is now the bottom-left one; each corner
    // carries its own texture position, so the picture does not turn.
    r->DrawGeometry(tex.get(), ui, 4, idx, 6);
    s = Screen();
    EXPECT_TRUE(PixelNear(s, 8, 8, kRed));
    EXPECT_TRUE(PixelNear(s, 56, 8, kGreen));
    EXPECT_TRUE(PixelNear(s, 8, 56, kBlue));
    EXPECT_TRUE(PixelNear(s, 56, 56, kWhite));

    // A quad turned 45 degrees around the centre: texels land where the turn puts them.
    Vertex diamond[4] = {{{32, 4}, Color::white(), {0, 0}},
                         {{60, 32}, Color::white(), {1, 0}},
                         {{32, 60}, Color::white(), {1, 1}},
                         {{4, 32}, Color::white(), {0, 1}}};
    r->Clear(Color::black());
    r->DrawGeometry(tex.get(), diamond, 4, idx, 6);
    s = Screen();
    // The top corner carries texture position (0, 0), so red points up and, clockwise, green
    // right, white down and blue left. (4, 4) is outside the diamond.
    EXPECT_TRUE(PixelNear(s, 32, 12, kRed, 6));
    EXPECT_TRUE(PixelNear(s, 52, 32, kGreen, 6));
    EXPECT_TRUE(PixelNear(s, 12, 32, kBlue, 6));
    EXPECT_TRUE(PixelNear(s, 32, 52, kWhite, 6));
    EXPECT_TRUE(PixelNear(s, 4, 4, kBlack, 0));
}

TEST_F(HeadlessDraw, BrokenGeometryIsRefusedWithoutDrawing) {
    Vertex v[3] = {{{0, 0}, Color::red(), {}}, {{64, 0}, Color::red(), {}}, {{0, 64}, Color::red(), {}}};
    // Index 3 is one past the last of three vertices, the smallest value out of range.
    const int outOfRange[3] = {0, 1, 3};
    const int negative[3] = {0, -1, 2};
    const int fine[3] = {0, 1, 2};
    // The first two corners are valid, so a single coordinate that is not a number has to be
    // enough to refuse the call.
    Vertex nan[3] = {v[0], v[1], {{std::numeric_limits<float>::quiet_NaN(), 0}, Color::red(), {}}};
    engine::LogCapture log;
    r->Clear(Color::black());
    r->DrawGeometry(nullptr, v, 3, outOfRange, 3);
    r->DrawGeometry(nullptr, v, 3, negative, 3);
    r->DrawGeometry(nullptr, v, 3, fine, 2);  // not whole triangles
    r->DrawGeometry(nullptr, v, 2, nullptr, 0);
    r->DrawGeometry(nullptr, nullptr, 3, nullptr, 0);
    r->DrawGeometry(nullptr, nan, 3, nullptr, 0);
    // The intact triangle would cover (5, 5), so black proves that none of the six calls drew, not
    // even in part.
    EXPECT_TRUE(PixelNear(Screen(), 5, 5, kBlack, 0));
    EXPECT_GE(log.Count(engine::LogLevel::Error), 5);
}

TEST_F(HeadlessDraw, ReadPixelsPlacesWhatLiesInsideAndLeavesTheRestClear) {
    r->Clear(Color::blue());
    r->FillRect({0, 0, 2, 2}, Color::red());
    PixelBuffer out;
    // Buffer pixel (x, y) is screen pixel (x - 4, y - 4): (4, 4) is the screen's first pixel, (7,
    // 7) is screen (3, 3), just past the red square, and (3, 5) falls left of the screen.
    ASSERT_TRUE(r->ReadPixels({-4, -4, 8, 8}, out));
    ASSERT_EQ(out.width(), 8);
    ASSERT_EQ(out.height(), 8);
    EXPECT_TRUE(PixelNear(out, 0, 0, kClear, 0));
    EXPECT_TRUE(PixelNear(out, 3, 5, kClear, 0));
    EXPECT_TRUE(PixelNear(out, 4, 4, kRed, 0));
    EXPECT_TRUE(PixelNear(out, 7, 7, kBlue, 0));

    // The opposite corner: buffer (3, 1) is screen (63, 63), the last pixel, and one step right or
    // down is already outside.
    ASSERT_TRUE(r->ReadPixels({60, 62, 8, 4}, out));
    EXPECT_TRUE(PixelNear(out, 3, 1, kBlue, 0));
    EXPECT_TRUE(PixelNear(out, 4, 1, kClear, 0));
    EXPECT_TRUE(PixelNear(out, 3, 2, kClear, 0));

    // A refused read must leave the caller's buffer as it was, which its 1 x 1 size makes visible.
    PixelBuffer untouched(1, 1, 7);
    // The rectangles at x 64 and x -8 touch the screen's edges without overlapping it. The last
    // one does overlap, but its 10,000,000,000 pixels do not fit a 32-bit count, so it is refused
    // for its size.
    for (RectInt bad : {RectInt{0, 0, 0, 4}, RectInt{0, 0, 4, -1}, RectInt{64, 0, 4, 4}, RectInt{-8, 0, 8, 8},
                        RectInt{0, 0, 100000, 100000}}) {
        EXPECT_FALSE(r->ReadPixels(bad, untouched)) << bad.x << "," << bad.y << " " << bad.w << "x" << bad.h;
        EXPECT_EQ(untouched.width(), 1);
    }
}

TEST_F(HeadlessDraw, ScreenshotReadsTheScreenWhileATargetIsBoundAndAfterPresent) {
    auto target = r->CreateTargetTexture(8, 8);
    r->Clear(Color{1, 0, 0, 0});  // alpha on screen counts as opaque
    r->SetRenderTarget(target.get());
    r->Clear(Color::green());
    PixelBuffer shot;
    // The screen is read although the target is bound, and the binding must survive: the fill
    // below still has to reach the target.
    ASSERT_TRUE(backend->Screenshot(shot));
    EXPECT_EQ(shot.width(), 64);
    EXPECT_EQ(shot.height(), 64);
    EXPECT_TRUE(PixelNear(shot, 10, 10, kRed, 0));
    r->FillRect({0, 0, 4, 4}, Color::blue());  // still drawing into the target
    PixelBuffer t;
    ASSERT_TRUE(r->ReadPixels({0, 0, 8, 8}, t));
    EXPECT_TRUE(PixelNear(t, 1, 1, kBlue, 0));

    r->SetRenderTarget(nullptr);
    r->Present();
    ASSERT_TRUE(backend->Screenshot(shot));
    EXPECT_TRUE(PixelNear(shot, 10, 10, kRed, 0));
}

TEST_F(HeadlessDraw, TargetDroppedWhileBoundSendsDrawingBackToTheScreen) {
    auto target = r->CreateTargetTexture(8, 8);
    r->Clear(Color::black());
    r->SetRenderTarget(target.get());
    // This drops the reference that the test holds on the bound target; the renderer must notice
    // and not keep a dangling pointer.
    target.reset();
    EXPECT_EQ(r->OutputSize(), (engine::Vector2Int{64, 64}));
    r->FillRect({0, 0, 64, 64}, Color::red());
    EXPECT_TRUE(PixelNear(Screen(), 40, 40, kRed, 0));
}

TEST_F(HeadlessDraw, TextureCreationRefusesEmptyPictures) {
    engine::LogCapture log;
    EXPECT_EQ(r->CreateTexture(PixelBuffer()), nullptr);
    EXPECT_EQ(r->CreateTargetTexture(0, 5), nullptr);
    EXPECT_EQ(r->CreateTargetTexture(5, -1), nullptr);
    // Exactly one error for each of the three calls.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

// ---- Clears wait for the first draw; opaque draws replace, see-through ones blend ----

// Every case starts on a screen presented in a stale colour and cleared blue, then draws (or does
// something else) and reads the screen: the blue clear must either show or be hidden by what was drawn,
// so no pixel may keep the stale colour, and the listed pixels must be exactly as given.
struct WaitingClearCase {
    const char* name;
    // Runs between the clear and the read-back, and may leave a clip or a target set; the test
    // undoes both.
    std::function<void(engine::Renderer&)> then;
    std::vector<std::pair<engine::Vector2Int, Rgba>> expect;
};
// GoogleTest finds this function by the argument's type and uses it to print the case's name
// instead of a dump of its bytes.
void PrintTo(const WaitingClearCase& c, std::ostream* os) {
    *os << c.name;
}

class WaitingClear : public HeadlessDraw, public ::testing::WithParamInterface<WaitingClearCase> {};

// No case draws this colour, so finding it means that an old pixel shows through.
constexpr Rgba kStale{255, 0, 255, 255};

TEST_P(WaitingClear, ShowsUnlessHiddenAndNeverLeavesStalePixels) {
    // Puts the stale colour on the screen without blending, and Present ends that frame, so the
    // clear that follows is the first work of a new one.
    r->FillRect({0, 0, 64, 64}, Color::FromBytes(255, 0, 255, 255), BlendMode::None);
    r->Present();
    r->Clear(Color::blue());
    GetParam().then(*r);
    // Target and clip are reset before reading, because Screen() reads whatever target is bound.
    r->SetClip(nullptr);
    r->SetRenderTarget(nullptr);
    PixelBuffer s = Screen();
    int stale = 0;
    // Alpha is forced to full before comparing, so a stale pixel counts whatever its alpha has
    // become.
    for (uint32_t p : s.pixels()) stale += (p | 0xFF000000u) == PixelBuffer::Pack(255, 0, 255);
    EXPECT_EQ(stale, 0);
    for (const auto& [at, want] : GetParam().expect) EXPECT_TRUE(PixelNear(s, at.x, at.y, want, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaitingClear,
    ::testing::Values(
        WaitingClearCase{"NothingDrawn", [](engine::Renderer&) {}, {{{0, 0}, kBlue}, {{63, 63}, kBlue}}},
        WaitingClearCase{"ASecondClearReplacesTheFirst",
                         [](engine::Renderer& r) { r.Clear(Color::green()); },
                         {{{0, 0}, kGreen}, {{63, 63}, kGreen}}},
        WaitingClearCase{"OpaqueFillOverPart",
                         [](engine::Renderer& r) {
                             r.FillRect({8, 8, 16, 16}, Color::red());
                         },
                         {{{10, 10}, kRed}, {{40, 40}, kBlue}, {{0, 0}, kBlue}}},
        WaitingClearCase{"OpaqueFillWithEdgesInsideTheOuterPixels",
                         [](engine::Renderer& r) {
                             // The fill starts at 0.6, past the first pixel's centre at 0.5, so
                             // row 0 and column 0 are not painted. Treating it as covering the
                             // screen and skipping the clear would leave them stale, which the
                             // count over all pixels finds.
                             r.FillRect({0.6f, 0.6f, 63.4f, 63.4f}, Color::red());
                         },
                         {{{30, 30}, kRed}}},
        WaitingClearCase{"OpaqueFillOverEverything",
                         [](engine::Renderer& r) {
                             r.FillRect({0, 0, 64, 64}, Color::red());
                         },
                         {{{0, 0}, kRed}, {{63, 63}, kRed}}},
        WaitingClearCase{"TranslucentFillOverEverything",
                         [](engine::Renderer& r) {
                             // Covers the screen but shows what is under it, so the clear still
                             // has to run: 128 of 255 red over blue leaves 127 blue.
                             r.FillRect({0, 0, 64, 64}, Color::FromBytes(255, 0, 0, 128));
                         },
                         {{{0, 0}, {128, 0, 127, 255}}, {{63, 63}, {128, 0, 127, 255}}}},
        WaitingClearCase{"OpaqueFillOverEverythingButClipped",
                         [](engine::Renderer& r) {
                             RectInt left{0, 0, 32, 64};
                             r.SetClip(&left);
                             // The rectangle covers the screen, but the clip lets just the left
                             // half through, so the right half needs the clear.
                             r.FillRect({0, 0, 64, 64}, Color::red());
                         },
                         {{{10, 10}, kRed}, {{40, 10}, kBlue}}},
        WaitingClearCase{"OpaqueCopyOverEverything",
                         [](engine::Renderer& r) {
                             auto green = r.CreateTexture(PixelBuffer(4, 4, PixelBuffer::Pack(0, 255, 0)));
                             // From -0.5 to 64.5 on both axes, so the copy hides the clear
                             // completely.
                             r.DrawTexture(*green, {0, 0, 4, 4}, {-0.5f, -0.5f, 65, 65}, Color::white());
                         },
                         {{{0, 0}, kGreen}, {{63, 63}, kGreen}}},
        WaitingClearCase{
            "OpaqueCopyOverEverythingTurned",
            [](engine::Renderer& r) {
                auto green = r.CreateTexture(PixelBuffer(4, 4, PixelBuffer::Pack(0, 255, 0)));
                // Turned by 45 degrees, the square reaches about 45 pixels from the centre along
                // each axis but misses the screen's corners, so the unturned rectangle cannot
                // decide whether the clear is needed.
                r.DrawTexture(*green, {0, 0, 4, 4}, {0, 0, 64, 64}, Color::white(), 45, {32, 32});
            },
            {{{32, 32}, kGreen}, {{0, 0}, kBlue}, {{63, 63}, kBlue}}},
        WaitingClearCase{"UnblendedCopyOverEverythingTurned",
                         [](engine::Renderer& r) {
                             auto green = r.CreateTexture(PixelBuffer(4, 4, PixelBuffer::Pack(0, 255, 0)));
                             // Without blending, the see-through corners around a turned picture
                             // could overwrite the background; they must stay blue here too.
                             r.DrawTexture(*green, {0, 0, 4, 4}, {0, 0, 64, 64}, Color::white(), 45, {32, 32},
                                           BlendMode::None);
                         },
                         {{{32, 32}, kGreen}, {{0, 0}, kBlue}, {{63, 63}, kBlue}}},
        WaitingClearCase{"OpaqueGeometryOverHalf",
                         [](engine::Renderer& r) {
                             Vertex tri[3] = {{{0, 0}, Color::red(), {}},
                                              {{64, 0}, Color::red(), {}},
                                              {{0, 64}, Color::red(), {}}};
                             r.DrawGeometry(nullptr, tri, 3, nullptr, 0);
                         },
                         {{{10, 10}, kRed}, {{60, 60}, kBlue}}},
        WaitingClearCase{"DrawingIntoATargetMeanwhile",
                         [](engine::Renderer& r) {
                             auto target = r.CreateTargetTexture(8, 8);
                             r.SetRenderTarget(target.get());
                             // Large enough to cover the screen, but it goes to the target and so
                             // must not count as hiding the screen's clear. The target is then
                             // dropped while still bound, as the lambda ends.
                             r.FillRect({0, 0, 64, 64}, Color::red());
                         },
                         {{{0, 0}, kBlue}}},
        WaitingClearCase{"ATargetClearedAndDroppedWhileBound",
                         [](engine::Renderer& r) {
                             auto target = r.CreateTargetTexture(8, 8);
                             r.SetRenderTarget(target.get());
                             // The red clear may still be waiting when its target goes away; it
                             // must vanish with it and not land on the screen.
                             r.Clear(Color::red());
                             target.reset();
                         },
                         {{{0, 0}, kBlue}, {{63, 63}, kBlue}}}),
    quor::test::ByName());

TEST_F(HeadlessDraw, ATargetsWaitingClearComesBeforeLaterWorkOnIt) {
    auto target = r->CreateTargetTexture(8, 8);
    r->SetRenderTarget(target.get());
    r->Clear(Color::green());
    r->SetRenderTarget(nullptr);  // the screen is drawn while the target's clear waits
    r->Clear(Color::black());
    r->FillRect({0, 0, 64, 64}, Color::red());
    r->SetRenderTarget(target.get());
    PixelBuffer t;
    ASSERT_TRUE(r->ReadPixels({0, 0, 8, 8}, t));
    EXPECT_TRUE(PixelNear(t, 4, 4, kGreen, 0));

    // New pixels handed to the target after its clear stay.
    r->Clear(Color::blue());
    // If the blue clear were still waiting and ran after this upload, it would wipe the new red
    // pixels.
    r->UpdateTexture(*target, PixelBuffer(8, 8, PixelBuffer::Pack(255, 0, 0)));
    ASSERT_TRUE(r->ReadPixels({0, 0, 8, 8}, t));
    EXPECT_TRUE(PixelNear(t, 4, 4, kRed, 0));
}

TEST_F(HeadlessDraw, AClearWaitingForTheScreenOutlivesADeviceReset) {
    // The cast reaches the SDL renderer's own reset handler, which is called directly, so no real
    // device has to be lost.
    auto* sdl = dynamic_cast<engine::SdlRenderer*>(r);
    ASSERT_NE(sdl, nullptr);
    r->FillRect({0, 0, 64, 64}, Color::red());
    r->Clear(Color::blue());
    sdl->OnDeviceReset();
    EXPECT_TRUE(PixelNear(Screen(), 5, 5, kBlue, 0));
}

// A turned copy is drawn from a turned picture with see-through corners, so it keeps blending however
// opaque the texture is: every pixel shows either the texture or the background.
TEST_F(HeadlessDraw, ATurnedOpaqueCopyLeavesTheBackgroundAroundIt) {
    auto green = Solid(4, 4, Color::green());
    r->Clear(Color::blue());
    r->DrawTexture(*green, {0, 0, 4, 4}, {12, 12, 40, 40}, Color::white(), 30, {20, 20});
    PixelBuffer s = Screen();
    EXPECT_TRUE(PixelNear(s, 32, 32, kGreen, 0));
    // The turned square's corners lie 28.3 pixels from the centre (20 times the root of 2), and
    // (1, 1) is about 43 away, so it shows the background.
    EXPECT_TRUE(PixelNear(s, 1, 1, kBlue, 0));
    int other = 0;
    for (uint32_t p : s.pixels())
        other += p != PixelBuffer::Pack(0, 255, 0) && p != PixelBuffer::Pack(0, 0, 255);
    EXPECT_EQ(other, 0);
}

TEST_F(HeadlessDraw, SeeThroughTexelsShowWhatIsUnderAlsoAfterAnUpdate) {
    PixelBuffer holed(4, 4, PixelBuffer::Pack(255, 0, 0));
    // The hole keeps red in its colour channels and is see-through by alpha alone, so a draw that
    // ignores alpha paints it red instead of leaving blue.
    holed.SetPixel(1, 1, PixelBuffer::Pack(255, 0, 0, 0));
    auto solid = r->CreateTexture(PixelBuffer(4, 4, PixelBuffer::Pack(255, 0, 0)));
    auto seeThrough = r->CreateTexture(holed);
    ASSERT_TRUE(solid && seeThrough);
    EXPECT_TRUE(solid->opaque());
    EXPECT_FALSE(seeThrough->opaque());
    // The update has to recompute the opaque flag. Kept from creation, it would let the texture be
    // drawn without blending and fill the hole.
    r->UpdateTexture(*solid, holed);  // the same picture as the see-through one from now on
    EXPECT_FALSE(solid->opaque());
    EXPECT_FALSE(r->CreateTargetTexture(4, 4)->opaque());

    r->Clear(Color::blue());
    for (int i = 0; i < 2; ++i) {
        engine::RenderTexture& tex = i == 0 ? *solid : *seeThrough;
        // The two textures are drawn 20 pixels apart at their own size, so texel (1, 1) falls
        // exactly on pixel (x + 1, y + 1), and an exact comparison is possible.
        const float x = 10.f + 20.f * i;
        r->DrawTexture(tex, {0, 0, 4, 4}, {x, 10, 4, 4}, Color::white());
        Vertex quad[4] = {{{x, 40}, Color::white(), {0, 0}},
                          {{x + 4, 40}, Color::white(), {1, 0}},
                          {{x + 4, 44}, Color::white(), {1, 1}},
                          {{x, 44}, Color::white(), {0, 1}}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        // The same texture again as triangles, since copies and geometry each have to decide on
        // blending.
        r->DrawGeometry(&tex, quad, 4, idx, 6);
    }
    PixelBuffer s = Screen();
    for (int x : {10, 30})
        for (int y : {10, 40}) {
            EXPECT_TRUE(PixelNear(s, x, y, kRed, 0)) << x << "," << y;
            EXPECT_TRUE(PixelNear(s, x + 1, y + 1, kBlue, 0)) << x << "," << y;  // the hole
        }
}

// ---- Texture2D: uploads on demand, again after Apply, per renderer ----

TEST_F(HeadlessDraw, Texture2DUploadsOnFirstDrawAndAgainAfterApply) {
    engine::Texture2D tex(PixelBuffer(2, 2, PixelBuffer::Pack(255, 0, 0)));
    engine::RenderTexture* gpu = tex.GetRenderTexture(*r);
    ASSERT_NE(gpu, nullptr);
    EXPECT_EQ(tex.GetRenderTexture(*r), gpu);  // unchanged: no new upload
    r->DrawTexture(*gpu, {0, 0, 2, 2}, {0, 0, 64, 64}, Color::white());
    EXPECT_TRUE(PixelNear(Screen(), 30, 30, kRed, 0));

    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) tex.SetPixel(x, y, Color::green());
    EXPECT_TRUE(PixelNear(Screen(), 30, 30, kRed, 0));  // nothing changes before Apply
    tex.Apply();
    // The pointer is asked for again after each Apply, as the texture behind it may have been
    // replaced.
    gpu = tex.GetRenderTexture(*r);
    r->DrawTexture(*gpu, {0, 0, 2, 2}, {0, 0, 64, 64}, Color::white());
    EXPECT_TRUE(PixelNear(Screen(), 30, 30, kGreen, 0));

    tex.image() = PixelBuffer(8, 4, PixelBuffer::Pack(0, 0, 255));  // a new size makes a new texture
    tex.Apply();
    gpu = tex.GetRenderTexture(*r);
    ASSERT_NE(gpu, nullptr);
    EXPECT_EQ(gpu->width(), 8);
    EXPECT_EQ(gpu->height(), 4);
}

TEST_F(HeadlessDraw, Texture2DMakesItsOwnCopyForEachRenderer) {
    auto tex = std::make_shared<engine::Texture2D>(PixelBuffer(2, 2, PixelBuffer::Pack(0, 255, 0)));
    // A plain pointer: the Texture2D keeps the uploaded copy, and the caller just borrows it.
    engine::RenderTexture* first = tex->GetRenderTexture(*r);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ownerId(), r->instanceId());
    {
        auto other = engine::CreateHeadlessBackend({4, 4, "other"});
        engine::RenderTexture* second = tex->GetRenderTexture(other->renderer());
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->ownerId(), other->renderer().instanceId());
        // Drawing with it shows that the second renderer accepts the copy, as a texture of another
        // renderer would be refused.
        other->renderer().DrawTexture(*second, {0, 0, 2, 2}, {0, 0, 4, 4}, Color::white());
        PixelBuffer o;
        ASSERT_TRUE(other->renderer().ReadPixels({0, 0, 4, 4}, o));
        EXPECT_TRUE(PixelNear(o, 1, 1, kGreen, 0));
    }  // the texture now outlives the renderer it was last uploaded to
    engine::RenderTexture* again = tex->GetRenderTexture(*r);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ownerId(), r->instanceId());
}

TEST_F(HeadlessDraw, RenderTargetAsTexture2DIsOnlyDrawnByItsRenderer) {
    auto target = r->CreateTargetTexture(10, 6);
    auto tex = engine::Texture2D::FromRenderTexture(target, "capture");
    EXPECT_EQ(tex->width(), 10);
    EXPECT_EQ(tex->height(), 6);
    // The very same object comes back: a wrapped target is neither copied nor uploaded.
    EXPECT_EQ(tex->GetRenderTexture(*r), target.get());
    auto other = engine::CreateNullBackend({4, 4, "other"});
    // A target exists on one renderer and has no pixels in memory to upload elsewhere, so another
    // renderer gets null and not a new texture.
    EXPECT_EQ(tex->GetRenderTexture(other->renderer()), nullptr);
    // After the release the wrapper is empty, with width 0 and null even for the renderer that
    // made the target.
    tex->ReleaseRenderTexture();
    EXPECT_EQ(tex->width(), 0);
    EXPECT_EQ(tex->GetRenderTexture(*r), nullptr);
}

TEST(HeadlessTextures, OutliveTheirBackendSafely) {
    // Declared outside the inner scope so that they live on after the backend.
    std::shared_ptr<engine::RenderTexture> plain, target;
    auto tex = std::make_shared<engine::Texture2D>(PixelBuffer(2, 2, PixelBuffer::Pack(1, 2, 3)));
    {
        auto backend = engine::CreateHeadlessBackend({16, 16, "short-lived"});
        plain = backend->renderer().CreateTexture(PixelBuffer(2, 2));
        target = backend->renderer().CreateTargetTexture(4, 4);
        // Left bound on purpose, so the renderer is destroyed while it still refers to the target.
        backend->renderer().SetRenderTarget(target.get());
        ASSERT_NE(tex->GetRenderTexture(backend->renderer()), nullptr);
    }
    // The size can still be asked for once the renderer is gone.
    EXPECT_EQ(plain->width(), 2);
    plain.reset();
    target.reset();
    tex.reset();  // each frees nothing twice (checked under the sanitizers)
}

}  // namespace
