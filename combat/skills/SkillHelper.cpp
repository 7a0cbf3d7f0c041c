#include "combat/skills/SkillHelper.h"

#include <optional>

#include "combat/skills/Data_Skill_Base.h"
#include "combat/skills/SkillFilter.h"
#include "data/records/NotImplementedError.h"
#include "data/rules/ValueComparer.h"

namespace Quor {
namespace {

// value when it is at least `low` (a value that is not a number fails the test and gives `low`).
float AtLeast(float value, float low) {
    return value >= low ? value : low;
}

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

float SkillHelper::Set_Time_CD(float value) {
    return AtLeast(value, 0.1f);
}

float SkillHelper::Set_Time_Chant(float value) {
    return AtLeast(value, 0);
}

float SkillHelper::Set_Time_StartCD(float value) {
    return AtLeast(value, 0);
}

bool SkillHelper::CheckFilter(const Data_Skill_Base* skill, const SkillFilter& filter) {
    if (skill == nullptr)
        return !filter.m_useFilter_tag && !filter.m_useFilter_skillType && !filter.m_useFilter_skillProperty;

    if (filter.m_useFilter_tag) {
        if ((skill->m_skillTag & filter.m_selectedTag) != filter.m_selectedTag) return false;
        if ((skill->m_skillTag & filter.m_unpassedTag) != SkillTag::空) return false;
    }

    if (filter.m_useFilter_skillType) {
        const std::optional<bool> ofClass = OfFilterClass(*skill, filter.m_skillType);
        if (ofClass.has_value() && *ofClass != filter.m_useFilter_skillType_matchOrExcept) return false;
    }

    if (filter.m_useFilter_skillProperty) {
        float value = 0;
        if (const auto* normalAtk = dynamic_cast<const Data_Skill_NormalAtk*>(skill)) {
            value = normalAtk->PropertyValue(filter.m_skillProperty_normalAtk);
        } else if (const auto* common = dynamic_cast<const Data_Skill_Common*>(skill)) {
            value = common->PropertyValue(filter.m_skillProperty_common);
        } else if (const auto* halo = dynamic_cast<const Data_Skill_Halo*>(skill)) {
            value = halo->PropertyValue(filter.m_skillProperty_halo);
        } else {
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
    throw Data::NotImplementedError("Skill tag cannot match,the tag is " +
                                    std::to_string(static_cast<int>(tag)) + ".");
}

}  // namespace Quor
