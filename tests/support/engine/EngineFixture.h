// A fresh engine on the null backend with a fixed 1/60 s step, for tests of the object world.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace quor::test {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::EngineOptions o;
        o.backend = engine::BackendKind::Null;
        o.fixedStep = true;
        o.fixedDeltaTime = 1.0 / 60.0;
        o.randomSeed = 1234;
        engine_ = std::make_unique<engine::Engine>(o);
    }
    void TearDown() override { engine_.reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame();
    }
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace quor::test
