// The JSON conventions of the save files: member order, number forms, keys, optional values, the text written
// directly as the JSON library would write it, and reading rules.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "data/stores/ConfigJson.h"
#include "tests/data/Config_Fixture.h"
#include "tests/support/foundation/GameFixture.h"

namespace {

using Quor::ConfigJson;
using Quor::ConfigJsonError;
using savetest::Config_Fixture;
using savetest::FixtureProp;
using savetest::FixtureSlot;

// The fixture store's setter marks it, as the real stores' setters do; a quiet game root takes the marks.
class JsonStoreTest : public quor::test::GameTest {
  protected:
    // The base fixture is set up first, then the root is made on top of it. Without a root, the
    // fixture store's setter would have nothing to take its mark.
    void SetUp() override {
        quor::test::GameTest::SetUp();
        MakeQuietGameRoot();
    }
};
using ConfigJsonWrite = JsonStoreTest;
using ConfigJsonRoundTrip = JsonStoreTest;
using ConfigJsonRead = JsonStoreTest;

// Fills the store with values that a careless writer would spoil: integers beyond the exact range
// of a double, quotes inside a text, an enumeration value without a name, and keys given out of
// order. kFilledJson is the exact text expected for it.
Config_Fixture FilledFixture() {
    Config_Fixture f;
    // An odd number this far above 2^53 has no exact double, so a detour through floating point
    // would change its last digits.
    f.s_dataTicks = 638'000'000'000'000'001;
    // A float, while m_ratio below is a double with the same literal. Both must be written as 0.1;
    // widening the float first would give 0.10000000149011612.
    f.s_timer = 0.1f;
    f.s_level = 7;
    f.m_ratio = 0.1;
    f.m_flag = true;
    f.m_name = "试炼\"秘境\"";
    f.m_mainProp = FixtureProp::生命值;
    f.m_list_id = {9'007'199'254'740'993, -5};  // 2^53 + 1: not representable as a double
    // Given as 1001 then 17, but the map sorts by number, so the text has "17" before "1001".
    f.m_dict_unlocked = {{1001, FixtureProp::暴击率}, {17, FixtureProp::攻击力}};
    // Enumeration keys are written by member name. Unnamed has no name to write, so its key
    // becomes the number, "7".
    f.m_dict_prop = {{FixtureProp::攻击力, 1.0f}, {FixtureProp::Unnamed, 2.5f}};
    f.m_optional_pair = std::pair{FixtureProp::暴击率, 0.25f};
    f.m_list_slot = {{1, FixtureProp::生命值, 3.0f}};
    // Goes through the setter, which marks the store, so this function needs the game root made in
    // SetUp.
    f.SetGold(Config_Fixture::Max_Gold);
    return f;
}

// An enumeration is written as a number when it is a value ("m_mainProp":1) and by name when it is
// a key ("攻击力"). A pair becomes an object with Item1 and Item2, and the read-only Summary is
// written too, although reading skips it.
const char* const kFilledJson =
    R"({"s_dataTicks":638000000000000001,"s_timer":0.1,"s_level":7,"m_ratio":0.1,"m_flag":true,)"
    R"("m_name":"试炼\"秘境\"","m_mainProp":1,"m_list_id":[9007199254740993,-5],)"
    R"("m_dict_unlocked":{"17":0,"1001":2},"m_dict_prop":{"攻击力":1.0,"7":2.5},"m_optional":null,)"
    R"("m_optional_pair":{"Item1":2,"Item2":0.25},"m_list_slot":[{"m_slotId":1,"m_prop":1,"m_value":3.0}],)"
    R"("Gold":999999999999,"Summary":"Lv7"})";

// ---------------------------------------------------------------------------------------------------------
// Writing

TEST_F(ConfigJsonWrite, CompactTextInDeclarationOrderWithTheSaveNumberForms) {
    EXPECT_EQ(ConfigJson::Serialize(FilledFixture()), kFilledJson);
}

TEST_F(ConfigJsonWrite, FloatsUseShortestRoundTripDigitsWithADecimalPoint) {
    // JSON has no literals for NaN and the infinities, so these go out as texts in quotes. Whole
    // numbers keep ".0", which marks them as floating point, and negative zero keeps its sign.
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {1.0f, "1.0"},
        {0.1f, "0.1"},
        {-0.0f, "-0.0"},
        {16777216.0f, "16777216.0"},
        {0.25f, "0.25"},
        {-1.5f, "-1.5"},
        {123456.79f, "123456.79"},
        {std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
        {std::numeric_limits<float>::infinity(), "\"Infinity\""},
        {-std::numeric_limits<float>::infinity(), "\"-Infinity\""},
    };
    for (const auto& c : cases) EXPECT_EQ(ConfigJson::ToJson(c.value).dump(), c.text) << c.text;
}

TEST_F(ConfigJsonWrite, DoublesKeepTheirDecimalPoint) {
    EXPECT_EQ(ConfigJson::ToJson(1.0).dump(), "1.0");
    EXPECT_EQ(ConfigJson::ToJson(0.1).dump(), "0.1");
    EXPECT_EQ(ConfigJson::ToJson(100.0).dump(), "100.0");
}

TEST_F(ConfigJsonWrite, AbsentOptionalPairIsNullAndEmptyContainersAreEmpty) {
    Config_Fixture f;
    std::string json = ConfigJson::Serialize(f);
    // Searching for two neighbouring members in one piece checks their order as well as their
    // values.
    EXPECT_NE(json.find(R"("m_optional":null,"m_optional_pair":null)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("m_list_id":[],"m_dict_unlocked":{},"m_dict_prop":{})"), std::string::npos)
        << json;
    // -1 is the timer's value in a new store, and a whole negative float also keeps its decimal
    // point.
    EXPECT_NE(json.find(R"("s_timer":-1.0)"), std::string::npos) << json;
}

// The save text is written straight into a string, without a JSON tree; it must be the text the JSON library
// gives for the same values (a table of texts and numbers of every layout), and it refuses what that library
// refuses.
struct Written {
    // The cases further down fill this struct by position, so moving a member would shift their
    // values into other members.
    std::string text;
    double number = 0;
    float single = 0;
    std::vector<std::string> texts;
    std::map<std::string, double> byName;

    // One list of members serves Serialize, ToJson and Populate, with the visitor deciding what
    // happens to each. The order of the calls is the order in the text, and a member left out here
    // would be neither written nor read.
    template <class V>
    void Fields(V& v) {
        v.Field("text", text);
        v.Field("number", number);
        v.Field("single", single);
        v.Field("texts", texts);
        v.Field("byName", byName);
    }
};

TEST_F(ConfigJsonWrite, TheDirectTextIsWhatTheJsonLibraryWritesForTheSameValues) {
    using L = std::numeric_limits<double>;
    struct Case {
        const char* what;
        Written value;
    };
    // The numbers sit on both sides of each change of notation: 1e14 has fifteen integer digits
    // and stays plain while 1e15 takes an exponent, and 0.0001 stays plain while 1e-5 does not.
    const Case cases[] = {
        {"quotes, backslash and every escaped control character",
         {"\"\\/\b\f\n\r\t", 0.5, 0.25f, {"\x01\x1f", "\x7f"}, {{"\"键\"", 1.0}}}},
        {"non-ASCII text as it is", {"试炼秘境 é 😀", -0.0, -0.0f, {"", "长剑\n重盾"}, {{"宝石", -2.5}}}},
        {"plain digits up to fifteen integer digits",
         {"", 123456789012345.0, 16777216.0f, {}, {{"a", 1e14}}}},
        {"exponents from 1e+15", {"", 1e15, 3.4028235e38f, {}, {{"a", 1.2345678901234567e300}}}},
        {"small numbers", {"", 0.0001, 1e-4f, {}, {{"a", 1e-5}, {"b", 0.00012345}}}},
        {"the extremes",
         {"", L::max(), std::numeric_limits<float>::denorm_min(), {}, {{"a", L::denorm_min()}}}},
        {"non-finite numbers",
         {"", L::quiet_NaN(), -std::numeric_limits<float>::infinity(), {}, {{"a", L::infinity()}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The library's side is compact (-1), leaves non-ASCII characters unescaped (false) and is
        // strict about invalid UTF-8. Changing one of these settings would compare against another
        // text than the save form.
        EXPECT_EQ(
            ConfigJson::Serialize(c.value),
            ConfigJson::ToJson(c.value).dump(-1, ' ', false, ConfigJson::Json::error_handler_t::strict));
    }
}

TEST_F(ConfigJsonWrite, AFloatIsWrittenWithItsOwnShortestDigits) {
    // The tree form spells a float through a double; the direct text keeps the float's own digits.
    Written big;
    big.single = 397605984.0f;
    // Floats of this size lie 32 apart, so 397605980 is nearest to 397605984 and reads back as the
    // same float. Eight significant digits are therefore enough, and the shorter form is the one
    // to write.
    EXPECT_NE(ConfigJson::Serialize(big).find(R"("single":397605980.0)"), std::string::npos)
        << ConfigJson::Serialize(big);
}

TEST_F(ConfigJsonWrite, ATextThatIsNotUtf8IsRefused) {
    // Four ways to break UTF-8: a byte that cannot occur, a sequence cut short, an encoded
    // surrogate and an overlong form.
    for (const char* bad : {"\xff", "abc\xc3", "\xed\xa0\x80", "\xc0\xaf"}) {
        SCOPED_TRACE(bad);
        Written value;
        value.byName[bad] = 1;
        EXPECT_THROW(ConfigJson::Serialize(value), ConfigJsonError) << "as a key";
        // The bad key is removed before the text is tried, otherwise the second exception could
        // still come from the key.
        value.byName.clear();
        value.texts = {bad};
        EXPECT_THROW(ConfigJson::Serialize(value), ConfigJsonError) << "as a text";
    }
}

// ---------------------------------------------------------------------------------------------------------
// Round trips

TEST_F(ConfigJsonRoundTrip, EveryFloatAndDoubleOfAFixedSampleComesBackBitForBit) {
    // The seed is fixed and the standard defines this generator's output, so a failing value turns
    // up again on the next run.
    std::mt19937_64 bits(20240510);
    for (int i = 0; i < 20000; ++i) {
        const auto raw = bits();
        Written value;
        value.number = std::bit_cast<double>(raw);
        // Takes 32 bits from the middle of the same draw, so the float is not just the low half of
        // the double's bits.
        value.single = std::bit_cast<float>(static_cast<std::uint32_t>(raw >> 17));
        // NaN is written as the bare text "NaN", which cannot carry the sign and payload bits, so
        // a bit comparison would fail for it.
        if (std::isnan(value.number) || std::isnan(value.single)) continue;
        Written back;
        ConfigJson::Populate(ConfigJson::Serialize(value), back);
        // Bits are compared because == treats 0.0 and -0.0 as equal and would miss a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back.number), std::bit_cast<std::uint64_t>(value.number))
            << ConfigJson::Serialize(value);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back.single), std::bit_cast<std::uint32_t>(value.single))
            << ConfigJson::Serialize(value);
    }
}

TEST_F(ConfigJsonRoundTrip, AFilledStoreComesBackEqual) {
    Config_Fixture original = FilledFixture(), copy;
    ConfigJson::Populate(ConfigJson::Serialize(original), copy);
    // Comparing the written text again covers the members that have no check of their own below.
    EXPECT_EQ(ConfigJson::Serialize(copy), kFilledJson);
    EXPECT_EQ(copy.m_list_id, original.m_list_id);
    EXPECT_EQ(copy.m_dict_prop, original.m_dict_prop);
    EXPECT_EQ(copy.m_optional_pair, original.m_optional_pair);
    EXPECT_EQ(copy.m_list_slot, original.m_list_slot);
    EXPECT_EQ(copy.Gold(), original.Gold());
}

TEST_F(ConfigJsonRoundTrip, SixtyFourBitExtremesAreExact) {
    for (std::int64_t v : {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                           std::int64_t{9'007'199'254'740'993}, std::int64_t{-1}}) {
        std::int64_t back = 0;
        ConfigJson::FromJson(ConfigJson::Json::parse(ConfigJson::ToJson(v).dump()), back);
        EXPECT_EQ(back, v);
    }
    // The largest unsigned value does not fit a signed 64-bit integer, so it must stay unsigned
    // from writing through parsing to reading.
    std::uint64_t big = std::numeric_limits<std::uint64_t>::max(), back = 0;
    ConfigJson::FromJson(ConfigJson::Json::parse(ConfigJson::ToJson(big).dump()), back);
    EXPECT_EQ(back, big);
}

TEST_F(ConfigJsonRoundTrip, EdgeFloatsComeBackBitForBit) {
    using L = std::numeric_limits<float>;
    for (float v : {L::max(), -L::max(), L::min(), L::denorm_min(), L::epsilon(), 1.0f / 3.0f, 0.1f, -0.0f,
                    L::infinity(), -L::infinity()}) {
        // 42 is not among the samples, so a read that left the target alone would show.
        float back = 42;
        ConfigJson::FromJson(ConfigJson::Json::parse(ConfigJson::ToJson(v).dump()), back);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(v)) << v;
    }
    float nan = 0;
    ConfigJson::FromJson(ConfigJson::Json::parse(ConfigJson::ToJson(L::quiet_NaN()).dump()), nan);
    // NaN differs from itself, so it needs isnan and stands outside the loop.
    EXPECT_TRUE(std::isnan(nan));
}

// ---------------------------------------------------------------------------------------------------------
// Reading rules

TEST_F(ConfigJsonRead, AbsentMembersKeepTheirValuesAndUnknownOnesAreIgnored) {
    Config_Fixture f;
    f.m_name = "kept";
    ConfigJson::Populate(R"({"unknown":[1,2],"s_level":3,"extra":{"a":1}})", f);
    EXPECT_EQ(f.s_level, 3);
    EXPECT_EQ(f.m_name, "kept");
    // The text does not mention this member, so it still has the -1 of a new store.
    EXPECT_EQ(f.s_dataTicks, -1);
}

TEST_F(ConfigJsonRead, EnumerationKeysByNameOrNumberAndValuesByNumberOrName) {
    Config_Fixture f;
    // The three keys of m_dict_prop come as a name, as the number of a named member, and as "7",
    // the member that has no name. Values are mixed in the same way: m_mainProp by name, and the
    // two unlocked entries one by number and one by name.
    ConfigJson::Populate(R"({"m_dict_prop":{"生命值":1.5,"0":2,"7":3},"m_mainProp":"暴击率",)"
                         R"("m_dict_unlocked":{"5":1,"6":"生命值"}})",
                         f);
    std::map<FixtureProp, float> expected = {
        {FixtureProp::生命值, 1.5f}, {FixtureProp::攻击力, 2.0f}, {FixtureProp::Unnamed, 3.0f}};
    EXPECT_EQ(f.m_dict_prop, expected);
    EXPECT_EQ(f.m_mainProp, FixtureProp::暴击率);
    EXPECT_EQ(f.m_dict_unlocked.at(6), FixtureProp::生命值);
}

TEST_F(ConfigJsonRead, ContainersAreReplacedNotAppendedTo) {
    Config_Fixture f;
    f.m_list_id = {7, 8, 9};
    f.m_dict_unlocked = {{1, FixtureProp::攻击力}};
    // Both containers already hold other entries. Merging would leave 7, 8, 9 and key 1 behind,
    // and the comparisons below would fail.
    ConfigJson::Populate(R"({"m_list_id":[4],"m_dict_unlocked":{"2":1}})", f);
    EXPECT_EQ(f.m_list_id, (std::vector<std::int64_t>{4}));
    EXPECT_EQ(f.m_dict_unlocked, (std::map<std::int64_t, FixtureProp>{{2, FixtureProp::生命值}}));
}

TEST_F(ConfigJsonRead, NullClearsOptionalTextsAndContainers) {
    Config_Fixture f = FilledFixture();
    // FilledFixture leaves this optional empty, so it gets a value first; otherwise its check
    // below would pass without null having cleared anything.
    f.m_optional = 5;
    ConfigJson::Populate(R"({"m_optional":null,"m_optional_pair":null,"m_name":null,"m_list_id":null})", f);
    EXPECT_FALSE(f.m_optional.has_value());
    EXPECT_FALSE(f.m_optional_pair.has_value());
    EXPECT_EQ(f.m_name, "");
    EXPECT_TRUE(f.m_list_id.empty());
}

TEST_F(ConfigJsonRead, PropertiesGoThroughTheirSetterAndReadOnlyOnesAreSkipped) {
    Config_Fixture f;
    // The gold is above the maximum of 999999999999, so a read that wrote the field directly would
    // show 5000000000000. Summary is derived from the level, which is why it ends as "Lv2"
    // whatever the text says.
    ConfigJson::Populate(R"({"Gold":5000000000000,"Summary":"ignored","s_level":2})", f);
    EXPECT_EQ(f.Gold(), Config_Fixture::Max_Gold);  // clamped by the setter
    EXPECT_EQ(f.Summary(), "Lv2");
}

TEST_F(ConfigJsonRead, IntegralFloatsAreAcceptedForIntegers) {
    Config_Fixture f;
    // A number written with a point or an exponent is accepted when its value is whole: 3.0 gives
    // 3 and -2e3 gives -2000. A value such as 2.5 is refused, as the table in the next test shows.
    ConfigJson::Populate(R"({"s_level":3.0,"s_dataTicks":-2e3})", f);
    EXPECT_EQ(f.s_level, 3);
    EXPECT_EQ(f.s_dataTicks, -2000);
}

TEST_F(ConfigJsonRead, TextsThatDoNotFitNameTheMember) {
    // An error begins with the path to the value: $ is the root, .name a member, [1] a list index
    // counted from 0 and ["abc"] a dictionary key. The range cases lie just outside the type:
    // 3000000000 is more than a 32-bit integer holds, and 1e39 more than the largest float, about
    // 3.4e38.
    struct Case {
        const char* json;
        const char* fragment;
    } cases[] = {
        {"not json", "not JSON"},
        {"", "not JSON"},
        {R"({"s_level":1})"
         "x",
         "not JSON"},
        {"[1,2]", "$: expected an object, got array"},
        {R"({"s_level":"7"})", "$.s_level: expected an integer, got string"},
        {R"({"s_level":3000000000})", "$.s_level: 3000000000 is out of range"},
        {R"({"s_level":2.5})", "$.s_level: expected an integer, got number"},
        {R"({"m_flag":1})", "$.m_flag: expected true or false, got number"},
        {R"({"m_name":5})", "$.m_name: expected a text, got number"},
        {R"({"m_list_id":[1,"x"]})", "$.m_list_id[1]: expected an integer, got string"},
        {R"({"m_list_id":{"a":1}})", "$.m_list_id: expected an array, got object"},
        {R"({"m_dict_unlocked":{"abc":1}})", R"($.m_dict_unlocked["abc"]: the key is not an integer)"},
        {R"({"m_dict_unlocked":{"99999999999999999999":1}})", "the key is not an integer"},
        {R"({"m_dict_prop":{"防御力":1}})", R"($.m_dict_prop["防御力"]: the key is neither a member name)"},
        {R"({"m_mainProp":"未知"})", "$.m_mainProp: \"未知\" is not a member"},
        {R"({"m_list_slot":[{"m_value":"x"}]})", "$.m_list_slot[0].m_value: expected a number, got string"},
        {R"({"s_timer":1e39})", "$.s_timer: 1e+39 is out of range"},
        {R"({"m_optional_pair":{"Item1":"x"}})", "$.m_optional_pair.Item1"},
        {R"({"m_optional":true})", "$.m_optional: expected an integer, got boolean"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // A new store for each text, because a read that fails midway may already have set some
        // members.
        Config_Fixture f;
        try {
            ConfigJson::Populate(c.json, f);
            // Reports without leaving the loop, so the remaining texts are still tried.
            ADD_FAILURE() << "no error";
        } catch (const ConfigJsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

}  // namespace
