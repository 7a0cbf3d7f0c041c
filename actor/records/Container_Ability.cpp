/*
 * Reads an ability container from JSON, passing the combos through a local element type that picks
 * each one's class at run time, so this code needs no combat header.
 */
#include "actor/records/Container_Ability.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace Quor {
namespace {

// One element of the combo list, read as the combat layer's SkillCombo (or the subclass its "$type" names).
struct ComboElement {
    Data::InlineObject object;

    void Read(engine::JsonReader& reader) {
        std::string type = "SkillCombo";
        const nlohmann::json& current = reader.current();
        // A value that is not an object also gives end here, so it keeps the default type.
        if (auto it = current.find(engine::JsonReader::kTypeKey); it != current.end()) {
            if (!it->is_string())
                reader.Fail(std::string("\"") + engine::JsonReader::kTypeKey + "\": expected string");
            type = it->get<std::string>();
        }
        std::unique_ptr<engine::DataObject> made = reader.registry().Create(type);
        // Create gives null for an unknown name, so this check has to come before made is used.
        if (!made) reader.Fail("class \"" + type + "\" is not registered");
        made->Read(reader);
        object = Data::InlineObject(std::shared_ptr<const engine::DataObject>(std::move(made)));
    }
};

}  // namespace

void Container_Ability::Read(engine::JsonReader& r) {
    r.Field("m_list_showData", m_list_showData);
    r.Field("m_list_data_characteristic", m_list_data_characteristic);
    std::vector<ComboElement> combos;
    r.Field("m_list_skillCombo", combos);
    // A key that is present with an empty list clears the combos, while an absent key leaves them
    // as they were.
    if (!combos.empty() || r.Has("m_list_skillCombo")) {
        m_list_skillCombo.clear();
        for (ComboElement& combo : combos) m_list_skillCombo.push_back(std::move(combo.object));
    }
}

}  // namespace Quor
