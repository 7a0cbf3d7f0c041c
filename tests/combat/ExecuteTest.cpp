// The execute pipeline: the order and timing of a list's steps and of a step's repeats, the source's death
// and a target's new life between repeats, the list dispatch's order and remembered targets, filtered
// steps, the taunt rule, the conditions before and during a run, reading the records, and the weighted
// random list.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "actor/components/ActorHandler_State.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/ActorHandle.h"
#include "combat/execute/Container_Execute.h"
#include "combat/execute/Container_RandomExecute.h"
#include "combat/execute/Data_Execute_Base.h"
#include "combat/execute/ExecuteHelper.h"
#include "combat/judges/Data_Judge_Execute_List.h"
#include "combat/judges/Data_Judge_Execute_Target.h"
#include "combat/seams/ActorToCombatImpl.h"
#include "combat/seams/CombatToBattle.h"
#include "combat/search/Data_Search_Target.h"
#include "combat/search/Data_Search_Targets.h"
#include "combat/setup/CombatSetup.h"
#include "combat/steps/Data_Execute_Damage.h"
#include "combat/steps/Data_Execute_Recover.h"
#include "data/records/InlineObject.h"
#include "data/records/NotImplementedError.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/tools/TempList.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

using actortest::TestUnit;
using Quor::ActorHandle;
using Quor::ActorHelper;
using Quor::Container_Execute;
using Quor::Container_RandomExecute;
using Quor::Controller_Base;
using Quor::Data_Execute_Base;
using Quor::ExecuteHelper;
using Quor::ExecuteInfo;
using Json = nlohmann::json;
using Team = ActorHelper::ActorTeam;

constexpr int kSearch = 0;
constexpr int kInput = 1;
constexpr int kCheckInput = 2;
constexpr double kFrame = 1.0 / 60.0;

// What one run of a recording step saw.
struct StepRun {
    std::string step;
    Controller_Base* source;
    Controller_Base* target;
    std::uint64_t frame;
    double time;
    engine::Vector2 memoryPosition;
    std::optional<float> number;  // the record's m_float
};

// Everything the recording steps and the frame marker wrote, in order; a run is written as
// "<step> <target or -> " and a frame's late update as "late".
struct Journal {
    std::vector<StepRun> runs;
    std::vector<std::string> lines;
    // Called inside each run, after it is recorded (a run that kills its source, changes the record...).
    std::function<void(const StepRun&, ExecuteInfo::Info&)> onRun;

    void Record(const Data_Execute_Base& step, Controller_Base& source, Controller_Base* target,
                ExecuteInfo::Info& info) {
        StepRun run{
            step.location(),       &source,     target, engine::Time::frameCount(), engine::Time::time(),
            info.m_memoryPosition, info.m_float};
        runs.push_back(run);
        lines.push_back(run.step + " " + (target != nullptr ? target->gameObject()->name() : "-"));
        if (onRun) onRun(run, info);
    }
};
Journal* g_journal = nullptr;

// The count and interval of the recording kinds, set in their data.
template <class Base>
class Recording : public Base {
  public:
    void Read(engine::JsonReader& r) override {
        Base::Read(r);
        r.Field("m_count", m_count);
        r.Field("m_interval", m_interval);
    }
    void Do(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) const override {
        g_journal->Record(*this, source, target, info);
    }
    std::int32_t Get_ExecuteCount(Controller_Base&, Controller_Base*, ExecuteInfo::Info&) const override {
        return m_count;
    }
    float Get_ExecuteInterval() const override { return m_interval; }

    std::int32_t m_count = 1;
    float m_interval = Data_Execute_Base::EXECUTE_INTERVAL_MIN;
};

// A step of no kind the taunt rule knows, and the damage and healing kinds as the rule sees them.
class RecordStep : public Recording<Data_Execute_Base> {};
class RecordDamage : public Recording<Quor::Data_Execute_Damage> {};
class RecordRecover : public Recording<Quor::Data_Execute_Recover> {};

// Writes "late" in each frame's late update, so a run written after it ran at the end of the frame.
class FrameMarker : public engine::Component {
  public:
    void LateUpdate() override { g_journal->lines.push_back("late"); }
};

Json StepJson(int searchType = kInput, int count = 1, float interval = 0.1f,
              const std::string& type = "RecordStep") {
    return {{"$type", type},
            {"m_searchType", searchType},
            {"m_inputOwner", false},
            {"m_count", count},
            {"m_interval", interval}};
}

Json Constant(float value) {
    return {{"m_simpleMode", true}, {"m_simpleValue", value}};
}

// A condition of one value comparison `left > right`.
Json ComparisonJudge(const std::string& type, float left, float right, bool onlyJudgeIsTrue) {
    return {{"$type", type},
            {"m_execute_onlyJudgeIsTrue", onlyJudgeIsTrue},
            {"m_list_judge", Json::array({{{"m_judgeType", 1},
                                           {"m_container_formula1", Constant(left)},
                                           {"m_container_formula2", Constant(right)},
                                           {"m_compareSymbol", 0}}})}};
}

// A per-run condition "the target is alive" (or "is not alive" with `alive` false).
Json AliveJudge(bool alive, bool onlyJudgeIsTrue, const Json& container = nullptr) {
    Json judge = {{"$type", "Data_Judge_Execute_Target"},
                  {"m_execute_onlyJudgeIsTrue", onlyJudgeIsTrue},
                  {"m_list_judge", Json::array({{{"m_judgeType", 3}, {"m_boolean", alive}}})}};
    if (!container.is_null()) judge["m_container_execute"] = container;
    return judge;
}

// Units S (the source, team A) and A, B, C (team B) alive at their own places, the recording kinds
// registered, and the steps and conditions of each test in a package of its own.
class ExecuteTest : public actortest::ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        Quor::CombatSetup::Register();
        engine::TypeRegistry::Global().Register<RecordStep>("RecordStep");
        engine::TypeRegistry::Global().Register<RecordDamage>("RecordDamage");
        engine::TypeRegistry::Global().Register<RecordRecover>("RecordRecover");
        g_journal = &journal_;
        previousDefault_ = engine::AssetPackage::Default();
        source = MakeUnit("S", Controller_Base::ActorType::Summoned, Team::TeamA);
        a = MakeUnit("A");
        b = MakeUnit("B");
        c = MakeUnit("C");
        source->Active({0, 0});
        a->Active({1, 0});
        b->Active({2, 0});
        c->Active({3, 0});
    }
    void TearDown() override {
        engine::AssetPackage::SetDefault(previousDefault_);
        g_journal = nullptr;
        ActorTest::TearDown();
    }

    // Adds a record to the package (opened by the first Info or Load).
    void Add(const std::string& location, const Json& json) { builder_.Data(location, json); }

    // A run record of the skill kind whose list holds the named steps in order.
    ExecuteInfo::Info& Info(const std::vector<std::string>& steps) {
        Open();
        auto list = std::make_unique<Container_Execute>();
        for (const std::string& step : steps) list->m_list_execute.emplace_back(step);
        info_.m_container_execute = list.get();
        lists_.push_back(std::move(list));
        return info_;
    }
    template <class T = Quor::Data::SoDataBase>
    std::shared_ptr<T> Load(const std::string& location) {
        Open();
        return package_->Load<T>(location);
    }
    ExecuteInfo::ExecuteResult& Memory(Controller_Base* unit, const std::string& step) {
        return unit->m_actorHandler_event->Get_MemoryExecute(Load(step).get());
    }
    std::vector<std::string> Targets(Controller_Base* unit, const std::string& step) {
        std::vector<std::string> names;
        for (const ActorHandle& target : Memory(unit, step).m_list_target)
            names.push_back(target.Unit() != nullptr ? target.Unit()->gameObject()->name() : "?");
        return names;
    }
    // Frames until `seconds` of scaled time have passed since `since`.
    void FramesUntil(double since, double seconds) {
        while (engine::Time::time() - since < seconds - 1e-9) engine_->Frame();
    }

    Journal journal_;
    TestUnit* source = nullptr;
    TestUnit* a = nullptr;
    TestUnit* b = nullptr;
    TestUnit* c = nullptr;

  private:
    void Open() {
        if (package_) return;
        package_ = builder_.Open();
        engine::AssetPackage::SetDefault(package_.get());
    }

    ExecuteInfo::Info info_{ExecuteInfo::Info::ExecuteType::FromCommonSkill};
    std::vector<std::unique_ptr<Container_Execute>> lists_;
    quor::test::PackageBuilder builder_;
    std::unique_ptr<engine::AssetPackage> package_;
    engine::AssetPackage* previousDefault_ = nullptr;
};

// ---- order and timing ----

TEST_F(ExecuteTest, RepeatsAreScheduledOnTheSourceWhileTheNextStepsRunAtOnce) {
    Add("repeat", StepJson(kInput, 3, 0.5f));
    Add("second", StepJson());
    Add("third", StepJson());
    ExecuteInfo::Info& info = Info({"repeat", "second", "third"});
    info.m_float = 4;
    const double start = engine::Time::time();
    ExecuteHelper::Auto(*source, a, info);

    // Count 1 runs inside the call; the repeats wait one interval before each run.
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"second A", "third A"}));
    info.m_float = 9;  // the dispatch ran on its own copy of the record
    FramesUntil(start, 2.0);
    ASSERT_EQ(journal_.runs.size(), 5u);
    for (int k = 1; k <= 3; ++k) {
        const StepRun& run = journal_.runs[1 + static_cast<std::size_t>(k)];
        EXPECT_EQ(run.step, "repeat");
        EXPECT_EQ(run.target, a);
        EXPECT_EQ(run.number, std::optional<float>(4));
        // Each wait starts when the run before it ended: at most one frame late per run.
        EXPECT_GE(run.time - start, 0.5 * k - 1e-6) << "run " << k;
        EXPECT_LE(run.time - start, 0.5 * k + k * kFrame + 1e-6) << "run " << k;
    }
    EXPECT_EQ(Targets(source, "repeat"), (std::vector<std::string>{"A"}));
}

TEST_F(ExecuteTest, AZeroIntervalRunsAtTheEndOfEachFrame) {
    Add("twice", StepJson(kInput, 2, 0));
    engine::GameObject::Create("marker")->AddComponent<FrameMarker>();
    ExecuteHelper::Auto(*source, b, Info({"twice"}));
    EXPECT_TRUE(journal_.lines.empty());
    Frames(3);
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"late", "twice B", "late", "twice B", "late"}));
    ASSERT_EQ(journal_.runs.size(), 2u);
    EXPECT_EQ(journal_.runs[1].frame, journal_.runs[0].frame + 1);
}

TEST_F(ExecuteTest, AListIsVisitedFromTheLastTargetAndRemembersEveryTarget) {
    // B is not alive, and a condition that wants a live target refuses its run.
    b->m_actorHandler_event->ToRecycle();
    Add("alive", AliveJudge(true, true));
    Json step = StepJson();
    step["m_list_judge_execute_target_before"] = {"alive"};
    Add("hit", step);
    ExecuteHelper::Auto(*source, std::vector<Controller_Base*>{a, b, c}, Info({"hit"}));
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"hit C", "hit A"}));
    EXPECT_EQ(Targets(source, "hit"), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Memory(source, "hit").Get_TargetsCount(), 3);

    // An empty list empties the remembered targets and runs nothing.
    ExecuteHelper::Auto(*source, std::vector<Controller_Base*>{}, Info({"hit"}));
    EXPECT_EQ(Memory(source, "hit").Get_TargetsCount(), 0);
    EXPECT_EQ(journal_.runs.size(), 2u);
}

TEST_F(ExecuteTest, ARememberedResultListsItsTargetsAndCountsThoseACheckAccepts) {
    ExecuteInfo::ExecuteResult result;
    result.Set_Targets({c, a, b});
    auto names = [&result] {
        std::vector<std::string> out;
        for (const ActorHandle& target : result.m_list_target)
            out.push_back(target.Unit() != nullptr ? target.Unit()->gameObject()->name() : "?");
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"C", "A", "B"})) << "in the list's order";

    // Every listed target is offered to the check: one whose life ended, and one whose object is gone (as
    // null).
    b->m_actorHandler_event->ToRecycle();
    engine::GameObject::Destroy(c->gameObject());
    Frames(1);
    EXPECT_EQ(result.Get_TargetsCount(), 3);
    EXPECT_EQ(result.Get_TargetsCount([](Controller_Base*) { return true; }), 3);
    EXPECT_EQ(result.Get_TargetsCount([](Controller_Base* unit) { return unit != nullptr && unit->Alive(); }),
              1);
    EXPECT_EQ(result.Get_TargetsCount([](Controller_Base* unit) { return unit == nullptr; }), 1);

    result.Set_Target(a);
    EXPECT_EQ(names(), (std::vector<std::string>{"A"}));
    result.Set_Target(nullptr);
    EXPECT_EQ(result.Get_TargetsCount(), 0) << "no target empties the list";
    result.Set_Targets({a, b});
    result.Set_Targets({});
    EXPECT_TRUE(result.m_list_target.empty());
}

TEST_F(ExecuteTest, TheListItselfMayChangeWhileItIsVisited) {
    Add("hit", StepJson());
    // Each run takes the first unit out of the caller's list (a kill that leaves a halo's live list).
    std::vector<Controller_Base*> live{a, b, c};
    journal_.onRun = [&live](const StepRun&, ExecuteInfo::Info&) { live.erase(live.begin()); };
    ExecuteHelper::Auto(*source, live, Info({"hit"}));
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"hit C", "hit B", "hit A"}));
    EXPECT_TRUE(live.empty());
}

// ---- lives ----

TEST_F(ExecuteTest, TheSourcesDeathEndsItsRemainingRuns) {
    // Scheduled: both targets ran once when the source dies; nothing runs after.
    Add("repeat", StepJson(kInput, 3, 0.5f));
    Add("once", StepJson());
    const double start = engine::Time::time();
    ExecuteHelper::Auto(*source, std::vector<Controller_Base*>{a, b}, Info({"repeat"}));
    FramesUntil(start, 0.5 + kFrame);
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"repeat B", "repeat A"}));
    source->m_actorHandler_event->ToDeath();
    FramesUntil(start, 2.0);
    EXPECT_EQ(journal_.runs.size(), 2u);

    // At once: a source that dies in the run on C stops the visit; a dead source runs nothing at all.
    source->Active({0, 0});
    journal_.lines.clear();
    journal_.onRun = [this](const StepRun&, ExecuteInfo::Info&) { source->m_actorHandler_event->ToDeath(); };
    ExecuteHelper::Auto(*source, std::vector<Controller_Base*>{a, b, c}, Info({"once"}));
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"once C"}));
    ExecuteHelper::Auto(*source, a, Info({"once"}));
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"once C"}));
}

TEST_F(ExecuteTest, ARepeatWhoseTargetLivesAgainReachesNoTarget) {
    Add("repeat", StepJson(kInput, 3, 0.5f));
    const double start = engine::Time::time();
    ExecuteHelper::Auto(*source, a, Info({"repeat"}));
    FramesUntil(start, 0.5 + kFrame);
    // A leaves play and its object is taken for a new life before the next runs.
    a->m_actorHandler_event->ToRecycle();
    a->Active({1, 0});
    ASSERT_TRUE(a->Alive());
    FramesUntil(start, 2.0);
    ASSERT_EQ(journal_.runs.size(), 3u);
    EXPECT_EQ(journal_.runs[0].target, a);
    EXPECT_EQ(journal_.runs[1].target, nullptr);
    EXPECT_EQ(journal_.runs[2].target, nullptr);
}

// ---- searched steps ----

// The spawn registry as the searches see it: the four units in play.
class FakeCombatToBattle : public Quor::CombatToBattle {
  public:
    const std::vector<Controller_Base*>& AllActors() override { return actors; }
    const std::vector<Quor::GeneraterHandler_Custom*>& AllGeneraters() override { return generaters; }

    std::vector<Controller_Base*> actors;
    std::vector<Quor::GeneraterHandler_Custom*> generaters;
};

TEST_F(ExecuteTest, ASearchedStepRunsOnWhatItsSearchFinds) {
    FakeCombatToBattle battle;
    battle.actors = {source, a, b, c};
    Quor::ScopedSeam<Quor::CombatToBattle> installed(&battle);
    const Json unlimited = {{"m_valueType", 2}, {"m_customValue", 0}};
    // One unit, measured from the passed target, of any faction; and every unit of the field.
    Add("nearTarget", {{"$type", "Data_Search_Target"},
                       {"m_startPoint", 2},
                       {"m_faction", 2},
                       {"m_commonValue_distance", unlimited}});
    Add("everyone", {{"$type", "Data_Search_Targets"},
                     {"m_searchWay", 1},
                     {"m_faction", 2},
                     {"m_limitRandom", false},
                     {"m_commonValue_searchCountLimit", unlimited}});
    Add("generaterSearch", {{"$type", "Data_Search_Generater_Target"}});
    Json one = StepJson(kSearch);
    one["m_data_search"] = "nearTarget";
    Add("one", one);
    Json all = StepJson(kSearch);
    all["m_data_search"] = "everyone";
    Add("all", all);
    Json other = StepJson(kSearch);
    other["m_data_search"] = "generaterSearch";
    Add("other", other);

    ExecuteInfo::Info& info = Info({"one", "all", "other"});
    Controller_Base* nearest = Load<Quor::Data_Search_Target>("nearTarget")->Search(*source, b, info);
    ASSERT_NE(nearest, nullptr);
    Quor::Tools::TempList<Controller_Base*>::Handle found;
    Load<Quor::Data_Search_Targets>("everyone")->Search(*source, info, found);
    ASSERT_FALSE(found->empty());

    ExecuteHelper::Auto(*source, b, info);
    std::vector<Controller_Base*> expected{nearest};
    expected.insert(expected.end(), found->rbegin(), found->rend());
    std::vector<Controller_Base*> reached;
    for (const StepRun& run : journal_.runs) reached.push_back(run.target);
    EXPECT_EQ(reached, expected);
    EXPECT_EQ(Memory(source, "all").Get_TargetsCount(), static_cast<int>(found->size()));

    // The list form gives a single-target search no context: measured from no target, it finds nobody,
    // and the step still runs, on no target.
    journal_.runs.clear();
    ExecuteHelper::Auto(*source, std::vector<Controller_Base*>{b}, Info({"one"}));
    ASSERT_EQ(journal_.runs.size(), 1u);
    EXPECT_EQ(journal_.runs[0].target, nullptr);
    EXPECT_TRUE(Targets(source, "one").empty());
    Quor::Tools::TempList<Controller_Base*>::Recycle(std::move(found));
}

// ---- filtered steps ----

TEST_F(ExecuteTest, AFilterThatLetsNobodyThroughEmptiesAListButKeepsOneTargetsMemory) {
    // Identity rules on with "only the owner": the source itself passes, nobody else.
    Add("onlySelf", {{"$type", "Data_Check_Target"}, {"m_noCheckIdentity", false}, {"m_onlyOwner", true}});
    Json step = StepJson(kCheckInput);
    step["m_data_check_target"] = "onlySelf";
    Add("checked", step);
    Add("plain", StepJson());
    Add("unfiltered", StepJson(kCheckInput));

    // The source passes and is remembered.
    ExecuteHelper::Auto(*source, source, Info({"checked"}));
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"checked S"}));
    EXPECT_EQ(Targets(source, "checked"), (std::vector<std::string>{"S"}));

    // One refused target: no run, the remembered target stays.
    ExecuteHelper::Auto(*source, a, Info({"checked"}));
    EXPECT_EQ(journal_.runs.size(), 1u);
    EXPECT_EQ(Targets(source, "checked"), (std::vector<std::string>{"S"}));

    // A list of refused targets: no run, the remembered targets emptied.
    ExecuteHelper::Auto(*source, std::vector<Controller_Base*>{a, b}, Info({"checked"}));
    EXPECT_EQ(journal_.runs.size(), 1u);
    EXPECT_TRUE(Targets(source, "checked").empty());

    // Without a filter the step is a data fault, named; the steps behind it do not run.
    try {
        ExecuteHelper::Auto(*source, a, Info({"unfiltered", "plain"}));
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("unfiltered"), std::string::npos) << e.what();
    }
    EXPECT_EQ(journal_.runs.size(), 1u);
}

TEST_F(ExecuteTest, StepsOfNoSearchTypeOrWithoutTheirSearchDoNothing) {
    Add("unknownType", StepJson(3));
    Add("noSearch", StepJson(kSearch));
    Json self = StepJson(kInput);
    self["m_inputOwner"] = true;
    Add("self", self);
    ExecuteHelper::Auto(*source, a, Info({"unknownType", "noSearch", "self"}));
    ExecuteHelper::Auto(*source, std::vector<Controller_Base*>{a, b},
                        Info({"unknownType", "noSearch", "self"}));
    // The owner input is the source itself in both forms.
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"self S", "self S"}));
    EXPECT_TRUE(Targets(source, "noSearch").empty());
    // A record without a list runs nothing.
    ExecuteInfo::Info empty(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
    ExecuteHelper::Auto(*source, a, empty);
    EXPECT_EQ(journal_.runs.size(), 2u);
}

// ---- conditions ----

TEST_F(ExecuteTest, ABeforeDispatchConditionRefusesOnlyWithItsFlagAndIsRemembered) {
    Add("failsQuietly", ComparisonJudge("Data_Judge_Execute_List", 1, 2, false));
    Add("refuses", ComparisonJudge("Data_Judge_Execute_List", 1, 2, true));
    Add("holds", ComparisonJudge("Data_Judge_Execute_List", 2, 1, true));
    Json runs = StepJson();
    runs["m_list_judge_execute_list_before"] = {"failsQuietly", "holds"};
    Add("runs", runs);
    Json refused = StepJson();
    refused["m_list_judge_execute_list_before"] = {"refuses", "holds"};
    Add("refused", refused);
    Add("untouched", StepJson());

    ExecuteHelper::Auto(*source, a, Info({"runs"}));
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"runs A"}));
    auto& hub = *source->m_actorHandler_event;
    EXPECT_FALSE(hub.Get_MemoryJudge(Load("failsQuietly").get()));
    EXPECT_TRUE(hub.Get_MemoryJudge(Load("holds").get()));

    // The flagged failure ends the evaluation: the condition behind it is not evaluated for this source.
    ExecuteHelper::Auto(*b, a, Info({"refused"}));
    EXPECT_EQ(journal_.runs.size(), 1u);
    auto& other = *b->m_actorHandler_event;
    EXPECT_FALSE(other.Get_MemoryJudge(Load("refuses").get()));
    EXPECT_EQ(other.m_dict_memoryJudge.count(Load("holds").get()), 0u);
    // The dispatch still remembered its target.
    EXPECT_EQ(Targets(b, "refused"), (std::vector<std::string>{"A"}));
}

TEST_F(ExecuteTest, ATrueRunConditionRunsItsOwnListAtTheTargetFirst) {
    c->Active({5, 7});
    Add("mark", StepJson());
    // The condition holds and carries "mark"; the next one refuses the run, after "mark" has run.
    Add("marks", AliveJudge(true, false, {{"m_list_execute", {"mark"}}}));
    Add("refuses", AliveJudge(false, true));
    Add("after", AliveJudge(true, false, {{"m_list_execute", {"mark"}}}));
    Json refused = StepJson();
    refused["m_list_judge_execute_target_before"] = {"marks", "refuses"};
    Add("refused", refused);
    Json ran = StepJson();
    ran["m_list_judge_execute_target_before"] = {"marks"};
    ran["m_list_judge_execute_target_after"] = {"refuses", "after"};
    Add("ran", ran);

    ExecuteInfo::Info& info = Info({"refused", "ran"});
    info.m_memoryPosition = {-1, -1};
    ExecuteHelper::Auto(*source, c, info);
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"mark C", "mark C", "ran C", "mark C"}));
    for (std::size_t i : {0u, 1u, 3u}) EXPECT_EQ(journal_.runs[i].memoryPosition, engine::Vector2(5, 7)) << i;
    // The step itself runs with the caller's aim point.
    EXPECT_EQ(journal_.runs[2].memoryPosition, engine::Vector2(-1, -1));
    auto& hub = *source->m_actorHandler_event;
    EXPECT_FALSE(hub.Get_MemoryJudge(Load("refuses").get()));
    EXPECT_TRUE(hub.Get_MemoryJudge(Load("after").get()));
}

// ---- taunt ----

struct TauntCase {
    std::string name;
    std::string kind;  // "RecordDamage", "RecordRecover" or "RecordStep"
    int searchType;
    bool inputOwner;
    bool sameTeam;  // the taunter is on the source's team
    bool taunterIsTarget;
    bool skipped;
};
void PrintTo(const TauntCase& c, std::ostream* os) {
    *os << c.name;
}

class TauntTest : public ExecuteTest, public ::testing::WithParamInterface<TauntCase> {};

TEST_P(TauntTest, ATauntedSourceSkipsOnlyPassedInHitsOnFriendsAndHealsOnEnemies) {
    const TauntCase& t = GetParam();
    Controller_Base* taunter =
        t.sameTeam
            ? static_cast<Controller_Base*>(MakeUnit("F", Controller_Base::ActorType::Summoned, Team::TeamA))
            : a;
    taunter->Active({4, 0});
    source->m_actorHandler_state->m_tauntSource = ActorHandle(taunter);
    Add("any", {{"$type", "Data_Check_Target"}});
    Json step = StepJson(t.searchType, 1, 0.1f, t.kind);
    step["m_inputOwner"] = t.inputOwner;
    step["m_data_check_target"] = "any";
    Add("step", step);
    // Another unit of the source's team, which a hit would skip if it were the taunter.
    Controller_Base* target = taunter;
    if (!t.taunterIsTarget) {
        target = MakeUnit("G", Controller_Base::ActorType::Summoned, Team::TeamA);
        target->Active({5, 0});
    }

    EXPECT_EQ(ExecuteHelper::TauntSkips(*Load<Data_Execute_Base>("step"), *source, target), t.skipped);
    if (t.searchType == kSearch) return;  // a searched step is dispatched on what its search finds
    Memory(source, "step").m_list_target.emplace_back(c);
    ExecuteHelper::Auto(*source, target, Info({"step"}));
    // A skipped step leaves its remembered result untouched.
    EXPECT_EQ(journal_.runs.size(), t.skipped ? 0u : 1u);
    EXPECT_EQ(Targets(source, "step").front(),
              t.skipped ? "C" : (t.inputOwner ? "S" : target->gameObject()->name()));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TauntTest,
    ::testing::Values(
        TauntCase{"DamageOnEnemyTaunterHits", "RecordDamage", kInput, false, false, true, false},
        TauntCase{"DamageOnFriendlyTaunterIsSkipped", "RecordDamage", kInput, false, true, true, true},
        TauntCase{"FilteredDamageOnFriendlyTaunterIsSkipped", "RecordDamage", kCheckInput, false, true, true,
                  true},
        TauntCase{"HealOnEnemyTaunterIsSkipped", "RecordRecover", kInput, false, false, true, true},
        TauntCase{"HealOnFriendlyTaunterRuns", "RecordRecover", kInput, false, true, true, false},
        TauntCase{"SearchedDamageIsNeverSkipped", "RecordDamage", kSearch, false, true, true, false},
        TauntCase{"OwnerInputIsNeverSkipped", "RecordDamage", kInput, true, true, true, false},
        TauntCase{"OtherKindsAreNeverSkipped", "RecordStep", kInput, false, true, true, false},
        TauntCase{"AFriendThatIsNotTheTaunterIsHit", "RecordDamage", kInput, false, true, false, false}),
    quor::test::ByName());

TEST_F(ExecuteTest, ATaunterInALaterLifeNoLongerTaunts) {
    Controller_Base* friendly = MakeUnit("F", Controller_Base::ActorType::Summoned, Team::TeamA);
    friendly->Active({4, 0});
    source->m_actorHandler_state->m_tauntSource = ActorHandle(friendly);
    Add("hit", StepJson(kInput, 1, 0.1f, "RecordDamage"));
    friendly->m_actorHandler_event->ToRecycle();
    friendly->Active({4, 0});
    ExecuteHelper::Auto(*source, friendly, Info({"hit"}));
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"hit F"}));
}

// ---- the actor layer's door ----

TEST_F(ExecuteTest, TheActorLayersDoorRunsListsAndAnswersSkillFacts) {
    Quor::ActorToCombatImpl door;
    Add("hit", StepJson());
    Add("slash", {{"$type", "Data_Skill_NormalAtk"}, {"m_name", "Slash"}});
    Add("bolt", {{"$type", "Data_Skill_Common"}, {"m_name", "Bolt"}, {"m_skillType", 4}});
    Add("notASkill", StepJson());

    door.ExecuteAuto(*source, a, Info({"hit"}));
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"hit A"}));

    const auto slash = Load("slash");
    const auto bolt = Load("bolt");
    const auto notASkill = Load("notASkill");
    EXPECT_EQ(door.SkillName(*slash), "Slash");
    EXPECT_TRUE(door.IsNormalAtkSkill(*slash));
    EXPECT_FALSE(door.IsNormalAtkSkill(*bolt));
    EXPECT_FALSE(door.IsNormalAtkSkill(*notASkill));
    EXPECT_THROW(door.SkillName(*notASkill), std::invalid_argument);
    // Only the four kinds of skill have an icon atlas.
    EXPECT_THROW(door.SkillIcon(*bolt), Quor::Data::NotImplementedError);
    EXPECT_THROW(door.JudgeSimple(*notASkill, *source, a, Info({})), std::invalid_argument);
}

// ---- reading ----

TEST_F(ExecuteTest, StepsAndListsReadTheirFieldsWithTheirDefaults) {
    Add("defaults", {{"$type", "RecordStep"}});
    Add("judgeList", ComparisonJudge("Data_Judge_Execute_List", 1, 2, false));
    Add("judgeTarget", AliveJudge(true, false));
    Add("set", {{"$type", "RecordStep"},
                {"m_searchType", kCheckInput},
                {"m_inputOwner", false},
                {"m_data_check_target", "filter"},
                {"m_list_judge_execute_list_before", {"judgeList"}},
                {"m_list_judge_execute_target_before", {"judgeTarget", "judgeTarget"}},
                {"m_list_judge_execute_target_after", {"judgeTarget"}}});
    Add("filter", {{"$type", "Data_Check_Target"}});
    const auto defaults = Load<Data_Execute_Base>("defaults");
    EXPECT_EQ(defaults->m_searchType, Data_Execute_Base::SearchType::检索);
    EXPECT_TRUE(defaults->m_inputOwner);
    EXPECT_TRUE(defaults->m_data_search.empty());
    EXPECT_TRUE(defaults->m_data_check_target.empty());
    EXPECT_TRUE(defaults->m_list_judge_execute_list_before.empty());
    const auto set = Load<Data_Execute_Base>("set");
    EXPECT_EQ(set->m_searchType, Data_Execute_Base::SearchType::传入且验证角色身份);
    EXPECT_FALSE(set->m_inputOwner);
    EXPECT_EQ(set->m_data_check_target.location(), "filter");
    ASSERT_EQ(set->m_list_judge_execute_list_before.size(), 1u);
    EXPECT_EQ(set->m_list_judge_execute_list_before[0].location(), "judgeList");
    EXPECT_EQ(set->m_list_judge_execute_target_before.size(), 2u);
    EXPECT_EQ(set->m_list_judge_execute_target_after.size(), 1u);
    // The base kind's count and interval.
    class Plain : public Data_Execute_Base {
      public:
        void Do(Controller_Base&, Controller_Base*, ExecuteInfo::Info&) const override {}
    } plain;
    ExecuteInfo::Info info;
    EXPECT_EQ(plain.Get_ExecuteCount(*source, a, info), 1);
    EXPECT_FLOAT_EQ(plain.Get_ExecuteInterval(), 0.1f);

    // The random list inside a record: chance, weights (1 by default) and each item's own list.
    const Json random = {
        {"m_commonValue", {{"m_valueType", 2}, {"m_customValue", 0.25}}},
        {"m_list_randomItem",
         {{{"m_priority", 3}, {"m_container_execute", {{"m_list_execute", {"set", "defaults"}}}}},
          Json::object()}}};
    const Json holderJson{{"random", random}};
    engine::JsonReader reader(holderJson, "holder", engine::TypeRegistry::Global());
    Quor::Data::InlineObject holder;
    Quor::Data::InlineObject::Field(reader, "random", holder, "Container_RandomExecute");
    const auto* read = holder.As<Container_RandomExecute>();
    ASSERT_NE(read, nullptr);
    EXPECT_FLOAT_EQ(read->m_commonValue.m_customValue, 0.25f);
    ASSERT_EQ(read->m_list_randomItem.size(), 2u);
    EXPECT_EQ(read->m_list_randomItem[0].m_priority, 3);
    ASSERT_EQ(read->m_list_randomItem[0].m_container_execute.m_list_execute.size(), 2u);
    EXPECT_EQ(read->m_list_randomItem[0].m_container_execute.m_list_execute[1].location(), "defaults");
    EXPECT_EQ(read->m_list_randomItem[1].m_priority, 1);
    EXPECT_TRUE(read->m_list_randomItem[1].m_container_execute.m_list_execute.empty());
    EXPECT_FLOAT_EQ(read->Get_TotalPriority(), 4);
}

// ---- the weighted random list ----

Container_RandomExecute RandomList(float chance, const std::vector<int>& weights) {
    Container_RandomExecute list;
    list.m_commonValue.m_valueType = Quor::Tools::ValueHelper::ValueType::指定数值;
    list.m_commonValue.m_customValue = chance;
    for (int weight : weights) {
        Container_RandomExecute::RandomItem item;
        item.m_priority = weight;
        list.m_list_randomItem.push_back(item);
    }
    return list;
}

TEST(RandomExecuteTest, PicksByWeightAfterTheChanceRoll) {
    engine::Random::InitState(20240611);
    const Container_RandomExecute weighted = RandomList(1, {1, 3});
    int second = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        const Container_RandomExecute::RandomItem* picked = nullptr;
        ASSERT_TRUE(weighted.Get_Execute(nullptr, nullptr, picked));
        ASSERT_NE(picked, nullptr);
        if (picked == &weighted.m_list_randomItem[1]) ++second;
    }
    EXPECT_NEAR(second, kDraws * 3 / 4, 150);

    // A passed roll over no item still succeeds, with nothing to run; the picked item is cleared first.
    const Container_RandomExecute empty = RandomList(1, {});
    const Container_RandomExecute::RandomItem* picked = &weighted.m_list_randomItem[0];
    EXPECT_TRUE(empty.Get_Execute(nullptr, nullptr, picked));
    EXPECT_EQ(picked, nullptr);

    // Chance 0 passes only for a draw of exactly 0.
    const Container_RandomExecute never = RandomList(0, {1});
    int passed = 0;
    for (int i = 0; i < 1000; ++i) passed += never.Get_Execute(nullptr, nullptr, picked) ? 1 : 0;
    EXPECT_LE(passed, 1);

    // The walk: the first item that brings the draw below 0, none past the total, weight 0 never.
    const Container_RandomExecute walk = RandomList(1, {2, 0, 1});
    EXPECT_EQ(walk.ItemOfDraw(0), &walk.m_list_randomItem[0]);
    EXPECT_EQ(walk.ItemOfDraw(1.99f), &walk.m_list_randomItem[0]);
    EXPECT_EQ(walk.ItemOfDraw(2), &walk.m_list_randomItem[2]);
    EXPECT_EQ(walk.ItemOfDraw(3), nullptr);
}

}  // namespace
