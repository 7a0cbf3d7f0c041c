// The game's number rules: short number text, stage growth, rewards, level-up experience, crafting costs,
// rounding.
//
// A static class. The currency widgets and goods texts show large numbers through ToWordString; monsters
// and bosses scale their properties with the stage level; the battle win pays its rewards and levels the
// player; the inventory and crafting screens price breaking and making armour. The designer constants are
// fields of the system record "CFG_系统" (Data_Config_System::Instance()), read anew at every call; the
// shard values per quality are fixed here. RoundType is the rounding that value changes apply.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/records/Enum_ItemQuality.h"
#include "foundation/tools/EnumNames.h"

namespace Quor::Data {

class MathHelper final {
  public:
    MathHelper() = delete;

    // How a value-change result is rounded: not at all, to nearest (halves to even), down or up.
    enum class RoundType : std::uint8_t { Origin = 0, Round = 1, Floor = 2, Ceil = 3 };

    friend constexpr auto QuorEnumMembers(RoundType) {
        return std::array{QUOR_ENUM_MEMBER(RoundType, Origin), QUOR_ENUM_MEMBER(RoundType, Round),
                          QUOR_ENUM_MEMBER(RoundType, Floor), QUOR_ENUM_MEMBER(RoundType, Ceil)};
    }

    // ---- Rounding ----
    // The value rounded by `roundType`; Origin (and any value outside the enumeration) keeps it.
    static float Round(float value, RoundType roundType);
    // The nearest whole number, halves to the even neighbour (2.5 → 2, 3.5 → 4, −2.5 → −2).
    static double RoundHalfToEven(double value);
    // Rounded to `digits` decimals, halves to even, the way the value is scaled, rounded and scaled back.
    static double RoundHalfToEven(double value, int digits);

    // ---- Short number text ----
    // Below 10,000 (negatives included) the plain digits; else 万 or 亿 with up to two cut decimals.
    static std::string ToWordString(int number);
    static std::string ToWordString(std::int64_t number);

    // ---- Stage growth (double precision powers) ----
    static float Get_MonsterHealth(float baseValue, int stageLevel);
    static float Get_MonsterAtkDef(float baseValue, int stageLevel);
    static float Get_BossHealth(float baseValue, int stageLevel);
    static float Get_BossAtkDef(float baseValue, int stageLevel);

    // ---- Rewards and levelling (single precision powers, rounded up) ----
    static std::int64_t GetExp_BattleWin(int stageLevel);
    // Varies by a fresh factor 1 + u, u uniform in [−0.1, 0.1], at every call.
    static std::int64_t GetGold_BattleWin(int stageLevel);
    static int GetArmorCount_BattleWin(int stageLevel);
    // Experience needed to leave `playerLevel`: 2,000,000 from level 100, else the stage-win experience of
    // that level × (level + 1).
    static std::int64_t GetExp_LevelUp(int playerLevel);

    // ---- Crafting amounts: multiples of the break value 10, 15, 30, 50, 1000 (white to orange) ----
    // A quality of 5 or more raises NotImplementedError.
    static int Get高能碎片_ArmorBreak(Enum_ItemQuality::Enum quality);
    static int Get高能碎片_ArmorTransform(Enum_ItemQuality::Enum quality);
    static int Get高能碎片_ArmorUpgrade(Enum_ItemQuality::Enum quality);
    static int Get高能碎片_ArmorMake(Enum_ItemQuality::Enum quality);
    static int GetGold_ArmorExtract(Enum_ItemQuality::Enum quality);
    static int GetGold_ArmorTransform(Enum_ItemQuality::Enum quality);
    static int GetGold_ArmorUpgrade(Enum_ItemQuality::Enum quality);
    static int GetGold_ArmorMake(Enum_ItemQuality::Enum quality);

    // The experience level at which GetExp_LevelUp stops growing, and what it asks from there on.
    static constexpr int kMaxExpLevel = 100;
    static constexpr std::int64_t kExpFromMaxLevel = 2000000;
};

}  // namespace Quor::Data
