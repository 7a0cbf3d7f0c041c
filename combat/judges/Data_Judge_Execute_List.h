// The condition a step asks before it runs at all: earlier judges' remembered results and value
// comparisons for the acting unit and its run record.
//
// With `m_execute_onlyJudgeIsTrue` the step runs only when the judge holds; the execute pipeline remembers
// the result under this asset in the source's event hub, where a later 判断结果 condition reads it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "actor/events/ExecuteInfo.h"
#include "combat/judges/Data_Judge_Base.h"
#include "data/formulas/Container_Formula.h"
#include "data/rules/ValueComparer.h"

namespace Quor {

class Data_Judge_Execute_List : public Data_Judge_Base {
  public:
    class Judge {
      public:
        enum class JudgeType : std::uint8_t { 判断结果 = 0, 数值对比 = 1 };
        friend constexpr auto QuorEnumMembers(JudgeType) {
            return std::array{QUOR_ENUM_MEMBER(JudgeType, 判断结果), QUOR_ENUM_MEMBER(JudgeType, 数值对比)};
        }

        void Read(engine::JsonReader& reader);

        JudgeType m_judgeType = JudgeType::判断结果;
        engine::AssetRef<Data_Judge_Base> m_data_judge;  // whose remembered result 判断结果 tests
        Data::Container_Formula m_container_formula1;    // left value of 数值对比
        Data::Container_Formula m_container_formula2;    // right value of 数值对比
        Data::ValueComparer::ComparisonSymbol m_compareSymbol =
            Data::ValueComparer::ComparisonSymbol::Greater;
        bool m_boolean = false;  // the wanted remembered result
    };

    void Read(engine::JsonReader& reader) override;
    std::int32_t JudgeCount() const override { return static_cast<std::int32_t>(m_list_judge.size()); }

    // The fold of every condition for `source`: 判断结果 compares the source's remembered result of the
    // named judge (true without one) with `m_boolean`, a judge the source never evaluated raising
    // Data::NotImplementedError; 数值对比 compares the two formulas evaluated for (source, info).
    bool GetResult(Controller_Base& source, ExecuteInfo::Info& info) const;

    bool m_execute_onlyJudgeIsTrue = false;
    std::vector<Judge> m_list_judge;
};

}  // namespace Quor
