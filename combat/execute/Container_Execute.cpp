/*
 * Fills the ordered step references from a single JSON field.
 */
#include "combat/execute/Container_Execute.h"

#include "combat/execute/Data_Execute_Base.h"

namespace Quor {

void Container_Execute::Read(engine::JsonReader& r) {
    r.Field("m_list_execute", m_list_execute);
}

}  // namespace Quor
