// The steps of the first-run tutorial, the payload of the game-wide tutorial-step event.
//
// The tutorial loadout (`BattleInfo_Tutorial`, battle layer) names this type as its nested
// `TutorialStep`; it lives here because the event hub carries it. Raisers sit in the player's controls,
// the HUD's skill buttons and the battle flow; only the tutorial script listens.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/tools/EnumNames.h"

namespace Quor {

enum class TutorialStep : std::int32_t {
    问候语1 = 0,
    问候语2 = 1,
    尝试移动 = 2,
    尝试冲刺 = 3,
    提示冲刺次数上限 = 4,
    提示语1 = 5,
    尝试拖拽释放技能 = 6,
    尝试双击释放技能 = 7,
    尝试开启自动技能 = 8,
    提示语2 = 9,
    击杀一只怪物 = 10,
    提示语3 = 11,
    击杀一只精英怪 = 12,
    提示语4 = 13,
    挑战开始 = 14,
    新手引导通关 = 15,
};

constexpr auto QuorEnumMembers(TutorialStep) {
    return std::array{
        QUOR_ENUM_MEMBER(TutorialStep, 问候语1),          QUOR_ENUM_MEMBER(TutorialStep, 问候语2),
        QUOR_ENUM_MEMBER(TutorialStep, 尝试移动),         QUOR_ENUM_MEMBER(TutorialStep, 尝试冲刺),
        QUOR_ENUM_MEMBER(TutorialStep, 提示冲刺次数上限), QUOR_ENUM_MEMBER(TutorialStep, 提示语1),
        QUOR_ENUM_MEMBER(TutorialStep, 尝试拖拽释放技能), QUOR_ENUM_MEMBER(TutorialStep, 尝试双击释放技能),
        QUOR_ENUM_MEMBER(TutorialStep, 尝试开启自动技能), QUOR_ENUM_MEMBER(TutorialStep, 提示语2),
        QUOR_ENUM_MEMBER(TutorialStep, 击杀一只怪物),     QUOR_ENUM_MEMBER(TutorialStep, 提示语3),
        QUOR_ENUM_MEMBER(TutorialStep, 击杀一只精英怪),   QUOR_ENUM_MEMBER(TutorialStep, 提示语4),
        QUOR_ENUM_MEMBER(TutorialStep, 挑战开始),         QUOR_ENUM_MEMBER(TutorialStep, 新手引导通关)};
}

}  // namespace Quor
