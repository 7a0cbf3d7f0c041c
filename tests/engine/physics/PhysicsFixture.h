// A fresh engine with the game's layers configured, and helpers to place circle colliders that
// record the trigger calls they receive.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/engine/EngineFixture.h"

namespace physicstest {

// Writes "<own object> enter|exit <other object>" for every call, then runs the optional hooks.
class Recorder : public engine::Component, public engine::ITriggerHandler2D {
  public:
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        log_->push_back(gameObject()->name() + " enter " + other.gameObject()->name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(engine::Collider2D& other) override {
        log_->push_back(gameObject()->name() + " exit " + other.gameObject()->name());
        if (onExit) onExit(other);
    }
    std::function<void(engine::Collider2D&)> onEnter, onExit;

  private:
    std::vector<std::string>* log_;
};

class PhysicsTest : public quor::test::EngineTest {
  protected:
    void SetUp() override {
        quor::test::EngineTest::SetUp();
        engine::LayerMask::ResetToDefaults();
        physics_ = &engine::Physics2D::Instance();
        ASSERT_TRUE(physics_->ConfigureGameLayers());
    }
    void TearDown() override {
        quor::test::EngineTest::TearDown();
        engine::LayerMask::ResetToDefaults();
    }

    static int L(const char* name) { return engine::LayerMask::NameToLayer(name); }

    // A UI object at `pos` with a circle collider and a recorder.
    engine::CircleCollider2D* Circle(const std::string& name, engine::Vector2 pos, float radius,
                                     const char* layer, bool trigger, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::CreateUI(name, parent);
        go->rectTransform()->set_anchoredPosition(pos);
        go->set_layer(L(layer));
        auto* c = go->AddComponent<engine::CircleCollider2D>(radius, trigger);
        recorders_.push_back(go->AddComponent<Recorder>(&log_));
        return c;
    }
    static void MoveTo(engine::Collider2D* c, engine::Vector2 pos) {
        c->transform()->set_anchoredPosition(pos);
    }
    // The calls logged since the last look, then forgets them.
    std::vector<std::string> Take() {
        auto out = std::move(log_);
        log_.clear();
        return out;
    }

    engine::Physics2D* physics_ = nullptr;
    std::vector<std::string> log_;
    std::vector<Recorder*> recorders_;
};

}  // namespace physicstest
