// Skill data: a skill read from its package and copied from the skill pool comes back with the record's
// values after a battle changed it, the clamps of the tunable values, the skill filter and its check, the
// tag words, the AI's combos, and the skill registries as the start-up fills them, which the build pages and
// quests ask through the data layer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "actor/records/Data_Actor_Monster.h"
#include "combat/generated/Data_Generater.h"
#include "combat/generated/GeneraterRegistry.h"
#include "combat/seams/DataToCombatImpl.h"
#include "combat/setup/CombatSetup.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/skills/SkillCombo.h"
#include "combat/skills/SkillFilter.h"
#include "combat/skills/SkillHandler_Base.h"
#include "combat/skills/SkillHelper.h"
#include "combat/skills/SkillPool.h"
#include "combat/skills/SkillRegistries.h"
#include "data/armor_effects/Data_ArmorEffect_SkillTransfer.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "data/records/NotImplementedError.h"
#include "data/stores/Config_Construct.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "foundation/seams/Seam.h"
#include "foundation/tools/EncryptHelper.h"
#include "foundation/tools/EnumNames.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/Scratch.h"
#include "tests/support/data/SeamFakes.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

using Quor::Data_Skill_Base;
using Quor::Data_Skill_Common;
using Quor::Data_Skill_Halo;
using Quor::Data_Skill_HaloClosed;
using Quor::Data_Skill_NormalAtk;
using Quor::SkillCombo;
using Quor::SkillFilter;
using Quor::SkillHelper;
using Quor::Data::NotImplementedError;
using Json = nlohmann::json;
using SkillTag = SkillHelper::SkillTag;
using SkillType = Data_Skill_Base::SkillType;
using Symbol = Quor::Data::ValueComparer::ComparisonSymbol;

// NaN compares false with every number, so what a clamp makes of it depends on how its comparisons
// are ordered. The clamp table expects the lower bound: 0.1 for the range, 0 for the energy.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// An active skill as a designer writes it: every tunable value away from its default.
Json CommonSkillJson(const std::string& name) {
    // The base values differ from the current ones, energy 25 against 20 and cooldown 5 against 4,
    // so a reset that mixes up the two fields shows in the checks.
    return {{"$type", "Data_Skill_Common"},
            {"m_name", name},
            {"m_unlockPlayerLevel", 3},
            {"m_skillType", 0},
            {"m_skillTag", static_cast<int>(SkillTag::伤害 | SkillTag::吟唱)},
            {"m_range", 3.5},
            {"m_consume_energy", 20},
            {"m_consume_health_fixed", 5},
            {"m_consume_health_percent", 0.1},
            {"m_time_CD", 4},
            {"m_time_chant", 0.8},
            {"m_time_startCD", 1},
            {"m_base_consume_energy", 25},
            {"m_base_time_CD", 5}};
}

// A unit's skill handler whose automatic check answers as the test says, and which notes that it was asked.
class FakeSkillHandler : public Quor::SkillHandler_Base {
  public:
    // Keeps a reference to the test's list. Handlers that share one list therefore record the
    // order in which they were asked, and the list must still exist at the last AutoCheck.
    FakeSkillHandler(std::int64_t id, std::vector<std::int64_t>& asked) : id_(id), asked_(asked) {}
    bool AutoCheck() override {
        // Noted before answering, so a handler that refuses is in the list as well.
        asked_.push_back(id_);
        return ready;
    }
    // Public so that a test can switch one skill to not ready between two checks.
    bool ready = true;

  private:
    std::int64_t id_;
    std::vector<std::int64_t>& asked_;
};

// Units without bodies on a game root, and skills in a package of their own: the skill of kind k and id n
// at the location "<k>_<n>", in a file named after its id, so that its asset name is its id.
class SkillDataTest : public actortest::ActorTest {
  protected:
    // The default package and the asset root are static state that outlives a test, so both are
    // noted here before a test replaces them.
    void SetUp() override {
        ActorTest::SetUp();
        Quor::CombatSetup::Register();
        previousDefault_ = engine::AssetPackage::Default();
        previousRoot_ = engine::Paths::assetRoot();
    }
    void TearDown() override {
        // Must happen before the fixture is destroyed: the default is a plain pointer, and
        // package_ frees its package only after TearDown has run.
        engine::AssetPackage::SetDefault(previousDefault_);
        Quor::AssetsHelper::Reset();
        ActorTest::TearDown();
        engine::Paths::SetAssetRoot(previousRoot_);
    }

    // Call it before OpenPackage or StartUp, which open what has been added so far. Kind 玩家技能 with
    // id 7101 gives the location 玩家技能_7101, the file skills/玩家技能/7101.json and the tag 玩家技能; the
    // start-up tests rely on the tag to sort records into registries.
    void Skill(const char* kind, std::int64_t id, const Json& json) {
        const std::string content = json.dump();
        builder_.Entry(std::string(kind) + "_" + std::to_string(id), "data",
                       std::string("skills/") + kind + "/" + std::to_string(id) + ".json", {kind},
                       content.c_str());
    }
    // Opens the package and makes it the default one.
    void OpenPackage() {
        // SkillPool::Get takes a type and an id but no package, so the records have to be
        // reachable through the default one. package_ stays the owner.
        package_ = builder_.Open();
        engine::AssetPackage::SetDefault(package_.get());
    }
    // Opens the package as the start-up does (BundleHelper's package "Default") and fills the registries.
    void StartUp() {
        // The order matters: the manifest is on disk and the root is set before the bundle helper
        // looks for the package, and the package is open before the assets helper loads from it.
        // The root is the parent of the builder's folder, not that folder itself.
        builder_.WriteManifest();
        engine::Paths::SetAssetRoot(builder_.folder().parent_path().string());
        Run(Quor::BundleHelper::Initialize(Quor::BundleHelper::BundleMode::离线));
        // Opened after the bundle step, so the count covers the warnings of the assets helper and
        // its background load alone.
        engine::LogCapture quiet;  // a record of a skill tag that is not a skill is left out with a warning
        Run(Quor::AssetsHelper::Initial());
        // Initial may finish while the background load still runs. That load moves on with the
        // engine's frames, and the limit of 30 turns a load that never ends into a failed
        // assertion instead of a hang.
        for (int i = 0; i < 30 && !Quor::AssetsHelper::BackgroundLoad().IsDone(); ++i) engine_->Frame();
        ASSERT_TRUE(Quor::AssetsHelper::BackgroundLoad().IsDone());
        // Read once the background load is done, so that a warning from a late record is counted
        // too.
        warnings_ = quiet.Count(engine::LogLevel::Warning);
    }
    // Drives a routine to its end by stepping frames, at most 30 of them. Check is called on a
    // finished task, after the assertion has ruled out one that is still running.
    void Run(engine::Routine routine) {
        engine::TaskHandle task = engine_->routines().StartTask(std::move(routine));
        for (int i = 0; i < 30 && !task.IsDone(); ++i) engine_->Frame();
        ASSERT_TRUE(task.IsDone());
        task.Check();
    }

    quor::test::PackageBuilder builder_;
    // Owns the package that OpenPackage makes the default; it stays null in tests that use
    // StartUp.
    std::unique_ptr<engine::AssetPackage> package_;
    // Set by StartUp; a test that calls OpenPackage leaves it at 0.
    int warnings_ = 0;

  private:
    // Borrowed, not owned: it is just handed back in TearDown.
    engine::AssetPackage* previousDefault_ = nullptr;
    std::string previousRoot_;
};

// ---- The pooled copy ----

TEST_F(SkillDataTest, ACopyChangedThroughItsSettersComesBackFromThePoolWithTheRecordsValues) {
    Skill("玩家技能", 7101, CommonSkillJson("火球"));
    OpenPackage();

    std::shared_ptr<Data_Skill_Base> copy = Quor::SkillPool::Get(SkillType::玩家技能, 7101);
    // The two base values are members of the derived type, so they need this pointer. It points
    // into copy and stays valid as long as copy is held.
    auto* common = dynamic_cast<Data_Skill_Common*>(copy.get());
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(copy->Id(), 7101);
    EXPECT_EQ(copy->m_name, "火球");
    EXPECT_EQ(copy->m_unlockPlayerLevel, 3);

    // What a battle's skill transfers do to a unit's copy.
    copy->m_skillTag = SkillTag::瞬发;
    // Every value written here differs from the record's, for example range 9 against 3.5 and
    // energy 2 against 20, so a field that the reset passes over fails its check below.
    copy->set_Range(9);
    copy->set_Consume_Energy(2);
    copy->set_Consume_Health_Fixed(0);
    copy->set_Consume_Health_Percent(0.9f);
    copy->set_Time_CD(0.5f);
    copy->set_Time_Chant(0);
    copy->set_Time_StartCD(7);
    common->m_base_consume_energy = 1;
    common->m_base_time_CD = 1;
    // The local copy keeps its reference after this, so the object cannot be freed and its address
    // reused; the pointer comparison below therefore proves real reuse.
    Quor::SkillPool::Recycle(copy);

    std::shared_ptr<Data_Skill_Base> again = Quor::SkillPool::Get(SkillType::玩家技能, 7101);
    // An assertion, because with a different object the checks that follow would read a fresh copy
    // and say nothing about the reset.
    ASSERT_EQ(again, copy) << "the idle copy is handed out again";
    EXPECT_EQ(again->m_skillTag, SkillTag::伤害 | SkillTag::吟唱);
    EXPECT_FLOAT_EQ(again->Range(), 3.5f);
    EXPECT_FLOAT_EQ(again->Consume_Energy(), 20);
    EXPECT_FLOAT_EQ(again->Consume_Health_Fixed(), 5);
    EXPECT_FLOAT_EQ(again->Consume_Health_Percent(), 0.1f);
    EXPECT_FLOAT_EQ(again->Time_CD(), 4);
    EXPECT_FLOAT_EQ(again->Time_Chant(), 0.8f);
    EXPECT_FLOAT_EQ(again->Time_StartCD(), 1);
    // Still the right object to ask: common points into copy, which was just shown to be the same
    // object as again.
    EXPECT_FLOAT_EQ(common->m_base_consume_energy, 25);
    EXPECT_FLOAT_EQ(common->m_base_time_CD, 5);

    // The shared record never saw the changes.
    const auto record = package_->Load<Data_Skill_Common>("玩家技能_7101");
    // If the pool handed out the package's own record, one unit's changes would reach every other
    // user of that skill.
    EXPECT_NE(record.get(), copy.get());
    EXPECT_FLOAT_EQ(record->Range(), 3.5f);

    // Without arguments the pool hands out a combo. It has no record to copy from, so reuse must
    // bring back the defaults: type 技能组, priority 1 and no items.
    std::shared_ptr<SkillCombo> combo = Quor::SkillPool::Get();
    combo->m_comboType = SkillCombo::ComboType::光环技能;
    combo->m_priority = 4;
    combo->m_list_comboItem.push_back({});
    Quor::SkillPool::Recycle(combo);
    std::shared_ptr<SkillCombo> reused = Quor::SkillPool::Get();
    ASSERT_EQ(reused, combo);
    EXPECT_EQ(reused->m_comboType, SkillCombo::ComboType::技能组);
    EXPECT_EQ(reused->m_priority, 1);
    EXPECT_TRUE(reused->m_list_comboItem.empty());
}

TEST_F(SkillDataTest, ThePreloadReferenceIsTheFirstGenerateStepOfASkillTaggedToGenerate) {
    // A step that generates nothing goes first in the list, so that taking the first step of any
    // kind would give a wrong answer.
    builder_.Data("步骤_伤害", {{"$type", "Data_Execute_Damage"}});
    // Two generate steps, so that the first can be told from the last.
    for (const char* object : {"A", "B"}) {
        builder_.Data(std::string("生成_") + object, {{"$type", "Data_Generate"}});
        // The checks compare locations alone, so the type of this record plays no part in them.
        builder_.Data(std::string("生成物_") + object, {{"$type", "Data_Judge_Simple"}});
        builder_.Data(std::string("步骤_生成") + object,
                      {{"$type", "Data_Execute_Generate"},
                       {"m_data_generate", std::string("生成_") + object},
                       {"m_data_generater", std::string("生成物_") + object}});
    }
    const Json steps = {{"m_list_execute", {"步骤_伤害", "步骤_生成A", "步骤_生成B"}}};
    // Three skills separate the two conditions: tag and step both present, the same steps without
    // the tag, and the tag without a generate step. Only the first may give a reference.
    Json tagged = CommonSkillJson("召唤火球");
    tagged["m_skillTag"] = static_cast<int>(SkillTag::伤害 | SkillTag::生成);
    tagged["m_container_execute"] = steps;
    Json untagged = CommonSkillJson("火球");
    untagged["m_container_execute"] = steps;
    Json noStep = CommonSkillJson("空");
    noStep["m_skillTag"] = static_cast<int>(SkillTag::生成);
    noStep["m_container_execute"] = {{"m_list_execute", {"步骤_伤害"}}};
    Skill("玩家技能", 7111, tagged);
    Skill("玩家技能", 7112, untagged);
    Skill("玩家技能", 7113, noStep);
    OpenPackage();

    const auto skill = package_->Load<Data_Skill_Common>("玩家技能_7111");
    const Data_Skill_Common::PreloadReference_Common& reference = skill->PreloadReference();
    // The search passes over 步骤_伤害 and stops at 步骤_生成A, so 生成_B is never reported.
    EXPECT_EQ(reference.m_data_generate.location(), "生成_A");
    EXPECT_EQ(reference.m_data_generater.location(), "生成物_A");
    // Compares addresses, not contents: a second call must return the very object the first one
    // returned.
    EXPECT_EQ(&skill->PreloadReference(), &reference) << "built once and kept";
    for (const char* location : {"玩家技能_7112", "玩家技能_7113"}) {
        SCOPED_TRACE(location);
        const Data_Skill_Common::PreloadReference_Common& none =
            package_->Load<Data_Skill_Common>(location)->PreloadReference();
        EXPECT_TRUE(none.m_data_generate.empty());
        EXPECT_TRUE(none.m_data_generater.empty());
    }
}

// ---- The tunable values ----

TEST_F(SkillDataTest, EachSetterClampsAsItsSkillHelperFunction) {
    // Ties a setter and its getter to the free function that should clamp in the same way, so one
    // table row tests both paths.
    struct Value {
        const char* name;
        void (Data_Skill_Base::*set)(float);
        float (Data_Skill_Base::*get)() const;
        float (*clamp)(float);
    };
    const std::map<std::string, Value> values = {
        {"Range", {"Range", &Data_Skill_Base::set_Range, &Data_Skill_Base::Range, &SkillHelper::Set_Range}},
        {"Energy",
         {"Energy", &Data_Skill_Base::set_Consume_Energy, &Data_Skill_Base::Consume_Energy,
          &SkillHelper::Set_Consume_Energy}},
        {"HealthFixed",
         {"HealthFixed", &Data_Skill_Base::set_Consume_Health_Fixed, &Data_Skill_Base::Consume_Health_Fixed,
          &SkillHelper::Set_Consume_Health_Fixed}},
        {"HealthPercent",
         {"HealthPercent", &Data_Skill_Base::set_Consume_Health_Percent,
          &Data_Skill_Base::Consume_Health_Percent, &SkillHelper::Set_Consume_Health_Percent}},
        {"CD", {"CD", &Data_Skill_Base::set_Time_CD, &Data_Skill_Base::Time_CD, &SkillHelper::Set_Time_CD}},
        {"Chant",
         {"Chant", &Data_Skill_Base::set_Time_Chant, &Data_Skill_Base::Time_Chant,
          &SkillHelper::Set_Time_Chant}},
        {"StartCD",
         {"StartCD", &Data_Skill_Base::set_Time_StartCD, &Data_Skill_Base::Time_StartCD,
          &SkillHelper::Set_Time_StartCD}},
    };
    struct Case {
        const char* value;
        float written;
        float stored;
    };
    // The rows set out the bounds. Range and cooldown never go below 0.1, while the chant and the
    // first cooldown may be 0. Energy lies within 0 to 100 and the health fraction within 0 to 1.
    // Values inside the bounds come back unchanged, so a clamp that is too tight fails as well.
    const Case cases[] = {
        {"Range", 0.05f, 0.1f},
        {"Range", -1, 0.1f},
        {"Range", 3.5f, 3.5f},
        {"Range", kNaN, 0.1f},
        {"Energy", 150, 100},
        {"Energy", -5, 0},
        {"Energy", 30, 30},
        {"Energy", kNaN, 0},
        {"HealthFixed", -1, 0},
        {"HealthFixed", 7, 7},
        {"HealthPercent", -1, 0},
        {"HealthPercent", 1.5f, 1},
        {"HealthPercent", 0.25f, 0.25f},
        {"CD", 0, 0.1f},
        {"CD", 2, 2},
        {"Chant", -0.5f, 0},
        {"Chant", 0.8f, 0.8f},
        {"StartCD", -1, 0},
        {"StartCD", 1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + std::to_string(c.written));
        const Value& v = values.at(c.value);
        // A new skill for each row, so a setter that stored nothing cannot pass on the value left
        // by the row before.
        Data_Skill_Common skill;
        (skill.*v.set)(c.written);
        EXPECT_FLOAT_EQ((skill.*v.get)(), c.stored);
        // The free function must give the same result as the setter, since code may clamp a value
        // without having a skill at hand.
        EXPECT_FLOAT_EQ(v.clamp(c.written), c.stored);
    }
}

// ---- Filters ----

struct Skills {
    // Writes the fields directly, so the filter tests do not depend on the setters. Current and
    // base values differ on purpose, energy 20 and 25, cooldown 4 and 5; closedHalo keeps its
    // defaults and so has no tag.
    Skills() {
        common.m_skillTag = SkillTag::伤害 | SkillTag::单体;
        common.m_range = 3;
        common.m_consume_energy = 20;
        common.m_base_consume_energy = 25;
        common.m_consume_health_fixed = 5;
        common.m_consume_health_percent = 0.1f;
        common.m_time_CD = 4;
        common.m_base_time_CD = 5;
        common.m_time_startCD = 1;
        common.m_time_chant = 0.5f;
        normalAtk.m_range = 2;
        normalAtk.m_consume_energy = 6;
        normalAtk.m_time_CD = 1.5f;
        halo.m_range = 8;
        halo.m_consume_energy = 3;
        halo.m_time_CD = 2;
    }
    Data_Skill_Common common;
    Data_Skill_NormalAtk normalAtk;
    Data_Skill_Halo halo;
    Data_Skill_HaloClosed closedHalo;
};

// A skill passes when it has every selected tag and none of the unpassed ones, so 空 on either side
// asks for nothing there.
SkillFilter TagFilter(SkillTag selected, SkillTag unpassed) {
    SkillFilter f;
    f.m_useFilter_tag = true;
    f.m_selectedTag = selected;
    f.m_unpassedTag = unpassed;
    return f;
}

// With match true the skill must be of the kind; with false it may be of any kind except that one.
SkillFilter KindFilter(SkillFilter::SkillType kind, bool match) {
    SkillFilter f;
    f.m_useFilter_skillType = true;
    f.m_skillType = kind;
    f.m_useFilter_skillType_matchOrExcept = match;
    return f;
}

// Sets the property of active skills only. Normal attacks and halos have property fields of their
// own, so filters for them are filled in by hand in the tests.
SkillFilter CommonProperty(Data_Skill_Common::Property property, Symbol symbol, float value) {
    SkillFilter f;
    f.m_useFilter_skillProperty = true;
    f.m_skillProperty_common = property;
    f.m_compareSymbol = symbol;
    f.m_compareValue = value;
    return f;
}

TEST_F(SkillDataTest, TheFilterPassesSkillsByTagsKindAndProperty) {
    using Kind = SkillFilter::SkillType;
    using P = Data_Skill_Common::Property;
    const Skills s;
    SkillFilter normalAtkInterval;
    normalAtkInterval.m_useFilter_skillProperty = true;
    // For a normal attack this property is its cooldown: 1.5 in Skills, which a float holds
    // exactly, so comparing for equality is sound.
    normalAtkInterval.m_skillProperty_normalAtk = Data_Skill_NormalAtk::Property::攻击间隔;
    normalAtkInterval.m_compareSymbol = Symbol::Equals;
    normalAtkInterval.m_compareValue = 1.5f;
    SkillFilter haloUpkeep;
    haloUpkeep.m_useFilter_skillProperty = true;
    // Reads the halo's energy cost, 3 in Skills. 3 < 3 is false, so the filter refuses at the
    // boundary.
    haloUpkeep.m_skillProperty_halo = Data_Skill_Halo::Property::维持消耗;
    haloUpkeep.m_compareSymbol = Symbol::Less;
    haloUpkeep.m_compareValue = 3;
    // The common skill has the tag 伤害, but its cooldown fails 4 < 4. One failing part is enough to
    // refuse the skill.
    SkillFilter tagPassesPropertyFails = CommonProperty(P::冷却时间, Symbol::Less, 4);
    tagPassesPropertyFails.m_useFilter_tag = true;
    tagPassesPropertyFails.m_selectedTag = SkillTag::伤害;
    // The cooldown equals 4, so the property part would pass, yet an active skill is no halo. The
    // match flag is left at its default, and the expected refusal holds only if that default means
    // match.
    SkillFilter kindFailsPropertyPasses = CommonProperty(P::冷却时间, Symbol::Equals, 4);
    kindFailsPropertyPasses.m_useFilter_skillType = true;
    kindFailsPropertyPasses.m_skillType = Kind::光环技能;
    SkillFilter outsideKind = KindFilter(Kind::普通攻击, true);
    // 7 names none of the three kinds. The kind part then has no say, although the filter asks for
    // a match.
    outsideKind.m_skillType = static_cast<Kind>(7);

    struct Case {
        const char* name;
        const Data_Skill_Base* skill;
        SkillFilter filter;
        bool passes;
    };
    // Without a skill, a filter passes only while all its parts are off; even a tag part that asks
    // for nothing, or an except rule, refuses. The energy rows tell the two fields apart: the base
    // value gives 25 > 24, true, and the current one 20 > 24, false. Strict comparisons at an
    // equal value, such as 0.1 < 0.1, are refused.
    const Case cases[] = {
        {"no skill, every part off", nullptr, SkillFilter{}, true},
        {"no skill, tag part on", nullptr, TagFilter(SkillTag::空, SkillTag::空), false},
        {"no skill, kind part on", nullptr, KindFilter(Kind::通用技能, false), false},
        {"no skill, property part on", nullptr, CommonProperty(P::技能范围, Symbol::Greater, -1), false},
        {"a new filter", &s.halo, SkillFilter{}, true},
        {"every selected tag", &s.common, TagFilter(SkillTag::伤害 | SkillTag::单体, SkillTag::空), true},
        {"a selected tag missing", &s.common, TagFilter(SkillTag::伤害 | SkillTag::群体, SkillTag::空),
         false},
        {"a refused tag present", &s.common, TagFilter(SkillTag::伤害, SkillTag::单体 | SkillTag::召唤),
         false},
        {"no refused tag present", &s.common, TagFilter(SkillTag::伤害, SkillTag::群体 | SkillTag::召唤),
         true},
        {"halo kind matches a closed halo", &s.closedHalo, KindFilter(Kind::光环技能, true), true},
        {"halo kind refuses an active skill", &s.common, KindFilter(Kind::光环技能, true), false},
        {"except active skills: an active skill", &s.common, KindFilter(Kind::通用技能, false), false},
        {"except active skills: a normal attack", &s.normalAtk, KindFilter(Kind::通用技能, false), true},
        {"normal attack kind", &s.normalAtk, KindFilter(Kind::普通攻击, true), true},
        {"a kind outside the three is skipped", &s.common, outsideKind, true},
        {"range", &s.common, CommonProperty(P::技能范围, Symbol::Equals, 3), true},
        {"base energy, not the current one", &s.common, CommonProperty(P::原始能量消耗, Symbol::Greater, 24),
         true},
        {"current energy", &s.common, CommonProperty(P::能量消耗, Symbol::Greater, 24), false},
        {"fixed health cost", &s.common, CommonProperty(P::生命消耗_固定, Symbol::GreaterEquals, 5), true},
        {"health cost fraction", &s.common, CommonProperty(P::生命消耗_百分比, Symbol::Less, 0.1f), false},
        {"base cooldown", &s.common, CommonProperty(P::原始冷却时间, Symbol::Equals, 5), true},
        {"cooldown", &s.common, CommonProperty(P::冷却时间, Symbol::Equals, 4), true},
        {"first cooldown", &s.common, CommonProperty(P::首次冷却时间, Symbol::LessEquals, 1), true},
        {"chant", &s.common, CommonProperty(P::吟唱时间, Symbol::NotEquals, 0.5f), false},
        {"normal attack interval", &s.normalAtk, normalAtkInterval, true},
        {"halo upkeep", &s.halo, haloUpkeep, false},
        {"the tags pass but the property decides", &s.common, tagPassesPropertyFails, false},
        {"the kind refuses before the property", &s.common, kindFailsPropertyPasses, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SkillHelper::CheckFilter(c.skill, c.filter), c.passes);
    }
}

TEST_F(SkillDataTest, APropertyOutsideItsKindsTableIsADataError) {
    const Skills s;
    // An area has no single number to compare, so the filter reports a data error although the
    // property is a named one.
    SkillFilter commonArea = CommonProperty(Data_Skill_Common::Property::作用区域, Symbol::Greater, 0);
    SkillFilter commonBeyond =
        CommonProperty(static_cast<Data_Skill_Common::Property>(10), Symbol::Greater, 0);
    // Symbol and value stay at their defaults, as the property alone leads to the error.
    SkillFilter normalAtkArea;
    normalAtkArea.m_useFilter_skillProperty = true;
    normalAtkArea.m_skillProperty_normalAtk = Data_Skill_NormalAtk::Property::攻击区域;
    SkillFilter haloArea;
    haloArea.m_useFilter_skillProperty = true;
    haloArea.m_skillProperty_halo = static_cast<Data_Skill_Halo::Property>(1);
    EXPECT_THROW(SkillHelper::CheckFilter(&s.common, commonArea), NotImplementedError);
    EXPECT_THROW(SkillHelper::CheckFilter(&s.common, commonBeyond), NotImplementedError);
    EXPECT_THROW(SkillHelper::CheckFilter(&s.normalAtk, normalAtkArea), NotImplementedError);
    // A closed halo is looked up in the halo table, so it meets the same error as a halo would.
    EXPECT_THROW(SkillHelper::CheckFilter(&s.closedHalo, haloArea), NotImplementedError);
}

TEST_F(SkillDataTest, TheFilterOfADataRecordReadsAsTheCombatLayersFilter) {
    // FromJson finds the class for "$type" in the global type registry, so the types must be
    // registered first.
    Quor::Data::RegisterDataTypes();
    // Enums are stored as numbers: kind 2 reads as 光环技能 and symbol 4 as Equals. m_unpassedTag is
    // left out on purpose and must read as 空.
    const Json transfer = {{"$type", "Data_ArmorEffect_SkillTransfer"},
                           {"m_skillFilter",
                            {{"m_useFilter_tag", true},
                             {"m_selectedTag", static_cast<int>(SkillTag::伤害)},
                             {"m_useFilter_skillType", true},
                             {"m_useFilter_skillType_matchOrExcept", false},
                             {"m_skillType", 2},
                             {"m_compareSymbol", 4},
                             {"m_compareValue", 1.5}}}};
    const auto asset =
        engine::DataAsset::FromJson(transfer, "transfer", "transfer", engine::TypeRegistry::Global());
    const auto* record = dynamic_cast<const Quor::Data::Data_ArmorEffect_SkillTransfer*>(asset.get());
    ASSERT_NE(record, nullptr);
    // The data layer's record does not expose the filter's type, so it is asked for by the combat
    // layer's type; null would mean that something else was built.
    const SkillFilter* filter = record->m_skillFilter.As<SkillFilter>();
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->m_useFilter_tag);
    EXPECT_EQ(filter->m_selectedTag, SkillTag::伤害);
    EXPECT_EQ(filter->m_unpassedTag, SkillTag::空);
    EXPECT_FALSE(filter->m_useFilter_skillType_matchOrExcept);
    EXPECT_EQ(filter->m_skillType, SkillFilter::SkillType::光环技能);
    EXPECT_EQ(filter->m_compareSymbol, Symbol::Equals);
    EXPECT_FLOAT_EQ(filter->m_compareValue, 1.5f);

    const Skills s;
    // The common skill has 伤害 and is not a halo, so both active parts let it pass. The property
    // part was never switched on, so the comparison read above has no effect.
    EXPECT_TRUE(SkillHelper::CheckFilter(&s.common, *filter));
    EXPECT_FALSE(SkillHelper::CheckFilter(&s.closedHalo, *filter)) << "no tag, and a halo is excepted";
}

TEST_F(SkillDataTest, EachSingleTagHasItsWordAndSeveralOrNoneAreADataError) {
    // Walks the enum's own members, so a tag added later is tested without a change here.
    for (const auto& [tag, name] : Quor::Tools::EnumNames<SkillTag>::Members()) {
        SCOPED_TRACE(std::string(name));
        if (tag == SkillTag::空) {
            EXPECT_THROW(SkillHelper::ToGoodString(tag), NotImplementedError);
        } else {
            EXPECT_EQ(SkillHelper::ToGoodString(tag), name);
        }
    }
    // The value has two bits set and so matches no single member; joining the two words is not an
    // accepted answer.
    EXPECT_THROW(SkillHelper::ToGoodString(SkillTag::伤害 | SkillTag::恢复), NotImplementedError);
}

// ---- Combos ----

class SkillComboTest : public SkillDataTest {
  protected:
    // The base set-up comes first, since MakeUnit and the package builder belong to it. Tests may
    // still add records afterwards, until MonsterCombos opens the package.
    void SetUp() override {
        SkillDataTest::SetUp();
        Quor::Data::RegisterDataTypes();
        owner_ = MakeUnit("owner");
        for (std::int64_t id : {7201, 7202}) {
            Skill("怪物技能", id, {{"$type", "Data_Skill_Common"}, {"m_skillType", 1}});
            // Both handlers write to asked_, which gives a test the order across skills and not
            // just a count for each.
            handlers_.emplace(id, std::make_unique<FakeSkillHandler>(id, asked_));
        }
        // 1 > 2 for the owner.
        const Json never = {{"m_judgeType", 0},
                            {"m_container_formula1", {{"m_simpleMode", true}, {"m_simpleValue", 1}}},
                            {"m_container_formula2", {{"m_simpleMode", true}, {"m_simpleValue", 2}}},
                            {"m_compareSymbol", 0}};
        // One judge that always fails, next to an empty judge list, which passes because nothing
        // in it can fail. The combos can thus be given either outcome at will.
        builder_.Data("判断_失败",
                      {{"$type", "Data_Judge_SkillCombo"}, {"m_list_judge", Json::array({never})}});
        builder_.Data("判断_通过", {{"$type", "Data_Judge_SkillCombo"}, {"m_list_judge", Json::array()}});
    }

    // A monster whose ability data holds the combos, read from the package as the actor layer keeps them.
    std::vector<const SkillCombo*> MonsterCombos(const Json& combos) {
        // Adds the monster and opens the package in one go, so any further skill a combo refers to
        // must be added before this call.
        builder_.Data("怪物_1", {{"$type", "Data_Actor_Monster"},
                                 {"m_container_ability", {{"m_list_skillCombo", combos}}}});
        OpenPackage();
        // Kept in the fixture because the returned pointers lead into this record; a local would
        // leave them dangling on return.
        monster_ = package_->Load<Quor::Data_Actor_Monster>("怪物_1");
        std::vector<const SkillCombo*> read;
        for (const auto& combo : monster_->m_container_ability.m_list_skillCombo)
            read.push_back(combo.As<SkillCombo>());
        return read;
    }
    // Wait time 0.5 and priority 3 are fixed; 3 differs from a pooled combo's default of 1, so a
    // priority that was not read shows.
    static Json Combo(const std::string& judge, std::vector<std::int64_t> ids) {
        Json items = Json::array();
        for (std::int64_t id : ids)
            items.push_back({{"m_waitTime", 0.5}, {"m_data_skill", "怪物技能_" + std::to_string(id)}});
        Json combo = {{"m_priority", 3}, {"m_list_comboItem", items}};
        // With an empty name the key is left out altogether, which makes a combo without a
        // condition, unlike one whose condition passes.
        if (!judge.empty()) combo["m_data_judge"] = judge;
        return combo;
    }
    bool Success(const SkillCombo& combo) {
        // Cleared first, so that asked_ describes this one check.
        asked_.clear();
        return combo.Get_Success(*owner_, [this](std::int64_t id) -> Quor::SkillHandler_Base* {
            auto it = handlers_.find(id);
            // An unknown id gives null rather than an error here; turning that into the data error
            // is left to Get_Success, as the next test checks.
            return it != handlers_.end() ? it->second.get() : nullptr;
        });
    }

    Quor::Controller_Base* owner_ = nullptr;
    // Held by pointer because the lookup hands out raw ones; the handlers live until the fixture
    // goes.
    std::map<std::int64_t, std::unique_ptr<FakeSkillHandler>> handlers_;
    std::vector<std::int64_t> asked_;
    std::shared_ptr<Quor::Data_Actor_Monster> monster_;
};

TEST_F(SkillComboTest, AComboPassesOnlyWhenItsConditionAndEveryItemsHandlerInOrderAllowIt) {
    // The indexes used below: 0 has two skills and no condition, 1 a failing condition, 2 a
    // passing condition and no skills, 3 a failing condition and no skills.
    const std::vector<const SkillCombo*> combos =
        MonsterCombos(Json::array({Combo("", {7201, 7202}), Combo("判断_失败", {7201}),
                                   Combo("判断_通过", {}), Combo("判断_失败", {})}));
    ASSERT_EQ(combos.size(), 4u);
    for (const SkillCombo* combo : combos) ASSERT_NE(combo, nullptr) << "read as the combat layer's combo";
    const SkillCombo& both = *combos[0];
    EXPECT_EQ(both.m_comboType, SkillCombo::ComboType::技能组);
    EXPECT_EQ(both.m_priority, 3);
    ASSERT_EQ(both.m_list_comboItem.size(), 2u);
    EXPECT_FLOAT_EQ(both.m_list_comboItem[1].m_waitTime, 0.5f);
    // Follows the item's stored location to the record, which shows that the reference resolves
    // and not just that its text was read.
    EXPECT_EQ(both.m_list_comboItem[1].Data_Skill()->Id(), 7202);

    EXPECT_TRUE(Success(both));
    EXPECT_EQ(asked_, (std::vector<std::int64_t>{7201, 7202}));

    handlers_.at(7202)->ready = false;  // the second skill is cooling down
    EXPECT_FALSE(Success(both)) << "even though the first is ready";
    // The second skill was reached and refused, so one ready skill at the front does not carry the
    // combo.
    EXPECT_EQ(asked_, (std::vector<std::int64_t>{7201, 7202}));

    handlers_.at(7201)->ready = false;
    EXPECT_FALSE(Success(both));
    EXPECT_EQ(asked_, (std::vector<std::int64_t>{7201})) << "the first refusal ends the check";

    // Ready again, so the refusal of the next combo, which uses this same skill, can come from its
    // condition alone.
    handlers_.at(7201)->ready = true;
    EXPECT_FALSE(Success(*combos[1])) << "its condition fails for the owner";
    EXPECT_TRUE(asked_.empty()) << "no skill is asked once the condition fails";
    EXPECT_TRUE(Success(*combos[2])) << "an empty combo with a passing condition";
    // Having no items does not let a combo skip its condition.
    EXPECT_FALSE(Success(*combos[3])) << "an empty combo with a failing condition";
}

TEST_F(SkillComboTest, AnItemIsLookedUpByItsUnitsCopyAndOneWithoutHandlerIsADataError) {
    // Has a record but no entry in handlers_. 7201 before it is ready, so the check gets as far as
    // 7203.
    Skill("怪物技能", 7203, {{"$type", "Data_Skill_Common"}, {"m_skillType", 1}});
    const std::vector<const SkillCombo*> combos = MonsterCombos(Json::array({Combo("", {7201, 7203})}));
    ASSERT_EQ(combos.size(), 1u);
    // Caught by hand instead of with EXPECT_THROW, because the message is tested too: it has to
    // name the skill id.
    try {
        Success(*combos[0]);
        ADD_FAILURE() << "a combo item without a handler passed";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("7203"), std::string::npos) << e.what();
    }

    // A unit's own combo, filled from the pool as the skill component fills it.
    std::shared_ptr<SkillCombo> own = Quor::SkillPool::Get();
    own->m_list_comboItem.push_back({});
    // Only the copy is set and not the stored reference, so the id 7202 passed to the lookup must
    // come from the copy.
    own->m_list_comboItem[0].m_data_skill_copy = Quor::SkillPool::Get(SkillType::怪物技能, 7202);
    EXPECT_TRUE(Success(*own));
    EXPECT_EQ(asked_, (std::vector<std::int64_t>{7202}));
    // The copy goes back before the combo, as recycling a combo empties its item list and the copy
    // could no longer be reached through it.
    Quor::SkillPool::Recycle(own->m_list_comboItem[0].m_data_skill_copy);
    Quor::SkillPool::Recycle(own);
}

// ---- The registries ----

TEST_F(SkillDataTest, TheStartUpFillsTheGeneratedObjectDataByNameInPackageOrder) {
    const std::string whirl = Json{{"$type", "Data_Generater"}, {"m_name", "旋风"}}.dump();
    const std::string orb =
        Json{{"$type", "Data_Generater"}, {"m_name", "光球"}, {"m_time_execute", 0.25}}.dump();
    const std::string notData = Json{{"$type", "Data_Judge_Simple"}}.dump();
    // The three records share one tag and the unsuitable one stands in the middle, so the test
    // also shows that loading goes on after it.
    builder_.Entry("生成物_旋风", "data", "generated/whirl.json", {"生成物数据"}, whirl.c_str());
    builder_.Entry("生成物_杂项", "data", "generated/other.json", {"生成物数据"}, notData.c_str());
    builder_.Entry("生成物_光球", "data", "generated/orb.json", {"生成物数据"}, orb.c_str());
    StartUp();
    EXPECT_EQ(warnings_, 1) << "the record that is not generated-object data is left out";

    const auto& registry = Quor::GeneraterRegistry::m_dict_allGenerater();
    // The keys are the m_name values, not the locations, and keep the order in which the records
    // were added.
    EXPECT_EQ(registry.Keys(), (std::vector<std::string>{"旋风", "光球"}));
    EXPECT_FLOAT_EQ(registry["光球"]->m_time_execute, 0.25f);
}

TEST_F(SkillDataTest, TheStartUpFillsTheSkillRegistriesByIdInPackageOrder) {
    // Starts from the active skill's values and replaces the type, so it is a normal attack with
    // an ordinary player skill id.
    Json normalAtk = CommonSkillJson("普攻");
    normalAtk["$type"] = "Data_Skill_NormalAtk";
    // 7303 is added before 7301, so a registry sorted by id would give a different key order.
    Skill("玩家技能", 7303, normalAtk);
    Skill("玩家技能", 7301, CommonSkillJson("冰刺"));
    // A record under the tag that is not a skill is left out.
    const std::string notASkill = Json{{"$type", "Data_Judge_Simple"}}.dump();
    builder_.Entry("玩家技能_7302", "data", "skills/玩家技能/7302.json", {"玩家技能"}, notASkill.c_str());
    Skill("怪物技能", 7401, {{"$type", "Data_Skill_Common"}, {"m_skillType", 1}, {"m_name", "啃咬"}});
    Skill("领主技能", 7501, {{"$type", "Data_Skill_Halo"}, {"m_skillType", 2}});
    Skill("召唤物技能", 7601, {{"$type", "Data_Skill_Common"}, {"m_skillType", 3}});
    StartUp();
    EXPECT_EQ(warnings_, 1);

    using Quor::SkillRegistries;
    EXPECT_EQ(SkillRegistries::m_dict_allSkill_player().Keys(), (std::vector<std::int64_t>{7303, 7301}));
    // The registry holds base pointers; the cast shows that the record was built as the type it
    // names.
    EXPECT_NE(dynamic_cast<Data_Skill_NormalAtk*>(SkillRegistries::m_dict_allSkill_player()[7303].get()),
              nullptr);
    EXPECT_EQ(SkillRegistries::m_dict_allSkill_monster().Keys(), (std::vector<std::int64_t>{7401}));
    EXPECT_EQ(SkillRegistries::m_dict_allSkill_boss().Keys(), (std::vector<std::int64_t>{7501}));
    EXPECT_EQ(SkillRegistries::m_dict_allSkill_summoned().Keys(), (std::vector<std::int64_t>{7601}));

    // What the data layer asks of the player-skill registry.
    Quor::DataToCombatImpl skills;
    EXPECT_EQ(skills.PlayerSkillIds(), (std::vector<std::int64_t>{7303, 7301}));
    EXPECT_TRUE(skills.HasPlayerSkill(7301));
    EXPECT_FALSE(skills.HasPlayerSkill(7401)) << "a monster skill is no player skill";
    // 7302 carries the player tag, but its record is not a skill, so it was never registered.
    EXPECT_FALSE(skills.HasPlayerSkill(7302));
    // 3 comes from CommonSkillJson, so the answer is read from the record.
    EXPECT_EQ(skills.PlayerSkillUnlockLevel(7301), 3);
    EXPECT_EQ(skills.PlayerSkillName(7301), "冰刺");
    // An id the registry lacks gives no value at all, which a caller can tell from a real level or
    // name.
    EXPECT_EQ(skills.PlayerSkillUnlockLevel(7401), std::nullopt);
    EXPECT_EQ(skills.PlayerSkillName(9999), std::nullopt);
}

TEST_F(SkillDataTest, ABuildPageDropsTheSkillIdsThePlayerRegistryLacks) {
    Skill("玩家技能", 7300, CommonSkillJson("普攻"));
    Skill("玩家技能", 7301, CommonSkillJson("冰刺"));
    Skill("怪物技能", 7401, {{"$type", "Data_Skill_Common"}, {"m_skillType", 1}});
    StartUp();

    const std::string folder = quor::test::ScratchFolder("combat-skill-data");
    engine::Paths::SetPersistentDataPath(folder);
    // Stops the test before the next line deletes a folder tree, should the configuration folder
    // not be the one inside the scratch folder.
    ASSERT_EQ(Quor::Config_Base::FolderPath(), folder + "/config");
    std::filesystem::remove_all(Quor::Config_Base::FolderPath());
    auto player = std::make_shared<Quor::Data::Data_Config_PlayerActor>();
    player->m_data_skill_normalAtk_main.Reset("7300");
    Quor::Data::Data_Config_PlayerActor::SetInstance(player);
    // The fakes and the skills object are declared before the scoped seams. Locals are destroyed
    // in reverse order, so the seams let go of them while they still exist.
    quor::test::FakeDataToUi ui;
    quor::test::FakeDataToBattle battle;
    quor::test::FakeDataToScreens screens;
    // The real implementation, not a fake: it answers from the registries that StartUp has just
    // filled.
    Quor::DataToCombatImpl skills;
    Quor::ScopedSeam<Quor::DataToUi> useUi(&ui);
    Quor::ScopedSeam<Quor::DataToBattle> useBattle(&battle);
    Quor::ScopedSeam<Quor::DataToScreens> useScreens(&screens);
    Quor::ScopedSeam<Quor::DataToCombat> useSkills(&skills);

    Quor::Config_Construct store;
    // The five ids cover the cases in one page: two player skills, a monster skill, an empty slot
    // written as 0, and an id that no record has.
    const std::string saved = R"({"m_list_constructPage":[{"m_array_skillId":[7300,7301,7401,0,9999],)"
                              R"("m_array_armorSlotId":[0,0,0,0,0,0,0,0,0,0]}],"CurrentPageIndex":0})";
    // Needed because the folder was removed above and an output stream does not create missing
    // folders.
    std::filesystem::create_directories(Quor::Config_Base::FolderPath());
    // Written encrypted, the form in which the store expects its file. The stream is a temporary,
    // so the file is flushed and closed at the end of this statement, before Load reads it.
    std::ofstream(store.FilePath(), std::ios::binary | std::ios::trunc)
        << Quor::Tools::EncryptHelper::Encrypt(saved);
    store.Load();
    // Done before the assertions, since a failing ASSERT leaves the test and the shared instance
    // would then reach later tests.
    Quor::Data::Data_Config_PlayerActor::ResetInstance();

    ASSERT_EQ(store.PageCount(), 1);
    // A dropped id becomes -1 in its own place, so the other slots do not move, while a slot saved
    // as 0 stays 0.
    EXPECT_EQ(store.CurrentPage().m_array_skillId, (std::vector<std::int64_t>{7300, 7301, -1, 0, -1}))
        << "the monster skill and the unknown id are dropped";
    // Ids are dropped silently: the player gets no message about it.
    EXPECT_TRUE(ui.toasts.empty());
}

}  // namespace
