// The inventory store: material and consumable stacks with their totals and events, gold and energy-coin
// routing, armour create/unlock/break/delete over the normal and overflow lists, the three shops' refill,
// and the round trip of "inventory.cfg" with its member order, set-aside pieces and failed loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/records/NotImplementedError.h"
#include "engine/core/Log.h"
#include "tests/data/items/ItemsFixture.h"

namespace itemstest {
namespace {

using Quor::Data::Slot_Handler_Armor;
using Quor::Data::Slot_Handler_Goods;
using P = Quor::Data::Enum_ArmorProp::Enum;
using ShopType = Config_Inventory::ShopType;

// Lists the counts of one material's stacks in list order, so a test can check how an amount is
// split and not just its total.
std::vector<int> Counts(const Config_Inventory& inventory, int type) {
    std::vector<int> counts;
    for (const auto& stack : inventory.m_list_slotHandler_material)
        if (stack->m_id == type) counts.push_back(stack->Count());
    return counts;
}

using MaterialStackTest = ItemsTest;

TEST_F(MaterialStackTest, AddingFillsTheOpenStackThenAppendsNewOnesAndAnnouncesTheWholeAmount) {
    Config_Inventory& inventory = LoadStores();
    inventory.Create_Material(1003, 9000, {});
    // Clears what the first 9000 recorded, so the journal below belongs to the second call alone.
    journal.clear();
    inventory.Create_Material(1003, 3000, {});
    // The open stack of 9000 takes 999 of the 3000 and reaches its limit of 9999; the remaining
    // 2001 start a new stack.
    EXPECT_EQ(Counts(inventory, 1003), (std::vector<int>{9999, 2001}));
    EXPECT_EQ(inventory.GetCount_Material(1003), 12000);
    // One event carries the whole 3000, not one event for each stack touched.
    EXPECT_EQ(journal, (Journal{"mark", "material 1003 3000"}));

    inventory.Create_Material(1004, 20000, {});
    EXPECT_EQ(Counts(inventory, 1004), (std::vector<int>{9999, 9999, 2}));
    EXPECT_EQ(inventory.GetCount_Material(1004), 20000);
}

TEST_F(MaterialStackTest, DeductingWalksFromTheLastStackAndNeverGoesBelowZero) {
    Config_Inventory& inventory = LoadStores();
    inventory.Create_Material(1003, 3, {});
    inventory.Create_Material(1004, 1, {});
    // Make a second shard stack behind the extractor stack.
    inventory.m_list_slotHandler_material.push_back(
        std::make_shared<Quor::Data::Slot_Handler_Material>(materials[1003], 4));
    // The stack pushed above went straight into the list and so bypassed the kept total. This call
    // raises only the total, from 3 to 7, to agree with the stacks of 3 and 4.
    inventory.AddCount_Material(1003, 4);
    // The last stack gives its 4 and disappears, then the first gives 1 and keeps 2. Walking from
    // the front would have left a single stack of 2 as well, but by way of a partly used second
    // one.
    inventory.Delete_Material(1003, 5);
    EXPECT_EQ(Counts(inventory, 1003), (std::vector<int>{2}));
    EXPECT_EQ(inventory.GetCount_Material(1003), 2);

    // Asking for 50 with 2 held empties the type and stops at zero; the neighbouring 1004 stack is
    // not touched to cover the rest.
    inventory.Delete_Material(1003, 50);
    EXPECT_TRUE(Counts(inventory, 1003).empty());
    EXPECT_EQ(inventory.GetCount_Material(1003), 0);
    EXPECT_EQ(Counts(inventory, 1004), (std::vector<int>{1}));
}

TEST_F(MaterialStackTest, DeductingFromOneStackTakesNoMoreFromTheTotalThanTheStackHeld) {
    Config_Inventory& inventory = LoadStores();
    inventory.Create_Material(1003, 10004, {});  // stacks 9999 and 5
    // Copies the shared pointer, so the stack stays alive for the call below even when that call
    // takes it out of the list.
    const auto small = inventory.m_list_slotHandler_material.back();
    // The stack holds 5, so only 5 of the 10 asked for leave the total: 10004 becomes 9999. The
    // shortfall is not taken from the other stack.
    inventory.Delete_Material(*small, 10);
    EXPECT_EQ(Counts(inventory, 1003), (std::vector<int>{9999}));
    EXPECT_EQ(inventory.GetCount_Material(1003), 9999);

    inventory.Delete_Material(*inventory.m_list_slotHandler_material.front(), 9);
    EXPECT_EQ(Counts(inventory, 1003), (std::vector<int>{9990}));
    EXPECT_EQ(inventory.GetCount_Material(1003), 9990);
}

TEST_F(MaterialStackTest, NonPositiveAmountsAndUnknownTypesChangeNothing) {
    Config_Inventory& inventory = LoadStores();
    // Captures the log because a refused amount is reported there and not through an exception.
    engine::LogCapture log;
    inventory.Create_Material(1003, 0, {});
    inventory.Create_Consumable(1001, -3);
    EXPECT_TRUE(inventory.m_list_slotHandler_material.empty());
    EXPECT_TRUE(inventory.m_list_slotHandler_consumable.empty());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains("add count <= 0?"));
    // An unknown type throws, unlike a non-positive amount, which is logged and ignored. Callers
    // therefore need a valid type even where the amount may be zero.
    EXPECT_THROW(inventory.Create_Material(1099, 1, {}), std::out_of_range);
    EXPECT_THROW(inventory.Create_Consumable(1099, 1), std::out_of_range);
}

TEST_F(MaterialStackTest, GoldAndEnergyCoinsAreTheStatusStoresCounts) {
    Config_Inventory& inventory = LoadStores();
    LocalData().SetGold(300);
    LocalData().SetDiamond(40);
    // Types 1001 and 1002 have no stacks here: the inventory passes them on to the status store.
    // Gold goes from 300 to 200, while the 40 diamonds cannot cover 100 and stop at 0.
    inventory.Delete_Material(1001, 100);
    inventory.Delete_Material(1002, 100);
    EXPECT_EQ(LocalData().Gold(), 200);
    EXPECT_EQ(LocalData().Diamond(), 0);
    EXPECT_EQ(inventory.GetCount_Material(1001), 200);
    EXPECT_EQ(inventory.GetCount_Material(1002), 0);
    // A type with nothing held reads as 0 and does not throw.
    EXPECT_EQ(inventory.GetCount_Material(1013), 0);
}

TEST_F(MaterialStackTest, EveryTransformStoneIsAStackOfItsOwn) {
    Config_Inventory& inventory = LoadStores();
    inventory.Create_TransformStone(Quality::紫色, P::攻击力, 12.0f);
    inventory.Create_TransformStone(Quality::白色, P::攻击力, 3.0f);
    // Both stones have type 1006, which follows from their property, yet they do not merge into
    // one stack of 2. Each has its own quality and value, which a shared stack could not keep.
    ASSERT_EQ(Counts(inventory, 1006), (std::vector<int>{1, 1}));
    EXPECT_EQ(inventory.m_list_slotHandler_material[0]->m_quality, Quality::紫色);
    EXPECT_EQ(inventory.m_list_slotHandler_material[1]->m_params_transformStone->second, 3.0f);
    EXPECT_EQ(inventory.GetCount_Material(1006), 2);
    // A property without a stone type is refused, whether it is the named empty value or a number
    // outside the supported ones.
    EXPECT_THROW(inventory.Create_TransformStone(Quality::白色, P::无, 1.0f),
                 Quor::Data::NotImplementedError);
    EXPECT_THROW(inventory.Create_TransformStone(Quality::白色, static_cast<P>(11), 1.0f),
                 Quor::Data::NotImplementedError);
}

TEST_F(MaterialStackTest, ConsumablesStackTo9999AndDeductPerStack) {
    Config_Inventory& inventory = LoadStores();
    inventory.Create_Consumable(1003, 10000);
    ASSERT_EQ(inventory.m_list_slotHandler_consumable.size(), 2u);
    EXPECT_EQ(inventory.m_list_slotHandler_consumable[0]->Count(), 9999);
    EXPECT_EQ(inventory.m_list_slotHandler_consumable[1]->Count(), 1);
    // Deducting through a stack takes only what it holds: 5 asked of a stack of 1 removes that
    // stack and lowers the total from 10000 to 9999.
    inventory.Delete_Consumable(*inventory.m_list_slotHandler_consumable[1], 5);
    EXPECT_EQ(inventory.m_list_slotHandler_consumable.size(), 1u);
    EXPECT_EQ(inventory.GetCount_Consumable(1003), 9999);
    EXPECT_EQ(inventory.GetCount_Consumable(1005), 0);
}

// ---- Armour ----

using ArmorInventoryTest = ItemsTest;

TEST_F(ArmorInventoryTest, CreatingPlacesThePieceUnlocksItsTypeAndRaisesTheUnlockOnlyUpwards) {
    Config_Inventory& inventory = LoadStores();
    Config_Inventory::ArmorPtr piece;
    // The new piece comes back through the last argument, and the same shared object is held in
    // the dictionary under its slot id.
    inventory.Create_Armor(101, Quality::紫色, piece);
    ASSERT_TRUE(piece);
    EXPECT_EQ(inventory.m_dict_slotHandler_armor.at(piece->m_slotId), piece);
    EXPECT_TRUE(piece->m_inNormalInventory);
    EXPECT_EQ(inventory.m_list_slotId_armorNormalInventory, (std::vector<std::int64_t>{piece->m_slotId}));
    // The unlock is announced before either save mark is made, so changing the order of the steps
    // in Create_Armor breaks this check.
    EXPECT_EQ(journal, (Journal{"unlock", "mark", "mark"}));
    // An unlock only moves upwards: green after purple changes nothing, whereas orange, being
    // higher, replaces it.
    inventory.ArmorUnlockQuality(101, Quality::绿色);
    EXPECT_EQ(inventory.UnlockQuality(101), Quality::紫色);
    inventory.ArmorUnlockQuality(101, Quality::橙色);
    EXPECT_EQ(inventory.UnlockQuality(101), Quality::橙色);
    Quality q{};
    // The armour record answers from the inventory's unlocks, so it sees the raise to orange
    // without being updated itself.
    EXPECT_TRUE(armors[101]->TryGetUnlockQuality(q));
    EXPECT_EQ(q, Quality::橙色);
    EXPECT_FALSE(armors[102]->TryGetUnlockQuality(q));
}

TEST_F(ArmorInventoryTest, ArmourTypesTakeTheirUnlockFromThePublishedInventoryOnly) {
    Config_Inventory& inventory = LoadStores();
    inventory.ArmorUnlockQuality(101, Quality::紫色);
    Config_Inventory other;  // not the store holder's: its unlocks count for nothing
    other.ArmorUnlockQuality(102, Quality::橙色);
    // Starts at orange so that both results show: a success overwrites it with purple, and the
    // failed query further down sets it to white instead of leaving the old value.
    Quality q = Quality::橙色;
    EXPECT_TRUE(armors[101]->TryGetUnlockQuality(q));
    EXPECT_EQ(q, Quality::紫色);
    EXPECT_FALSE(armors[102]->TryGetUnlockQuality(q));
    EXPECT_EQ(q, Quality::白色);

    // After the holder is reset the record must answer false, not reach for the inventory it used
    // before. The local references to the store are not used past this point.
    ConfigHelper::Reset();
    EXPECT_FALSE(armors[101]->TryGetUnlockQuality(q)) << "the inventory is gone";
}

TEST_F(ArmorInventoryTest, PiecesBeyondAThousandOverflowAndComeBackWhenANormalPieceLeaves) {
    Config_Inventory& inventory = LoadStores();
    std::vector<Config_Inventory::ArmorPtr> pieces;
    // The normal list holds 1000 pieces, so of these 1002 the ones at indexes 1000 and 1001 go to
    // the overflow list.
    for (int i = 0; i < 1002; ++i) {
        Config_Inventory::ArmorPtr piece;
        inventory.Create_Armor(101, Quality::白色, piece);
        pieces.push_back(piece);
    }
    EXPECT_EQ(inventory.m_list_slotId_armorNormalInventory.size(), 1000u);
    EXPECT_EQ(inventory.m_list_slotId_armorTempInventory,
              (std::vector<std::int64_t>{pieces[1000]->m_slotId, pieces[1001]->m_slotId}));
    EXPECT_FALSE(pieces[1000]->m_inNormalInventory);

    // Removing a normal piece frees one place, and the last overflow piece fills it, not the
    // first: 1001 moves up and 1000 stays behind. It is appended at the end and does not take the
    // position of the deleted piece.
    inventory.Delete_Armor(*pieces[17]);
    EXPECT_EQ(inventory.m_list_slotId_armorNormalInventory.size(), 1000u);
    EXPECT_EQ(inventory.m_list_slotId_armorNormalInventory.back(), pieces[1001]->m_slotId);
    // The flag on the piece must change together with the lists, because both say where the piece
    // is.
    EXPECT_TRUE(pieces[1001]->m_inNormalInventory);
    EXPECT_EQ(inventory.m_list_slotId_armorTempInventory,
              (std::vector<std::int64_t>{pieces[1000]->m_slotId}));
    EXPECT_EQ(inventory.m_dict_slotHandler_armor.count(pieces[17]->m_slotId), 0u);

    // Deleting an overflow piece leaves the normal list alone.
    inventory.Delete_Armor(*pieces[1000]);
    EXPECT_TRUE(inventory.m_list_slotId_armorTempInventory.empty());
    EXPECT_EQ(inventory.m_list_slotId_armorNormalInventory.size(), 1000u);
    // 1002 pieces less the two deleted ones; the dictionary covers normal and overflow pieces
    // alike.
    EXPECT_EQ(inventory.m_dict_slotHandler_armor.size(), 1000u);
}

TEST_F(ArmorInventoryTest, BreakingIsRefusedForAWornOrLockedPieceWithBothToastsInOrder) {
    Config_Inventory& inventory = LoadStores();
    Config_Inventory::ArmorPtr piece;
    inventory.Create_Armor(102, Quality::蓝色, piece);
    piece->m_isLocked = true;
    piece->m_equipStates = Slot_Handler_Armor::EquipStates::第二页;
    journal.clear();
    // The plain check and the breaking attempt must agree in refusing the piece.
    EXPECT_FALSE(inventory.Check_DeleteArmor(*piece));
    EXPECT_FALSE(inventory.TryBreak_Armor_FlyText(*piece));
    // Being worn does not end the checks early: a piece both worn and locked brings both messages,
    // the one about taking it off first.
    EXPECT_EQ(toasts, (std::vector<std::string>{"先卸下装备再进行操作！", "先解锁装备再进行操作！"}));
    // A refusal leaves no trace, neither a save mark nor an event, and the piece stays in the
    // dictionary.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(inventory.m_dict_slotHandler_armor.size(), 1u);

    toasts.clear();
    piece->m_equipStates = Slot_Handler_Armor::EquipStates::未穿戴;
    EXPECT_FALSE(inventory.TryBreak_Armor_FlyText(*piece));
    EXPECT_EQ(toasts, (std::vector<std::string>{"先解锁装备再进行操作！"}));

    piece->m_isLocked = false;
    journal.clear();
    EXPECT_TRUE(inventory.TryBreak_Armor_FlyText(*piece));
    EXPECT_TRUE(inventory.m_dict_slotHandler_armor.empty());
    // A blue piece yields 30 of material 1003; the purple one in the next test yields 50.
    EXPECT_EQ(inventory.GetCount_Material(1003), 30);
    // The break is announced last, with armour id and quality number, when the piece is gone and
    // its material has been added. A listener thus finds the inventory already settled.
    EXPECT_EQ(journal, (Journal{"mark", "mark", "material 1003 30", "break 102 2"}));
}

TEST_F(ArmorInventoryTest, RewardPiecesBreakAtOnceWhenTheirQualityIsSetSoExceptOrange) {
    Config_Inventory& inventory = LoadStores();
    // This setting governs purple, which the journal below numbers 3.
    System().SetArmorBreakQ4(true);
    // Starts as a real object so that the null after the call shows that the function cleared it.
    Config_Inventory::ArmorPtr piece = std::make_shared<Slot_Handler_Armor>();
    journal.clear();
    // False means that the piece was broken at once and none is handed back. True, as for the blue
    // one below, means that it was kept.
    EXPECT_FALSE(inventory.CreateAndBreak_Armor(103, Quality::紫色, piece));
    EXPECT_FALSE(piece);
    EXPECT_TRUE(inventory.m_dict_slotHandler_armor.empty());
    EXPECT_EQ(inventory.GetCount_Material(1003), 50);
    // Looks only at the last entry, as creating the piece records entries of its own before the
    // break.
    EXPECT_EQ(journal.back(), "break 103 3");

    EXPECT_TRUE(inventory.CreateAndBreak_Armor(103, Quality::蓝色, piece));
    ASSERT_TRUE(piece);
    EXPECT_TRUE(inventory.CreateAndBreak_Armor(103, Quality::橙色, piece));
    EXPECT_EQ(piece->m_quality, Quality::橙色);
    // The blue piece is still held by the dictionary although the variable now points to the
    // orange one.
    EXPECT_EQ(inventory.m_dict_slotHandler_armor.size(), 2u);
}

// ---- Shops ----

using ShopTest = ItemsTest;

// Counts the offers made from one goods record, to check the limit on copies in a shop.
int CopiesOf(const std::vector<Slot_Handler_Goods>& list, std::int64_t dataId) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [&](const auto& g) { return g.DataId() == dataId; }));
}

TEST_F(ShopTest, TheFirstStartFillsAllThreeShopsWithinTheirSizeAndCopyLimits) {
    Config_Inventory& inventory = LoadStores();
    // One redraw serves all three shops, so the first fill announces itself once and not for each
    // shop.
    EXPECT_EQ(dataSeams.screens.shopRedraws, 1);
    struct Case {
        ShopType shop;
        std::size_t size;
        int copies;
    };
    // Each case gives the full size of the shop and the most copies one record may have in it.
    for (const Case& c :
         {Case{ShopType::能源币, 9, 3}, Case{ShopType::金币, 9, 3}, Case{ShopType::悬赏积分, 12, 2}}) {
        const auto& list = inventory.ShopList(c.shop);
        EXPECT_EQ(list.size(), c.size) << static_cast<int>(c.shop);
        for (const auto& offer : list) {
            EXPECT_LE(CopiesOf(list, offer.DataId()), c.copies);
            EXPECT_EQ(offer.m_purchaseCount, 2);
        }
    }
    const auto& gold = inventory.m_list_slotHandler_goods_gold;
    // Exactly one gold offer is at half price. Comparing floats with == works here because 0.5 and
    // 1.0 are represented exactly.
    EXPECT_EQ(std::count_if(gold.begin(), gold.end(), [](const auto& g) { return g.m_discount == 0.5f; }), 1);
    EXPECT_EQ(gold.front().m_discount, 0.5f);
    // Starts at 2 so that the first pair compared is 1 and 2: the discounted offer stands at the
    // front whatever its rank. The others go by falling quality, then falling price.
    for (std::size_t i = 2; i < gold.size(); ++i) {
        const auto& a = gold[i - 1].m_data_goods;
        const auto& b = gold[i].m_data_goods;
        EXPECT_TRUE(a.m_quality > b.m_quality || (a.m_quality == b.m_quality && a.m_price >= b.m_price)) << i;
    }
    const auto& diamond = inventory.m_list_slotHandler_goods_diamond;
    EXPECT_TRUE(
        std::all_of(diamond.begin(), diamond.end(), [](const auto& g) { return g.m_discount == 1.0f; }));
}

TEST_F(ShopTest, ARefillStopsWhenThePoolCannotYieldMoreDistinctOffers) {
    Config_Inventory& inventory = LoadStores();
    using G = Quor::Data::Data_Goods::GoodsType;
    // Five records that can be drawn and a last one of weight 1, which the draw rule never returns.
    shop->m_list_allDataGoods_questScope = {
        Goods(3000, G::金币, Quality::白色, 5, 1), Goods(3001, G::金币, Quality::白色, 5, 2),
        Goods(3002, G::金币, Quality::白色, 5, 3), Goods(3003, G::金币, Quality::白色, 5, 4),
        Goods(3004, G::金币, Quality::白色, 5, 5), Goods(3005, G::金币, Quality::白色, 1, 6)};
    // Five drawable records with at most 2 copies each give 10 offers, fewer than the shop's 12.
    // The refill must notice this and end, not keep drawing for the last two places.
    inventory.Update_OneShopGoods(ShopType::悬赏积分);
    const auto& list = inventory.m_list_slotHandler_goods_questScope;
    EXPECT_EQ(list.size(), 10u);
    for (std::int64_t id = 3000; id < 3005; ++id) EXPECT_EQ(CopiesOf(list, id), 2) << id;
    EXPECT_EQ(CopiesOf(list, 3005), 0);
}

TEST_F(ShopTest, TheSameSeedGivesTheSameStock) {
    Config_Inventory& inventory = LoadStores();
    // Turns the stock of all three shops into comparable texts of record id, custom id and
    // discount, in shop order. An offer without a custom id shows -1.
    const auto ids = [&] {
        std::vector<std::string> out;
        for (ShopType shop : {ShopType::能源币, ShopType::金币, ShopType::悬赏积分}) {
            for (const auto& g : inventory.ShopList(shop))
                out.push_back(std::to_string(g.DataId()) + "/" + std::to_string(g.CustomId().value_or(-1)) +
                              "/" + std::to_string(g.m_discount));
        }
        return out;
    };
    engine::Random::InitState(77);
    inventory.Update_AllShopGoods();
    const auto first = ids();
    // The generator is shared state that the first refill has advanced, so it is seeded again. The
    // second refill starts from stocked shops, so equal results also show that the old offers do
    // not influence the new ones.
    engine::Random::InitState(77);
    inventory.Update_AllShopGoods();
    EXPECT_EQ(ids(), first);
}

TEST_F(ShopTest, AnEmptyPoolKeepsTheOffersAndUnknownShopsFail) {
    Config_Inventory& inventory = LoadStores();
    const auto before = inventory.m_list_slotHandler_goods_diamond.size();
    // Empties the pool after the first fill, so there are existing offers to lose.
    shop->m_list_allDataGoods_diamond.clear();
    journal.clear();
    inventory.Update_OneShopGoods(ShopType::能源币);
    EXPECT_EQ(inventory.m_list_slotHandler_goods_diamond.size(), before);
    // Nothing changed, so nothing is marked for saving or announced.
    EXPECT_TRUE(journal.empty());
    // A shop number outside the known three throws, and is not treated as an empty pool.
    EXPECT_THROW(inventory.Update_OneShopGoods(static_cast<ShopType>(4)), Quor::Data::NotImplementedError);
}

// ---- The file ----

using InventoryFileTest = ItemsTest;

TEST_F(InventoryFileTest, SavingAndLoadingKeepsEveryMemberInTheFilesOrder) {
    Config_Inventory& inventory = LoadStores();
    Config_Inventory::ArmorPtr a, b;
    inventory.Create_Armor(101, Quality::橙色, a);
    inventory.Create_Armor(103, Quality::绿色, b);
    b->m_isLocked = true;
    b->m_equipStates = Slot_Handler_Armor::EquipStates::第五页;
    inventory.ArmorUnlockQuality(102, Quality::蓝色);
    // Becomes stacks of 9999 and 2346, which puts the two stones made next at indexes 2 and 3; the
    // checks below rely on these positions.
    inventory.Create_Material(1003, 12345, {});
    inventory.Create_TransformStone(Quality::紫色, P::暴击率, 0.05f);
    inventory.Create_TransformStone(Quality::白色, P::暴击率, 0.1f);
    inventory.Create_Consumable(1005, 7);
    // The offers are copied by value, since the reload replaces the store they come from. The
    // pieces a and b are shared pointers and remain readable on their own.
    const auto diamond = inventory.m_list_slotHandler_goods_diamond;
    const auto gold = inventory.m_list_slotHandler_goods_gold;
    const auto quest = inventory.m_list_slotHandler_goods_questScope;
    const auto aProps = a->m_sortedDict_armorProp;
    inventory.Save();

    const auto json = ReadSavedJson(PathOf("inventory.cfg"));
    // Compares the names as a list, so their order in the file counts too, not just their
    // presence.
    EXPECT_EQ(Keys(json),
              (std::vector<std::string>{"m_dict_slotHandler_armor", "m_dict_unlockedArmorId",
                                        "m_list_slotHandler_material", "m_list_slotHandler_consumable",
                                        "m_list_slotHandler_goods_diamond", "m_list_slotHandler_goods_gold",
                                        "m_list_slotHandler_goods_questScope"}));
    const auto& savedB = json["m_dict_slotHandler_armor"][std::to_string(b->m_slotId)];
    EXPECT_EQ(Keys(savedB), (std::vector<std::string>{"m_isLocked", "m_slotId", "m_armorId", "m_quality",
                                                      "m_equipStates", "m_sortedDict_armorProp"}));
    // The equip state is written as a number, 16 for the fifth page, unlike the property keys
    // checked next, which are written as names.
    EXPECT_EQ(savedB["m_equipStates"], 16);
    for (const auto& [name, value] : savedB["m_sortedDict_armorProp"].items()) {
        EXPECT_NO_THROW(Quor::Data::Enum_ArmorProp::ToValue(name)) << name;  // keys are member names
    }
    EXPECT_EQ(Keys(json["m_list_slotHandler_material"][0]),
              (std::vector<std::string>{"m_id", "s_count", "m_quality", "m_params_transformStone"}));
    EXPECT_EQ(json["m_list_slotHandler_material"][0]["s_count"], 9999);
    // An ordinary stack still writes the stone member, as null, so each material entry has the
    // same four members.
    EXPECT_TRUE(json["m_list_slotHandler_material"][0]["m_params_transformStone"].is_null());
    // The stone's pair is written as an object whose Item1 is the number of the property, 4 for
    // the one used here.
    EXPECT_EQ(json["m_list_slotHandler_material"][2]["m_params_transformStone"]["Item1"], 4);
    EXPECT_EQ(Keys(json["m_list_slotHandler_consumable"][0]), (std::vector<std::string>{"m_id", "s_count"}));
    // An offer stores only the id of its goods record, not its price or quality; these have to be
    // found again in the pool on loading.
    EXPECT_EQ(Keys(json["m_list_slotHandler_goods_gold"][0]),
              (std::vector<std::string>{"m_discount", "m_purchaseCount", "DataId", "CustomId"}));

    // From here on the old inventory reference is not used; the expected values come from the
    // copies and the shared pieces.
    Config_Inventory& loaded = Reload();
    ASSERT_EQ(loaded.m_dict_slotHandler_armor.size(), 2u);
    const auto& la = *loaded.m_dict_slotHandler_armor.at(a->m_slotId);
    const auto& lb = *loaded.m_dict_slotHandler_armor.at(b->m_slotId);
    EXPECT_EQ(la.m_sortedDict_armorProp, aProps);
    EXPECT_EQ(la.m_quality, Quality::橙色);
    EXPECT_TRUE(lb.m_isLocked);
    EXPECT_EQ(lb.m_equipStates, Slot_Handler_Armor::EquipStates::第五页);
    EXPECT_EQ(loaded.UnlockQuality(102), Quality::蓝色);
    EXPECT_EQ(loaded.UnlockQuality(101), Quality::橙色);
    // The file has no member for the totals, so this one has to be worked out again from the
    // loaded stacks: 9999 + 2346.
    EXPECT_EQ(loaded.GetCount_Material(1003), 12345);
    EXPECT_EQ(Counts(loaded, 1003), (std::vector<int>{9999, 2346}));
    ASSERT_EQ(Counts(loaded, 1008), (std::vector<int>{1, 1}));
    EXPECT_EQ(loaded.m_list_slotHandler_material[2]->m_quality, Quality::紫色);
    EXPECT_EQ(loaded.m_list_slotHandler_material[3]->m_params_transformStone->second, 0.1f);
    EXPECT_EQ(loaded.GetCount_Consumable(1005), 7);
    // Compares offers one by one in order. The price is not in the file, so a match shows that the
    // id led back to the same goods record.
    const auto same = [](const std::vector<Slot_Handler_Goods>& x, const std::vector<Slot_Handler_Goods>& y) {
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (x[i].DataId() != y[i].DataId() || x[i].m_discount != y[i].m_discount ||
                x[i].m_purchaseCount != y[i].m_purchaseCount || x[i].CustomId() != y[i].CustomId() ||
                x[i].m_data_goods.m_price != y[i].m_data_goods.m_price)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(same(loaded.m_list_slotHandler_goods_diamond, diamond));
    EXPECT_TRUE(same(loaded.m_list_slotHandler_goods_gold, gold));
    EXPECT_TRUE(same(loaded.m_list_slotHandler_goods_questScope, quest));
    Config_Inventory::ArmorPtr next;
    loaded.Create_Armor(101, Quality::白色, next);
    // Slot ids go on after the highest loaded one. Starting again from the beginning could give a
    // new piece the key of a saved one.
    EXPECT_EQ(next->m_slotId, b->m_slotId + 1);
}

TEST_F(InventoryFileTest, PiecesOfAMissingArmourTypeAreSetAsideAndWrittenBack) {
    Config_Inventory& inventory = LoadStores();
    Config_Inventory::ArmorPtr kept, orphan;
    inventory.Create_Armor(101, Quality::白色, kept);
    inventory.Create_Armor(102, Quality::紫色, orphan);
    inventory.Save();
    // Keeps the record alive outside the registry, so the same armour type can be put back later.
    const auto orphanArmor = armors[102];
    armors.erase(102);

    Config_Inventory& loaded = Reload();
    // A missing type is not a failed load: no toast appears and the other pieces load as usual.
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(loaded.m_dict_slotHandler_armor.size(), 1u);
    EXPECT_EQ(loaded.SetAsideArmor().count(orphan->m_slotId), 1u);
    // The unlock of the missing type is left out as well, so the loaded store reports none for it.
    EXPECT_FALSE(loaded.UnlockQuality(102).has_value());
    // The orphan takes no place in the normal list while it is set aside.
    EXPECT_EQ(loaded.m_list_slotId_armorNormalInventory, (std::vector<std::int64_t>{kept->m_slotId}));
    Config_Inventory::ArmorPtr next;
    loaded.Create_Armor(101, Quality::白色, next);
    EXPECT_EQ(next->m_slotId, orphan->m_slotId + 1);  // the set-aside id is not reused
    // Saves while the type is still missing. If the set-aside piece were left out of this file,
    // the next load could not bring it back.
    loaded.Save();

    armors[102] = orphanArmor;
    Config_Inventory& again = Reload();
    ASSERT_EQ(again.m_dict_slotHandler_armor.count(orphan->m_slotId), 1u);
    EXPECT_EQ(again.m_dict_slotHandler_armor.at(orphan->m_slotId)->m_quality, Quality::紫色);
    // The kept piece, the returned orphan and the one created in between.
    EXPECT_EQ(again.m_dict_slotHandler_armor.size(), 3u);
}

TEST_F(InventoryFileTest, AnOfferOutsideItsPoolFailsTheLoadWithTheToastAndFreshDefaults) {
    Config_Inventory& inventory = LoadStores();
    inventory.Create_Material(1003, 5, {});
    inventory.Save();
    auto json = ReadSavedJson(PathOf("inventory.cfg"));
    // Only one offer is altered and the file stays valid JSON, so it is the lookup in the pool
    // that fails the load.
    json["m_list_slotHandler_goods_gold"][0]["DataId"] = 2003 + 100;  // position 103 of a pool of 4
    WriteSavedJson(PathOf("inventory.cfg"), json);

    Config_Inventory& loaded = Reload();
    EXPECT_EQ(toasts, (std::vector<std::string>{"Inventory config load failed!"}));
    // One bad offer discards the whole file: the 5 materials were valid but are not kept, and
    // their total is back at 0, so no half-loaded state remains.
    EXPECT_TRUE(loaded.m_list_slotHandler_material.empty());
    EXPECT_EQ(loaded.GetCount_Material(1003), 0);
    // The defaults include freshly filled shops, so the gold shop has its full 9 offers although
    // its saved list could not be used.
    EXPECT_EQ(loaded.m_list_slotHandler_goods_gold.size(), 9u);
}

}  // namespace
}  // namespace itemstest
