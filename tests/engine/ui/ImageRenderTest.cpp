// Images drawn by a canvas on the headless backend: fills, slices, canvas group alpha, clipping, and images
// over other content (opaque ones replace it, translucent ones blend).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/render/PixelBuffer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectMask2D.h"
#include "tests/engine/render/PixelAssert.h"
#include "tests/support/CaseNames.h"
#include "tests/support/engine/UiTestFixture.h"

namespace {

using namespace engine;
using namespace engine::ui;
using quor::test::UiTest;

using Picture = engine::PixelBuffer;

class ImageRenderTest : public UiTest {
  protected:
    void SetUp() override {
        MakeEngine(BackendKind::Headless, 200, 200);
        engine_->clearColor = Color::black();
    }
    Picture Shot() {
        Frames(1);
        Picture img;
        EXPECT_TRUE(engine_->Screenshot(img));
        return img;
    }
    // Brightness (red channel) of the pixel at canvas point (x, y), y up from the bottom.
    static int Red(const Picture& img, int x, int y) {
        return Picture::Channel(img.GetPixel(x, img.height() - 1 - y), 0);
    }
    // A white 100 x 100 square filled image with its lower-left corner at (50, 50).
    engine::ui::Image* Filled(engine::ui::Image::FillMethod method, int origin, float amount,
                              bool clockwise) {
        auto* img = Panel("Fill", root(), {50, 50, 100, 100})->GetComponent<engine::ui::Image>();
        img->set_type(engine::ui::Image::Type::Filled);
        img->set_fillMethod(method);
        img->set_fillOrigin(origin);
        img->set_fillAmount(amount);
        img->set_fillClockwise(clockwise);
        return img;
    }
};

struct FillCase {
    const char* name;
    engine::ui::Image::FillMethod method;
    int origin;
    float amount;
    bool clockwise;
    std::vector<Vector2> filled;  // square-local points (0..100) that must be white
    std::vector<Vector2> empty;   // and points that must stay black
};
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class ImageFillTest : public ImageRenderTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, CoversTheExpectedPixels) {
    const FillCase& c = GetParam();
    Filled(c.method, c.origin, c.amount, c.clockwise);
    Picture img = Shot();
    for (Vector2 p : c.filled)
        EXPECT_GT(Red(img, 50 + static_cast<int>(p.x), 50 + static_cast<int>(p.y)), 200)
            << "filled at " << p.x << "," << p.y;
    for (Vector2 p : c.empty)
        EXPECT_LT(Red(img, 50 + static_cast<int>(p.x), 50 + static_cast<int>(p.y)), 50)
            << "empty at " << p.x << "," << p.y;
    // Outside the square nothing is ever drawn.
    EXPECT_LT(Red(img, 40, 40), 50);
    EXPECT_LT(Red(img, 160, 160), 50);
}

using FM = engine::ui::Image::FillMethod;
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    ::testing::Values(
        FillCase{
            "HorizontalFromLeft", FM::Horizontal, 0, 0.3f, true, {{5, 50}, {25, 95}}, {{35, 50}, {95, 5}}},
        FillCase{
            "HorizontalFromRight", FM::Horizontal, 1, 0.3f, true, {{95, 50}, {75, 5}}, {{65, 50}, {5, 95}}},
        FillCase{"VerticalFromTop", FM::Vertical, 1, 0.5f, true, {{50, 95}, {5, 55}}, {{50, 45}, {95, 5}}},
        // A quarter of a clockwise pie from the top: the upper-right quadrant.
        FillCase{"Radial360QuarterFromTopClockwise",
                 FM::Radial360,
                 2,
                 0.25f,
                 true,
                 {{75, 75}, {55, 95}, {95, 55}},
                 {{25, 75}, {25, 25}, {75, 25}}},
        FillCase{"Radial360QuarterFromTopCounterClockwise",
                 FM::Radial360,
                 2,
                 0.25f,
                 false,
                 {{25, 75}},
                 {{75, 75}, {25, 25}, {75, 25}}},
        // Three quarters from the bottom, clockwise: bottom-left, top-left and top-right, not bottom-right.
        FillCase{"Radial360ThreeQuartersFromBottom",
                 FM::Radial360,
                 0,
                 0.75f,
                 true,
                 {{25, 25}, {25, 75}, {75, 75}},
                 {{75, 25}}},
        // Half of a quarter pie from the lower-left corner, counter-clockwise: below the diagonal.
        FillCase{"Radial90HalfFromBottomLeft",
                 FM::Radial90,
                 0,
                 0.5f,
                 false,
                 {{80, 20}, {50, 10}},
                 {{20, 80}, {10, 50}}},
        FillCase{"Radial180HalfFromBottomClockwise",
                 FM::Radial180,
                 0,
                 0.5f,
                 true,
                 {{20, 20}, {45, 80}},
                 {{80, 20}, {60, 80}}},
        FillCase{"EmptyFill", FM::Radial360, 0, 0, true, {}, {{50, 50}, {10, 10}}}),
    quor::test::ByName());

TEST_F(ImageRenderTest, RadialFillPolygonsCoverTheFilledShareOfTheArea) {
    auto* img = Filled(FM::Radial360, 0, 0.3f, true);
    double area = 0;
    for (auto& poly : img->FillPolygons({0, 0, 100, 100}))
        for (size_t i = 0; i < poly.size(); ++i) {
            Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
            area += 0.5 * (a.x * b.y - b.x * a.y);
        }
    // For a square the pie's area grows linearly only per octant; 0.3 spans 0.25 + part of the next.
    EXPECT_GT(area, 2500);
    EXPECT_LT(area, 5000);
}

TEST_F(ImageRenderTest, CanvasGroupAlphaDimsTheSubtree) {
    GameObject* group = Box("Group", root(), {0, 0, 200, 200});
    Panel("Square", group->transform(), {50, 50, 100, 100});
    group->AddComponent<CanvasGroup>()->set_alpha(0.5f);
    Picture img = Shot();
    EXPECT_NEAR(Red(img, 100, 100), 128, 4);
    group->GetComponent<CanvasGroup>()->set_alpha(0);
    EXPECT_LT(Red(Shot(), 100, 100), 3);
}

TEST_F(ImageRenderTest, RectMask2DClipsChildrenToItsRect) {
    GameObject* viewport = Box("Viewport", root(), {50, 50, 100, 100});
    viewport->AddComponent<RectMask2D>();
    Panel("Content", viewport->transform(), {-50, -50, 200, 200});
    Picture img = Shot();
    EXPECT_GT(Red(img, 100, 100), 200);
    EXPECT_LT(Red(img, 20, 20), 50);
    EXPECT_LT(Red(img, 180, 100), 50);
}

TEST_F(ImageRenderTest, LaterSiblingsDrawOnTopAndInactiveOnesNotAtAll) {
    Panel("Red", root(), {0, 0, 200, 200}, Color::red());
    GameObject* black = Panel("Black", root(), {50, 50, 100, 100}, Color::black());
    Picture img = Shot();
    EXPECT_LT(Red(img, 100, 100), 10);
    EXPECT_GT(Red(img, 10, 10), 245);
    black->SetActive(false);
    EXPECT_GT(Red(Shot(), 100, 100), 245);
}

TEST_F(ImageRenderTest, SlicedImageKeepsItsBordersAtTheirPixelSize) {
    // 4 x 4 sprite: a 1-pixel white border around a black centre, border 1 on each side.
    Picture pic(4, 4, Picture::Pack(255, 255, 255));
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 3; ++x) pic.SetPixel(x, y, Picture::Pack(0, 0, 0));
    auto tex = std::make_shared<Texture2D>(std::move(pic));
    auto sprite = std::make_shared<Sprite>(tex, Rect{0, 0, 4, 4}, Vector2{0.5f, 0.5f}, Vector4{1, 1, 1, 1});
    auto* img = Panel("Frame", root(), {50, 50, 100, 100})->GetComponent<engine::ui::Image>();
    img->set_sprite(sprite);
    img->set_type(engine::ui::Image::Type::Sliced);
    img->set_pixelsPerUnitMultiplier(0.1f);  // borders of 10 units
    Picture shot = Shot();
    EXPECT_GT(Red(shot, 55, 100), 200);   // left border
    EXPECT_GT(Red(shot, 100, 145), 200);  // top border
    EXPECT_LT(Red(shot, 100, 100), 50);   // stretched centre stays black
    EXPECT_LT(Red(shot, 80, 80), 50);
}

// ---- An image over other content: opaque ones replace it, translucent ones blend, to the exact byte ----

// A picture whose every pixel differs from its neighbours, opaque unless `holes` punches see-through
// texels into it.
Picture Pattern(int size, uint32_t seed, bool holes = false) {
    Picture p(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const uint32_t v =
                (static_cast<uint32_t>(x) * 73856093u) ^ (static_cast<uint32_t>(y) * 19349663u) ^ seed;
            const bool hole = holes && (x + 3 * y) % 7 == 0;
            p.SetPixel(x, y, Picture::Pack(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF, hole ? 0 : 255));
        }
    return p;
}

// What blending a channel `s` with alpha `a` over `d` gives on the headless renderer: the source weighed
// by its alpha plus the destination by the rest, each rounded down.
int Over(int s, int d, int a) {
    return s * a / 255 + d * (255 - a) / 255;
}

struct OverlayCase {
    const char* name;
    Color color;
    bool sprite;  // a 100 x 100 sprite drawn one texel per pixel, else plain colour
    bool holes;   // the sprite has see-through texels
    // The expected pixel from the pixel below and the sprite's texel (0 without a sprite).
    std::function<uint32_t(uint32_t below, uint32_t texel, const Color& color)> expect;
};
void PrintTo(const OverlayCase& c, std::ostream* os) {
    *os << c.name;
}

int Byte(float v) {
    return static_cast<int>(std::lround(v * 255));
}
uint32_t Blend(uint32_t source, uint32_t below, int alpha) {
    auto ch = [&](int i) {
        return static_cast<uint8_t>(Over(Picture::Channel(source, i), Picture::Channel(below, i), alpha));
    };
    return Picture::Pack(ch(0), ch(1), ch(2));
}
uint32_t Tinted(uint32_t texel, const Color& c) {
    auto ch = [&](int i, float t) {
        return static_cast<uint8_t>(Picture::Channel(texel, i) * Byte(t) / 255);
    };
    return Picture::Pack(ch(0, c.r), ch(1, c.g), ch(2, c.b));
}
uint32_t Opaque(uint32_t p) {
    return p | 0xFF000000u;
}

class ImageOverlayTest : public ImageRenderTest, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(ImageOverlayTest, CoversWhatIsBelowExactly) {
    const OverlayCase& c = GetParam();
    const Picture ground = Pattern(200, 0x5a5a5au);
    auto* below = Panel("Ground", root(), {0, 0, 200, 200})->GetComponent<engine::ui::Image>();
    below->set_sprite(Sprite::Create(std::make_shared<Texture2D>(ground)));
    const Picture picture = Pattern(100, 0x13579bu, c.holes);
    auto* img = Panel("Over", root(), {50, 50, 100, 100}, c.color)->GetComponent<engine::ui::Image>();
    if (c.sprite) img->set_sprite(Sprite::Create(std::make_shared<Texture2D>(picture)));

    const Picture shot = Shot();
    int wrong = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            const uint32_t under = Opaque(ground.GetPixel(x, y));
            const bool inside = x >= 50 && x < 150 && y >= 50 && y < 150;
            const uint32_t texel = c.sprite && inside ? picture.GetPixel(x - 50, y - 50) : 0;
            const uint32_t want = inside ? Opaque(c.expect(under, texel, c.color)) : under;
            if (shot.GetPixel(x, y) != want && ++wrong <= 3)
                ADD_FAILURE() << "pixel " << x << "," << y << " is "
                              << rendertest::Describe(shot.GetPixel(x, y)) << ", expected "
                              << rendertest::Describe(want);
        }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Overlays, ImageOverlayTest,
    ::testing::Values(
        OverlayCase{"OpaqueColour", Color::FromBytes(30, 160, 90, 255), false, false,
                    [](uint32_t, uint32_t, const Color& c) { return c.ToRGBA32(); }},
        OverlayCase{"TranslucentColour", Color::FromBytes(30, 160, 90, 128), false, false,
                    [](uint32_t below, uint32_t, const Color& c) { return Blend(c.ToRGBA32(), below, 128); }},
        OverlayCase{"OpaqueSprite", Color::white(), true, false,
                    [](uint32_t, uint32_t texel, const Color&) { return texel; }},
        OverlayCase{"OpaqueSpriteTinted", Color::FromBytes(128, 255, 64, 255), true, false,
                    [](uint32_t, uint32_t texel, const Color& c) { return Tinted(texel, c); }},
        OverlayCase{"OpaqueSpriteFaded", Color::FromBytes(255, 255, 255, 128), true, false,
                    [](uint32_t below, uint32_t texel, const Color&) { return Blend(texel, below, 128); }},
        OverlayCase{"SpriteWithSeeThroughTexels", Color::white(), true, true,
                    [](uint32_t below, uint32_t texel, const Color&) {
                        return Picture::Channel(texel, 3) == 0 ? below : texel;
                    }}),
    quor::test::ByName());

}  // namespace
