// Judges: the fold of a condition list (every condition evaluated), each kind's conditions true and false,
// the target filter's answer, the combo judge's own targets, the errors of data that does not fit, and
// reading judges from data.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "actor/kinds/Controller_Boss.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/kinds/Controller_Monster.h"
#include "combat/judges/Data_Judge_Execute_List.h"
#include "combat/judges/Data_Judge_Execute_Target.h"
#include "combat/judges/Data_Judge_Simple.h"
#include "combat/judges/Data_Judge_SkillCombo.h"
#include "combat/setup/CombatSetup.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "data/records/NotImplementedError.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/DataAsset.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/BundlePool.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

using Quor::Controller_Base;
using Quor::Data_Judge_Base;
using Quor::Data_Judge_Execute_List;
using Quor::Data_Judge_Execute_Target;
using Quor::Data_Judge_Simple;
using Quor::Data_Judge_SkillCombo;
using Quor::ExecuteInfo;
using Quor::Data::NotImplementedError;
using Json = nlohmann::json;

// Conditions reach the judges as JSON, where an enum field is a plain number, so the tests keep
// the few codes they need as integers. kLessEquals also holds on equality, as the case
// LessEqualsOnEqual (2 against 2) checks.
constexpr int kGreater = 0;
constexpr int kLessEquals = 3;
// Zero is also the fold a judge gets when its record leaves the symbol out;
// AJudgeReadsItsFieldsWithTheirDefaults checks that.
constexpr int kOr = 0;
constexpr int kAnd = 1;

// A formula container in simple mode carries its value directly. With m_simpleMode false the
// operand is built from m_list_formula instead, as the health comparison further down does.
Json Constant(float value) {
    return {{"m_simpleMode", true}, {"m_simpleValue", value}};
}

// A value comparison `left <symbol> right` of two constants, under the kind's code for 数值对比.
Json Comparison(int valueType, float left, float right, int symbol = kGreater) {
    // The code for a value comparison differs between kinds: callers pass 1 for the two execute
    // judges and 0 for the simple judge. Comparison(1, 3, 2) therefore asks an execute judge
    // whether 3 > 2.
    return {{"m_judgeType", valueType},
            {"m_container_formula1", Constant(left)},
            {"m_container_formula2", Constant(right)},
            {"m_compareSymbol", symbol}};
}

// The fold may be left at its default for a single condition, since "or" and "and" give the same
// answer over one element. Callers wrap a lone condition in Json::array so that it stays a list of
// one.
Json JudgeJson(const std::string& type, const Json& conditions, int symbol = kOr) {
    return {{"$type", type}, {"m_judgeResultCalculateSymbol", symbol}, {"m_list_judge", conditions}};
}

// Reads a judge on its own, with no package behind it, so it suits conditions that load no other
// asset. The type name is looked up in the global registry, which the fixture's SetUp must have
// filled first.
template <class T>
std::shared_ptr<T> FromJson(const Json& json) {
    auto asset = engine::DataAsset::FromJson(json, "judge", "judge", engine::TypeRegistry::Global());
    auto judge = std::dynamic_pointer_cast<T>(asset);
    // ASSERT_NE needs a function returning void, so this check records the failure, with the JSON,
    // and still returns the null pointer to the caller.
    EXPECT_NE(judge, nullptr) << json.dump();
    return judge;
}

// Turns a throw into its text so that a test can compare whole messages or search them. The
// fallback "no error" makes a missing throw show up as a readable mismatch. Something thrown that
// is not a std::exception passes through.
std::string ErrorOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

// Units without bodies, and judges in a package of their own, so that a condition can name the earlier
// judge or the step whose remembered results it tests.
class JudgeTest : public actortest::ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        Quor::CombatSetup::Register();
        // The default package is state shared beyond this fixture. It is noted before Package or a
        // test body replaces it, so that TearDown can put it back.
        previousDefault_ = engine::AssetPackage::Default();
        source_ = MakeUnit("source");
        target_ = MakeUnit("target");
    }
    void TearDown() override {
        // SetDefault was given a raw pointer to package_, which dies with the fixture object after
        // TearDown. Restoring the old default here keeps the shared pointer from outliving the
        // package.
        engine::AssetPackage::SetDefault(previousDefault_);
        ActorTest::TearDown();
    }

    // Adds the judge under "judge" and any plain records named in `records` (stand-ins for the earlier
    // judge and the steps: any designer record serves as a memory key), then opens the package.
    template <class T>
    std::shared_ptr<T> Package(const Json& judge, const std::vector<std::string>& records = {}) {
        // All records have to be in the builder before Open. The opened package then becomes the
        // default, and only after that is the judge loaded, so the locations in its conditions
        // refer to the records added here.
        builder_.Data("judge", judge);
        for (const std::string& record : records)
            builder_.Data(record, JudgeJson("Data_Judge_Simple", Json::array()));
        package_ = builder_.Open();
        engine::AssetPackage::SetDefault(package_.get());
        return package_->Load<T>("judge");
    }
    // Memories are keyed by the record's address, so this must yield the same object the judge
    // itself gets for that location. Call it only after Package, because package_ is null until
    // then.
    const Quor::Data::SoDataBase* Record(const std::string& location) {
        return package_->Load<Quor::Data::SoDataBase>(location).get();
    }
    // Both kinds of memory the tests use, earlier judge results and step results, sit on this
    // handler of the unit. Each unit has its own, so it matters whether a test writes to the
    // source's or the target's.
    Quor::ActorHandler_Event& Hub(Controller_Base* unit) { return *unit->m_actorHandler_event; }

    // Passed to GetResult as constructed; no test here fills in its fields.
    ExecuteInfo::Info info_;
    Controller_Base* source_ = nullptr;
    Controller_Base* target_ = nullptr;

  private:
    quor::test::PackageBuilder builder_;
    std::unique_ptr<engine::AssetPackage> package_;
    engine::AssetPackage* previousDefault_ = nullptr;
};

// ---- the fold ----

struct FoldCase {
    std::string name;
    int symbol;
    // One entry per condition, in list order: the outcome that condition is built to have. An
    // empty vector gives a judge without conditions.
    std::vector<bool> results;
    bool expected;
};
// GoogleTest finds this overload by argument type and uses it when it reports a parameter; without
// it the report would show the raw bytes of the struct.
void PrintTo(const FoldCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring a second testing::Test
// base beside the one JudgeTest already has.
class JudgeFoldTest : public JudgeTest, public ::testing::WithParamInterface<FoldCase> {};

// Each condition is a crit test of its own step that never ran (so not critical): it holds when it wants
// "not critical". Asking for a step's memory stores an entry, which shows that every condition was
// evaluated, also after the result was already settled.
TEST_P(JudgeFoldTest, FoldsEveryConditionInOrder) {
    const FoldCase& c = GetParam();
    Json conditions = Json::array();
    std::vector<std::string> steps;
    for (std::size_t i = 0; i < c.results.size(); ++i) {
        // Each condition needs a step of its own. With one shared step, a single evaluated
        // condition would leave the entry that all the checks below look for.
        steps.push_back("step" + std::to_string(i));
        // The flag is the inverse of the wanted outcome because a step that never ran counts as
        // not critical. For results {false, true, false} the conditions want crit true, false,
        // true; compared with "not critical" they give false, true, false.
        conditions.push_back(
            {{"m_judgeType", 2}, {"m_data_execute", steps.back()}, {"m_boolean", !c.results[i]}});
    }
    auto judge = Package<Data_Judge_Execute_Target>(
        JudgeJson("Data_Judge_Execute_Target", conditions, c.symbol), steps);
    EXPECT_EQ(judge->JudgeCount(), static_cast<int>(c.results.size()));
    EXPECT_EQ(judge->GetResult(*source_, target_, info_), c.expected);
    // This has to follow GetResult, which creates the entries. The lookup uses count because
    // Get_MemoryExecute would add a missing entry itself and so hide a condition that was skipped.
    for (const std::string& step : steps) {
        EXPECT_EQ(Hub(source_).m_dict_memoryExecute.count(Record(step)), 1u) << step << " was not evaluated";
    }
}

// An empty list is true under both folds, although "or" over conditions that all fail is false.
// OrTrueFirst and AndFalseFirst are settled by their first condition, so their later steps are the
// ones that would reveal a fold that stops early.
INSTANTIATE_TEST_SUITE_P(Judges, JudgeFoldTest,
                         ::testing::Values(FoldCase{"EmptyOr", kOr, {}, true},
                                           FoldCase{"EmptyAnd", kAnd, {}, true},
                                           FoldCase{"OrFalseTrueFalse", kOr, {false, true, false}, true},
                                           FoldCase{"OrTrueFirst", kOr, {true, false, false}, true},
                                           FoldCase{"OrAllFalse", kOr, {false, false}, false},
                                           FoldCase{"AndTrueFalse", kAnd, {true, false}, false},
                                           FoldCase{"AndFalseFirst", kAnd, {false, true, true}, false},
                                           FoldCase{"AndAllTrue", kAnd, {true, true}, true}),
                         quor::test::ByName());

TEST_F(JudgeTest, AnUnknownFoldSymbolIsAnErrorUnlessTheListIsEmpty) {
    // Symbol 2 is neither fold, yet it is read without complaint and the empty list still answers
    // true. The symbol only matters once there is something to fold.
    auto judge = FromJson<Data_Judge_Simple>(JudgeJson("Data_Judge_Simple", Json::array(), 2));
    EXPECT_TRUE(judge->GetResult(*source_, target_, info_));
    // One default condition is enough to make the list non-empty, and the same judge now throws.
    judge->m_list_judge.emplace_back();
    EXPECT_THROW(judge->GetResult(*source_, target_, info_), NotImplementedError);
}

// ---- the conditions of the execute pipeline's judges ----

// What a source remembers before the judge asks: the earlier judge's result, the step's crit flag (none:
// the step never ran), and whether the target is alive.
struct ExecuteCase {
    std::string name;
    Json condition;
    // Empty and false differ here: empty stores nothing, and a condition naming a judge the source
    // has no result for is an error, while false is a stored result that a condition can match.
    std::optional<bool> remembered;
    // Here empty is not an error: a step without a memory reads as not critical, the same answer
    // as a stored false.
    std::optional<bool> crit;
    bool targetAlive;
    bool expected;
};
void PrintTo(const ExecuteCase& c, std::ostream* os) {
    *os << c.name << " " << c.condition.dump();
}

// Holds when the remembered result equals the wanted one, so a remembered false with wanted false
// is true. "earlier" must be a record of the package and, unless an error is expected, already be
// in the source's memory.
Json EarlierResult(int type, bool wanted) {
    return {{"m_judgeType", type}, {"m_data_judge", "earlier"}, {"m_boolean", wanted}};
}
Json Crit(bool wanted) {
    return {{"m_judgeType", 2}, {"m_data_execute", "step"}, {"m_boolean", wanted}};
}
Json TargetAlive(bool wanted) {
    return {{"m_judgeType", 3}, {"m_boolean", wanted}};
}

class ExecuteJudgeTest : public JudgeTest, public ::testing::WithParamInterface<ExecuteCase> {
  protected:
    // Sets up the case's state between Package and GetResult. It cannot run earlier, because
    // Record loads from the opened package, nor later, because the judge reads these memories
    // while it evaluates.
    void Remember() {
        const ExecuteCase& c = GetParam();
        if (c.remembered) Hub(source_).ToMemoryJudge(Record("earlier"), *c.remembered);
        // Get_MemoryExecute creates the step's entry when it is missing and hands out a reference
        // to it. Cases without a crit value skip the call, so for them the step has no entry at
        // all.
        if (c.crit) Hub(source_).Get_MemoryExecute(Record("step")).m_crit = *c.crit;
        target_->set_Alive(c.targetAlive);
    }
};

// The two kinds need separate fixture classes because cases are instantiated per fixture, and the
// list judge takes only part of the cases.
class ExecuteTargetJudgeTest : public ExecuteJudgeTest {};
class ExecuteListJudgeTest : public ExecuteJudgeTest {};

TEST_P(ExecuteTargetJudgeTest, HoldsWhenTheConditionDoes) {
    auto judge = Package<Data_Judge_Execute_Target>(
        JudgeJson("Data_Judge_Execute_Target", Json::array({GetParam().condition})), {"earlier", "step"});
    Remember();
    EXPECT_EQ(judge->GetResult(*source_, target_, info_), GetParam().expected);
}

TEST_P(ExecuteListJudgeTest, HoldsWhenTheConditionDoes) {
    auto judge = Package<Data_Judge_Execute_List>(
        JudgeJson("Data_Judge_Execute_List", Json::array({GetParam().condition})), {"earlier", "step"});
    Remember();
    // This kind's GetResult takes no target, which is why its cases cover only earlier results and
    // comparisons, not crit or whether the target is alive.
    EXPECT_EQ(judge->GetResult(*source_, info_), GetParam().expected);
}

// The condition codes here are 0 for an earlier result, 1 for a comparison, 2 for crit and 3 for
// alive. A condition of type 0 that names no judge behaves as if the result were true: wanting
// true holds, wanting false fails. Naming a judge that was never evaluated throws instead.
INSTANTIATE_TEST_SUITE_P(
    Judges, ExecuteTargetJudgeTest,
    ::testing::Values(
        ExecuteCase{"EarlierTrueWantedTrue", EarlierResult(0, true), true, {}, true, true},
        ExecuteCase{"EarlierTrueWantedFalse", EarlierResult(0, false), true, {}, true, false},
        ExecuteCase{"EarlierFalseWantedFalse", EarlierResult(0, false), false, {}, true, true},
        ExecuteCase{
            "NoEarlierJudgeCountsAsTrue", {{"m_judgeType", 0}, {"m_boolean", true}}, {}, {}, true, true},
        ExecuteCase{
            "NoEarlierJudgeWantedFalse", {{"m_judgeType", 0}, {"m_boolean", false}}, {}, {}, true, false},
        ExecuteCase{"Greater", Comparison(1, 3, 2), {}, {}, true, true},
        ExecuteCase{"NotGreater", Comparison(1, 2, 3), {}, {}, true, false},
        ExecuteCase{"LessEqualsOnEqual", Comparison(1, 2, 2, kLessEquals), {}, {}, true, true},
        ExecuteCase{"CritWantedAfterCrit", Crit(true), {}, true, true, true},
        ExecuteCase{"CritWantedAfterPlainHit", Crit(true), {}, false, true, false},
        ExecuteCase{"NoCritWantedAfterPlainHit", Crit(false), {}, false, true, true},
        ExecuteCase{"NoCritWantedBeforeTheStepRan", Crit(false), {}, {}, true, true},
        ExecuteCase{"CritWantedBeforeTheStepRan", Crit(true), {}, {}, true, false},
        ExecuteCase{"AliveWantedAlive", TargetAlive(true), {}, {}, true, true},
        ExecuteCase{"AliveWantedDead", TargetAlive(true), {}, {}, false, false},
        ExecuteCase{"DeadWantedDead", TargetAlive(false), {}, {}, false, true}),
    quor::test::ByName());

INSTANTIATE_TEST_SUITE_P(
    Judges, ExecuteListJudgeTest,
    ::testing::Values(
        ExecuteCase{"EarlierTrueWantedTrue", EarlierResult(0, true), true, {}, true, true},
        ExecuteCase{"EarlierTrueWantedFalse", EarlierResult(0, false), true, {}, true, false},
        ExecuteCase{"EarlierFalseWantedFalse", EarlierResult(0, false), false, {}, true, true},
        ExecuteCase{
            "NoEarlierJudgeCountsAsTrue", {{"m_judgeType", 0}, {"m_boolean", true}}, {}, {}, true, true},
        ExecuteCase{"Greater", Comparison(1, 3, 2), {}, {}, true, true},
        ExecuteCase{"NotGreater", Comparison(1, 2, 3), {}, {}, true, false}),
    quor::test::ByName());

TEST_F(JudgeTest, AnEarlierJudgeTheSourceNeverEvaluatedIsAnError) {
    auto judge = Package<Data_Judge_Execute_List>(
        JudgeJson("Data_Judge_Execute_List", Json::array({EarlierResult(0, true)})), {"earlier"});
    EXPECT_EQ(ErrorOf([&] { judge->GetResult(*source_, info_); }),
              "The judge result cannot find,the judge asset is earlier.");
    // The result is now remembered, but by the target. The judge still throws, since it looks only
    // in the memory of the unit passed as source.
    Hub(target_).ToMemoryJudge(Record("earlier"), true);
    EXPECT_THROW(judge->GetResult(*source_, info_), NotImplementedError)
        << "another unit's memory does not answer for the source";
}

TEST_F(JudgeTest, WithoutATargetTheTargetIsNotAlive) {
    // A missing target is treated like a dead one, so wanting "not alive" holds with a null
    // target.
    auto judge = FromJson<Data_Judge_Execute_Target>(
        JudgeJson("Data_Judge_Execute_Target", Json::array({TargetAlive(false)})));
    EXPECT_TRUE(judge->GetResult(*source_, nullptr, info_));
}

// The filter conditions of both kinds ask the filter for (source, target): "onlySelf" switches the identity
// rules on and so accepts only the source itself. No filter asks nothing and passes.
TEST_F(JudgeTest, ConditionsOnTheTargetFilterTakeTheFiltersAnswer) {
    struct Case {
        const char* name;
        const char* filter;
        int target;  // 0 the source, 1 the other unit, 2 none
        bool wanted;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"the source passes", "onlySelf", 0, true, true},
        {"another unit fails", "onlySelf", 1, true, false},
        {"another unit is wanted to fail", "onlySelf", 1, false, true},
        {"no target fails", "onlySelf", 2, true, false},
        {"no filter passes", "", 1, true, true},
        {"no filter passes without a target", "", 2, true, true},
        {"no filter is not a failure", "", 1, false, false},
    };
    auto targetOf = [&](int which) -> Controller_Base* {
        return which == 0 ? source_ : which == 1 ? target_ : nullptr;
    };
    for (const Case& c : cases) {
        // The two kinds express the same question differently. The execute judge uses code 4 and
        // takes the wanted answer from m_boolean; the simple judge uses code 1 and
        // m_boolean_checkTarget. Every case goes through both and must give the same result.
        const Json onTargetCondition = {
            {"m_judgeType", 4}, {"m_data_check_target", c.filter}, {"m_boolean", c.wanted}};
        const Json simpleCondition = {
            {"m_judgeType", 1}, {"m_data_check_target", c.filter}, {"m_boolean_checkTarget", c.wanted}};
        // Each case gets a package of its own because the filter named in the two judges changes
        // from case to case.
        quor::test::PackageBuilder builder;
        builder.Data("onlySelf", {{"$type", "Data_Check_Target"}, {"m_noCheckIdentity", false}});
        builder.Data("onTarget", JudgeJson("Data_Judge_Execute_Target", Json::array({onTargetCondition})));
        builder.Data("simple", JudgeJson("Data_Judge_Simple", Json::array({simpleCondition})));
        auto package = builder.Open();
        engine::AssetPackage::SetDefault(package.get());
        auto onTarget = package->Load<Data_Judge_Execute_Target>("onTarget");
        auto simple = package->Load<Data_Judge_Simple>("simple");
        EXPECT_EQ(onTarget->GetResult(*source_, targetOf(c.target), info_), c.expected) << c.name;
        EXPECT_EQ(simple->GetResult(*source_, targetOf(c.target), info_), c.expected) << c.name;
        // The package is destroyed at the end of this iteration, so the default must let go of it
        // first. TearDown later restores the default from before the test.
        engine::AssetPackage::SetDefault(nullptr);
    }
}

// A filter field naming an asset of another class is a data error that names the field and the asset.
TEST_F(JudgeTest, AFilterThatIsNotATargetFilterIsAnErrorNamingTheField) {
    const Json filter = {{"m_judgeType", 4}, {"m_data_check_target", "notAFilter"}, {"m_boolean", true}};
    // Package adds "notAFilter" as an ordinary Data_Judge_Simple, so the asset exists and only its
    // class is wrong. The judge itself loads without error; the mismatch appears when GetResult
    // asks for the filter.
    auto judge = Package<Data_Judge_Execute_Target>(
        JudgeJson("Data_Judge_Execute_Target", Json::array({filter})), {"notAFilter"});
    try {
        judge->GetResult(*source_, target_, info_);
        // Reached only if GetResult returns. Without it the test would pass when nothing is
        // thrown, since the checks are all in the handler.
        ADD_FAILURE() << "no error";
    } catch (const engine::AssetError& e) {
        EXPECT_EQ(e.subject(), "notAFilter");
        EXPECT_NE(e.reason().find("m_data_check_target"), std::string::npos) << e.what();
        EXPECT_NE(e.reason().find("Data_Judge_Simple"), std::string::npos) << e.what();
    }
}

TEST_F(JudgeTest, AnUnknownConditionTypeIsAnErrorInEveryKind) {
    const std::string expected = "<GetResult> error,reason:judge type cannot match,the type is 9.";
    // Code 9 belongs to no kind. Reading accepts the number, and only evaluation rejects it, with
    // the same message in all four kinds.
    const Json unknown = Json::array({{{"m_judgeType", 9}}});
    auto list = FromJson<Data_Judge_Execute_List>(JudgeJson("Data_Judge_Execute_List", unknown));
    auto onTarget = FromJson<Data_Judge_Execute_Target>(JudgeJson("Data_Judge_Execute_Target", unknown));
    auto simple = FromJson<Data_Judge_Simple>(JudgeJson("Data_Judge_Simple", unknown));
    auto combo = FromJson<Data_Judge_SkillCombo>(JudgeJson("Data_Judge_SkillCombo", unknown));
    EXPECT_EQ(ErrorOf([&] { list->GetResult(*source_, info_); }), expected);
    EXPECT_EQ(ErrorOf([&] { onTarget->GetResult(*source_, target_, info_); }), expected);
    EXPECT_EQ(ErrorOf([&] { simple->GetResult(*source_, target_, info_); }), expected);
    EXPECT_EQ(ErrorOf([&] { combo->GetResult(*source_); }), expected);
}

// ---- reading ----

TEST_F(JudgeTest, AJudgeReadsItsFieldsWithTheirDefaults) {
    // The first condition sets some fields and the second is an empty object, so the second shows
    // the defaults. No package is opened here, so the reference to "step" is checked by its
    // location alone.
    auto judge = FromJson<Data_Judge_Execute_Target>(
        {{"$type", "Data_Judge_Execute_Target"},
         {"m_judgeResultCalculateSymbol", kAnd},
         {"m_execute_onlyJudgeIsTrue", true},
         {"m_list_judge", {{{"m_judgeType", 2}, {"m_data_execute", "step"}}, Json::object()}}});
    EXPECT_EQ(judge->m_judgeResultCalculateSymbol, Data_Judge_Base::JudgeResultCalculateSymbol::且);
    EXPECT_TRUE(judge->m_execute_onlyJudgeIsTrue);
    // An ASSERT, because the lines below index the list and must not run if it is shorter.
    ASSERT_EQ(judge->m_list_judge.size(), 2u);
    EXPECT_EQ(judge->m_list_judge[0].m_judgeType, Data_Judge_Execute_Target::Judge::JudgeType::伤害暴击);
    EXPECT_EQ(judge->m_list_judge[0].m_data_execute.location(), "step");
    const auto& fresh = judge->m_list_judge[1];
    EXPECT_EQ(fresh.m_judgeType, Data_Judge_Execute_Target::Judge::JudgeType::判断结果);
    EXPECT_EQ(fresh.m_compareSymbol, Quor::Data::ValueComparer::ComparisonSymbol::Greater);
    EXPECT_FALSE(fresh.m_boolean);
    EXPECT_TRUE(judge->m_container_execute.empty());

    auto combo = FromJson<Data_Judge_SkillCombo>(
        {{"$type", "Data_Judge_SkillCombo"}, {"m_list_judge", {{{"m_judgeTarget", 1}}, Json::object()}}});
    EXPECT_EQ(combo->m_judgeResultCalculateSymbol, Data_Judge_Base::JudgeResultCalculateSymbol::或);
    EXPECT_EQ(combo->m_list_judge[0].m_judgeTarget, Data_Judge_SkillCombo::Judge::JudgeTarget::玩家);
    EXPECT_EQ(combo->m_list_judge[1].m_judgeTarget, Data_Judge_SkillCombo::Judge::JudgeTarget::自身);
    // The default of this flag is true, unlike m_boolean of the execute judge's condition above,
    // which starts false.
    EXPECT_TRUE(combo->m_list_judge[1].m_boolean_checkTarget);
}

struct BadRecordCase {
    std::string name;
    Json json;
    // The path expected inside the error text. It includes list indexes and nested fields, such as
    // m_list_judge[1].m_container_formula1.m_simpleValue for a bad value in the second condition.
    std::string field;
};
void PrintTo(const BadRecordCase& c, std::ostream* os) {
    *os << c.json.dump();
}

// Reading needs no units, so this fixture skips the actor setup and registers the types in a
// registry of its own, leaving the global one alone.
class BadJudgeRecordTest : public ::testing::TestWithParam<BadRecordCase> {
  protected:
    void SetUp() override { Quor::CombatSetup::Register(registry_); }
    engine::TypeRegistry registry_;
};

TEST_P(BadJudgeRecordTest, NamesTheField) {
    const std::string error =
        ErrorOf([&] { engine::DataAsset::FromJson(GetParam().json, "judge", "judge", registry_); });
    // If the bad record were accepted, ErrorOf would return "no error", which contains none of the
    // field names, and the search would fail as intended.
    EXPECT_NE(error.find(GetParam().field), std::string::npos) << error;
}

// Each record has one bad field: text where a code or number belongs, a number where a reference
// or a boolean belongs, or a code out of range. A target code of 300 is refused while reading,
// whereas code 3 in ComboConditionsTestTheirOwnTargets is read and fails only on evaluation.
INSTANTIATE_TEST_SUITE_P(
    Judges, BadJudgeRecordTest,
    ::testing::Values(
        BadRecordCase{"Symbol",
                      {{"$type", "Data_Judge_Simple"}, {"m_judgeResultCalculateSymbol", "且"}},
                      "m_judgeResultCalculateSymbol"},
        BadRecordCase{"CompareSymbol",
                      {{"$type", "Data_Judge_Simple"}, {"m_list_judge", {{{"m_compareSymbol", "big"}}}}},
                      "m_list_judge[0].m_compareSymbol"},
        BadRecordCase{
            "Formula",
            {{"$type", "Data_Judge_Execute_List"},
             {"m_list_judge", {Json::object(), {{"m_container_formula1", {{"m_simpleValue", "x"}}}}}}},
            "m_list_judge[1].m_container_formula1.m_simpleValue"},
        BadRecordCase{"EarlierJudge",
                      {{"$type", "Data_Judge_Execute_Target"}, {"m_list_judge", {{{"m_data_judge", 5}}}}},
                      "m_list_judge[0].m_data_judge"},
        BadRecordCase{"OnlyWhenTrue",
                      {{"$type", "Data_Judge_Execute_Target"}, {"m_execute_onlyJudgeIsTrue", 1}},
                      "m_execute_onlyJudgeIsTrue"},
        BadRecordCase{"ComboTarget",
                      {{"$type", "Data_Judge_SkillCombo"}, {"m_list_judge", {{{"m_judgeTarget", 300}}}}},
                      "m_list_judge[0].m_judgeTarget"}),
    quor::test::ByName());

// ---- the conditions with distances: units with bodies in a running battle ----

class DistanceJudgeTest : public actortest::ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        Quor::CombatSetup::Register();
        UseDefaultPackage();
        // The battle is started before the units are spawned, so that they become active inside a
        // running battle.
        Quor::BattleHelper::Start(Quor::BattleScene::试炼秘境, 1);
        owner_ = Spawn({0, 0});
        target_ = Spawn({1.5f, 0});
    }
    void TearDown() override {
        // The boss instance and the player config are static and would outlast the test. Clearing
        // them keeps a later test, such as one expecting no boss, from meeting the leftovers of
        // this one.
        Quor::Controller_Boss::set_Instance(nullptr);
        Quor::Data::Data_Config_PlayerActor::ResetInstance();
        ActorTest::TearDown();
    }
    Quor::Controller_Monster* Spawn(engine::Vector2 at) {
        auto* monster = Quor::Tools::BundlePool::Get<Quor::Controller_Monster>();
        // Takes the first monster record, so the default package must provide at least one;
        // front() on an empty list is undefined.
        monster->set_Data_Actor(Quor::ActorSetup::m_list_allMonster()->front());
        monster->Active(at);
        // Set after Active so that 1 is the radius in force when the judges measure. The expected
        // distances in the tests depend on it.
        monster->m_actorBody->set_Radius(1);
        return monster;
    }

    ExecuteInfo::Info info_;
    Quor::Controller_Monster* owner_ = nullptr;
    Quor::Controller_Monster* target_ = nullptr;
};

// The limit goes in the first formula. The 1000 in the second exposes a judge that reads the wrong
// one: "centre not within 1" would then compare 1.5 with 1000 and hold.
Json Distance(int distanceType, int symbol, float limit) {
    return {{"m_judgeType", 2},
            {"m_distanceType", distanceType},
            {"m_compareSymbol", symbol},
            {"m_container_formula1", Constant(limit)},
            {"m_container_formula2", Constant(1000)}};
}

// Units 1.5 apart, each of radius 1: centre 1.5, less one radius 0.5, edge −0.5.
TEST_F(DistanceJudgeTest, SimpleConditionsHoldWhenTheirComparisonDoes) {
    struct Case {
        const char* name;
        Json condition;
        bool expected;
    };
    // Distance types 0 to 3 are centre, less the owner's radius, less the target's, and less both.
    // The edge cases prove that a negative limit becomes 0: -0.5 <= 0 holds where -0.5 <= -5 would
    // not, and -0.5 > 0 fails where -0.5 > -5 would hold.
    const std::vector<Case> cases = {
        {"centre within 2", Distance(0, kLessEquals, 2), true},
        {"centre not within 1", Distance(0, kLessEquals, 1), false},
        {"less own radius within 0.5", Distance(1, kLessEquals, 0.5f), true},
        {"less target radius beyond 0.4", Distance(2, kGreater, 0.4f), true},
        {"centre with a negative limit compares with 0", Distance(0, kLessEquals, -5), false},
        {"edge with a negative limit compares with 0", Distance(3, kLessEquals, -5), true},
        {"edge is not beyond a negative limit", Distance(3, kGreater, -5), false},
        {"comparison holds", Comparison(0, 3, 2), true},
        {"comparison fails", Comparison(0, 2, 3), false},
    };
    for (const Case& c : cases) {
        auto judge = FromJson<Data_Judge_Simple>(JudgeJson("Data_Judge_Simple", Json::array({c.condition})));
        EXPECT_EQ(judge->GetResult(*owner_, target_, info_), c.expected) << c.name;
    }
    auto distance = FromJson<Data_Judge_Simple>(
        JudgeJson("Data_Judge_Simple", Json::array({Distance(0, kLessEquals, 2)})));
    EXPECT_FALSE(distance->GetResult(*owner_, nullptr, info_)) << "no target, no distance";
}

// The remaining health of the target (or of the owner, when the operand names it) against 0, with the
// target out of play and so at 0 health: the kinds that know a target hand it to the formulas.
TEST_F(DistanceJudgeTest, ComparisonsReadTheTargetUnlessTheOperandNamesTheOwner) {
    target_->set_Alive(false);
    // Builds a computed operand: one formula with one item that reads a unit's property. The
    // item's m_boolean picks the unit, true for the owner and false for the target.
    auto health = [](bool ofOwner) {
        return Json{
            {"m_simpleMode", false},
            {"m_list_formula",
             {{{"m_list_item", {{{"m_valueType", 0}, {"m_propertyType", 0}, {"m_boolean", ofOwner}}}}}}}};
    };
    // The expected result equals ofOwner: the target's health gives 0 > 0, which is false, while
    // the living owner's health is above 0.
    for (bool ofOwner : {false, true}) {
        const Json condition = {{"m_judgeType", 0},
                                {"m_container_formula1", health(ofOwner)},
                                {"m_container_formula2", Constant(0)},
                                {"m_compareSymbol", kGreater}};
        auto simple = FromJson<Data_Judge_Simple>(JudgeJson("Data_Judge_Simple", Json::array({condition})));
        EXPECT_EQ(simple->GetResult(*owner_, target_, info_), ofOwner) << "owner's health: " << ofOwner;
        Json onTargetCondition = condition;
        // The same comparison has code 1 in this kind, so only the type changes in the copy.
        onTargetCondition["m_judgeType"] = 1;
        auto onTarget = FromJson<Data_Judge_Execute_Target>(
            JudgeJson("Data_Judge_Execute_Target", Json::array({onTargetCondition})));
        EXPECT_EQ(onTarget->GetResult(*owner_, target_, info_), ofOwner) << "owner's health: " << ofOwner;
    }
}

// Each combo condition measures from the owner to its own target: itself, the player's unit, the boss.
TEST_F(DistanceJudgeTest, ComboConditionsTestTheirOwnTargets) {
    Quor::Controller_LocalPlayer* player = Quor::Controller_LocalPlayer::Instance();
    // Puts the player 3 away from the owner at the origin, so a limit of 4 holds and a limit of 2
    // does not.
    player->Active({3, 0});
    struct Case {
        const char* name;
        int judgeTarget;
        Json condition;
        bool expected;
    };
    // The "no boss" case asks for a distance greater than 0, which a boss anywhere but on the
    // owner would satisfy, so false shows that a missing target fails the condition. The table
    // must therefore run before the boss is activated below.
    const std::vector<Case> cases = {
        {"itself at no distance", 0, Distance(0, kLessEquals, 0), true},
        {"player within 4", 1, Distance(0, kLessEquals, 4), true},
        {"player not within 2", 1, Distance(0, kLessEquals, 2), false},
        {"no boss", 2, Distance(0, kGreater, 0), false},
    };
    for (const Case& c : cases) {
        Json condition = c.condition;
        condition["m_judgeTarget"] = c.judgeTarget;
        auto judge =
            FromJson<Data_Judge_SkillCombo>(JudgeJson("Data_Judge_SkillCombo", Json::array({condition})));
        // Only the owner is passed in; the unit to measure to comes from each condition's
        // m_judgeTarget.
        EXPECT_EQ(judge->GetResult(*owner_), c.expected) << c.name;
    }
    auto* boss = Quor::Tools::BundlePool::Get<Quor::Controller_Boss>();
    boss->set_Data_Actor(Quor::ActorSetup::m_list_allBoss()->front());
    boss->Active({0, -5});
    // The boss stands 5 below the owner, so it is within 6 but not within 4.
    for (const auto& [limit, expected] : {std::pair{6.0f, true}, std::pair{4.0f, false}}) {
        Json toBoss = Distance(0, kLessEquals, limit);
        toBoss["m_judgeTarget"] = 2;
        auto judge =
            FromJson<Data_Judge_SkillCombo>(JudgeJson("Data_Judge_SkillCombo", Json::array({toBoss})));
        EXPECT_EQ(judge->GetResult(*owner_), expected) << "boss within " << limit;
    }
    Json unknown = Distance(0, kLessEquals, 2);
    // Targets 0 to 2 are the known ones. Code 3 still gets through reading, so the judge is built
    // outside the EXPECT_THROW and only GetResult may throw.
    unknown["m_judgeTarget"] = 3;
    auto toUnknown =
        FromJson<Data_Judge_SkillCombo>(JudgeJson("Data_Judge_SkillCombo", Json::array({unknown})));
    EXPECT_THROW(toUnknown->GetResult(*owner_), NotImplementedError);
}

}  // namespace
