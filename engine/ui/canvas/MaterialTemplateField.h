// The "material" field of template schemas: a material written as JSON (Material::ToJson / FromJson).
//
// Graphics and effect renderers share it: reading sets the material (null clears it, an absent field
// leaves it alone, a bad one fails with the field named); writing stores the assigned material and leaves
// the field out when none is assigned.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/effects/Material.h"

namespace engine::ui {

template <class S, class Get, class Set>
void MaterialTemplateField(S& s, Get assigned, Set assign) {
    if constexpr (S::kReading) {
        const nlohmann::json* j = s.Raw("material");
        if (!j) return;
        if (j->is_null()) {
            assign(nullptr);
            return;
        }
        std::string error;
        std::shared_ptr<Material> m = Material::FromJson(*j, &error);
        if (!m) s.Fail("material", error);
        assign(std::move(m));
    } else {
        if (const std::shared_ptr<Material>& m = assigned()) s.SetRaw("material", m->ToJson());
    }
}

}  // namespace engine::ui
