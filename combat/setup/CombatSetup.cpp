/*
 * Connects the combat layer to the engine by filling a type registry with its data classes, then
 * running the set-up of the skill and generated-object registries and of the template components.
 * Register is the single entry that runs all of it; the two narrower methods do one part each. The
 * class holds no state, and its effects lie in the registries it calls.
 */
#include "combat/setup/CombatSetup.h"

#include "combat/execute/Container_Execute.h"
#include "combat/execute/Container_RandomExecute.h"
#include "combat/execute/Data_Execute_Base.h"
#include "combat/generated/Data_Generater.h"
#include "combat/generated/GeneraterRegistry.h"
#include "combat/generated/GeneraterTemplates.h"
#include "combat/indicators/Data_Indicator_Base.h"
#include "combat/indicators/Data_Indicator_Circle.h"
#include "combat/indicators/Data_Indicator_Direct.h"
#include "combat/indicators/Data_Indicator_Rectangle.h"
#include "combat/indicators/Data_Indicator_Sector.h"
#include "combat/judges/Data_Judge_Base.h"
#include "combat/judges/Data_Judge_Execute_List.h"
#include "combat/judges/Data_Judge_Execute_Target.h"
#include "combat/judges/Data_Judge_Simple.h"
#include "combat/judges/Data_Judge_SkillCombo.h"
#include "combat/particles/Data_Particle.h"
#include "combat/particles/ParticleHelper.h"
#include "combat/search/Data_Search_Base.h"
#include "combat/search/Data_Search_Generater_Base.h"
#include "combat/search/Data_Search_Generater_Target.h"
#include "combat/search/Data_Search_Generater_Targets.h"
#include "combat/search/Data_Search_Target.h"
#include "combat/search/Data_Search_Targets.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/skills/SkillCombo.h"
#include "combat/skills/SkillFilter.h"
#include "combat/skills/SkillRegistries.h"
#include "combat/states/Data_State_Event_Base.h"
#include "combat/states/Data_State_Property.h"
#include "combat/steps/Data_Damage.h"
#include "combat/steps/Data_Execute_Damage.h"
#include "combat/steps/Data_Execute_Generate.h"
#include "combat/steps/Data_Execute_Motion.h"
#include "combat/steps/Data_Execute_Particle.h"
#include "combat/steps/Data_Execute_Recover.h"
#include "combat/steps/Data_Execute_SpecialOperation.h"
#include "combat/steps/Data_Execute_State_Event.h"
#include "combat/steps/Data_Execute_State_Note.h"
#include "combat/steps/Data_Execute_State_OnlyCount.h"
#include "combat/steps/Data_Execute_State_OnlyTime.h"
#include "combat/steps/Data_Execute_State_Property.h"
#include "combat/steps/Data_Execute_Summon.h"
#include "combat/steps/Data_Generate.h"
#include "combat/steps/Data_Recover.h"
#include "combat/steps/Data_SpecialOperation_Actor.h"
#include "combat/steps/Data_SpecialOperation_Chant.h"
#include "combat/steps/Data_SpecialOperation_CutDown.h"
#include "combat/steps/Data_SpecialOperation_Generate.h"
#include "combat/steps/Data_SpecialOperation_State.h"
#include "combat/steps/Data_Summon.h"

namespace Quor {

// The argument reaches only the data types. The other calls take no registry, so passing one other
// than the global default redirects the data classes and nothing else.
void CombatSetup::Register(engine::TypeRegistry& registry) {
    RegisterDataTypes(registry);
    SkillRegistries::Register();
    GeneraterRegistry::Register();
    RegisterTemplateTypes();
}

// Template components are set up by their own owners, effects by ParticleHelper and generated
// objects by GeneraterTemplates. A new component of either kind belongs there, not in the list of
// data types below.
void CombatSetup::RegisterTemplateTypes() {
    ParticleHelper::RegisterTemplateTypes();
    GeneraterTemplates::Register();
}

// Each line ties a class to the name that records give in their "$type". The compiler checks the
// class but not the string, so a misspelt name still builds. A new data class needs its header
// above and a line here before records can use it.
void CombatSetup::RegisterDataTypes(engine::TypeRegistry& registry) {
    registry.Register<Container_Execute>("Container_Execute");
    registry.Register<Container_RandomExecute>("Container_RandomExecute");
    registry.Register<Data_Damage>("Data_Damage");
    // Abstract bases go through RegisterAbstract: a reference can be typed by them, but no record
    // is created as one. The concrete classes use Register.
    registry.RegisterAbstract<Data_Execute_Base>("Data_Execute_Base");
    registry.Register<Data_Execute_Damage>("Data_Execute_Damage");
    registry.Register<Data_Execute_Generate>("Data_Execute_Generate");
    registry.Register<Data_Execute_Motion>("Data_Execute_Motion");
    registry.Register<Data_Execute_Particle>("Data_Execute_Particle");
    registry.Register<Data_Execute_Recover>("Data_Execute_Recover");
    registry.Register<Data_Execute_Summon>("Data_Execute_Summon");
    registry.Register<Data_Generate>("Data_Generate");
    registry.Register<Data_Generater>("Data_Generater");
    // Data_Search_Targets refers to its area shape through this base and calls GetActors on it, so
    // it works with whichever concrete shape a record names.
    registry.RegisterAbstract<Data_Indicator_Base>("Data_Indicator_Base");
    registry.Register<Data_Indicator_Circle>("Data_Indicator_Circle");
    registry.Register<Data_Indicator_Direct>("Data_Indicator_Direct");
    registry.Register<Data_Indicator_Rectangle>("Data_Indicator_Rectangle");
    registry.Register<Data_Indicator_Sector>("Data_Indicator_Sector");
    // References typed by this base can hold any of the four judge kinds registered after it.
    registry.RegisterAbstract<Data_Judge_Base>("Data_Judge_Base");
    registry.Register<Data_Judge_Execute_List>("Data_Judge_Execute_List");
    registry.Register<Data_Judge_Execute_Target>("Data_Judge_Execute_Target");
    registry.Register<Data_Judge_Simple>("Data_Judge_Simple");
    registry.Register<Data_Judge_SkillCombo>("Data_Judge_SkillCombo");
    registry.Register<Data_Particle>("Data_Particle");
    registry.Register<Data_Recover>("Data_Recover");
    // Searches for units and searches for generated objects have separate abstract bases, so each
    // family's references are typed by its own base.
    registry.RegisterAbstract<Data_Search_Base>("Data_Search_Base");
    registry.RegisterAbstract<Data_Search_Generater_Base>("Data_Search_Generater_Base");
    registry.Register<Data_Search_Generater_Target>("Data_Search_Generater_Target");
    registry.Register<Data_Search_Generater_Targets>("Data_Search_Generater_Targets");
    // The singular and plural names differ by one letter but select different classes: the first
    // returns one unit, the second fills a list. Their fields differ too, for example
    // m_searchRules in the first and m_limitRule in the second.
    registry.Register<Data_Search_Target>("Data_Search_Target");
    registry.Register<Data_Search_Targets>("Data_Search_Targets");
    // The unit searches cast the run's skill data to this base before reading a distance or a
    // count limit.
    registry.RegisterAbstract<Data_Skill_Base>("Data_Skill_Base");
    registry.Register<Data_Skill_Common>("Data_Skill_Common");
    registry.Register<Data_Skill_Halo>("Data_Skill_Halo");
    registry.Register<Data_Skill_HaloClosed>("Data_Skill_HaloClosed");
    registry.Register<Data_Skill_NormalAtk>("Data_Skill_NormalAtk");
    // These two carry no Data_ prefix; the registered name follows the class name exactly here as
    // well.
    registry.Register<SkillCombo>("SkillCombo");
    registry.Register<SkillFilter>("SkillFilter");
    registry.Register<Data_Summon>("Data_Summon");
    // the special operations, the state steps and the event state definitions
    registry.Register<Data_Execute_SpecialOperation>("Data_Execute_SpecialOperation");
    // No header of this name is included above; the declaration arrives through one of the other
    // includes. Check for such indirect use before dropping an include that seems unneeded.
    registry.RegisterAbstract<Data_Execute_State_Base>("Data_Execute_State_Base");
    registry.Register<Data_Execute_State_Event>("Data_Execute_State_Event");
    registry.Register<Data_Execute_State_Note>("Data_Execute_State_Note");
    registry.Register<Data_Execute_State_OnlyCount>("Data_Execute_State_OnlyCount");
    registry.Register<Data_Execute_State_OnlyTime>("Data_Execute_State_OnlyTime");
    registry.Register<Data_Execute_State_Property>("Data_Execute_State_Property");
    // This base also has no include of its own name and relies on another header to bring it in.
    registry.RegisterAbstract<Data_SpecialOperation_Base>("Data_SpecialOperation_Base");
    registry.Register<Data_SpecialOperation_Actor>("Data_SpecialOperation_Actor");
    registry.Register<Data_SpecialOperation_Chant>("Data_SpecialOperation_Chant");
    registry.Register<Data_SpecialOperation_CutDown>("Data_SpecialOperation_CutDown");
    registry.Register<Data_SpecialOperation_Generate>("Data_SpecialOperation_Generate");
    registry.Register<Data_SpecialOperation_State>("Data_SpecialOperation_State");
    // The two concrete event states below have no headers of their own names above, so their
    // declarations too come in through other includes.
    registry.RegisterAbstract<Data_State_Event_Base>("Data_State_Event_Base");
    registry.Register<Data_State_Event_Execute>("Data_State_Event_Execute");
    registry.Register<Data_State_Event_ValueChange>("Data_State_Event_ValueChange");
    registry.Register<Data_State_Property>("Data_State_Property");
}

}  // namespace Quor
