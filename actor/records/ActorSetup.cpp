/*
 * Fills the tables that loading depends on: type names for creating records, tagged asset
 * collections, and descriptions of the components a template may hold. The accessors at the end
 * read the tagged collections back and give null until those have been registered. Registration
 * and lookup meet only through the tag constants, so both sides have to use the same one.
 */
#include "actor/records/ActorSetup.h"

#include "actor/body/ActorBody.h"
#include "actor/body/CircleTrigger2D.h"
#include "actor/kinds/Controller_Boss.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/kinds/Controller_Monster.h"
#include "actor/kinds/Controller_Summoned.h"
#include "actor/records/Data_Actor_Boss.h"
#include "actor/records/Data_Actor_Monster.h"
#include "actor/records/Data_Actor_Summoned.h"
#include "actor/records/Data_Characteristic_Base.h"
#include "actor/records/Data_Characteristic_Halo.h"
#include "actor/records/Data_Characteristic_Immunity.h"
#include "actor/records/Data_Characteristic_Link.h"
#include "actor/records/Data_Characteristic_Range_Base.h"
#include "actor/records/Data_Characteristic_SkillTransfer.h"
#include "actor/records/Data_Characteristic_Spawn.h"
#include "actor/records/Data_Characteristic_TimeExecute.h"
#include "actor/records/Data_Check_Generater.h"
#include "actor/records/Data_Check_Target.h"
#include "actor/records/Data_Motion.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/templates/TemplateRegistry.h"

namespace Quor {
namespace {

// Each tag is the key of one collection, used once to register it and again by its accessor.
constexpr const char* kBossTag = "领主";
constexpr const char* kMonsterTag = "怪物";
constexpr const char* kSummonedTag = "召唤物";
constexpr const char* kEliteTraitTag = "精英特性";

// The body reference every kind's template sets.
template <class Kind>
void RegisterKind(const char* typeName) {
    // The word template before RefProp is needed because s is a generic parameter: without it the
    // compiler would read the angle bracket as a comparison. The same body serves each kind, since
    // it only touches m_actorBody, which the kinds share through their base.
    engine::ui::TemplateRegistry::Register<Kind>(typeName, [](auto& s, Kind& unit) {
        s.template RefProp<ActorBody>(
            "m_actorBody", unit, [](Kind& u) { return u.m_actorBody.get(); },
            [](Kind& u, ActorBody* body) { u.m_actorBody = body; });
    });
}

}  // namespace

// Only the type names go into the registry passed in. The other two steps fill static registries,
// so a call with a separate type registry still changes those.
void ActorSetup::Register(engine::TypeRegistry& registry) {
    RegisterDataTypes(registry);
    RegisterAssetRegistries();
    RegisterTemplateTypes();
}

void ActorSetup::RegisterDataTypes(engine::TypeRegistry& registry) {
    // Each string is the name that data gives in its type key, so it has to stay the same when a
    // class is renamed. A new trait kind needs a line of its own here before a record can name it.
    registry.RegisterAbstract<Data_Actor_Base>("Data_Actor_Base");
    registry.Register<Data_Actor_Monster>("Data_Actor_Monster");
    registry.Register<Data_Actor_Boss>("Data_Actor_Boss");
    registry.Register<Data_Actor_Summoned>("Data_Actor_Summoned");
    registry.RegisterAbstract<Data_Characteristic_Base>("Data_Characteristic_Base");
    registry.Register<Data_Characteristic_SkillTransfer>("Data_Characteristic_SkillTransfer");
    registry.Register<Data_Characteristic_Spawn>("Data_Characteristic_Spawn");
    registry.Register<Data_Characteristic_TimeExecute>("Data_Characteristic_TimeExecute");
    registry.RegisterAbstract<Data_Characteristic_Range_Base>("Data_Characteristic_Range_Base");
    registry.Register<Data_Characteristic_Range_Enter>("Data_Characteristic_Range_Enter");
    registry.Register<Data_Characteristic_Range_Stay>("Data_Characteristic_Range_Stay");
    registry.Register<Data_Characteristic_Halo>("Data_Characteristic_Halo");
    registry.Register<Data_Characteristic_Link>("Data_Characteristic_Link");
    registry.Register<Data_Characteristic_Immunity>("Data_Characteristic_Immunity");
    registry.Register<Data_Check_Generater>("Data_Check_Generater");
    registry.Register<Data_Check_Target>("Data_Check_Target");
    registry.Register<Data_Motion>("Data_Motion");
}

void ActorSetup::RegisterAssetRegistries() {
    AssetsHelper::Register_List<Data_Actor_Boss>(kBossTag);
    AssetsHelper::Register_List<Data_Actor_Monster>(kMonsterTag);
    AssetsHelper::Register_List<Data_Characteristic_Base>(kEliteTraitTag);
    // Summoned records are found by name instead of by position, so changing a record's m_name
    // changes the key it is found under.
    AssetsHelper::Register<std::string, Data_Actor_Summoned>(
        kSummonedTag, [](const Data_Actor_Summoned& summoned) { return summoned.m_name; });
}

void ActorSetup::RegisterTemplateTypes() {
    using engine::ui::TemplateRegistry;
    // The collider is an engine type, so a description may already be registered under this name;
    // in that case it stays in place. The actor layer's own types below are registered without
    // asking.
    if (TemplateRegistry::Find("CircleCollider2D") == nullptr) {
        TemplateRegistry::Register<engine::CircleCollider2D>(
            "CircleCollider2D", [](auto& s, engine::CircleCollider2D& c) {
                // Going through the getter and setter, not a field, lets the collider react when a
                // template changes its value.
                s.Prop("radius", c, &engine::CircleCollider2D::radius, &engine::CircleCollider2D::set_radius);
                s.Prop("isTrigger", c, &engine::CircleCollider2D::isTrigger,
                       &engine::CircleCollider2D::set_isTrigger);
            });
    }
    // The other half of the link made in RegisterKind: there a unit names its body, here a body
    // names its owner.
    TemplateRegistry::Register<ActorBody>("ActorBody", [](auto& s, ActorBody& body) {
        s.template RefProp<Controller_Base>(
            "m_owner", body, [](ActorBody& b) { return b.m_owner.get(); },
            [](ActorBody& b, Controller_Base* owner) { b.m_owner = owner; });
    });
    // Nothing to read or write, but the empty description still makes the component known to
    // templates by name.
    TemplateRegistry::Register<CircleTrigger2D>("CircleTrigger2D", [](auto&, CircleTrigger2D&) {});
    // Controller_LocalPlayer::Instance throws when its template yields no such component, so this
    // has to run before the player is first asked for.
    RegisterKind<Controller_LocalPlayer>("Controller_LocalPlayer");
    RegisterKind<Controller_Monster>("Controller_Monster");
    RegisterKind<Controller_Boss>("Controller_Boss");
    RegisterKind<Controller_Summoned>("Controller_Summoned");
}

// Null means the tag is not registered yet, which differs from a registered list that is empty.
// The pointer refers to the list that Get_List returns, with no copy made here.
const std::vector<std::shared_ptr<Data_Actor_Boss>>* ActorSetup::m_list_allBoss() {
    return AssetsHelper::IsRegistered(kBossTag) ? &AssetsHelper::Get_List<Data_Actor_Boss>(kBossTag)
                                                : nullptr;
}

const std::vector<std::shared_ptr<Data_Actor_Monster>>* ActorSetup::m_list_allMonster() {
    return AssetsHelper::IsRegistered(kMonsterTag) ? &AssetsHelper::Get_List<Data_Actor_Monster>(kMonsterTag)
                                                   : nullptr;
}

// The element type is the trait base, as in the registration, so callers get mixed trait kinds
// through base pointers.
const std::vector<std::shared_ptr<Data_Characteristic_Base>>* ActorSetup::m_list_allCharacteristicElite() {
    return AssetsHelper::IsRegistered(kEliteTraitTag)
               ? &AssetsHelper::Get_List<Data_Characteristic_Base>(kEliteTraitTag)
               : nullptr;
}

// Gives a registry to search by name, where the three accessors above give lists to walk or index.
const AssetsHelper::Registry<std::string, Data_Actor_Summoned>* ActorSetup::m_dict_allSummoned() {
    return AssetsHelper::IsRegistered(kSummonedTag)
               ? &AssetsHelper::Get<std::string, Data_Actor_Summoned>(kSummonedTag)
               : nullptr;
}

}  // namespace Quor
