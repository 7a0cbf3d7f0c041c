/*
 * Evaluates the conditions asked before a step, for a source unit and its run record without a
 * target. GetResult only computes the answer: storing it and acting on m_execute_onlyJudgeIsTrue
 * are left to the caller. A 判断结果 condition reads what the source's event hub already remembers, so
 * the judge it names must have been evaluated for that source earlier.
 */
#include "combat/judges/Data_Judge_Execute_List.h"

#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/Controller_Base.h"
#include "data/formulas/FormulaHelper.h"

namespace Quor {

void Data_Judge_Execute_List::Judge::Read(engine::JsonReader& r) {
    r.Field("m_judgeType", m_judgeType);
    r.Field("m_data_judge", m_data_judge);
    r.Field("m_container_formula1", m_container_formula1);
    r.Field("m_container_formula2", m_container_formula2);
    r.Field("m_compareSymbol", m_compareSymbol);
    r.Field("m_boolean", m_boolean);
}

void Data_Judge_Execute_List::Read(engine::JsonReader& r) {
    Data_Judge_Base::Read(r);
    r.Field("m_execute_onlyJudgeIsTrue", m_execute_onlyJudgeIsTrue);
    r.Field("m_list_judge", m_list_judge);
}

bool Data_Judge_Execute_List::GetResult(Controller_Base& source, ExecuteInfo::Info& info) const {
    bool result = OriginResult();
    for (const Judge& judge : m_list_judge) {
        bool judgeResult = false;
        switch (judge.m_judgeType) {
            case Judge::JudgeType::判断结果:
                // Comparing with m_boolean lets a condition ask for failure too: a remembered
                // false with m_boolean false counts as true.
                judgeResult = source.m_actorHandler_event->Get_MemoryJudge(judge.m_data_judge.Get().get()) ==
                              judge.m_boolean;
                break;
            case Judge::JudgeType::数值对比: {
                float left = 0;
                float right = 0;
                Data::FormulaHelper::GetContainerResult(judge.m_container_formula1, &source, info, left);
                Data::FormulaHelper::GetContainerResult(judge.m_container_formula2, &source, info, right);
                judgeResult = Data::ValueComparer::Compare(judge.m_compareSymbol, left, right);
                break;
            }
            default:
                // Throws, so an unknown kind ends the whole evaluation instead of counting as a
                // false condition.
                ThrowJudgeTypeMismatch(static_cast<int>(judge.m_judgeType));
        }
        CalculateResult(result, judgeResult);
    }
    return result;
}

}  // namespace Quor
