// Armour types: id, quality values with their bounds, the description with value tokens for each quality, the
// effects a piece applies, the armour property names, and armour types with their effect records read from
// data.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "data/armor_effects/Data_ArmorEffect_ActorProperty.h"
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
#include "data/records/DataTypes.h"
#include "data/records/Data_Armor.h"
#include "data/records/Enum_ArmorProp.h"
#include "data/records/NotImplementedError.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPackage.h"
#include "tests/data/FormulaFakes.h"
#include "tests/support/engine/PackageBuilder.h"

namespace rulestest {
namespace {

using namespace Quor::Data;
using Q = Enum_ItemQuality::Enum;
using Mode = Data_Armor::EffectDescribeType;

// An armour type whose group 1 holds 0.05, 0.08, 0.12, 0.16, 0.25, group 2 holds 10 … 50, group 3 holds 1
// … 5.
Data_Armor SampleArmor() {
    // The table is flat: five values a group, white to orange, so a value sits at group * 5 +
    // quality. Group 3 in orange is index 2 * 5 + 4 = 14, the last of the fifteen. Tests that
    // change a field work on their own copy, as the function returns a new object.
    Data_Armor armor;
    armor.m_name = "烈焰护甲";
    armor.m_array_allQualityValue = {0.05f, 0.08f, 0.12f, 0.16f, 0.25f, 10, 20, 30, 40, 50, 1, 2, 3, 4, 5};
    return armor;
}

// The whole name must parse as a signed 64-bit number, or the id is 0. A partial number such as
// "12a" is not cut to 12, and a value past the largest int64 gives 0 instead of wrapping or
// clamping. An id of 0 therefore also stands for "no number in the name".
TEST(ArmorTest, IdIsTheAssetNameAsANumber) {
    struct Case {
        const char* name;
        std::int64_t id;
    };
    const Case cases[] = {{"1001", 1001},
                          {"盔甲", 0},
                          {"", 0},
                          {"12a", 0},
                          {"-7", -7},
                          {"+8", 8},
                          {"9223372036854775807", 9223372036854775807},
                          {"99999999999999999999", 0}};
    for (const Case& c : cases) EXPECT_EQ(Data_Armor::IdOfName(c.name), c.id) << c.name;
    Data_Armor armor;
    armor.set_name("2002");
    EXPECT_EQ(armor.Id(), 2002);
}

// Group and quality have to be checked apart from the flat index. Group 0 with quality 5 would
// land on index 5, which exists and holds group 2's white value 10, so a check of the index alone
// would return a wrong number instead of throwing.
TEST(ArmorTest, QualityValuesAreBoundsChecked) {
    const Data_Armor armor = SampleArmor();
    EXPECT_FLOAT_EQ(armor.Get_QualityValue(0, Q::蓝色), 0.12f);
    EXPECT_FLOAT_EQ(armor.Get_QualityValue(1, Q::白色), 10);
    EXPECT_FLOAT_EQ(armor.Get_QualityValue(2, Q::橙色), 5);
    EXPECT_THROW(armor.Get_QualityValue(3, Q::白色), std::out_of_range);
    EXPECT_THROW(armor.Get_QualityValue(-1, Q::橙色), std::out_of_range);
    EXPECT_THROW(armor.Get_QualityValue(0, static_cast<Q>(5)), std::out_of_range);
}

// One expected line of text for one quality; the source text and the armour stay the same for the
// whole table.
struct TokenCase {
    Q quality;
    const char* filled;
};

// A token is <G, a group counted from 1, an operator, one digit and >. The digit is a power of
// ten: * multiplies the quality's value by it and / divides by it. In white, <G1*2> gives 0.05 *
// 100 = 5, <G2/1> gives 10 / 10 = 1 and <G3*0> gives 1 * 1 = 1.
TEST(ArmorDescribeTest, TokensFilledForEachQuality) {
    const Data_Armor armor = SampleArmor();
    // The % after the first token is plain text. The percentage comes from the *2 in the token,
    // which turns the stored fraction into a whole number.
    const std::string text = "造成<G1*2>%伤害，持续<G2/1>秒，叠加<G3*0>层";
    const TokenCase cases[] = {
        {Q::白色, "造成5%伤害，持续1秒，叠加1层"},  {Q::绿色, "造成8%伤害，持续2秒，叠加2层"},
        {Q::蓝色, "造成12%伤害，持续3秒，叠加3层"}, {Q::紫色, "造成16%伤害，持续4秒，叠加4层"},
        {Q::橙色, "造成25%伤害，持续5秒，叠加5层"},
    };
    for (const TokenCase& c : cases) {
        EXPECT_EQ(armor.FillQualityTokens(text, c.quality), c.filled) << static_cast<int>(c.quality);
    }
    // Green is 20 in group 2, and 20 / 100 prints as 0.2 without padding zeros.
    EXPECT_EQ(armor.FillQualityTokens("<G2/2>", Q::绿色), "0.2");
    // Purple is 0.16 in group 1, and 0.16 * 1000 prints as 160 with no decimal part, although the
    // stored float is not exact.
    EXPECT_EQ(armor.FillQualityTokens("<G1*3>", Q::紫色), "160");
}

TEST(ArmorDescribeTest, TextThatIsNoTokenStays) {
    const Data_Armor armor = SampleArmor();
    // Near misses of the token shape: two digits after the operator, another letter, a lower-case
    // g, a missing bracket at either end. They are left as written and raise no error, so a
    // description may use < and > freely, markup included.
    const char* unchanged[] = {
        "没有数值的介绍", "a < b", "<G1*22>", "<X1*2>", "<g1*2>", "<G1*2", "G1*2>", "<b>粗体</b>", "",
    };
    for (const char* text : unchanged) EXPECT_EQ(armor.FillQualityTokens(text, Q::白色), text) << text;
    // Markup around and between tokens stays; every token is filled.
    EXPECT_EQ(armor.FillQualityTokens("<H><G1*2></H>与<<G3*1>>", Q::白色), "<H>5</H>与<10>");
    // Two tokens side by side are filled separately, 5 and then 10, with nothing put between them.
    EXPECT_EQ(armor.FillQualityTokens("<G1*2><G2*0>", Q::白色), "510");
}

// Text with the full token shape but a bad part throws, unlike the near misses that stay as text.
// The kind of exception tells which part was wrong: the operator, the group or the digit.
TEST(ArmorDescribeTest, BadTokensAreDataErrors) {
    const Data_Armor armor = SampleArmor();
    EXPECT_THROW(armor.FillQualityTokens("<G1+2>", Q::白色), NotImplementedError);
    EXPECT_THROW(armor.FillQualityTokens("<G4*1>", Q::白色), std::out_of_range);  // three groups only
    // Groups count from 1 in the text but from 0 in Get_QualityValue, so G0 asks for group -1 and
    // must fail the bounds check.
    EXPECT_THROW(armor.FillQualityTokens("<G0*1>", Q::白色), std::out_of_range);
    EXPECT_THROW(armor.FillQualityTokens("<G1*x>", Q::白色), std::invalid_argument);
}

// The mode matters for orange pieces only; the lower qualities tried here show the all-quality
// text in each named mode. Both texts have their tokens filled with the piece's own quality: blue
// turns <G2*0> into 30, orange turns it into 50 and <G3*0> into 5.
TEST(ArmorDescribeTest, ModesCombineTheTwoTexts) {
    Data_Armor armor = SampleArmor();
    armor.m_container_armorEffect_allQuality.m_describe = "全品质<G2*0>";
    armor.m_container_armorEffect_highest.m_describe = "橙装<G3*0>";
    struct Case {
        Mode mode;
        Q quality;
        const char* text;
    };
    // The joined form puts \r\n between the texts. A mode value outside the enum gives an empty
    // description and does not throw, unlike an unknown operator in a token.
    const Case cases[] = {
        {Mode::不显示橙装介绍, Q::蓝色, "全品质30"},
        {Mode::不显示橙装介绍, Q::橙色, "全品质50"},
        {Mode::显示橙装介绍, Q::蓝色, "全品质30"},
        {Mode::显示橙装介绍, Q::橙色, "全品质50\r\n橙装5"},
        {Mode::橙装介绍覆盖全品质介绍, Q::紫色, "全品质40"},
        {Mode::橙装介绍覆盖全品质介绍, Q::橙色, "橙装5"},
        {static_cast<Mode>(3), Q::橙色, ""},
    };
    for (const Case& c : cases) {
        // The same armour serves all the rows, so Get_Describe has to read the mode at the call
        // and keep no text from an earlier one.
        armor.m_effectDescribeType = c.mode;
        EXPECT_EQ(armor.Get_Describe(c.quality), c.text)
            << static_cast<int>(c.mode) << "/" << static_cast<int>(c.quality);
    }
}

// Which effects apply depends on m_highestOverrideAllQuality, not on the describe mode, so an
// armour can show both texts while it applies the orange effects alone. The flag is off by
// default, and turning it on changes nothing below orange.
TEST(ArmorTest, OrangePiecesApplyTheOrangeEffects) {
    Data_Armor armor = SampleArmor();
    // The expected lists hold addresses of the armour's own members, so the comparison proves that
    // AppliedEffects returns pointers into the armour and no copies. Such pointers are valid only
    // as long as the armour lives.
    const Container_ArmorEffect* all = &armor.m_container_armorEffect_allQuality;
    const Container_ArmorEffect* orange = &armor.m_container_armorEffect_highest;
    using List = std::vector<const Container_ArmorEffect*>;
    EXPECT_EQ(armor.AppliedEffects(Q::紫色), (List{all}));
    EXPECT_EQ(armor.AppliedEffects(Q::橙色), (List{all, orange}));
    armor.m_highestOverrideAllQuality = true;
    EXPECT_EQ(armor.AppliedEffects(Q::紫色), (List{all}));
    EXPECT_EQ(armor.AppliedEffects(Q::橙色), (List{orange}));
}

// The unlocks themselves are the published inventory's (see the inventory tests); without one, none.
TEST(ArmorTest, WithoutAnInventoryNoArmourTypeIsUnlocked) {
    Data_Armor armor = SampleArmor();
    armor.set_name("1001");
    // Starts at orange so that the white found afterwards proves the call writes its out parameter
    // even when it returns false.
    Q quality = Q::橙色;
    EXPECT_FALSE(armor.TryGetUnlockQuality(quality));
    EXPECT_EQ(quality, Q::白色);
}

// The sprite is looked up by m_name, the display name, and not by the asset name that gives the
// id; this sample has no asset name set. Renaming an armour therefore also changes which sprite it
// asks for.
TEST(ArmorTest, IconIsTheNamedSpriteOfTheArmourAtlas) {
    const engine::SpriteRef icon = SampleArmor().Icon();
    EXPECT_EQ(icon.location(), "Atlas_ArmorIcon");
    EXPECT_EQ(icon.spriteName(), "烈焰护甲");
}

TEST(ArmorPropTest, DisplayNamesBothWays) {
    // The position in this array is the enum value, so the order must follow the enum: 0 is 无 and
    // 10 is 韧性.
    const char* names[] = {"无",       "生命值",   "攻击力",   "防御力",   "暴击率", "暴击增幅",
                           "攻击速度", "移动速度", "冷却缩减", "吟唱缩减", "韧性"};
    for (int v = 0; v <= 10; ++v) {
        const auto prop = static_cast<Enum_ArmorProp::Enum>(v);
        EXPECT_EQ(Enum_ArmorProp::ToGoodString(prop), names[v]);
        EXPECT_EQ(Enum_ArmorProp::ToValue(names[v]), prop);
    }
    // 11 is the first value past the last property.
    EXPECT_THROW(Enum_ArmorProp::ToGoodString(static_cast<Enum_ArmorProp::Enum>(11)), NotImplementedError);
    // The match is exact: a trailing space is not trimmed, and the empty string below is an error
    // and not another way to write 无.
    EXPECT_THROW(Enum_ArmorProp::ToValue("韧性 "), NotImplementedError);
    EXPECT_THROW(Enum_ArmorProp::ToValue(""), NotImplementedError);
}

// ---- Reading armour types and their effect records ----

// The combat layer's execute lists, reduced to one number.
class FakeExecuteList : public engine::DataObject {
  public:
    int m_value = 0;
    void Read(engine::JsonReader& r) override { r.Field("m_value", m_value); }
};
// A type of its own, so the test can ask for the random list by type and see that its field was
// read through the second registration.
class FakeRandomExecuteList : public FakeExecuteList {};

class ArmorReadTest : public ::testing::Test {
  protected:
    // The records name their execute lists by the type names Container_Execute and
    // Container_RandomExecute. Registering the fakes under these names lets the records be read
    // without the combat layer.
    void SetUp() override {
        RegisterDataTypes(registry_);
        RegisterFakes(registry_);
        registry_.Register<FakeExecuteList>("Container_Execute");
        registry_.Register<FakeRandomExecuteList>("Container_RandomExecute");
    }
    // The test that sets the default package owns that package in a local variable, which is gone
    // once its body returns. Clearing the pointer here keeps a later test from reaching a
    // destroyed package.
    void TearDown() override { engine::AssetPackage::SetDefault(nullptr); }
    engine::TypeRegistry registry_;
};

// Writes a small package in memory of one armour and twelve effect records, six for each list,
// then follows the references and checks the fields. Fields left out of the JSON are deliberate
// where a default is checked later: m_unlockStageLevel, m_chantTransfer, m_atkRecInfoType_allMatch
// and m_ignoreTime.
TEST_F(ArmorReadTest, ArmourTypeWithEveryKindOfEffectRecord) {
    quor::test::PackageBuilder builder;
    builder.Data("judge", {{"$type", "Test_CombatAsset"}});
    builder.Data("trait", {{"$type", "Test_CombatAsset"}});
    // Shared by the radius and the cooldown fields; it must read back as the custom value 8 even
    // when Get_Value gets two null arguments.
    const nlohmann::json cd = {{"m_valueType", 2}, {"m_customValue", 8}};
    builder.Data("e_property", {{"$type", "Data_ArmorEffect_ActorProperty"},
                                {"m_data_judge_simple", "judge"},
                                {"m_propertyType", 21},
                                {"m_accmulationType", 1},
                                {"m_dynamicValue", true},
                                {"m_container_formula", {{"m_simpleValue", 12}}}});
    builder.Data("e_lock", {{"$type", "Data_ArmorEffect_StateLock"}, {"m_propertyType", 7}});
    builder.Data("e_skill", {{"$type", "Data_ArmorEffect_SkillTransfer"},
                             {"m_skillFilter", {{"m_tag", 4}}},
                             {"m_propertyType_common", 3},
                             {"m_changeType", 1}});
    builder.Data(
        "e_execute",
        {{"$type", "Data_ArmorEffect_ExecuteTransfer"}, {"m_transferType", 1}, {"m_dashTransfer", 1}});
    // The formula list is built with json::array because braces around a single json value can be
    // taken as a copy of that value, which would leave an object where a list is needed.
    builder.Data("e_generater", {{"$type", "Data_ArmorEffect_GeneraterTransfer"},
                                 {"m_transferType", 2},
                                 {"m_motionType", 8},
                                 {"m_commonValue_radius", cd},
                                 {"m_container_formula_simple",
                                  {{"m_list_formula", nlohmann::json::array({nlohmann::json::object()})}}}});
    builder.Data("e_time", {{"$type", "Data_ArmorEffect_TimeExecute"},
                            {"m_commonValue_cdTime", cd},
                            {"m_container_execute", {{"m_value", 3}}}});
    builder.Data("e_valueChange",
                 {{"$type", "Data_ArmorEffect_Event_ValueChange"},
                  {"m_commonValue_cdTime", cd},
                  {"m_eventGroup_valueChange", {{"m_enum", 100}, {"m_atkRecInfoType_except", 2}}},
                  {"m_container_randomFormula", {{"m_list_randomItem", {{{"m_priority", 4}}}}}}});
    builder.Data("e_event", {{"$type", "Data_ArmorEffect_Event_Execute"},
                             {"m_data_judge_simple", "judge"},
                             {"m_eventGroup_execute", {{"m_enum", 152}}},
                             {"m_container_randomExecute", {{"m_value", 5}}}});
    // m_ignoreTime is left out and must keep its default, true, while m_ignoreCount is set to
    // false explicitly.
    builder.Data("e_immunity",
                 {{"$type", "Data_ArmorEffect_Immunity"}, {"m_immunityType", 13}, {"m_ignoreCount", false}});
    builder.Data("e_group",
                 {{"$type", "Data_ArmorEffect_GroupCharacteristic"}, {"m_data_characteristic", "trait"}});
    builder.Data("e_spawn", {{"$type", "Data_ArmorEffect_Spawn"}});
    builder.Data(
        "e_special",
        {{"$type", "Data_ArmorEffect_SpecialOperation"}, {"m_operationType", 2}, {"m_valueChangeType", 1}});
    // The table runs from 1 to 15, so a value is its index plus one: orange is 5 in group 1 and 15
    // in group 3. Describe type 1 joins both texts for orange even though the override flag is on.
    builder.Data("1001",
                 {{"$type", "Data_Armor"},
                  {"m_name", "烈焰护甲"},
                  {"m_array_allQualityValue", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
                  {"m_container_armorEffect_allQuality",
                   {{"m_describe", "攻击力+<G1*0>"},
                    {"m_list_data_armorEffect",
                     {"e_property", "e_lock", "e_skill", "e_execute", "e_generater", "e_time"}}}},
                  {"m_highestOverrideAllQuality", true},
                  {"m_effectDescribeType", 1},
                  {"m_container_armorEffect_highest",
                   {{"m_describe", "橙装<G3*0>"},
                    {"m_relatedTag", 8192},
                    {"m_list_data_armorEffect",
                     {"e_valueChange", "e_event", "e_immunity", "e_group", "e_spawn", "e_special"}}}}},
                 {"玩家装备"});
    auto package = builder.Open();
    package->SetTypeRegistry(registry_);
    // The effect references below are followed by Get() without a package argument, so they need a
    // default package, set before the first of them.
    engine::AssetPackage::SetDefault(package.get());

    auto armor = package->Load<Data_Armor>("1001");
    EXPECT_EQ(armor->Id(), 1001);
    EXPECT_EQ(armor->m_unlockStageLevel, 1);
    EXPECT_FLOAT_EQ(armor->Get_QualityValue(2, Q::橙色), 15);
    EXPECT_EQ(armor->Get_Describe(Q::橙色), "攻击力+5\r\n橙装15");
    EXPECT_EQ(armor->m_container_armorEffect_highest.m_relatedTag, 8192);

    const auto& all = armor->m_container_armorEffect_allQuality.m_list_data_armorEffect;
    const auto& orange = armor->m_container_armorEffect_highest.m_list_data_armorEffect;
    // ASSERT and not EXPECT, since the lines below index both lists up to 5 and must not run on a
    // shorter one.
    ASSERT_EQ(all.size(), 6u);
    ASSERT_EQ(orange.size(), 6u);

    // The cast yields null when the record was built as another type, and the ASSERT after it
    // stops the test before the null is used. The same pair guards the other records whose fields
    // are read.
    auto property = std::dynamic_pointer_cast<Data_ArmorEffect_ActorProperty>(all[0].Get());
    ASSERT_TRUE(property);
    EXPECT_EQ(property->m_propertyType, PropertyHelper::PropertyType::额外攻击力);
    EXPECT_EQ(property->m_accmulationType, PropertyHelper::AccumulationType::先相加后相乘);
    EXPECT_TRUE(property->m_dynamicValue);
    EXPECT_FLOAT_EQ(property->m_container_formula.m_simpleValue, 12);
    EXPECT_EQ(property->m_data_judge_simple.Get()->location(), "judge");

    auto lock = std::dynamic_pointer_cast<Data_ArmorEffect_StateLock>(all[1].Get());
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->m_propertyType, PropertyHelper::PropertyType::生命值上限);

    auto skill = std::dynamic_pointer_cast<Data_ArmorEffect_SkillTransfer>(all[2].Get());
    ASSERT_TRUE(skill);
    ASSERT_NE(skill->m_skillFilter.As<FakeSkillFilter>(), nullptr);
    EXPECT_EQ(skill->m_skillFilter.As<FakeSkillFilter>()->m_tag, 4);
    EXPECT_EQ(skill->m_propertyType_common, 3);
    EXPECT_EQ(skill->m_changeType, ValueChanger::ChangeType::Plus);

    auto execute = std::dynamic_pointer_cast<Data_ArmorEffect_ExecuteTransfer>(all[3].Get());
    ASSERT_TRUE(execute);
    EXPECT_EQ(execute->m_transferType, Data_ArmorEffect_ExecuteTransfer::TransferType::冲刺传送转换);
    EXPECT_EQ(execute->m_dashTransfer, Data_ArmorEffect_ExecuteTransfer::DashTransfer::ToTeleport);
    EXPECT_EQ(execute->m_chantTransfer, Data_ArmorEffect_ExecuteTransfer::ChantTransfer::None);

    auto generater = std::dynamic_pointer_cast<Data_ArmorEffect_GeneraterTransfer>(all[4].Get());
    ASSERT_TRUE(generater);
    EXPECT_EQ(generater->m_transferType, Data_ArmorEffect_GeneraterTransfer::TransferType::转换运动方式);
    EXPECT_EQ(generater->m_motionType, 8);
    EXPECT_FLOAT_EQ(generater->m_commonValue_radius.Get_Value(nullptr, nullptr), 8);
    EXPECT_EQ(generater->m_container_formula_simple.m_list_formula.size(), 1u);

    auto time = std::dynamic_pointer_cast<Data_ArmorEffect_TimeExecute>(all[5].Get());
    ASSERT_TRUE(time);
    ASSERT_NE(time->m_container_execute.As<FakeExecuteList>(), nullptr);
    EXPECT_EQ(time->m_container_execute.As<FakeExecuteList>()->m_value, 3);
    EXPECT_TRUE(time->m_data_judge_simple.empty());

    auto valueChange = std::dynamic_pointer_cast<Data_ArmorEffect_Event_ValueChange>(orange[0].Get());
    ASSERT_TRUE(valueChange);
    EXPECT_FLOAT_EQ(valueChange->m_commonValue_cdTime.Get_Value(nullptr, nullptr), 8);
    EXPECT_EQ(valueChange->m_eventGroup_valueChange.m_enum,
              Enum_EventType_ValueChange::Enum::自身生命受到的伤害值);
    EXPECT_EQ(valueChange->m_eventGroup_valueChange.m_atkRecInfoType_allMatch, 1);
    EXPECT_EQ(valueChange->m_eventGroup_valueChange.m_atkRecInfoType_except, 2);
    // The total is the sum over the random items; with one item of priority 4 it shows that the
    // nested list was read.
    EXPECT_EQ(valueChange->m_container_randomFormula.Get_TotalPriority(), 4);

    auto event = std::dynamic_pointer_cast<Data_ArmorEffect_Event_Execute>(orange[1].Get());
    ASSERT_TRUE(event);
    EXPECT_EQ(event->m_eventGroup_execute.m_enum, Enum_EventType_Execute::Enum::击杀目标时);
    EXPECT_EQ(event->m_container_randomExecute.As<FakeRandomExecuteList>()->m_value, 5);
    EXPECT_FALSE(event->m_data_judge_simple.empty());

    auto immunity = std::dynamic_pointer_cast<Data_ArmorEffect_Immunity>(orange[2].Get());
    ASSERT_TRUE(immunity);
    EXPECT_EQ(immunity->m_immunityType, 13);
    EXPECT_TRUE(immunity->m_ignoreTime);
    EXPECT_FALSE(immunity->m_ignoreCount);
    EXPECT_TRUE(immunity->m_container_execute.empty());

    auto group = std::dynamic_pointer_cast<Data_ArmorEffect_GroupCharacteristic>(orange[3].Get());
    ASSERT_TRUE(group);
    // Compares the name the reference holds without loading the record behind it.
    EXPECT_EQ(group->m_data_characteristic.location(), "trait");
    EXPECT_TRUE(group->m_data_check_target.empty());

    EXPECT_TRUE(std::dynamic_pointer_cast<Data_ArmorEffect_Spawn>(orange[4].Get()));
    auto special = std::dynamic_pointer_cast<Data_ArmorEffect_SpecialOperation>(orange[5].Get());
    ASSERT_TRUE(special);
    EXPECT_EQ(special->m_operationType, Data_ArmorEffect_SpecialOperation::OperationType::防御力减免上限);
    EXPECT_EQ(special->m_valueChangeType, ValueChanger::ChangeType::Plus);
}

// A table of the wrong length is refused while the armour is read, so code that indexes fifteen
// values never meets a shorter table from data. The try block, in place of EXPECT_THROW, allows a
// check of the message as well as the type.
TEST_F(ArmorReadTest, QualityTableMustHoldFifteenValues) {
    const nlohmann::json json = {{"$type", "Data_Armor"}, {"m_array_allQualityValue", {1, 2, 3}}};
    try {
        engine::DataAsset::FromJson(json, "2001", "2001", registry_);
        // Reached only if no exception came; without it, a short table that was accepted would let
        // the test pass.
        FAIL() << "a short quality table was accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("expected 15 values"), std::string::npos) << e.what();
    }
}

TEST_F(ArmorReadTest, AnEffectListNamesEffectRecordsOnly) {
    quor::test::PackageBuilder builder;
    builder.Data("not_effect", {{"$type", "Test_CombatAsset"}});
    builder.Data("1003",
                 {{"$type", "Data_Armor"},
                  {"m_container_armorEffect_allQuality", {{"m_list_data_armorEffect", {"not_effect"}}}}});
    auto package = builder.Open();
    package->SetTypeRegistry(registry_);
    // Loading succeeds although the list names a record of the wrong type: the reference is
    // resolved later, so the error belongs to Get and not to Load.
    auto armor = package->Load<Data_Armor>("1003");
    // The package is passed in here, so this test needs no default package.
    EXPECT_THROW(armor->m_container_armorEffect_allQuality.m_list_data_armorEffect[0].Get(*package),
                 engine::AssetError);
}

}  // namespace
}  // namespace rulestest
