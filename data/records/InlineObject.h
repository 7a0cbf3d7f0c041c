// An inline plain object of designer data whose class is defined by a later layer (skill filter, execute
// list).
//
// Some records of the data layer embed plain objects that belong to the combat layer: the skill filter of
// event groups and skill transfers, the execute lists of armour effects. The data layer never interprets
// them; it reads them through the type registry under the class name the owning record expects
// ("SkillFilter", "Container_Execute"), or the object's own "$type" when it names a subclass, and keeps the
// object for the layer that does. An absent field leaves the holder empty, which its users read as a new,
// default object. The object is shared (copies of the holding record share it) and read-only after loading.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/DataObject.h"
#include "engine/assets/JsonReader.h"

namespace Quor::Data {

class InlineObject {
  public:
    InlineObject() = default;
    explicit InlineObject(std::shared_ptr<const engine::DataObject> object) : object_(std::move(object)) {}

    // Reads the member `name` of the reader's current object, if present, as an object of the class
    // registered under `className` (or under its own "$type"). A null member empties the holder. A class the
    // registry does not know throws engine::AssetError naming the field, as any data that does not fit.
    static void Field(engine::JsonReader& reader, std::string_view name, InlineObject& value,
                      std::string_view className);

    bool empty() const { return object_ == nullptr; }
    const engine::DataObject* get() const { return object_.get(); }
    // The object as the class its layer expects; null when empty or of another class.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(object_.get());
    }

  private:
    std::shared_ptr<const engine::DataObject> object_;
};

}  // namespace Quor::Data
