// Direct changes to a unit: take or give health or energy, kill or remove the target, add a trait to it or
// to a group, spawn monsters. The amount is the formula for (source, target, record); the source's remembered
// result of the running step takes the amount changed (0 on a dead target). Taking health never kills (it
// stops at 1). A trait added to the target or to a group has the source as its creator, the running trait's
// root (when the execute comes from a trait) and the run's armour piece. Spawning monsters needs the
// spawning service, which is not part of the game yet: that operation raises Data::NotImplementedError
// naming it. A shared read-only asset of the package.
#pragma once

#include <array>
#include <cstdint>

#include "actor/records/Data_Characteristic_Base.h"
#include "actor/records/Data_Check_Target.h"
#include "combat/steps/Data_SpecialOperation_Base.h"
#include "data/formulas/Container_Formula.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class Data_SpecialOperation_Actor : public Data_SpecialOperation_Base {
  public:
    enum class OperationType : std::uint8_t {
        消耗目标生命值 = 0,
        恢复目标生命值 = 1,
        消耗目标能量值 = 2,
        恢复目标能量值 = 3,
        杀死目标 = 4,
        移除目标 = 5,
        为目标添加特性 = 6,
        为群体添加特性 = 7,
        生产怪物 = 8,
    };
    friend constexpr auto QuorEnumMembers(OperationType) {
        using O = OperationType;
        return std::array{QUOR_ENUM_MEMBER(O, 消耗目标生命值), QUOR_ENUM_MEMBER(O, 恢复目标生命值),
                          QUOR_ENUM_MEMBER(O, 消耗目标能量值), QUOR_ENUM_MEMBER(O, 恢复目标能量值),
                          QUOR_ENUM_MEMBER(O, 杀死目标),       QUOR_ENUM_MEMBER(O, 移除目标),
                          QUOR_ENUM_MEMBER(O, 为目标添加特性), QUOR_ENUM_MEMBER(O, 为群体添加特性),
                          QUOR_ENUM_MEMBER(O, 生产怪物)};
    }

    void Read(engine::JsonReader& reader) override;
    void Operation(Controller_Base& source, Controller_Base* target,
                   const Data_Execute_SpecialOperation& data_execute, ExecuteInfo::Info& info) const override;

    OperationType m_operationType = OperationType::消耗目标生命值;
    Data::Container_Formula m_container_formula;
    engine::AssetRef<Data_Check_Target> m_data_check_target;
    engine::AssetRef<Data_Characteristic_Base> m_data_characteristic;
};

}  // namespace Quor
