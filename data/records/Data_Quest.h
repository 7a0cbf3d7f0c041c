// One bounty quest record: what must be done, its reward, its follow-ups and how it grows per level.
//
// Plain data inside the quest configuration "CFG_悬赏" (Data_Config_Quest). The quest store files the records
// by id and makes a QuestProgress for each accepted one; the quest screen shows Get_QuestDescribe. Read-only
// during play.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/Enum_ItemQuality.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {
class QuestProgress;
}

namespace Quor::Data {

class Data_Quest {
  public:
    enum class QuestType : std::uint8_t {
        通关 = 0,
        特定技能通关 = 1,
        特定装备通关_紫色及以上品质 = 2,
        制作特定装备_紫色及以上品质 = 3,
        提取装备改造石 = 4,
        击杀怪物 = 5,
        获得金币 = 6,
        获得高能碎片 = 7,
    };
    friend constexpr auto QuorEnumMembers(QuestType) {
        return std::array{QUOR_ENUM_MEMBER(QuestType, 通关),
                          QUOR_ENUM_MEMBER(QuestType, 特定技能通关),
                          QUOR_ENUM_MEMBER(QuestType, 特定装备通关_紫色及以上品质),
                          QUOR_ENUM_MEMBER(QuestType, 制作特定装备_紫色及以上品质),
                          QUOR_ENUM_MEMBER(QuestType, 提取装备改造石),
                          QUOR_ENUM_MEMBER(QuestType, 击杀怪物),
                          QUOR_ENUM_MEMBER(QuestType, 获得金币),
                          QUOR_ENUM_MEMBER(QuestType, 获得高能碎片)};
    }
    // Which kills a type-5 quest counts (the monster kinds of the actor layer).
    enum class MonsterType : std::uint8_t { 怪物 = 0, 精英怪 = 1, 领主怪 = 2 };
    friend constexpr auto QuorEnumMembers(MonsterType) {
        return std::array{QUOR_ENUM_MEMBER(MonsterType, 怪物), QUOR_ENUM_MEMBER(MonsterType, 精英怪),
                          QUOR_ENUM_MEMBER(MonsterType, 领主怪)};
    }

    void Read(engine::JsonReader& reader);

    // Values at level L; L below 2 counts as level 1.
    std::int64_t Get_Value1(int upgradeLevel) const;
    // The target quality, as a number: it may leave 0 to 4 at high levels (the quest then cannot complete).
    std::int32_t Get_ItemQuality(int upgradeLevel) const;
    std::int64_t Get_RewardScope(int upgradeLevel) const;

    // The quest cell's text with its keyword-link markup. Unknown types raise NotImplementedError, a skill or
    // armour type the registries lack raises it too.
    std::string Get_QuestDescribe(const QuestProgress& progress) const;

    std::int32_t m_questId = 0;
    QuestType m_questType = QuestType::通关;
    std::int32_t m_rewardScope = 0;
    std::vector<std::int32_t> m_list_autoAcceptQuestId;
    bool m_allowUpgrade = false;
    std::int32_t m_upgradeMaxLevel = 1;
    std::int32_t m_upgradeReward = 0;
    std::int32_t m_upgradeValue = 0;
    std::int32_t m_value1 = 0;
    Enum_ItemQuality::Enum m_itemQuality = Enum_ItemQuality::Enum::白色;
    MonsterType m_monsterType = MonsterType::怪物;
};

}  // namespace Quor::Data
