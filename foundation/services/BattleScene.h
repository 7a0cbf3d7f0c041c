// The battle kinds: which battle runs, or none, as the game root, saving and casual points read it.
//
// `BattleHelper::BattleScene()` holds the running kind; 未战斗 means no battle. Kinds 1 to 3 share the
// player's own loadout, 4 and 5 have loadouts of their own. The names are the designer-facing members.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/tools/EnumNames.h"

namespace Quor {

enum class BattleScene : std::uint8_t {
    未战斗 = 0,
    试炼秘境 = 1,
    实战模拟 = 2,
    训练测试 = 3,
    技能演示 = 4,
    新手引导 = 5,
};

constexpr auto QuorEnumMembers(BattleScene) {
    return std::array{QUOR_ENUM_MEMBER(BattleScene, 未战斗),   QUOR_ENUM_MEMBER(BattleScene, 试炼秘境),
                      QUOR_ENUM_MEMBER(BattleScene, 实战模拟), QUOR_ENUM_MEMBER(BattleScene, 训练测试),
                      QUOR_ENUM_MEMBER(BattleScene, 技能演示), QUOR_ENUM_MEMBER(BattleScene, 新手引导)};
}

}  // namespace Quor
