// Capturing a camera's view of one layer ("Picture") into a texture: world sprites and UI of a
// camera canvas, other layers left out, the rectangle read back, the camera left as it was.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderCapture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/effects/EffectsScreenFixture.h"

namespace effectstest {
namespace {

constexpr int kPictureLayer = 8;

class RenderCaptureTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        LayerMask::ResetToDefaults();
        ASSERT_TRUE(LayerMask::SetLayerName(kPictureLayer, "Picture"));
        camera_ = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera_->orthographicSize = kSize / 2.f;  // one world unit a pixel, origin at the centre
        camera_->backgroundColor = Color::black();
    }
    void TearDown() override {
        ScreenTest::TearDown();
        LayerMask::ResetToDefaults();
    }
    // A world sprite `size` units square centred at `at`.
    SpriteRenderer* Square(Vector2 at, float size, uint32_t colour, int layer) {
        GameObject* go = GameObject::Create("Square");
        go->set_layer(layer);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Solid(colour);
        sr->size = {size, size};
        go->transform()->set_localPosition(at);
        return sr;
    }
    // The camera sees only the picture layer while `f` runs, as a capture does.
    template <class F>
    auto WithPictureMask(F f) {
        uint32_t saved = camera_->cullingMask;
        camera_->cullingMask = LayerMask::GetMask("Picture");
        auto result = f();
        camera_->cullingMask = saved;
        return result;
    }
    static uint32_t TexturePixel(const Texture2D& t, int x, int y) { return t.image().GetPixel(x, y); }

    Camera* camera_ = nullptr;
};

TEST_F(RenderCaptureTest, CapturesOnlyThePictureLayer) {
    Square({-50, 0}, 40, kRed, kPictureLayer);  // screen 30..70 across
    Square({50, 0}, 40, kGreen, 0);             // screen 130..170, on the default layer
    engine_->Frame();

    auto picture = WithPictureMask([&] { return RenderCapture::Capture(*camera_, {0, 0, kSize, kSize}); });
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), kSize);
    ASSERT_EQ(picture->height(), kSize);
    Picture pixels = picture->image();
    EXPECT_TRUE(PixelIs(pixels, 50, 100, kRed));
    EXPECT_TRUE(PixelIs(pixels, 150, 100, kBlack)) << "the default layer is left out";

    EXPECT_EQ(camera_->targetTexture, nullptr) << "the camera draws to the screen again";
    Picture screen = Shot();
    EXPECT_TRUE(PixelIs(screen, 150, 100, kGreen)) << "the next frame shows every layer";
    EXPECT_TRUE(PixelIs(screen, 50, 100, kRed));
}

TEST_F(RenderCaptureTest, ReadsTheCentredRectangleOfTheRender) {
    Square({-20, 10}, 20, kRed, kPictureLayer);  // screen x 70..90, y 100..120 from the bottom
    RectInt frame = RenderCapture::CenteredRect({kSize, kSize}, 100, 60);
    EXPECT_EQ(frame, (RectInt{50, 70, 100, 60}));
    auto picture = WithPictureMask([&] { return RenderCapture::Capture(*camera_, frame); });
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), 100);
    ASSERT_EQ(picture->height(), 60);
    // Texture rows run top-down: screen y 110 (from the bottom) is row 200 - 1 - 110 - 70 = 19.
    EXPECT_TRUE(PixelIs(picture->image(), 30, 60 - 1 - 19, kRed));
    EXPECT_TRUE(PixelIs(picture->image(), 80, 30, kBlack));
}

TEST_F(RenderCaptureTest, KeepsUiObjectsOfThePictureLayerInACameraCanvas) {
    ui::Canvas* canvas =
        ui::Canvas::Create("CameraCanvas", nullptr, ui::RenderMode::ScreenSpaceCamera, camera_);
    auto* scaler = canvas->GetComponent<ui::CanvasScaler>();
    scaler->set_uiScaleMode(ui::CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->set_scaleFactor(1);
    canvas->gameObject()->set_layer(5);  // the canvas and its frame are on the UI layer
    ui::Image* frame = Panel("Frame", canvas->transform(), {0, 0, kSize, kSize}, Color::blue());
    frame->gameObject()->set_layer(5);
    ui::Image* preview = Panel("Image_Preview", frame->transform(), {60, 60, 80, 80}, Color::red());
    preview->gameObject()->set_layer(kPictureLayer);
    Panel("Overlay", root(), {0, 0, 30, 30}, Color::green());  // the overlay canvas is no camera's
    engine_->Frame();

    auto picture = WithPictureMask([&] { return RenderCapture::Capture(*camera_, {0, 0, kSize, kSize}); });
    ASSERT_TRUE(picture);
    Picture pixels = picture->image();
    EXPECT_TRUE(PixelIs(pixels, 100, 100, kRed)) << "the preview on the picture layer";
    EXPECT_TRUE(PixelIs(pixels, 20, 180, kBlack)) << "its frame on the UI layer is left out";
    EXPECT_TRUE(PixelIs(pixels, 10, 10, kBlack)) << "overlay canvases are not part of a camera's render";
    EXPECT_EQ(canvas->transform()->sizeDelta(), (Vector2{kSize, kSize}))
        << "placement is back to the screen's";
}

TEST_F(RenderCaptureTest, RendersIntoTheCamerasOwnTargetTexture) {
    Square({0, 0}, 40, kRed, 0);
    camera_->orthographicSize = 25;  // 50 units high: one unit a pixel of the 50 x 50 target
    camera_->targetTexture = RenderCapture::CreateTarget(50, 50);
    ASSERT_TRUE(camera_->targetTexture);
    ASSERT_TRUE(RenderCapture::Render(*camera_));
    Picture pixels;
    ASSERT_TRUE(RenderCapture::ReadPixels(camera_->targetTexture, {0, 0, 50, 50}, pixels));
    EXPECT_TRUE(PixelIs(pixels, 25, 25, kRed));
    EXPECT_TRUE(PixelIs(pixels, 7, 7, kRed)) << "the square covers 5..45 of the target";
    EXPECT_TRUE(PixelIs(pixels, 2, 2, kBlack));
}

TEST_F(RenderCaptureTest, RefusesWhatItCannotDo) {
    LogCapture log;
    EXPECT_FALSE(RenderCapture::Render(*camera_)) << "no target texture";
    EXPECT_EQ(RenderCapture::CreateTarget(0, 10), nullptr);
    auto target = RenderCapture::CreateTarget(10, 10);
    Picture untouched(3, 3, kBlue);
    EXPECT_FALSE(RenderCapture::ReadPixels(target, {20, 20, 5, 5}, untouched)) << "outside the target";
    EXPECT_EQ(untouched.width(), 3);
    EXPECT_EQ(RenderCapture::Capture(*camera_, {0, 0, 0, 10}), nullptr) << "an empty rectangle";
    EXPECT_EQ(camera_->targetTexture, nullptr);
}

}  // namespace
}  // namespace effectstest
