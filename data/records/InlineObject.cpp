/*
 * Fills an InlineObject from a JSON member. Field settles the absent and null cases, then hands
 * the reader an InlineReading, whose Read picks the class, creates the instance through the
 * registry and lets it read its own fields. The target is replaced only after that read returns,
 * so an exception on the way leaves the previous object in place.
 */
#include "data/records/InlineObject.h"

#include <nlohmann/json.hpp>

namespace Quor::Data {
namespace {

// Reads the object the reader is positioned on into a new instance of the expected class.
struct InlineReading {
    InlineObject& target;
    std::string_view className;

    void Read(engine::JsonReader& reader) {
        std::string type(className);
        const nlohmann::json& object = reader.current();
        if (auto it = object.find(engine::JsonReader::kTypeKey); it != object.end()) {
            if (!it->is_string())
                reader.Fail(std::string("\"") + engine::JsonReader::kTypeKey + "\": expected string");
            type = it->get<std::string>();
        }
        std::unique_ptr<engine::DataObject> made = reader.registry().Create(type);
        if (!made) reader.Fail("class \"" + type + "\" is not registered");
        made->Read(reader);
        target = InlineObject(std::shared_ptr<const engine::DataObject>(std::move(made)));
    }
};

}  // namespace

void InlineObject::Field(engine::JsonReader& reader, std::string_view name, InlineObject& value,
                         std::string_view className) {
    // Absence keeps whatever value already holds, unlike null, which clears it.
    if (!reader.Has(name)) return;
    auto member = reader.current().find(name);
    if (member->is_null()) {
        value = InlineObject();
        return;
    }
    InlineReading reading{value, className};
    reader.Field(name, reading);
}

}  // namespace Quor::Data
