// Test fixture for the item instances, the inventory store and the list orders: the status fixture's save
// folder, toasts, marks and events, plus fake armour, material and consumable registries, the default system
// record and a shop record made in code, with the status, settings and inventory stores loaded through
// ConfigHelper.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/items/Slot_Handler_Armor.h"
#include "data/records/Data_Armor.h"
#include "data/records/Data_Config_Shop.h"
#include "data/records/Data_Config_System.h"
#include "data/records/Data_Consumable.h"
#include "data/records/Data_Material.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Inventory.h"
#include "data/stores/Config_LocalData.h"
#include "data/stores/Config_System.h"
#include "engine/core/Random.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "tests/support/data/StatusFixture.h"

namespace itemstest {

using Quor::Config_Inventory;
using Quor::ConfigHelper;
using Quor::Data::Enum_ItemQuality;
using Quality = Quor::Data::Enum_ItemQuality::Enum;
using Journal = quor::test::Journal;

// Builds one shop record for the lists below and for the offer tests. The weight argument lands in
// m_probability, and the count is 1 unless given, which suits goods sold as single pieces.
inline Quor::Data::Data_Goods Goods(std::int32_t id, Quor::Data::Data_Goods::GoodsType type, Quality quality,
                                    std::int32_t weight, std::int32_t price, std::int32_t count = 1) {
    Quor::Data::Data_Goods g;
    g.m_id = id;
    g.m_goodsType = type;
    g.m_quality = quality;
    g.m_probability = weight;
    g.m_price = price;
    g.m_goodsCount = count;
    // This count is the same for each record, so an offer reporting a different one must have
    // taken it from its own constructor argument.
    g.m_purchaseCount = 2;
    return g;
}

class ItemsTest : public quor::test::StatusTest {
  protected:
    void SetUp() override {
        // The base set-up runs first and the base tear-down runs last, so what this class installs
        // lives inside the base fixture's lifetime.
        quor::test::StatusTest::SetUp();
        // A fixed seed makes the random rolls repeat from run to run, so a test that expects a set
        // of draws to be covered doesn't fail by chance.
        engine::Random::InitState(20240510);
        // The counter is static and outlives a test. Without this reset, a test expecting slot ids
        // 1 and 2 would depend on which tests ran before it.
        Quor::Data::Slot_Handler_Armor::ResetSlotIdCounter();
        for (std::int64_t id : {101, 102, 103}) {
            auto armor = std::make_shared<Quor::Data::Data_Armor>();
            // The record's name is its id as text, such as "101", and is separate from m_name, the
            // name shown to players.
            armor->set_name(std::to_string(id));
            armor->m_name = id == 101 ? "龙鳞甲" : (id == 102 ? "暗影斗篷" : "Aegis");
            // Each value equals its own index, so the number a lookup returns tells which entry it
            // read: 13 means index 13.
            for (int i = 0; i < Quor::Data::Data_Armor::kQualityValueCount; ++i)
                armor->m_array_allQualityValue[static_cast<std::size_t>(i)] = static_cast<float>(i);
            armors[id] = armor;
        }
        // Types 1005 to 1014 are the stones, one per armour property, numbered 1004 plus the
        // property number. Type 1004 alone is purple, the other records are blue.
        for (int type = 1001; type <= 1014; ++type) {
            auto m = std::make_shared<Quor::Data::Data_Material>();
            m->m_materialType = static_cast<Quor::Data::Enum_MaterialType::MaterialType>(type);
            m->m_quality = type == 1004 ? Quality::紫色 : Quality::蓝色;
            m->m_describe = "材料说明" + std::to_string(type);
            materials[type] = m;
        }
        // The last key is 1009, so an id of 1010 has no record here.
        for (int type = 1001; type <= 1009; ++type) {
            auto c = std::make_shared<Quor::Data::Data_Consumable>();
            c->m_consumableType = static_cast<Quor::Data::Enum_ConsumableType::ConsumableType>(type);
            c->m_describe = "消耗品说明" + std::to_string(type);
            consumables[type] = c;
        }
        Config_Inventory::Registries r;
        // The lambdas capture this and read the maps at call time, so a record a test adds later
        // is found as well. An unknown id gives nullptr rather than an exception. Because they
        // point into the fixture, the registries must be reset before it is destroyed.
        r.armor = [this](std::int64_t id) -> std::shared_ptr<const Quor::Data::Data_Armor> {
            auto it = armors.find(id);
            return it == armors.end() ? nullptr : it->second;
        };
        // The keys come out in ascending order because std::map iterates by key.
        r.armorKeys = [this] {
            std::vector<std::int64_t> keys;
            for (const auto& [id, a] : armors) keys.push_back(id);
            return keys;
        };
        r.material = [this](std::int32_t t) -> std::shared_ptr<const Quor::Data::Data_Material> {
            auto it = materials.find(t);
            return it == materials.end() ? nullptr : it->second;
        };
        r.consumable = [this](std::int32_t t) -> std::shared_ptr<const Quor::Data::Data_Consumable> {
            auto it = consumables.find(t);
            return it == consumables.end() ? nullptr : it->second;
        };
        Config_Inventory::SetRegistries(r);
        // The record is default-built, so the property ranges and step counts that the tests
        // expect are its default values.
        Quor::Data::Data_Config_System::SetInstance(std::make_shared<Quor::Data::Data_Config_System>());
        shop = std::make_shared<Quor::Data::Data_Config_Shop>();
        using G = Quor::Data::Data_Goods::GoodsType;
        // The thousands digit of an id tells its list: 1 for diamonds, 2 for gold, 3 for the quest
        // scope. All weights are 10, so no entry is favoured over another in its list.
        shop->m_list_allDataGoods_diamond = {Goods(1000, G::金币, Quality::白色, 10, 50, 20000),
                                             Goods(1001, G::休闲点, Quality::绿色, 10, 80, 100),
                                             Goods(1002, G::高能碎片, Quality::蓝色, 10, 120, 500),
                                             Goods(1003, G::提取器, Quality::紫色, 10, 300)};
        shop->m_list_allDataGoods_gold = {Goods(2000, G::指定装备, Quality::紫色, 10, 5000),
                                          Goods(2001, G::随机装备, Quality::橙色, 10, 9000),
                                          Goods(2002, G::随机改造石, Quality::蓝色, 10, 3000),
                                          Goods(2003, G::高能碎片, Quality::白色, 10, 1000, 200)};
        // This list holds each of the seven goods types used here exactly once, so a test can
        // reach every one of them through it.
        shop->m_list_allDataGoods_questScope = {Goods(3000, G::随机装备, Quality::蓝色, 10, 10),
                                                Goods(3001, G::随机改造石, Quality::紫色, 10, 20),
                                                Goods(3002, G::提取器, Quality::绿色, 10, 30),
                                                Goods(3003, G::金币, Quality::白色, 10, 40, 5000),
                                                Goods(3004, G::休闲点, Quality::白色, 10, 50, 10),
                                                Goods(3005, G::高能碎片, Quality::绿色, 10, 60, 100),
                                                Goods(3006, G::指定装备, Quality::橙色, 10, 70)};
        Quor::Data::Data_Config_Shop::SetInstance(shop);
    }

    void TearDown() override {
        // The stores are dropped first, while the registries and records they look things up in
        // are still installed. Taking those away earlier would leave live stores without them.
        ConfigHelper::Reset();
        Config_Inventory::ResetRegistries();
        Quor::Data::Data_Config_Shop::ResetInstance();
        Quor::Data::Data_Config_System::ResetInstance();
        quor::test::StatusTest::TearDown();
    }

    // A game root with the journal listening to the inventory's events, then the three stores loaded.
    Config_Inventory& LoadStores() {
        // The game root has to exist before its event handler can be fetched and given listeners.
        MakeListenedGameRoot();
        Quor::EventHandler& events = Quor::GameManager::EventHandler();
        events._onEvent_armorUnlock.AddListener_Persistent([this] { journal.push_back("unlock"); });
        // The entry holds the armour id and then the quality number: id 101 with quality 3 is
        // written as "break 101 3".
        events._onEvent_quest_armorBreak.AddListener_Persistent([this](std::int64_t id, std::int32_t q) {
            journal.push_back("break " + std::to_string(id) + " " + std::to_string(q));
        });
        ConfigHelper::Register<Quor::Config_System>(ConfigHelper::Store::System);
        ConfigHelper::Register<Quor::Config_LocalData>(ConfigHelper::Store::LocalData);
        ConfigHelper::Register<Config_Inventory>(ConfigHelper::Store::Inventory);
        // Loading waits until all three stores are registered, and the listeners are already
        // attached by then, so events raised during the load reach the journal.
        ConfigHelper::LoadAll();
        // Whatever loading wrote is thrown away, so a test sees just the entries and toasts its
        // own steps cause.
        journal.clear();
        toasts.clear();
        return Inventory();
    }
    // This accessor and the two below dereference the registered store, so LoadStores must have
    // run first.
    static Config_Inventory& Inventory() {
        return *ConfigHelper::Get<Config_Inventory>(ConfigHelper::Store::Inventory);
    }
    static Quor::Config_LocalData& LocalData() {
        return *ConfigHelper::Get<Quor::Config_LocalData>(ConfigHelper::Store::LocalData);
    }
    static Quor::Config_System& System() {
        return *ConfigHelper::Get<Quor::Config_System>(ConfigHelper::Store::System);
    }

    // Drops the loaded stores and loads them again from their files.
    Config_Inventory& Reload() {
        // After this a reference taken from an earlier LoadStores belongs to a dropped store; go
        // on with the one Reload returns. The game root and its listeners stay, and adding the
        // listeners again would double the journal entries.
        ConfigHelper::Reset();
        // The counter starts over as in a fresh process, so it's up to the loaded pieces to raise
        // it again.
        Quor::Data::Slot_Handler_Armor::ResetSlotIdCounter();
        ConfigHelper::Register<Quor::Config_System>(ConfigHelper::Store::System);
        ConfigHelper::Register<Quor::Config_LocalData>(ConfigHelper::Store::LocalData);
        ConfigHelper::Register<Config_Inventory>(ConfigHelper::Store::Inventory);
        ConfigHelper::LoadAll();
        // Unlike LoadStores, this leaves the toasts alone, so those shown before or during the
        // reload can still be checked.
        journal.clear();
        return Inventory();
    }

    // The registry lambdas read these three maps directly, so a change made in a test takes effect
    // at the next lookup.
    std::map<std::int64_t, std::shared_ptr<Quor::Data::Data_Armor>> armors;
    std::map<std::int32_t, std::shared_ptr<Quor::Data::Data_Material>> materials;
    std::map<std::int32_t, std::shared_ptr<Quor::Data::Data_Consumable>> consumables;
    std::shared_ptr<Quor::Data::Data_Config_Shop> shop;
};

}  // namespace itemstest
