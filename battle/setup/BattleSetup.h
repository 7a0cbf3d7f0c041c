// The battle layer's registrations: its data types (the spawn rules "CFG_刷怪") and its template components
// (the HUD's skill buttons and state icons). The game's start-up and the developer tools that read the
// package call them once, before the first asset or template is read.
#pragma once

#include "engine/assets/TypeRegistry.h"

namespace Quor {

class BattleSetup final {
  public:
    BattleSetup() = delete;

    static void Register(engine::TypeRegistry& registry = engine::TypeRegistry::Global());
    static void RegisterTemplateTypes();
};

}  // namespace Quor
