// Test fixture for the game root, timed actions and pools: a fresh engine per test, and the game-wide
// static state (battle kind, hooks, time scale) put back afterwards so tests cannot see each other.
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
#include "tests/engine/core/EngineFixture.h"

namespace foundationtest {

class GameTest : public enginetest::EngineTest {
protected:
    void TearDown() override {
        if (Quor::BattleHelper::InBattle()) Quor::BattleHelper::Stop();
        Quor::BattleHelper::SetFlow({});
        Quor::UH_MainMenu::SetOpener({});
        Quor::GameManager::SetConfigLoader({});
        Quor::GameManager::SetTutorialCompleteQuery({});
        engine::Time::set_timeScale(1);
        enginetest::EngineTest::TearDown();
    }

    // A game root on its own object, awake at once. Without a tutorial hook its Start begins the
    // tutorial battle in the first frame.
    Quor::GameManager* MakeGameRoot() {
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        return root->AddComponent<Quor::GameManager>();
    }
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

}  // namespace foundationtest
