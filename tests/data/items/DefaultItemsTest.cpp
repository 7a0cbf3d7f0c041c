// The game package's authored items: armour types, materials and consumables under their tags, and the
// shop record whose three pools can fill every shop.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/records/DataTypes.h"
#include "data/records/Data_Armor.h"
#include "data/records/Data_Config_Shop.h"
#include "data/records/Data_Consumable.h"
#include "data/records/Data_Material.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Paths.h"

namespace itemstest {
namespace {

using namespace Quor::Data;

// Opens the game's real package for each test and makes it the default one. registry_ is declared
// before package_, so it is destroyed after the package that was given it.
class DefaultItemsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterDataTypes(registry_);
        // The shop record is a shared instance, so it is dropped before and after each test; one
        // obtained through another test's package must not carry over.
        Data_Config_Shop::ResetInstance();
        package_ = std::make_unique<engine::AssetPackage>("Default");
        // A fatal assertion here skips the test body, so no test goes on with a package that did
        // not open. TearDown still runs.
        ASSERT_TRUE(package_->InitializeOffline().ok) << engine::Paths::assetRoot();
        package_->SetTypeRegistry(registry_);
        engine::AssetPackage::SetDefault(package_.get());
    }
    void TearDown() override {
        Data_Config_Shop::ResetInstance();
        // The default is a raw pointer to package_, which dies with the fixture, so it is cleared
        // while the package still exists.
        engine::AssetPackage::SetDefault(nullptr);
    }
    engine::TypeRegistry registry_;
    std::unique_ptr<engine::AssetPackage> package_;
};

TEST_F(DefaultItemsTest, TaggedItemAssetsLoadAsTheirClassesWithDistinctKeys) {
    std::set<std::int64_t> armorIds;
    for (const auto& info : package_->GetInfos("玩家装备")) {
        auto armor = package_->Load<Data_Armor>(info.location);
        EXPECT_GT(armor->Id(), 0) << info.location;
        EXPECT_FALSE(armor->m_name.empty());
        armorIds.insert(armor->Id());
    }
    // The set counts distinct ids: two armour assets sharing an id would count once and could miss
    // the minimum of three.
    EXPECT_GE(armorIds.size(), 3u);
    std::set<int> materialTypes;
    for (const auto& info : package_->GetInfos("材料")) {
        auto material = package_->Load<Data_Material>(info.location);
        EXPECT_FALSE(material->Name().empty()) << info.location;
        materialTypes.insert(material->ID());
    }
    // Every material type, gold and energy coins too: crafting shows each cost's icon from its record.
    for (int t = 1001; t <= 1014; ++t) EXPECT_EQ(materialTypes.count(t), 1u) << t;
    std::set<int> consumableTypes;
    for (const auto& info : package_->GetInfos("消耗品")) {
        consumableTypes.insert(package_->Load<Data_Consumable>(info.location)->ID());
    }
    // An exact match, so an extra consumable type fails as well as a missing one. The material
    // check above asks only that 1001 to 1014 are present.
    EXPECT_EQ(consumableTypes, (std::set<int>{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009}));
}

TEST_F(DefaultItemsTest, ShopPoolsAreFoundByPositionAndOfferEveryGoodsType) {
    const Data_Config_Shop& shop = Data_Config_Shop::Instance();
    std::set<int> goodsTypes;
    struct Pool {
        Data_Config_Shop::ShopType type;
        // How many different records the pool must be able to yield for a full shop: 9 offers with
        // at most 3 copies each need 3, and 12 offers with at most 2 copies need 6.
        std::size_t distinctNeeded;
    };
    for (const Pool& p :
         {Pool{Data_Config_Shop::ShopType::能源币, 3}, Pool{Data_Config_Shop::ShopType::金币, 3},
          Pool{Data_Config_Shop::ShopType::悬赏积分, 6}}) {
        const auto& list = shop.GoodsList(p.type);
        std::set<const Data_Goods*> drawable;
        std::int64_t total = 0;
        for (const auto& g : list) total += g.m_probability;
        // Tries each draw value from 0 to total - 1 instead of sampling, so drawable holds exactly
        // the records these draws can return, without depending on chance.
        for (std::int64_t r = 0; r < total; ++r) drawable.insert(Data_Config_Shop::DataGoodsOfDraw(list, r));
        EXPECT_GE(drawable.size(), p.distinctNeeded) << static_cast<int>(p.type);
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The last three digits of an id are the record's position in its pool, so 2003 must
            // stand at index 3. Reordering a pool without renumbering it fails here.
            EXPECT_EQ(list[i].m_id % 1000, static_cast<int>(i));
            EXPECT_GT(list[i].m_purchaseCount, 0);
            goodsTypes.insert(static_cast<int>(list[i].m_goodsType));
        }
    }
    EXPECT_EQ(goodsTypes, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace itemstest
