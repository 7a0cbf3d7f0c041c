// Base of the armour-effect records: the designer data of one effect that an armour type grants its wearer.
//
// It has no fields. The player's loadout acts on the twelve concrete kinds (Data_ArmorEffect_ActorProperty,
// _StateLock, _SkillTransfer, _ExecuteTransfer, _GeneraterTransfer, _TimeExecute, _Event_ValueChange,
// _Event_Execute, _Immunity, _GroupCharacteristic, _Spawn, _SpecialOperation) and ignores a record of any
// other kind. Records are shared read-only assets of the package, listed by the armour types'
// Container_ArmorEffect.
#pragma once

#include "data/records/SoDataBase.h"

namespace Quor::Data {

class Data_ArmorEffect_Base : public SoDataBase {
  public:
    Data_ArmorEffect_Base() = default;
};

}  // namespace Quor::Data
