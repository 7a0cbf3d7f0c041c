// The damage, healing and summon steps: who may crit and the damage record flags each road receives, run
// counts and summon counts from any formula result, the split of a value into timed parts and what those
// parts do once their target's life has ended, empty and dead targets, missing payloads; and the skill
// records read from data with their defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "actor/events/ActorHandler_Event.h"
#include "actor/statistics/AnalysisHandler.h"
#include "actor/unit/ActorHandle.h"
#include "combat/execute/ExecuteHelper.h"
#include "combat/setup/CombatSetup.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/steps/Data_Execute_Damage.h"
#include "combat/steps/Data_Execute_Recover.h"
#include "combat/steps/Data_Execute_Summon.h"
#include "combat/steps/Data_Summon.h"
#include "combat/steps/StepHelper.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/game/GameManager.h"
#include "foundation/tools/Listener.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

using actortest::TestUnit;
using Quor::ActorHandle;
using Quor::ActorHelper;
using Quor::Controller_Base;
using Quor::Data_Execute_Damage;
using Quor::Data_Execute_Recover;
using Quor::Data_Skill_Base;
using Quor::ExecuteInfo;
using Quor::StepHelper;
using ExecuteType = ExecuteInfo::Info::ExecuteType;
using InfoType = ExecuteInfo::AtkRecInfo::InfoType;
using Json = nlohmann::json;

// The shortest formula record: in simple mode the tests expect m_simpleValue back as the result,
// so Constant(20) as a payload formula makes a step carry out a value of 20.
Json Constant(float value) {
    // Each inner pair starts with a string, which is how nlohmann::json decides that nested braces
    // are an object; without the pairs it would build an array.
    return {{"m_simpleMode", true}, {"m_simpleValue", value}};
}

// 5 mod 0: a formula whose result is not a number.
Json NotANumber() {
    // The long form of a formula: a list of formulas, each a list of items, here 5 and then 0 with
    // the remainder as the joining symbol. A floating point remainder by zero is NaN, and every
    // ordered comparison with NaN is false, so a count that is merely clamped by comparisons can
    // slip through. CountTest expects 1 for it.
    return {{"m_simpleMode", false},
            {"m_list_formula",
             {{{"m_list_item",
                {{{"m_valueType", 1}, {"m_float", 5}},
                 {{"m_valueType", 1}, {"m_float", 0}, {"m_calculateSymbol", 2}}}}}}}};
}

// Runs the callable and hands back the text of the exception it ends with, so that a test can
// search the message. Exceptions not derived from std::exception pass through and fail the test in
// gtest itself.
std::string ErrorOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& e) {
        return e.what();
    }
    // Contains none of the texts the tests search for, so a run that wrongly succeeds fails the
    // search and prints "no error" as its reason.
    return "no error";
}

// A source of the player's kind on team A and a monster target on team B, both alive with 100 health and
// no defence, and the steps and payloads in a package of their own. The source's hub journals every damage
// record flag that reaches it through its value-change events (the road raises them on the source for each
// hit it deals, true damage included).
class StepTest : public actortest::ActorTest {
  protected:
    // The units are made here but not activated, which leaves each test room to set base
    // properties first and then call Activate.
    void SetUp() override {
        ActorTest::SetUp();
        Quor::CombatSetup::Register();
        // A fixed seed makes every random draw repeat from run to run, whatever order the tests
        // run in.
        engine::Random::InitState(20240611);
        // Must be taken before the first call of Package, which replaces the default; TearDown
        // puts this pointer back.
        previousDefault_ = engine::AssetPackage::Default();
        source_ = MakeUnit("source", Controller_Base::ActorType::LocalPlayer, ActorHelper::ActorTeam::TeamA);
        target_ = MakeUnit("target");
    }
    void TearDown() override {
        // Package hands the default a raw pointer to a package this fixture owns. The members are
        // destroyed after TearDown, so without this line the default would point to a destroyed
        // package in the next test.
        engine::AssetPackage::SetDefault(previousDefault_);
        ActorTest::TearDown();
    }

    // Brings both units to life and starts the journal of flags. Call it after the base properties
    // are set and before a step runs. CritTest calls it once for each crit chance, and therefore
    // checks the value of every journal entry and not their number.
    void Activate() {
        source_->Active({0, 0});
        target_->Active({1, 0});
        source_->m_actorHandler_event->_onEvent_valueChange.AddListener_NonPersistent(
            Quor::Tools::Listener<ExecuteInfo::InvokeParams_ValueChange>::Callable(
                [this](const ExecuteInfo::InvokeParams_ValueChange& p) {
                    // Value-change events that carry no damage record are passed over, so an empty
                    // journal means that no hit or heal of the source came by.
                    if (p.m_atkRecInfoType) sourceFlags_.push_back(static_cast<int>(*p.m_atkRecInfoType));
                }));
    }

    // Opens a package of the given records (location → JSON) as the default package.
    void Package(const std::map<std::string, Json>& records) {
        // Records refer to each other by these locations: a step with m_data_damage "damage" needs
        // a record stored under "damage" in the same map.
        for (const auto& [location, json] : records) builder_.Data(location, json);
        package_ = builder_.Open();
        engine::AssetPackage::SetDefault(package_.get());
    }
    template <class T>
    std::shared_ptr<T> Load(const std::string& location) {
        // A failed load is reported with EXPECT because ASSERT needs a function returning void.
        // The caller then gets a null pointer, so a wrong location shows this failure first and
        // may crash on the following use.
        auto asset = package_->Load<T>(location);
        EXPECT_NE(asset, nullptr) << location;
        return asset;
    }

    ExecuteInfo::ExecuteResult& Memory(const Quor::Data::SoDataBase& step) {
        // What the source remembers of its last run of a step, found by the address of the step.
        // Keep the loaded step alive as long as its memory is read. The result is a reference, so
        // a test can also plant a value and see whether the step overwrites it.
        return source_->m_actorHandler_event->Get_MemoryExecute(&step);
    }
    void Frames(int count) {
        // One frame is 1/60 s, so 60 frames are one second; tests that wait 70 leave ten frames to
        // spare behind a part due after a second.
        for (int i = 0; i < count; ++i) engine_->Frame();
    }

    TestUnit* source_ = nullptr;
    TestUnit* target_ = nullptr;
    // Filled by the listener from Activate. Tests clear it right before the action they look at,
    // so that events raised while the scene was set up do not count.
    std::vector<int> sourceFlags_;

  private:
    quor::test::PackageBuilder builder_;
    // Declared after builder_, so it is destroyed before it.
    std::unique_ptr<engine::AssetPackage> package_;
    engine::AssetPackage* previousDefault_ = nullptr;
};

// A damage step whose payload is expected at the location "damage"; the package has to hold a
// record there unless extra names another one.
Json DamageStep(const Json& extra = Json::object()) {
    Json step = {{"$type", "Data_Execute_Damage"}, {"m_data_damage", "damage"}};
    // Merges the top level only: a key present in both is replaced as a whole, nested objects
    // included, and a new key is added. Giving "$type" again, as the pipeline test does, changes
    // nothing.
    step.update(extra);
    return step;
}
// A damage payload with a constant formula. Fields left out keep their defaults, and the flags
// expected in CritTest rest on the default life steal and reflect settings.
Json DamagePayload(float value, const Json& extra = Json::object()) {
    Json payload = {{"$type", "Data_Damage"}, {"m_container_formula", Constant(value)}};
    payload.update(extra);
    return payload;
}

// ---- crit, by where the run comes from ----

struct CritCase {
    ExecuteType type;
    bool trueDamage;
};
// Every execute type occurs twice among the cases, so the suffix is needed to keep the names
// apart; gtest refuses duplicate names within a suite.
std::string NameOf(const CritCase& c) {
    return std::string(Quor::Tools::EnumNames<ExecuteType>::ToString(c.type)) +
           (c.trueDamage ? "_True" : "_Plain");
}
// gtest finds this function through the namespace of its argument and prints the name in failure
// messages; without it the raw bytes of the case would be shown. The other case types have the
// same function for the same reason.
void PrintTo(const CritCase& c, std::ostream* os) {
    *os << NameOf(c);
}

class CritTest : public StepTest, public ::testing::WithParamInterface<CritCase> {};

// A whole hit of 10 with crit power 1: a critical hit deals 20. Only normal attacks and active skills that
// are not true damage may crit; with a chance of 1 they always do, with 0 never.
TEST_P(CritTest, OnlyWholeNormalAttackAndSkillHitsThatAreNotTrueDamageCrit) {
    const CritCase c = GetParam();
    const bool mayCrit =
        (c.type == ExecuteType::FromNormalAtk || c.type == ExecuteType::FromCommonSkill) && !c.trueDamage;
    Package({{"step", DamageStep()}, {"damage", DamagePayload(10, {{"m_trueDamage", c.trueDamage}})}});
    auto step = Load<Data_Execute_Damage>("step");
    // The chances 1 and 0 take the luck out of the crit roll, so each round has one right answer
    // whatever the random state is.
    for (float chance : {1.0f, 0.0f}) {
        SCOPED_TRACE("crit chance " + std::to_string(chance));
        source_->bases[static_cast<int>(Controller_Base::Property::Crit)] = chance;
        source_->bases[static_cast<int>(Controller_Base::Property::CritPower)] = 1;
        Activate();
        sourceFlags_.clear();
        ExecuteInfo::Info info(c.type);
        step->Do(*source_, target_, info);

        const bool crit = mayCrit && chance == 1;
        // The expected flags add up to 13 for a plain hit (1 + 4 + 8), 29 for a plain critical one
        // and 15 for true damage. RoadTest shows the counterpart: with life steal and reflect
        // switched off, 4 and 8 drop out and 1 is left.
        const int flags = 1 | (c.trueDamage ? 2 : 0) | 4 | 8 | (crit ? 16 : 0);
        // Stops here when nothing was recorded, as the loop below would otherwise pass without
        // checking anything.
        ASSERT_FALSE(sourceFlags_.empty());
        for (int received : sourceFlags_) EXPECT_EQ(received, flags);
        // From 100 health, a hit of 10 leaves 90 and the doubled hit of 20 leaves 80.
        EXPECT_EQ(target_->CurrentHealth(), crit ? 80 : 90);
        // The crit result and the value after doubling must also be in the source's memory of this
        // step, not just in the target's health.
        EXPECT_EQ(Memory(*step).m_crit, crit);
        EXPECT_EQ(Memory(*step).m_executeValue, crit ? 20 : 10);
        // Ends both lives so that the next round starts from full health again. Without it the
        // second chance would be measured on a target that still lacks the first hit.
        target_->m_actorHandler_event->ToRecycle();
        source_->m_actorHandler_event->ToRecycle();
    }
}

// Built from the enum's own list of names, so a newly added execute type is tested at once. It is
// expected not to crit until mayCrit in the test is extended.
std::vector<CritCase> AllCritCases() {
    std::vector<CritCase> cases;
    for (const auto& member : Quor::Tools::EnumNames<ExecuteType>::Members()) {
        for (bool trueDamage : {false, true}) cases.push_back({member.value, trueDamage});
    }
    return cases;
}

// gtest evaluates the case list when it registers the tests, before any SetUp has run, so building
// the cases must not need units, packages or the engine.
INSTANTIATE_TEST_SUITE_P(Steps, CritTest, ::testing::ValuesIn(AllCritCases()),
                         quor::test::NameBy([](const CritCase& c) { return NameOf(c); }));

// ---- which road, with which flags ----

struct RoadCase {
    std::string name;
    // The test stores this record as "step" and the next one as "payload", so the step's payload
    // field has to say "payload".
    Json step;
    Json payload;
    float health;  // the target's health afterwards (from 100, after a 30 damage on it for heals)
    float energy;  // its energy afterwards (from 100, after a 30 drain on it for heals)
    // Compared with the first journal entry of the run only; later entries are not looked at.
    int flags;
};
void PrintTo(const RoadCase& c, std::ostream* os) {
    *os << c.name;
}

class RoadTest : public StepTest, public ::testing::WithParamInterface<RoadCase> {};

// One run of 20 per case, through the common base type so that damage and heal steps share the
// test. Health and energy are both compared, which shows that the value reached the right one and
// that the other stayed as it was.
TEST_P(RoadTest, EachPayloadTakesItsRoadWithItsFlags) {
    const RoadCase& c = GetParam();
    Package({{"step", c.step}, {"payload", c.payload}});
    auto step = Load<Quor::Data_Execute_Base>("step");
    Activate();
    // On a constant JSON object the index operator requires the key to exist, so every case must
    // spell out "$type".
    if (c.step["$type"] == "Data_Execute_Recover") {
        // Activation fills both values, and a full unit has no room for a heal. From 70 a heal of
        // 20 ends at 90, clear of the limit of 100. This must follow Activate, which would fill
        // them again.
        target_->set_CurrentHealth(70);
        target_->set_CurrentEnergy(70);
    }
    // Drops whatever the preparation above may have recorded, since the check below reads the
    // first entry.
    sourceFlags_.clear();
    ExecuteInfo::Info info(ExecuteType::FromNormalAtk);
    step->Do(*source_, target_, info);
    EXPECT_EQ(target_->CurrentHealth(), c.health);
    EXPECT_EQ(target_->CurrentEnergy(), c.energy);
    ASSERT_FALSE(sourceFlags_.empty());
    EXPECT_EQ(sourceFlags_.front(), c.flags);
    // The remembered value is the plain amount of 20, whether it was taken or given, health or
    // energy.
    EXPECT_EQ(Memory(*step).m_executeValue, 20);
}

// Health damage without life steal and reflect is left with the bare flag 1, while energy damage
// and both heals are expected to carry DEFAULT_WITH_SOURCE.
INSTANTIATE_TEST_SUITE_P(
    Steps, RoadTest,
    ::testing::Values(
        RoadCase{"HealthDamageWithoutLifestealOrThorns",
                 {{"$type", "Data_Execute_Damage"}, {"m_data_damage", "payload"}},
                 {{"$type", "Data_Damage"},
                  {"m_container_formula", Constant(20)},
                  {"m_lifeSteal", false},
                  {"m_reflect", false}},
                 80,
                 100,
                 1},
        RoadCase{"EnergyDamage",
                 {{"$type", "Data_Execute_Damage"}, {"m_data_damage", "payload"}},
                 {{"$type", "Data_Damage"}, {"m_container_formula", Constant(20)}, {"m_toHealth", false}},
                 100,
                 80,
                 ExecuteInfo::AtkRecInfo::DEFAULT_WITH_SOURCE},
        RoadCase{"HealthHeal",
                 {{"$type", "Data_Execute_Recover"}, {"m_data_recover", "payload"}},
                 {{"$type", "Data_Recover"}, {"m_container_formula", Constant(20)}},
                 90,
                 70,
                 ExecuteInfo::AtkRecInfo::DEFAULT_WITH_SOURCE},
        RoadCase{"EnergyHeal",
                 {{"$type", "Data_Execute_Recover"}, {"m_data_recover", "payload"}},
                 {{"$type", "Data_Recover"}, {"m_container_formula", Constant(20)}, {"m_toHealth", false}},
                 70,
                 90,
                 ExecuteInfo::AtkRecInfo::DEFAULT_WITH_SOURCE}),
    quor::test::ByName());

// ---- empty and dead targets, missing payloads ----

TEST_F(StepTest, AnEmptyOrDeadTargetOnlyZeroesTheRememberedValue) {
    // Both step kinds get complete payloads here, so a value of 0 can only come from the target
    // and not from a record that is missing.
    Package({{"damage_step", DamageStep()},
             {"damage", DamagePayload(10)},
             {"recover_step", {{"$type", "Data_Execute_Recover"}, {"m_data_recover", "recover"}}},
             {"recover", {{"$type", "Data_Recover"}, {"m_container_formula", Constant(10)}}}});
    Activate();
    // The dead unit is an extra one. target_ stays alive beside it and must still have 100 health
    // at the end, which shows that a step without a usable target does not turn to another unit.
    TestUnit* dead = MakeUnit("dead");
    dead->Active({2, 0});
    dead->m_actorHandler_event->ToDeath();
    for (const char* location : {"damage_step", "recover_step"}) {
        auto step = Load<Quor::Data_Execute_Base>(location);
        // The element type is written out because a null pointer and a TestUnit pointer have no
        // common type that the braces could deduce.
        for (Controller_Base* target : std::vector<Controller_Base*>{nullptr, dead}) {
            SCOPED_TRACE(std::string(location) + (target ? " on a dead target" : " on no target"));
            // A planted value: finding 0 afterwards proves that the step wrote to its memory,
            // where an untouched memory would still say 7 from here.
            Memory(*step).m_executeValue = 7;
            sourceFlags_.clear();
            ExecuteInfo::Info info(ExecuteType::FromCommonSkill);
            step->Do(*source_, target, info);
            EXPECT_EQ(Memory(*step).m_executeValue, 0);
            EXPECT_TRUE(sourceFlags_.empty());
        }
    }
    EXPECT_EQ(target_->CurrentHealth(), 100);
}

// A missing payload is reported when the step runs, and the message has to name both the payload
// type and the location of the step, so that whoever edits the data can find the record.
TEST_F(StepTest, AStepWithoutItsPayloadIsAnErrorNamingThePayloadAndTheStep) {
    // Written out by hand because DamageStep would fill in the payload's location.
    Package({{"damage_step", {{"$type", "Data_Execute_Damage"}}},
             {"recover_step", {{"$type", "Data_Execute_Recover"}}}});
    Activate();
    ExecuteInfo::Info info(ExecuteType::FromCommonSkill);
    const std::string damage =
        ErrorOf([&] { Load<Data_Execute_Damage>("damage_step")->Do(*source_, target_, info); });
    EXPECT_NE(damage.find("<Do> error,reason:Data_Damage == null."), std::string::npos) << damage;
    EXPECT_NE(damage.find("damage_step"), std::string::npos) << damage;
    const std::string recover =
        ErrorOf([&] { Load<Data_Execute_Recover>("recover_step")->Do(*source_, target_, info); });
    EXPECT_NE(recover.find("<Do> error,reason:Data_Recover == null."), std::string::npos) << recover;
    EXPECT_NE(recover.find("recover_step"), std::string::npos) << recover;
}

// ---- counts ----

struct CountCase {
    // Also serves as the name of the gtest case, so it must be unique in the list and consist of
    // letters, digits or underscores.
    std::string name;
    Json formula;
    std::int32_t executeCount;  // rounded up
    std::int32_t summonCount;   // rounded half to even
};
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class CountTest : public StepTest, public ::testing::WithParamInterface<CountCase> {};

// Puts the same formula into a damage step, a recover step and a summon payload and asks each for
// its count. Nothing is run, which is why the recover step needs no payload and the summon payload
// names no kind.
TEST_P(CountTest, EveryFormulaResultGivesAWholeCountOfAtLeastOne) {
    const CountCase& c = GetParam();
    Package({{"damage_step", DamageStep({{"m_multipleCount", true},
                                         {"m_executeInterval", 0.5},
                                         {"m_container_formula_executeCount", c.formula}})},
             {"recover_step",
              {{"$type", "Data_Execute_Recover"},
               {"m_multipleCount", true},
               {"m_executeInterval", 0.25},
               {"m_container_formula_executeCount", c.formula}}},
             {"summon", {{"$type", "Data_Summon"}, {"m_container_formula", c.formula}}},
             {"damage", DamagePayload(1)}});
    Activate();
    ExecuteInfo::Info info(ExecuteType::FromCommonSkill);
    auto damage = Load<Data_Execute_Damage>("damage_step");
    auto recover = Load<Data_Execute_Recover>("recover_step");
    // Runs round up and summons round to the nearest whole, half to even, with 1 as the least. 2.1
    // gives 3 runs and 2 summons; 2.5 gives 3 and 2; 3.5 gives 4 and 4; 0.4 gives 1 run, and its 0
    // summons are lifted to 1.
    EXPECT_EQ(damage->Get_ExecuteCount(*source_, target_, info), c.executeCount);
    EXPECT_EQ(recover->Get_ExecuteCount(*source_, target_, info), c.executeCount);
    // The two steps have different intervals, so mixing them up would show. Both numbers are exact
    // in binary, so plain equality holds.
    EXPECT_EQ(damage->Get_ExecuteInterval(), 0.5f);
    EXPECT_EQ(recover->Get_ExecuteInterval(), 0.25f);
    EXPECT_EQ(
        Quor::Data_Execute_Summon::SummonCount(*Load<Quor::Data_Summon>("summon"), *source_, target_, info),
        c.summonCount);
}

// 3e9 is beyond the largest 32-bit signed integer, 2147483647, and converting such a float is
// undefined in C++. The limit therefore has to apply before the conversion; both big cases expect
// exactly EXECUTE_COUNT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Steps, CountTest,
    ::testing::Values(CountCase{"Fraction", Constant(2.1f), 3, 2},
                      CountCase{"BelowOne", Constant(0.4f), 1, 1}, CountCase{"Zero", Constant(0), 1, 1},
                      CountCase{"Negative", Constant(-5), 1, 1}, CountCase{"Whole", Constant(3), 3, 3},
                      CountCase{"HalfDown", Constant(2.5f), 3, 2}, CountCase{"HalfUp", Constant(3.5f), 4, 4},
                      CountCase{"BeyondAnInteger", Constant(3e9f), StepHelper::EXECUTE_COUNT_MAX,
                                StepHelper::EXECUTE_COUNT_MAX},
                      CountCase{"Huge", Constant(1e30f), StepHelper::EXECUTE_COUNT_MAX,
                                StepHelper::EXECUTE_COUNT_MAX},
                      CountCase{"NotANumber", NotANumber(), 1, 1}),
    quor::test::ByName());

// The records do hold a count formula of 4, and the damage step an interval of 0.5, but not
// m_multipleCount. Both values must then be ignored, giving one run at EXECUTE_INTERVAL_MIN.
TEST_F(StepTest, WithoutRepeatsAStepRunsOnceAtTheBaseInterval) {
    Package({{"damage_step",
              DamageStep({{"m_executeInterval", 0.5}, {"m_container_formula_executeCount", Constant(4)}})},
             {"recover_step",
              {{"$type", "Data_Execute_Recover"}, {"m_container_formula_executeCount", Constant(4)}}},
             {"damage", DamagePayload(1)}});
    Activate();
    ExecuteInfo::Info info(ExecuteType::FromCommonSkill);
    auto damage = Load<Data_Execute_Damage>("damage_step");
    auto recover = Load<Data_Execute_Recover>("recover_step");
    EXPECT_EQ(damage->Get_ExecuteCount(*source_, target_, info), 1);
    EXPECT_EQ(recover->Get_ExecuteCount(*source_, target_, info), 1);
    EXPECT_EQ(damage->Get_ExecuteInterval(), Quor::Data_Execute_Base::EXECUTE_INTERVAL_MIN);
    EXPECT_EQ(recover->Get_ExecuteInterval(), Quor::Data_Execute_Base::EXECUTE_INTERVAL_MIN);
}

// Each summon asks the source's summon component once, which first lets the source's listeners change the
// kind's cap (value-change 召唤数量上限): those asks count the summons, whether or not a unit is placed.
TEST_F(StepTest, ASummonStepSummonsItsRoundedCountWhateverTheTarget) {
    // The six runs below ask for 14 summons in all (2, 4 and 1, each twice), more than the cap of
    // 10. A count of placed units could fall short of that; the asks do not.
    Package({{"kind", {{"$type", "Data_Actor_Summoned"}, {"m_maxNumber", 10}}},
             {"two_and_a_half",
              {{"$type", "Data_Summon"},
               {"m_data_actor_summoned", "kind"},
               {"m_container_formula", Constant(2.5f)}}},
             {"three_and_a_half",
              {{"$type", "Data_Summon"},
               {"m_data_actor_summoned", "kind"},
               {"m_container_formula", Constant(3.5f)}}},
             {"zero",
              {{"$type", "Data_Summon"},
               {"m_data_actor_summoned", "kind"},
               {"m_container_formula", Constant(0)}}},
             {"no_kind", {{"$type", "Data_Summon"}, {"m_container_formula", Constant(1)}}},
             {"step_2.5", {{"$type", "Data_Execute_Summon"}, {"m_data_summon", "two_and_a_half"}}},
             {"step_3.5", {{"$type", "Data_Execute_Summon"}, {"m_data_summon", "three_and_a_half"}}},
             {"step_0", {{"$type", "Data_Execute_Summon"}, {"m_data_summon", "zero"}}},
             {"step_no_kind", {{"$type", "Data_Execute_Summon"}, {"m_data_summon", "no_kind"}}},
             {"step_no_payload", {{"$type", "Data_Execute_Summon"}}}});
    Activate();
    int asks = 0;
    source_->m_actorHandler_event->_onEvent_valueChange.AddListener_NonPersistent(
        Quor::Tools::Listener<ExecuteInfo::InvokeParams_ValueChange>::Callable(
            [&asks](const ExecuteInfo::InvokeParams_ValueChange& p) {
                // Other value changes reach the same event, so anything but the question for the
                // cap is skipped.
                if (p.m_eventType == ExecuteInfo::ValueChangeType::召唤数量上限) ++asks;
            }));
    for (const auto& [location, count] :
         std::vector<std::pair<std::string, int>>{{"step_2.5", 2}, {"step_3.5", 4}, {"step_0", 1}}) {
        // A summon step, unlike damage and healing, has to do its full work without a target too.
        for (Controller_Base* target : std::vector<Controller_Base*>{target_, nullptr}) {
            SCOPED_TRACE(location + (target ? " on a target" : " without a target"));
            // Reset for every run; the listener was added once and keeps counting into the same
            // variable.
            asks = 0;
            ExecuteInfo::Info info(ExecuteType::FromCommonSkill);
            Load<Quor::Data_Execute_Summon>(location)->Do(*source_, target, info);
            EXPECT_EQ(asks, count);
        }
    }
    // Two links can be missing: the step's payload, or the summoned kind inside the payload. Each
    // has its own message, so the text tells which of the two records to mend.
    ExecuteInfo::Info info(ExecuteType::FromCommonSkill);
    const std::string noPayload =
        ErrorOf([&] { Load<Quor::Data_Execute_Summon>("step_no_payload")->Do(*source_, target_, info); });
    EXPECT_NE(noPayload.find("<Do> error,reason:Data_Summon == null."), std::string::npos) << noPayload;
    const std::string noKind =
        ErrorOf([&] { Load<Quor::Data_Execute_Summon>("step_no_kind")->Do(*source_, target_, info); });
    EXPECT_NE(noKind.find("<Do> error,reason:Data_Actor_Summoned == null."), std::string::npos) << noKind;
}

// ---- split values ----

struct SplitCase {
    std::string name;
    float value;
    // The number of later parts asked for, not counting the share dealt at once. Zero or less
    // means no parts.
    std::int32_t executeTime;
    float now;
    // The size of each later part, a whole number for ordinary values; 0 when there are none.
    float part;
    std::int32_t parts;
};
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitTest : public StepTest, public ::testing::WithParamInterface<SplitCase> {};

// The split deals the whole value and nothing more: the remainder at once, whole parts later.
TEST_P(SplitTest, DealsTheWholeValueOnceInAllItsParts) {
    const SplitCase& c = GetParam();
    // The expected numbers fit a part of floor(value / (executeTime + 1)), with the rest dealt at
    // once. For 10 in 3 parts that is floor(10 / 4) = 2, leaving 10 - 3 * 2 = 4 for now. For 2 in
    // 3 parts it is floor(0.5) = 0, so all 2 are dealt at once.
    const StepHelper::SplitValue split = StepHelper::Split(c.value, c.executeTime);
    EXPECT_FLOAT_EQ(split.m_now, c.now);
    EXPECT_FLOAT_EQ(split.m_part, c.part);
    EXPECT_EQ(split.m_partCount, c.parts);
    // Infinity has to be left out: it is split as if it were the largest float, so its parts add
    // up to that and not to the value given.
    if (std::isfinite(c.value) && c.value > 0) {
        EXPECT_FLOAT_EQ(split.m_now + split.m_part * static_cast<float>(split.m_partCount), c.value);
    }
}

// The fraction stays in the share dealt at once: 10.5 in one part is 5.5 now and 5 later. A
// negative value is not split but passed on whole, and a negative number of parts counts as none.
INSTANTIATE_TEST_SUITE_P(Steps, SplitTest,
                         ::testing::Values(SplitCase{"HundredInOnePart", 100, 1, 50, 50, 1},
                                           SplitCase{"NoParts", 100, 0, 100, 0, 0},
                                           SplitCase{"FractionInOnePart", 10.5f, 1, 5.5f, 5, 1},
                                           SplitCase{"TenInThreeParts", 10, 3, 4, 2, 3},
                                           SplitCase{"FewerUnitsThanParts", 2, 3, 2, 0, 0},
                                           SplitCase{"NegativeParts", 100, -2, 100, 0, 0},
                                           SplitCase{"NegativeValue", -100, 1, -100, 0, 0},
                                           SplitCase{"Infinite", std::numeric_limits<float>::infinity(), 1,
                                                     std::numeric_limits<float>::max() / 2,
                                                     std::numeric_limits<float>::max() / 2, 1}),
                         quor::test::ByName());

// One split run followed over time. The entries of health are changes against the health just
// before the run, negative for damage and positive for heals, and each entry includes the ones
// before it.
struct TimedSplitCase {
    std::string name;
    std::string type;  // the step kind
    float value;
    std::int32_t executeTime;
    // The target's health right after the run, then after each further second.
    std::vector<float> health;
};
void PrintTo(const TimedSplitCase& c, std::ostream* os) {
    *os << c.name;
}

class TimedSplitTest : public StepTest, public ::testing::WithParamInterface<TimedSplitCase> {};

// A normal attack with crit chance 1: the parts of a split value never crit. Heals start from 0 health … 1.
TEST_P(TimedSplitTest, TheRemainderLandsAtOnceAndEachPartASecondLater) {
    const TimedSplitCase& c = GetParam();
    const bool heal = c.type == "Data_Execute_Recover";
    // The step record carries both payload fields, so that the same record serves either step
    // kind; the one that does not belong to the type has no effect.
    Package(
        {{"step",
          {{"$type", c.type},
           {"m_data_damage", "payload"},
           {"m_data_recover", "payload"},
           {"m_multipleTime", true},
           {"m_executeTime", c.executeTime}}},
         {"payload",
          {{"$type", heal ? "Data_Recover" : "Data_Damage"}, {"m_container_formula", Constant(c.value)}}}});
    // A whole normal attack would surely crit with these values and deal double. The expected -50
    // and -100 thus show that a split value does not crit, and the case with 0 parts shows the
    // same for a split step that deals everything at once.
    source_->bases[static_cast<int>(Controller_Base::Property::Crit)] = 1;
    source_->bases[static_cast<int>(Controller_Base::Property::CritPower)] = 1;
    // Gives the target 200 health to start with, so that 100 damage does not kill it and a heal of
    // 100 from 1 health has room to land in full.
    target_->bases[0] = 200;
    Activate();
    // Has to follow Activate, which would fill the health again. start is read after it, so heals
    // are measured from 1.
    if (heal) target_->set_CurrentHealth(1);
    const float start = target_->CurrentHealth();
    auto step = Load<Quor::Data_Execute_Base>("step");
    ExecuteInfo::Info info(ExecuteType::FromNormalAtk);
    step->Do(*source_, target_, info);
    std::vector<float> seen{target_->CurrentHealth() - start};
    // Runs one second longer than the case lists parts for, to catch a surplus part. Four entries
    // for ten in three parts give five measured values.
    for (std::size_t second = 1; second < c.health.size() + 1; ++second) {
        // Exactly one second, with no frame to spare, so a part that comes even one frame late
        // fails the comparison.
        Frames(60);
        seen.push_back(target_->CurrentHealth() - start);
    }
    std::vector<float> expected = c.health;
    expected.push_back(expected.back());  // nothing after the last part
    EXPECT_EQ(seen, expected);
}

// A hit lands as whole health: 10.5 splits into 5.5 and 5, of which the first takes 6 and the
// second 5, hence -6 and then -11.
INSTANTIATE_TEST_SUITE_P(
    Steps, TimedSplitTest,
    ::testing::Values(TimedSplitCase{"DamageHundredInOnePart", "Data_Execute_Damage", 100, 1, {-50, -100}},
                      TimedSplitCase{"DamageHundredWithoutParts", "Data_Execute_Damage", 100, 0, {-100}},
                      TimedSplitCase{"DamageFractionInOnePart", "Data_Execute_Damage", 10.5f, 1, {-6, -11}},
                      TimedSplitCase{
                          "DamageTenInThreeParts", "Data_Execute_Damage", 10, 3, {-4, -6, -8, -10}},
                      TimedSplitCase{"HealHundredInOnePart", "Data_Execute_Recover", 100, 1, {50, 100}}),
    quor::test::ByName());

// The parts hold the target in the life it had at the split: a target killed in between is not hit (nor
// counted as killed) again, and one recycled and taken again in a new life is never hit by the old parts.
TEST_F(StepTest, APartOnATargetWhoseLifeEndedDoesNothing) {
    // 100 with one part: 50 at once and 50 a second later, which leaves time to end the target's
    // life in between.
    Package({{"step", DamageStep({{"m_multipleTime", true}, {"m_executeTime", 1}})},
             {"damage", DamagePayload(100)}});
    auto step = Load<Data_Execute_Damage>("step");
    Activate();
    // Counts the kills credited to the source. The death below is set directly on the target, so
    // even one would have to come from the late part.
    int kills = 0;
    source_->m_actorHandler_event->_onEvent_execute.AddListener_NonPersistent(
        Quor::Tools::Listener<ExecuteInfo::InvokeParams_Execute>::Callable(
            [&kills](const ExecuteInfo::InvokeParams_Execute& p) {
                if (p.m_eventType == ExecuteInfo::ExecuteEventType::击杀目标时) ++kills;
            }));

    ExecuteInfo::Info info(ExecuteType::FromCommonSkill);
    step->Do(*source_, target_, info);
    EXPECT_EQ(target_->CurrentHealth(), 50);
    target_->m_actorHandler_event->ToDeath();
    // Removes the entries of the first 50, so that anything recorded from here on stems from the
    // late part.
    sourceFlags_.clear();
    Frames(70);
    EXPECT_FALSE(target_->Alive());
    EXPECT_TRUE(sourceFlags_.empty()) << "a hit was dealt to the dead target";
    EXPECT_EQ(kills, 0);

    // A second life with full health, and a new run against it; the part of the first run was
    // already due in the frames above.
    target_->Active({1, 0});
    step->Do(*source_, target_, info);
    EXPECT_EQ(target_->CurrentHealth(), 50);
    // The same unit object is ended and taken again at once. Its address is unchanged and it is
    // alive, so a part that remembered just a pointer, or just asked whether the unit lives, would
    // hit it.
    target_->m_actorHandler_event->ToRecycle();
    target_->Active({1, 0});
    // Taken after the last activation, so it stands for the new life. That it is still alive after
    // the wait shows that full health below is not the result of yet another activation.
    const ActorHandle reused(target_);
    Frames(70);
    EXPECT_TRUE(reused.IsAlive());
    EXPECT_EQ(target_->CurrentHealth(), 100);
}

// Here it is the source that is recycled. 90 in two parts is 30 at once and 30 after each of two
// seconds, so the target goes from 100 to 70 to 40, and the last part, which would make it 10,
// must not arrive.
TEST_F(StepTest, ThePartsEndWithTheSourcesLife) {
    Package({{"step", DamageStep({{"m_multipleTime", true}, {"m_executeTime", 2}})},
             {"damage", DamagePayload(90)}});
    auto step = Load<Data_Execute_Damage>("step");
    Activate();
    ExecuteInfo::Info info(ExecuteType::FromCommonSkill);
    step->Do(*source_, target_, info);
    EXPECT_EQ(target_->CurrentHealth(), 70);
    // One frame past the first part and well before the second, which is due at frame 120.
    Frames(61);
    EXPECT_EQ(target_->CurrentHealth(), 40);
    source_->m_actorHandler_event->ToRecycle();
    // The source is alive again in a new life, so its being alive is not enough to let the old
    // part through.
    source_->Active({0, 0});
    // Brings the total to 131 frames, beyond the time of the second part.
    Frames(70);
    EXPECT_EQ(target_->CurrentHealth(), 40);
}

// ---- through the execute pipeline ----

// An active skill of the player's unit whose one step hits a monster 3 times 0.5 s apart, each run's 100
// split into 50 at once and 50 a second later, played frame by frame at 1/60 s. Crit chance 1 shows that
// split hits never crit. Each hit is seen as the monster's "hit taken" event, with the frame it lands in
// (counted from the cast) and the monster's health after it; the battle statistics then hold the 300 dealt.
TEST_F(StepTest, ARepeatedSplitDamageStepRunsThroughThePipelineFrameByFrame) {
    Package({{"step", DamageStep({{"$type", "Data_Execute_Damage"},
                                  {"m_searchType", 1},
                                  {"m_inputOwner", false},
                                  {"m_multipleCount", true},
                                  {"m_executeInterval", 0.5},
                                  {"m_container_formula_executeCount", Constant(3)},
                                  {"m_multipleTime", true},
                                  {"m_executeTime", 1}})},
             {"damage", DamagePayload(100)},
             {"1001",
              {{"$type", "Data_Skill_Common"},
               {"m_name", "Fireball"},
               {"m_container_execute", {{"m_list_execute", {"step"}}}}}}});
    auto skill = Load<Quor::Data_Skill_Common>("1001");
    actorSeams.combat.skillNames[skill.get()] = skill->m_name;
    source_->bases[static_cast<int>(Controller_Base::Property::Crit)] = 1;
    source_->bases[static_cast<int>(Controller_Base::Property::CritPower)] = 1;
    // Enough for all six hits of 50: the monster ends at 700 and no death cuts the sequence short.
    target_->bases[0] = 1000;
    Activate();
    // The statistics belong to the game manager and not to this fixture, so damage counted earlier
    // would otherwise be added to the text compared at the end.
    Quor::GameManager::AnalysisHandler().Clear();

    struct Hit {
        std::uint64_t frame;
        float health;
        bool operator==(const Hit&) const = default;
    };
    std::vector<Hit> hits;
    // The frame counter does not start at zero for each test; frames are therefore noted as the
    // distance to the cast.
    const std::uint64_t cast = engine::Time::frameCount();
    target_->m_actorHandler_event->_onEvent_execute.AddListener_NonPersistent(
        Quor::Tools::Listener<ExecuteInfo::InvokeParams_Execute>::Callable(
            [&](const ExecuteInfo::InvokeParams_Execute& p) {
                // The event is raised on the unit that is hit, so the listener sits on the target.
                // The health read here must already lack the hit, as the first expected entry is
                // 950.
                if (p.m_eventType == ExecuteInfo::ExecuteEventType::自身生命受到伤害时)
                    hits.push_back({engine::Time::frameCount() - cast, target_->CurrentHealth()});
            }));

    ExecuteInfo::Info info(ExecuteType::FromCommonSkill);
    // A plain pointer into the skill record, like the one below. The local skill keeps the record
    // alive for all the frames in which later runs may use it.
    info.m_container_execute = &skill->m_container_execute;
    info.m_data_skill = skill.get();
    Quor::ExecuteHelper::Auto(*source_, target_, info);
    // Auto plans the runs and deals nothing in the frame of the cast.
    EXPECT_TRUE(hits.empty()) << "the first of several runs waits one interval";
    // The last hit is due at frame 150; the other 50 frames would show a fourth run or a surplus
    // part.
    Frames(200);

    // 0.5 s is 30 frames, so the runs come at 30, 60 and 90, and their late halves 60 frames after
    // each, at 90, 120 and 150. At frame 90 the third run and the late half of the first meet,
    // which gives two hits in one frame, 850 and then 800.
    const std::vector<Hit> expected{{30, 950}, {60, 900}, {90, 850}, {90, 800}, {120, 750}, {150, 700}};
    EXPECT_EQ(hits.size(), expected.size());
    // Compares as many hits as both lists have, so a wrong number of hits still reports which ones
    // differ and does not read past the end.
    for (std::size_t i = 0; i < std::min(hits.size(), expected.size()); ++i) {
        EXPECT_EQ(hits[i].frame, expected[i].frame) << "hit " << i;
        EXPECT_EQ(hits[i].health, expected[i].health) << "hit " << i;
    }
    // The text says that 300 damage was dealt to the targets' health in all and that 300 of it
    // came from skills: six hits of 50, with the late halves still credited to the skill.
    EXPECT_EQ(Quor::GameManager::AnalysisHandler().Read(),
              "●您一共对目标造成了300点生命伤害\r\n"
              "*其中来自技能的有300\r\n");
}

// ---- skill records ----

class SkillRecordTest : public ::testing::Test {
  protected:
    // Registers into a registry of the fixture's own, which is new for each test. Reading a record
    // then needs no units, engine or package.
    void SetUp() override { Quor::CombatSetup::Register(registry_); }
    template <class T>
    std::shared_ptr<T> Read(const Json& json, const std::string& name = "1001") {
        // The name given here is what the record later derives its id from.
        auto asset = engine::DataAsset::FromJson(json, "skill", name, registry_);
        // Gives null when "$type" created an unrelated class. A derived one passes, which is how a
        // closed halo can be read as a halo.
        auto skill = std::dynamic_pointer_cast<T>(asset);
        EXPECT_NE(skill, nullptr) << json.dump();
        return skill;
    }
    engine::TypeRegistry registry_;
};

// The values of a skill record that states nothing but its type. Records rely on them for each
// field they leave out, so changing a default changes existing data without touching it.
void ExpectBaseDefaults(const Data_Skill_Base& skill) {
    EXPECT_EQ(skill.m_unlockPlayerLevel, 1);
    EXPECT_EQ(skill.m_describe, "");
    EXPECT_EQ(skill.m_skillType, Data_Skill_Base::SkillType::玩家技能);
    EXPECT_EQ(skill.m_skillTag, Quor::SkillHelper::SkillTag::空);
    EXPECT_EQ(skill.m_specialType, Data_Skill_Base::SpecialType::空);
    EXPECT_TRUE(skill.m_data_indicator_effect.empty());
    EXPECT_EQ(skill.m_limitCount, 0);
    EXPECT_FALSE(skill.m_firstTargetIsOwner);
    EXPECT_TRUE(skill.m_data_search_firstTarget.empty());
    EXPECT_TRUE(skill.m_container_execute.m_list_execute.empty());
    EXPECT_EQ(skill.m_range, 1);
    EXPECT_EQ(skill.m_consume_energy, 0);
    EXPECT_EQ(skill.m_consume_health_fixed, 0);
    EXPECT_EQ(skill.m_consume_health_percent, 0);
    EXPECT_EQ(skill.m_time_CD, 1);
    EXPECT_EQ(skill.m_time_chant, 0);
    EXPECT_EQ(skill.m_time_startCD, 0);

    // The nested test settings have defaults of their own, which must hold even though the record
    // has no such object.
    const Data_Skill_Base::SkillTestParams& test = skill.m_skillTestParams;
    EXPECT_TRUE(test.m_list_actorInfo.empty());
    EXPECT_EQ(test.m_mainActorInfo.m_healthPercent, 100);
    EXPECT_EQ(test.m_mainActorInfo.m_keywordType, Quor::Enum_State::KeywordType{});
    EXPECT_EQ(test.m_mainActorInfo.m_keywordTime, 1);
    EXPECT_EQ(test.m_mainActorInfo.m_keywordCount, 1);
    EXPECT_EQ(test.m_positionInfo.m_directType,
              Data_Skill_Base::SkillTestParams::PositionInfo::DirectType::分散);
    EXPECT_EQ(test.m_positionInfo.m_distanceType,
              Data_Skill_Base::SkillTestParams::PositionInfo::DistanceType::固定);
    EXPECT_EQ(test.m_positionInfo.m_distance1, 0.5f);
    EXPECT_EQ(test.m_positionInfo.m_distance2, 1);
    EXPECT_EQ(test.m_resetInfo.m_resetType, Data_Skill_Base::SkillTestParams::ResetInfo::ResetType::禁止重置);
    EXPECT_EQ(test.m_resetInfo.m_timer, 3);
    EXPECT_EQ(test.m_resetInfo.m_enemyLeftCount, 0);
    EXPECT_EQ(test.m_resetInfo.m_executeLeftCount, 1);
    EXPECT_EQ(test.m_executeIntervalInfo.m_executeIntervalType,
              Data_Skill_Base::SkillTestParams::ExecuteIntervalInfo::ExecuteIntervalType::按自定义时间);
    EXPECT_EQ(test.m_executeIntervalInfo.m_timer, 2);
    EXPECT_TRUE(test.m_data_indicator.empty());
}

TEST_F(SkillRecordTest, EachKindReadsWithItsDefaults) {
    auto common = Read<Quor::Data_Skill_Common>({{"$type", "Data_Skill_Common"}});
    ExpectBaseDefaults(*common);
    EXPECT_TRUE(common->m_data_particle.empty());
    EXPECT_EQ(common->m_base_consume_energy, 0);
    // Not the same as m_time_CD, whose default is 1.
    EXPECT_EQ(common->m_base_time_CD, 0);

    // The closed halo is read through the halo type, so both must share every default below. The
    // trace names the kind, since failures inside ExpectBaseDefaults would look alike.
    for (const char* type : {"Data_Skill_Halo", "Data_Skill_HaloClosed"}) {
        SCOPED_TRACE(type);
        auto halo = Read<Quor::Data_Skill_Halo>({{"$type", type}});
        ExpectBaseDefaults(*halo);
        EXPECT_TRUE(halo->m_data_particle.empty());
        EXPECT_FALSE(halo->m_haloClosedActive);
        EXPECT_TRUE(halo->m_data_skill_haloClosed.empty());
        EXPECT_EQ(halo->m_targetLayer, Quor::PhysicsHelper::ColliderLayer::ToAll);
        EXPECT_EQ(halo->m_executeType, Quor::Data_Skill_Halo::ExecuteType::定时生效);
        EXPECT_TRUE(halo->m_boolean_checkTarget);
        EXPECT_TRUE(halo->m_data_check_target.empty());
        EXPECT_EQ(halo->m_rangeTarget_compareSymbol, Quor::Data::ValueComparer::ComparisonSymbol::Greater);
        EXPECT_FALSE(halo->m_boolean);
        EXPECT_EQ(halo->m_float, 0);
        EXPECT_EQ(halo->m_int, 0);
        // A second list of steps, besides the one every skill has, which ExpectBaseDefaults
        // checks.
        EXPECT_TRUE(halo->m_container_execute2.m_list_execute.empty());
    }
    EXPECT_NE(Read<Quor::Data_Skill_HaloClosed>({{"$type", "Data_Skill_HaloClosed"}}), nullptr);

    auto normalAtk = Read<Quor::Data_Skill_NormalAtk>({{"$type", "Data_Skill_NormalAtk"}});
    ExpectBaseDefaults(*normalAtk);
    // The common base cannot be created from data; a record has to name one of the concrete kinds.
    EXPECT_FALSE(registry_.CanCreate("Data_Skill_Base"));
}

// One record sets fields of the common base, of the halo and of the nested settings. Enums are
// written as numbers and compared by name, so renumbering a member, which would change what
// existing data means, fails here.
TEST_F(SkillRecordTest, AuthoredFieldsAreReadIntoEveryLevel) {
    auto halo = Read<Quor::Data_Skill_HaloClosed>(
        {{"$type", "Data_Skill_HaloClosed"},
         {"m_name", "Frost"},
         {"m_skillType", 2},
         {"m_skillTag", 64 | 2048},
         {"m_specialType", 1 | 8},
         {"m_range", 2.5},
         {"m_time_CD", 0.5},
         {"m_skillTestParams",
          {{"m_list_actorInfo", {{{"m_count", 3}, {"m_actorType", 6}, {"m_actorBehavior", 2}}}},
           {"m_mainActorInfo", {{"m_keywordType", 512}}},
           {"m_resetInfo", {{"m_resetType", 3}, {"m_executeLeftCount", 4}}}}},
         {"m_targetLayer", 2},
         {"m_executeType", 3},
         {"m_rangeTarget_compareSymbol", 3},
         {"m_int", 5}});
    EXPECT_EQ(halo->m_name, "Frost");
    EXPECT_EQ(halo->m_skillType, Data_Skill_Base::SkillType::领主技能);
    // Tags are bits joined by OR in one number; the two written must be found and a third must
    // not.
    EXPECT_TRUE(halo->HasSkillTag(Quor::SkillHelper::SkillTag::光环 | Quor::SkillHelper::SkillTag::群体));
    EXPECT_FALSE(halo->HasSkillTag(Quor::SkillHelper::SkillTag::单体));
    EXPECT_TRUE(halo->HasSpecialType(Data_Skill_Base::SpecialType::限定使用次数));
    EXPECT_FALSE(halo->HasSpecialType(Data_Skill_Base::SpecialType::禁锢时不可释放));
    EXPECT_EQ(halo->m_range, 2.5f);
    EXPECT_EQ(halo->m_time_CD, 0.5f);
    // Stops the test when the list has another size, as reading the first entry of an empty list
    // would be undefined.
    ASSERT_EQ(halo->m_skillTestParams.m_list_actorInfo.size(), 1u);
    const auto& group = halo->m_skillTestParams.m_list_actorInfo[0];
    EXPECT_EQ(group.m_count, 3);
    // A list entry given in part keeps the defaults for the rest: the health percentage and the
    // distance were not written.
    EXPECT_EQ(group.m_healthPercent, 100);
    EXPECT_EQ(group.m_actorType, Data_Skill_Base::SkillTestParams::ActorInfo::ActorType::精英怪召唤物);
    EXPECT_EQ(group.m_actorBehavior, Data_Skill_Base::SkillTestParams::ActorInfo::ActorBehavior::来回移动的);
    EXPECT_EQ(group.m_distance, 1);
    EXPECT_EQ(halo->m_skillTestParams.m_mainActorInfo.m_keywordType, Quor::Enum_State::KeywordType::眩晕);
    EXPECT_EQ(halo->m_skillTestParams.m_resetInfo.m_resetType,
              Data_Skill_Base::SkillTestParams::ResetInfo::ResetType::按释放次数);
    EXPECT_EQ(halo->m_skillTestParams.m_resetInfo.m_executeLeftCount, 4);
    // Two sibling fields of m_resetInfo were written but not this one, so the object is merged
    // over its defaults and not replaced.
    EXPECT_EQ(halo->m_skillTestParams.m_resetInfo.m_timer, 3);
    EXPECT_EQ(halo->m_targetLayer, Quor::PhysicsHelper::ColliderLayer::ToEnemy);
    EXPECT_EQ(halo->m_executeType, Quor::Data_Skill_Halo::ExecuteType::至目标数量达标时生效);
    EXPECT_EQ(halo->m_rangeTarget_compareSymbol, Quor::Data::ValueComparer::ComparisonSymbol::LessEquals);
    EXPECT_EQ(halo->m_int, 5);
}

// Three ways not to fit: text for a number, true for a whole number, and 70000 for the tags, more
// than 16 bits can hold. None may be converted quietly. The nested case wants the full path with
// an index from 0; its first entry is empty and valid, so the message must say [1].
TEST_F(SkillRecordTest, AFieldThatDoesNotFitIsAnErrorNamingIt) {
    for (const auto& [json, field] : std::vector<std::pair<Json, std::string>>{
             {{{"$type", "Data_Skill_Common"}, {"m_time_CD", "fast"}}, "m_time_CD"},
             {{{"$type", "Data_Skill_NormalAtk"},
               {"m_skillTestParams", {{"m_list_actorInfo", {Json::object(), {{"m_count", true}}}}}}},
              "m_skillTestParams.m_list_actorInfo[1].m_count"},
             {{{"$type", "Data_Skill_Halo"}, {"m_skillTag", 70000}}, "m_skillTag"}}) {
        const std::string error =
            ErrorOf([&] { engine::DataAsset::FromJson(json, "skill", "1", registry_); });
        EXPECT_NE(error.find(field), std::string::npos) << error;
    }
}

// The whole name has to be a number in range, otherwise the id is 0: "12a" does not become 12, and
// 9223372036854775808, one above the largest value, neither wraps nor sticks at the limit.
// 3000000000 would not fit into 32 bits and shows that the full width is kept.
TEST_F(SkillRecordTest, TheIdIsTheNameAsASigned64BitNumber) {
    for (const auto& [name, id] : std::vector<std::pair<std::string, std::int64_t>>{
             {"1001", 1001},
             {"-42", -42},
             {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
             {"9223372036854775808", 0},
             {"3000000000", 3000000000},
             {"12a", 0},
             {"Fire", 0},
             {"", 0}}) {
        auto skill = Read<Quor::Data_Skill_Common>({{"$type", "Data_Skill_Common"}}, name);
        EXPECT_EQ(skill->Id(), id) << name;
    }
}

}  // namespace
