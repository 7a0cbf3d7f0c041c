/*
 * Forwards the battle layer's registrations: the spawn rules' data type in one call, the HUD's
 * template components in the other.
 */
#include "battle/setup/BattleSetup.h"

#include "battle/hud/Slot_Battle.h"
#include "battle/spawn/Data_Config_Spawn.h"

namespace Quor {

void BattleSetup::Register(engine::TypeRegistry& registry) {
    Data_Config_Spawn::RegisterType(registry);
}

void BattleSetup::RegisterTemplateTypes() {
    Slot_Battle::RegisterHudTemplateTypes();
}

}  // namespace Quor
