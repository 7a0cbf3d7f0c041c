/*
 * Turns actor and trait records into the picture and name that a list cell shows. Both methods
 * take the general record type, narrow it through As and fetch the icon by way of
 * Slot_Base::TrySprite.
 */
#include "actor/seams/UiToActorImpl.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "actor/records/Data_Actor_Base.h"
#include "actor/records/Data_Characteristic_Base.h"
#include "foundation/tools/BundlePool.h"
#include "ui/cells/Slot_Base.h"

namespace Quor {
namespace {

// A record of a class derived from T passes as well; any other throws std::invalid_argument naming
// the record, its real type and the expected one.
template <class T>
const T& As(const Data::SoDataBase& record, const char* expected) {
    if (const auto* typed = dynamic_cast<const T*>(&record)) return *typed;
    throw std::invalid_argument(std::string("UiToActor: the record \"") + record.name() + "\" is a " +
                                Tools::BundlePool::UnqualifiedName(typeid(record)) + ", not a " + expected);
}

}  // namespace

UiToActor::RecordFacts UiToActorImpl::ActorFacts(const Data::SoDataBase& data_actor) {
    const auto& actor = As<Data_Actor_Base>(data_actor, "Data_Actor_Base");
    return {Slot_Base::TrySprite([&actor] { return actor.Icon(); }, "of the actor " + actor.m_name),
            actor.m_name};
}

UiToActor::RecordFacts UiToActorImpl::CharacteristicFacts(const Data::SoDataBase& data_characteristic) {
    const auto& trait = As<Data_Characteristic_Base>(data_characteristic, "Data_Characteristic_Base");
    return {Slot_Base::TrySprite(trait.m_icon), trait.m_name};
}

}  // namespace Quor
