// Registration of the actor layer: its data types, its asset registries and its template components.
//
// The start-up calls Register once, before the asset package loads any record or template: the actor data
// assets and the trait base become creatable by their "$type", the registries "领主", "怪物" and "精英特性"
// (lists in manifest order; the elite traits are of any trait kind) and "召唤物" (summoned data by name)
// plug into AssetsHelper, and the unit kinds, the body,
// the circle trigger and the circle collider become template components. Registering twice is harmless.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TypeRegistry.h"
#include "foundation/assets/AssetsHelper.h"

namespace Quor {

class Data_Actor_Boss;
class Data_Actor_Monster;
class Data_Actor_Summoned;
class Data_Characteristic_Base;

class ActorSetup final {
  public:
    ActorSetup() = delete;

    static void Register(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

    static void RegisterDataTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());
    static void RegisterAssetRegistries();
    static void RegisterTemplateTypes();

    // The registries by the names the game uses for them; null while their kind is not registered.
    static const std::vector<std::shared_ptr<Data_Actor_Boss>>* m_list_allBoss();
    static const std::vector<std::shared_ptr<Data_Actor_Monster>>* m_list_allMonster();
    static const std::vector<std::shared_ptr<Data_Characteristic_Base>>* m_list_allCharacteristicElite();
    static const AssetsHelper::Registry<std::string, Data_Actor_Summoned>* m_dict_allSummoned();
};

}  // namespace Quor
