// Helpers for UI tests: an engine with one overlay canvas whose units are screen pixels, boxes placed
// by their lower-left corner, and fingers that press, move and lift one frame at a time.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/EventSystem.h"
#include "engine/ui/canvas/Image.h"

namespace quor::test {

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override { MakeEngine(engine::BackendKind::Null, 540, 1200); }
    void TearDown() override { engine_.reset(); }

    void MakeEngine(engine::BackendKind kind, int w, int h) {
        engine_.reset();
        engine::EngineOptions o;
        o.backend = kind;
        o.window = {w, h, "ui test"};
        o.fixedStep = true;
        o.randomSeed = 7;
        engine_ = std::make_unique<engine::Engine>(o);
        canvas_ = engine::ui::Canvas::Create("Canvas", nullptr, engine::ui::RenderMode::ScreenSpaceOverlay);
        // One canvas unit per pixel keeps test coordinates readable.
        auto* scaler = canvas_->GetComponent<engine::ui::CanvasScaler>();
        scaler->set_uiScaleMode(engine::ui::CanvasScaler::ScaleMode::ConstantPixelSize);
        scaler->set_scaleFactor(1);
        canvas_->UpdatePlacement();
    }

    // A UI object whose rect is `r` measured from the lower-left corner of its parent's rect.
    static engine::GameObject* Box(const std::string& name, engine::Transform* parent, engine::Rect r) {
        engine::GameObject* go = engine::GameObject::CreateUI(name, parent);
        engine::Transform* t = go->transform();
        t->set_anchorMin({0, 0});
        t->set_anchorMax({0, 0});
        t->set_pivot({0, 0});
        t->set_anchoredPosition({r.x, r.y});
        t->set_sizeDelta({r.width, r.height});
        return go;
    }
    // A box with a raycast-target Image.
    static engine::GameObject* Panel(const std::string& name, engine::Transform* parent, engine::Rect r,
                                     engine::Color c = engine::Color::white()) {
        engine::GameObject* go = Box(name, parent, r);
        go->AddComponent<engine::ui::Image>()->set_color(c);
        return go;
    }
    engine::Transform* root() { return canvas_->transform(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame();
    }
    void Down(engine::Vector2 p, int finger = 0) {
        engine_->input().PointerDown(finger, p);
        engine_->Frame();
    }
    void Move(engine::Vector2 p, int finger = 0) {
        engine_->input().PointerMove(finger, p);
        engine_->Frame();
    }
    void Up(engine::Vector2 p, int finger = 0) {
        engine_->input().PointerUp(finger, p);
        engine_->Frame();
    }
    engine::ui::EventSystem& events() { return *engine::ui::EventSystem::current(); }

    std::unique_ptr<engine::Engine> engine_;
    engine::ui::Canvas* canvas_ = nullptr;
};

}  // namespace quor::test
