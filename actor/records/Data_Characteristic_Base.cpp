/*
 * Loads the fields common to traits and numbers a trait by the actor records' parser, so an actor
 * and a trait with equal asset names share an ID.
 */
#include "actor/records/Data_Characteristic_Base.h"

#include "actor/records/Data_Actor_Base.h"

namespace Quor {

void Data_Characteristic_Base::Read(engine::JsonReader& r) {
    r.Field("m_icon", m_icon);
    r.Field("m_name", m_name);
    r.Field("m_describe", m_describe);
    Data::InlineObject::Field(r, "m_container_execute", m_container_execute, "Container_Execute");
}

std::int32_t Data_Characteristic_Base::ID() const {
    return Data_Actor_Base::IdOfName(name());
}

}  // namespace Quor
