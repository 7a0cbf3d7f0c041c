// Helpers for drawing tests of effects: a 200 x 200 headless engine with one overlay canvas whose
// units are screen pixels, solid-colour sprites and pixel reads with y up from the bottom.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/Image.h"
#include "tests/support/Scratch.h"

namespace effectstest {

using namespace engine;
using Picture = engine::PixelBuffer;

class ScreenTest : public ::testing::Test {
  protected:
    static constexpr int kSize = 200;

    void SetUp() override {
        EngineOptions o;
        o.backend = BackendKind::Headless;
        o.window = {kSize, kSize, "effects test"};
        o.fixedStep = true;
        o.randomSeed = 11;
        engine_ = std::make_unique<Engine>(o);
        engine_->clearColor = Color::black();
        canvas_ = ui::Canvas::Create("Canvas", nullptr, ui::RenderMode::ScreenSpaceOverlay);
        auto* scaler = canvas_->GetComponent<ui::CanvasScaler>();
        scaler->set_uiScaleMode(ui::CanvasScaler::ScaleMode::ConstantPixelSize);
        scaler->set_scaleFactor(1);
        canvas_->UpdatePlacement();
    }
    void TearDown() override { engine_.reset(); }

    // A UI object whose rect is `r` measured from the lower-left corner of its parent's rect.
    static GameObject* Box(const std::string& name, Transform* parent, Rect r) {
        GameObject* go = GameObject::CreateUI(name, parent);
        Transform* t = go->transform();
        t->set_anchorMin({0, 0});
        t->set_anchorMax({0, 0});
        t->set_pivot({0.5f, 0.5f});
        t->set_anchoredPosition({r.x + r.width / 2, r.y + r.height / 2});
        t->set_sizeDelta({r.width, r.height});
        return go;
    }
    static ui::Image* Panel(const std::string& name, Transform* parent, Rect r, Color c) {
        auto* img = Box(name, parent, r)->AddComponent<ui::Image>();
        img->set_color(c);
        return img;
    }
    // A texture of w x h pixels of one colour, as a sprite.
    static std::shared_ptr<Sprite> Solid(uint32_t rgba, int w = 4, int h = 4) {
        return Sprite::Create(std::make_shared<Texture2D>(Picture(w, h, rgba), "solid"));
    }
    Transform* root() { return canvas_->transform(); }

    Picture Shot(const char* saveAs = nullptr) {
        engine_->Frame();
        Picture img;
        EXPECT_TRUE(engine_->Screenshot(img));
        if (saveAs) {
            std::string error;
            EXPECT_TRUE(img.SavePNG(quor::test::ScratchFile(saveAs), &error)) << error;
        }
        return img;
    }
    // The pixel at (x, y) counted from the bottom-left corner.
    static uint32_t At(const Picture& img, int x, int y) { return img.GetPixel(x, img.height() - 1 - y); }
    static int Channel(const Picture& img, int x, int y, int c) { return Picture::Channel(At(img, x, y), c); }

    std::unique_ptr<Engine> engine_;
    ui::Canvas* canvas_ = nullptr;
};

inline constexpr uint32_t kRed = Picture::Pack(255, 0, 0), kGreen = Picture::Pack(0, 255, 0),
                          kBlue = Picture::Pack(0, 0, 255), kWhite = Picture::Pack(255, 255, 255),
                          kBlack = Picture::Pack(0, 0, 0);

// Whether the colour channels of the pixel at (x, y) (from the bottom-left) are within 3 of `expected`.
inline ::testing::AssertionResult PixelIs(const Picture& img, int x, int y, uint32_t expected) {
    uint32_t got = img.GetPixel(x, img.height() - 1 - y);
    for (int c = 0; c < 3; ++c) {
        int diff = Picture::Channel(got, c) - Picture::Channel(expected, c);
        if (diff > 3 || diff < -3)
            return ::testing::AssertionFailure()
                   << "pixel " << x << "," << y << " is (" << int(Picture::Channel(got, 0)) << ", "
                   << int(Picture::Channel(got, 1)) << ", " << int(Picture::Channel(got, 2))
                   << "), expected (" << int(Picture::Channel(expected, 0)) << ", "
                   << int(Picture::Channel(expected, 1)) << ", " << int(Picture::Channel(expected, 2)) << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace effectstest
