// Texts drawn by a screen canvas on the headless backend: Chinese glyphs land where their quads are,
// in their tag colour, with the label's outline around them and its sprites inline.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/PixelBuffer.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "tests/support/Scratch.h"

using namespace engine;
using engine::ui::Canvas;
using engine::ui::RichTextLabel;
using engine::ui::Text;

namespace {

// Draws texts into a 320 by 160 frame and judges the picture by counting pixels of a colour inside
// boxes. A test creates its component with Make, sets its properties and calls Shot, which runs
// one frame and reads the image back. QuadPixels then turns a mesh quad into a pixel box, and
// Count tells how many pixels in it pass a colour test. The tests read the quads after Shot, so
// that the boxes belong to the picture being measured.
constexpr int kWidth = 320, kHeight = 160;

class TextScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EngineOptions o;
        o.backend = BackendKind::Headless;
        o.window = {kWidth, kHeight, "text"};
        engine_ = std::make_unique<Engine>(o);
        engine_->clearColor = Color::black();
        // An overlay canvas without scaling: one canvas unit is one screen pixel.
        canvas_ = Canvas::Create("Canvas", nullptr, ui::RenderMode::ScreenSpaceOverlay);
        // QuadPixels uses transformed points directly as pixel coordinates, so a scale on the
        // canvas would shift every expected box.
        canvas_->GetComponent<ui::CanvasScaler>()->set_enabled(false);
        canvas_->UpdatePlacement();
    }
    void TearDown() override { engine_.reset(); }

    template <class T>
    T* Make(const char* name, Vector2 size) {
        GameObject* go = GameObject::CreateUI(name, canvas_->transform());
        go->transform()->set_sizeDelta(size);
        return go->AddComponent<T>();
    }
    PixelBuffer Shot(const char* file) {
        // The frame has to run before the screenshot, so that properties set since the last one
        // show in the image.
        engine_->Frame();
        PixelBuffer img;
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(engine_->Screenshot(img));
        engine_->SaveScreenshot(quor::test::ScratchFile(file));
        return img;
    }
    // The screenshot pixel box (rows top-down) of quad `q` of a text under the unscaled overlay canvas.
    static RectInt QuadPixels(ui::TextGraphic& t, int q) {
        const auto& v = t.vertices();
        // A quad owns four consecutive vertices, the first being its top left and the third its
        // bottom right corner: quad 1 reads vertices 4 and 6.
        Vector2 tl = t.transform()->TransformPoint(v[static_cast<size_t>(q) * 4].position);
        Vector2 br = t.transform()->TransformPoint(v[static_cast<size_t>(q) * 4 + 2].position);
        // Rounds outwards on all sides so that partly covered edge pixels belong to the box.
        int x0 = static_cast<int>(std::floor(tl.x)), x1 = static_cast<int>(std::ceil(br.x));
        // Canvas y grows upwards but image rows grow downwards. A top at 100.5 and a bottom at
        // 60.2 give rows 59 to 100, a height of 41.
        int y0 = kHeight - static_cast<int>(std::ceil(tl.y)),
            y1 = kHeight - static_cast<int>(std::floor(br.y));
        return {x0, y0, x1 - x0, y1 - y0};
    }
    template <class Pred>
    static int Count(const PixelBuffer& img, const RectInt& r, Pred pred) {
        int n = 0;
        // The box is clipped to the image, so callers may pass one that reaches past an edge; an
        // empty box counts 0.
        for (int y = std::max(0, r.y); y < std::min(img.height(), r.y + r.h); ++y)
            for (int x = std::max(0, r.x); x < std::min(img.width(), r.x + r.w); ++x)
                n += pred(img.GetPixel(x, y));
        return n;
    }
    static int R(uint32_t p) { return PixelBuffer::Channel(p, 0); }
    static int G(uint32_t p) { return PixelBuffer::Channel(p, 1); }
    static int B(uint32_t p) { return PixelBuffer::Channel(p, 2); }

    std::unique_ptr<Engine> engine_;
    Canvas* canvas_ = nullptr;
};

TEST_F(TextScreenshotTest, ChineseGlyphsAreDrawnInsideTheirQuads) {
    auto* t = Make<Text>("Text", {300, 80});
    t->set_fontSize(48);
    t->set_alignment(ui::TextAnchor::MiddleCenter);
    t->set_text("中文测试");
    PixelBuffer img = Shot("text-chinese.png");
    ASSERT_EQ(img.width(), kWidth);
    // Four characters with four vertices each.
    ASSERT_EQ(t->vertexCount(), 16);
    // Only pixels brighter than about half count, which leaves out the faint ones on antialiased
    // edges.
    auto lit = [](uint32_t p) { return R(p) > 128 && G(p) > 128 && B(p) > 128; };
    int total = 0;
    for (int q = 0; q < 4; ++q) {
        RectInt box = QuadPixels(*t, q);
        ASSERT_GT(box.w, 20) << q;
        ASSERT_GT(box.h, 20) << q;
        int n = Count(img, box, lit);
        // Each glyph of these characters covers a good part of its box.
        EXPECT_GT(n, box.w * box.h / 10) << "glyph " << q;
        // The upper limit catches a quad filled solid instead of with a glyph. A box of 48 by 48
        // must hold more than 230 and fewer than 2073 lit pixels.
        EXPECT_LT(n, box.w * box.h * 9 / 10) << "glyph " << q;
        total += n;
    }
    // Nothing is drawn away from the text.
    Rect b = t->mesh().bounds;
    Vector2 lo = t->transform()->TransformPoint(b.min()), hi = t->transform()->TransformPoint(b.max());
    RectInt outside{0, 0, static_cast<int>(lo.x) - 2, kHeight};
    EXPECT_EQ(Count(img, outside, lit), 0);
    EXPECT_EQ(Count(img, {static_cast<int>(hi.x) + 2, 0, kWidth, kHeight}, lit), 0);
    // Equality also proves that no lit pixel lies above or below the boxes, and that none was
    // counted twice in overlapping boxes.
    EXPECT_EQ(Count(img, {0, 0, kWidth, kHeight}, lit), total);
}

TEST_F(TextScreenshotTest, ColourTagsTintTheirGlyphs) {
    auto* t = Make<Text>("Text", {300, 80});
    t->set_fontSize(48);
    // The same character twice, so only the colour differs. The tags produce no quads, which makes
    // the tagged glyph quad 1.
    t->set_text("中<color=#FF0000>中</color>");
    PixelBuffer img = Shot("text-colour.png");
    RectInt white = QuadPixels(*t, 0), red = QuadPixels(*t, 1);
    auto isWhite = [](uint32_t p) { return R(p) > 200 && G(p) > 200 && B(p) > 200; };
    auto isRed = [](uint32_t p) { return R(p) > 200 && G(p) < 40 && B(p) < 40; };
    EXPECT_GT(Count(img, white, isWhite), 50);
    EXPECT_EQ(Count(img, white, isRed), 0);
    EXPECT_GT(Count(img, red, isRed), 50);
    EXPECT_EQ(Count(img, red, isWhite), 0);
}

TEST_F(TextScreenshotTest, LabelOutlineSurroundsTheGlyphsAndSpritesShowInline) {
    auto* label = Make<RichTextLabel>("Label", {300, 80});
    label->set_fontSize(48);
    label->set_color(Color::FromBytes(255, 0, 0));
    label->set_outlineColor(Color::FromBytes(0, 255, 0));
    label->set_outlineWidth(0.5f);  // 3 units at size 48
    label->set_spriteSheet(
        {Sprite::Create(std::make_shared<Texture2D>(PixelBuffer(4, 4, PixelBuffer::Pack(0, 0, 255))))});
    label->set_text("<sprite=0>中");
    PixelBuffer img = Shot("label-outline.png");
    // One quad for the sprite and one for the glyph: the outline adds no vertices.
    ASSERT_EQ(label->vertexCount(), 8);
    RectInt sprite = QuadPixels(*label, 0), glyph = QuadPixels(*label, 1);
    auto isBlue = [](uint32_t p) { return B(p) > 200 && R(p) < 40 && G(p) < 40; };
    auto isRed = [](uint32_t p) { return R(p) > 200 && G(p) < 60; };
    // No pixel can pass both isRed and isGreen, and blends between fill and outline may pass
    // neither.
    auto isGreen = [](uint32_t p) { return G(p) > 200 && R(p) < 60; };
    // The sprite fills its quad (sampled inside the edges).
    RectInt inner{sprite.x + 2, sprite.y + 2, sprite.w - 4, sprite.h - 4};
    EXPECT_EQ(Count(img, inner, isBlue), inner.w * inner.h);
    EXPECT_EQ(Count(img, sprite, isGreen), 0);  // sprites have no outline
    // The glyph in red, its outline in green around it (reaching past the ink box).
    EXPECT_GT(Count(img, glyph, isRed), 50);
    RectInt grown{glyph.x - 3, glyph.y - 3, glyph.w + 6, glyph.h + 6};
    // The grown box contains the glyph box, so a higher count means green pixels in the 3 pixel
    // margin.
    EXPECT_GT(Count(img, grown, isGreen), Count(img, glyph, isGreen));
    EXPECT_GT(Count(img, glyph, isGreen), 30);

    label->set_outlineWidth(0);
    PixelBuffer plain = Shot("label-plain.png");
    // Uses the larger box from the first picture, so outline left over in the margin would be
    // found too.
    EXPECT_EQ(Count(plain, grown, isGreen), 0);
}

}  // namespace
