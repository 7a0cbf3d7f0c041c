#include "combat/setup/CombatSetup.h"

#include "combat/judges/Data_Judge_Base.h"
#include "combat/judges/Data_Judge_Execute_List.h"
#include "combat/judges/Data_Judge_Execute_Target.h"
#include "combat/judges/Data_Judge_Simple.h"
#include "combat/judges/Data_Judge_SkillCombo.h"

namespace Quor {

void CombatSetup::Register(engine::TypeRegistry& registry) {
    RegisterDataTypes(registry);
}

void CombatSetup::RegisterDataTypes(engine::TypeRegistry& registry) {
    registry.RegisterAbstract<Data_Judge_Base>("Data_Judge_Base");
    registry.Register<Data_Judge_Execute_List>("Data_Judge_Execute_List");
    registry.Register<Data_Judge_Execute_Target>("Data_Judge_Execute_Target");
    registry.Register<Data_Judge_Simple>("Data_Judge_Simple");
    registry.Register<Data_Judge_SkillCombo>("Data_Judge_SkillCombo");
}

}  // namespace Quor
