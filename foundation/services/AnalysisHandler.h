// The battle statistics service as the game root sees it: its two statistics maps.
//
// One instance, owned by `GameManager` and made on first access by FoundationToBattle's maker, so the
// battle layer can supply its own class, which totals what the player's actor suffered and dealt in a battle.
// Here it records nothing.
#pragma once

namespace Quor {

class AnalysisHandler {
  public:
    AnalysisHandler() = default;
    virtual ~AnalysisHandler() = default;
    AnalysisHandler(const AnalysisHandler&) = delete;
    AnalysisHandler& operator=(const AnalysisHandler&) = delete;
};

}  // namespace Quor
