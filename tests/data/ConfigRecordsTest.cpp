// Configuration records: loaded by name once, the authored package's records carry the defaults, fields read
// from data, and the weighted goods and quality draws and armour property ranges of the records.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/DataTypes.h"
#include "data/records/Data_Config_Audio.h"
#include "data/records/Data_Config_Explain.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "data/records/Data_Config_Shop.h"
#include "data/records/Data_Config_System.h"
#include "data/records/NotImplementedError.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPackage.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

using namespace Quor::Data;
using P = Enum_ArmorProp::Enum;
using Q = Enum_ItemQuality::Enum;

// Record instances are kept per class and outlive a single test. Without this, a test could be
// handed the record that an earlier test loaded from another package.
void ResetAllRecords() {
    Data_Config_Audio::ResetInstance();
    Data_Config_Explain::ResetInstance();
    Data_Config_PlayerActor::ResetInstance();
    Data_Config_Shop::ResetInstance();
    Data_Config_System::ResetInstance();
}

// Tests that load records go through UsePackage, since Instance() reads from the default package.
// Tests that just need the default values create a record directly and do without this fixture.
class ConfigRecordsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterDataTypes(registry_);
        ResetAllRecords();
    }
    void TearDown() override {
        ResetAllRecords();
        // The default package is a plain pointer to package_, which is destroyed with the fixture
        // after this function, so it must be cleared here or it would dangle into the next test.
        engine::AssetPackage::SetDefault(nullptr);
    }
    // Takes ownership of the package and makes it the default. The registry is attached first,
    // because loading a record needs it to turn the "$type" name into a class.
    void UsePackage(std::unique_ptr<engine::AssetPackage> package) {
        package_ = std::move(package);
        package_->SetTypeRegistry(registry_);
        engine::AssetPackage::SetDefault(package_.get());
    }

    engine::TypeRegistry registry_;
    // Declared after the registry and therefore destroyed before it.
    std::unique_ptr<engine::AssetPackage> package_;
};

// The authored records of the game's package hold exactly the defaults of new records.
TEST_F(ConfigRecordsTest, TheGamePackageLoadsTheFiveRecords) {
    auto package = std::make_unique<engine::AssetPackage>("Default");
    // If the package cannot be opened, the test ends here and prints the asset root, the first
    // thing to look at.
    ASSERT_TRUE(package->InitializeOffline().ok) << engine::Paths::assetRoot();
    UsePackage(std::move(package));

    const Data_Config_System& system = Data_Config_System::Instance();
    // Built without data, so it holds the defaults of the class. A default changed in the code but
    // not in the package, or the other way round, fails on that field.
    const Data_Config_System fresh;
// The stringised field name goes into the message, so a failure tells which field differs and not
// just two numbers.
#define QUOR_EXPECT_FIELD(field) EXPECT_EQ(system.field, fresh.field) << #field
    QUOR_EXPECT_FIELD(m_atkDefUpgrade_maxStageLevel);
    QUOR_EXPECT_FIELD(m_monsterHealth_multiple);
    QUOR_EXPECT_FIELD(m_monsterAtkDef_multiple);
    QUOR_EXPECT_FIELD(m_bossHealth_multiple);
    QUOR_EXPECT_FIELD(m_bossAtkDef_multiple);
    QUOR_EXPECT_FIELD(m_extractTool_percent);
    QUOR_EXPECT_FIELD(m_prizeMultiply);
    QUOR_EXPECT_FIELD(m_prize_exp);
    QUOR_EXPECT_FIELD(m_prize_gold);
    QUOR_EXPECT_FIELD(m_prize_armorCount);
    QUOR_EXPECT_FIELD(m_prize_armorQ1);
    QUOR_EXPECT_FIELD(m_prize_armorQ2);
    QUOR_EXPECT_FIELD(m_prize_armorQ3);
    QUOR_EXPECT_FIELD(m_prize_armorQ4);
    QUOR_EXPECT_FIELD(m_prize_armorQ5);
    QUOR_EXPECT_FIELD(m_armorProp_sliceCount);
#undef QUOR_EXPECT_FIELD
    // The ten armour properties have the values 1 to 10. Value 0 has no range, and asking for it
    // throws.
    for (int p = 1; p <= 10; ++p) {
        EXPECT_EQ(system.Get_PropertyValue_MinValue(static_cast<P>(p)),
                  fresh.Get_PropertyValue_MinValue(static_cast<P>(p)));
        EXPECT_EQ(system.Get_PropertyValue_SliceValue(static_cast<P>(p)),
                  fresh.Get_PropertyValue_SliceValue(static_cast<P>(p)));
    }

    const Data_Config_PlayerActor& player = Data_Config_PlayerActor::Instance();
    const Data_Config_PlayerActor newPlayer;
    EXPECT_EQ(player.m_radius, newPlayer.m_radius);
    // Some values are spelled out as numbers, so changing the default and the package together
    // still has to be done knowingly here.
    EXPECT_EQ(player.m_health, 1000);
    EXPECT_EQ(player.m_defence, 50);
    EXPECT_EQ(player.m_crit, newPlayer.m_crit);
    EXPECT_EQ(player.m_speed_motion_base, 2);
    EXPECT_EQ(player.m_dash_doubleClick_count, 4);
    EXPECT_EQ(player.m_dash_doubleClick_time, 5);
    EXPECT_EQ(player.m_data_skill_normalAtk_main.location(), "玩家技能_900001");
    EXPECT_EQ(player.m_list_data_skill_tutorial.size(), 5u);
    EXPECT_EQ(player.m_list_data_armor_tutorial.size(), 10u);

    const Data_Config_Audio& audio = Data_Config_Audio::Instance();
    EXPECT_FLOAT_EQ(audio.m_volume_bgm, 0.75f);
    EXPECT_FLOAT_EQ(audio.m_volume_bgs, 0.75f);
    // The authored music tracks name audio assets the package holds.
    EXPECT_FALSE(audio.m_serializedDict_bgmClips.empty());
    // Checks just that the location is known to the package; the audio itself is not loaded.
    for (const auto& [track, clip] : audio.m_serializedDict_bgmClips)
        EXPECT_TRUE(package_->HasLocation(clip.location())) << clip.location();
    (void)Data_Config_Explain::Instance();
    (void)Data_Config_Shop::Instance();
}

TEST_F(ConfigRecordsTest, InstanceLoadsOnceByItsName) {
    quor::test::PackageBuilder builder;
    // The record sets a single field, so the test can tell a value that was read from a default
    // that was kept.
    builder.Data("CFG_系统", {{"$type", "Data_Config_System"}, {"m_prize_gold", 500}});
    UsePackage(builder.Open());

    // Opening the package and making it the default loads nothing. The first Instance() call does,
    // and from then on the asset is cached.
    EXPECT_FALSE(Data_Config_System::HasInstance());
    EXPECT_FALSE(package_->IsCached("CFG_系统"));
    const Data_Config_System& first = Data_Config_System::Instance();
    EXPECT_TRUE(package_->IsCached("CFG_系统"));
    EXPECT_EQ(first.m_prize_gold, 500);
    EXPECT_EQ(first.m_prize_exp, 100);  // absent fields keep the defaults

    engine::AssetPackage::SetDefault(nullptr);  // a second access never goes back to the package
    // The addresses are compared, because an equal but newly loaded record would break references
    // that callers already hold.
    EXPECT_EQ(&Data_Config_System::Instance(), &first);
}

TEST_F(ConfigRecordsTest, MissingPackageOrRecordFailsTheLoad) {
    // SetUp provides no default package, so this first call fails for want of a package and not of
    // a record.
    EXPECT_THROW(Data_Config_Shop::Instance(), engine::AssetError);
    quor::test::PackageBuilder builder;
    builder.Data("CFG_商店", {{"$type", "Data_Config_System"}});  // a record of the wrong class
    UsePackage(builder.Open());
    EXPECT_THROW(Data_Config_Explain::Instance(), engine::AssetError);  // not in the package
    EXPECT_THROW(Data_Config_Shop::Instance(), engine::AssetError);
    // A failed load leaves no half-made instance behind.
    EXPECT_FALSE(Data_Config_Shop::HasInstance());
}

TEST_F(ConfigRecordsTest, RecordsReadTheirFields) {
    quor::test::PackageBuilder builder;
    builder.Entry("bgm_main", "audio", "audio/main.ogg", {}, "ogg");
    builder.Entry("hit", "audio", "audio/hit.ogg", {}, "ogg");
    builder.Data("armor_1001", {{"$type", "Data_Armor"}, {"m_name", "盔甲"}});
    // The track dictionary accepts a member name or a number as its key: "61" is read as 领主出现
    // below.
    builder.Data("CFG_音频", {{"$type", "Data_Config_Audio"},
                              {"m_serializedDict_bgmClips", {{"主界面", "bgm_main"}, {"61", "bgm_main"}}},
                              {"m_serializedDict_battleClips", {{"受到暴击伤害", {"hit", "hit"}}}},
                              {"m_volume_bgm", 0.5}});
    builder.Data("CFG_名词解释",
                 {{"$type", "Data_Config_Explain"},
                  {"m_serializedDict_explain", {{"眩晕", "无法行动"}, {"屏障", "抵挡一次伤害"}}}});
    // An empty text in a list of references is an entry that points at nothing; it keeps its place
    // in the list.
    builder.Data("CFG_角色", {{"$type", "Data_Config_PlayerActor"},
                              {"m_health", 1500},
                              {"m_list_data_armor_tutorial", {"armor_1001", ""}}});
    // The second goods record has just an id, so its other fields show the defaults.
    builder.Data(
        "CFG_商店",
        {{"$type", "Data_Config_Shop"},
         {"m_list_allDataGoods_gold",
          {{{"m_id", 2000}, {"m_goodsType", 4}, {"m_quality", 3}, {"m_probability", 5}, {"m_price", 80}},
           {{"m_id", 2001}}}}});
    UsePackage(builder.Open());

    const Data_Config_Audio& audio = Data_Config_Audio::Instance();
    ASSERT_EQ(audio.m_serializedDict_bgmClips.size(), 2u);
    EXPECT_EQ(audio.m_serializedDict_bgmClips.at(Data_Config_Audio::Bgm::主界面).location(), "bgm_main");
    EXPECT_EQ(audio.m_serializedDict_bgmClips.at(Data_Config_Audio::Bgm::领主出现).location(), "bgm_main");
    EXPECT_EQ(audio.m_serializedDict_battleClips.at(Data_Config_Audio::Bgs::受到暴击伤害).size(), 2u);
    EXPECT_FLOAT_EQ(audio.m_volume_bgm, 0.5f);
    EXPECT_FLOAT_EQ(audio.m_volume_bgs, 0.75f);

    const Data_Config_Explain& explain = Data_Config_Explain::Instance();
    EXPECT_EQ(explain.TryGetExplain("眩晕"), "无法行动");
    EXPECT_FALSE(explain.TryGetExplain("沉默").has_value());

    const Data_Config_PlayerActor& player = Data_Config_PlayerActor::Instance();
    EXPECT_EQ(player.m_health, 1500);
    ASSERT_EQ(player.m_list_data_armor_tutorial.size(), 2u);  // the authored list replaces the ten defaults
    // The reference holds a location, and Get() follows it to the armour record in the same
    // package.
    EXPECT_EQ(player.m_list_data_armor_tutorial[0].Get()->m_name, "盔甲");
    EXPECT_TRUE(player.m_list_data_armor_tutorial[1].empty());

    const Data_Config_Shop& shop = Data_Config_Shop::Instance();
    const std::vector<Data_Goods>& gold = shop.GoodsList(Data_Config_Shop::ShopType::金币);
    ASSERT_EQ(gold.size(), 2u);
    // Enumerations are stored as numbers in the data: 4 is read as 休闲点 and the quality 3 as 紫色.
    EXPECT_EQ(gold[0].m_goodsType, Data_Goods::GoodsType::休闲点);
    EXPECT_EQ(gold[0].m_quality, Q::紫色);
    EXPECT_EQ(gold[0].m_price, 80);
    EXPECT_EQ(gold[1].m_purchaseCount, 1);
    EXPECT_EQ(gold[1].m_goodsCount, 1);
    EXPECT_TRUE(shop.GoodsList(Data_Config_Shop::ShopType::能源币).empty());
    // A shop type outside the known ones throws, while a known type without goods, as just above,
    // gives an empty list.
    EXPECT_THROW(shop.GoodsList(static_cast<Data_Config_Shop::ShopType>(4)), NotImplementedError);
}

TEST_F(ConfigRecordsTest, DataThatDoesNotFitNamesTheField) {
    quor::test::PackageBuilder builder;
    // Both records are present and of the right class, so the failures come from their contents: a
    // key that is not a music track, and a text where a number belongs.
    builder.Data("CFG_音频", {{"$type", "Data_Config_Audio"}, {"m_serializedDict_bgmClips", {{"大厅", ""}}}});
    builder.Data("CFG_系统", {{"$type", "Data_Config_System"}, {"m_prize_exp", "many"}});
    UsePackage(builder.Open());
    try {
        Data_Config_Audio::Instance();
        FAIL() << "an unknown music kind was accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("m_serializedDict_bgmClips"), std::string::npos) << e.what();
        // With many tracks in one dictionary the field name alone would not be enough, so the
        // message has to contain the offending key too.
        EXPECT_NE(std::string(e.what()).find("大厅"), std::string::npos) << e.what();
    }
    try {
        Data_Config_System::Instance();
        FAIL() << "a text was read as a number";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("m_prize_exp"), std::string::npos) << e.what();
    }
}

// ---- Goods draw ----

std::vector<Data_Goods> GoodsWithWeights(std::vector<int> weights) {
    // Builds goods that differ just in id and weight. Their position in the list is what the draw
    // tests compare.
    std::vector<Data_Goods> list;
    for (size_t i = 0; i < weights.size(); ++i) {
        Data_Goods goods;
        goods.m_id = static_cast<int>(1000 + i);
        goods.m_probability = weights[i];
        list.push_back(goods);
    }
    return list;
}

struct GoodsDrawCase {
    std::vector<int> weights;
    std::vector<int> pickPerDraw;  // the record index for each draw value 0, 1, ... total − 1
};

// The draw is an integer in [0, total) and stops at 0 or below: the first record wins one draw value more
// than its weight and the last one less. This is the rule the shop was designed with, kept on purpose.
TEST(GoodsDrawTest, StopsAtZeroOrBelow) {
    // Each weight is taken off the draw in turn until the rest is 0 or less. With weights 3, 2, 1
    // a draw of 3 leaves 0 at the first record, a draw of 4 leaves 1 and then -1 at the second,
    // and a draw of 5 leaves 2 and then 0, again the second. The third would need a draw of 6,
    // which lies outside [0, 6).
    const GoodsDrawCase cases[] = {
        {{1, 1}, {0, 0}},                 // the second of two equal records is never drawn
        {{3, 2, 1}, {0, 0, 0, 0, 1, 1}},  // 4 : 2 : 0 instead of 3 : 2 : 1
        {{0, 5}, {0, 1, 1, 1, 1}},        // a first record of weight 0 is still drawn
        {{2, 0, 2}, {0, 0, 0, 2}},        // a weight-0 record in the middle is passed over
    };
    for (const GoodsDrawCase& c : cases) {
        const std::vector<Data_Goods> list = GoodsWithWeights(c.weights);
        for (size_t draw = 0; draw < c.pickPerDraw.size(); ++draw) {
            const Data_Goods* picked =
                Data_Config_Shop::DataGoodsOfDraw(list, static_cast<std::int64_t>(draw));
            // The result points into the list that was passed in, so the addresses can be
            // compared, and the list must outlive the pointer.
            EXPECT_EQ(picked, &list[static_cast<size_t>(c.pickPerDraw[draw])])
                << "weights " << c.weights.size() << ", draw " << draw;
        }
    }
    EXPECT_EQ(Data_Config_Shop::Get_RandomDataGoods({}), nullptr);
    // With a total of 0 the draw still picks: nothing is left to take off at the first record, so
    // that one is returned. Null is the answer for an empty list alone.
    const std::vector<Data_Goods> zeros = GoodsWithWeights({0, 0, 0});
    EXPECT_EQ(Data_Config_Shop::Get_RandomDataGoods(zeros), &zeros[0]);
}

TEST(GoodsDrawTest, RandomDrawsFollowTheStopRule) {
    // A fixed seed makes the counts the same on each run, so the tolerances below cannot fail now
    // and then.
    engine::Random::InitState(2024);
    const std::vector<Data_Goods> list = GoodsWithWeights({1, 1, 2});  // draws 0..3 → 0, 0, 1, 2
    std::array<int, 3> counts{};
    for (int i = 0; i < 4000; ++i) {
        const Data_Goods* picked = Data_Config_Shop::Get_RandomDataGoods(list);
        ASSERT_NE(picked, nullptr);
        // The pointer lies inside the list, so its distance from the start is the record's index.
        ++counts[static_cast<size_t>(picked - list.data())];
    }
    // Two of the four draw values lead to the first record, so it gets half of the 4000 draws and
    // the others a quarter each. The tolerances are more than four standard deviations wide, about
    // 32 for the half and 27 for a quarter.
    EXPECT_NEAR(counts[0], 2000, 150);
    EXPECT_NEAR(counts[1], 1000, 120);
    EXPECT_NEAR(counts[2], 1000, 120);
}

// ---- Quality draw ----

TEST(QualityDrawTest, BoundariesTakeTheLowerQuality) {
    const Data_Config_System config;
    // The default weights 45, 30, 15, 9.5 and 0.5 add up to 100, so the boundaries are their
    // running sums: 45, 75, 90, 99.5 and 100.
    EXPECT_FLOAT_EQ(config.Prize_ArmorAllQualityValue(), 100);
    struct Case {
        float draw;
        Q quality;
    };
    // A draw exactly on a boundary still belongs to the quality below it, as 45 gives 白色 and 45.01
    // gives 绿色.
    const Case cases[] = {
        {0, Q::白色},  {45, Q::白色},     {45.01f, Q::绿色}, {75, Q::绿色},     {75.01f, Q::蓝色},
        {90, Q::蓝色}, {90.01f, Q::紫色}, {99.5f, Q::紫色},  {99.51f, Q::橙色}, {100, Q::橙色},
    };
    for (const Case& c : cases) EXPECT_EQ(config.QualityOfDraw(c.draw), c.quality) << c.draw;

    Data_Config_System onlyBlue;
    // Leaves the blue weight of 15 as the total. A draw of 7 passes the two zero weights with 7
    // still left and ends at blue, where 7 - 15 is below 0.
    onlyBlue.m_prize_armorQ1 = onlyBlue.m_prize_armorQ2 = onlyBlue.m_prize_armorQ4 =
        onlyBlue.m_prize_armorQ5 = 0;
    EXPECT_EQ(onlyBlue.QualityOfDraw(0), Q::白色);  // a draw of 0 stops at the first weight, even a zero one
    EXPECT_EQ(onlyBlue.QualityOfDraw(7), Q::蓝色);
}

TEST(QualityDrawTest, DefaultWeightsShareTheDraws) {
    engine::Random::InitState(77);
    const Data_Config_System config;
    std::map<Q, int> counts;
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) ++counts[config.Get_RandomQuality()];
    // The shares are the default weights divided by their total of 100.
    const double expected[] = {0.45, 0.30, 0.15, 0.095, 0.005};
    for (int q = 0; q < 5; ++q) {
        // The map gives 0 for a quality that was not drawn, so a missing one is compared too and
        // not skipped.
        EXPECT_NEAR(counts[static_cast<Q>(q)] / static_cast<double>(draws), expected[q], 0.012) << q;
    }
    // The tolerance of 0.012 is wider than the rarest share of 0.005, so the loop would accept no
    // orange at all. About 200 of the 40000 draws should be orange.
    EXPECT_GT(counts[Q::橙色], 0);
}

// ---- Armour property ranges ----

// Every property reads its own two fields: with twenty different numbers in the record, a property that took
// a neighbour's field, or its step for its lowest value, shows.
TEST_F(ConfigRecordsTest, EachArmourPropertyReadsItsOwnRangeFields) {
    // One row per property, tying the enumeration value to the names of its two data fields. A new
    // property needs a row here as well as in the range table of the next test.
    struct Range {
        P prop;
        const char* minField;
        const char* sliceField;
        // For 生命值 the seven slices run from step 0 to step 6: 101 + 102 × 6 = 713.
        float min, step, max;  // max: min + step × (7 − 1)
    };
    const Range ranges[] = {
        {P::生命值, "m_armorProp_health_minValue", "m_armorProp_health_slice", 101, 102, 713},
        {P::攻击力, "m_armorProp_attack_minValue", "m_armorProp_attack_slice", 201, 202, 1413},
        {P::防御力, "m_armorProp_defence_minValue", "m_armorProp_defence_slice", 301, 302, 2113},
        {P::暴击率, "m_armorProp_crit_minValue", "m_armorProp_crit_slice", 401, 402, 2813},
        {P::暴击增幅, "m_armorProp_critPower_minValue", "m_armorProp_critPower_slice", 501, 502, 3513},
        {P::攻击速度, "m_armorProp_attackSpeed_minValue", "m_armorProp_attackSpeed_slice", 601, 602, 4213},
        {P::移动速度, "m_armorProp_motionSpeed_minValue", "m_armorProp_motionSpeed_slice", 701, 702, 4913},
        {P::冷却缩减, "m_armorProp_cdReduction_minValue", "m_armorProp_cdReduction_slice", 801, 802, 5613},
        {P::吟唱缩减, "m_armorProp_chantReduction_minValue", "m_armorProp_chantReduction_slice", 901, 902,
         6313},
        {P::韧性, "m_armorProp_toughness_minValue", "m_armorProp_toughness_slice", 1001, 1002, 7013},
    };
    // The slice count is set to 7, away from the default, so the maxima also prove that the count
    // is read from the record.
    nlohmann::json record = {{"$type", "Data_Config_System"}, {"m_armorProp_sliceCount", 7}};
    for (const Range& r : ranges) {
        record[r.minField] = r.min;
        record[r.sliceField] = r.step;
    }
    quor::test::PackageBuilder builder;
    builder.Data("CFG_系统", record);
    UsePackage(builder.Open());

    const Data_Config_System& config = Data_Config_System::Instance();
    for (const Range& r : ranges) {
        const std::string name = Enum_ArmorProp::ToGoodString(r.prop);
        EXPECT_EQ(config.Get_PropertyValue_MinValue(r.prop), r.min) << name;
        EXPECT_EQ(config.Get_PropertyValue_SliceValue(r.prop), r.step) << name;
        // The numbers are small whole ones, which a float holds exactly, so plain equality is
        // right here.
        EXPECT_EQ(config.Get_PropertyValue_MaxValue(r.prop), r.max) << name;
        // Steps count from 0, so step 3 of 生命值 is 101 + 3 × 102 = 407.
        EXPECT_EQ(config.PropertyValueOfStep(r.prop, 3), r.min + 3 * r.step) << name;
    }
    // The error for a value with no range names the operation that was asked and the value.
    try {
        config.Get_PropertyValue_SliceValue(P::无);
        FAIL() << "无 has no range";
    } catch (const NotImplementedError& e) {
        EXPECT_NE(std::string(e.what()).find("<Get_PropertyValue_SliceValue>"), std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("the type is 0."), std::string::npos) << e.what();
    }
}

TEST(PropertyRangeTest, RangesOfTheTenProperties) {
    const Data_Config_System config;
    struct Range {
        P prop;
        float min, step, max;
    };
    // The highest value is reached after 99 steps from the lowest, since the default count is 100
    // and the lowest value is one of them: 10 + 10 × 99 = 1000 and 0.003 + 0.003 × 99 = 0.3.
    const Range ranges[] = {
        {P::生命值, 10, 10, 1000},
        {P::攻击力, 1, 1, 100},
        {P::防御力, 1, 1, 100},
        {P::暴击率, 0.003f, 0.003f, 0.3f},
        {P::暴击增幅, 0.0005f, 0.0005f, 0.05f},
        {P::攻击速度, 0.0005f, 0.0005f, 0.05f},
        {P::移动速度, 0.0005f, 0.0005f, 0.05f},
        {P::冷却缩减, 0.0003f, 0.0003f, 0.03f},
        {P::吟唱缩减, 0.0003f, 0.0003f, 0.03f},
        {P::韧性, 0.0003f, 0.0003f, 0.03f},
    };
    for (const Range& r : ranges) {
        EXPECT_FLOAT_EQ(config.Get_PropertyValue_MinValue(r.prop), r.min);
        EXPECT_FLOAT_EQ(config.Get_PropertyValue_SliceValue(r.prop), r.step);
        EXPECT_FLOAT_EQ(config.Get_PropertyValue_MaxValue(r.prop), r.max);
    }
    // 0 and 11 are the nearest values on either side of the valid 1 to 10. Each of the four
    // operations has to refuse them, so a bad property cannot pass as a range of 0.
    for (P outside : {P::无, static_cast<P>(11)}) {
        EXPECT_THROW(config.Get_PropertyValue_MinValue(outside), NotImplementedError);
        EXPECT_THROW(config.Get_PropertyValue_SliceValue(outside), NotImplementedError);
        EXPECT_THROW(config.Get_PropertyValue_MaxValue(outside), NotImplementedError);
        EXPECT_THROW(config.Get_RandomPropertyValue(outside), NotImplementedError);
    }
}

TEST(PropertyRangeTest, RandomValuesLieOnTheStepsRoundedToFourDecimals) {
    engine::Random::InitState(3);
    const Data_Config_System config;
    for (int p = 1; p <= 10; ++p) {
        const P prop = static_cast<P>(p);
        const float max = config.Get_PropertyValue_MaxValue(prop);
        for (int i = 0; i < 300; ++i) {
            const float value = config.Get_RandomPropertyValue(prop);
            ASSERT_GE(value, config.Get_PropertyValue_MinValue(prop));
            ASSERT_LE(value, max);
            // A value with at most four decimals is a whole number after multiplying by 10000. The
            // small tolerance allows for the float not holding the decimal exactly: 0.0003 becomes
            // very nearly 3.
            const double scaled = static_cast<double>(value) * 10000.0;
            ASSERT_NEAR(scaled, std::round(scaled), 1e-2) << "not rounded to 4 decimals: " << value;
        }
    }
    // 0.0005 + 0.0005 × 2 is 0.0015 after rounding, not the float product's 0.00150000001.
    EXPECT_EQ(config.PropertyValueOfStep(P::暴击增幅, 2), static_cast<float>(0.0015));
    // Counts how often each value was drawn. The map is sorted, so its first key is the lowest
    // value drawn and its last key the highest.
    std::map<float, int> health;
    for (int i = 0; i < 3000; ++i) ++health[config.Get_RandomPropertyValue(P::生命值)];
    EXPECT_EQ(health.begin()->first, 10);
    EXPECT_EQ(health.rbegin()->first, 1000);
    // The values 10, 20 and so on up to 1000 are 100 in all. With 3000 draws each comes up about
    // 30 times on average, so a missing one would mean a step that cannot be drawn; both ends have
    // to appear as well.
    EXPECT_EQ(health.size(), 100u);
}

TEST(GoodsRecordTest, OnlyCasualPointsAndExtractorsShowTheirCount) {
    // Runs through the type numbers 0 to 6, so a type that starts or stops showing its count is
    // named by the number in the message.
    for (int type = 0; type <= 6; ++type) {
        Data_Goods goods;
        goods.m_goodsType = static_cast<Data_Goods::GoodsType>(type);
        EXPECT_EQ(goods.ShowGoodsCount(), type == 4 || type == 6) << type;
    }
}

}  // namespace
