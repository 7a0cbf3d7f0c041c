/*
 * Evaluates conditions on an owner and a target, using formulas, the target filter and distance.
 * GetResult folds the list, while the per-condition work sits in the Evaluate template, which is
 * also instantiated for the conditions of Data_Judge_SkillCombo so both kinds share one set of
 * rules.
 */
#include "combat/judges/Data_Judge_Simple.h"

#include <algorithm>

#include "actor/unit/Controller_Base.h"
#include "combat/judges/Data_Judge_SkillCombo.h"
#include "data/formulas/FormulaHelper.h"

namespace Quor {

void Data_Judge_Simple::Judge::Read(engine::JsonReader& r) {
    r.Field("m_judgeType", m_judgeType);
    r.Field("m_distanceType", m_distanceType);
    r.Field("m_boolean_checkTarget", m_boolean_checkTarget);
    r.Field("m_data_check_target", m_data_check_target);
    r.Field("m_compareSymbol", m_compareSymbol);
    r.Field("m_container_formula1", m_container_formula1);
    r.Field("m_container_formula2", m_container_formula2);
}

void Data_Judge_Simple::Read(engine::JsonReader& r) {
    Data_Judge_Base::Read(r);
    r.Field("m_list_judge", m_list_judge);
}

bool Data_Judge_Simple::GetResult(Controller_Base& owner, Controller_Base* target,
                                  ExecuteInfo::Info& info) const {
    bool result = OriginResult();
    for (const Judge& judge : m_list_judge) CalculateResult(result, Evaluate(judge, owner, target, info));
    return result;
}

// Works for any condition class with these field names and enum members; the members are looked up
// in that class's own JudgeType, so the numeric values of the two enums need not agree.
template <class AnyJudge>
bool Data_Judge_Simple::Evaluate(const AnyJudge& judge, Controller_Base& owner, Controller_Base* target,
                                 ExecuteInfo::Info& info) {
    using Type = typename AnyJudge::JudgeType;
    switch (judge.m_judgeType) {
        case Type::数值对比: {
            float left = 0;
            float right = 0;
            Data::FormulaHelper::GetContainerResult(judge.m_container_formula1, &owner, target, info, left);
            Data::FormulaHelper::GetContainerResult(judge.m_container_formula2, &owner, target, info, right);
            return Data::ValueComparer::Compare(judge.m_compareSymbol, left, right);
        }
        case Type::验证目标角色:
            return CheckTarget(judge.m_data_check_target, owner, target, info) == judge.m_boolean_checkTarget;
        case Type::与目标的距离判定: {
            // Without a target there is no distance, so the condition is false whatever the
            // compare symbol: it adds nothing under 或 and fails the list under 且.
            if (target == nullptr) return false;
            const float distance = ActorBody::GetDistance(judge.m_distanceType, owner, *target);
            float limit = 0;
            Data::FormulaHelper::GetContainerResult(judge.m_container_formula1, &owner, target, info, limit);
            // Only the first formula is used, as the limit. A negative limit is raised to 0: with
            // a formula result of -2, a distance of 3 is compared with 0.
            return Data::ValueComparer::Compare(judge.m_compareSymbol, distance, std::max(limit, 0.0f));
        }
    }
    // Reached only by a kind with no case above, since each case returns.
    ThrowJudgeTypeMismatch(static_cast<int>(judge.m_judgeType));
}

// The template body lives in this source file, so each condition class used elsewhere needs its
// instantiation here, or the link fails.
template bool Data_Judge_Simple::Evaluate(const Data_Judge_Simple::Judge&, Controller_Base&, Controller_Base*,
                                          ExecuteInfo::Info&);
template bool Data_Judge_Simple::Evaluate(const Data_Judge_SkillCombo::Judge&, Controller_Base&,
                                          Controller_Base*, ExecuteInfo::Info&);

}  // namespace Quor
