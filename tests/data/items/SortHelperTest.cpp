// The list orders: pinyin keys, the name order of mixed Chinese and Latin names, the armour, armour-type,
// material, consumable and shop-offer orders.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/items/SortHelper.h"
#include "tests/data/items/ItemsFixture.h"

namespace itemstest {
namespace {

using Quor::SortHelper;
using Quor::Data::Slot_Handler_Armor;
using Quor::Data::Slot_Handler_Goods;
using Quor::Data::Slot_Handler_Material;
using G = Quor::Data::Data_Goods::GoodsType;

TEST(SortHelperNameTest, PinyinKeysOfHanCharactersAndOthersAsThemselves) {
    struct Case {
        char32_t c;
        const char* key;
    };
    // A Han character gives its pinyin without a tone mark. Any other character comes back
    // unchanged, and capitals stay capital, so ignoring case is left to the name comparison.
    for (const Case& c : {Case{U'中', "zhong"}, Case{U'阿', "a"}, Case{U'草', "cao"}, Case{U'B', "B"},
                          Case{U'7', "7"}, Case{U'α', "α"}}) {
        EXPECT_EQ(SortHelper::ConvertToPinYin(c.c), c.key);
    }
}

TEST(SortHelperNameTest, MixedNamesOrderByFirstCharacterKeyThenLengthThenWhole) {
    // The first characters give the keys a, b, bei, cao and zhong. Within a key the length
    // decides: "b" comes before "Banana", and 北京 before 北京大学.
    std::vector<std::string> names = {"中国", "Banana", "草莓", "北京大学", "阿里", "b", "北京", "apple"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return SortHelper::CompareName(a, b) < 0; });
    // 阿 "a" and "apple" share the key "a" (case ignored): the shorter name first; 北 "bei" sorts after "b".
    EXPECT_EQ(names,
              (std::vector<std::string>{"阿里", "apple", "b", "Banana", "北京", "北京大学", "草莓", "中国"}));
    // Names that differ only in case count as equal, so callers must not take 0 to mean identical
    // text.
    EXPECT_EQ(SortHelper::CompareName("Abc", "abc"), 0);
    // An empty name has no first character to look up and must sort ahead of any other name
    // instead of failing.
    EXPECT_LT(SortHelper::CompareName("", "a"), 0);
}

using SortTest = ItemsTest;

// Makes a piece with just the fields the armour orders look at. It needs no armour record and
// rolls no properties, so the slot id is exactly the one given.
std::shared_ptr<Slot_Handler_Armor> Piece(
    std::int64_t slotId, Quality q, bool locked = false,
    Slot_Handler_Armor::EquipStates pages = Slot_Handler_Armor::EquipStates::未穿戴) {
    auto piece = std::make_shared<Slot_Handler_Armor>();
    piece->m_slotId = slotId;
    piece->m_quality = q;
    piece->m_isLocked = locked;
    piece->m_equipStates = pages;
    return piece;
}

// Reduces a list to its slot ids, so an expected order can be written as plain numbers and a
// failure prints readably.
std::vector<std::int64_t> Ids(const SortHelper::ArmorList& list) {
    std::vector<std::int64_t> ids;
    for (const auto& p : list) ids.push_back(p->m_slotId);
    return ids;
}

TEST_F(SortTest, ArmourOrdersByPageLockQualityAndNewerFirst) {
    using E = Slot_Handler_Armor::EquipStates;
    // By lock, quality and age this becomes 1, 5, 9, 3, 7: the locked piece leads although it is
    // white, then orange, then purple with the higher slot id first as the newer piece, and green
    // last.
    SortHelper::ArmorList list = {Piece(3, Quality::紫色), Piece(9, Quality::紫色),
                                  Piece(1, Quality::白色, true), Piece(5, Quality::橙色),
                                  Piece(7, Quality::绿色, false, E::第二页)};
    SortHelper::Sort_Armor_Locked_Quality_Time(list);
    EXPECT_EQ(Ids(list), (std::vector<std::int64_t>{1, 5, 9, 3, 7}));
    // The pages are bit flags, so several can be asked for at once. Piece 7 is worn on one of
    // these pages and moves ahead even of the locked piece.
    SortHelper::Sort_Armor_Equipped_Locked_Quality_Time(list, static_cast<E>(2 | 4));
    EXPECT_EQ(Ids(list), (std::vector<std::int64_t>{7, 1, 5, 9, 3}));
    // No piece is worn on the first page. Being worn on another page gives no advantage, so the
    // order falls back to lock, quality and age.
    SortHelper::Sort_Armor_Equipped_Locked_Quality_Time(list, E::第一页);
    EXPECT_EQ(Ids(list), (std::vector<std::int64_t>{1, 5, 9, 3, 7}));
    // Here the lock doesn't count, so the locked white piece drops to the end. Only the two ends
    // are checked, since the purple pieces tie on quality.
    SortHelper::Sort_Armor_Quality(list);
    EXPECT_EQ(list.front()->m_slotId, 5);
    EXPECT_EQ(list.back()->m_slotId, 1);
}

TEST_F(SortTest, ArmourTypesUnlockedFirstThenBestQualityThenName) {
    Config_Inventory& inventory = LoadStores();
    // This type is added after the stores are loaded, which works because the registry reads the
    // fixture's map at each lookup.
    auto extra = std::make_shared<Quor::Data::Data_Armor>();
    extra->set_name("104");
    extra->m_name = "斧头";  // fu
    armors[104] = extra;
    // Both types are unlocked at the same quality, so only their names can decide which comes
    // first.
    inventory.ArmorUnlockQuality(102, Quality::蓝色);
    inventory.ArmorUnlockQuality(104, Quality::蓝色);
    std::vector<std::shared_ptr<const Quor::Data::Data_Armor>> list = {armors[101], armors[102], armors[103],
                                                                       armors[104]};
    SortHelper::Sort_ArmorType_UnlockQuality_Name(list);
    // 暗影斗篷 "an" before 斧头 "fu" at equal quality; then the locked types by name: Aegis, 龙鳞甲 "long".
    EXPECT_EQ(list, (std::vector<std::shared_ptr<const Quor::Data::Data_Armor>>{armors[102], armors[104],
                                                                                armors[103], armors[101]}));
}

TEST_F(SortTest, MaterialsOrderByQualityNameThenCountConsistentlyForStones) {
    // The quality is overwritten after construction, because the stack starts with the quality of
    // its record while these cases need several qualities of one type.
    auto stack = [&](int type, Quality q, int count) {
        auto s = std::make_shared<Slot_Handler_Material>(materials[type], count);
        s->m_quality = q;
        return s;
    };
    auto stoneHigh = stack(1005, Quality::橙色, 1);
    auto stoneLow = stack(1005, Quality::白色, 1);
    auto shardsSmall = stack(1003, Quality::蓝色, 3);
    // The shards test name against count: 9999 goes before 3 within one name, yet the extractor's
    // 5 still comes after the 3, because the name is compared first.
    auto shardsLarge = stack(1003, Quality::蓝色, 9999);
    auto extractor = stack(1004, Quality::蓝色, 5);  // 提取器 "ti" after 高能碎片 "gao"
    std::vector<std::shared_ptr<Slot_Handler_Material>> list = {stoneLow, shardsSmall, extractor, stoneHigh,
                                                                shardsLarge};
    // The keys apply in the order quality, name, count, which isn't the order in the function's
    // name. The two stones share name and count, so quality alone puts them at opposite ends.
    SortHelper::Sort_Material_Count_Quality_Name(list);
    EXPECT_EQ(list, (std::vector<std::shared_ptr<Slot_Handler_Material>>{stoneHigh, shardsLarge, shardsSmall,
                                                                         extractor, stoneLow}));
}

TEST_F(SortTest, ConsumablesOrderByNameThenCount) {
    auto stack = [&](int type, int count) {
        return std::make_shared<Quor::Data::Slot_Handler_Consumable>(consumables[type], count);
    };
    auto levelUp = stack(1008, 1);    // 升十级 "sheng"
    auto goldSmall = stack(1001, 2);  // 获取金币 "huo"
    // The larger stack of the same item goes first, so 50 comes before 2.
    auto goldLarge = stack(1001, 50);
    auto levelDown = stack(1009, 1);  // 降十级 "jiang"
    std::vector<std::shared_ptr<Quor::Data::Slot_Handler_Consumable>> list = {levelUp, goldSmall, levelDown,
                                                                              goldLarge};
    // The name is compared before the count. The single 降十级 therefore stays behind both gold
    // stacks and ahead of 升十级, by huo, jiang and sheng.
    SortHelper::Sort_Consumable_Count_Name(list);
    EXPECT_EQ(list, (std::vector<std::shared_ptr<Quor::Data::Slot_Handler_Consumable>>{goldLarge, goldSmall,
                                                                                       levelDown, levelUp}));
}

TEST_F(SortTest, OffersOrderByDiscountThenQualityThenPriceThenName) {
    // Offer 3 is white and the cheapest of all, so only its discount of 0.5 can bring it to the
    // front. Offers 1 and 5 agree in discount, quality and price, which leaves the name to
    // separate them.
    std::vector<Slot_Handler_Goods> list = {
        Slot_Handler_Goods(Goods(1, G::高能碎片, Quality::紫色, 1, 500, 10), 1.0f, 1),
        Slot_Handler_Goods(Goods(2, G::金币, Quality::橙色, 1, 100, 10), 1.0f, 1),
        Slot_Handler_Goods(Goods(3, G::提取器, Quality::白色, 1, 10), 0.5f, 1),
        Slot_Handler_Goods(Goods(4, G::休闲点, Quality::紫色, 1, 900, 10), 1.0f, 1),
        Slot_Handler_Goods(Goods(5, G::金币, Quality::紫色, 1, 500, 10), 1.0f, 1),
    };
    // The list holds the offers by value, so sorting moves the offers themselves, ids included.
    // Discount is compared before quality, unlike the order in the function's name.
    SortHelper::Sort_SlotHandlerGoods_Quality_Discount_Price_Name(list);
    std::vector<std::int64_t> ids;
    for (const auto& g : list) ids.push_back(g.DataId());
    // 3 discounted; 2 orange; purple by falling price: 4 (900), then 高能碎片 "gao" before 金币 "jin" at 500.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{3, 2, 4, 1, 5}));
}

// The skill order accepts this local type because it is a template that works on the members it
// reads. These two names must therefore match the ones it uses.
struct FakeSkill {
    int m_unlockPlayerLevel;
    std::string m_name;
};

TEST(SortHelperSkillTest, AvailableSkillsFirstThenUnlockLevelThenName) {
    std::vector<std::shared_ptr<FakeSkill>> list;
    for (const auto& [level, name] : std::vector<std::pair<int, std::string>>{
             {30, "火球"}, {20, "冰霜"}, {1, "斩击"}, {25, "雷击"}, {10, "治疗"}, {10, "暗袭"}}) {
        list.push_back(std::make_shared<FakeSkill>(FakeSkill{level, name}));
    }
    // For player level 20, the skills unlocked at 1, 10, 10 and 20 come first, followed by those
    // at 25 and 30. The two at level 10 are ordered by name, 暗袭 "an" before 治疗 "zhi".
    SortHelper::Sort_Skill_Unlocked_UnlockPlayerLevel_Name(list, 20);
    std::vector<std::string> names;
    for (const auto& s : list) names.push_back(s->m_name);
    EXPECT_EQ(names, (std::vector<std::string>{"斩击", "暗袭", "治疗", "冰霜", "雷击", "火球"}));
}

}  // namespace
}  // namespace itemstest
