// Special operations and the state steps on fixture units: the steps' add, reduce and remove on each family;
// the special-operation step's chance gate and list order; health taken never killing; the chain recast's
// count over a list dispatch; the cooldown refunds and the random cast of own skills (the kinds and filter
// they respect, the armour gate opened when nothing is cast); cut-downs cancelled by their event; copying a
// gained state; and every operation and state step on an empty target doing nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_Skill.h"
#include "actor/components/ArmorTimer.h"
#include "actor/events/ActorHandler_Event.h"
#include "combat/seams/CombatToBattle.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/skills/SkillHandler_Common.h"
#include "combat/skills/SkillPool.h"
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

// Builds the step under test: its chance is a fixed formula, and its list holds operations by
// record name, in the order given. The names must match records passed to Add, because the step
// refers to them and does not embed them.
Json Special(float chance, const std::vector<std::string>& operations) {
    // Started as an array so that an empty operation list still gives a list and not a null value.
    Json items = Json::array();
    for (const std::string& operation : operations) items.push_back({{"m_data_specialOperation", operation}});
    return Input({{"$type", "Data_Execute_SpecialOperation"},
                  {"m_commonValue", Fixed(chance)},
                  {"m_list_item", items}});
}
// Operation on a unit, with the amount as a constant formula. In these tests type 0 takes health,
// 1 gives it, and 4, 5 and 6 are the kill, remove and add-trait cases of the empty-target test.
Json ActorOperation(int type, float amount) {
    return {{"$type", "Data_SpecialOperation_Actor"},
            {"m_operationType", type},
            {"m_container_formula", Constant(amount)}};
}

// Adds two readers to the step fixture: one for a unit's stack counts and one for the value a step
// left behind. The recast and chant fixtures build on it.
class SpecialOperationTest : public StateStepTest {
  public:
    // Dereferences the result of Of directly, so the unit passed in must have a stack manager.
    StateManager_OnlyCount& Stacks(Controller_Base* unit) { return *StateManager_OnlyCount::Of(*unit); }
    // Reads the value from the source's event handler, because the source is the caster in these
    // tests. The memory is looked up by the address of the step's record, so this depends on Load
    // giving the same object that ran.
    float Remembered(const std::string& step) {
        return source->m_actorHandler_event->Get_MemoryExecute(Load(step).get()).m_executeValue;
    }
};

// ---- the state steps: add, reduce, remove per family ----

TEST_F(SpecialOperationTest, StateStepsAddReduceAndRemove) {
    Add("ex", {{"$type", "Data_State_Event_Execute"}, {"m_eventGroup_execute", {{"m_enum", 300}}}});
    // Operation 0 adds, 1 reduces and 2 removes; the other three builders use the same numbers.
    // The state type 1 written here is read back below as 屏障.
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
    // The time of 10 and the maximum of 10 are well above what the test uses, so neither expiry
    // nor the cap can affect the expected counts of 3 and 1.
    auto noteStep = [](int operation, float count) {
        return Input({{"$type", "Data_Execute_State_Note"},
                      {"m_stateOperation", operation},
                      {"m_noteID", "n"},
                      {"m_container_formula_time", Constant(10)},
                      {"m_maxCount", 10},
                      {"m_container_formula_count", Constant(count)}});
    };
    // The list names the state record "ex", so that record has to be added as well; the reader
    // below looks up its handler by the same record.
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
        // Takes the fixture as an argument, so the readers in the table need no captures and each
        // can query its own family's manager.
        std::function<float(SpecialOperationTest&)> read;
        // Expected readings after the add and after the reduce; after the remove it is 0 for every
        // family, so that has no field.
        float added, reduced;
    };
    // With change type 0 the stack and timed reduce steps end at the amount itself: 3 reduced with
    // 1 reads 1, and 5 reduced with 2 reads 2. The note and event steps have no change type and
    // subtract: 3 reduced by 2 reads 1.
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
             // The handler is looked up by giver and record, so the source must be the unit that
             // gave the state.
             auto record = t.Load<Quor::Data_State_Event_Base>("ex");
             auto* handler = Quor::StateManager_Event_Execute::Of(*t.owner)->TryGetHandler(t.source, *record);
             // A missing handler and an inactive one both read as 0, so the check after the remove
             // holds whether the handler is dropped or only switched off.
             return handler != nullptr && handler->Active() ? float(handler->Count()) : 0.0f;
         },
         3, 1},
    };
    // All records of all families are added before any step runs, since the package takes in only
    // what was added by the time it opens.
    for (const Case& c : cases) {
        Add(std::string(c.family) + " add", c.add);
        Add(std::string(c.family) + " reduce", c.reduce);
        Add(std::string(c.family) + " remove", c.remove);
    }
    // The three steps of a family build on each other: the reduce needs the stacks or time left by
    // the add, and the remove needs something left by the reduce. Swapping them would change the
    // expected numbers.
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
    // Change type 1 adds to what is there, so counts grow from run to run. The two random kinds
    // have equal priority, and the fixed kind 4 is given in every run besides the random one.
    Add("step", Input({{"$type", "Data_Execute_State_OnlyCount"},
                       {"m_valueChangeType_count", 1},
                       {"m_container_formula_count", Constant(2)},
                       {"m_list_itemRandom",
                        {{{"m_stateType", 1}, {"m_priority", 1}}, {{"m_stateType", 2}, {"m_priority", 1}}}},
                       {"m_list_item", {{{"m_stateType", 4}}}}}));
    // A fixed seed gives the same draws in every test run, so the checks that both kinds turned up
    // cannot fail now and then.
    engine::Random::InitState(7);
    int barrier = 0, purify = 0;
    for (int i = 0; i < 40; ++i) {
        Do("step", owner);
        const int b = Stacks(owner).GetCount(Enum_State::OnlyCountType::屏障);
        const int p = Stacks(owner).GetCount(Enum_State::OnlyCountType::净化);
        // Each run gives 2 stacks to one of the two kinds, so the sum after run i is 2 * (i + 1).
        // Picking both would add 4 and picking none would add 0, and either would show in that
        // very run.
        EXPECT_EQ(b + p, 2 * (i + 1)) << "exactly one random kind per run";
        barrier = b;
        purify = p;
    }
    // Over 40 runs both kinds must have been drawn at least once; a step that took the first entry
    // every time would pass the sum check but fail here.
    EXPECT_GT(barrier, 0);
    EXPECT_GT(purify, 0);
    // The fixed kind gets 2 stacks in each of the 40 runs, whatever was drawn: 40 * 2 = 80.
    EXPECT_EQ(Stacks(owner).GetCount(Enum_State::OnlyCountType::抵御), 80);
}

// ---- the special-operation step ----

TEST_F(SpecialOperationTest, ChanceGatesTheWholeListWhichRunsInOrder) {
    // The base is changed and the properties are reloaded before health is set, so that 120 health
    // fits; the next test leaves the bases alone and stays at 100.
    owner->bases[0] = 200;
    owner->Load_Property();
    // The amounts make the order visible: taking 500 from 120 stops at 1 and giving 10 makes 11,
    // while giving first would reach 130 and then end at 1.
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
    // The step remembers the value of the last operation in its list, 10, and not the 119 taken
    // before it or a sum of both.
    EXPECT_EQ(Remembered("always"), 10);

    engine::Random::InitState(11);
    int ran = 0;
    for (int i = 0; i < 1000; ++i) {
        // Health is reset on every pass, so each result depends on that run alone.
        owner->set_CurrentHealth(120);
        Do("sometimes", owner);
        const float health = owner->CurrentHealth();
        // One draw decides for the whole list. A draw per operation would sometimes leave 1 (only
        // taken) or 130 (only given), and neither is accepted.
        EXPECT_TRUE(health == 120 || health == 11) << "all or none ran, health " << health;
        if (health == 11) ++ran;
    }
    // 1000 runs at 0.3 give 300 on average with a standard deviation of about 14.5, so the margin
    // of 60 is roughly four deviations wide.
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
    // The remembered value is the health really lost, 100 - 1 = 99, and not the 500 asked for.
    EXPECT_EQ(Remembered("step 500"), 99);
    EXPECT_TRUE(owner->Alive());
    Do("step -5", owner);
    // If the negative amount were simply subtracted, the unit would be healed from 1 to 6.
    EXPECT_EQ(owner->CurrentHealth(), 1);
    EXPECT_EQ(Remembered("step -5"), 0);
}

// ---- the chain recast ----

class RecastTest : public SpecialOperationTest {
  protected:
    // A skill whose list counts its target and then recasts (on the chain's first target), `allowed` times.
    void Skill(int allowed, bool againOnTheTargetJustHit = true) {
        // Operation type 4 is the recast. The fields are merged into one record so that each test
        // only varies the allowed count and whether the target just hit may be chosen again.
        Add("recast op", {{"$type", "Data_SpecialOperation_Chant"},
                          {"m_operationType", 4},
                          {"m_continueTargetType", 0},
                          {"m_boolean", false},
                          {"m_boolean2", againOnTheTargetJustHit},
                          {"m_int", allowed}});
        Add("recast", Special(1, {"recast op"}));
        // "count" stands before "recast", so a run is recorded in runs before the next one is
        // requested, and the recorded order is the order of hits.
        Add("skill", {{"$type", "Data_Skill_Common"},
                      {"m_container_execute", {{"m_list_execute", {"count", "recast"}}}}});
        // The record is kept in a member because info_ points into it with raw pointers, and the
        // recasts still use them in later frames.
        skill_ = Load<Quor::Data_Skill_Base>("skill");
        info_.m_skillHandler = &handler_;
        info_.m_data_skill = skill_.get();
        info_.m_container_execute = &skill_->m_container_execute;
    }
    // Recasts happen at the end of a frame, so the tests advance the engine themselves to let them
    // run.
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
    // Only the cast itself has run here; the recast was requested but waits for the end of the
    // frame.
    EXPECT_EQ(runs.size(), 1u);
    engine_->Frame();
    EXPECT_EQ(runs.size(), 2u) << "one recast at the end of the frame";
    // Two more frames would be enough for the remaining recasts. The extra ones show that the
    // chain stops at 1 cast + 3 recasts = 4 runs.
    Frames(5);
    EXPECT_EQ(runs, (std::vector<std::string>(4, "owner"))) << "the cast and three recasts";
}

TEST_F(RecastTest, AListDispatchInOneFrameNeverRecastsMoreThanTheChainAllows) {
    Skill(3);
    // A recast run of a chain with 2 recasts left that reaches the operation on three targets at once.
    auto chain = std::make_shared<ExecuteInfo::ContinuedInfo>(Quor::ActorHandle(owner), 2);
    info_.m_continuedInfo = chain;
    // The operation runs once for each of the three targets while all three share one chain with 2
    // recasts left. The 3 passed to Skill plays no part, because the record already carries a
    // chain.
    Quor::ExecuteHelper::Auto(*source, std::vector<Controller_Base*>{owner, source, other}, info_);
    EXPECT_EQ(runs.size(), 3u);
    Frames(6);
    // 3 runs from the dispatch plus 2 recasts make 5. If each target counted for itself, there
    // would be at least 6.
    EXPECT_EQ(runs.size(), 5u) << "two recasts, not three";
    // The test holds its own shared pointer to the chain, so the count can still be read after the
    // runs are over.
    EXPECT_EQ(chain->m_continueCount, 0) << "the count never goes below 0";
}

TEST_F(RecastTest, RecastSkipsTheTargetJustHitWhenAskedTo) {
    // No chain is given, so the first target of the new chain is the owner, the unit just hit.
    // With that target excluded nobody is left to recast on.
    Skill(3, false);
    Quor::ExecuteHelper::Auto(*source, owner, info_);
    Frames(4);
    EXPECT_EQ(runs.size(), 1u) << "the only candidate is the target just hit";
    // The chain's first target differs from the target just hit: the recast goes there.
    info_.m_continuedInfo = std::make_shared<ExecuteInfo::ContinuedInfo>(Quor::ActorHandle(other), 1);
    Quor::ExecuteHelper::Auto(*source, owner, info_);
    Frames(4);
    // The first owner is from the cast above, the second from this cast, and "other" is the recast
    // on the chain's first target. Its single recast is then used up, so the list ends there.
    EXPECT_EQ(runs, (std::vector<std::string>{"owner", "owner", "other"}));
}

// ---- the cooldown refunds and the random cast of own skills ----

// What the lists of the random cast ran: the target and the record's skill handler, type and aim point.
struct Cast {
    std::string target;
    // Compared by address with the fixture's handlers to tell which skill was cast.
    const Quor::SkillHandler_Base* handler;
    ExecuteInfo::Info::ExecuteType type;
    engine::Vector2 memoryPosition;
};
// CastStep objects are created from records by type name and cannot be handed a pointer, so they
// report through this global. ChantTest sets it to its own list and clears it again.
std::vector<Cast>* g_casts = nullptr;

class CastStep : public Quor::Data_Execute_Base {
  public:
    void Do(Controller_Base&, Controller_Base* target, ExecuteInfo::Info& info) const override {
        // The type stays registered after the test, so a step that runs outside ChantTest finds no
        // list and does nothing.
        if (g_casts == nullptr) return;
        // An empty target is written as "-", which no check accepts, so a cast without a target
        // fails the test by name instead of crashing it.
        g_casts->push_back({target != nullptr ? target->gameObject()->name() : "-", info.m_skillHandler,
                            info.m_executeType, info.m_memoryPosition});
    }
};

// The spawn registry as the fixture's live list, for the skills' first-target searches.
class LiveCombatToBattle : public Quor::CombatToBattle {
  public:
    // Keeps a reference to the fixture's list and no copy, so units that join or leave it later
    // are seen by the searches. The list must outlive this object.
    explicit LiveCombatToBattle(std::vector<Controller_Base*>& live) : m_live(live) {}
    const std::vector<Controller_Base*>& AllActors() override { return m_live; }
    const std::vector<Quor::GeneraterHandler_Custom*>& AllGeneraters() override { return m_none; }

  private:
    std::vector<Controller_Base*>& m_live;
    std::vector<Quor::GeneraterHandler_Custom*> m_none;
};

// The tag filter of the chant operation: every `selected` tag and none of `refused`.
Json TagFilter(int selected, int refused) {
    // The tags are bit masks, so several can be combined in one number. A 0 sets no condition on
    // that side: TagFilter(0, kHeal) accepts any skill that is not tagged heal.
    return {{"m_useFilter_tag", true}, {"m_selectedTag", selected}, {"m_unpassedTag", refused}};
}
constexpr int kDamage = 1, kHeal = 2, kControl = 16;  // skill tags

// The source holds, in table order, three active skills (full cooldowns 10, 8 and 6 s at a cooldown
// reduction of 0.5, so 5, 4 and 3 s; tagged damage, heal, damage), a normal attack and a halo. The first
// active skill searches the nearest enemy (the owner) and casts its list on it, the second finds nobody.
// The skill pool outlives the test: the ids are this file's own.
class ChantTest : public SpecialOperationTest {
  protected:
    void SetUp() override {
        SpecialOperationTest::SetUp();
        // The type has to be known under this name before the record "cast", which refers to it,
        // is loaded.
        engine::TypeRegistry::Global().Register<CastStep>("CastStep");
        g_casts = &casts;
        Add("cast", Input({{"$type", "CastStep"}}));
        Add("enemy",
            {{"$type", "Data_Search_Target"}, {"m_faction", 1}, {"m_commonValue_distance", Fixed(0)}});
        auto skill = [](const char* type, int tag, float cd, bool searches) {
            Json json{{"$type", type},
                      {"m_skillType", 1},
                      {"m_skillTag", tag},
                      {"m_time_CD", cd},
                      {"m_container_execute", {{"m_list_execute", {"cast"}}}}};
            // Only skill 87102 goes without a search, which is why it never finds a first target.
            // The normal attack and the halo do have one and carry both tags, so if they were
            // drawn by mistake their casts would show.
            if (searches) json["m_data_search_firstTarget"] = "enemy";
            return json;
        };
        const std::vector<std::pair<std::int64_t, Json>> skills = {
            {87101, skill("Data_Skill_Common", kDamage, 10, true)},
            {87102, skill("Data_Skill_Common", kHeal, 8, false)},
            {87103, skill("Data_Skill_Common", kDamage, 6, true)},
            {87104, skill("Data_Skill_NormalAtk", kDamage | kHeal, 1, true)},
            {87105, skill("Data_Skill_Halo", kDamage | kHeal, 1, true)},
        };
        for (const auto& [id, json] : skills)
            AddFile("怪物技能_" + std::to_string(id), "skills/怪物技能/" + std::to_string(id) + ".json",
                    json);
        // The reduction must be in place before the refunds run, because those given as a fraction
        // are measured against the reduced full cooldown: 10 s * 0.5 = 5 s for the first skill.
        source->bases[6] = 0.5f;
        source->Load_Property();
    }
    // Opens the package (every record of the test added by now) and gives the source its skills, with
    // 6, 4, 2, 9 and 9 s of cooldown left.
    void Hold() {
        // The ids are walked in table order, so handlers[i] matches position i in every timer list
        // of these tests.
        for (std::int64_t id = 87101; id <= 87105; ++id) {
            Load("怪物技能_" + std::to_string(id));
            auto& handler = source->m_actorHandler_skill->Create_SkillHandler(
                Quor::SkillPool::Get(Quor::Data_Skill_Base::SkillType::怪物技能, id), nullptr);
            handlers.push_back(handler.AsSkillHandler());
        }
        // Confirms the kinds the tests depend on: index 2 is an active skill and index 3, the
        // normal attack, is not, even though both are skill handlers.
        ASSERT_NE(dynamic_cast<Quor::SkillHandler_Common*>(handlers[2]), nullptr);
        ASSERT_EQ(dynamic_cast<Quor::SkillHandler_Common*>(handlers[3]), nullptr);
        SetTimers({6, 4, 2, 9, 9});
    }
    void TearDown() override {
        // Cleared before the base tear-down, so that nothing run from there on can write into the
        // list, which goes away with the fixture.
        g_casts = nullptr;
        SpecialOperationTest::TearDown();
    }

    void SetTimers(const std::vector<float>& timers) {
        // Sets timers by position, so Hold must have filled the handlers first and the list must
        // not be longer than they are.
        for (std::size_t i = 0; i < timers.size(); ++i) handlers[i]->set_CDTimer(timers[i]);
    }
    std::vector<float> Timers() const {
        std::vector<float> timers;
        for (const Quor::SkillHandler_Base* handler : handlers) timers.push_back(handler->CDTimer());
        return timers;
    }
    // A special-operation step running one chant operation of `type` with the given fields.
    std::string Chant(const std::string& name, int type, Json fields) {
        // Fills in the type and the operation number, then adds two records: the operation as
        // "<name> op" and a step of chance 1 that runs it. Both are added here, so this must be
        // called before Hold.
        fields["$type"] = "Data_SpecialOperation_Chant";
        fields["m_operationType"] = type;
        Add(name + " op", fields);
        Add(name, Special(1, {name + " op"}));
        return name;
    }
    // Runs the step from the source on the owner with a record naming the source's skill `current`.
    void Run(const std::string& step, std::optional<int> current,
             Quor::ArmorTimer_Event_Execute* gate = nullptr) {
        // The record says FromArmor on purpose: the random cast must report FromCommonSkill for
        // its casts, which shows that it does not pass this record on unchanged.
        ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromArmor);
        // Without a current skill the record names none. The refunds of type 0 and 1 then throw,
        // while the random and longest refunds and the random cast work without it.
        if (current) {
            info.m_skillHandler = handlers[static_cast<std::size_t>(*current)];
            info.m_data_skill = info.m_skillHandler->SkillData();
        }
        info.m_armorTimer_event_execute = gate;
        Do(step, owner, info);
    }

    std::vector<Cast> casts;
    // Plain pointers in table order, used only to read and set the handlers.
    std::vector<Quor::SkillHandler_Base*> handlers;

  private:
    // Declared before the seam that takes its address, so it is built first and destroyed last.
    LiveCombatToBattle m_battle{actorSeams.battle.liveActors};
    Quor::ScopedSeam<Quor::CombatToBattle> m_battleSeam{&m_battle};
};

TEST_F(ChantTest, RefundsTheChosenSkillsOfTheActiveKindOnly) {
    // These values go straight into the operation type of the record.
    enum { Current = 0, Others = 1, Random = 2, Longest = 5 };
    struct Case {
        const char* name;
        int type;
        // True means the amount is in seconds, false that it is a fraction of the skill's reduced
        // full cooldown.
        bool seconds;
        float amount;
        Json filter;
        std::optional<int> current;
        std::vector<float> after;  // the three active skills, the normal attack, the halo
    };
    const Json any = Json::object();
    // A refund in seconds is at least 0.1: 4 - 0.05 becomes 3.9. Half of the first skill's 10 *
    // 0.5 = 5 s is 2.5, so 6 becomes 3.5, and a fraction of 3 counts as 1, so 6 - 5 = 1. A quarter
    // of the second skill's 8 * 0.5 = 4 s is 1, so 4 becomes 3. The random case lets only one
    // skill through its filter, so it needs no seed. The longest refund takes the 6 s skill even
    // though the normal attack and the halo stand at 9.
    const std::vector<Case> cases = {
        {"current by seconds", Current, true, 1.5f, any, 1, {6, 2.5f, 2, 9, 9}},
        {"current by at least 0.1 s", Current, true, 0.05f, any, 1, {6, 3.9f, 2, 9, 9}},
        {"current by half its reduced full cooldown", Current, false, 0.5f, any, 0, {3.5f, 4, 2, 9, 9}},
        {"current by a fraction limited to 1", Current, false, 3, any, 0, {1, 4, 2, 9, 9}},
        {"current stopping at 0", Current, true, 10, any, 1, {6, 0, 2, 9, 9}},
        {"current, a negative fraction takes nothing", Current, false, -1, any, 1, {6, 4, 2, 9, 9}},
        {"current ignores the filter", Current, true, 1, TagFilter(kControl, 0), 1, {6, 3, 2, 9, 9}},
        {"others, never the current one nor other kinds", Others, true, 1, any, 0, {6, 3, 1, 9, 9}},
        {"others passing the filter", Others, true, 1, TagFilter(0, kHeal), 1, {5, 4, 1, 9, 9}},
        {"others, none passing", Others, true, 1, TagFilter(kControl, 0), 0, {6, 4, 2, 9, 9}},
        {"random among those passing the filter",
         Random,
         true,
         1,
         TagFilter(kHeal, 0),
         std::nullopt,
         {6, 3, 2, 9, 9}},
        {"random with nothing to pick",
         Random,
         true,
         1,
         TagFilter(kControl, 0),
         std::nullopt,
         {6, 4, 2, 9, 9}},
        {"longest", Longest, true, 1, any, std::nullopt, {5, 4, 2, 9, 9}},
        {"longest passing the filter",
         Longest,
         false,
         0.25f,
         TagFilter(0, kDamage),
         std::nullopt,
         {6, 3, 2, 9, 9}},
        {"longest with nothing to pick",
         Longest,
         true,
         1,
         TagFilter(kControl, 0),
         std::nullopt,
         {6, 4, 2, 9, 9}},
    };
    // All cases become records before Hold opens the package; the index keeps their names
    // distinct.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        Chant("refund " + std::to_string(i), c.type,
              {{"m_boolean", c.seconds},
               {"m_container_formula", Constant(c.amount)},
               {"m_skillFilter", c.filter}});
    }
    Hold();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Each case starts from the same timers, since the one before it may have changed them.
        SetTimers({6, 4, 2, 9, 9});
        Run("refund " + std::to_string(i), c.current);
        const std::vector<float> after = Timers();
        for (std::size_t k = 0; k < after.size(); ++k)
            EXPECT_NEAR(after[k], c.after[k], 1e-5f) << "skill " << k;
    }
}

TEST_F(ChantTest, RefundsSkipSkillsWithoutACooldownAndNeedASkillWhereTheyNameIt) {
    // The unit of the amount is left out here and defaults to seconds: 4 becomes 3 below, where a
    // full fraction would have emptied the cooldown.
    Chant("current", 0, {{"m_container_formula", Constant(1)}});
    Chant("others", 1, {{"m_container_formula", Constant(1)}});
    Chant("longest", 5, {{"m_container_formula", Constant(1)}});
    Chant("random", 2, {{"m_container_formula", Constant(1)}});
    Hold();
    // Both refunds are defined by the current skill, one as its target and the other as the one to
    // leave out, so a record without a skill is an error and not a quiet no-op.
    EXPECT_THROW(Run("current", std::nullopt), std::invalid_argument);
    EXPECT_THROW(Run("others", std::nullopt), std::invalid_argument);

    // The longest remaining cooldown among equals is the first in table order.
    SetTimers({0, 4, 4, 9, 9});
    Run("longest", std::nullopt);
    EXPECT_EQ(Timers(), (std::vector<float>{0, 3, 4, 9, 9}));
    // With no active skill cooling down the refunds do nothing and throw nothing. The longest
    // refund does not fall back on the normal attack or the halo, which stay at 9.
    SetTimers({0, 0, 0, 9, 9});
    Run("current", 0);
    Run("longest", std::nullopt);
    EXPECT_EQ(Timers(), (std::vector<float>{0, 0, 0, 9, 9}));

    // A random refund picks among the skills still cooling down only, each of them in turn.
    engine::Random::InitState(5);
    int first = 0, third = 0;
    for (int i = 0; i < 60; ++i) {
        // The second skill is at 0 and must never be picked. A refund of 1 s shows as 6 to 5 or as
        // 2 to 1, so each result tells which skill was drawn.
        SetTimers({6, 0, 2, 5, 5});
        Run("random", std::nullopt);
        const std::vector<float> after = Timers();
        ASSERT_EQ(after[1], 0);
        // Adds two truth values: 0 would mean that the draw was wasted, 2 that both skills were
        // refunded.
        ASSERT_EQ((after[0] == 5) + (after[2] == 1), 1) << "exactly one refunded";
        first += after[0] == 5;
        third += after[2] == 1;
    }
    EXPECT_GT(first, 0);
    EXPECT_GT(third, 0);
}

TEST_F(ChantTest, RandomCastRunsDrawnSkillsOnTheirFirstTargetsAndLeavesTheirCooldowns) {
    // m_int is the number of picks and m_int2 the casts for each pick. Three picks from the two
    // damage skills must repeat at least one, so drawing is with repetition.
    Chant("damage skills", 3, {{"m_int", 3}, {"m_int2", 2}, {"m_skillFilter", TagFilter(0, kHeal)}});
    Chant("any skill", 3, {{"m_int", 30}, {"m_int2", 1}});
    Hold();
    auto* common = dynamic_cast<Quor::SkillHandler_Common*>(handlers[0]);
    // Kept to show that a random cast uses up none of the skill's own uses.
    const std::int32_t uses = common->m_leftCount;
    // All skills are still cooling down at this point, so the casts also show that a running
    // cooldown does not stop a random cast.
    Run("damage skills", std::nullopt);
    // Asserted and not just expected, because the pairwise loop below reads casts[i + 1] and needs
    // an even number of entries.
    ASSERT_EQ(casts.size(), 6u) << "three picks, each cast twice";
    for (const Cast& cast : casts) {
        EXPECT_EQ(cast.target, "owner");
        EXPECT_TRUE(cast.handler == handlers[0] || cast.handler == handlers[2]);
        EXPECT_EQ(cast.type, ExecuteInfo::Info::ExecuteType::FromCommonSkill);
        EXPECT_EQ(cast.memoryPosition, owner->Position());
    }
    // The casts of one pick follow each other directly, so entries 0 and 1, 2 and 3, and 4 and 5
    // each belong to the same skill.
    for (std::size_t i = 0; i < casts.size(); i += 2) EXPECT_EQ(casts[i].handler, casts[i + 1].handler);
    EXPECT_EQ(Timers(), (std::vector<float>{6, 4, 2, 9, 9})) << "no cooldown touched";
    EXPECT_EQ(common->m_leftCount, uses);

    // A draw of the skill that finds nobody casts nothing; the normal attack and halo are never drawn.
    casts.clear();
    engine::Random::InitState(3);
    Run("any skill", std::nullopt);
    EXPECT_GT(casts.size(), 0u);
    // Without a filter the skill that finds nobody can be drawn too. Each such draw uses up one of
    // the 30 picks without a cast, so the total stays below 30.
    EXPECT_LT(casts.size(), 30u);
    for (const Cast& cast : casts) EXPECT_TRUE(cast.handler == handlers[0] || cast.handler == handlers[2]);
}

TEST_F(ChantTest, ARandomCastThatCastsNothingOpensTheArmourGate) {
    struct Case {
        const char* name;
        Json filter;
        int picks;
        bool opens;
    };
    // The gate opens when nothing was cast, whatever the reason: a drawn skill without a target, a
    // filter that leaves no skill, or zero picks even though skills pass the filter.
    const std::vector<Case> cases = {
        {"casts", TagFilter(kDamage, 0), 1, false},
        {"the only skill finds nobody", TagFilter(kHeal, 0), 2, true},
        {"no skill passes the filter", TagFilter(kControl, 0), 2, true},
        {"no picks", TagFilter(kDamage, 0), 0, true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        Chant("cast " + std::to_string(i), 3,
              {{"m_int", cases[i].picks}, {"m_int2", 1}, {"m_skillFilter", cases[i].filter}});
    Hold();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // A fresh gate for each case, with its timer running at 5. Opening it means that the timer
        // drops to 0 while the full time stays 5.
        Quor::ArmorTimer_Event_Execute gate;
        gate.m_cdTime = 5;
        gate.m_cdTimer = 5;
        Run("cast " + std::to_string(i), std::nullopt, &gate);
        EXPECT_EQ(gate.m_cdTimer, cases[i].opens ? 0 : 5);
        EXPECT_EQ(gate.m_cdTime, 5);
    }
    // Case 1 casts nothing, so it gets to the point where a gate would be opened, this time with
    // none in the record.
    EXPECT_NO_THROW(Run("cast 1", std::nullopt)) << "a run without a gate";
}

// ---- cut-down ----

TEST_F(SpecialOperationTest, CutDownRunsAfterItsDelayUnlessItsEventComesFirst) {
    // Runs "count" on the target once the delay is over, unless event 100 reaches that target
    // first.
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

    // Checked without any wait, so a cut-down with no delay has to run within the step itself and
    // not at the next frame.
    Do("step 0", owner);
    EXPECT_EQ(runs.size(), 1u) << "no delay: at once";
    runs.clear();

    Do("step 1", owner);
    // The event is raised at 0.4 s, well inside the 1 s delay. The wait after it goes on to 1.4 s,
    // so a cut-down that was still pending would have run by then.
    Wait(0.4);
    ExecuteInfo::Info info;
    // Raised on the owner, the target of the cut-down, and not on the source that cast it.
    owner->m_actorHandler_event->ToExecute(
        ExecuteInfo::InvokeParams_Execute(static_cast<ExecuteInfo::ExecuteEventType>(100), nullptr, info));
    Wait(1);
    EXPECT_TRUE(runs.empty()) << "cancelled by its event";

    Do("step 1", owner);
    Wait(1.05);
    // Exactly one run: the second cut-down completes, and the cancelled one does not come back
    // with it.
    EXPECT_EQ(runs, std::vector<std::string>{"owner"});
}

// ---- copying a gained state ----

TEST_F(SpecialOperationTest, NewlyGainedStackStateIsGivenToTheTarget) {
    // The state type is a mask of what may be copied. With 1 | 16 the gained stack state is passed
    // on, with 1 | 32 it is not.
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
    // The poison is gained by a third unit, so any stacks found on the owner can only come from
    // the copy.
    Stacks(other).Add(source, gain, Enum_State::OnlyCountType::中毒,
                      Quor::Data::ValueChanger::ChangeType::Plus, 3);
    Quor::StateHandler_OnlyCount* poison = nullptr;
    ASSERT_TRUE(Stacks(other).TryGetHandler(Enum_State::OnlyCountType::中毒, poison));
    ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromEvent);
    // The record points at the gaining unit's own handler, so that unit must keep the state while
    // the steps run.
    info.m_state = poison;
    info.m_float = 3;

    // Run first, while the owner still has no poison, so that a reading of 0 proves that nothing
    // was given.
    Do("step timed only", owner, info);
    EXPECT_EQ(Stacks(owner).GetCount(Enum_State::OnlyCountType::中毒), 0);
    EXPECT_TRUE(runs.empty()) << "nothing given: the container does not run";
    Do("step", owner, info);
    // The gained count of 3 from the record plus the formula's 1, joined by change type 1, gives
    // 4.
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
    // Named by the "generate by search" operation above, so it must be added before that operation
    // is loaded.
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
        // A chance of 1 makes sure each operation is really reached and not skipped by the step's
        // own draw.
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
    // Waits past the cut-down's 1 s delay, so one that had been scheduled for the empty target
    // would show up in runs.
    Wait(1.1);
    EXPECT_TRUE(runs.empty());
    // The kill and remove operations must not fall back on the caster when there is no target.
    EXPECT_TRUE(source->Alive());
    // No health was taken, so the value remembered for the step is 0 and not the 10 asked for.
    EXPECT_EQ(Remembered("take health step"), 0);
}

}  // namespace
