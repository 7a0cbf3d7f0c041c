// Registration of the combat layer: its data types and its asset registries.
//
// The start-up calls Register once, before the asset package loads any record: the judge kinds become
// creatable by their "$type", and their abstract base can type references to any of them; the four skill
// registries plug into AssetsHelper (SkillRegistries, GeneraterRegistry). Registering twice is harmless.
#pragma once

#include "engine/assets/TypeRegistry.h"

namespace Quor {

class CombatSetup final {
  public:
    CombatSetup() = delete;

    static void Register(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

    static void RegisterDataTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());
    // The template components of the combat layer (effects, generated objects, hooks), for the template
    // reader; part of Register. Registering twice is harmless.
    static void RegisterTemplateTypes();
};

}  // namespace Quor
