/*
 * Connects the data classes to two separate lookups. RegisterDataTypes gives an engine type
 * registry the class names, while RegisterAssetRegistries sets up tagged registries that find
 * armours, materials and consumables by id. The three accessors at the end look up those tags and
 * return null until RegisterAssetRegistries has run. A class that needs both lookups has to be
 * entered in both functions.
 */
#include "data/records/DataTypes.h"

#include "data/armor_effects/Data_ArmorEffect_ActorProperty.h"
#include "data/armor_effects/Data_ArmorEffect_Base.h"
#include "data/armor_effects/Data_ArmorEffect_Event_Base.h"
#include "data/armor_effects/Data_ArmorEffect_Event_Execute.h"
#include "data/armor_effects/Data_ArmorEffect_Event_ValueChange.h"
#include "data/armor_effects/Data_ArmorEffect_ExecuteTransfer.h"
#include "data/armor_effects/Data_ArmorEffect_GeneraterTransfer.h"
#include "data/armor_effects/Data_ArmorEffect_GroupCharacteristic.h"
#include "data/armor_effects/Data_ArmorEffect_Immunity.h"
#include "data/armor_effects/Data_ArmorEffect_SkillTransfer.h"
#include "data/armor_effects/Data_ArmorEffect_Spawn.h"
#include "data/armor_effects/Data_ArmorEffect_SpecialOperation.h"
#include "data/armor_effects/Data_ArmorEffect_StateLock.h"
#include "data/armor_effects/Data_ArmorEffect_TimeExecute.h"
#include "data/records/Data_Armor.h"
#include "data/records/Data_Config_Audio.h"
#include "data/records/Data_Config_Explain.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "data/records/Data_Config_Quest.h"
#include "data/records/Data_Config_Shop.h"
#include "data/records/Data_Config_System.h"
#include "data/records/Data_Consumable.h"
#include "data/records/Data_Material.h"
#include "data/records/SoDataBase.h"
#include "foundation/assets/AssetsHelper.h"

namespace Quor::Data {

// The names are string literals, so renaming a C++ class does not change the name it is registered
// under; the two have to be kept in step by hand.
void RegisterDataTypes(engine::TypeRegistry& registry) {
    registry.RegisterAbstract<SoDataBase>("SoDataBase");

    // Configuration records get a type name only. ConfigRecord loads each from its fixed location,
    // so they need no registry by id.
    registry.Register<Data_Config_Audio>("Data_Config_Audio");
    registry.Register<Data_Config_Explain>("Data_Config_Explain");
    registry.Register<Data_Config_PlayerActor>("Data_Config_PlayerActor");
    registry.Register<Data_Config_Shop>("Data_Config_Shop");
    registry.Register<Data_Config_System>("Data_Config_System");
    registry.Register<Data_Config_Quest>("Data_Config_Quest");

    registry.Register<Data_Armor>("Data_Armor");
    // The two effect bases are entered as abstract, the concrete effects with plain Register; a
    // new concrete effect needs its own line here.
    registry.RegisterAbstract<Data_ArmorEffect_Base>("Data_ArmorEffect_Base");
    registry.RegisterAbstract<Data_ArmorEffect_Event_Base>("Data_ArmorEffect_Event_Base");
    registry.Register<Data_ArmorEffect_ActorProperty>("Data_ArmorEffect_ActorProperty");
    registry.Register<Data_ArmorEffect_StateLock>("Data_ArmorEffect_StateLock");
    registry.Register<Data_ArmorEffect_SkillTransfer>("Data_ArmorEffect_SkillTransfer");
    registry.Register<Data_ArmorEffect_ExecuteTransfer>("Data_ArmorEffect_ExecuteTransfer");
    registry.Register<Data_ArmorEffect_GeneraterTransfer>("Data_ArmorEffect_GeneraterTransfer");
    registry.Register<Data_ArmorEffect_TimeExecute>("Data_ArmorEffect_TimeExecute");
    registry.Register<Data_ArmorEffect_Event_ValueChange>("Data_ArmorEffect_Event_ValueChange");
    registry.Register<Data_ArmorEffect_Event_Execute>("Data_ArmorEffect_Event_Execute");
    registry.Register<Data_ArmorEffect_Immunity>("Data_ArmorEffect_Immunity");
    registry.Register<Data_ArmorEffect_GroupCharacteristic>("Data_ArmorEffect_GroupCharacteristic");
    registry.Register<Data_ArmorEffect_Spawn>("Data_ArmorEffect_Spawn");
    registry.Register<Data_ArmorEffect_SpecialOperation>("Data_ArmorEffect_SpecialOperation");

    registry.Register<Data_Material>("Data_Material");
    registry.Register<Data_Consumable>("Data_Consumable");
}

}  // namespace Quor::Data

namespace Quor::Data {

namespace {

// Registration and lookup share these constants. A tag that differed between the two would make
// the accessor return null instead of the registry.
constexpr const char* kArmorTag = "玩家装备";
constexpr const char* kMaterialTag = "材料";
constexpr const char* kConsumableTag = "消耗品";

// Tests the tag before calling Get, so asking too early gives null. Key and T must be the same
// pair that was registered under the tag, because the tag text itself says nothing about the
// types.
template <class Key, class T>
const AssetsHelper::Registry<Key, T>* RegistryOf(const char* tag) {
    return AssetsHelper::IsRegistered(tag) ? &AssetsHelper::Get<Key, T>(tag) : nullptr;
}

}  // namespace

// Each lambda supplies the key under which an asset is filed. Armours use a 64-bit id, while
// materials and consumables use an int taken from ID(), the same number a material stack keeps in
// m_id.
void RegisterAssetRegistries() {
    AssetsHelper::Register<std::int64_t, Data_Armor>(kArmorTag, [](const Data_Armor& a) { return a.Id(); });
    AssetsHelper::Register<int, Data_Material>(kMaterialTag, [](const Data_Material& m) { return m.ID(); });
    AssetsHelper::Register<int, Data_Consumable>(kConsumableTag,
                                                 [](const Data_Consumable& c) { return c.ID(); });
}

// Callers must check for null before use. The result points at the registry AssetsHelper holds,
// not at a copy, so the caller must not delete it.
const AssetsHelper::Registry<std::int64_t, Data_Armor>* m_dict_allArmor() {
    return RegistryOf<std::int64_t, Data_Armor>(kArmorTag);
}
const AssetsHelper::Registry<int, Data_Material>* Dict_Material() {
    return RegistryOf<int, Data_Material>(kMaterialTag);
}
const AssetsHelper::Registry<int, Data_Consumable>* Dict_Consumable() {
    return RegistryOf<int, Data_Consumable>(kConsumableTag);
}

}  // namespace Quor::Data
