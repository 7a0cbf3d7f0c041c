// Engines for the developer-tool tests: one on the null backend for logic, one on the headless backend whose
// frames can be read back and counted pixel by pixel. The developer switches start off in every test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/PixelBuffer.h"
#include "foundation/tools/GizmosHelper.h"
#include "foundation/tools/LogHelper.h"
#include "tests/support/Scratch.h"

namespace devtoolstest {

class DevtoolsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Quor::Tools::LogHelper::SetOverlayEnabled(false);
        Quor::Tools::GizmosHelper::SetEnabled(false);
        MakeEngine(engine::BackendKind::Null, 540, 1200);
    }
    void TearDown() override {
        engine_.reset();
        Quor::Tools::LogHelper::SetOverlayEnabled(false);
        Quor::Tools::GizmosHelper::SetEnabled(false);
    }

    void MakeEngine(engine::BackendKind kind, int width, int height) {
        engine_.reset();
        engine::EngineOptions o;
        o.backend = kind;
        o.window = {width, height, "devtools test"};
        o.fixedStep = true;
        o.fixedDeltaTime = 1.0 / 60.0;
        o.randomSeed = 99;
        engine_ = std::make_unique<engine::Engine>(o);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame();
    }
    // Runs a frame and reads it back; also saved as `file` under $QUOR_TEST_TMP for a look by eye.
    engine::PixelBuffer Shot(const std::string& file) {
        engine_->Frame();
        engine::PixelBuffer image;
        EXPECT_TRUE(engine_->Screenshot(image));
        std::string error;
        EXPECT_TRUE(engine_->SaveScreenshot(quor::test::ScratchFile(file), &error)) << error;
        return image;
    }

    static int R(uint32_t p) { return engine::PixelBuffer::Channel(p, 0); }
    static int G(uint32_t p) { return engine::PixelBuffer::Channel(p, 1); }
    static int B(uint32_t p) { return engine::PixelBuffer::Channel(p, 2); }

    // How many pixels of the box (x0, y0)-(x1, y1), rows top-down, satisfy `pred`.
    template <class Pred>
    static int Count(const engine::PixelBuffer& img, int x0, int y0, int x1, int y1, Pred pred) {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
            for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x)
                n += pred(img.GetPixel(x, y)) ? 1 : 0;
        return n;
    }

    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace devtoolstest
