// A unit's execute transfers: whether its chanted skills become instant (or the reverse) and whether its
// dashes become teleports (or the reverse), as the player's armour switched them on.
//
// The player's loadout rebuild registers each execute-transfer armour effect of the worn pieces; the last
// effect of each kind wins. The skill transfer reads the chant transfer when it derives skill copies, the
// motion execute step and the double-tap dash read the dash transfer. Both are None for every other unit
// and after each clearing. A plain object owned by its unit for the unit's whole life.
#pragma once

#include "data/armor_effects/Data_ArmorEffect_ExecuteTransfer.h"

namespace Quor {

class Controller_Base;

class ActorHandler_ExecuteTransfer {
  public:
    using ChantTransfer = Data::Data_ArmorEffect_ExecuteTransfer::ChantTransfer;
    using DashTransfer = Data::Data_ArmorEffect_ExecuteTransfer::DashTransfer;

    explicit ActorHandler_ExecuteTransfer(Controller_Base* owner) : m_owner(owner) {}

    // 冲刺传送转换 sets the dash transfer, 吟唱瞬发转换 the chant transfer, to the effect's value.
    void Register(const Data::Data_ArmorEffect_ExecuteTransfer& data_armorEffect_executeTransfer);
    // Both transfers back to None.
    void ClearData();

    Controller_Base* m_owner;
    ChantTransfer ChantTransfer_Current = ChantTransfer::None;
    DashTransfer DashTransfer_Current = DashTransfer::None;
};

}  // namespace Quor
