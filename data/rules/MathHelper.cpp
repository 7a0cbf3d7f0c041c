/*
 * Computes rounding, short number text, stage growth, rewards and crafting amounts, keeping no
 * state of its own. Growth and reward methods raise a configured multiple to stageLevel - 1, so
 * stage 1 applies no growth. Level-up cost reuses the battle-win experience, and the crafting
 * methods scale one table of quality values, so changing either base moves everything derived from
 * it.
 */
#include "data/rules/MathHelper.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/records/Data_Config_System.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/Random.h"

namespace Quor::Data {
namespace {

// The shard value of a piece by quality, the base of every break and crafting amount.
int BreakValue(const char* operation, Enum_ItemQuality::Enum quality) {
    switch (quality) {
        case Enum_ItemQuality::Enum::白色:
            return 10;
        case Enum_ItemQuality::Enum::绿色:
            return 15;
        case Enum_ItemQuality::Enum::蓝色:
            return 30;
        case Enum_ItemQuality::Enum::紫色:
            return 50;
        case Enum_ItemQuality::Enum::橙色:
            return 1000;
    }
    // Reached only by a value outside the five cases; operation puts the calling method's name in
    // the message.
    throw NotImplementedError(std::string("<") + operation +
                              "> error,reason:quality cannot match,the type is " +
                              std::to_string(static_cast<int>(quality)) + ".");
}

// base × multiple^exponent, the power taken in double precision and the product converted to float.
float GrowDouble(float baseValue, float multiple, int exponent) {
    return static_cast<float>(static_cast<double>(baseValue) *
                              std::pow(static_cast<double>(multiple), static_cast<double>(exponent)));
}

// multiple^exponent in single precision (a double power converted to float, as the game's float power is).
float PowFloat(float multiple, int exponent) {
    return static_cast<float>(std::pow(static_cast<double>(multiple), static_cast<double>(exponent)));
}

// "{w}.{a}{b}<unit>", "{w}.{a}<unit>" or "{w}<unit>", the decimals cut, not rounded.
std::string ShortText(std::int64_t whole, std::int64_t first, std::int64_t second, const char* unit) {
    std::string text = std::to_string(whole);
    // Testing second first keeps an inner zero: first 0 and second 5 give ".05", while first 5 and
    // second 0 give ".5".
    if (second != 0) {
        text += "." + std::to_string(first) + std::to_string(second);
    } else if (first != 0) {
        text += "." + std::to_string(first);
    }
    return text + unit;
}

}  // namespace

float MathHelper::Round(float value, RoundType roundType) {
    switch (roundType) {
        case RoundType::Origin:
            return value;
        case RoundType::Round:
            return static_cast<float>(RoundHalfToEven(value));
        case RoundType::Floor:
            return std::floor(value);
        case RoundType::Ceil:
            return std::ceil(value);
    }
    return value;
}

double MathHelper::RoundHalfToEven(double value) {
    // Infinity minus its own floor is not-a-number, so non-finite values return before the
    // subtraction.
    if (!std::isfinite(value)) return value;
    const double lower = std::floor(value);
    const double rest = value - lower;
    if (rest > 0.5) return lower + 1.0;
    if (rest < 0.5) return lower;
    // Exactly half remains here, and the even neighbour wins. For -2.5 lower is -3, which is odd,
    // so the result is -2; for 2.5 lower is 2 and stays.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

double MathHelper::RoundHalfToEven(double value, int digits) {
    // With digits 2, 1.234 becomes 123.4, then 123, then 1.23.
    const double scale = std::pow(10.0, digits);
    return RoundHalfToEven(value * scale) / scale;
}

std::string MathHelper::ToWordString(int number) {
    return ToWordString(static_cast<std::int64_t>(number));
}

std::string MathHelper::ToWordString(std::int64_t number) {
    constexpr std::int64_t kWan = 10000;
    constexpr std::int64_t kYi = 100000000;
    if (number < kWan) return std::to_string(number);
    // 12345 gives 1, 2 and 3, so 1.23万. Because digits are cut, 99,999,999 reads 9999.99万 and
    // never rounds up into the next unit.
    if (number < kYi) return ShortText(number / kWan, (number / 1000) % 10, (number / 100) % 10, "万");
    return ShortText(number / kYi, (number / 10000000) % 10, (number / 1000000) % 10, "亿");
}

float MathHelper::Get_MonsterHealth(float baseValue, int stageLevel) {
    return GrowDouble(baseValue, Data_Config_System::Instance().m_monsterHealth_multiple, stageLevel - 1);
}

float MathHelper::Get_MonsterAtkDef(float baseValue, int stageLevel) {
    const Data_Config_System& config = Data_Config_System::Instance();
    // Attack and defence stop growing at the configured stage, while health has no such cap. With
    // a cap of 50, stage 80 still uses exponent 49.
    const int level = std::min(stageLevel, static_cast<int>(config.m_atkDefUpgrade_maxStageLevel));
    return GrowDouble(baseValue, config.m_monsterAtkDef_multiple, level - 1);
}

float MathHelper::Get_BossHealth(float baseValue, int stageLevel) {
    return GrowDouble(baseValue, Data_Config_System::Instance().m_bossHealth_multiple, stageLevel - 1);
}

float MathHelper::Get_BossAtkDef(float baseValue, int stageLevel) {
    const Data_Config_System& config = Data_Config_System::Instance();
    // Bosses share the monsters' stage cap but grow by their own multiple.
    const int level = std::min(stageLevel, static_cast<int>(config.m_atkDefUpgrade_maxStageLevel));
    return GrowDouble(baseValue, config.m_bossAtkDef_multiple, level - 1);
}

std::int64_t MathHelper::GetExp_BattleWin(int stageLevel) {
    const Data_Config_System& config = Data_Config_System::Instance();
    // The power is already rounded to float before the multiplication. Doing it all in double
    // could move a product across a whole number and change what ceil returns.
    const float exp =
        PowFloat(config.m_prizeMultiply, stageLevel - 1) * static_cast<float>(config.m_prize_exp);
    return static_cast<std::int64_t>(std::ceil(exp));
}

std::int64_t MathHelper::GetGold_BattleWin(int stageLevel) {
    const Data_Config_System& config = Data_Config_System::Instance();
    // A prize of 100 at stage 1 lands between about 90 and 110. A caller that both shows and pays
    // the amount must keep one result, since a second call draws again.
    const float factor = 1.0f + engine::Random::Range(-0.1f, 0.1f);
    const float gold =
        PowFloat(config.m_prizeMultiply, stageLevel - 1) * static_cast<float>(config.m_prize_gold) * factor;
    return static_cast<std::int64_t>(std::ceil(gold));
}

int MathHelper::GetArmorCount_BattleWin(int stageLevel) {
    const Data_Config_System& config = Data_Config_System::Instance();
    const float count =
        PowFloat(config.m_prizeMultiply, stageLevel - 1) * static_cast<float>(config.m_prize_armorCount);
    // Any fraction adds a whole piece: 2.1 becomes 3.
    return static_cast<int>(std::ceil(count));
}

std::int64_t MathHelper::GetExp_LevelUp(int playerLevel) {
    // This test comes first, so from the maximum level on the configured prize values no longer
    // matter.
    if (playerLevel >= kMaxExpLevel) return kExpFromMaxLevel;
    // The player level stands in for the stage level, so tuning the experience prize also shifts
    // level-up costs. The reward is rounded up before it is multiplied: 100.2 at level 3 gives 101
    // × 4 = 404.
    return GetExp_BattleWin(playerLevel) * static_cast<std::int64_t>(playerLevel + 1);
}

int MathHelper::Get高能碎片_ArmorBreak(Enum_ItemQuality::Enum quality) {
    // Shard amounts use the factors 1, 5, 10 and 20, so a blue piece gives 30, 150, 300 and 600.
    return BreakValue("Get高能碎片_ArmorBreak", quality);
}
int MathHelper::Get高能碎片_ArmorTransform(Enum_ItemQuality::Enum quality) {
    return BreakValue("Get高能碎片_ArmorTransform", quality) * 5;
}
int MathHelper::Get高能碎片_ArmorUpgrade(Enum_ItemQuality::Enum quality) {
    return BreakValue("Get高能碎片_ArmorUpgrade", quality) * 10;
}
int MathHelper::Get高能碎片_ArmorMake(Enum_ItemQuality::Enum quality) {
    return BreakValue("Get高能碎片_ArmorMake", quality) * 20;
}
int MathHelper::GetGold_ArmorExtract(Enum_ItemQuality::Enum quality) {
    // Gold amounts use the factors 10, 50, 100 and 200, so a blue piece gives 300, 1500, 3000 and
    // 6000.
    return BreakValue("GetGold_ArmorExtract", quality) * 10;
}
int MathHelper::GetGold_ArmorTransform(Enum_ItemQuality::Enum quality) {
    return BreakValue("GetGold_ArmorTransform", quality) * 50;
}
int MathHelper::GetGold_ArmorUpgrade(Enum_ItemQuality::Enum quality) {
    return BreakValue("GetGold_ArmorUpgrade", quality) * 100;
}
int MathHelper::GetGold_ArmorMake(Enum_ItemQuality::Enum quality) {
    return BreakValue("GetGold_ArmorMake", quality) * 200;
}

}  // namespace Quor::Data
