/*
 * Keeps running totals of a battle for the player's unit and turns them into text. The two Write
 * methods filter by unit and add into two maps, one split by source kind and name, the other a
 * plain total per kind. Read walks both maps and formats each entry through Line and Fill. A kind
 * that was not written since the last Clear has no entry and so no line.
 */
#include "actor/statistics/AnalysisHandler.h"

#include <cstdio>
#include <string_view>

#include "actor/seams/ActorToCombat.h"
#include "actor/unit/Controller_Base.h"
#include "data/items/Slot_Handler_Armor.h"
#include "foundation/tools/StringHelper.h"

namespace Quor {
namespace {

using FromPlayer = AnalysisHandler::AnalysisType_FromPlayer;
using ToPlayer = AnalysisHandler::AnalysisType_ToPlayer;
using SourceType = AnalysisHandler::AnalysisItem_FromPlayer::SourceType;

// The line of each kind, in kind order; "{0:f0}" and "{0:f1}" stand for the total with 0 or 1 decimals.
constexpr std::array<std::string_view, AnalysisHandler::kFromPlayerCount> kFromPlayerLines = {
    "●您一共击杀了{0:f0}个单位",           "●您一共对目标造成了{0:f0}点生命伤害",
    "●您一共对目标造成了{0:f0}点能量伤害", "●您一共对目标恢复了{0:f0}点生命值",
    "●您一共对目标恢复了{0:f0}点能量值",   "●您一共对目标使用了{0:f0}层屏障",
    "●您一共对目标使用了{0:f0}层净化",     "●您一共对目标使用了{0:f0}层抵御",
    "●您一共对目标使用了{0:f0}层吸血",     "●您一共对目标使用了{0:f0}层反伤",
    "●您一共对目标使用了{0:f0}层中毒",     "●您一共对目标使用了{0:f0}层出血",
    "●您一共对目标使用了{0:f1}秒无敌",     "●您一共对目标使用了{0:f1}秒霸体",
    "●您一共对目标使用了{0:f1}秒眩晕",     "●您一共对目标使用了{0:f1}秒嘲讽",
    "●您一共对目标使用了{0:f1}秒魅惑",     "●您一共对目标使用了{0:f1}秒缴械",
    "●您一共对目标使用了{0:f1}秒沉默",     "●您一共对目标使用了{0:f1}秒禁锢",
};
// Indexed by the kind's number, so a line's place must match the enum. A table with too few lines
// still compiles and ends in empty texts, on which Fill's substr throws std::out_of_range.
constexpr std::array<std::string_view, AnalysisHandler::kToPlayerCount> kToPlayerLines = {
    "●您一共冲刺了{0:f0}次",
    "●您一共传送了{0:f0}次",
    "●您一共召唤了{0:f0}只召唤物",
    "●您一共生成了{0:f0}个生成物",
    "●您一共使用普通攻击恢复了{0:f0}点能量",
    "●您一共使用技能消耗了{0:f0}点能量",
    "●您一共使用技能消耗了{0:f0}点生命",
    "●您一共被击退了{0:f0}次",
    "●您一共被拉近了{0:f0}次",
    "●您一共被打断了{0:f0}次技能吟唱",
    "●您一共受到了{0:f0}点生命伤害",
    "●您一共受到了{0:f0}点能量伤害",
    "●您一共得到了{0:f0}点生命恢复",
    "●您一共得到了{0:f0}点能量恢复",
    "●您一共溢出了{0:f0}点生命",
    "●您一共溢出了{0:f0}点能量",
    "●您一共获得了{0:f0}层屏障",
    "●您一共获得了{0:f0}层净化",
    "●您一共获得了{0:f0}层抵御",
    "●您一共获得了{0:f0}层吸血",
    "●您一共获得了{0:f0}层反伤",
    "●您一共受到了{0:f0}层中毒",
    "●您一共受到了{0:f0}层出血",
    "●您一共获得了{0:f1}秒无敌",
    "●您一共获得了{0:f1}秒霸体",
    "●您一共受到了{0:f1}秒眩晕",
    "●您一共受到了{0:f1}秒嘲讽",
    "●您一共受到了{0:f1}秒魅惑",
    "●您一共受到了{0:f1}秒缴械",
    "●您一共受到了{0:f1}秒沉默",
    "●您一共受到了{0:f1}秒禁锢",
};

// The detail line of each source kind, in the order Read writes them; "{0}" stands for the sum.
struct SourceLine {
    SourceType sourceType;
    std::string_view text;
};
// This order, not the enum's, decides the order of the detail lines: 无来源 has the value 0 yet comes
// last.
constexpr std::array<SourceLine, 4> kSourceLines = {{
    {SourceType::技能, "*其中来自技能的有{0}"},
    {SourceType::装备, "*其中来自装备的有{0}"},
    {SourceType::生成物, "*其中来自生成物的有{0}"},
    {SourceType::无来源, "*其中无来源的有{0}"},
}};

constexpr std::string_view kLineEnd = "\r\n";

// Any `decimals` other than 0 gives one digit. A finite float has at most 39 digits before the
// point, so 64 bytes also hold the sign, the fraction and the terminator.
std::string Fixed(float value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, decimals == 0 ? "%.0f" : "%.1f", static_cast<double>(value));
    return buffer;
}

// `text` with its one placeholder ("{0}", "{0:f0}" or "{0:f1}") replaced by `value`; a bare "{0}" takes
// `decimals`.
std::string Fill(std::string_view text, float value, int decimals) {
    // With "*其中来自技能的有{0}", the value 12.34 and `decimals` 1, the placeholder is bare, so the
    // argument stands and the line ends in 12.3. A placeholder with its own format overrides the
    // argument.
    const std::size_t open = text.find("{0");
    const std::size_t close = text.find('}', open);
    const std::string_view placeholder = text.substr(open, close + 1 - open);
    if (placeholder == "{0:f1}") decimals = 1;
    if (placeholder == "{0:f0}") decimals = 0;
    std::string line(text.substr(0, open));
    line += Fixed(value, decimals);
    line += text.substr(close + 1);
    return line;
}

// Durations (12 to 19) show one decimal in their detail lines, counts and amounts none.
int DetailDecimals(FromPlayer analysisType) {
    // Relies on the durations being the last kinds: 出血 (11) gives 0 decimals, 无敌 (12) gives 1. A
    // count added after 19 would be shown as a duration.
    return static_cast<int>(analysisType) >= static_cast<int>(FromPlayer::玩家对目标使用无敌的持续时间) ? 1
                                                                                                        : 0;
}

// Judged by the unit's type and not by its team, so a change of team does not alter what is
// counted.
bool IsPlayer(const Controller_Base& unit) {
    return unit._ActorType() == Controller_Base::ActorType::LocalPlayer;
}

}  // namespace

float AnalysisHandler::AnalysisItem_FromPlayer::Sum() const {
    float sum = 0;
    m_tripleDict.Foreach([&sum](SourceType, const std::string&, float value) { sum += value; });
    return sum;
}

float AnalysisHandler::AnalysisItem_FromPlayer::Sum(SourceType sourceType) const {
    float sum = 0;
    m_tripleDict.Foreach([&sum, sourceType](SourceType kind, const std::string&, float value) {
        if (kind == sourceType) sum += value;
    });
    return sum;
}

void AnalysisHandler::Clear() {
    m_dict_fromPlayer.clear();
    m_dict_toPlayer.clear();
}

void AnalysisHandler::Write_FromPlayer(AnalysisType_FromPlayer analysisType, const Controller_Base& source,
                                       const Controller_Base& target, const ExecuteInfo::Info& info,
                                       float value) {
    // Keeps what the player's unit does to itself out of the dealt totals. Other writes are
    // dropped silently, so callers need no test of their own.
    if (!IsPlayer(source) || IsPlayer(target)) return;
    SourceType sourceType = SourceType::无来源;
    std::string sourceName = "无";
    // The first source found wins, so a value enters the totals once even when the record names
    // both a skill and an armour piece.
    if (info.m_data_skill != nullptr) {
        sourceType = SourceType::技能;
        sourceName = ActorToCombat::Get().SkillName(*info.m_data_skill);
    } else if (info.m_slot_handler_armor != nullptr) {
        sourceType = SourceType::装备;
        sourceName = info.m_slot_handler_armor->Data_Armor().m_name;
    } else if (info.m_generaterHandler != nullptr) {
        sourceType = SourceType::生成物;
        sourceName = ActorToCombat::Get().GeneraterDataName(*info.m_generaterHandler);
    }
    // The kind's entry is made on its first write, even for a value of 0, and from then on Read
    // prints a line for it.
    auto& dictionary = m_dict_fromPlayer[analysisType].m_tripleDict;
    float total = 0;
    dictionary.TryGetValue(sourceType, sourceName, total);
    // Values of the same source kind and name share one total: 30 and then 12 from one skill are
    // kept as 42.
    dictionary.AddOrSet(sourceType, sourceName, total + value);
}

void AnalysisHandler::Write_ToPlayer(AnalysisType_ToPlayer analysisType, const Controller_Base& target,
                                     float value) {
    if (!IsPlayer(target)) return;
    // A kind not yet in the map starts at 0, because operator[] value-initialises the float.
    m_dict_toPlayer[analysisType] += value;
}

std::string AnalysisHandler::Line(AnalysisType_FromPlayer analysisType, float total) {
    // A kind outside the table throws through at(). The 0 passed here has no effect, since each
    // table line carries its own format.
    return Fill(kFromPlayerLines.at(static_cast<std::size_t>(analysisType)), total, 0);
}

std::string AnalysisHandler::Line(AnalysisType_ToPlayer analysisType, float total) {
    return Fill(kToPlayerLines.at(static_cast<std::size_t>(analysisType)), total, 0);
}

std::string AnalysisHandler::Read() const {
    Tools::StringHelper::Builder text = Tools::StringHelper::Get();
    // Maps keep their keys in kind order, which is the order of the text.
    for (const auto& [analysisType, item] : m_dict_fromPlayer) {
        // Every kind's line ends with its line break, also for a sum of 0, so that the next line starts on
        // a line of its own.
        *text += Line(analysisType, item.Sum());
        *text += kLineEnd;
        for (const SourceLine& sourceLine : kSourceLines) {
            const float sum = item.Sum(sourceLine.sourceType);
            // The main line is printed whatever the sum, a detail line only for a share above 0:
            // 30 from skills and 12 without a source give 42, then 30, then 12.
            if (sum <= 0) continue;
            *text += Fill(sourceLine.text, sum, DetailDecimals(analysisType));
            *text += kLineEnd;
        }
    }
    for (const auto& [analysisType, total] : m_dict_toPlayer) {
        *text += Line(analysisType, total);
        *text += kLineEnd;
    }
    // The builder is moved away here, so nothing may be added to `text` after this.
    return Tools::StringHelper::ToString(std::move(text));
}

}  // namespace Quor
