// The condition the AI asks before it picks a skill combination: each condition tests the owner, the
// player's unit or the boss, as it names.
//
// The conditions have the types and rules of Data_Judge_Simple's; they are evaluated with the empty run
// record, since no step is running when the AI chooses.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "combat/judges/Data_Judge_Simple.h"

namespace Quor {

class Data_Judge_SkillCombo : public Data_Judge_Base {
  public:
    class Judge {
      public:
        enum class JudgeType : std::uint8_t { 数值对比 = 0, 验证目标角色 = 1, 与目标的距离判定 = 2 };
        friend constexpr auto QuorEnumMembers(JudgeType) {
            using T = JudgeType;
            return std::array{QUOR_ENUM_MEMBER(T, 数值对比), QUOR_ENUM_MEMBER(T, 验证目标角色),
                              QUOR_ENUM_MEMBER(T, 与目标的距离判定)};
        }
        // Whom the condition tests.
        enum class JudgeTarget : std::uint8_t { 自身 = 0, 玩家 = 1, 领主 = 2 };
        friend constexpr auto QuorEnumMembers(JudgeTarget) {
            using T = JudgeTarget;
            return std::array{QUOR_ENUM_MEMBER(T, 自身), QUOR_ENUM_MEMBER(T, 玩家),
                              QUOR_ENUM_MEMBER(T, 领主)};
        }

        void Read(engine::JsonReader& reader);

        JudgeType m_judgeType = JudgeType::数值对比;
        ActorBody::DistanceType m_distanceType = ActorBody::DistanceType::中心点距离;
        bool m_boolean_checkTarget = true;
        engine::AssetRef<Data::SoDataBase> m_data_check_target;  // Data_Check_Target
        Data::ValueComparer::ComparisonSymbol m_compareSymbol =
            Data::ValueComparer::ComparisonSymbol::Greater;
        Data::Container_Formula m_container_formula1;
        Data::Container_Formula m_container_formula2;
        JudgeTarget m_judgeTarget = JudgeTarget::自身;
    };

    void Read(engine::JsonReader& reader) override;
    std::int32_t JudgeCount() const override { return static_cast<std::int32_t>(m_list_judge.size()); }

    // The fold of every condition for `owner`, each against its own target: the owner (自身), the player's
    // unit (玩家) or the current boss (领主); another target raises Data::NotImplementedError. A condition
    // aimed at the boss while there is none is false: there is no boss to fight a combination against.
    bool GetResult(Controller_Base& owner) const;

    std::vector<Judge> m_list_judge;
};

}  // namespace Quor
