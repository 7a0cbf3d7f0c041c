// Test fixture for the game root, timed actions and pools: a fresh engine per test, fakes of the later
// layers the foundation calls (installed for the test's life, see SeamFakes.h), a game root whose own
// services the test may replace, and the game-wide static state (battle kind, time scale) put back
// afterwards so tests cannot see each other.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/services/UH_MainMenu.h"
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/foundation/QuietServices.h"
#include "tests/support/foundation/SeamFakes.h"

namespace quor::test {

class GameTest : public EngineTest {
  protected:
    void TearDown() override {
        if (Quor::BattleHelper::InBattle()) Quor::BattleHelper::Stop();
        engine::Time::set_timeScale(1);
        EngineTest::TearDown();
    }

    // A game root on its own object, awake at once, making its own services with `services`. Unless the
    // test says the tutorial is complete (seams.data.tutorialComplete) its Start begins the tutorial battle
    // in the first frame.
    Quor::GameManager* MakeGameRoot() {
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        return root->AddComponent<TestGameRoot>(&services);
    }

    // A game root for tests that need its ticks and its saving service only: canvas roots, music, clock and
    // casual points set nothing up, and the tutorial counts as done.
    Quor::GameManager* MakeQuietGameRoot() {
        seams.data.tutorialComplete = true;
        MakeQuiet(services.rootHandler);
        MakeQuiet(services.audioHandler);
        MakeQuiet(services.timeHandler);
        MakeQuiet(services.casualPointHandler);
        return MakeGameRoot();
    }

    FoundationSeams seams;
    OwnServiceMakers services;
};

// Records its own per-frame calls into a shared journal.
class Probe : public engine::Component {
  public:
    explicit Probe(std::vector<std::string>* journal) : m_journal(journal) {}
    void Update() override { m_journal->push_back("probe.Update"); }
    void LateUpdate() override { m_journal->push_back("probe.LateUpdate"); }

  private:
    std::vector<std::string>* m_journal;
};

}  // namespace quor::test
