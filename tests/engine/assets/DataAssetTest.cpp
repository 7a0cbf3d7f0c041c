// Data assets: classes chosen by "$type" through the registry, field reading with errors that name
// the location and the field path, asset references, typed loads and deep copies.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "engine/assets/AssetPackage.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/TextAsset.h"
#include "tests/support/CaseNames.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

using quor::test::PackageBuilder;
using quor::test::QuietLog;

using engine::AssetError;
using engine::AssetRef;
using engine::AssetStatus;
using engine::DataAsset;
using engine::DataObject;
using engine::JsonReader;
using nlohmann::json;

// The underlying type is uint8_t, and the reader checks a number against 0 to 255, not against the
// enumerators. So 3 reads as Purple, while 300 is refused.
enum class Quality : uint8_t { White = 0, Green = 1, Purple = 3 };

// A plain value struct outside the DataObject hierarchy. Its JSON needs no "$type", because the
// field's own type already fixes what to read; all it needs is a Read member.
struct Range {
    float min = 0;
    float max = 1;
    void Read(JsonReader& r) {
        r.Field("min", min);
        r.Field("max", max);
    }
};

// The fields m_main and m_effects point to this class, so it is the base that a nested "$type" is
// checked against. The fixture registers it as abstract, although C++ itself could instantiate it,
// so data can't name it as a concrete type.
class Effect_Base : public DataObject {
  public:
    int m_value = 0;
    void Read(JsonReader& r) override { r.Field("m_value", m_value); }
};

class Effect_Damage : public Effect_Base {
  public:
    float m_scale = 1;
    void Read(JsonReader& r) override {
        // The override replaces the base version, so it has to call it. Without this line m_value
        // would stay 0 in every Effect_Damage.
        Effect_Base::Read(r);
        r.Field("m_scale", m_scale);
    }
};

// Inherits Read unchanged, so m_value is still filled from the data.
class Effect_Heal : public Effect_Base {};

// A registered DataObject that doesn't derive from Effect_Base. It can be created by name, yet
// must be refused as an element of m_effects.
class Trigger_Circle : public DataObject {};

// Has one member for each kind of field under test. Several defaults are non-zero, so a default
// that was kept can be told from a value reset to zero.
class Data_Skill : public DataAsset {
  public:
    int m_id = 7;
    int64_t m_big = 0;
    uint8_t m_small = 0;
    double m_ratio = 0.5;
    bool m_flag = false;
    std::string m_name = "默认";
    Quality m_quality = Quality::White;
    std::vector<int> m_list_x;
    std::vector<Range> m_ranges;
    Range m_range;
    // The nested object's own "$type" picks the concrete class; the static type only limits which
    // classes are accepted.
    std::shared_ptr<Effect_Base> m_main;
    std::vector<std::shared_ptr<Effect_Base>> m_effects;
    AssetRef<engine::TextAsset> m_text;
    // A reference to the class being defined works because it holds a location and is resolved on
    // demand, not while the owner is read.
    AssetRef<Data_Skill> m_next;

    // The strings are the JSON keys and have to match the data exactly. A key that is not asked
    // for here, such as "unknown_extra", is ignored without an error.
    void Read(JsonReader& r) override {
        r.Field("m_id", m_id);
        r.Field("m_big", m_big);
        r.Field("m_small", m_small);
        r.Field("m_ratio", m_ratio);
        r.Field("m_flag", m_flag);
        r.Field("m_name", m_name);
        r.Field("m_quality", m_quality);
        r.Field("m_list_x", m_list_x);
        r.Field("m_ranges", m_ranges);
        r.Field("m_range", m_range);
        r.Field("m_main", m_main);
        r.Field("m_effects", m_effects);
        r.Field("m_text", m_text);
        r.Field("m_next", m_next);
    }
};

// A second valid data asset class, needed to load an asset that exists but has the wrong class.
class Data_Other : public DataAsset {};

class DataAssetTest : public ::testing::Test {
  protected:
    // The names given here are what "$type" values are matched against. A class left out would be
    // reported as an unknown type.
    void SetUp() override {
        registry_.Register<Data_Skill>("Data_Skill");
        registry_.Register<Data_Other>("Data_Other");
        registry_.RegisterAbstract<Effect_Base>("Effect_Base");
        registry_.Register<Effect_Damage>("Effect_Damage");
        registry_.Register<Effect_Heal>("Effect_Heal");
        registry_.Register<Trigger_Circle>("Trigger_Circle");
        // Present in every test: it is the valid target for m_text and the wrong kind of target
        // for m_next.
        b_.Entry("T_说明", "text", "text/说明.txt", {}, "说明文字");
    }

    // Builds the package from the entries added so far, so tests add their data first. The
    // registry is set before the package is handed out, because loading a data asset needs it to
    // turn "$type" into a class.
    std::unique_ptr<engine::AssetPackage> Open() {
        auto package = b_.Open();
        package->SetTypeRegistry(registry_);
        return package;
    }

    engine::TypeRegistry registry_;
    PackageBuilder b_;
};

TEST_F(DataAssetTest, ReadsEveryFieldKindAndKeepsDefaultsForMissingOnes) {
    // In nlohmann's brace syntax, a list made only of pairs that start with a string becomes an
    // object, and any other list becomes an array. So {1, 2, 3} is an array and {{"min", 1}} an
    // object.
    b_.Data(
        "玩家技能_1001",
        {{"$type", "Data_Skill"},
         {"m_id", 1001},
         {"m_big", 9007199254740993LL},
         {"m_small", 255},
         {"m_ratio", 2},
         {"m_flag", true},
         {"m_quality", 3},
         {"m_list_x", {1, 2, 3}},
         {"m_ranges", {{{"min", 1}}, {{"max", 5.5}}}},
         {"m_range", {{"min", -2}, {"max", 2}}},
         {"m_main", {{"$type", "Effect_Damage"}, {"m_value", 40}, {"m_scale", 1.5}}},
         {"m_effects", {{{"$type", "Effect_Heal"}, {"m_value", 3}}, nullptr, {{"$type", "Effect_Damage"}}}},
         {"m_text", "T_说明"},
         {"m_next", ""},
         {"unknown_extra", "ignored"}});
    auto package = Open();
    auto skill = package->Load<Data_Skill>("玩家技能_1001");

    EXPECT_EQ(skill->name(), "玩家技能_1001");
    EXPECT_EQ(skill->location(), "玩家技能_1001");
    EXPECT_EQ(skill->typeName(), "Data_Skill");
    EXPECT_EQ(skill->m_id, 1001);
    // The value is 2^53 + 1, which a double can't hold: it would round to 9007199254740992. The
    // check fails if the number ever passes through floating point.
    EXPECT_EQ(skill->m_big, 9007199254740993LL) << "64-bit integers are read exactly";
    EXPECT_EQ(skill->m_small, 255);
    // The JSON holds the integer 2, so floating-point fields accept whole numbers. The reverse is
    // refused: 1.5 is an error for m_id.
    EXPECT_DOUBLE_EQ(skill->m_ratio, 2.0);
    EXPECT_TRUE(skill->m_flag);
    EXPECT_EQ(skill->m_name, "默认") << "a missing field keeps its default";
    EXPECT_EQ(skill->m_quality, Quality::Purple);
    EXPECT_EQ(skill->m_list_x, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(skill->m_ranges.size(), 2u);
    EXPECT_FLOAT_EQ(skill->m_ranges[0].min, 1);
    EXPECT_FLOAT_EQ(skill->m_ranges[0].max, 1) << "struct members missing in an element keep their defaults";
    EXPECT_FLOAT_EQ(skill->m_ranges[1].max, 5.5f);
    EXPECT_FLOAT_EQ(skill->m_range.min, -2);

    auto* damage = dynamic_cast<Effect_Damage*>(skill->m_main.get());
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->m_value, 40);
    EXPECT_FLOAT_EQ(damage->m_scale, 1.5f);
    ASSERT_EQ(skill->m_effects.size(), 3u);
    EXPECT_NE(dynamic_cast<Effect_Heal*>(skill->m_effects[0].get()), nullptr);
    EXPECT_EQ(skill->m_effects[0]->m_value, 3);
    // A JSON null becomes a null pointer and keeps its slot, so the element after it is still at
    // index 2. Code that walks such a list has to expect null entries.
    EXPECT_EQ(skill->m_effects[1], nullptr);
    EXPECT_NE(dynamic_cast<Effect_Damage*>(skill->m_effects[2].get()), nullptr);

    EXPECT_EQ(skill->m_text.location(), "T_说明");
    EXPECT_TRUE(skill->m_next.empty());
    // An empty reference gives null instead of throwing, so an optional link needs no special
    // case.
    EXPECT_EQ(skill->m_next.Get(*package), nullptr);
    ASSERT_NE(skill->m_text.Get(*package), nullptr);
    EXPECT_EQ(skill->m_text.Get(*package)->text(), "说明文字");
    EXPECT_EQ(skill->m_text.Get(*package).get(), package->Load<engine::TextAsset>("T_说明").get())
        << "a reference resolves to the one cached asset";
}

struct FieldErrorCase {
    const char* name;
    json fields;           // merged into {"$type": "Data_Skill"}
    const char* expected;  // the error after "<location>: "
};
// googletest finds this overload by argument-dependent lookup and uses it to show the parameter.
// Otherwise it would print the struct's raw bytes.
void PrintTo(const FieldErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class DataFieldError : public DataAssetTest, public ::testing::WithParamInterface<FieldErrorCase> {};

TEST_P(DataFieldError, NamesTheLocationAndTheFieldPath) {
    const FieldErrorCase& c = GetParam();
    // GetParam returns a const reference, so the fields are copied before "$type" is added.
    json data = c.fields;
    data["$type"] = "Data_Skill";
    b_.Data("CFG_系统", data);
    auto package = Open();

    std::string expected = std::string("CFG_系统: ") + c.expected;
    try {
        package->Load<Data_Skill>("CFG_系统");
        // FAIL returns from the test at once, so the checks on the handle below run only after the
        // exception was caught.
        FAIL() << "expected AssetError " << expected;
    } catch (const AssetError& e) {
        EXPECT_EQ(std::string(e.what()), expected);
        EXPECT_EQ(e.subject(), "CFG_系统");
    }
    QuietLog quiet;
    // The same failure by the other route: Load throws, while LoadAssetSync returns a handle with
    // status Failed and the identical text.
    auto handle = package->LoadAssetSync("CFG_系统");
    EXPECT_EQ(handle->status(), AssetStatus::Failed);
    EXPECT_EQ(handle->error(), expected);
}

// Paths join members with dots and use zero-based indexes: in m_ranges, two empty objects followed
// by a bad "max" give m_ranges[2].max. Range errors depend on the target type: 1e300 is a valid
// double but exceeds the float limit of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFieldError,
    ::testing::Values(
        FieldErrorCase{"IntFromString", {{"m_id", "1001"}}, "m_id: expected integer, got string"},
        FieldErrorCase{"IntFromFraction", {{"m_id", 1.5}}, "m_id: expected integer, got 1.5"},
        FieldErrorCase{"IntOutOfRange",
                       {{"m_id", 3000000000LL}},
                       "m_id: value 3000000000 out of range [-2147483648, 2147483647]"},
        FieldErrorCase{"ByteOutOfRange", {{"m_small", 256}}, "m_small: value 256 out of range [0, 255]"},
        FieldErrorCase{"ByteNegative", {{"m_small", -1}}, "m_small: value -1 out of range [0, 255]"},
        FieldErrorCase{"EnumOutOfRange", {{"m_quality", 300}}, "m_quality: value 300 out of range [0, 255]"},
        FieldErrorCase{"BoolFromNumber", {{"m_flag", 1}}, "m_flag: expected boolean, got number"},
        FieldErrorCase{"DoubleFromString", {{"m_ratio", "x"}}, "m_ratio: expected number, got string"},
        FieldErrorCase{"StringFromNumber", {{"m_name", 3}}, "m_name: expected string, got number"},
        FieldErrorCase{
            "ListFromObject", {{"m_list_x", json::object()}}, "m_list_x: expected array, got object"},
        FieldErrorCase{
            "ListElement", {{"m_list_x", {1, 2, "three"}}}, "m_list_x[2]: expected integer, got string"},
        FieldErrorCase{"NestedStructField",
                       {{"m_ranges", {json::object(), json::object(), {{"max", "far"}}}}},
                       "m_ranges[2].max: expected number, got string"},
        FieldErrorCase{"FloatBeyondAFloat",
                       {{"m_ranges", {{{"min", -1}, {"max", 1e300}}}}},
                       "m_ranges[0].max: value 1e+300 out of range"},
        FieldErrorCase{"StructFromArray", {{"m_range", {1, 2}}}, "m_range: expected object, got array"},
        FieldErrorCase{"PolymorphicWithoutType",
                       {{"m_main", {{"m_value", 1}}}},
                       "m_main: missing \"$type\" (expected a Effect_Base)"},
        FieldErrorCase{"PolymorphicUnknownType",
                       {{"m_main", {{"$type", "Effect_Nope"}}}},
                       "m_main: unknown type \"Effect_Nope\""},
        FieldErrorCase{"PolymorphicWrongBase",
                       {{"m_effects", {{{"$type", "Effect_Heal"}}, {{"$type", "Trigger_Circle"}}}}},
                       "m_effects[1]: type \"Trigger_Circle\" is not a Effect_Base"},
        FieldErrorCase{"PolymorphicFieldInside",
                       {{"m_effects", {{{"$type", "Effect_Damage"}, {"m_scale", true}}}}},
                       "m_effects[0].m_scale: expected number, got boolean"},
        FieldErrorCase{"ReferenceNotText", {{"m_text", 5}}, "m_text: expected location string, got number"},
        FieldErrorCase{"ReferenceUnknown", {{"m_text", "T_不存在"}}, "m_text: unknown location \"T_不存在\""},
        FieldErrorCase{"ReferenceWrongKind",
                       {{"m_next", "T_说明"}},
                       "m_next: \"T_说明\" is a text asset, expected data"}),
    quor::test::ByName());

// Holds raw text and not a json value, since one case has to be a file that does not parse.
struct TypeErrorCase {
    const char* name;
    const char* file;  // the data file's text
    const char* expected;
};
void PrintTo(const TypeErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class DataTypeError : public DataAssetTest, public ::testing::WithParamInterface<TypeErrorCase> {};

TEST_P(DataTypeError, NamesTheLocationAndTheReason) {
    // Uses Entry instead of Data so the file's text goes in as written, malformed or not.
    b_.Entry("Data_X", "data", "x.json", {}, GetParam().file);
    auto package = Open();
    try {
        package->Resolve("Data_X");
        FAIL() << "expected AssetError";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.subject(), "Data_X");
        // A substring match, so further detail may follow the expected text. The field error test
        // compares the whole message.
        EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
    }
}

// These cases fail at the root object, before any field is read. Effect_Damage is registered and
// can be created, but it derives from DataObject and not DataAsset, so it can't be an asset by
// itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataTypeError,
    ::testing::Values(
        TypeErrorCase{"UnknownType", R"({"$type": "Data_Nope"})", "Data_X: unknown type \"Data_Nope\""},
        TypeErrorCase{"MissingType", R"({"m_id": 1})", "Data_X: missing \"$type\""},
        TypeErrorCase{"TypeNotText", R"({"$type": 4})", "Data_X: \"$type\": expected string, got number"},
        TypeErrorCase{"NotADataAssetClass", R"({"$type": "Effect_Damage"})",
                      "Data_X: type \"Effect_Damage\" is not a data asset class"},
        TypeErrorCase{"NotAnObject", R"([1, 2])", "Data_X: expected an object, got array"},
        TypeErrorCase{"NotJson", R"({"$type": )", "Data_X: file \"x.json\" is not valid JSON"}),
    quor::test::ByName());

TEST_F(DataAssetTest, TypedLoadOfAnotherClassNamesBothClasses) {
    b_.Data("CFG_刷怪", {{"$type", "Data_Other"}});
    auto package = Open();
    try {
        package->Load<Data_Skill>("CFG_刷怪");
        FAIL() << "expected AssetError";
    } catch (const AssetError& e) {
        EXPECT_EQ(std::string(e.what()), "CFG_刷怪: asset is a Data_Other, not a Data_Skill");
    }
    // Only the typed request failed; the asset itself is valid and still loads after the error.
    EXPECT_NE(package->Load<DataAsset>("CFG_刷怪"), nullptr) << "the common base class fits every data asset";
    auto handle = package->LoadAssetSync("CFG_刷怪");
    EXPECT_EQ(handle->Get<Data_Skill>(), nullptr)
        << "the handle's typed accessor gives null for another class";
}

TEST_F(DataAssetTest, ReferencesResolveLazilyThroughTheDefaultPackage) {
    b_.Data("S_1", {{"$type", "Data_Skill"}, {"m_id", 1}, {"m_next", "S_2"}});
    b_.Data("S_2", {{"$type", "Data_Skill"}, {"m_id", 2}});
    auto package = Open();
    auto first = package->Load<Data_Skill>("S_1");
    EXPECT_FALSE(package->IsCached("S_2")) << "references are not loaded with the asset";

    engine::AssetPackage::SetDefault(package.get());
    auto second = first->m_next.Get();
    // The package is local to this test, so the global default has to be cleared before it is
    // destroyed. This comes before the ASSERT because a failed ASSERT returns early and would
    // leave a dangling pointer for later tests.
    engine::AssetPackage::SetDefault(nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->m_id, 2);
    EXPECT_EQ(second.get(), package->Load<Data_Skill>("S_2").get());

    // A fresh reference, because m_next was already resolved above. The location exists, so the
    // missing default package is the only reason to fail.
    AssetRef<Data_Skill> unresolved("S_2");
    EXPECT_THROW(unresolved.Get(), AssetError) << "no default package";
}

TEST_F(DataAssetTest, CloneIsADeepIndependentCopy) {
    b_.Data("玩家技能_1001", {{"$type", "Data_Skill"},
                              {"m_id", 1001},
                              {"m_list_x", {4, 5}},
                              {"m_main", {{"$type", "Effect_Damage"}, {"m_value", 10}}}});
    auto package = Open();
    auto origin = package->Load<Data_Skill>("玩家技能_1001");
    auto copy = origin->CloneAs<Data_Skill>();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), origin.get());
    EXPECT_EQ(copy->typeName(), "Data_Skill");
    EXPECT_EQ(copy->name(), origin->name());
    // Renaming the copy must not reach the original, whose name is checked again below.
    copy->set_name("1001");

    EXPECT_EQ(copy->m_id, 1001);
    EXPECT_EQ(copy->m_list_x, origin->m_list_x);
    ASSERT_NE(copy->m_main, nullptr);
    EXPECT_NE(copy->m_main.get(), origin->m_main.get()) << "nested objects are copied, not shared";
    copy->m_main->m_value = 99;
    // The copy now has three elements while the original must keep its two.
    copy->m_list_x.push_back(6);
    EXPECT_EQ(origin->m_main->m_value, 10);
    EXPECT_EQ(origin->m_list_x.size(), 2u);
    EXPECT_EQ(origin->name(), "玩家技能_1001");

    auto second = copy->CloneAs<Data_Skill>();
    // The copy's m_value was changed to 99, yet its clone has 10 again. Changes made at run time
    // are not carried over, so code that needs them has to apply them to the new copy itself.
    EXPECT_EQ(second->m_main->m_value, 10) << "a copy is made from the values as authored";
}

TEST_F(DataAssetTest, CloneOfADataAssetMadeInCodeFails) {
    Data_Skill made;
    made.set_name("手工");
    // Clone works from authored data, and an object built in code has none. Setting a name does
    // not make up for that.
    EXPECT_THROW(made.Clone(), AssetError);
}

TEST(TypeRegistry, RefusesConflictingNames) {
    engine::TypeRegistry registry;
    registry.Register<Effect_Heal>("Effect_Heal");
    // Repeating the same pair is harmless, so registration code may run more than once.
    EXPECT_NO_THROW(registry.Register<Effect_Heal>("Effect_Heal"));
    // Names and classes map one to one: this line reuses a taken name for another class, and the
    // next gives a registered class a second name.
    EXPECT_THROW(registry.Register<Effect_Damage>("Effect_Heal"), std::logic_error);
    EXPECT_THROW(registry.Register<Effect_Heal>("Heal2"), std::logic_error);
    EXPECT_TRUE(registry.CanCreate("Effect_Heal"));
    EXPECT_FALSE(registry.CanCreate("Effect_Damage"));
    registry.RegisterAbstract<Effect_Base>("Effect_Base");
    // An abstract entry has a name, which errors such as "expected a Effect_Base" need, but can't
    // be created. Create reports that with null, not an exception.
    EXPECT_FALSE(registry.CanCreate("Effect_Base"));
    EXPECT_EQ(registry.Create("Effect_Base"), nullptr);
    EXPECT_EQ(registry.NameOf<Effect_Base>(), "Effect_Base");
}

// JSON built in code keeps non-negative numbers as signed integers; unsigned fields still take them.
TEST(JsonReaderTest, UnsignedFieldsAcceptSignedNonNegativeNumbers) {
    engine::TypeRegistry registry;
    nlohmann::json in = {{"value", int64_t{9}}, {"negative", int64_t{-1}}, {"big", int64_t{300}}};
    // Guards the premise of the test. is_number_integer is true for signed and unsigned storage
    // alike, so the second check is what proves the value is stored as signed.
    ASSERT_TRUE(in["value"].is_number_integer() && !in["value"].is_number_unsigned());
    engine::JsonReader reader(in, "code", registry);
    uint8_t value = 0, negative = 0, big = 0;
    reader.Field("value", value);
    EXPECT_EQ(value, 9);
    // A plain cast would turn -1 into 255 without notice.
    EXPECT_THROW(reader.Field("negative", negative), engine::AssetError);
    // Here a plain cast would keep only the low byte, 300 - 256 = 44, so the range has to be
    // checked before narrowing.
    EXPECT_THROW(reader.Field("big", big), engine::AssetError);
}

}  // namespace
