// An armour effect that changes the wearer's generated objects: their size factor, their life or their
// motion.
//
// The unit's generated-object transfer component folds the simple formula onto the value being changed
// (the running size factor, a life count or time). Life and motion kinds are the combat layer's
// Data_Generate.LifeType and MotionType flag bytes. Shared read-only asset.
#pragma once

#include <array>
#include <cstdint>

#include "data/armor_effects/Data_ArmorEffect_Base.h"
#include "data/formulas/Container_Formula.h"
#include "data/formulas/Container_Formula_Simple.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor::Data {

class Data_ArmorEffect_GeneraterTransfer : public Data_ArmorEffect_Base {
  public:
    enum class TransferType : std::uint8_t { 转换体积 = 0, 转换生命类型 = 1, 转换运动方式 = 2 };

    friend constexpr auto QuorEnumMembers(TransferType) {
        return std::array{QUOR_ENUM_MEMBER(TransferType, 转换体积),
                          QUOR_ENUM_MEMBER(TransferType, 转换生命类型),
                          QUOR_ENUM_MEMBER(TransferType, 转换运动方式)};
    }

    Data_ArmorEffect_GeneraterTransfer() = default;
    void Read(engine::JsonReader& reader) override;

    TransferType m_transferType = TransferType::转换体积;
    std::uint8_t m_lifeType = 0;    // Data_Generate.LifeType flags
    std::uint8_t m_motionType = 0;  // Data_Generate.MotionType flags
    Tools::ValueHelper::CommonValue m_commonValue_radius;
    float m_speed = 0.0f;
    Container_Formula_Simple m_container_formula_simple;
};

}  // namespace Quor::Data
