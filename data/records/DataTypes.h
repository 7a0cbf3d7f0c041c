// Registration of the data-rule classes with the type registry, so their JSON "$type" names can be created.
//
// The game calls RegisterDataTypes once at start-up, before the asset package loads any record; tests pass a
// registry of their own. Registers the five configuration records, the armour type and its twelve effect
// records, the material and consumable data, and the names of the abstract bases (for messages).
#pragma once

#include <cstdint>

#include "engine/assets/TypeRegistry.h"
#include "foundation/assets/AssetsHelper.h"

namespace Quor::Data {

class Data_Armor;
class Data_Consumable;
class Data_Material;

// Registers every class of the data rules under its class name; registering twice is harmless.
void RegisterDataTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

// Plugs the data layer's kinds into the asset registries by tag: armour types by id ("玩家装备"),
// materials and consumables by their type ("材料", "消耗品"). Once, at start-up, before AssetsHelper
// fills anything.
void RegisterAssetRegistries();

// Those registries by the names the game uses for them; null while their kind is not registered (tools and
// tests that fill nothing). The material and consumable registries fill on their first read.
const AssetsHelper::Registry<std::int64_t, Data_Armor>* m_dict_allArmor();
const AssetsHelper::Registry<int, Data_Material>* Dict_Material();
const AssetsHelper::Registry<int, Data_Consumable>* Dict_Consumable();

}  // namespace Quor::Data
