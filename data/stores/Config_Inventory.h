// The inventory store "inventory.cfg": armour pieces with their normal and overflow lists, best qualities
// per armour type, material and consumable stacks, and the current offers of the three shops.
//
// One of the five save stores, made and loaded once by ConfigHelper (third, after the status store) and kept
// for the whole run. Rewards, crafting, consumables and the shop screens add and remove items only through
// its operations, which keep per-type totals beside the stacks, mark the store changed and raise the
// game-wide events the bounty quests follow. Gold and energy coins are not stacks: their reads and
// deductions go to the status store. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/items/Slot_Handler_Armor.h"
#include "data/items/Slot_Handler_Consumable.h"
#include "data/items/Slot_Handler_Goods.h"
#include "data/items/Slot_Handler_Material.h"
#include "data/records/Data_Armor.h"
#include "data/records/Data_Config_Shop.h"
#include "data/records/Data_Consumable.h"
#include "data/records/Data_Material.h"
#include "data/records/Enum_ArmorProp.h"
#include "data/records/Enum_ItemQuality.h"
#include "data/stores/Config_Base.h"

namespace Quor {

class Config_Inventory final : public Config_Base {
  public:
    using Quality = Data::Enum_ItemQuality::Enum;
    using ArmorPtr = std::shared_ptr<Data::Slot_Handler_Armor>;
    using MaterialPtr = std::shared_ptr<Data::Slot_Handler_Material>;
    using ConsumablePtr = std::shared_ptr<Data::Slot_Handler_Consumable>;
    using ShopType = Data::Data_Config_Shop::ShopType;

    static constexpr std::int32_t MaxCount_ArmorNormalInventory = 1000;
    static inline const std::string FAILED_TOAST = "Inventory config load failed!";
    static inline const std::string TOAST_UNEQUIP_FIRST = "先卸下装备再进行操作！";
    static inline const std::string TOAST_UNLOCK_FIRST = "先解锁装备再进行操作！";

    // Where the data layer finds its armour, material and consumable records: the registries of AssetsHelper
    // (DataTypes.h), which the game fills from the package. Tests that build records in code put their own
    // lookups in place with SetRegistries (ResetRegistries goes back to the package's); the game never
    // does. A missing entry returns null and becomes a std::out_of_range where a record is required.
    struct Registries {
        std::function<std::shared_ptr<const Data::Data_Armor>(std::int64_t)> armor;
        std::function<std::vector<std::int64_t>()> armorKeys;
        std::function<std::shared_ptr<const Data::Data_Material>(std::int32_t)> material;
        std::function<std::shared_ptr<const Data::Data_Consumable>(std::int32_t)> consumable;
    };
    static void SetRegistries(Registries registries);
    static void ResetRegistries();
    // The armour types' ids in the registry's order, and an armour type by id (null when missing).
    static std::vector<std::int64_t> ArmorKeys();
    static std::shared_ptr<const Data::Data_Armor> ArmorType(std::int64_t armorId);
    // The published inventory store; a std::logic_error before ConfigHelper made it.
    static Config_Inventory& Current();

    Config_Inventory() = default;
    Config_Inventory(const Config_Inventory&) = delete;
    Config_Inventory& operator=(const Config_Inventory&) = delete;

    // ---- Saved members ----
    std::map<std::int64_t, ArmorPtr> m_dict_slotHandler_armor;
    std::map<std::int64_t, Quality> m_dict_unlockedArmorId;
    std::vector<MaterialPtr> m_list_slotHandler_material;
    std::vector<ConsumablePtr> m_list_slotHandler_consumable;
    std::vector<Data::Slot_Handler_Goods> m_list_slotHandler_goods_diamond;
    std::vector<Data::Slot_Handler_Goods> m_list_slotHandler_goods_gold;
    std::vector<Data::Slot_Handler_Goods> m_list_slotHandler_goods_questScope;
    // ---- Not saved ----
    std::vector<std::int64_t> m_list_slotId_armorNormalInventory;
    std::vector<std::int64_t> m_list_slotId_armorTempInventory;

    // ---- Armour ----
    void Create_Armor(std::int64_t armorID, Quality quality, ArmorPtr& slotHandler);
    // A reward piece: broken into shards at once when the settings ask so for its quality (white to purple),
    // then false and no piece; otherwise Create_Armor and true.
    bool CreateAndBreak_Armor(std::int64_t armorID, Quality quality, ArmorPtr& slotHandler);
    void ArmorUnlockQuality(std::int64_t armorId, Quality quality);
    void Load_Armor(ArmorPtr slotHandler);
    void Delete_Armor(const Data::Slot_Handler_Armor& slotHandler);
    bool Check_DeleteArmor(const Data::Slot_Handler_Armor& slotHandler) const;
    bool TryBreak_Armor(const Data::Slot_Handler_Armor& slotHandler);
    bool TryBreak_Armor_FlyText(const Data::Slot_Handler_Armor& slotHandler);
    // The best quality reached of an armour type, or nullopt when it is not unlocked.
    std::optional<Quality> UnlockQuality(std::int64_t armorId) const;
    // Pieces of armour types missing from the registry at load: kept out of play, written back on save.
    const std::map<std::int64_t, Data::Slot_Handler_Armor>& SetAsideArmor() const { return m_setAsideArmor; }

    // ---- Materials ----
    using OnCreateMaterial = std::function<void(Data::Slot_Handler_Material&)>;
    void Create_Material(std::int32_t materialType, std::int32_t addCount, const OnCreateMaterial& onCreate);
    void Create_TransformStone(Quality quality, Data::Enum_ArmorProp::Enum transferProp, float propValue);
    void AddCount_Material(std::int32_t materialType, std::int32_t addCount);
    void Delete_Material(std::int32_t materialType, std::int32_t deleteCount);
    void Delete_Material(const Data::Slot_Handler_Material& slotHandler, std::int32_t deleteCount);
    std::int64_t GetCount_Material(std::int32_t materialType) const;

    // ---- Consumables ----
    void Create_Consumable(std::int32_t consumableType, std::int32_t addCount);
    void AddCount_Consumable(std::int32_t consumableType, std::int32_t addCount);
    void Delete_Consumable(const Data::Slot_Handler_Consumable& slotHandler, std::int32_t deleteCount);
    std::int32_t GetCount_Consumable(std::int32_t consumableType) const;

    // ---- Shops ----
    void Update_OneShopGoods(ShopType shopType);
    void Update_AllShopGoods();
    void Load_Goods(ShopType shopType, const Data::Slot_Handler_Goods& saved);
    std::vector<Data::Slot_Handler_Goods>& ShopList(ShopType shopType);

    // ---- The save store ----
    std::string FileName() const override { return "inventory.cfg"; }
    void Save() override;
    void Load() override;

    template <class V>
    void Fields(V& v) {
        v.Field("m_dict_slotHandler_armor", m_dict_slotHandler_armor);
        v.Field("m_dict_unlockedArmorId", m_dict_unlockedArmorId);
        v.Field("m_list_slotHandler_material", m_list_slotHandler_material);
        v.Field("m_list_slotHandler_consumable", m_list_slotHandler_consumable);
        v.Field("m_list_slotHandler_goods_diamond", m_list_slotHandler_goods_diamond);
        v.Field("m_list_slotHandler_goods_gold", m_list_slotHandler_goods_gold);
        v.Field("m_list_slotHandler_goods_questScope", m_list_slotHandler_goods_questScope);
    }

  protected:
    void InitialDatas() override;
    void ClearDatas() override;

  private:
    std::shared_ptr<const Data::Data_Material> MaterialData(std::int32_t type) const;
    std::shared_ptr<const Data::Data_Consumable> ConsumableData(std::int32_t type) const;
    void AddShards(Quality quality);
    void ApplyFile(const Config_Inventory& file);

    std::map<std::int32_t, std::int32_t> m_dict_consumableCount;
    std::map<std::int32_t, std::int32_t> m_dict_materialCount;
    std::map<std::int64_t, Data::Slot_Handler_Armor> m_setAsideArmor;
};

}  // namespace Quor
