// The condition a step asks on each run against one target: earlier judges' results, value comparisons,
// a step's critical hit, whether the target is alive and the target filter.
//
// In a step's before-list, `m_execute_onlyJudgeIsTrue` makes a false result refuse the run; when the judge
// holds, the execute pipeline runs `m_container_execute` on the target. Its result is remembered under this
// asset in the source's event hub, like a before-step judge's.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "actor/events/ExecuteInfo.h"
#include "combat/judges/Data_Judge_Base.h"
#include "data/formulas/Container_Formula.h"
#include "data/records/InlineObject.h"
#include "data/rules/ValueComparer.h"

namespace Quor {

class Data_Judge_Execute_Target : public Data_Judge_Base {
  public:
    class Judge {
      public:
        enum class JudgeType : std::uint8_t {
            判断结果 = 0,
            数值对比 = 1,
            伤害暴击 = 2,
            目标存活状态 = 3,
            验证目标角色 = 4,
        };
        friend constexpr auto QuorEnumMembers(JudgeType) {
            using T = JudgeType;
            return std::array{QUOR_ENUM_MEMBER(T, 判断结果), QUOR_ENUM_MEMBER(T, 数值对比),
                              QUOR_ENUM_MEMBER(T, 伤害暴击), QUOR_ENUM_MEMBER(T, 目标存活状态),
                              QUOR_ENUM_MEMBER(T, 验证目标角色)};
        }

        void Read(engine::JsonReader& reader);

        JudgeType m_judgeType = JudgeType::判断结果;
        engine::AssetRef<Data::SoDataBase> m_data_execute;  // the step (Data_Execute_Base) 伤害暴击 reads
        engine::AssetRef<Data::SoDataBase>
            m_data_check_target;  // the filter (Data_Check_Target) of 验证目标角色
        engine::AssetRef<Data_Judge_Base> m_data_judge;  // whose remembered result 判断结果 tests
        Data::Container_Formula m_container_formula1;    // left value of 数值对比
        Data::Container_Formula m_container_formula2;    // right value of 数值对比
        Data::ValueComparer::ComparisonSymbol m_compareSymbol =
            Data::ValueComparer::ComparisonSymbol::Greater;
        bool m_boolean = false;  // the wanted value of 判断结果, 伤害暴击, 目标存活状态 and 验证目标角色
    };

    void Read(engine::JsonReader& reader) override;
    std::int32_t JudgeCount() const override { return static_cast<std::int32_t>(m_list_judge.size()); }

    // The fold of every condition for `source` and `target` (which may be null: it is then not alive, and
    // formula operands of the target are skipped). 判断结果 as in Data_Judge_Execute_List; 数值对比 evaluates
    // the formulas for (source, target, info); 伤害暴击 compares the crit flag of the source's remembered
    // result of the step (a step never run is not critical); 目标存活状态 compares whether the target is
    // alive; 验证目标角色 compares the filter's answer.
    bool GetResult(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) const;

    Data::InlineObject m_container_execute;  // Container_Execute run on the target when the judge holds
    bool m_execute_onlyJudgeIsTrue = false;
    std::vector<Judge> m_list_judge;
};

}  // namespace Quor
