/*
 * Decides whether an owner may use a skill combination by folding its conditions into one answer.
 * GetResult starts from the base class's OriginResult, picks a unit for each condition, has
 * Data_Judge_Simple::Evaluate test it and hands the outcome to CalculateResult. The loop has no
 * early exit, so an unknown judge target raises even when earlier conditions have settled the
 * answer.
 */
#include "combat/judges/Data_Judge_SkillCombo.h"

#include <string>

#include "actor/kinds/Controller_Boss.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "data/records/NotImplementedError.h"

namespace Quor {

void Data_Judge_SkillCombo::Judge::Read(engine::JsonReader& r) {
    r.Field("m_judgeType", m_judgeType);
    r.Field("m_distanceType", m_distanceType);
    r.Field("m_boolean_checkTarget", m_boolean_checkTarget);
    r.Field("m_data_check_target", m_data_check_target);
    r.Field("m_compareSymbol", m_compareSymbol);
    r.Field("m_container_formula1", m_container_formula1);
    r.Field("m_container_formula2", m_container_formula2);
    r.Field("m_judgeTarget", m_judgeTarget);
}

void Data_Judge_SkillCombo::Read(engine::JsonReader& r) {
    Data_Judge_Base::Read(r);
    r.Field("m_list_judge", m_list_judge);
}

bool Data_Judge_SkillCombo::GetResult(Controller_Base& owner) const {
    bool result = OriginResult();
    // A local copy, because Evaluate takes the record by non-const reference; the conditions of
    // one call share it.
    ExecuteInfo::Info info = ExecuteInfo::Info::m_nullInfo;
    for (const Judge& judge : m_list_judge) {
        Controller_Base* target = nullptr;
        switch (judge.m_judgeTarget) {
            case Judge::JudgeTarget::自身:
                target = &owner;
                break;
            case Judge::JudgeTarget::玩家:
                target = Controller_LocalPlayer::Instance();
                break;
            case Judge::JudgeTarget::领主:
                target = Controller_Boss::Instance();
                break;
            default:
                throw Data::NotImplementedError("The combo judge target is not implemented,the target is " +
                                                std::to_string(static_cast<int>(judge.m_judgeTarget)) + ".");
        }
        // A missing player or boss counts as false and is still folded in, even for a value
        // comparison.
        bool judgeResult = false;
        if (target != nullptr) judgeResult = Data_Judge_Simple::Evaluate(judge, owner, target, info);
        CalculateResult(result, judgeResult);
    }
    return result;
}

}  // namespace Quor
