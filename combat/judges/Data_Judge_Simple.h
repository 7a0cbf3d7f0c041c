// The condition of an owner and a target outside the execute pipeline: value comparisons, the target
// filter and the distance to the target.
//
// Event-triggered states, the loadout's armour effects, timed armour effects, immunities, traits and
// formulas ask it. Data_Judge_SkillCombo's conditions have the same three types and are evaluated by the
// same rules (Evaluate).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "actor/body/ActorBody.h"
#include "actor/events/ExecuteInfo.h"
#include "combat/judges/Data_Judge_Base.h"
#include "data/formulas/Container_Formula.h"
#include "data/rules/ValueComparer.h"

namespace Quor {

class Data_Judge_Simple : public Data_Judge_Base {
  public:
    class Judge {
      public:
        enum class JudgeType : std::uint8_t { 数值对比 = 0, 验证目标角色 = 1, 与目标的距离判定 = 2 };
        friend constexpr auto QuorEnumMembers(JudgeType) {
            using T = JudgeType;
            return std::array{QUOR_ENUM_MEMBER(T, 数值对比), QUOR_ENUM_MEMBER(T, 验证目标角色),
                              QUOR_ENUM_MEMBER(T, 与目标的距离判定)};
        }

        void Read(engine::JsonReader& reader);

        JudgeType m_judgeType = JudgeType::数值对比;
        ActorBody::DistanceType m_distanceType = ActorBody::DistanceType::中心点距离;  // for 与目标的距离判定
        bool m_boolean_checkTarget = true;  // the wanted answer of the filter
        engine::AssetRef<Data::SoDataBase>
            m_data_check_target;  // the filter (Data_Check_Target) of 验证目标角色
        Data::ValueComparer::ComparisonSymbol m_compareSymbol =
            Data::ValueComparer::ComparisonSymbol::Greater;
        Data::Container_Formula m_container_formula1;  // left value, or the distance limit
        Data::Container_Formula m_container_formula2;  // right value of 数值对比
    };

    void Read(engine::JsonReader& reader) override;
    std::int32_t JudgeCount() const override { return static_cast<std::int32_t>(m_list_judge.size()); }

    // The fold of every condition for `owner` and `target` (see Evaluate).
    bool GetResult(Controller_Base& owner, Controller_Base* target, ExecuteInfo::Info& info) const;

    // One condition of this kind or of Data_Judge_SkillCombo: 数值对比 compares the two formulas evaluated
    // for (owner, target, info); 验证目标角色 compares the filter's answer with `m_boolean_checkTarget`;
    // 与目标的距离判定 compares the distance of the chosen type with formula1 for (owner, target, info), a
    // negative limit counting as 0, and is false without a target, since there is nothing to measure. Another
    // type raises Data::NotImplementedError.
    template <class AnyJudge>
    static bool Evaluate(const AnyJudge& judge, Controller_Base& owner, Controller_Base* target,
                         ExecuteInfo::Info& info);

    std::vector<Judge> m_list_judge;
};

}  // namespace Quor
