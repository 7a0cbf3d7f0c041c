// The state families together on fixture units: the property state step's add, reduce and remove; removal
// of all or one random state across the six families by polarity and kind, through the state component and
// through the state special operation; the timed and property states given on by that operation; an event
// state's stack limit from an armour piece's quality value; an execute state whose own damage does not
// trigger it again; and the remaining time formulas read per family.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_State.h"
#include "combat/states/Data_State_Event_Base.h"
#include "combat/states/Data_State_Property.h"
#include "combat/states/StateHandler_OnlyTime.h"
#include "combat/states/StateManager_Event.h"
#include "combat/states/StateManager_Note.h"
#include "combat/states/StateManager_OnlyCount.h"
#include "combat/states/StateManager_OnlyTime.h"
#include "combat/states/StateManager_Property.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/stores/Config_Inventory.h"
#include "engine/core/Random.h"
#include "tests/combat/StateStepFixture.h"

namespace {

using namespace statesteptest;
using Quor::Enum_State;
using Quor::StateManager_Property;
using ChangeType = Quor::Data::ValueChanger::ChangeType;
using Kind = Quor::Data::IFormulaActor::StateAssetKind;

// Hits its target for 10 from the source with the run's record.
class HitStep : public Quor::Data_Execute_Base {
  public:
    // The run's own record is passed on to the damage call, so damage dealt from inside a state
    // still carries that state's run. The amount needs a named variable because the call is given
    // `value` itself, not a literal.
    void Do(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) const override {
        if (target == nullptr) return;
        float value = 10;
        target->ToDamage_Health(ExecuteInfo::AtkRecInfo(std::uint16_t{1}, &source), info, value);
    }
};

// `code` picks the property and `value` is the amount per stack: code 21 with value 5 raises
// Attack_Total by 15 at three stacks.
Json PropertyDefinition(int code, float value) {
    return {{"$type", "Data_State_Property"},
            {"m_propertyType", code},
            {"m_accmulationType", 0},
            {"m_container_formula_propValue", Constant(value)}};
}

// Operation 0 adds stacks, 1 reduces them by `count` and 2 removes the state whatever the count.
// Polarity 0 makes the state a buff and 1 a debuff, which is what the removal tests select by.
Json PropertyStep(const std::string& definition, int operation, float count, float time = 10,
                  int polarity = 0, int maxCount = 5, bool ignoreCount = false, bool ignoreTime = false) {
    return Input({{"$type", "Data_Execute_State_Property"},
                  {"m_stateOperation", operation},
                  {"m_stateProperty", polarity},
                  {"m_ignoreTime", ignoreTime},
                  {"m_container_formula_time", Constant(time)},
                  {"m_ignoreCount", ignoreCount},
                  {"m_maxCount", maxCount},
                  {"m_container_formula_count", Constant(count)},
                  {"m_list_item", {{{"m_data_state_property", definition}}}}});
}

// The count is fixed at one stack per run. A test that needs more overwrites
// `m_container_formula_count` in the returned Json before adding it.
Json EventStep(const std::string& definition, int polarity, float time = 10, int maxCount = 10) {
    return Input({{"$type", "Data_Execute_State_Event"},
                  {"m_stateProperty", polarity},
                  {"m_container_formula_time", Constant(time)},
                  {"m_container_formula_count", Constant(1)},
                  {"m_maxCount", maxCount},
                  {"m_list_item", {{{"m_data_state_event", definition}}}}});
}

// `code` is the event that the state answers and `step` is what it runs then. With a single random
// item and a common value of 1, the tests count on the step running at each matching event.
Json ExecuteDefinition(int code, const std::string& step) {
    return {{"$type", "Data_State_Event_Execute"},
            {"m_eventGroup_execute",
             {{"m_enum", code}, {"m_atkRecInfoType_allMatch", 1}, {"m_atkRecInfoType_except", 0}}},
            {"m_container_randomExecute",
             {{"m_commonValue", Fixed(1)},
              {"m_list_randomItem",
               {{{"m_priority", 1}, {"m_container_execute", {{"m_list_execute", {step}}}}}}}}}};
}

class StateFamiliesTest : public StateStepTest {
  public:
    void SetUp() override {
        StateStepTest::SetUp();
        // The registered name has to equal the "$type" text used in the Json, otherwise a step
        // written as "HitStep" could not be built.
        engine::TypeRegistry::Global().Register<HitStep>("HitStep");
    }
    StateManager_Property& Properties() { return *StateManager_Property::Of(*owner); }
    // States are looked up by giver and definition together, so the same definition given by two
    // units yields two separate handlers. The result is null when that giver never gave the state;
    // after a removal the handler is still found but is no longer active.
    Quor::StateHandler_Property* PropertyOf(const std::string& definition, Controller_Base* from = nullptr) {
        return Properties().Find(from != nullptr ? from : source,
                                 *Load<Quor::Data_State_Property>(definition));
    }
    // Searches the execute manager alone, with `source` as the giver. It gives null until the
    // state has been gained once.
    Quor::StateHandler_Event* ExecuteStateOf(const std::string& definition) {
        return Quor::StateManager_Event_Execute::Of(*owner)->TryGetHandler(
            source, *Load<Quor::Data_State_Event_Base>(definition));
    }
};

// ---- the property state step ----

TEST_F(StateFamiliesTest, PropertyStepAddsReducesAndRemovesTheSourcesState) {
    Add("attack", PropertyDefinition(21, 5));
    Add("add", PropertyStep("attack", 0, 2.2f));
    Add("add again", PropertyStep("attack", 0, 4));
    Add("reduce", PropertyStep("attack", 1, 2));
    Add("remove", PropertyStep("attack", 2, 0));
    // Read before any stack exists, so the expectations below measure only what the state adds and
    // don't depend on the fixture's own attack value.
    const float base = owner->Attack_Total();

    Do("add", owner);
    // The pointer is kept through all later steps: gaining, reducing and removing work on this one
    // handler, so it shows 3, then 5, then 3 stacks and finally inactive.
    Quor::StateHandler_Property* handler = PropertyOf("attack");
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->Count(), 3) << "2.2 stacks round up";
    EXPECT_FLOAT_EQ(handler->DuringTimer(), 10);
    EXPECT_FLOAT_EQ(owner->Attack_Total(), base + 15);
    EXPECT_EQ(handler->m_step.m_maxCount, 5) << "the step's rules go with the state";

    // Four more on top of three would be 7, so the limit of 5 cuts it and the bonus is 5 × 5 = 25.
    Do("add again", owner);
    EXPECT_EQ(handler->Count(), 5) << "limited to the step's m_maxCount";
    EXPECT_FLOAT_EQ(owner->Attack_Total(), base + 25);
    Do("reduce", owner);
    EXPECT_EQ(handler->Count(), 3);
    EXPECT_FLOAT_EQ(owner->Attack_Total(), base + 15);
    Do("remove", other);
    EXPECT_TRUE(handler->Active()) << "another target's states are not touched";
    // The third argument makes `other` the giver. The owner now holds two states of three stacks
    // each, +30 in all; removing the one from `source` leaves +15.
    Do("add", owner, other);
    Do("remove", owner);
    EXPECT_FALSE(handler->Active());
    EXPECT_TRUE(PropertyOf("attack", other)->Active()) << "only the step's source's state is removed";
    EXPECT_FLOAT_EQ(owner->Attack_Total(), base + 15);
}

TEST_F(StateFamiliesTest, PropertyStepIgnoringTimeAndCountAndPickingOneRandomDefinition) {
    Add("attack", PropertyDefinition(21, 5));
    Add("defence", PropertyDefinition(31, 2));
    Add("crit", PropertyDefinition(41, 0.1f));
    // A time of 3 and a count of 4 are set on purpose although both are ignored: the checks expect
    // one stack and a timer of 1, so a formula that was still read would show up.
    Add("endless single", PropertyStep("attack", 0, 4, 3, 0, 5, true, true));
    // Each run gives one entry of `m_list_itemRandom` plus the entry of `m_list_item`. The limit
    // of 100 keeps 30 runs well below the cap, so the counts equal the number of times each was
    // given.
    Add("picked", Input({{"$type", "Data_Execute_State_Property"},
                         {"m_container_formula_time", Constant(10)},
                         {"m_container_formula_count", Constant(1)},
                         {"m_maxCount", 100},
                         {"m_list_itemRandom",
                          {{{"m_data_state_property", "defence"}, {"m_priority", 1}},
                           {{"m_data_state_property", "crit"}, {"m_priority", 1}}}},
                         {"m_list_item", {{{"m_data_state_property", "attack"}}}}}));

    Do("endless single", owner);
    EXPECT_EQ(PropertyOf("attack")->Count(), 1);
    EXPECT_FLOAT_EQ(PropertyOf("attack")->DuringTimer(), 1);
    // Two seconds is longer than the timer's 1, so a state whose time did run would have ended by
    // now.
    Wait(2);
    EXPECT_TRUE(PropertyOf("attack")->Active()) << "a state without time never runs out";

    // The fixed seed makes the picks repeatable. With equal priorities, the chance that 30 picks
    // all fall on one side is 2 × 0.5^30, about 1 in 537 million.
    engine::Random::InitState(5);
    // `other` is the giver here, which keeps these stacks apart from the endless attack state
    // given by `source`: the last check reads 30, not 31.
    for (int i = 0; i < 30; ++i) Do("picked", owner, other);
    const int defence = PropertyOf("defence", other)->Count();
    const int crit = PropertyOf("crit", other)->Count();
    EXPECT_EQ(defence + crit, 30) << "exactly one random definition per run";
    EXPECT_GT(defence, 0);
    EXPECT_GT(crit, 0);
    EXPECT_EQ(PropertyOf("attack", other)->Count(), 30);
}

// ---- removal across the six families ----

class RemovalTest : public StateFamiliesTest {
  public:
    void SetUp() override {
        StateFamiliesTest::SetUp();
        Add("attack", PropertyDefinition(21, 5));
        Add("defence", PropertyDefinition(31, -1));
        Add("property up", PropertyStep("attack", 0, 1));
        Add("property down", PropertyStep("defence", 0, 1, 10, 1));
        // Each polarity gets a record of its own because InForce finds an event state by giver and
        // record; with one shared record it could not tell "up" from "down". The " record" suffix
        // must match the name built there.
        for (const char* family : {"vc", "ex"}) {
            const std::string type =
                family == std::string("vc") ? "Data_State_Event_ValueChange" : "Data_State_Event_Execute";
            Add(std::string(family) + " up record", {{"$type", type}});
            Add(std::string(family) + " down record", {{"$type", type}});
            Add(std::string(family) + " up", EventStep(std::string(family) + " up record", 0));
            Add(std::string(family) + " down", EventStep(std::string(family) + " down record", 1));
        }
        // The step names no polarity and no kind, and no selection below lists the note, so it has
        // to survive every removal.
        Add("note", Input({{"$type", "Data_Execute_State_Note"},
                           {"m_noteID", "n"},
                           {"m_container_formula_time", Constant(10)},
                           {"m_container_formula_count", Constant(1)}}));
    }
    // Every family in force on the owner, in both polarities (the note is special).
    void GainAll() {
        // Can be called again while states are still in force. The keyword states are set rather
        // than added, and the steps may pile up stacks, which doesn't matter because InForce looks
        // only at whether a state is there.
        ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
        auto& stacks = *Quor::StateManager_OnlyCount::Of(*owner);
        // The four keyword states are one buff and one debuff per family: barrier and poison
        // counted in stacks, silence and super armour in seconds.
        stacks.Add(source, info, Enum_State::OnlyCountType::屏障, ChangeType::Set, 1);
        stacks.Add(source, info, Enum_State::OnlyCountType::中毒, ChangeType::Set, 1);
        auto& timed = *Quor::StateManager_OnlyTime::Of(*owner);
        timed.Add(source, info, Enum_State::OnlyTimeType::沉默, ChangeType::Set, 10);
        timed.Add(source, info, Enum_State::OnlyTimeType::霸体, ChangeType::Set, 10);
        for (const char* step :
             {"property up", "property down", "vc up", "vc down", "ex up", "ex down", "note"})
            Do(step, owner);
        // Eleven is two stack states, two timed, two property, four event states and the note.
        // Checking it here ensures that each removal starts from the full set.
        ASSERT_EQ(InForce().size(), 11u);
    }
    // The names of the owner's states in force.
    std::set<std::string> InForce() {
        // Call this only after GainAll has run once: the two property handlers are used below
        // without a null check. They stay findable after removal, which is why Active() decides.
        std::set<std::string> names;
        auto& stacks = *Quor::StateManager_OnlyCount::Of(*owner);
        if (stacks.GetCount(Enum_State::OnlyCountType::屏障) > 0) names.insert("barrier");
        if (stacks.GetCount(Enum_State::OnlyCountType::中毒) > 0) names.insert("poison");
        auto& timed = *Quor::StateManager_OnlyTime::Of(*owner);
        if (timed.GetTime(Enum_State::OnlyTimeType::沉默) > 0) names.insert("silence");
        if (timed.GetTime(Enum_State::OnlyTimeType::霸体) > 0) names.insert("super armour");
        if (PropertyOf("attack")->Active()) names.insert("property up");
        if (PropertyOf("defence")->Active()) names.insert("property down");
        for (const char* family : {"vc", "ex"}) {
            for (const char* polarity : {" up", " down"}) {
                const std::string name = std::string(family) + polarity;
                const auto record = Load<Quor::Data_State_Event_Base>(name + " record");
                // The cast on the first branch gives both branches a common type; pointers to two
                // different derived managers could not be combined in one conditional expression.
                const Quor::StateManager_Event_Base* manager =
                    family == std::string("vc") ? static_cast<const Quor::StateManager_Event_Base*>(
                                                      Quor::StateManager_Event_ValueChange::Of(*owner))
                                                : Quor::StateManager_Event_Execute::Of(*owner);
                const Quor::StateHandler_Event* handler = manager->TryGetHandler(source, *record);
                // A missing handler and an ended one both count as not in force.
                if (handler != nullptr && handler->Active()) names.insert(name);
            }
        }
        if (Quor::StateManager_Note::Of(*owner)->GetCount("n") > 0) names.insert("note");
        return names;
    }
    // The state operation `type` with the selection, in a special-operation step named `name`.
    void Operation(const std::string& name, int type, int stateType, int onlyCount, int onlyTime) {
        // Type 0 removes all selected states and type 1 a random one. The container's "count" step
        // leaves an entry in `runs` when the operation succeeds, which is how the tests read the
        // result of this route.
        Add(name + " op", {{"$type", "Data_SpecialOperation_State"},
                           {"m_operationType", type},
                           {"m_stateType", stateType},
                           {"m_stateType_onlyCount", onlyCount},
                           {"m_stateType_onlyTime", onlyTime},
                           {"m_container_execute", {{"m_list_execute", {"count"}}}}});
        // The operation record can't be run by itself, so this step wraps it and takes the plain
        // `name`, which the tests pass to Do.
        Add(name, Input({{"$type", "Data_Execute_SpecialOperation"},
                         {"m_commonValue", Fixed(1)},
                         {"m_list_item", {{{"m_data_specialOperation", name + " op"}}}}}));
    }
};

// Bits that are combined: a family bit and a polarity bit are both needed to select anything. For
// example kOther | kDebuff is 10 and picks the property and event states that are debuffs, while
// kBuff | kDebuff alone picks nothing.
constexpr int kKeyword = 1, kOther = 2, kBuff = 4, kDebuff = 8;

// `removed` holds names as InForce reports them. For removal of all it is the exact set that ends;
// for random removal it is the pool from which one is drawn.
struct Selection {
    const char* name;
    int stateType, onlyCount, onlyTime;
    std::set<std::string> removed;
};

// The two kind masks narrow the keyword states only: 32 matches poison among the stack kinds, 64
// matches silence among the timed kinds, and 0 matches none. The property and event states ignore
// them, so "other debuffs" removes three states with both masks at 0.
const std::vector<Selection>& Selections() {
    static const std::vector<Selection> selections = {
        {"keyword buffs", kKeyword | kBuff, 255, 255, {"barrier", "super armour"}},
        {"keyword debuffs of the poison kind", kKeyword | kDebuff, 32, 0, {"poison"}},
        {"keyword debuffs of the silence kind", kKeyword | kDebuff, 0, 64, {"silence"}},
        {"keyword buffs of no kind", kKeyword | kBuff, 0, 0, {}},
        {"other debuffs", kOther | kDebuff, 0, 0, {"property down", "vc down", "ex down"}},
        {"other buffs", kOther | kBuff, 255, 255, {"property up", "vc up", "ex up"}},
        {"both polarities of every family",
         kKeyword | kOther | kBuff | kDebuff,
         255,
         255,
         {"barrier", "poison", "silence", "super armour", "property up", "property down", "vc up", "vc down",
          "ex up", "ex down"}},
        {"no polarity", kKeyword | kOther, 255, 255, {}},
        {"no family", kBuff | kDebuff, 255, 255, {}},
    };
    return selections;
}

TEST_F(RemovalTest, RemoveAllEndsTheSelectedStatesOfEveryFamily) {
    // All operations are registered up front under the selection's name, which therefore has to be
    // unique in the list.
    for (const Selection& s : Selections()) Operation(s.name, 0, s.stateType, s.onlyCount, s.onlyTime);
    for (const bool throughOperation : {false, true}) {
        for (const Selection& s : Selections()) {
            SCOPED_TRACE(std::string(s.name) + (throughOperation ? " (operation)" : " (component)"));
            // Restores what the previous selection ended, so the order of the list has no effect
            // on the results.
            GainAll();
            const std::set<std::string> before = InForce();
            // Entries left from an earlier run would otherwise read as a success of this one.
            runs.clear();
            bool removed = false;
            if (throughOperation) {
                Do(s.name, owner);
                removed = !runs.empty();
            } else {
                removed = owner->m_actorHandler_state->Remove_All(
                    static_cast<Enum_State::StateType>(s.stateType),
                    static_cast<Enum_State::OnlyCountType>(s.onlyCount),
                    static_cast<Enum_State::OnlyTimeType>(s.onlyTime));
            }
            // What should remain is the full set minus the selection: for "other debuffs" 11 − 3 =
            // 8 names. Comparing whole sets also catches a state that ended without being
            // selected.
            std::set<std::string> expected;
            std::set_difference(before.begin(), before.end(), s.removed.begin(), s.removed.end(),
                                std::inserter(expected, expected.end()));
            EXPECT_EQ(InForce(), expected);
            EXPECT_EQ(removed, !s.removed.empty()) << "success only when a state ended";
        }
    }
}

TEST_F(RemovalTest, RemoveRandomEndsOneSelectedStateChosenUniformly) {
    for (const Selection& s : Selections()) Operation(s.name, 1, s.stateType, s.onlyCount, s.onlyTime);
    engine::Random::InitState(3);
    for (const bool throughOperation : {false, true}) {
        for (const Selection& s : Selections()) {
            SCOPED_TRACE(std::string(s.name) + (throughOperation ? " (operation)" : " (component)"));
            std::map<std::string, int> chosen;
            // Forty rounds per candidate, so ten candidates get 400. The maximum with 1 keeps an
            // empty selection at 40 rounds instead of none, which tests that it fails each time.
            const int rounds = 40 * static_cast<int>(std::max<std::size_t>(s.removed.size(), 1));
            for (int round = 0; round < rounds; ++round) {
                // Refilled every round so that each draw is made from the whole pool; without it
                // the pool would shrink and the counts would say nothing about uniformity.
                GainAll();
                const std::set<std::string> before = InForce();
                runs.clear();
                bool removed = false;
                if (throughOperation) {
                    Do(s.name, owner);
                    removed = !runs.empty();
                } else {
                    removed = owner->m_actorHandler_state->Remove_Random(
                        static_cast<Enum_State::StateType>(s.stateType),
                        static_cast<Enum_State::OnlyCountType>(s.onlyCount),
                        static_cast<Enum_State::OnlyTimeType>(s.onlyTime));
                }
                // Here the difference runs the other way, before minus after, and yields the names
                // that the draw ended.
                std::vector<std::string> ended;
                const std::set<std::string> after = InForce();
                std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                                    std::back_inserter(ended));
                // Checked with ASSERT because the lines below take `ended[0]` as the one state
                // that was drawn.
                ASSERT_EQ(ended.size(), s.removed.empty() ? 0u : 1u);
                EXPECT_EQ(removed, !ended.empty());
                if (!ended.empty()) {
                    EXPECT_TRUE(s.removed.count(ended[0]) == 1) << ended[0] << " is not selected";
                    ++chosen[ended[0]];
                }
            }
            // Indexing the map yields 0 for a name that was never drawn, so it fails here instead
            // of being skipped. The bound is loose: for ten candidates the expected 40 has a
            // standard deviation of 6, which puts 15 about four deviations below.
            for (const std::string& name : s.removed)
                EXPECT_GE(chosen[name], 15) << name << " is chosen about 40 times in " << rounds;
        }
    }
}

// ---- the state special operation gives on timed and property states ----

TEST_F(StateFamiliesTest, NewlyGainedTimedAndPropertyStatesAreGivenToTheTarget) {
    Add("attack", PropertyDefinition(21, 5));
    Add("gain attack", PropertyStep("attack", 0, 2, 4));
    // Change type 0 sets the time to the formula, 1 adds the formula to the time gained and 2
    // multiplies by it. The "count" step in the container shows whether anything was given.
    auto copy = [](int stateType, int changeType, float formula) {
        return Json{{"$type", "Data_SpecialOperation_State"},
                    {"m_operationType", 4},
                    {"m_stateType", stateType},
                    {"m_valueChangeType", changeType},
                    {"m_container_formula", Constant(formula)},
                    {"m_container_execute", {{"m_list_execute", {"count"}}}}};
    };
    // The names tell what each should do: "timed as stacks" and "property as keyword" have bits
    // that don't fit the state they are run with, so they must give nothing.
    const std::vector<std::pair<std::string, Json>> operations = {
        {"timed plus", copy(kKeyword | 32, 1, 1)},          {"timed as stacks", copy(kKeyword | 16, 1, 1)},
        {"property set", copy(kOther | 32, 0, 6)},          {"property times", copy(kOther | 32, 2, 2)},
        {"property as keyword", copy(kKeyword | 32, 0, 6)},
    };
    for (const auto& [name, json] : operations) {
        Add(name + " op", json);
        Add(name, Input({{"$type", "Data_Execute_SpecialOperation"},
                         {"m_commonValue", Fixed(1)},
                         {"m_list_item", {{{"m_data_specialOperation", name + " op"}}}}}));
    }

    // A timed state the other unit just gained for 3 s.
    ExecuteInfo::Info gain(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
    auto& otherTimes = *Quor::StateManager_OnlyTime::Of(*other);
    otherTimes.Add(source, gain, Enum_State::OnlyTimeType::霸体, ChangeType::Set, 3);
    Quor::StateHandler_OnlyTime* armour = nullptr;
    // The handler belongs to `other`'s manager. It serves as the record of what was gained, while
    // the operation gives its copy to the owner.
    ASSERT_TRUE(otherTimes.TryGetHandler(Enum_State::OnlyTimeType::霸体, armour));
    ExecuteInfo::Info timedInfo(ExecuteInfo::Info::ExecuteType::FromEvent);
    // The operation works from these two fields: the state that was gained and, in `m_float`, the
    // seconds gained.
    timedInfo.m_state = armour;
    timedInfo.m_float = 3;
    auto& times = *Quor::StateManager_OnlyTime::Of(*owner);
    // The mismatched operation goes first, while the owner has no super armour, so a time of 0
    // proves that nothing was given.
    Do("timed as stacks", owner, timedInfo);
    EXPECT_FLOAT_EQ(times.GetTime(Enum_State::OnlyTimeType::霸体), 0);
    EXPECT_TRUE(runs.empty()) << "nothing given: the container does not run";
    Do("timed plus", owner, timedInfo);
    EXPECT_FLOAT_EQ(times.GetTime(Enum_State::OnlyTimeType::霸体), 4) << "3 s gained + 1";
    EXPECT_EQ(runs, std::vector<std::string>{"owner"});

    // A property state the other unit just gained: 2 stacks of +5 for 4 s.
    runs.clear();
    Do("gain attack", other);
    ExecuteInfo::Info propertyInfo(ExecuteInfo::Info::ExecuteType::FromEvent);
    propertyInfo.m_state =
        Quor::StateManager_Property::Of(*other)->Find(source, *Load<Quor::Data_State_Property>("attack"));
    propertyInfo.m_float = 4;
    // Null, not merely inactive, is expected: the refused operation must not even create a handler
    // on the owner.
    Do("property as keyword", owner, propertyInfo);
    EXPECT_EQ(PropertyOf("attack"), nullptr);
    const float base = owner->Attack_Total();
    // Setting ignores the 4 s gained and uses 6. The two stacks of 5 come from `other`'s state and
    // make the +10.
    Do("property set", owner, propertyInfo);
    Quor::StateHandler_Property* given = PropertyOf("attack");
    ASSERT_NE(given, nullptr);
    EXPECT_FLOAT_EQ(given->DuringTimer(), 6);
    EXPECT_EQ(given->Count(), 2) << "the state's count and value come along";
    EXPECT_FLOAT_EQ(owner->Attack_Total(), base + 10);
    // The factor applies to the 4 s in the record, not to the 6 s now left on the owner, which
    // would give 12.
    Do("property times", owner, propertyInfo);
    EXPECT_FLOAT_EQ(given->DuringTimer(), 8) << "4 s gained × 2";
    // Two entries since `runs` was cleared, one each for the set and the times operation; the
    // refused one left none.
    EXPECT_EQ(runs, (std::vector<std::string>{"owner", "owner"}));
}

// ---- event states: the quality limit and their own damage ----

TEST_F(StateFamiliesTest, QualityValueLimitOfAnEventStateIsTruncated) {
    auto armor = std::make_shared<Quor::Data::Data_Armor>();
    // With all other entries at zero, a limit of 2 can come only from the one entry set next.
    for (float& value : armor->m_array_allQualityValue) value = 0;
    armor->m_array_allQualityValue[0] = 2.9f;  // group 0 at the lowest quality
    Quor::Config_Inventory::Registries registries;
    // Answers any id with the same armour, so the piece's id of 1 needs no real data.
    registries.armor = [armor](std::int64_t) -> std::shared_ptr<const Quor::Data::Data_Armor> {
        return armor;
    };
    Quor::Config_Inventory::SetRegistries(registries);
    Quor::Data::Slot_Handler_Armor piece;
    piece.m_armorId = 1;
    piece.m_quality = Quor::Data::Enum_ItemQuality::Enum::白色;

    Add("ex", ExecuteDefinition(300, "count"));
    Json step = EventStep("ex", 0);
    // The limit now comes from the armour piece instead of the 10 that EventStep writes. Five
    // stacks are asked for, so the result of 2 shows both the limit and that 2.9 is cut rather
    // than rounded to 3.
    step["m_maxCount_useQualityValue"] = true;
    step["m_maxCount_group"] = 0;
    step["m_container_formula_count"] = Constant(5);
    Add("step", step);
    ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
    // The run reaches the armour through this pointer, so `piece` has to outlive both runs.
    info.m_slot_handler_armor = &piece;
    Do("step", owner, info);
    ASSERT_NE(ExecuteStateOf("ex"), nullptr);
    EXPECT_EQ(ExecuteStateOf("ex")->Count(), 2);
    Do("step", owner, info);
    EXPECT_EQ(ExecuteStateOf("ex")->Count(), 2) << "a gain at the limit keeps it";
    // The registries are shared by the whole process; resetting them keeps this test's armour out
    // of later tests.
    Quor::Config_Inventory::ResetRegistries();
}

TEST_F(StateFamiliesTest, DamageDealtByAnExecuteStateDoesNotTriggerItAgain) {
    // The owner's state answers each ordinary hit it deals (对目标生命造成伤害时, 空信息) with another hit
    // on that target.
    Add("answer", ExecuteDefinition(150, "hit"));
    Add("hit", Input({{"$type", "HitStep"}}));
    Add("step", EventStep("answer", 0));
    Json many = EventStep("answer", 0);
    many["m_container_formula_count"] = Constant(5);
    Add("give five", many);
    // Five stacks leave room for a chain to show: if each answer raised the event again, five
    // answers could follow and the total loss would be 60 instead of 20.
    Do("give five", owner);
    ASSERT_EQ(ExecuteStateOf("answer")->Count(), 5);
    // Roles are swapped here: the owner holds the state and is the attacker, and `source` is the
    // one hit, so its health is measured.
    const float health = source->CurrentHealth();

    float value = 10;
    ExecuteInfo::Info skill(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
    source->ToDamage_Health(ExecuteInfo::AtkRecInfo(std::uint16_t{1}, owner), skill, value);
    EXPECT_FLOAT_EQ(source->CurrentHealth(), health - 20) << "the hit and one answer";
    EXPECT_EQ(ExecuteStateOf("answer")->Count(), 4) << "one stack spent: its own hit raised no event";
}

// ---- remaining time per family ----

TEST_F(StateFamiliesTest, RemainingTimeIsReadFromTheStateOfTheCasterPerFamily) {
    // The three states get different times, 4, 6 and 7, so a value read from the wrong family
    // can't pass by chance.
    Add("attack", PropertyDefinition(21, 5));
    Add("vc", {{"$type", "Data_State_Event_ValueChange"}});
    Add("ex", {{"$type", "Data_State_Event_Execute"}});
    Add("property", PropertyStep("attack", 0, 1, 4));
    Add("vc step", EventStep("vc", 0, 6));
    Add("ex step", EventStep("ex", 0, 7));
    for (const char* step : {"property", "vc step", "ex step"}) Do(step, owner);

    // An empty `time` means that no remaining time is expected at all, which is different from a
    // time of 0.
    struct Case {
        const char* name;
        Kind kind;
        const char* asset;
        Controller_Base* caster;
        std::optional<float> time;
    };
    // The kind alone decides which family is searched. A record of another type, or a caster who
    // didn't give the state, must yield no value rather than another family's time.
    const std::vector<Case> cases = {
        {"property", Kind::Property, "attack", source, 4},
        {"value change", Kind::Event_ValueChange, "vc", source, 6},
        {"execute", Kind::Event_Execute, "ex", source, 7},
        {"another caster", Kind::Property, "attack", other, std::nullopt},
        {"execute record read as value change", Kind::Event_ValueChange, "ex", source, std::nullopt},
        {"value-change record read as execute", Kind::Event_Execute, "vc", source, std::nullopt},
        {"event record read as property", Kind::Property, "vc", source, std::nullopt},
        {"property record read as event", Kind::Event_Execute, "attack", source, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<float> time = owner->StateRemainTime(c.kind, *c.caster, *Load(c.asset));
        // Both sides must agree on having a value before either is dereferenced.
        ASSERT_EQ(time.has_value(), c.time.has_value());
        if (time) {
            EXPECT_FLOAT_EQ(*time, *c.time);
        }
    }

    Wait(1);
    // 4 s less the one second waited is 3; the tolerance absorbs small differences from how the
    // wait is stepped.
    EXPECT_NEAR(*owner->StateRemainTime(Kind::Property, *source, *Load("attack")), 3, 0.05);
    // All three states were given with polarity 0, so this one selection ends them all. The empty
    // kind masks do no harm, as they concern keyword states only.
    owner->m_actorHandler_state->Remove_All(static_cast<Enum_State::StateType>(kOther | kBuff),
                                            Enum_State::OnlyCountType{}, Enum_State::OnlyTimeType{});
    for (const auto& [kind, asset] : std::vector<std::pair<Kind, const char*>>{
             {Kind::Property, "attack"}, {Kind::Event_ValueChange, "vc"}, {Kind::Event_Execute, "ex"}}) {
        EXPECT_FALSE(owner->StateRemainTime(kind, *source, *Load(asset)).has_value())
            << asset << ": an ended state has no remaining time";
    }
}

}  // namespace
