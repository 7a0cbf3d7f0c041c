/*
 * Loads a quest record, scales its target, quality and reward linearly with the level, and builds
 * the text of the quest cell. The text combines the record's scaled values with the current value
 * held by the QuestProgress passed in, and names of skills and armour types are looked up while it
 * is built.
 */
#include "data/records/Data_Quest.h"

#include <algorithm>
#include <optional>

#include "data/records/NotImplementedError.h"
#include "data/rules/MathHelper.h"
#include "data/seams/DataToCombat.h"
#include "data/stores/Config_Quest.h"
#include "data/stores/QuestProgress.h"

namespace Quor::Data {
namespace {

// Turns a failed lookup into an exception, so a quest text never appears with a gap where the name
// belongs; `what` and `id` only serve the message.
std::string NameOrThrow(const std::optional<std::string>& name, std::int64_t id, const char* what) {
    if (!name)
        throw NotImplementedError(std::string("cannot find this ") + what + ", id:" + std::to_string(id) +
                                  ".");
    return *name;
}

}  // namespace

void Data_Quest::Read(engine::JsonReader& r) {
    r.Field("m_questId", m_questId);
    r.Field("m_questType", m_questType);
    r.Field("m_rewardScope", m_rewardScope);
    r.Field("m_list_autoAcceptQuestId", m_list_autoAcceptQuestId);
    r.Field("m_allowUpgrade", m_allowUpgrade);
    r.Field("m_upgradeMaxLevel", m_upgradeMaxLevel);
    r.Field("m_upgradeReward", m_upgradeReward);
    // One step serves both Get_Value1 and Get_ItemQuality.
    r.Field("m_upgradeValue", m_upgradeValue);
    r.Field("m_value1", m_value1);
    r.Field("m_itemQuality", m_itemQuality);
    r.Field("m_monsterType", m_monsterType);
}

std::int64_t Data_Quest::Get_Value1(int upgradeLevel) const {
    const std::int64_t above = std::max(upgradeLevel, 1) - 1;
    // With m_value1 10 and m_upgradeValue 5, level 3 gives 10 + 5 × 2 = 20. Widening before the
    // multiplication keeps a large product from overflowing 32 bits.
    return std::int64_t{m_value1} + std::int64_t{m_upgradeValue} * above;
}

std::int32_t Data_Quest::Get_ItemQuality(int upgradeLevel) const {
    const std::int32_t above = std::max(upgradeLevel, 1) - 1;
    // The sum stays a plain number because it can pass the last quality: 紫色 (3) with step 1 gives
    // 5 at level 3.
    return static_cast<std::int32_t>(m_itemQuality) + m_upgradeValue * above;
}

std::int64_t Data_Quest::Get_RewardScope(int upgradeLevel) const {
    const std::int64_t above = std::max(upgradeLevel, 1) - 1;
    return std::int64_t{m_rewardScope} + std::int64_t{m_upgradeReward} * above;
}

std::string Data_Quest::Get_QuestDescribe(const QuestProgress& progress) const {
    // A quest that cannot upgrade is described at level 1, whatever level its progress holds.
    const int level = m_allowUpgrade ? progress.UpgradeLevel() : 1;
    const std::int64_t target = Get_Value1(level);
    const std::string T = std::to_string(target);
    // The meaning depends on the type: a skill or armour type id for the quests that name one, the
    // amount reached so far for the counting quests.
    const std::string v = std::to_string(progress.Value1());
    // Five stages below the maximum, but at least 1: a maximum of 150 gives 145, a maximum of 3
    // gives 1.
    const std::string M = std::to_string(std::max(Config_Quest::MaxStageLevel() - 5, 1));
    switch (m_questType) {
        case QuestType::通关:
            return "成功通关第" + T + "层。";
        case QuestType::特定技能通关:
            // The id appears twice, first to look up the visible name, then inside the link
            // markup.
            return "使用技能<E=玩家技能>" +
                   NameOrThrow(DataToCombat::Get().PlayerSkillName(progress.Value1()), progress.Value1(),
                               "skill") +
                   "_" + v + "_1</E>通关" + M + "层。";
        case QuestType::特定装备通关_紫色及以上品质:
            return "使用<H>紫色及以上品质</H>的装备<E=装备类型>" +
                   NameOrThrow(Config_Quest::ArmorTypeName(progress.Value1()), progress.Value1(), "armor") +
                   "_" + v + "_3</E>通关" + M + "层。";
        case QuestType::制作特定装备_紫色及以上品质:
            return "制作1件<H>紫色及以上品质</H>的装备<E=装备类型>" +
                   NameOrThrow(Config_Quest::ArmorTypeName(progress.Value1()), progress.Value1(), "armor") +
                   "_" + v + "_3</E>。";
        case QuestType::提取装备改造石: {
            const std::int32_t quality = Get_ItemQuality(level);
            // A quality beyond the table (the level grew past it) shows as its number.
            std::string name =
                quality >= 0 && quality < Enum_ItemQuality::kCount
                    ? std::string(Enum_ItemQuality::Name(static_cast<Enum_ItemQuality::Enum>(quality)))
                    : std::to_string(quality);
            return "提取1个<H>" + name + "</H>的改造石。";
        }
        case QuestType::击杀怪物:
            return "累积击杀" + T + "只" + std::string(Tools::EnumNames<MonsterType>::NameOf(m_monsterType)) +
                   "。（" + v + "/" + T + "）";
        case QuestType::获得金币:
            // Only the target in the sentence goes through ToWordString; the counter in brackets
            // keeps plain digits.
            return "累积获得" + MathHelper::ToWordString(target) + "金币。（" + v + "/" + T + "）";
        case QuestType::获得高能碎片:
            return "累积获得" + MathHelper::ToWordString(target) + "高能碎片。（" + v + "/" + T + "）";
    }
    // The switch has no default, so a type value without a case ends up here.
    throw NotImplementedError("quest describe error:quest type cannot match, " +
                              std::to_string(static_cast<int>(m_questType)) + ".");
}

}  // namespace Quor::Data
