// Special operations and the state steps on fixture units: the steps' add, reduce and remove on each family;
// the special-operation step's chance gate and list order; health taken never killing; the chain recast's
// count over a list dispatch; cut-downs cancelled by their event; copying a gained state; and every
// operation and state step on an empty target doing nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actor/events/ActorHandler_Event.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/states/Data_State_Event_Base.h"
#include "combat/states/StateHandler_OnlyCount.h"
#include "combat/states/StateManager_Event.h"
#include "combat/states/StateManager_Note.h"
#include "combat/states/StateManager_OnlyCount.h"
#include "combat/states/StateManager_OnlyTime.h"
#include "engine/core/Random.h"
#include "tests/combat/StateStepFixture.h"

namespace {

using namespace statesteptest;
using Quor::Enum_State;
using Quor::StateManager_OnlyCount;

Json Special(float chance, const std::vector<std::string>& operations) {
    Json items = Json::array();
    for (const std::string& operation : operations) items.push_back({{"m_data_specialOperation", operation}});
    return Input({{"$type", "Data_Execute_SpecialOperation"},
                  {"m_commonValue", Fixed(chance)},
                  {"m_list_item", items}});
}
Json ActorOperation(int type, float amount) {
    return {{"$type", "Data_SpecialOperation_Actor"},
            {"m_operationType", type},
            {"m_container_formula", Constant(amount)}};
}

class SpecialOperationTest : public StateStepTest {
  public:
    StateManager_OnlyCount& Stacks(Controller_Base* unit) { return *StateManager_OnlyCount::Of(*unit); }
    float Remembered(const std::string& step) {
        return source->m_actorHandler_event->Get_MemoryExecute(Load(step).get()).m_executeValue;
    }
};

// ---- the state steps: add, reduce, remove per family ----

TEST_F(SpecialOperationTest, StateStepsAddReduceAndRemove) {
    Add("ex", {{"$type", "Data_State_Event_Execute"}, {"m_eventGroup_execute", {{"m_enum", 300}}}});
    auto countStep = [](int operation, float count, int changeType) {
        return Input({{"$type", "Data_Execute_State_OnlyCount"},
                      {"m_stateOperation", operation},
                      {"m_valueChangeType_count", changeType},
                      {"m_container_formula_count", Constant(count)},
                      {"m_list_item", {{{"m_stateType", 1}}}}});
    };
    auto timeStep = [](int operation, float time, int changeType) {
        return Input({{"$type", "Data_Execute_State_OnlyTime"},
                      {"m_stateOperation", operation},
                      {"m_valueChangeType_time", changeType},
                      {"m_container_formula_time", Constant(time)},
                      {"m_list_item", {{{"m_stateType", 2}}}}});
    };
    auto noteStep = [](int operation, float count) {
        return Input({{"$type", "Data_Execute_State_Note"},
                      {"m_stateOperation", operation},
                      {"m_noteID", "n"},
                      {"m_container_formula_time", Constant(10)},
                      {"m_maxCount", 10},
                      {"m_container_formula_count", Constant(count)}});
    };
    auto eventStep = [](int operation, float count) {
        return Input({{"$type", "Data_Execute_State_Event"},
                      {"m_stateOperation", operation},
                      {"m_container_formula_time", Constant(10)},
                      {"m_container_formula_count", Constant(count)},
                      {"m_maxCount", 10},
                      {"m_list_item", {{{"m_data_state_event", "ex"}}}}});
    };
    struct Case {
        const char* family;
        Json add, reduce, remove;
        std::function<float(SpecialOperationTest&)> read;
        float added, reduced;
    };
    const std::vector<Case> cases = {
        {"stack", countStep(0, 3, 0), countStep(1, 1, 0), countStep(2, 0, 0),
         [](SpecialOperationTest& t) {
             return float(t.Stacks(t.owner).GetCount(Enum_State::OnlyCountType::屏障));
         },
         3, 1},
        {"timed", timeStep(0, 5, 0), timeStep(1, 2, 0), timeStep(2, 0, 0),
         [](SpecialOperationTest& t) {
             return Quor::StateManager_OnlyTime::Of(*t.owner)->GetTime(Enum_State::OnlyTimeType::霸体);
         },
         5, 2},
        {"note", noteStep(0, 3), noteStep(1, 2), noteStep(2, 1),
         [](SpecialOperationTest& t) { return float(Quor::StateManager_Note::Of(*t.owner)->GetCount("n")); },
         3, 1},
        {"event", eventStep(0, 3), eventStep(1, 2), eventStep(2, 1),
         [](SpecialOperationTest& t) {
             auto record = t.Load<Quor::Data_State_Event_Base>("ex");
             auto* handler = Quor::StateManager_Event_Execute::Of(*t.owner)->TryGetHandler(t.source, *record);
             return handler != nullptr && handler->Active() ? float(handler->Count()) : 0.0f;
         },
         3, 1},
    };
    for (const Case& c : cases) {
        Add(std::string(c.family) + " add", c.add);
        Add(std::string(c.family) + " reduce", c.reduce);
        Add(std::string(c.family) + " remove", c.remove);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        Do(std::string(c.family) + " add", owner);
        EXPECT_FLOAT_EQ(c.read(*this), c.added);
        Do(std::string(c.family) + " reduce", owner);
        EXPECT_FLOAT_EQ(c.read(*this), c.reduced);
        Do(std::string(c.family) + " remove", owner);
        EXPECT_FLOAT_EQ(c.read(*this), 0);
    }
}

TEST_F(SpecialOperationTest, StackStepPicksOneRandomKindThenTheFixedOnes) {
    Add("step", Input({{"$type", "Data_Execute_State_OnlyCount"},
                       {"m_valueChangeType_count", 1},
                       {"m_container_formula_count", Constant(2)},
                       {"m_list_itemRandom",
                        {{{"m_stateType", 1}, {"m_priority", 1}}, {{"m_stateType", 2}, {"m_priority", 1}}}},
                       {"m_list_item", {{{"m_stateType", 4}}}}}));
    engine::Random::InitState(7);
    int barrier = 0, purify = 0;
    for (int i = 0; i < 40; ++i) {
        Do("step", owner);
        const int b = Stacks(owner).GetCount(Enum_State::OnlyCountType::屏障);
        const int p = Stacks(owner).GetCount(Enum_State::OnlyCountType::净化);
        EXPECT_EQ(b + p, 2 * (i + 1)) << "exactly one random kind per run";
        barrier = b;
        purify = p;
    }
    EXPECT_GT(barrier, 0);
    EXPECT_GT(purify, 0);
    EXPECT_EQ(Stacks(owner).GetCount(Enum_State::OnlyCountType::抵御), 80);
}

// ---- the special-operation step ----

TEST_F(SpecialOperationTest, ChanceGatesTheWholeListWhichRunsInOrder) {
    owner->bases[0] = 200;
    owner->Load_Property();
    Add("take", ActorOperation(0, 500));
    Add("give", ActorOperation(1, 10));
    Add("never", Special(0, {"take", "give"}));
    Add("always", Special(1, {"take", "give"}));
    Add("sometimes", Special(0.3f, {"take", "give"}));

    owner->set_CurrentHealth(120);
    Do("never", owner);
    EXPECT_EQ(owner->CurrentHealth(), 120);
    Do("always", owner);
    EXPECT_EQ(owner->CurrentHealth(), 11) << "taken down to 1, then 10 given: in list order";
    EXPECT_EQ(Remembered("always"), 10);

    engine::Random::InitState(11);
    int ran = 0;
    for (int i = 0; i < 1000; ++i) {
        owner->set_CurrentHealth(120);
        Do("sometimes", owner);
        const float health = owner->CurrentHealth();
        EXPECT_TRUE(health == 120 || health == 11) << "all or none ran, health " << health;
        if (health == 11) ++ran;
    }
    EXPECT_NEAR(ran, 300, 60);
}

TEST_F(SpecialOperationTest, TakingHealthStopsAtOneAndANegativeAmountTakesNothing) {
    Add("take 500", ActorOperation(0, 500));
    Add("take -5", ActorOperation(0, -5));
    Add("step 500", Special(1, {"take 500"}));
    Add("step -5", Special(1, {"take -5"}));
    owner->set_CurrentHealth(100);
    Do("step 500", owner);
    EXPECT_EQ(owner->CurrentHealth(), 1);
    EXPECT_EQ(Remembered("step 500"), 99);
    EXPECT_TRUE(owner->Alive());
    Do("step -5", owner);
    EXPECT_EQ(owner->CurrentHealth(), 1);
    EXPECT_EQ(Remembered("step -5"), 0);
}

// ---- the chain recast ----

class RecastTest : public SpecialOperationTest {
  protected:
    // A skill whose list counts its target and then recasts (on the chain's first target), `allowed` times.
    void Skill(int allowed, bool againOnTheTargetJustHit = true) {
        Add("recast op", {{"$type", "Data_SpecialOperation_Chant"},
                          {"m_operationType", 4},
                          {"m_continueTargetType", 0},
                          {"m_boolean", false},
                          {"m_boolean2", againOnTheTargetJustHit},
                          {"m_int", allowed}});
        Add("recast", Special(1, {"recast op"}));
        Add("skill", {{"$type", "Data_Skill_Common"},
                      {"m_container_execute", {{"m_list_execute", {"count", "recast"}}}}});
        skill_ = Load<Quor::Data_Skill_Base>("skill");
        info_.m_skillHandler = &handler_;
        info_.m_data_skill = skill_.get();
        info_.m_container_execute = &skill_->m_container_execute;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame();
    }

    TestSkillHandler handler_;
    std::shared_ptr<Quor::Data_Skill_Base> skill_;
    ExecuteInfo::Info info_{ExecuteInfo::Info::ExecuteType::FromCommonSkill};
};

TEST_F(RecastTest, RecastsAsOftenAsAllowedOnePerFrameEnd) {
    Skill(3);
    Quor::ExecuteHelper::Auto(*source, owner, info_);
    EXPECT_EQ(runs.size(), 1u);
    engine_->Frame();
    EXPECT_EQ(runs.size(), 2u) << "one recast at the end of the frame";
    Frames(5);
    EXPECT_EQ(runs, (std::vector<std::string>(4, "owner"))) << "the cast and three recasts";
}

TEST_F(RecastTest, AListDispatchInOneFrameNeverRecastsMoreThanTheChainAllows) {
    Skill(3);
    // A recast run of a chain with 2 recasts left that reaches the operation on three targets at once.
    auto chain = std::make_shared<ExecuteInfo::ContinuedInfo>(Quor::ActorHandle(owner), 2);
    info_.m_continuedInfo = chain;
    Quor::ExecuteHelper::Auto(*source, std::vector<Controller_Base*>{owner, source, other}, info_);
    EXPECT_EQ(runs.size(), 3u);
    Frames(6);
    EXPECT_EQ(runs.size(), 5u) << "two recasts, not three";
    EXPECT_EQ(chain->m_continueCount, 0) << "the count never goes below 0";
}

TEST_F(RecastTest, RecastSkipsTheTargetJustHitWhenAskedTo) {
    Skill(3, false);
    Quor::ExecuteHelper::Auto(*source, owner, info_);
    Frames(4);
    EXPECT_EQ(runs.size(), 1u) << "the only candidate is the target just hit";
    // The chain's first target differs from the target just hit: the recast goes there.
    info_.m_continuedInfo = std::make_shared<ExecuteInfo::ContinuedInfo>(Quor::ActorHandle(other), 1);
    Quor::ExecuteHelper::Auto(*source, owner, info_);
    Frames(4);
    EXPECT_EQ(runs, (std::vector<std::string>{"owner", "owner", "other"}));
}

// ---- cut-down ----

TEST_F(SpecialOperationTest, CutDownRunsAfterItsDelayUnlessItsEventComesFirst) {
    auto cutDown = [](float delay) {
        return Json{{"$type", "Data_SpecialOperation_CutDown"},
                    {"m_eventType", 100},
                    {"m_commonValue_time", Fixed(delay)},
                    {"m_container_execute", {{"m_list_execute", {"count"}}}}};
    };
    Add("cut 1", cutDown(1));
    Add("cut 0", cutDown(0));
    Add("step 1", Special(1, {"cut 1"}));
    Add("step 0", Special(1, {"cut 0"}));

    Do("step 0", owner);
    EXPECT_EQ(runs.size(), 1u) << "no delay: at once";
    runs.clear();

    Do("step 1", owner);
    Wait(0.4);
    ExecuteInfo::Info info;
    owner->m_actorHandler_event->ToExecute(
        ExecuteInfo::InvokeParams_Execute(static_cast<ExecuteInfo::ExecuteEventType>(100), nullptr, info));
    Wait(1);
    EXPECT_TRUE(runs.empty()) << "cancelled by its event";

    Do("step 1", owner);
    Wait(1.05);
    EXPECT_EQ(runs, std::vector<std::string>{"owner"});
}

// ---- copying a gained state ----

TEST_F(SpecialOperationTest, NewlyGainedStackStateIsGivenToTheTarget) {
    auto copy = [](int stateType) {
        return Json{{"$type", "Data_SpecialOperation_State"},
                    {"m_operationType", 4},
                    {"m_stateType", stateType},
                    {"m_valueChangeType", 1},
                    {"m_container_formula", Constant(1)},
                    {"m_container_execute", {{"m_list_execute", {"count"}}}}};
    };
    Add("copy", copy(1 | 16));
    Add("copy timed only", copy(1 | 32));
    Add("step", Special(1, {"copy"}));
    Add("step timed only", Special(1, {"copy timed only"}));

    ExecuteInfo::Info gain(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
    Stacks(other).Add(source, gain, Enum_State::OnlyCountType::中毒,
                      Quor::Data::ValueChanger::ChangeType::Plus, 3);
    Quor::StateHandler_OnlyCount* poison = nullptr;
    ASSERT_TRUE(Stacks(other).TryGetHandler(Enum_State::OnlyCountType::中毒, poison));
    ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromEvent);
    info.m_state = poison;
    info.m_float = 3;

    Do("step timed only", owner, info);
    EXPECT_EQ(Stacks(owner).GetCount(Enum_State::OnlyCountType::中毒), 0);
    EXPECT_TRUE(runs.empty()) << "nothing given: the container does not run";
    Do("step", owner, info);
    EXPECT_EQ(Stacks(owner).GetCount(Enum_State::OnlyCountType::中毒), 4);
    EXPECT_EQ(runs, std::vector<std::string>{"owner"});
}

// ---- empty targets ----

TEST_F(SpecialOperationTest, OperationsAndStateStepsOnAnEmptyTargetDoNothing) {
    Add("ex", {{"$type", "Data_State_Event_Execute"}});
    const std::vector<std::pair<std::string, Json>> operations = {
        {"kill", ActorOperation(4, 0)},
        {"remove", ActorOperation(5, 0)},
        {"add trait", ActorOperation(6, 0)},
        {"take health", ActorOperation(0, 10)},
        {"cut-down",
         {{"$type", "Data_SpecialOperation_CutDown"},
          {"m_commonValue_time", Fixed(1)},
          {"m_container_execute", {{"m_list_execute", {"count"}}}}}},
        {"remove states",
         {{"$type", "Data_SpecialOperation_State"}, {"m_operationType", 0}, {"m_stateType", 63}}},
        {"poison tick", {{"$type", "Data_SpecialOperation_State"}, {"m_operationType", 2}}},
        {"generate by search",
         {{"$type", "Data_SpecialOperation_Generate"},
          {"m_searchType", 1},
          {"m_data_search_generater", "generater search"}}},
    };
    Add("generater search", {{"$type", "Data_Search_Generater_Target"}, {"m_overrideSearchDistance", true}});
    const std::vector<std::pair<std::string, Json>> steps = {
        {"stack step", Input({{"$type", "Data_Execute_State_OnlyCount"},
                              {"m_container_formula_count", Constant(1)},
                              {"m_list_item", {{{"m_stateType", 1}}}}})},
        {"timed step", Input({{"$type", "Data_Execute_State_OnlyTime"},
                              {"m_container_formula_time", Constant(1)},
                              {"m_list_item", {{{"m_stateType", 1}}}}})},
        {"note step", Input({{"$type", "Data_Execute_State_Note"}, {"m_noteID", "n"}})},
        {"event step",
         Input({{"$type", "Data_Execute_State_Event"}, {"m_list_item", {{{"m_data_state_event", "ex"}}}}})},
    };
    for (const auto& [name, json] : operations) {
        Add(name, json);
        Add(name + " step", Special(1, {name}));
    }
    for (const auto& [name, json] : steps) Add(name, json);
    for (const auto& [name, json] : operations) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(Do(name + " step", nullptr));
    }
    for (const auto& [name, json] : steps) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(Do(name, nullptr));
    }
    Wait(1.1);
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(source->Alive());
    EXPECT_EQ(Remembered("take health step"), 0);
}

}  // namespace
