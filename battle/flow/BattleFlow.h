// The battle layer's part of a battle's control: what BattleHelper's start, stop, restart, pause,
// continue, win and loss do above the foundation, and the main stages' win rewards.
//
// Static, main thread only. BattleHelper (foundation) records the kind and level, ends the battle's timed
// actions and tick listeners and saves after a win; it reaches these through FoundationToBattle
// (FoundationToBattleImpl). The steps here set the loadout, music, HUD, map, statistics, spawning, the
// player and camera at the start; close and restore them at the stop; open the HUD's child pages; and pay
// a main-stage win: clear time, stage unlock, casual-point multiplier, gold, experience with levels,
// extractors and armour pieces (auto-broken ones as shards) shown on the win page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/services/BattleScene.h"

namespace Quor {

namespace Data {
class Slot_Handler_Armor;
}  // namespace Data

class BattleFlow final {
  public:
    BattleFlow() = delete;

    // The battle timer's start value, in seconds (the spawning service's GameTimer starts here).
    static constexpr float kBattleTime = 300;
    // The level-up animation of the win page: one tween per level passed, a pause between levels, and
    // the last tween to the remaining experience.
    static constexpr float kLevelTweenSeconds = 0.8f;
    static constexpr float kLevelPauseSeconds = 0.2f;
    static constexpr float kLastTweenSeconds = 0.5f;

    // BattleHelper::Start after the kind and level are recorded: by kind the music, loadout and HUD (the
    // tutorial's first step); the map shown without dragging; statistics cleared; the player placed at the
    // map centre with its abilities and the follow camera (kinds 1, 2, 3, 5); spawning prepared (and
    // started in kinds 1 and 2) around the placed player.
    static void Start(BattleScene battleScene, int stageLevel);
    // BattleHelper::Stop after the kind is cleared: HUD closed; by the ended kind the menu music, the map
    // hidden (or draggable after a free test), the loadout back to the main one, and the setup screen or
    // the main menu reopened; camera and spawning closed.
    static void Stop(BattleScene endedScene);
    // After the stop of a restart: the setup screen's GameStart of kinds 1 to 3; nothing for others.
    static void Restart(BattleScene endedScene);
    // The HUD's pause page, opened (time scale 0) and closed (time scale 1).
    static void OpenPausePage();
    static void ClosePausePage();
    // By the running kind: 1 the main-stage win, 2 the pause page, 5 the tutorial's last step; else nothing.
    static void Win();
    // By the running kind: 1 the loss page, 2 and 3 the pause page; else nothing.
    static void Lose();

    // ---- The main-stage win's rules ----
    // Whole seconds the stage took: ceil(kBattleTime − remaining), at least 0.
    static int ClearSeconds(float remainingTimer);
    // "战斗用时：mm:ss" of those seconds.
    static std::string ClearTimeText(float remainingTimer);
    // Experience `gain` added at `level` with `exp` gathered: each level's need (GetExp_LevelUp) met in
    // full raises the level and starts again at 0; what is left stays as experience.
    struct ExpResult {
        int level = 1;
        std::int64_t exp = 0;
    };
    static ExpResult GainExp(int level, std::int64_t exp, std::int64_t gain);

    // What the latest main-stage win paid, for the win page and for checking.
    struct WinRewards {
        int repeats = 0;  // casual points spent + 1
        std::int64_t gold = 0;
        std::int64_t exp = 0;
        int levelBefore = 1;
        int levelAfter = 1;
        std::int64_t expBefore = 0;
        std::int64_t expAfter = 0;
        int extractors = 0;
        std::int64_t shards = 0;
        // The listed pieces, best quality first (auto-broken pieces are not among them).
        std::vector<std::shared_ptr<Data::Slot_Handler_Armor>> pieces;
    };
    static const WinRewards& LastWinRewards();
};

}  // namespace Quor
