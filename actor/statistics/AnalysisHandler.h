// The battle statistics: what the player's unit dealt to others and what happened to it during one battle.
//
// One instance, owned by the game root and reached as GameManager::AnalysisHandler(); the battle start
// clears it. What the player's unit dealt (kills, damage, healing, states given) is split by the source of
// the effect: a skill, an armour piece, a generated object or none, each under a name; what it suffered or
// did (dashes, summons, costs, damage and healing received, overflow, states received) is one total per
// kind. The unit's roads, motion and summons, the combat steps and states write it, the battle HUD's
// statistics button shows Read. It lives in the actor layer because it is the lowest that knows the unit
// and the execute record; the skill's name and the generated object's data name come through
// ActorToCombat. The totals of a battle stay readable until the next start. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "actor/events/ExecuteInfo.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/TripleDictionary.h"

namespace Quor {

class Controller_Base;

class AnalysisHandler {
  public:
    // What the player's unit dealt to others. Kinds 0 to 11 are counts and amounts, 12 to 19 seconds.
    enum class AnalysisType_FromPlayer : std::uint8_t {
        玩家击杀的角色数量 = 0,
        玩家对目标造成的生命伤害值 = 1,
        玩家对目标造成的能量伤害值 = 2,
        玩家对目标生命释放的恢复值 = 3,
        玩家对目标能量释放的恢复值 = 4,
        玩家对目标使用屏障的层数 = 5,
        玩家对目标使用净化的层数 = 6,
        玩家对目标使用抵御的层数 = 7,
        玩家对目标使用吸血的层数 = 8,
        玩家对目标使用反伤的层数 = 9,
        玩家对目标使用中毒的层数 = 10,
        玩家对目标使用出血的层数 = 11,
        玩家对目标使用无敌的持续时间 = 12,
        玩家对目标使用霸体的持续时间 = 13,
        玩家对目标使用眩晕的持续时间 = 14,
        玩家对目标使用嘲讽的持续时间 = 15,
        玩家对目标使用魅惑的持续时间 = 16,
        玩家对目标使用缴械的持续时间 = 17,
        玩家对目标使用沉默的持续时间 = 18,
        玩家对目标使用禁锢的持续时间 = 19,
    };
    friend constexpr auto QuorEnumMembers(AnalysisType_FromPlayer) {
        using T = AnalysisType_FromPlayer;
        return std::array{QUOR_ENUM_MEMBER(T, 玩家击杀的角色数量),
                          QUOR_ENUM_MEMBER(T, 玩家对目标造成的生命伤害值),
                          QUOR_ENUM_MEMBER(T, 玩家对目标造成的能量伤害值),
                          QUOR_ENUM_MEMBER(T, 玩家对目标生命释放的恢复值),
                          QUOR_ENUM_MEMBER(T, 玩家对目标能量释放的恢复值),
                          QUOR_ENUM_MEMBER(T, 玩家对目标使用屏障的层数),
                          QUOR_ENUM_MEMBER(T, 玩家对目标使用净化的层数),
                          QUOR_ENUM_MEMBER(T, 玩家对目标使用抵御的层数),
                          QUOR_ENUM_MEMBER(T, 玩家对目标使用吸血的层数),
                          QUOR_ENUM_MEMBER(T, 玩家对目标使用反伤的层数),
                          QUOR_ENUM_MEMBER(T, 玩家对目标使用中毒的层数),
                          QUOR_ENUM_MEMBER(T, 玩家对目标使用出血的层数),
                          QUOR_ENUM_MEMBER(T, 玩家对目标使用无敌的持续时间),
                          QUOR_ENUM_MEMBER(T, 玩家对目标使用霸体的持续时间),
                          QUOR_ENUM_MEMBER(T, 玩家对目标使用眩晕的持续时间),
                          QUOR_ENUM_MEMBER(T, 玩家对目标使用嘲讽的持续时间),
                          QUOR_ENUM_MEMBER(T, 玩家对目标使用魅惑的持续时间),
                          QUOR_ENUM_MEMBER(T, 玩家对目标使用缴械的持续时间),
                          QUOR_ENUM_MEMBER(T, 玩家对目标使用沉默的持续时间),
                          QUOR_ENUM_MEMBER(T, 玩家对目标使用禁锢的持续时间)};
    }
    static constexpr int kFromPlayerCount = 20;

    // What the player's unit did or suffered. Kinds 23 to 30 are seconds.
    enum class AnalysisType_ToPlayer : std::uint8_t {
        玩家的冲刺次数 = 0,
        玩家的传送次数 = 1,
        玩家的召唤物数量 = 2,
        玩家的生成物数量 = 3,
        玩家普通攻击恢复的能量 = 4,
        玩家技能释放消耗的能量 = 5,
        玩家技能释放消耗的生命 = 6,
        玩家被击退的次数 = 7,
        玩家被拉近的次数 = 8,
        玩家被打断吟唱的次数 = 9,
        玩家生命受到的伤害值 = 10,
        玩家能量受到的伤害值 = 11,
        玩家生命得到的恢复值 = 12,
        玩家能量得到的恢复值 = 13,
        玩家生命溢出值 = 14,
        玩家能量溢出值 = 15,
        玩家获得屏障的层数 = 16,
        玩家获得净化的层数 = 17,
        玩家获得抵御的层数 = 18,
        玩家获得吸血的层数 = 19,
        玩家获得反伤的层数 = 20,
        玩家受到中毒的层数 = 21,
        玩家受到出血的层数 = 22,
        玩家获得无敌的持续时间 = 23,
        玩家获得霸体的持续时间 = 24,
        玩家受到眩晕的持续时间 = 25,
        玩家受到嘲讽的持续时间 = 26,
        玩家受到魅惑的持续时间 = 27,
        玩家受到缴械的持续时间 = 28,
        玩家受到沉默的持续时间 = 29,
        玩家受到禁锢的持续时间 = 30,
    };
    friend constexpr auto QuorEnumMembers(AnalysisType_ToPlayer) {
        using T = AnalysisType_ToPlayer;
        return std::array{
            QUOR_ENUM_MEMBER(T, 玩家的冲刺次数),         QUOR_ENUM_MEMBER(T, 玩家的传送次数),
            QUOR_ENUM_MEMBER(T, 玩家的召唤物数量),       QUOR_ENUM_MEMBER(T, 玩家的生成物数量),
            QUOR_ENUM_MEMBER(T, 玩家普通攻击恢复的能量), QUOR_ENUM_MEMBER(T, 玩家技能释放消耗的能量),
            QUOR_ENUM_MEMBER(T, 玩家技能释放消耗的生命), QUOR_ENUM_MEMBER(T, 玩家被击退的次数),
            QUOR_ENUM_MEMBER(T, 玩家被拉近的次数),       QUOR_ENUM_MEMBER(T, 玩家被打断吟唱的次数),
            QUOR_ENUM_MEMBER(T, 玩家生命受到的伤害值),   QUOR_ENUM_MEMBER(T, 玩家能量受到的伤害值),
            QUOR_ENUM_MEMBER(T, 玩家生命得到的恢复值),   QUOR_ENUM_MEMBER(T, 玩家能量得到的恢复值),
            QUOR_ENUM_MEMBER(T, 玩家生命溢出值),         QUOR_ENUM_MEMBER(T, 玩家能量溢出值),
            QUOR_ENUM_MEMBER(T, 玩家获得屏障的层数),     QUOR_ENUM_MEMBER(T, 玩家获得净化的层数),
            QUOR_ENUM_MEMBER(T, 玩家获得抵御的层数),     QUOR_ENUM_MEMBER(T, 玩家获得吸血的层数),
            QUOR_ENUM_MEMBER(T, 玩家获得反伤的层数),     QUOR_ENUM_MEMBER(T, 玩家受到中毒的层数),
            QUOR_ENUM_MEMBER(T, 玩家受到出血的层数),     QUOR_ENUM_MEMBER(T, 玩家获得无敌的持续时间),
            QUOR_ENUM_MEMBER(T, 玩家获得霸体的持续时间), QUOR_ENUM_MEMBER(T, 玩家受到眩晕的持续时间),
            QUOR_ENUM_MEMBER(T, 玩家受到嘲讽的持续时间), QUOR_ENUM_MEMBER(T, 玩家受到魅惑的持续时间),
            QUOR_ENUM_MEMBER(T, 玩家受到缴械的持续时间), QUOR_ENUM_MEMBER(T, 玩家受到沉默的持续时间),
            QUOR_ENUM_MEMBER(T, 玩家受到禁锢的持续时间)};
    }
    static constexpr int kToPlayerCount = 31;

    // The totals of one dealt kind, by source kind and source name.
    class AnalysisItem_FromPlayer {
      public:
        enum class SourceType : std::uint8_t { 无来源 = 0, 技能 = 1, 装备 = 2, 生成物 = 3 };
        friend constexpr auto QuorEnumMembers(SourceType) {
            return std::array{QUOR_ENUM_MEMBER(SourceType, 无来源), QUOR_ENUM_MEMBER(SourceType, 技能),
                              QUOR_ENUM_MEMBER(SourceType, 装备), QUOR_ENUM_MEMBER(SourceType, 生成物)};
        }

        // The sum over every source.
        float Sum() const;
        // The sum over every name of one source kind (0 when it has none).
        float Sum(SourceType sourceType) const;

        Tools::TripleDictionary<SourceType, std::string, float> m_tripleDict;
    };

    AnalysisHandler() = default;
    AnalysisHandler(const AnalysisHandler&) = delete;
    AnalysisHandler& operator=(const AnalysisHandler&) = delete;

    // Empties both maps (at each battle start).
    void Clear();
    // Adds `value` to the kind's total under the record's source, only when `source` is the player's unit
    // and `target` is not. The source is the record's skill (技能, its name), else its armour piece (装备,
    // the piece's armour type name), else its generated object (生成物, the object's data name), else none
    // (无来源, "无").
    void Write_FromPlayer(AnalysisType_FromPlayer analysisType, const Controller_Base& source,
                          const Controller_Base& target, const ExecuteInfo::Info& info, float value);
    // Adds `value` to the kind's total, only when `target` is the player's unit.
    void Write_ToPlayer(AnalysisType_ToPlayer analysisType, const Controller_Base& target, float value);

    // The statistics text: for each dealt kind written, in kind order, its line with the sum of its totals
    // and then the sums of the source kinds above 0 (技能, 装备, 生成物, 无来源); then for each suffered
    // kind written, in kind order, its line with the total. Every line ends with "\r\n"; an empty battle
    // gives an empty text.
    std::string Read() const;

    // The line of a kind for its total, without its line break.
    static std::string Line(AnalysisType_FromPlayer analysisType, float total);
    static std::string Line(AnalysisType_ToPlayer analysisType, float total);

    std::map<AnalysisType_FromPlayer, AnalysisItem_FromPlayer> m_dict_fromPlayer;
    std::map<AnalysisType_ToPlayer, float> m_dict_toPlayer;
};

}  // namespace Quor
