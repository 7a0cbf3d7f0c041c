// A trait that runs its executes once, when it is given to a unit, on the unit that gave it.
//
// No fields beyond the base record's; the trait component makes a CharacteristicHandler_Spawn for it. A
// shared read-only asset of the package.
#pragma once

#include "actor/records/Data_Characteristic_Base.h"

namespace Quor {

class Data_Characteristic_Spawn : public Data_Characteristic_Base {
  public:
    Data_Characteristic_Spawn() = default;
};

}  // namespace Quor
