// A sprite drawn through a camera on the headless backend lands on the expected pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/Scratch.h"

using namespace engine;

namespace {

constexpr uint32_t kRed = PixelBuffer::Pack(255, 0, 0), kGreen = PixelBuffer::Pack(0, 255, 0),
                   kBlue = PixelBuffer::Pack(0, 0, 255), kWhite = PixelBuffer::Pack(255, 255, 255);

void ExpectPixel(const PixelBuffer& img, int x, int y, uint32_t expected, const char* what) {
    uint32_t got = img.GetPixel(x, y);
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(PixelBuffer::Channel(got, c), PixelBuffer::Channel(expected, c), 2)
            << what << " at " << x << "," << y << " channel " << c;
}

class SpriteScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EngineOptions o;
        o.backend = BackendKind::Headless;
        o.window = {200, 200, "test"};
        engine_ = std::make_unique<Engine>(o);
        auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
        cam->orthographicSize = 100;  // one world unit a pixel
        cam->backgroundColor = Color::black();
        // 8 x 8 picture in four quadrants: red, green on top; blue, white below.
        PixelBuffer img(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                img.SetPixel(x, y, y < 4 ? (x < 4 ? kRed : kGreen) : (x < 4 ? kBlue : kWhite));
        sprite_ = Sprite::Create(std::make_shared<Texture2D>(std::move(img), "quad"));
    }
    SpriteRenderer* Place(Vector2 at, float size) {
        auto* sr = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        sr->sprite = sprite_;
        sr->size = {size, size};
        sr->transform()->set_localPosition(at);
        return sr;
    }
    PixelBuffer Shot() {
        engine_->Frame();
        PixelBuffer img;
        EXPECT_TRUE(engine_->Screenshot(img));
        return img;
    }
    std::unique_ptr<Engine> engine_;
    std::shared_ptr<Sprite> sprite_;
};

TEST_F(SpriteScreenshotTest, QuadrantsLandWhereTheCameraShowsThem) {
    Place({0, 0}, 100);
    PixelBuffer img = Shot();
    ASSERT_EQ(img.width(), 200);
    ExpectPixel(img, 75, 75, kRed, "top-left");
    ExpectPixel(img, 125, 75, kGreen, "top-right");
    ExpectPixel(img, 75, 125, kBlue, "bottom-left");
    ExpectPixel(img, 125, 125, kWhite, "bottom-right");
    ExpectPixel(img, 10, 10, PixelBuffer::Pack(0, 0, 0), "background");

    std::string error;
    EXPECT_TRUE(engine_->SaveScreenshot(quor::test::ScratchFile("sprite-quadrants.png"), &error)) << error;
}

TEST_F(SpriteScreenshotTest, RotationTintAndOrderApply) {
    SpriteRenderer* turned = Place({0, 0}, 100);
    turned->transform()->set_localRotation(90);   // counter-clockwise: the red corner goes to the bottom-left
    SpriteRenderer* faded = Place({80, 80}, 20);  // drawn later, on top, half transparent
    faded->color = {1, 1, 1, 0.5f};
    PixelBuffer img = Shot();
    ExpectPixel(img, 75, 125, kRed, "rotated red");
    ExpectPixel(img, 75, 75, kGreen, "rotated green");
    ExpectPixel(img, 125, 125, kBlue, "rotated blue");
    // The faded sprite sits at (180, 20) in pixels, over the black background: half of its colours.
    uint32_t p = img.GetPixel(175, 15);  // its red quadrant
    EXPECT_NEAR(PixelBuffer::Channel(p, 0), 128, 3);
    EXPECT_NEAR(PixelBuffer::Channel(p, 1), 0, 3);
}

}  // namespace
