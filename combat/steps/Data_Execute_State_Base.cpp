/*
 * Reads the operation that the state steps share and builds their common data error, naming the
 * step by its asset location, or by its name when that is empty.
 */
#include "combat/steps/Data_Execute_State_Base.h"

#include <stdexcept>
#include <string>

namespace Quor {

void Data_Execute_State_Base::Read(engine::JsonReader& r) {
    Data_Execute_Base::Read(r);
    r.Field("m_stateOperation", m_stateOperation);
}

void Data_Execute_State_Base::ThrowDataError(const std::string& reason) const {
    throw std::invalid_argument("<Do> error,reason:" + reason + " The step is " + typeName() + " \"" +
                                (location().empty() ? name() : location()) + "\".");
}

}  // namespace Quor
