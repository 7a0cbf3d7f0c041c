/*
 * Clamps the tunable skill numbers, tests skills against filters, names tags, and builds what a
 * unit needs to use its skills: handlers, its own combos and a first target. The class of a skill,
 * found by dynamic_cast, decides both which property a filter compares and which handler is made.
 * LoadSkillCombo hands pooled copies to the owner's skill holder, and the function from HandlerOf
 * later finds a handler there by skill id. The only state kept between calls is one constant
 * default filter.
 */
#include "combat/skills/SkillHelper.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "actor/components/ActorHandler_Skill.h"
#include "actor/unit/Controller_Base.h"
#include "combat/search/Data_Search_Target.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/skills/SkillCombo.h"
#include "combat/skills/SkillFilter.h"
#include "combat/skills/SkillHandler_Common.h"
#include "combat/skills/SkillHandler_Halo.h"
#include "combat/skills/SkillHandler_NormalAtk.h"
#include "combat/skills/SkillPool.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/NotImplementedError.h"
#include "data/rules/ValueComparer.h"
#include "engine/assets/TypeRegistry.h"

namespace Quor {
namespace {

// value when it is at least `low` (a value that is not a number fails the test and gives `low`).
float AtLeast(float value, float low) {
    return value >= low ? value : low;
}

// The negated first test sends a value that is not a number to `low`; written as `value < low`,
// both tests would be false and it would be returned. With the bounds 0 and 100, -5 gives 0 and
// 130 gives 100.
float Between(float value, float low, float high) {
    if (!(value >= low)) return low;
    return value > high ? high : value;
}

// Whether the skill is of the class the filter's kind names; none for a kind outside the three.
std::optional<bool> OfFilterClass(const Data_Skill_Base& skill, SkillFilter::SkillType kind) {
    switch (kind) {
        case SkillFilter::SkillType::普通攻击:
            return dynamic_cast<const Data_Skill_NormalAtk*>(&skill) != nullptr;
        case SkillFilter::SkillType::通用技能:
            return dynamic_cast<const Data_Skill_Common*>(&skill) != nullptr;
        case SkillFilter::SkillType::光环技能:
            return dynamic_cast<const Data_Skill_Halo*>(&skill) != nullptr;
    }
    // No value, unlike false, lets CheckFilter skip the kind part instead of counting the skill as
    // a mismatch.
    return std::nullopt;
}

}  // namespace

float SkillHelper::Set_Range(float value) {
    return AtLeast(value, 0.1f);
}

float SkillHelper::Set_Consume_Energy(float value) {
    return Between(value, 0, 100);
}

float SkillHelper::Set_Consume_Health_Fixed(float value) {
    return AtLeast(value, 0);
}

float SkillHelper::Set_Consume_Health_Percent(float value) {
    return Between(value, 0, 1);
}

// The floor keeps the divisor of the normal attack's cooldown above zero: 0.1 at the least attack
// speed 0.01 gives 1 / 0.001 = 1000 seconds.
float SkillHelper::Set_Time_CD(float value) {
    return AtLeast(value, 0.1f);
}

float SkillHelper::Set_Time_Chant(float value) {
    return AtLeast(value, 0);
}

float SkillHelper::Set_Time_StartCD(float value) {
    return AtLeast(value, 0);
}

bool SkillHelper::CheckFilter(const Data::SoDataBase* data_skill, const SkillFilter* filter) {
    static const SkillFilter kNewFilter;
    // The cast gives null for a null record and for a record of another class alike, so both fall
    // under the no-skill rule of the other overload.
    return CheckFilter(dynamic_cast<const Data_Skill_Base*>(data_skill),
                       filter != nullptr ? *filter : kNewFilter);
}

bool SkillHelper::CheckFilter(const Data_Skill_Base* skill, const SkillFilter& filter) {
    // Any part that is on refuses a missing skill, even a kind part set to exclude a class.
    if (skill == nullptr)
        return !filter.m_useFilter_tag && !filter.m_useFilter_skillType && !filter.m_useFilter_skillProperty;

    if (filter.m_useFilter_tag) {
        // Tags 伤害, 增益 and 单体 make 1 + 4 + 1024 = 1029. Selecting 伤害 and 单体 (1025) passes, since
        // 1029 & 1025 is 1025; refusing 增益 (4) then fails the skill, since 1029 & 4 is not 0. A
        // selected 空 asks for nothing.
        if ((skill->m_skillTag & filter.m_selectedTag) != filter.m_selectedTag) return false;
        if ((skill->m_skillTag & filter.m_unpassedTag) != SkillTag::空) return false;
    }

    if (filter.m_useFilter_skillType) {
        const std::optional<bool> ofClass = OfFilterClass(*skill, filter.m_skillType);
        // With the flag true the skill must be of the class, with false it must not. For a halo
        // filter set to false, a halo gives true != false and is refused, while a normal attack
        // gives false != false and goes on.
        if (ofClass.has_value() && *ofClass != filter.m_useFilter_skillType_matchOrExcept) return false;
    }

    if (filter.m_useFilter_skillProperty) {
        float value = 0;
        // The property table follows the skill's own class, not m_skillType, so one filter can
        // compare a different property for each class.
        if (const auto* normalAtk = dynamic_cast<const Data_Skill_NormalAtk*>(skill)) {
            value = normalAtk->PropertyValue(filter.m_skillProperty_normalAtk);
        } else if (const auto* common = dynamic_cast<const Data_Skill_Common*>(skill)) {
            value = common->PropertyValue(filter.m_skillProperty_common);
        } else if (const auto* halo = dynamic_cast<const Data_Skill_Halo*>(skill)) {
            value = halo->PropertyValue(filter.m_skillProperty_halo);
        } else {
            // Returning here keeps a skill without a property table from being compared as if its
            // value were 0.
            return true;
        }
        return Data::ValueComparer::Compare(filter.m_compareSymbol, value, filter.m_compareValue);
    }
    return true;
}

std::string SkillHelper::ToGoodString(SkillTag tag) {
    switch (tag) {
        case SkillTag::伤害:
            return "伤害";
        case SkillTag::恢复:
            return "恢复";
        case SkillTag::增益:
            return "增益";
        case SkillTag::负面:
            return "负面";
        case SkillTag::控制:
            return "控制";
        case SkillTag::位移:
            return "位移";
        case SkillTag::光环:
            return "光环";
        case SkillTag::生成:
            return "生成";
        case SkillTag::召唤:
            return "召唤";
        case SkillTag::特殊:
            return "特殊";
        case SkillTag::单体:
            return "单体";
        case SkillTag::群体:
            return "群体";
        case SkillTag::吟唱:
            return "吟唱";
        case SkillTag::瞬发:
            return "瞬发";
        case SkillTag::空:
            break;
    }
    // Reached by 空 and by a number that equals no single label, such as 伤害 with 恢复, 1 + 2 = 3.
    throw Data::NotImplementedError("Skill tag cannot match,the tag is " +
                                    std::to_string(static_cast<int>(tag)) + ".");
}

std::unique_ptr<SkillHandler_Base> SkillHelper::MakeSkillHandler(Controller_Base& owner,
                                                                 std::shared_ptr<Data_Skill_Base> data_skill,
                                                                 Slot_Battle* slot_battle) {
    if (!data_skill) throw std::invalid_argument("SkillHelper.MakeSkillHandler: the skill data is null");
    // The tests look through get() and the pointer is moved only inside the branch taken, so the
    // later tests and the final error still have the copy to read.
    if (dynamic_cast<const Data_Skill_NormalAtk*>(data_skill.get()) != nullptr)
        return std::make_unique<SkillHandler_NormalAtk>(owner, slot_battle, std::move(data_skill));
    if (dynamic_cast<const Data_Skill_Halo*>(data_skill.get()) != nullptr)
        return std::make_unique<SkillHandler_Halo>(owner, slot_battle, std::move(data_skill));
    if (dynamic_cast<const Data_Skill_Common*>(data_skill.get()) != nullptr)
        return std::make_unique<SkillHandler_Common>(owner, slot_battle, std::move(data_skill));
    // typeid on a reference to a polymorphic object gives its real class, so the message names the
    // derived class and not Data_Skill_Base.
    const Data_Skill_Base& data = *data_skill;
    throw Data::NotImplementedError("Unknown data skill type,the type is " +
                                    engine::TypeRegistry::Global().NameOf(typeid(data)) + ".");
}

std::function<SkillHandler_Base*(std::int64_t)> SkillHelper::HandlerOf(Controller_Base& owner) {
    // The function captures the holder's raw pointer as it is now, so it must not be called once
    // that holder is gone. The id is looked up afresh on each call.
    return [holder = owner.m_actorHandler_skill.get()](std::int64_t skillId) -> SkillHandler_Base* {
        ActorHandler_Skill::Handler* handler = holder->Get_SkillHandler(skillId);
        return handler != nullptr ? handler->AsSkillHandler() : nullptr;
    };
}

namespace {

// A copy of the item's skill from the skill pool, with its handler made through the owner's holder.
void MakeItemHandler(Controller_Base& owner, const SkillCombo::ComboItem& item, std::size_t index) {
    const std::shared_ptr<Data_Skill_Base> skill = item.m_data_skill.Get();
    if (!skill) {
        throw std::invalid_argument("SkillHelper.LoadSkillCombo: item " + std::to_string(index) +
                                    " of the combo holds no skill");
    }
    // The pool is asked by type and id instead of passing the authored skill on, so the handler
    // gets the unit's own copy and not the shared asset.
    owner.m_actorHandler_skill->Create_SkillHandler(SkillPool::Get(skill->m_skillType, skill->Id()), nullptr);
}

}  // namespace

std::shared_ptr<SkillCombo> SkillHelper::LoadSkillCombo(Controller_Base& owner, const SkillCombo& authored) {
    switch (authored.m_comboType) {
        case SkillCombo::ComboType::技能组: {
            std::shared_ptr<SkillCombo> combo = SkillPool::Get();
            // The combo is already out of the pool here, so an exception from any item must give
            // it back before going on to the caller.
            try {
                combo->m_priority = authored.m_priority;
                combo->m_data_judge = authored.m_data_judge;
                for (std::size_t i = 0; i < authored.m_list_comboItem.size(); ++i) {
                    const SkillCombo::ComboItem& item = authored.m_list_comboItem[i];
                    // Done before the item is added, so an item enters the combo only once its
                    // handler has been created.
                    MakeItemHandler(owner, item, i);
                    // Filled field by field: a field added to ComboItem stays at its default in
                    // the unit's combo unless it is copied here too.
                    SkillCombo::ComboItem own;
                    own.m_waitTime = item.m_waitTime;
                    own.m_data_skill = item.m_data_skill;
                    combo->m_list_comboItem.push_back(std::move(own));
                }
            } catch (...) {
                SkillPool::Recycle(combo);
                throw;
            }
            return combo;
        }
        case SkillCombo::ComboType::普通攻击:
        case SkillCombo::ComboType::光环技能:
            // Tested first because front() on an empty list is undefined. Items after the first
            // are ignored, and the null result below means "no combo to run", not a failure.
            if (authored.m_list_comboItem.empty())
                throw std::invalid_argument(
                    "SkillHelper.LoadSkillCombo: a normal-attack or halo combo has no item");
            MakeItemHandler(owner, authored.m_list_comboItem.front(), 0);
            return nullptr;
    }
    return nullptr;
}

Controller_Base* SkillHelper::SearchFirstTarget(Controller_Base& owner, const Data_Skill_Base& data_skill,
                                                bool limitDistance) {
    const std::shared_ptr<Data_Search_Target> search = data_skill.m_data_search_firstTarget.Get();
    if (!search) return nullptr;
    ExecuteInfo::Info info;
    // The skill's flag wins over the caller: a flagged skill is limited even when limitDistance is
    // false.
    const bool limited =
        limitDistance || data_skill.HasSpecialType(Data_Skill_Base::SpecialType::检索距离内必须存在目标);
    // The distance value is worked out only for a limited search; otherwise the largest float
    // stands for "no limit".
    const float distance =
        limited ? search->m_commonValue_distance.Get_Value(&data_skill, info.m_slot_handler_armor)
                : std::numeric_limits<float>::max();
    return search->Search(owner, nullptr, info, distance);
}

}  // namespace Quor
