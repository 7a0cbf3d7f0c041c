// The battle service as the game root sees it: the three loadouts and their set-up when "Game" wakes.
//
// One instance, owned by `GameManager` and made on first access by FoundationToBattle's maker, so the
// battle layer can supply its own class. That class keeps the main, skill-demonstration and tutorial loadouts
// and the current one, and its Initial points the current loadout at the main one, reads the player's
// level and subscribes the main loadout's property rebuild to the level event. Here the operations do
// nothing and the tutorial loadout keeps its authored stage level.
#pragma once

namespace Quor {

class BattleHandler {
  public:
    BattleHandler() = default;
    virtual ~BattleHandler() = default;
    BattleHandler(const BattleHandler&) = delete;
    BattleHandler& operator=(const BattleHandler&) = delete;

    // Last step of the game root's wake, after the save stores are loaded.
    virtual void Initial() {}

    // The stage level of the tutorial loadout (`m_tutorialInfo.StageLevel`), with which the game root
    // starts the tutorial battle.
    virtual int TutorialStageLevel() const { return 10; }
};

}  // namespace Quor
