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

namespace uitest {

using namespace engine;
using namespace engine::ui;

class UiTest : public ::testing::Test {
protected:
    void SetUp() override { MakeEngine(BackendKind::Null, 540, 1200); }
    void TearDown() override { engine_.reset(); }

    void MakeEngine(BackendKind kind, int w, int h) {
        engine_.reset();
        EngineOptions o;
        o.backend = kind;
        o.window = {w, h, "ui test"};
        o.fixedStep = true;
        o.randomSeed = 7;
        engine_ = std::make_unique<Engine>(o);
        canvas_ = Canvas::Create("Canvas", nullptr, RenderMode::ScreenSpaceOverlay);
        // One canvas unit per pixel keeps test coordinates readable.
        auto* scaler = canvas_->GetComponent<CanvasScaler>();
        scaler->set_uiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
        scaler->set_scaleFactor(1);
        canvas_->UpdatePlacement();
    }

    // A UI object whose rect is `r` measured from the lower-left corner of its parent's rect.
    static GameObject* Box(const std::string& name, Transform* parent, Rect r) {
        GameObject* go = GameObject::CreateUI(name, parent);
        Transform* t = go->transform();
        t->set_anchorMin({0, 0});
        t->set_anchorMax({0, 0});
        t->set_pivot({0, 0});
        t->set_anchoredPosition({r.x, r.y});
        t->set_sizeDelta({r.width, r.height});
        return go;
    }
    // A box with a raycast-target Image.
    static GameObject* Panel(const std::string& name, Transform* parent, Rect r, Color c = Color::white()) {
        GameObject* go = Box(name, parent, r);
        go->AddComponent<engine::ui::Image>()->set_color(c);
        return go;
    }
    Transform* root() { return canvas_->transform(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame();
    }
    void Down(Vector2 p, int finger = 0) {
        engine_->input().PointerDown(finger, p);
        engine_->Frame();
    }
    void Move(Vector2 p, int finger = 0) {
        engine_->input().PointerMove(finger, p);
        engine_->Frame();
    }
    void Up(Vector2 p, int finger = 0) {
        engine_->input().PointerUp(finger, p);
        engine_->Frame();
    }
    EventSystem& events() { return *EventSystem::current(); }

    std::unique_ptr<Engine> engine_;
    Canvas* canvas_ = nullptr;
};

}  // namespace uitest
