// Base of the trait records: an elite's or an actor's trait, with its icon, name, description and executes.
//
// Elite traits (the tag "精英特性") and the traits of monster, boss and summoned data are designer assets of
// the concrete trait kinds derived from this one; a unit's trait component runs them. Shared read-only
// assets of the package.
#pragma once

#include <cstdint>
#include <string>

#include "data/records/InlineObject.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/SpriteRef.h"

namespace Quor {

class Data_Characteristic_Base : public Data::SoDataBase {
  public:
    void Read(engine::JsonReader& reader) override;

    // The asset's name read as a decimal whole number; 0 when it is not one.
    std::int32_t ID() const;

    engine::SpriteRef m_icon;
    std::string m_name;
    std::string m_describe;
    Data::InlineObject m_container_execute;  // the combat layer's Container_Execute; empty = no steps

  protected:
    Data_Characteristic_Base() = default;
};

}  // namespace Quor
