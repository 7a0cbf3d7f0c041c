// State operations on a live target: remove all or one random state of a selection, deal one poison or bleed
// tick now, or give the target the state that started this run (the stacks or seconds it just gained, set,
// added to or multiplied by the formula). After an operation that succeeds, m_container_execute runs on the
// target with its position as aim point; a failed one skips it. Nothing for an empty or dead target.
//
// A selection (m_stateType flags with the stack and timed kind masks) takes keyword states (关键词: stack
// kinds in m_stateType_onlyCount, timed kinds in m_stateType_onlyTime) and the others (非关键词: property and
// event states), each only when its polarity is selected (增益, 负面; special states never); the removal is
// the target's state component's (ActorHandler_State::Remove_All and Remove_Random). The state given on is
// a stack state (m_stateType with 关键词 and 层数类), a timed state (关键词 and 持续时间类) or a property
// state (非关键词 and 持续时间类: its definition and step rules, with its count and value per stack). A
// shared read-only asset of the package.
#pragma once

#include <array>
#include <cstdint>

#include "actor/components/Enum_State.h"
#include "combat/execute/Container_Execute.h"
#include "combat/steps/Data_SpecialOperation_Base.h"
#include "data/formulas/Container_Formula.h"
#include "data/rules/ValueChanger.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class Data_SpecialOperation_State : public Data_SpecialOperation_Base {
  public:
    enum class OperationType : std::uint8_t {
        移除所有状态 = 0,
        移除随机状态 = 1,
        触发一次中毒伤害 = 2,
        触发一次出血伤害 = 3,
        将新增的状态施加给目标 = 4,
    };
    friend constexpr auto QuorEnumMembers(OperationType) {
        using O = OperationType;
        return std::array{QUOR_ENUM_MEMBER(O, 移除所有状态), QUOR_ENUM_MEMBER(O, 移除随机状态),
                          QUOR_ENUM_MEMBER(O, 触发一次中毒伤害), QUOR_ENUM_MEMBER(O, 触发一次出血伤害),
                          QUOR_ENUM_MEMBER(O, 将新增的状态施加给目标)};
    }

    void Read(engine::JsonReader& reader) override;
    void Operation(Controller_Base& source, Controller_Base* target,
                   const Data_Execute_SpecialOperation& data_execute, ExecuteInfo::Info& info) const override;

    OperationType m_operationType = OperationType::移除所有状态;
    Enum_State::StateType m_stateType{};
    Enum_State::OnlyCountType m_stateType_onlyCount{};
    Enum_State::OnlyTimeType m_stateType_onlyTime{};
    Data::ValueChanger::ChangeType m_valueChangeType = Data::ValueChanger::ChangeType::Set;
    Data::Container_Formula m_container_formula;
    Container_Execute m_container_execute;

  private:
    bool Apply(Controller_Base& source, Controller_Base& target, ExecuteInfo::Info& info) const;
};

}  // namespace Quor
