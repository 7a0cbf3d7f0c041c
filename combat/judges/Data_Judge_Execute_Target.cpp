/*
 * Evaluates the conditions asked on each run of a step against one target, mixing the source's
 * remembered results with live checks of the target. GetResult folds them and returns; it neither
 * runs m_container_execute nor reads m_execute_onlyJudgeIsTrue, which are for its caller.
 */
#include "combat/judges/Data_Judge_Execute_Target.h"

#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/Controller_Base.h"
#include "data/formulas/FormulaHelper.h"

namespace Quor {

void Data_Judge_Execute_Target::Judge::Read(engine::JsonReader& r) {
    r.Field("m_judgeType", m_judgeType);
    r.Field("m_data_execute", m_data_execute);
    r.Field("m_data_check_target", m_data_check_target);
    r.Field("m_data_judge", m_data_judge);
    r.Field("m_container_formula1", m_container_formula1);
    r.Field("m_container_formula2", m_container_formula2);
    r.Field("m_compareSymbol", m_compareSymbol);
    r.Field("m_boolean", m_boolean);
}

void Data_Judge_Execute_Target::Read(engine::JsonReader& r) {
    Data_Judge_Base::Read(r);
    // The nested container is read in place as an object of the named type, not as a reference to
    // another asset.
    Data::InlineObject::Field(r, "m_container_execute", m_container_execute, "Container_Execute");
    r.Field("m_execute_onlyJudgeIsTrue", m_execute_onlyJudgeIsTrue);
    r.Field("m_list_judge", m_list_judge);
}

bool Data_Judge_Execute_Target::GetResult(Controller_Base& source, Controller_Base* target,
                                          ExecuteInfo::Info& info) const {
    bool result = OriginResult();
    for (const Judge& judge : m_list_judge) {
        bool judgeResult = false;
        switch (judge.m_judgeType) {
            case Judge::JudgeType::判断结果:
                judgeResult = source.m_actorHandler_event->Get_MemoryJudge(judge.m_data_judge.Get().get()) ==
                              judge.m_boolean;
                break;
            case Judge::JudgeType::数值对比: {
                float left = 0;
                float right = 0;
                Data::FormulaHelper::GetContainerResult(judge.m_container_formula1, &source, target, info,
                                                        left);
                Data::FormulaHelper::GetContainerResult(judge.m_container_formula2, &source, target, info,
                                                        right);
                judgeResult = Data::ValueComparer::Compare(judge.m_compareSymbol, left, right);
                break;
            }
            case Judge::JudgeType::伤害暴击:
                // Reads the remembered outcome of an earlier run, so the named step has to run
                // before this judge. A step that never ran counts as not critical, which satisfies
                // a condition with m_boolean false.
                judgeResult =
                    source.m_actorHandler_event->Get_MemoryExecute(judge.m_data_execute.Get().get()).m_crit ==
                    judge.m_boolean;
                break;
            case Judge::JudgeType::目标存活状态:
                // The null test comes first, so Alive is never called on a missing target. A null
                // target counts as dead: with m_boolean false the condition holds.
                judgeResult = (target != nullptr && target->Alive()) == judge.m_boolean;
                break;
            case Judge::JudgeType::验证目标角色:
                // An unset filter answers true, so with m_boolean false such a condition always
                // fails.
                judgeResult = CheckTarget(judge.m_data_check_target, source, target, info) == judge.m_boolean;
                break;
            default:
                ThrowJudgeTypeMismatch(static_cast<int>(judge.m_judgeType));
        }
        CalculateResult(result, judgeResult);
    }
    return result;
}

}  // namespace Quor
