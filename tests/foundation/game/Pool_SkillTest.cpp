// Skill copies: one pool per (kind, id), copies named with the id, tunable values restored on return,
// copies of unknown skills dropped, double returns ignored, and combos that come back as new.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/Pool_Skill.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

// The shape of the combat layer's skill data, as far as the pool relies on it.
class Fixture_Skill_Base : public engine::DataAsset {
  public:
    // The numbers are what "m_skillType" holds in the package data (0 and 1 in SetUp), and the
    // member names form the first part of a template's location.
    enum class SkillType : std::uint8_t { 玩家技能 = 0, 怪物技能 = 1, 领主技能 = 2, 召唤物技能 = 3 };
    // Found by argument-dependent lookup. It lists the members whose names are needed as text, so
    // a new member has to be added here as well.
    friend constexpr auto QuorEnumMembers(SkillType) {
        return std::array{QUOR_ENUM_MEMBER(SkillType, 玩家技能), QUOR_ENUM_MEMBER(SkillType, 怪物技能),
                          QUOR_ENUM_MEMBER(SkillType, 领主技能), QUOR_ENUM_MEMBER(SkillType, 召唤物技能)};
    }

    SkillType m_skillType = SkillType::玩家技能;
    std::uint16_t m_skillTag = 0;
    std::string m_name;
    float m_range = 1;
    float m_consume_energy = 0;
    float m_consume_health_fixed = 0;
    float m_consume_health_percent = 0;
    float m_time_CD = 1;
    float m_time_startCD = 0;

    // The id is not stored but parsed from the object's name, so renaming a copy changes the pool
    // it belongs to.
    std::int64_t Id() const {
        std::int64_t id = 0;
        const std::string& text = name();
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
        // The whole name must be a number: "1001" gives 1001 and "-7" gives -7, while "12a", an
        // empty name, a value too large for 64 bits and a full location such as "玩家技能_1001" all
        // give 0.
        return error == std::errc{} && end == text.data() + text.size() ? id : 0;
    }
    float Range() const { return m_range; }
    // Values below 0.1 are raised, so set_Range(0.01f) stores 0.1.
    void set_Range(float v) { m_range = std::max(v, 0.1f); }
    float Consume_Energy() const { return m_consume_energy; }
    void set_Consume_Energy(float v) { m_consume_energy = std::clamp(v, 0.f, 100.f); }
    float Consume_Health_Fixed() const { return m_consume_health_fixed; }
    void set_Consume_Health_Fixed(float v) { m_consume_health_fixed = std::max(v, 0.f); }
    float Consume_Health_Percent() const { return m_consume_health_percent; }
    // A fraction rather than a number out of 100: 0.1 is a tenth, and 1.5 would be stored as 1.
    void set_Consume_Health_Percent(float v) { m_consume_health_percent = std::clamp(v, 0.f, 1.f); }
    float Time_CD() const { return m_time_CD; }
    void set_Time_CD(float v) { m_time_CD = std::max(v, 0.1f); }
    float Time_StartCD() const { return m_time_startCD; }
    void set_Time_StartCD(float v) { m_time_startCD = std::max(v, 0.f); }
    // The base kind has no chant time: it reports 0 and ignores what is set. Having the pair here
    // lets code that holds a base pointer treat both classes alike.
    virtual float Time_Chant() const { return 0; }
    virtual void set_Time_Chant(float) {}

    // Fills the fields directly, so the limits in the setters don't apply to loaded values.
    void Read(engine::JsonReader& r) override {
        r.Field("m_skillType", m_skillType);
        r.Field("m_skillTag", m_skillTag);
        r.Field("m_name", m_name);
        r.Field("m_range", m_range);
        r.Field("m_consume_energy", m_consume_energy);
        r.Field("m_consume_health_fixed", m_consume_health_fixed);
        r.Field("m_consume_health_percent", m_consume_health_percent);
        r.Field("m_time_CD", m_time_CD);
        r.Field("m_time_startCD", m_time_startCD);
    }
};

// Chant time is reached through the virtual pair, but the two m_base_ values have no accessor in
// the base class. Code that reads or restores them needs a pointer to this type.
class Fixture_Skill_Common : public Fixture_Skill_Base {
  public:
    float m_time_chant = 0;
    float m_base_consume_energy = 0;
    float m_base_time_CD = 0;

    float Time_Chant() const override { return m_time_chant; }
    void set_Time_Chant(float v) override { m_time_chant = std::max(v, 0.f); }

    void Read(engine::JsonReader& r) override {
        // Without this call the nine fields of the base class would keep their defaults, whatever
        // the data says.
        Fixture_Skill_Base::Read(r);
        r.Field("m_time_chant", m_time_chant);
        r.Field("m_base_consume_energy", m_base_consume_energy);
        r.Field("m_base_time_CD", m_base_time_CD);
    }
};

// The member defaults double as the state in which a returned combo must come back: type 技能组,
// priority 1, no judge and an empty list.
struct Fixture_SkillCombo {
    enum class ComboType { 技能组 = 0, 普通攻击 = 1, 光环技能 = 2 };
    struct ComboItem {
        float m_waitTime = 0;
        std::shared_ptr<Fixture_Skill_Base> m_data_skill;
    };
    ComboType m_comboType = ComboType::技能组;
    int m_priority = 1;
    std::shared_ptr<int> m_data_judge;
    std::vector<ComboItem> m_list_comboItem;
};

using SkillPool = Quor::Tools::Pool_Skill<Fixture_Skill_Base, Fixture_Skill_Common, Fixture_SkillCombo>;
using SkillType = Fixture_Skill_Base::SkillType;

class Pool_SkillTest : public ::testing::Test {
  protected:
    // Runs once, before the first test of the suite. The names must match the "$type" texts in the
    // package, since they decide which class a template is loaded as.
    static void SetUpTestSuite() {
        engine::TypeRegistry::Global().Register<Fixture_Skill_Base>("Fixture_Skill_Base");
        engine::TypeRegistry::Global().Register<Fixture_Skill_Common>("Fixture_Skill_Common");
    }
    void SetUp() override {
        // The ten values that the battle test alters differ here both from the class defaults and
        // from the altered ones. A value left unrestored, or reset to its default instead of the
        // template's, therefore fails the test.
        builder_.Data("玩家技能_1001", {{"$type", "Fixture_Skill_Common"},
                                        {"m_skillType", 0},
                                        {"m_skillTag", 4096},
                                        {"m_name", "火球"},
                                        {"m_range", 3.5},
                                        {"m_consume_energy", 20},
                                        {"m_consume_health_fixed", 5},
                                        {"m_consume_health_percent", 0.1},
                                        {"m_time_CD", 4},
                                        {"m_time_startCD", 1},
                                        {"m_time_chant", 0.8},
                                        {"m_base_consume_energy", 20},
                                        {"m_base_time_CD", 4}});
        // A template of the plain base class, for the paths where a cast to Fixture_Skill_Common
        // gives null.
        builder_.Data("怪物技能_2001", {{"$type", "Fixture_Skill_Base"}, {"m_skillType", 1}, {"m_range", 2}});
        package_ = builder_.Open();
        engine::AssetPackage::SetDefault(package_.get());
    }
    // The default is a raw pointer to package_, which is destroyed with the fixture after
    // TearDown, so it has to be cleared first.
    void TearDown() override { engine::AssetPackage::SetDefault(nullptr); }

    quor::test::PackageBuilder builder_;
    std::unique_ptr<engine::AssetPackage> package_;
};

TEST_F(Pool_SkillTest, TheTemplateLocationIsTheKindsMemberNameAndTheId) {
    EXPECT_EQ(SkillPool::Location(SkillType::玩家技能, 1001), "玩家技能_1001");
    // Location only builds the text. It keeps the sign of the id and needs no such template to
    // exist.
    EXPECT_EQ(SkillPool::Location(SkillType::召唤物技能, -7), "召唤物技能_-7");
}

TEST_F(Pool_SkillTest, CopiesAreSeparateFromTheTemplateAndAnswerItsId) {
    std::shared_ptr<Fixture_Skill_Base> a = SkillPool::Get(SkillType::玩家技能, 1001);
    // The first copy is still in use, so the pool has to make a second one.
    std::shared_ptr<Fixture_Skill_Base> b = SkillPool::Get(SkillType::玩家技能, 1001);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // The copy carries the bare id instead of the location. With the full location as its name,
    // Id() would give 0 and Recycle could not find the right pool.
    EXPECT_EQ(a->name(), "1001");
    EXPECT_EQ(a->Id(), 1001);
    ASSERT_NE(dynamic_cast<Fixture_Skill_Common*>(a.get()), nullptr) << "a copy keeps the template's class";

    a->set_Range(99);
    // Loaded again through the package to look at the shared template itself, not at another copy.
    const auto origin = package_->Load<Fixture_Skill_Base>("玩家技能_1001");
    EXPECT_FLOAT_EQ(origin->Range(), 3.5f) << "changing a copy leaves the shared asset alone";
    EXPECT_FLOAT_EQ(b->Range(), 3.5f);
}

TEST_F(Pool_SkillTest, ACopyChangedDuringABattleComesBackWithTheTemplatesValues) {
    std::shared_ptr<Fixture_Skill_Base> copy = SkillPool::Get(SkillType::玩家技能, 1001);
    auto* common = dynamic_cast<Fixture_Skill_Common*>(copy.get());
    ASSERT_NE(common, nullptr);
    // What skill transfers do to a copy during a battle.
    copy->m_skillTag = 8192;
    copy->set_Range(6);
    copy->set_Consume_Energy(5);
    copy->set_Consume_Health_Fixed(0);
    copy->set_Consume_Health_Percent(0);
    copy->set_Time_CD(1);
    copy->set_Time_StartCD(0);
    copy->set_Time_Chant(0);
    common->m_base_consume_energy = 1;
    common->m_base_time_CD = 1;
    copy->m_name = "改过的名字";  // not a tunable value: stays as it is

    // The kind and id are not passed: the pool is found from the copy's own m_skillType and Id().
    SkillPool::Recycle(copy);
    EXPECT_EQ(SkillPool::IdleCount(SkillType::玩家技能, 1001), 1);
    std::shared_ptr<Fixture_Skill_Base> again = SkillPool::Get(SkillType::玩家技能, 1001);

    // This has to stop the test on failure, because common points into copy and is used below as a
    // view of again.
    ASSERT_EQ(again, copy) << "the idle copy is handed out before a new one is made";
    EXPECT_EQ(again->m_skillTag, 4096);
    EXPECT_FLOAT_EQ(again->Range(), 3.5f);
    EXPECT_FLOAT_EQ(again->Consume_Energy(), 20);
    EXPECT_FLOAT_EQ(again->Consume_Health_Fixed(), 5);
    EXPECT_FLOAT_EQ(again->Consume_Health_Percent(), 0.1f);
    EXPECT_FLOAT_EQ(again->Time_CD(), 4);
    EXPECT_FLOAT_EQ(again->Time_StartCD(), 1);
    EXPECT_FLOAT_EQ(again->Time_Chant(), 0.8f);
    EXPECT_FLOAT_EQ(common->m_base_consume_energy, 20);
    EXPECT_FLOAT_EQ(common->m_base_time_CD, 4);
    EXPECT_EQ(again->m_name, "改过的名字");
}

TEST_F(Pool_SkillTest, BaseKindCopiesAreRestoredWithoutTheCommonValues) {
    std::shared_ptr<Fixture_Skill_Base> copy = SkillPool::Get(SkillType::怪物技能, 2001);
    copy->set_Range(0.01f);
    EXPECT_FLOAT_EQ(copy->Range(), 0.1f) << "setters clamp";
    // Restoring must cope with a copy that has no common part; the range goes from 0.1 back to the
    // template's 2.
    SkillPool::Recycle(copy);
    EXPECT_FLOAT_EQ(SkillPool::Get(SkillType::怪物技能, 2001)->Range(), 2);
}

TEST_F(Pool_SkillTest, ACopyGivenBackTwiceIsQueuedOnce) {
    std::shared_ptr<Fixture_Skill_Base> copy = SkillPool::Get(SkillType::怪物技能, 2001);
    // The check below uses a difference, because the pools are not emptied between tests and an
    // earlier one may have left idle copies of 2001.
    const int idleBefore = SkillPool::IdleCount(SkillType::怪物技能, 2001);
    SkillPool::Recycle(copy);
    engine::LogCapture log;
    SkillPool::Recycle(copy);
    EXPECT_TRUE(log.Contains("already in the pool"));
    EXPECT_EQ(SkillPool::IdleCount(SkillType::怪物技能, 2001), idleBefore + 1);
    std::shared_ptr<Fixture_Skill_Base> first = SkillPool::Get(SkillType::怪物技能, 2001);
    // If the copy had been queued twice, both Gets could return it.
    std::shared_ptr<Fixture_Skill_Base> second = SkillPool::Get(SkillType::怪物技能, 2001);
    EXPECT_NE(first, second) << "one copy is never handed to two skill handlers";
}

TEST_F(Pool_SkillTest, ACopyWhosePoolDoesNotExistIsDropped) {
    std::shared_ptr<Fixture_Skill_Base> copy = SkillPool::Get(SkillType::怪物技能, 2001);
    // The new name makes Id() return 9999, so Recycle looks for the pool (怪物技能, 9999), which
    // nobody has created.
    copy->set_name("9999");
    SkillPool::Recycle(copy);
    // Asking for the idle count of an unknown pool gives 0 instead of failing.
    EXPECT_EQ(SkillPool::IdleCount(SkillType::怪物技能, 9999), 0);
    EXPECT_THROW(SkillPool::Get(SkillType::怪物技能, 9999), engine::AssetError) << "no pool was made for it";
}

TEST_F(Pool_SkillTest, AMissingTemplateFailsAtTheFirstGet) {
    EXPECT_THROW(SkillPool::Get(SkillType::领主技能, 4242), engine::AssetError);
    // The failed Get leaves nothing behind that a later call could hand out.
    EXPECT_EQ(SkillPool::IdleCount(SkillType::领主技能, 4242), 0);
}

TEST_F(Pool_SkillTest, AReturnedComboComesBackAsANewComboWithNoItems) {
    // Get without arguments is the combo form: combos share one pool, with no kind or id.
    std::shared_ptr<Fixture_SkillCombo> combo = SkillPool::Get();
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->m_comboType, Fixture_SkillCombo::ComboType::技能组);
    // All four fields are moved away from their defaults, so a field missed by the reset shows up
    // below.
    combo->m_comboType = Fixture_SkillCombo::ComboType::普通攻击;
    combo->m_priority = 9;
    combo->m_data_judge = std::make_shared<int>(1);
    combo->m_list_comboItem.push_back({0.5f, nullptr});

    SkillPool::Recycle(combo);
    SkillPool::Recycle(combo);  // ignored
    std::shared_ptr<Fixture_SkillCombo> again = SkillPool::Get();

    EXPECT_EQ(again, combo);
    EXPECT_EQ(again->m_comboType, Fixture_SkillCombo::ComboType::技能组);
    EXPECT_EQ(again->m_priority, 1);
    EXPECT_EQ(again->m_data_judge, nullptr);
    EXPECT_TRUE(again->m_list_comboItem.empty());
    // again still holds the combo, so this Get has to make another. Had the second Recycle queued
    // it once more, the same combo would come out here.
    EXPECT_NE(SkillPool::Get(), combo);
}

}  // namespace
