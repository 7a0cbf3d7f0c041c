/*
 * Describes to the template system which fields of the generated objects are authored. One generic
 * function per component serves both directions: the type of `s` decides whether a template is
 * read into the object or written from it. A field added to the hook needs an entry here to be
 * stored in its template.
 */
#include "combat/generated/GeneraterTemplates.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "combat/generated/GeneraterHandler_Custom.h"
#include "combat/generated/GeneraterHandler_Hook.h"
#include "engine/ui/templates/TemplateReader.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "engine/ui/templates/TemplateWriter.h"

namespace Quor {
namespace {

using Hook = GeneraterHandler_抓钩;

// A list of execute step locations.
template <class S>
void StepList(S& s, std::string_view key, std::vector<std::string>& list) {
    // Chosen at compile time, since Raw and Fail are needed for reading and SetRaw for writing.
    if constexpr (S::kReading) {
        const nlohmann::json* j = s.Raw(key);
        // Without the key, the list keeps what it had.
        if (j == nullptr) return;
        if (!j->is_array()) s.Fail(key, "expected a list of step locations");
        // Reading replaces the list; steps from an earlier read are not kept in front of the new
        // ones.
        list.clear();
        for (const nlohmann::json& item : *j) {
            if (!item.is_string()) s.Fail(key, "expected a list of step locations");
            list.push_back(item.get<std::string>());
        }
    } else {
        s.SetRaw(key, nlohmann::json(list));
    }
}

}  // namespace

void GeneraterTemplates::Register() {
    using engine::ui::TemplateRegistry;
    // The empty function means no field of this component goes through the template.
    TemplateRegistry::Register<GeneraterHandler_Custom>("GeneraterHandler_Custom",
                                                        [](auto&, GeneraterHandler_Custom&) {});
    TemplateRegistry::Register<Hook>("GeneraterHandler_抓钩", [](auto& s, Hook& hook) {
        s.Prop(
            "m_size", hook, [](Hook& h) { return h.m_size; },
            [](Hook& h, engine::Vector2 v) { h.m_size = v; });
        s.Prop(
            "m_maxDistance", hook, [](Hook& h) { return h.m_maxDistance; },
            [](Hook& h, float v) { h.m_maxDistance = v; });
        s.Prop(
            "m_speed_go", hook, [](Hook& h) { return h.m_speed_go; },
            [](Hook& h, float v) { h.m_speed_go = v; });
        s.Prop(
            "m_speed_back", hook, [](Hook& h) { return h.m_speed_back; },
            [](Hook& h, float v) { h.m_speed_back = v; });
        // The rope is a reference to another object and not a plain value, so it goes through
        // RefProp.
        s.template RefProp<engine::GameObject>(
            "m_particleSystem_link", hook, [](Hook& h) { return h.m_particleSystem_link.get(); },
            [](Hook& h, engine::GameObject* link) { h.m_particleSystem_link = link; });
        // Passed by reference, so one call covers both reading and writing.
        StepList(s, "m_list_data_execute1", hook.m_list_data_execute1);
        StepList(s, "m_list_data_execute2", hook.m_list_data_execute2);
    });
}

}  // namespace Quor
