// Event-triggered and note states on fixture units: value-change states change a passing value once per
// stack; execute states run their list on matching events, spend a stack per run and stop once ended or
// removed; time, count and limit rules of a gain; a source's disposal ending only its own states; note
// counters lowered, ended, read by formulas and checked for their id.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "actor/events/ActorHandler_Event.h"
#include "combat/states/Data_State_Event_Base.h"
#include "combat/states/StateManager_Event.h"
#include "combat/states/StateManager_Note.h"
#include "data/formulas/FormulaHelper.h"
#include "tests/combat/StateStepFixture.h"

namespace {

using namespace statesteptest;
using Quor::StateManager_Event_Execute;
using Quor::StateManager_Event_ValueChange;
using Quor::StateManager_Note;
using VC = ExecuteInfo::ValueChangeType;
using EX = ExecuteInfo::ExecuteEventType;
using Round = Quor::Data::MathHelper::RoundType;

// Drives event and note states from JSON to their visible effect. Each test registers definitions
// and steps by name with Add, applies a step to a unit with Do, then fires events through Raise or
// Happen. What happened is read from the returned value, the fixture's list of runs, or the counts
// held by the owner's state managers. A definition must be registered under the same name that its
// giving step refers to, and time passes through Wait.
constexpr int kValueCode = 300;
// The same number as the value-change code does not mix the two up: Raise and Happen cast it to
// different enums and call different event methods.
constexpr int kExecuteCode = 300;

// An event state step that gives `definition` with the given count and time rules.
Json EventStep(const std::string& definition, int operation, float count, float time, int maxCount = 10,
               bool ignoreCount = false, bool ignoreTime = false) {
    // The operation numbers as the tests use them: 0 gives the state, 1 lowers its count, 2 ends
    // it. The definition is referred to by name, so several steps can act on one state.
    return Input({{"$type", "Data_Execute_State_Event"},
                  {"m_stateOperation", operation},
                  {"m_stateProperty", 0},
                  {"m_ignoreTime", ignoreTime},
                  {"m_container_formula_time", Constant(time)},
                  {"m_ignoreCount", ignoreCount},
                  {"m_container_formula_count", Constant(count)},
                  {"m_maxCount", maxCount},
                  {"m_list_item", {{{"m_data_state_event", definition}}}}});
}

// Change type 1 adds the value and 2 multiplies by it. The random list holds a single item, which
// leaves no other change to draw.
Json ValueChangeDefinition(int changeType, float value) {
    return {{"$type", "Data_State_Event_ValueChange"},
            {"m_eventGroup_valueChange", {{"m_enum", kValueCode}}},
            {"m_container_randomFormula",
             {{"m_commonValue", Fixed(1)},
              {"m_list_randomItem",
               {{{"m_priority", 1},
                 {"m_valueChangeType", changeType},
                 {"m_container_formula", Constant(value)}}}}}}};
}

// The one list entry is the step "count"; each run of it shows up as one entry in `runs`.
Json ExecuteDefinition() {
    return {{"$type", "Data_State_Event_Execute"},
            {"m_eventGroup_execute", {{"m_enum", kExecuteCode}}},
            {"m_container_randomExecute",
             {{"m_commonValue", Fixed(1)},
              {"m_list_randomItem",
               {{{"m_priority", 1}, {"m_container_execute", {{"m_list_execute", {"count"}}}}}}}}}};
}

// Takes the same operation numbers as EventStep, but a note is identified by its plain id and
// needs no separate definition.
Json NoteStep(const std::string& id, int operation, float count, float time = 10, int maxCount = 10) {
    return Input({{"$type", "Data_Execute_State_Note"},
                  {"m_stateOperation", operation},
                  {"m_noteID", id},
                  {"m_container_formula_time", Constant(time)},
                  {"m_maxCount", maxCount},
                  {"m_container_formula_count", Constant(count)}});
}

// The owner carries the states; `source` is the default giver and also the target of the events
// raised here. Event states are looked up per source, notes by id alone.
class EventStateTest : public StateStepTest {
  protected:
    // The owner's value-change event on `value` (the source as the event's target).
    float Raise(float value, int code = kValueCode) {
        ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
        // The call changes `value` in place, and Raise returns its own copy. The limits span the
        // whole float range so that no clamp hides a result; lowest() is needed because min() is
        // the smallest positive float.
        owner->m_actorHandler_event->ToValueChange(
            ExecuteInfo::InvokeParams_ValueChange(static_cast<VC>(code), source, info), Round::Origin,
            std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max(), value, false);
        return value;
    }
    // The owner's execute event (the source as the event's target).
    void Happen(int code = kExecuteCode) {
        ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
        owner->m_actorHandler_event->ToExecute(
            ExecuteInfo::InvokeParams_Execute(static_cast<EX>(code), source, info));
    }
    // Value-change and execute states live in separate managers, so the loaded record's type
    // decides which one to ask. The result is null when that source has no entry on the owner.
    Quor::StateHandler_Event* Handler(const std::string& definition, Controller_Base* from = nullptr) {
        auto record = Load<Quor::Data_State_Event_Base>(definition);
        Quor::StateManager_Event_Base* manager = StateManager_Event_Execute::Of(*owner);
        if (dynamic_cast<const Quor::Data_State_Event_ValueChange*>(record.get()) != nullptr)
            manager = StateManager_Event_ValueChange::Of(*owner);
        return manager->TryGetHandler(from != nullptr ? from : source, *record);
    }
    // Gives 0 both for a missing entry and for one that has ended, since an ended state can still
    // have a handler. Use Handler where that difference matters.
    int Stacks(const std::string& definition, Controller_Base* from = nullptr) {
        Quor::StateHandler_Event* handler = Handler(definition, from);
        return handler != nullptr && handler->Active() ? handler->Count() : 0;
    }
    int Note(const std::string& id) { return StateManager_Note::Of(*owner)->GetCount(id); }
};

// ---- value-change states ----

TEST_F(EventStateTest, ValueChangeStateChangesOncePerStackAndNothingOnceEnded) {
    struct Case {
        const char* name;
        int changeType;
        float value;
        float expected;
    };
    // Three stacks apply one after another: 100 + 10 + 10 + 10 = 130, and 100 * 1.1 * 1.1 * 1.1 =
    // 133.1.
    const Case cases[] = {{"plus 10 three times", 1, 10, 130},
                          {"times 1.1 three times", 2, 1.1f, 100 * 1.1f * 1.1f * 1.1f}};
    for (const Case& c : cases) {
        const std::string definition = std::string("vc ") + c.name;
        Add(definition, ValueChangeDefinition(c.changeType, c.value));
        Add("give " + definition, EventStep(definition, 0, 3, 10));
        // Ending ignores the count: the step passes 1, yet all three stacks stop working.
        Add("end " + definition, EventStep(definition, 2, 1, 10));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string definition = std::string("vc ") + c.name;
        Do("give " + definition, owner);
        EXPECT_EQ(Stacks(definition), 3);
        EXPECT_NEAR(Raise(100), c.expected, 1e-3);
        EXPECT_EQ(Stacks(definition), 3) << "value-change states spend no stacks";
        EXPECT_EQ(Raise(100, kValueCode + 1), 100) << "another code passes unchanged";
        // Both cases listen to the same code, so this state must end before the next case raises
        // its own 100.
        Do("end " + definition, owner);
        EXPECT_EQ(Raise(100), 100) << "an ended state changes nothing";
    }
}

// ---- execute states ----

TEST_F(EventStateTest, ExecuteStateSpendsAStackPerRunAndStopsWhenEndedOrRemoved) {
    Add("ex", ExecuteDefinition());
    Add("ex ignoring counts", ExecuteDefinition());
    Add("give two", EventStep("ex", 0, 2, 10));
    // A state keeps the step that made it, so the rules of counts come with a definition of its own.
    Add("give ignoring counts", EventStep("ex ignoring counts", 0, 5, 0.5f, 10, true));
    Add("reduce one", EventStep("ex", 1, 1, 10));
    Add("remove", EventStep("ex", 2, 1, 10));

    Do("give two", owner);
    // The other code comes first to show that it spends no stack either: both stacks are still
    // there for the two matching events below.
    Happen(kExecuteCode + 1);
    EXPECT_TRUE(runs.empty()) << "another code runs nothing";
    Happen();
    Happen();
    EXPECT_EQ(runs, (std::vector<std::string>{"source", "source"})) << "the owner acts on the event's target";
    // The handler is still found after its last stack is spent; it is only inactive.
    EXPECT_FALSE(Handler("ex")->Active()) << "the second run spent the last stack";
    Happen();
    EXPECT_EQ(runs.size(), 2u);

    runs.clear();
    // Giving to the ended state starts it afresh: 2 stacks, less 1, leaves 1.
    Do("give two", owner);
    Do("reduce one", owner);
    EXPECT_EQ(Stacks("ex"), 1);
    // One stack and most of the 10 s are left here, so the silence that follows comes from the
    // removal alone.
    Do("remove", owner);
    Happen();
    EXPECT_TRUE(runs.empty()) << "a removed state does not react";

    // With counts ignored it runs on every matching event until its time runs out.
    Do("give ignoring counts", owner);
    Happen();
    Happen();
    Happen();
    EXPECT_EQ(runs.size(), 3u);
    // The state was given for 0.5 s, so 0.6 s takes it past its end.
    Wait(0.6);
    Happen();
    EXPECT_EQ(runs.size(), 3u) << "its time ran out";
}

TEST_F(EventStateTest, GainRulesOfCountTimeAndLimit) {
    Add("ex", ExecuteDefinition());
    Add("give none", EventStep("ex", 0, 0, 0, 3));
    Add("give five", EventStep("ex", 0, 5, 1, 3));
    Do("give none", owner);
    EXPECT_EQ(Stacks("ex"), 1) << "a count of 0 still adds one stack";
    EXPECT_FLOAT_EQ(Handler("ex")->DuringTimer(), 0.1f) << "a time of 0 lasts 0.1 s";
    // This gain comes before any time passes, while the 0.1 s state is still active: 1 + 5 would
    // be 6, and the limit of 3 holds it.
    Do("give five", owner);
    EXPECT_EQ(Stacks("ex"), 3) << "capped at the limit";
    // Uses up half of the 1 s, so that a timer reading 1 after the next gain can only come from a
    // refresh.
    Wait(0.5);
    Do("give five", owner);
    EXPECT_EQ(Stacks("ex"), 3);
    EXPECT_FLOAT_EQ(Handler("ex")->DuringTimer(), 1) << "a gain at the limit refreshes the time";
    // Just over the refreshed 1 s; all three stacks end together, not one by one.
    Wait(1.05);
    EXPECT_EQ(Stacks("ex"), 0) << "ended by time";
}

TEST_F(EventStateTest, EachSourceKeepsItsOwnStateAndItsDisposalEndsOnlyThat) {
    Add("vc", ValueChangeDefinition(1, 10));
    Add("give", EventStep("vc", 0, 1, 10));
    Do("give", owner, source);
    Do("give", owner, other);
    // Two sources gave the same definition, so two separate entries each add 10: 100 becomes 120.
    // Once one source is recycled, 110 remains.
    EXPECT_EQ(Raise(100), 120);
    other->m_actorHandler_event->ToRecycle();
    // Disposal removes the entry itself, unlike a spent state, whose handler stays behind
    // inactive.
    EXPECT_EQ(Handler("vc", other), nullptr) << "the disposed source's entry is gone";
    EXPECT_EQ(Stacks("vc", source), 1);
    EXPECT_EQ(Raise(100), 110);
}

TEST_F(EventStateTest, OwnerDisposalClearsItsEventAndNoteStates) {
    Add("ex", ExecuteDefinition());
    Add("give", EventStep("ex", 0, 2, 10));
    Add("note", NoteStep("combo", 0, 2));
    Do("give", owner);
    Do("note", owner);
    // Both states still have 2 stacks and about 10 s left, so only the recycling can have cleared
    // them. The event raised afterwards on the recycled owner must run nothing.
    owner->m_actorHandler_event->ToRecycle();
    EXPECT_EQ(Handler("ex"), nullptr);
    EXPECT_EQ(Note("combo"), 0);
    Happen();
    EXPECT_TRUE(runs.empty());
}

// ---- note states ----

TEST_F(EventStateTest, NoteCountsLowerEndAndReadZeroAfterwards) {
    Add("add three", NoteStep("combo", 0, 3));
    Add("add a fifth", NoteStep("combo", 0, 0.2f));
    Add("lower two", NoteStep("combo", 1, 2));
    Add("lower five", NoteStep("combo", 1, 5));
    Add("remove", NoteStep("combo", 2, 1));
    Add("short", NoteStep("short", 0, 1, 0.5f));

    Do("add three", owner);
    Do("lower two", owner);
    EXPECT_EQ(Note("combo"), 1);
    // One is left after 3 - 2, and lowering it by 5 ends the note at 0, not at -4.
    Do("lower five", owner);
    EXPECT_EQ(Note("combo"), 0);
    Do("lower two", owner);
    EXPECT_EQ(Note("combo"), 0) << "lowering an ended note does nothing";
    // The earlier count does not come back: the ended note starts again from zero, and the
    // fraction becomes one whole stack.
    Do("add a fifth", owner);
    EXPECT_EQ(Note("combo"), 1) << "a count of 0.2 adds 1";
    Do("remove", owner);
    EXPECT_EQ(Note("combo"), 0);
    // An id that was never given reads as 0 and raises no error.
    EXPECT_EQ(Note("never"), 0);

    Do("short", owner);
    EXPECT_EQ(Note("short"), 1);
    Wait(0.55);
    EXPECT_EQ(Note("short"), 0) << "its time ran out";
}

TEST_F(EventStateTest, FormulasReadTheTargetsNoteCount) {
    Add("add three", NoteStep("combo", 0, 3));
    Do("add three", owner);
    Quor::Data::Container_Formula formula;
    // With simple mode off the result comes from the term list, here one item that reads the count
    // of "combo".
    formula.m_simpleMode = false;
    Quor::Data::Container_Formula::Formula term;
    Quor::Data::Container_Formula::Formula::Item item;
    item.m_valueType = Quor::Data::Container_Formula::Formula::Item::ValueType::状态记录层数;
    item.m_string = "combo";
    term.m_list_item.push_back(item);
    formula.m_list_formula.push_back(term);
    ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
    // Starts at a number no note count gives, so a call that leaves it untouched fails the check.
    float value = -1;
    // Only the owner holds the note, so a result of 3 shows that the unit passed second is the one
    // read.
    Quor::Data::FormulaHelper::GetContainerResult(formula, source, owner, info, value);
    EXPECT_EQ(value, 3);
    // This overload takes the owner as its only unit and reads the note from it.
    Quor::Data::FormulaHelper::GetContainerResult(formula, owner, info, value);
    EXPECT_EQ(value, 3);
}

TEST_F(EventStateTest, NoteStepWithoutAnIdRaisesItsError) {
    const std::vector<std::pair<std::string, std::string>> cases = {{"empty", ""}, {"white space", " \t "}};
    // Registering a step with a blank id is accepted; the error comes only when the step is
    // carried out.
    for (const auto& [name, id] : cases) Add(name, NoteStep(id, 0, 1));
    for (const auto& [name, id] : cases) {
        try {
            Do(name, owner);
            // Reached only if Do returns normally; an exception of another type leaves the loop
            // and fails the test.
            ADD_FAILURE() << "no error for the " << name << " id";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("stateHandler_note noteID == null or white space."),
                      std::string::npos);
        }
        // Reading a count with a blank id gives 0 and does not throw, unlike adding one.
        EXPECT_EQ(Note(id), 0) << "nothing was added";
    }
}

}  // namespace
