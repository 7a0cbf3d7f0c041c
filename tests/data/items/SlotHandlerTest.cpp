// The item instances: rolled armour properties and slot ids, the property texts with their markup, the
// shop offers' drawn ids, icons and texts, the stone description and using consumables.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "data/items/Slot_Handler_Armor.h"
#include "data/items/Slot_Handler_Consumable.h"
#include "data/items/Slot_Handler_Goods.h"
#include "data/items/Slot_Handler_Material.h"
#include "data/records/Data_Config_System.h"
#include "data/records/NotImplementedError.h"
#include "foundation/assets/AssetsHelper.h"
#include "tests/data/items/ItemsFixture.h"

namespace itemstest {
namespace {

using Quor::Data::Enum_ArmorProp;
using Quor::Data::Slot_Handler_Armor;
using Quor::Data::Slot_Handler_Goods;
using Quor::Data::Slot_Handler_Material;
using P = Quor::Data::Enum_ArmorProp::Enum;
using G = Quor::Data::Data_Goods::GoodsType;

// A no-break space looks like a plain one in an editor but doesn't compare equal to it, so the
// expected texts spell it out by name.
const std::string NB = "\u00A0";

using ArmorTest = ItemsTest;

TEST_F(ArmorTest, APieceRollsQualityPlusOneDistinctPropertiesEachOnAStepOfItsRange) {
    const auto& system = Quor::Data::Data_Config_System::Instance();
    // Twenty rounds over five qualities give 100 pieces, enough to meet many combinations of
    // properties and steps.
    for (int round = 0; round < 20; ++round) {
        for (int q = 0; q < 5; ++q) {
            Slot_Handler_Armor piece(nullptr, 101, static_cast<Quality>(q));
            // The dictionary holds a property once, so a repeated roll would leave it too small. A
            // size of q + 1, from 1 for quality 0 up to 5 for quality 4, therefore also proves
            // that the properties are distinct.
            ASSERT_EQ(piece.m_sortedDict_armorProp.size(), static_cast<std::size_t>(q + 1));
            for (const auto& [prop, value] : piece.m_sortedDict_armorProp) {
                const int p = static_cast<int>(prop);
                ASSERT_GE(p, 1);
                ASSERT_LE(p, 10);
                bool onStep = false;
                for (int k = 0; k < system.m_armorProp_sliceCount && !onStep; ++k)
                    onStep = system.PropertyValueOfStep(prop, k) == value;
                EXPECT_TRUE(onStep) << p << " " << value;
            }
        }
    }
}

TEST_F(ArmorTest, NewPiecesCountSlotIdsOnAndLoadedPiecesRaiseTheCounter) {
    // The fixture has just reset the counter, so these two pieces must get ids 1 and 2. They
    // belong to no inventory, hence the nullptr.
    Slot_Handler_Armor first(nullptr, 101, Quality::白色);
    Slot_Handler_Armor second(nullptr, 102, Quality::绿色);
    EXPECT_EQ(first.m_slotId, 1);
    EXPECT_EQ(second.m_slotId, 2);
    EXPECT_EQ(second.m_equipStates, Slot_Handler_Armor::EquipStates::未穿戴);
    EXPECT_FALSE(second.m_isLocked);

    // These stand in for pieces read from a save file, filled in by hand and then passed to the
    // loading constructor.
    Slot_Handler_Armor saved7, saved12, saved3;
    saved7.m_slotId = 7;
    saved12.m_slotId = 12;
    saved12.m_isLocked = true;
    saved12.m_equipStates = Slot_Handler_Armor::EquipStates::第三页;
    saved12.m_sortedDict_armorProp = {{P::韧性, 0.25f}};
    saved3.m_slotId = 3;
    // The ids arrive as 7, 12 and 3. The 12 raises the counter and the later 3 must not lower it,
    // so the next new piece gets 13. Were it lowered, new pieces would soon repeat an id in use.
    Slot_Handler_Armor a(nullptr, saved7), b(nullptr, saved12), c(nullptr, saved3);
    EXPECT_TRUE(b.m_isLocked);
    EXPECT_EQ(b.m_equipStates, Slot_Handler_Armor::EquipStates::第三页);
    EXPECT_EQ(b.m_sortedDict_armorProp, saved12.m_sortedDict_armorProp);
    Slot_Handler_Armor next(nullptr, 101, Quality::白色);
    EXPECT_EQ(next.m_slotId, 13);
}

TEST_F(ArmorTest, PropertyTextsCarryTheExactMarkup) {
    struct Case {
        P prop;
        float value;
        std::string simple;
        std::string withRange;
    };
    // The cases cover plain numbers and percentages. A rate is stored as a fraction, so 0.0525
    // reads 5.25%, and trailing zeros go, so 0.05 reads 5% and 250.0 reads 250. In a range the
    // percent sign stands once, after the closing bracket. The empty property and the number 11,
    // which is past the last property, give an empty text instead of throwing.
    const Case cases[] = {
        {P::攻击力, 12.5f, "攻击力+12.5", "攻击力+12.5" + NB + "<size=31>[1" + NB + "-" + NB + "100]</size>"},
        {P::生命值, 250.0f, "生命值+250",
         "生命值+250" + NB + "<size=31>[10" + NB + "-" + NB + "1000]</size>"},
        {P::暴击率, 0.0525f, "暴击率+5.25%",
         "暴击率+5.25%" + NB + "<size=31>[0.3" + NB + "-" + NB + "30]%</size>"},
        {P::暴击率, 0.05f, "暴击率+5%", "暴击率+5%" + NB + "<size=31>[0.3" + NB + "-" + NB + "30]%</size>"},
        {P::韧性, 0.0003f, "韧性+0.03%", "韧性+0.03%" + NB + "<size=31>[0.03" + NB + "-" + NB + "3]%</size>"},
        {P::无, 1.0f, "", ""},
        {static_cast<P>(11), 1.0f, "", ""},
    };
    for (const Case& c : cases) {
        // The property number is added to the failure message because several cases share this one
        // line.
        EXPECT_EQ(Slot_Handler_Armor::Get_PropString_Simple(c.prop, c.value), c.simple)
            << static_cast<int>(c.prop);
        EXPECT_EQ(Slot_Handler_Armor::Get_PropString_WithRange(c.prop, c.value), c.withRange)
            << static_cast<int>(c.prop);
    }
}

TEST_F(ArmorTest, NewLineTextListsPropertiesInAscendingOrderWithTransparentNames) {
    Slot_Handler_Armor piece;
    // The properties are given in reverse here, yet the text must start with 攻击力, since the sorted
    // dictionary decides the order and not the order of insertion.
    piece.m_sortedDict_armorProp = {{P::暴击率, 0.05f}, {P::攻击力, 12.5f}};
    // The name is repeated in a fully transparent colour, so it takes up its width unseen and
    // pushes the range under the value above. Two line breaks separate a value from its range, and
    // three separate one property from the next.
    const std::string expected = "攻击力+12.5\r\n\r\n<color=#00000000>攻击力</color><size=31>" + NB + NB +
                                 "[1" + NB + "-" + NB + "100]</size>" + "\r\n\r\n\r\n" +
                                 "暴击率+5%\r\n\r\n<color=#00000000>暴击率</color><size=31>" + NB + NB +
                                 "[0.3" + NB + "-" + NB + "30]%</size>";
    EXPECT_EQ(Slot_Handler_Armor::Get_PropString_NewLine(piece), expected);
    // A piece without properties gives an empty text, with no stray line break.
    EXPECT_EQ(Slot_Handler_Armor::Get_PropString_NewLine(Slot_Handler_Armor()), "");
}

TEST_F(ArmorTest, TypeLookupsAndQualityValuesComeFromTheRegistry) {
    Slot_Handler_Armor piece(nullptr, 102, Quality::紫色);
    EXPECT_EQ(piece.Data_Armor().m_name, "暗影斗篷");
    EXPECT_FLOAT_EQ(piece.Get_QualityValue(2), 13.0f);  // group 2 × 5 + quality 3
    // The frame behind the icon is chosen by the piece's quality, not by its armour type.
    EXPECT_EQ(piece.SlotIcon().spriteName(), "方形_紫色");
    Slot_Handler_Armor gone;
    // A piece may carry an id the registry doesn't know. Nothing fails until the record is asked
    // for, and then the lookup throws.
    gone.m_armorId = 999;
    EXPECT_THROW(gone.Data_Armor(), std::out_of_range);
}

// ---- Offers ----

using GoodsTest = ItemsTest;

TEST_F(GoodsTest, OffersDrawTheirStonePropertyOrArmourTypeUnlessGivenOne) {
    std::set<std::int64_t> props, types;
    // With ten properties drawn evenly, the chance that a given one stays out of 300 draws is 0.9
    // to the power of 300, about 2 in 100 trillion.
    for (int i = 0; i < 300; ++i) {
        Slot_Handler_Goods stone(Goods(5, G::随机改造石, Quality::蓝色, 1, 1), 1.0f, 1);
        // The assertion stops the test here, because reading an empty optional in the next line
        // would be undefined behaviour.
        ASSERT_TRUE(stone.CustomId().has_value());
        props.insert(*stone.CustomId());
        Slot_Handler_Goods armor(Goods(6, G::指定装备, Quality::蓝色, 1, 1), 1.0f, 1);
        types.insert(armor.CustomId().value());
    }
    // Comparing whole sets checks both directions: each possible id was drawn, and no id outside
    // the range ever was.
    EXPECT_EQ(props, (std::set<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(types, (std::set<std::int64_t>{101, 102, 103}));
    // Gold needs neither a property nor an armour type, so it gets no custom id. The last argument
    // is the purchase count, and 3 wins over the 2 in the record.
    Slot_Handler_Goods gold(Goods(7, G::金币, Quality::白色, 1, 1), 0.5f, 3);
    EXPECT_FALSE(gold.CustomId().has_value());
    EXPECT_EQ(gold.DataId(), 7);
    EXPECT_EQ(gold.m_purchaseCount, 3);
    // With a fourth argument the id is kept and not drawn, which lets a saved offer come back with
    // the same property.
    Slot_Handler_Goods loaded(Goods(8, G::随机改造石, Quality::白色, 1, 1), 1.0f, 1, 4);
    EXPECT_EQ(loaded.CustomId(), 4);
}

TEST_F(GoodsTest, IconsNamesAndDescriptionsByGoodsType) {
    struct Case {
        G type;
        std::int32_t count;
        std::int64_t customId;
        std::string iconAtlas;
        std::string icon;
        std::string name;
        std::string describe;
    };
    const std::string other = Quor::AssetsHelper::AtlasLocation(Quor::AssetsHelper::Atlas::其它图标);
    const std::string armorAtlas = Quor::AssetsHelper::AtlasLocation(Quor::AssetsHelper::Atlas::装备图标);
    // Only the offer of a named armour takes its icon from the armour atlas. Its description
    // carries a link made of name, type id and quality number, here 龙鳞甲_101_3 for purple. Large
    // counts are shortened in units of ten thousand, so 25000 reads 2.5万, while 500 stays as it
    // is.
    const Case cases[] = {
        {G::指定装备, 1, 101, armorAtlas, "龙鳞甲", "龙鳞甲",
         "购买后将获得一件<H>紫色</H>品质的装备：<E=装备类型>龙鳞甲_101_3</E>"},
        {G::随机装备, 1, 0, other, "随机装备", "随机紫色装备", "购买后将获得一件<H>紫色</H>品质的随机装备"},
        {G::随机改造石, 1, 4, other, "随机改造石_暴击率", "随机的改造石：暴击率",
         "购买后将获得一个<H>紫色</H>品质的<H>随机改造石：暴击率</H>"},
        {G::金币, 25000, 0, other, "金币", "金币（2.5万）", "购买后将获得<H>2.5万</H>个金币"},
        {G::休闲点, 100, 0, other, "休闲点", "休闲点（100点）", "购买后将获得<H>100</H>点休闲点"},
        {G::高能碎片, 500, 0, other, "高能碎片", "高能碎片（500）", "购买后将获得<H>500</H>个高能碎片"},
        {G::提取器, 3, 0, other, "提取器", "提取器", "购买后将获得<H>1</H>个装备提取器"},
    };
    for (const Case& c : cases) {
        // A 0 in the table means that the offer is built without a custom id.
        const auto custom = c.customId != 0 ? std::optional<std::int64_t>(c.customId) : std::nullopt;
        Slot_Handler_Goods offer(Goods(1, c.type, Quality::紫色, 1, 1, c.count), 1.0f, 1, custom);
        EXPECT_EQ(offer.Icon().location(), c.iconAtlas) << c.name;
        EXPECT_EQ(offer.Icon().spriteName(), c.icon);
        EXPECT_EQ(offer.GoodsName(), c.name);
        EXPECT_EQ(offer.GoodsDescribe(), c.describe);
        EXPECT_EQ(offer.SlotIcon().spriteName(), "方形_紫色");
    }
    // Type 9 has no case of its own. The offer can still be built, and the exception comes when a
    // text or icon is requested.
    Slot_Handler_Goods unknown(Goods(1, static_cast<G>(9), Quality::白色, 1, 1), 1.0f, 1);
    EXPECT_THROW(unknown.GoodsName(), Quor::Data::NotImplementedError);
    EXPECT_THROW(unknown.GoodsDescribe(), Quor::Data::NotImplementedError);
    EXPECT_THROW(unknown.Icon(), Quor::Data::NotImplementedError);
}

// ---- Stacks ----

using StackTest = ItemsTest;

TEST_F(StackTest, AStoneDescriptionAddsItsPropertyWithRangeAndOthersDoNot) {
    Slot_Handler_Material stone(materials[1008], 1);
    // The stone's property is set by hand so that the expected text is known. Type 1008 is 1004 +
    // 4, the stone of 暴击率.
    stone.m_params_transformStone = Slot_Handler_Material::StoneParams(P::暴击率, 0.05f);
    EXPECT_EQ(stone.Get_Describe(),
              "材料说明1008\r\n" + Slot_Handler_Armor::Get_PropString_WithRange(P::暴击率, 0.05f));
    Slot_Handler_Material shards(materials[1003], 10);
    EXPECT_EQ(shards.Get_Describe(), "材料说明1003");
    // The stack takes its quality from the material record, which is blue for type 1003.
    EXPECT_EQ(shards.m_quality, Quality::蓝色);
    // The third argument is a stack whose stone property the new one takes over, so a copied stone
    // keeps its rolled value.
    Slot_Handler_Material copy(materials[1008], 1, stone);
    EXPECT_EQ(copy.m_params_transformStone, stone.m_params_transformStone);
}

TEST_F(StackTest, UsingConsumablesRemovesTheItemFirstThenApplies) {
    Config_Inventory& inventory = LoadStores();
    int level = 5;
    std::vector<std::size_t> stacksSeen;
    // The callback notes how many consumable stacks exist at the moment the effect runs, which is
    // how the test sees the order of removal and effect.
    dataSeams.battle.onLevelChange = [&](std::int32_t delta) {
        stacksSeen.push_back(inventory.m_list_slotHandler_consumable.size());
        // The level can't fall below 1, so from 5 any change of -4 or lower ends at 1.
        level = std::max(1, level + delta);
    };
    inventory.Create_Consumable(1009, 1);
    // The stack's only item is used up here, so the list is empty afterwards and front() must not
    // be read again until something is added.
    inventory.m_list_slotHandler_consumable.front()->UseOne();
    EXPECT_EQ(level, 1);
    EXPECT_EQ(stacksSeen, (std::vector<std::size_t>{0}));  // the last item's stack was gone before the effect
    EXPECT_EQ(inventory.GetCount_Consumable(1009), 0);

    // With two items in the stack, one use must leave it in the list with a count of 1.
    inventory.Create_Consumable(1001, 2);
    inventory.m_list_slotHandler_consumable.front()->UseOne();
    EXPECT_EQ(LocalData().Gold(), 10'000);
    EXPECT_EQ(inventory.m_list_slotHandler_consumable.front()->Count(), 1);

    inventory.Create_Consumable(1004, 1);
    // The leftover stack of 1001 still sits at the front, so the newly made one is reached through
    // back().
    inventory.m_list_slotHandler_consumable.back()->UseOne();
    EXPECT_EQ(inventory.GetCount_Material(1003), 10'000);

    inventory.Create_Consumable(1006, 1);
    inventory.m_list_slotHandler_consumable.back()->UseOne();
    // An assertion is needed here because the next line dereferences begin(), which isn't allowed
    // on an empty dictionary.
    ASSERT_EQ(inventory.m_dict_slotHandler_armor.size(), 1u);
    EXPECT_EQ(inventory.m_dict_slotHandler_armor.begin()->second->m_quality, Quality::橙色);

    inventory.Create_Consumable(1007, 1);
    inventory.m_list_slotHandler_consumable.back()->UseOne();
    // The shards gained above are in the same list, so the new stone is the last entry.
    const auto& stone = *inventory.m_list_slotHandler_material.back();
    EXPECT_EQ(stone.m_quality, Quality::橙色);
    ASSERT_TRUE(stone.m_params_transformStone.has_value());
    // The property is random, but the stone's id must match it: property 4 belongs to id 1008.
    EXPECT_EQ(stone.m_id, 1004 + static_cast<int>(stone.m_params_transformStone->first));

    // There is no record for 1010, so the stack is built from a valid one and its id is changed
    // afterwards. The local pointer keeps the stack alive even if its list entry goes away.
    auto odd = std::make_shared<Quor::Data::Slot_Handler_Consumable>(consumables[1001], 1);
    odd->m_id = 1010;
    inventory.m_list_slotHandler_consumable.push_back(odd);
    EXPECT_THROW(odd->UseOne(), std::runtime_error);
}

}  // namespace
}  // namespace itemstest
