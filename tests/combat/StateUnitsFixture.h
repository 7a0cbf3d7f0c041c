// Fixture of the stack, timed and property state tests: an owner monster on team B and a player's source on
// team A on fixture units with the combat layer's real state managers, the combat seam replaced by
// `Combat` (which records what the test needs of it), and readers of the event journal.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "combat/seams/ActorToCombatImpl.h"
#include "tests/actor/ActorFixture.h"

namespace stateunitstest {

template <class Combat>
class StateUnitsTest : public actortest::ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        owner_ = MakeUnit("owner");
        source_ = MakeUnit("source", Quor::Controller_Base::ActorType::LocalPlayer,
                           Quor::ActorHelper::ActorTeam::TeamA);
    }
    // Both units alive, with their hubs written to the journal.
    void Activate() {
        owner_->Active({0, 0});
        source_->Active({1, 0});
        journal.Listen(*owner_);
        journal.Listen(*source_);
    }
    // The value-change and execute lines of the journal (ticks and health left out), then emptied.
    std::vector<std::string> Codes() {
        std::vector<std::string> codes;
        for (const std::string& line : journal.lines) {
            if (line.find(" vc ") != std::string::npos || line.find(" ex ") != std::string::npos)
                codes.push_back(line);
        }
        journal.lines.clear();
        return codes;
    }
    int Lines(const std::string& line) const {
        return static_cast<int>(std::count(journal.lines.begin(), journal.lines.end(), line));
    }

    Combat combat_;
    Quor::ScopedSeam<Quor::ActorToCombat> installed_{&combat_};
    actortest::TestUnit* owner_ = nullptr;
    actortest::TestUnit* source_ = nullptr;
};

}  // namespace stateunitstest
