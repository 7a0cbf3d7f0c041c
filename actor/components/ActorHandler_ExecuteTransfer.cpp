/*
 * Copies from each registered effect the one value its transfer type selects and leaves the other
 * current value as it was, so the two kinds never overwrite each other; ClearData puts both back
 * to None.
 */
#include "actor/components/ActorHandler_ExecuteTransfer.h"

namespace Quor {

void ActorHandler_ExecuteTransfer::Register(
    const Data::Data_ArmorEffect_ExecuteTransfer& data_armorEffect_executeTransfer) {
    using TransferType = Data::Data_ArmorEffect_ExecuteTransfer::TransferType;
    switch (data_armorEffect_executeTransfer.m_transferType) {
        case TransferType::冲刺传送转换:
            DashTransfer_Current = data_armorEffect_executeTransfer.m_dashTransfer;
            break;
        case TransferType::吟唱瞬发转换:
            ChantTransfer_Current = data_armorEffect_executeTransfer.m_chantTransfer;
            break;
    }
}

void ActorHandler_ExecuteTransfer::ClearData() {
    ChantTransfer_Current = ChantTransfer::None;
    DashTransfer_Current = DashTransfer::None;
}

}  // namespace Quor
