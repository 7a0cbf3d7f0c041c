// The battle service: the three loadouts and which one is in use.
//
// One instance, the game root's (GameManager::BattleHandler, made by FoundationToBattle's maker), for the
// whole run of the scene "Game". The constructor makes the main, skill-demonstration and tutorial loadouts
// in this order; the current loadout is the main one until a battle of kind 4 or 5 points it elsewhere
// (and that battle's stop points it back). Initial, the last step of the game root's wake: current loadout
// main, its level from the local-data store, the build-page store's current page pushed into it, the
// player-level event subscribed to rebuild the player from the main loadout, and one rebuild now. Main
// thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "battle/loadout/BattleInfo_Base.h"
#include "battle/loadout/BattleInfo_Tutorial.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

enum class BattleInfoType : std::uint8_t { Main = 0, SkillTest = 1, Tutorial = 2 };
constexpr auto QuorEnumMembers(BattleInfoType) {
    return std::array{QUOR_ENUM_MEMBER(BattleInfoType, Main), QUOR_ENUM_MEMBER(BattleInfoType, SkillTest),
                      QUOR_ENUM_MEMBER(BattleInfoType, Tutorial)};
}

class BattleHandler {
  public:
    BattleHandler();
    ~BattleHandler();
    BattleHandler(const BattleHandler&) = delete;
    BattleHandler& operator=(const BattleHandler&) = delete;

    // The game root's wake step (see above).
    void Initial();

    // The game root's battle service once its Initial has run (null before, and once it is gone): the main
    // loadout's level counts as the player's level only from then on.
    static BattleHandler* Ready();

    BattleInfo_Base& CurrentInfo() const { return *m_currentInfo; }
    BattleInfoType CurrentInfoType() const { return m_currentInfoType; }
    // Stores the kind and points CurrentInfo at its loadout; a value outside BattleInfoType raises
    // Data::NotImplementedError (and changes nothing).
    void set_CurrentInfoType(BattleInfoType value);

    // The stage level of the tutorial loadout, at which the game root starts the tutorial battle.
    int TutorialStageLevel() const { return m_tutorialInfo->StageLevel; }

    std::unique_ptr<BattleInfo_Main> m_mainInfo;
    std::unique_ptr<BattleInfo_SkillTest> m_skillTestInfo;
    std::unique_ptr<BattleInfo_Tutorial> m_tutorialInfo;
    BattleInfo_Base* m_currentInfo = nullptr;
    BattleInfoType m_currentInfoType = BattleInfoType::Main;
};

}  // namespace Quor
