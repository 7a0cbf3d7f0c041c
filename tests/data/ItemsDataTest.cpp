// Materials, consumables, the event groups with their attack-record filter and categories, and the pooled
// effect locations.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "data/armor_effects/Enum_EventType_Execute.h"
#include "data/armor_effects/Enum_EventType_ValueChange.h"
#include "data/records/DataTypes.h"
#include "data/records/Data_Consumable.h"
#include "data/records/Data_Material.h"
#include "data/records/Enum_ParticleType.h"
#include "data/records/NotImplementedError.h"
#include "engine/assets/AssetPackage.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

using namespace Quor::Data;
using M = Enum_MaterialType::MaterialType;
using C = Enum_ConsumableType::ConsumableType;

// Walks the known codes 1001 to 1014 and one unused code on each side. Codes 1000 and 1015 give an
// empty name and the limit 9999, so an unknown material type is tolerated here, whereas an unknown
// consumable type throws when its name is asked for.
TEST(MaterialTest, NamesAndStackLimits) {
    struct Case {
        int type;
        const char* name;
        int maxCount;
    };
    // Codes 1005 to 1014 hold one item per slot and the rest hold 9999. A new type therefore falls
    // under the large limit unless it is given its own.
    const Case cases[] = {
        {1001, "金币", 9999},
        {1002, "能源币", 9999},
        {1003, "高能碎片", 9999},
        {1004, "提取器", 9999},
        {1005, "改造石：生命值", 1},
        {1006, "改造石：攻击力", 1},
        {1007, "改造石：防御力", 1},
        {1008, "改造石：暴击率", 1},
        {1009, "改造石：暴击增幅", 1},
        {1010, "改造石：攻击速度", 1},
        {1011, "改造石：移动速度", 1},
        {1012, "改造石：冷却缩减", 1},
        {1013, "改造石：吟唱缩减", 1},
        {1014, "改造石：韧性", 1},
        {1015, "", 9999},
        {1000, "", 9999},
    };
    for (const Case& c : cases) {
        Data_Material material;
        material.m_materialType = static_cast<M>(c.type);
        EXPECT_EQ(material.Name(), c.name) << c.type;
        EXPECT_EQ(material.ID(), c.type);
        EXPECT_EQ(Enum_MaterialType::Id(material.m_materialType), c.type);
        EXPECT_EQ(Data_Material::Get_SlotMaxCount(material.m_materialType), c.maxCount) << c.type;
    }
}

// The nine names sit in code order, so the index alone gives the type: i = 0 is 1001 and i = 8 is
// 1009. Inserting a type in the middle would shift every later name against its code.
TEST(ConsumableTest, NamesAreMemberNamesAndUnknownTypesFail) {
    const char* names[] = {"获取金币",     "获取能源币",     "获取休闲点", "获取高能碎片", "获取提取器",
                           "获取橙色装备", "获取橙色改造石", "升十级",     "降十级"};
    for (int i = 0; i < 9; ++i) {
        Data_Consumable consumable;
        consumable.m_consumableType = static_cast<C>(1001 + i);
        EXPECT_EQ(consumable.Name(), names[i]);
        EXPECT_EQ(consumable.ID(), 1001 + i);
        EXPECT_EQ(Data_Consumable::Get_SlotMaxCount(consumable.m_consumableType), 9999);
    }
    Data_Consumable unknown;
    // 1010 follows the last named code, and Name() must throw for it instead of returning empty
    // text.
    unknown.m_consumableType = static_cast<C>(1010);
    EXPECT_THROW(unknown.Name(), NotImplementedError);
}

// The frame depends on the quality value 0 to 4 alone. Both item kinds share the frame names, and
// the item type is left unset because it plays no part in the result.
TEST(MaterialTest, SlotIconIsTheQualityFrameOfTheBattleAtlas) {
    const char* frames[] = {"方形_白色", "方形_绿色", "方形_蓝色", "方形_紫色", "方形_橙色"};
    for (int q = 0; q < 5; ++q) {
        Data_Material material;
        material.m_quality = static_cast<Enum_ItemQuality::Enum>(q);
        Data_Consumable consumable;
        consumable.m_quality = material.m_quality;
        EXPECT_EQ(material.SlotIcon().location(), "Atlas_BattleScene_UI");
        EXPECT_EQ(material.SlotIcon().spriteName(), frames[q]);
        EXPECT_EQ(consumable.SlotIcon().spriteName(), frames[q]);
    }
}

// Takes records from JSON to typed objects. The record types are registered first and the registry
// is handed to the package before the first Load, since each entry names its class only through
// the "$type" text.
TEST(MaterialTest, ItemsReadFromData) {
    engine::TypeRegistry registry;
    RegisterDataTypes(registry);
    quor::test::PackageBuilder builder;
    // The atlas that both icons refer to. Its content is an empty object because the test compares
    // only the atlas location and the sprite name, and draws nothing.
    builder.Entry("Atlas_Items", "atlas", "atlas/items.json", {}, "{}");
    builder.Data("shards", {{"$type", "Data_Material"},
                            {"m_materialType", 1003},
                            {"m_quality", 2},
                            {"m_describe", "用于制造装备"},
                            {"m_icon", {{"atlas", "Atlas_Items"}, {"sprite", "碎片"}}}});
    builder.Data("gold_pack", {{"$type", "Data_Consumable"},
                               {"m_consumableType", 1001},
                               {"m_quality", 4},
                               {"m_describe", "获得金币"},
                               {"m_icon", {{"atlas", "Atlas_Items"}, {"sprite", "金币袋"}}}});
    // Leaves out quality, description and icon: a record with only its type set must still load.
    builder.Data("bare_pack", {{"$type", "Data_Consumable"}, {"m_consumableType", 1008}});
    auto package = builder.Open();
    package->SetTypeRegistry(registry);
    auto material = package->Load<Data_Material>("shards");
    EXPECT_EQ(material->ID(), 1003);
    EXPECT_EQ(material->Name(), "高能碎片");
    // The number 2 in the data becomes the enumerator 蓝色, the same value that selects the third
    // frame name, 方形_蓝色.
    EXPECT_EQ(material->m_quality, Enum_ItemQuality::Enum::蓝色);
    EXPECT_EQ(material->m_describe, "用于制造装备");
    EXPECT_EQ(material->m_icon.location(), "Atlas_Items");
    EXPECT_EQ(material->m_icon.spriteName(), "碎片");
    auto consumable = package->Load<Data_Consumable>("gold_pack");
    EXPECT_EQ(consumable->Name(), "获取金币");
    EXPECT_EQ(consumable->m_describe, "获得金币");
    EXPECT_EQ(consumable->m_icon.location(), "Atlas_Items");
    EXPECT_EQ(consumable->m_icon.spriteName(), "金币袋");
    // A record without an icon has none (its cells show the frame alone).
    EXPECT_TRUE(package->Load<Data_Consumable>("bare_pack")->m_icon.empty());
}

// ---- Event groups ----

// An event payload as the combat layer hands it to listeners, reduced to its optional attack record.
struct Payload {
    // An empty optional means that no attack record exists, which differs from a record whose
    // flags are 0. The filter tests try both.
    std::optional<std::uint16_t> m_atkRecInfoType;
};

// Each flag is a single bit, so flags combine with |: kWithSource | kCrit is 64 + 16 = 80, and
// each part can still be tested on its own.
constexpr std::uint16_t kTrueDamage = 2, kCrit = 16, kWithSource = 64;

// The group keeps its default masks and only the code is set. For these eight codes the defaults
// reject every payload tried, so a listener on them stays silent until its masks are authored.
TEST(EventGroupTest, ANewGroupNeverPassesADamageOrRecoveryCode) {
    for (int code : {100, 101, 150, 151, 200, 201, 250, 251}) {
        Enum_EventType_Execute::Group group;
        group.m_enum = static_cast<Enum_EventType_Execute::Enum>(code);
        // 0 and 0xFFFF are the two extremes, no bit set and all sixteen set. Rejecting both shows
        // that the result does not hinge on one particular flag.
        for (std::uint16_t flags : {0, 1, 3, 0xFFFF}) {
            EXPECT_FALSE(group.Check_TypeIsOK(Payload{flags})) << code << " with " << flags;
        }
        EXPECT_FALSE(group.Check_TypeIsOK(Payload{})) << code;
    }
}

// These codes are not filtered by the attack record. Even a payload without a record passes,
// although the group has the same default masks that block the damage and recovery codes.
TEST(EventGroupTest, OtherCodesPassWhateverTheRecordCarries) {
    for (int code : {102, 152, 202, 203, 300, 500, 700}) {
        Enum_EventType_Execute::Group group;
        group.m_enum = static_cast<Enum_EventType_Execute::Enum>(code);
        EXPECT_TRUE(group.Check_TypeIsOK(Payload{})) << code;
        EXPECT_TRUE(group.Check_TypeIsOK(Payload{0xFFFF})) << code;
    }
}

// A record passes when it has the required bit and lacks the excluded one. 64 | 16 = 80 passes,
// because extra bits do no harm. 64 | 2 = 66 has the required bit but is stopped by the exclusion,
// 16 lacks the required bit, and a missing record fails as well.
TEST(EventGroupTest, AuthoredMasksFilterTheRecord) {
    struct Case {
        std::optional<std::uint16_t> flags;
        bool passes;
    };
    const Case cases[] = {
        {kWithSource, true}, {kWithSource | kCrit, true}, {kWithSource | kTrueDamage, false},
        {kCrit, false},      {std::nullopt, false},
    };
    for (int code : {200, 201}) {  // own health and own energy restored are filtered alike
        Enum_EventType_ValueChange::Group group;
        group.m_enum = static_cast<Enum_EventType_ValueChange::Enum>(code);
        group.m_atkRecInfoType_allMatch = kWithSource;
        group.m_atkRecInfoType_except = kTrueDamage;
        for (const Case& c : cases) {
            // In the failure text a missing record prints as 0, so "with 0" stands for the nullopt
            // row; no row here has flags equal to 0.
            EXPECT_EQ(group.Check_TypeIsOK(Payload{c.flags}), c.passes)
                << code << " with " << c.flags.value_or(0);
        }
    }
}

TEST(EventGroupTest, CategoriesOfferTheirCodesInAscendingOrder) {
    struct Case {
        int category;
        size_t executeCount, valueChangeCount;
        int executeFirst, executeLast, valueChangeFirst, valueChangeLast;
    };
    // Count and range together show gaps. Category 2 offers 39 execute codes from 300 to 338,
    // which is every number, while category 3 offers 12 value-change codes from 400 to 412, which
    // is 13 numbers, so one is left out.
    const Case cases[] = {
        {0, 6, 4, 100, 152, 100, 151},  {1, 6, 6, 200, 251, 200, 251}, {2, 39, 42, 300, 338, 300, 341},
        {3, 3, 12, 400, 402, 400, 412}, {4, 5, 3, 500, 504, 500, 502}, {5, 6, 3, 600, 605, 600, 602},
        {6, 1, 1, 700, 700, 700, 700},
    };
    for (const Case& c : cases) {
        Enum_EventType_Execute::Group execute;
        execute.m_enum_guiCategory = static_cast<Enum_EventType_Execute::Enum_GUICategory>(c.category);
        Enum_EventType_ValueChange::Group valueChange;
        valueChange.m_enum_guiCategory =
            static_cast<Enum_EventType_ValueChange::Enum_GUICategory>(c.category);
        const auto executeCodes = execute.GetGUICategory();
        const auto valueChangeCodes = valueChange.GetGUICategory();
        // The size checks are ASSERTs because front() and back() on an empty list are undefined
        // behaviour. A wrong count has to end the test before they run.
        ASSERT_EQ(executeCodes.size(), c.executeCount) << c.category;
        ASSERT_EQ(valueChangeCodes.size(), c.valueChangeCount) << c.category;
        EXPECT_EQ(static_cast<int>(executeCodes.front()), c.executeFirst);
        EXPECT_EQ(static_cast<int>(executeCodes.back()), c.executeLast);
        EXPECT_EQ(static_cast<int>(valueChangeCodes.front()), c.valueChangeFirst);
        EXPECT_EQ(static_cast<int>(valueChangeCodes.back()), c.valueChangeLast);
        // Strictly less rules out duplicates as well as wrong order. With 42 ascending codes from
        // 300 to 341, for example, the list can only be the full run.
        for (size_t i = 1; i < valueChangeCodes.size(); ++i)
            EXPECT_LT(valueChangeCodes[i - 1], valueChangeCodes[i]);
    }
    Enum_EventType_Execute::Group outside;
    // 7 lies one past the last category in the table and must throw, not return an empty list.
    outside.m_enum_guiCategory = static_cast<Enum_EventType_Execute::Enum_GUICategory>(7);
    EXPECT_THROW(outside.GetGUICategory(), NotImplementedError);
    // Code 404 does not exist.
    Enum_EventType_ValueChange::Group generated;
    generated.m_enum_guiCategory = Enum_EventType_ValueChange::Enum_GUICategory::生成类;
    for (auto code : generated.GetGUICategory()) EXPECT_NE(static_cast<int>(code), 404);
}

// ---- Effect locations ----

TEST(ParticleTypeTest, LocationsOfThePooledEffects) {
    using Prefab = Enum_ParticleType::PrefabParticleType;
    using Warning = Enum_ParticleType::WarningRangeParticleType;
    using Special = Enum_ParticleType::GeneraterSpecialType;
    const char* prefabs[] = {"加血", "加蓝", "增益", "负面", "特殊", "中毒",
                             "吸血", "无敌", "屏障", "净化", "抵御"};
    // Prefab values run from 0 without gaps, so the index serves as the enum value and each
    // location is looked up by position.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(Enum_ParticleType::GetAssetLocation(static_cast<Prefab>(i)), prefabs[i]);
    EXPECT_EQ(Enum_ParticleType::GetAssetLocation(Warning::圆形), "警戒区域_圆形");
    EXPECT_EQ(Enum_ParticleType::GetAssetLocation(Warning::扇形), "警戒区域_扇形");
    EXPECT_EQ(Enum_ParticleType::GetAssetLocation(Warning::矩形), "警戒区域_矩形");
    EXPECT_EQ(Enum_ParticleType::GetAssetLocation(Special::红色抓钩), "红色抓钩");
    EXPECT_EQ(Enum_ParticleType::GetAssetLocation(Special::紫色抓钩), "紫色抓钩");
    // The enum type of the argument decides which set of locations is used, so the same number can
    // be valid in one and not in another. 11, 3 and 2 equal the number of names checked above for
    // each type, and each must throw.
    EXPECT_THROW(Enum_ParticleType::GetAssetLocation(static_cast<Prefab>(11)), NotImplementedError);
    EXPECT_THROW(Enum_ParticleType::GetAssetLocation(static_cast<Warning>(3)), NotImplementedError);
    EXPECT_THROW(Enum_ParticleType::GetAssetLocation(static_cast<Special>(2)), NotImplementedError);
}

}  // namespace
