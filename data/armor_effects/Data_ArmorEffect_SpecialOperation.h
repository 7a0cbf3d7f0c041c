// An armour effect that changes one of three player numbers: dash charges, dash recharge time, defence cap.
//
// The loadout queues the formula's value with the record's change type onto the base number and calculates
// it (ValueChanger). Shared read-only asset.
#pragma once

#include <array>
#include <cstdint>

#include "data/armor_effects/Data_ArmorEffect_Base.h"
#include "data/formulas/Container_Formula.h"
#include "data/rules/ValueChanger.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"

namespace Quor::Data {

class Data_ArmorEffect_SpecialOperation : public Data_ArmorEffect_Base {
  public:
    enum class OperationType : std::uint8_t { 双击冲刺次数 = 0, 双击冲刺充能时间 = 1, 防御力减免上限 = 2 };

    friend constexpr auto QuorEnumMembers(OperationType) {
        return std::array{QUOR_ENUM_MEMBER(OperationType, 双击冲刺次数),
                          QUOR_ENUM_MEMBER(OperationType, 双击冲刺充能时间),
                          QUOR_ENUM_MEMBER(OperationType, 防御力减免上限)};
    }

    Data_ArmorEffect_SpecialOperation() = default;
    void Read(engine::JsonReader& reader) override;

    OperationType m_operationType = OperationType::双击冲刺次数;
    ValueChanger::ChangeType m_valueChangeType = ValueChanger::ChangeType::Set;
    Container_Formula m_container_formula;
};

}  // namespace Quor::Data
