// An armour effect that turns the wearer's chanted skills into instant ones (or back), or dashes into
// teleports.
//
// The unit's execute-transfer component registers the record; the two transfer enumerations are defined
// here so the actor layer can name them without redefining them. Shared read-only asset.
#pragma once

#include <array>
#include <cstdint>

#include "data/armor_effects/Data_ArmorEffect_Base.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"

namespace Quor::Data {

class Data_ArmorEffect_ExecuteTransfer : public Data_ArmorEffect_Base {
  public:
    enum class TransferType : std::uint8_t { 吟唱瞬发转换 = 0, 冲刺传送转换 = 1 };

    friend constexpr auto QuorEnumMembers(TransferType) {
        return std::array{QUOR_ENUM_MEMBER(TransferType, 吟唱瞬发转换),
                          QUOR_ENUM_MEMBER(TransferType, 冲刺传送转换)};
    }

    enum class ChantTransfer : std::uint8_t { None = 0, ToInstant = 1, ToChant = 2 };

    friend constexpr auto QuorEnumMembers(ChantTransfer) {
        return std::array{QUOR_ENUM_MEMBER(ChantTransfer, None), QUOR_ENUM_MEMBER(ChantTransfer, ToInstant),
                          QUOR_ENUM_MEMBER(ChantTransfer, ToChant)};
    }

    enum class DashTransfer : std::uint8_t { None = 0, ToTeleport = 1, ToDash = 2 };

    friend constexpr auto QuorEnumMembers(DashTransfer) {
        return std::array{QUOR_ENUM_MEMBER(DashTransfer, None), QUOR_ENUM_MEMBER(DashTransfer, ToTeleport),
                          QUOR_ENUM_MEMBER(DashTransfer, ToDash)};
    }

    Data_ArmorEffect_ExecuteTransfer() = default;
    void Read(engine::JsonReader& reader) override;

    TransferType m_transferType = TransferType::吟唱瞬发转换;
    ChantTransfer m_chantTransfer = ChantTransfer::None;
    DashTransfer m_dashTransfer = DashTransfer::None;
};

}  // namespace Quor::Data
