// A unit's event hub: the value pipeline's memory, rounding and bounds, the execute event's cut-down waits,
// the three memories, and the order in which a unit leaves play by death or by recycling.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actor/kinds/Controller_Boss.h"
#include "data/records/NotImplementedError.h"
#include "data/rules/ValueChanger.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/CoroutineHelper.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using actortest::TestUnit;
using Quor::ActorHelper;
using Quor::Controller_Base;
using Quor::ExecuteInfo;
using Quor::Data::MathHelper;
using Quor::Data::ValueChanger;
using Lines = std::vector<std::string>;
using VC = ExecuteInfo::ValueChangeType;
using EX = ExecuteInfo::ExecuteEventType;

// One run of the value pipeline: the number put in, how it is rounded, the bounds it is held to
// and the number expected out.
struct PipelineCase {
    std::string name;
    MathHelper::RoundType round;
    float value, minValue, maxValue, result;
};

// GoogleTest finds this by its name and signature and prints the case's name in failures instead
// of its raw bytes.
void PrintTo(const PipelineCase& c, std::ostream* os) {
    *os << c.name;
}

// Round takes halves to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The
// rounding cases use wide bounds and the bound cases use Origin, so each case exercises one step
// at a time.
const std::vector<PipelineCase> kPipeline = {
    {"OriginKeepsHalves", MathHelper::RoundType::Origin, 2.5f, -100, 100, 2.5f},
    {"RoundHalfDown", MathHelper::RoundType::Round, 2.5f, -100, 100, 2},
    {"RoundHalfUp", MathHelper::RoundType::Round, 3.5f, -100, 100, 4},
    {"RoundNegativeHalf", MathHelper::RoundType::Round, -2.5f, -100, 100, -2},
    {"Floor", MathHelper::RoundType::Floor, 2.7f, -100, 100, 2},
    {"Ceil", MathHelper::RoundType::Ceil, 2.1f, -100, 100, 3},
    {"BelowTheLowerBound", MathHelper::RoundType::Origin, 0.4f, 1, 10, 1},
    {"AboveTheUpperBound", MathHelper::RoundType::Origin, 12, 1, 10, 10},
};

class PipelineTest : public actortest::ActorTest, public ::testing::WithParamInterface<PipelineCase> {};

TEST_P(PipelineTest, QueuedChangesApplyThenTheResultIsRoundedAndBoundedAndRemembered) {
    const PipelineCase& c = GetParam();
    TestUnit* unit = MakeUnit("unit");
    auto& hub = *unit->m_actorHandler_event;
    // -1 matches none of the inputs, so a listener that was not called shows up as a mismatch.
    float seen = -1;
    hub._onEvent_valueChange.AddListener_Persistent([&](const ExecuteInfo::InvokeParams_ValueChange& p) {
        seen = hub.Get_MemoryValue(p.m_eventType);
        // Multiplying by 1 leaves the number alone but still sends an entry through the queue,
        // which gives the empty-queue check at the end something to prove.
        ValueChanger::Enqueue(ValueChanger::ChangeType::Multiple,
                              ValueChanger::ValueItem(1, ValueChanger::ValueLimit{}));
    });
    float value = c.value;
    // value goes in and comes out through the same variable. The final true asks for the memory,
    // which is written twice: with the incoming value before listeners run, and with the finished
    // result afterwards.
    hub.ToValueChange(
        ExecuteInfo::InvokeParams_ValueChange(VC::冲刺速度, unit, ExecuteInfo::Info::m_nullInfo), c.round,
        c.minValue, c.maxValue, value, true);
    EXPECT_FLOAT_EQ(seen, c.value) << "listeners read the value before change";
    EXPECT_FLOAT_EQ(value, c.result);
    EXPECT_FLOAT_EQ(hub.Get_MemoryValue(VC::冲刺速度), c.result);
    // The queue is static, not held by the unit, so a leftover entry would be applied to the next
    // value changed anywhere.
    EXPECT_EQ(ValueChanger::QueuedCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Values, PipelineTest, ::testing::ValuesIn(kPipeline), quor::test::ByName());

using HubTest = actortest::ActorTest;

TEST_F(HubTest, ListenersQueueChangesPlusBeforeMultiplyAndARoundingOutsideTheFourIsAnError) {
    TestUnit* unit = MakeUnit("unit");
    auto& hub = *unit->m_actorHandler_event;
    hub._onEvent_valueChange.AddListener_Persistent([](const ExecuteInfo::InvokeParams_ValueChange&) {
        // Queued first but applied second: (10 + 5) * 2 = 30. Applying the entries in the order
        // they were queued would give 25.
        ValueChanger::Enqueue(ValueChanger::ChangeType::Multiple,
                              ValueChanger::ValueItem(2, ValueChanger::ValueLimit{}));
        ValueChanger::Enqueue(ValueChanger::ChangeType::Plus,
                              ValueChanger::ValueItem(5, ValueChanger::ValueLimit{}));
    });
    const ExecuteInfo::InvokeParams_ValueChange params(VC::冲刺速度, unit, ExecuteInfo::Info::m_nullInfo);
    float value = 10;
    hub.ToValueChange(params, MathHelper::RoundType::Origin, 0, 1000, value, false);
    EXPECT_FLOAT_EQ(value, 30);
    EXPECT_FALSE(hub.Has_MemoryValue(VC::冲刺速度)) << "no memory asked for";
    // The roundings are numbered 0 to 3, so 4 is the first value outside them.
    EXPECT_THROW(hub.ToValueChange(params, static_cast<MathHelper::RoundType>(4), 0, 1, value, false),
                 Quor::Data::NotImplementedError);
}

TEST_F(HubTest, AnExecuteEventCutsItsCodesWaitsShortAndKeepsTheEmptiedList) {
    TestUnit* unit = MakeUnit("unit");
    auto& hub = *unit->m_actorHandler_event;
    int ran = 0;
    // The list maps an event code to the keys of waits that the event should cancel. This wait
    // adds 1 and the other adds 10, so the final total tells which of them ran.
    hub.m_dict_cutDown_coroutineKey[EX::自身生命受到伤害时].push_back(
        Quor::Tools::CoroutineHelper::WaitTimeWithKey(unit, 0.5f, [&ran] { ++ran; }));
    const std::int64_t other =
        Quor::Tools::CoroutineHelper::WaitTimeWithKey(unit, 0.5f, [&ran] { ran += 10; });
    // Filed under a different code, so the event raised below must leave it running.
    hub.m_dict_cutDown_coroutineKey[EX::冲刺开始时].push_back(other);

    hub.ToExecute(
        ExecuteInfo::InvokeParams_Execute(EX::自身生命受到伤害时, unit, ExecuteInfo::Info::m_nullInfo));
    // The entry is counted before it is indexed, because operator[] on a missing code would create
    // an empty list and hide the loss.
    ASSERT_EQ(hub.m_dict_cutDown_coroutineKey.count(EX::自身生命受到伤害时), 1u);
    EXPECT_TRUE(hub.m_dict_cutDown_coroutineKey[EX::自身生命受到伤害时].empty());
    // 40 frames are about 0.67 s, past the 0.5 s that both waits were given.
    Frames(40);
    EXPECT_EQ(ran, 10) << "only the other code's wait ran";
}

TEST_F(HubTest, MemoriesNeverStoredAreErrorsWithTheirNamesExceptTheStepsWhichStartEmpty) {
    TestUnit* unit = MakeUnit("unit");
    auto& hub = *unit->m_actorHandler_event;
    try {
        // Reading a value that was not stored throws instead of returning 0, and the message
        // carries the enumerator's name. FAIL leaves the test if no exception comes.
        hub.Get_MemoryValue(VC::自身生命的溢出值);
        FAIL();
    } catch (const Quor::Data::NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "The value has no memory,memory type is 自身生命的溢出值.");
    }
    // No judge at all counts as passed, unlike a judge whose result was not stored, which is an
    // error.
    EXPECT_TRUE(hub.Get_MemoryJudge(nullptr));
    Quor::Data::SoDataBase judge;
    judge.set_name("判断_近身");
    try {
        hub.Get_MemoryJudge(&judge);
        FAIL();
    } catch (const Quor::Data::NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "The judge result cannot find,the judge asset is 判断_近身.");
    }
    // A stored false must read back as false, so a missing result and a negative one stay
    // distinct.
    hub.ToMemoryJudge(&judge, false);
    EXPECT_FALSE(hub.Get_MemoryJudge(&judge));
    Quor::Data::SoDataBase step;
    EXPECT_EQ(hub.Get_MemoryExecute(&step).Get_TargetsCount(), 0);
    // The first read creates an empty record and later reads return that same one by reference, so
    // what one caller writes the next one sees.
    EXPECT_EQ(&hub.Get_MemoryExecute(&step), &hub.Get_MemoryExecute(&step));
}

// A boss the test activates by hand (no template, no body).
Quor::Controller_Boss* MakeBoss(const std::string& name) {
    // The component is created and then given its data, and the caller activates it after that.
    // The 100 health set here is what the killing blow in the test below is measured against.
    engine::GameObject* object = engine::GameObject::CreateUI(name);
    auto* boss = object->AddComponent<Quor::Controller_Boss>();
    boss->EnsureCreated();
    auto data = std::make_shared<Quor::Data_Actor_Boss>();
    data->m_health = 100;
    boss->set_Data_Actor(data);
    return boss;
}

TEST_F(HubTest, ABossKilledInAMainStageCountsForQuestsWinsAndIsPooledBeforeTheKillerHearsOfIt) {
    UseDefaultPackage();  // the boss rules read the system record
    Quor::BattleHelper::Start(Quor::BattleScene::试炼秘境, 1);
    Quor::Controller_Boss* boss = MakeBoss("B");
    boss->Active({0, 0});
    // The killer is a summoned unit on the opposing team, and it has its own hub, so the journal
    // can show when it hears of the death.
    TestUnit* killer = MakeUnit("S", Controller_Base::ActorType::Summoned, ActorHelper::ActorTeam::TeamA);
    killer->Active({1, 0});
    // Listening starts after both units are active, so nothing raised by their activation gets
    // into the journal.
    journal.Listen(*boss);
    journal.Listen(*killer);
    Quor::GameManager::EventHandler()._onEvent_quest_killActor.AddListener_NonPersistent(
        Quor::Tools::Listener<Controller_Base*>::Callable([this](Controller_Base* unit) {
            journal.lines.push_back("quest kill " + unit->gameObject()->name());
        }));
    seams.battle.win = [this] { journal.lines.push_back("battle won"); };

    ExecuteInfo::Info info;
    // 5000 against 100 health kills in one blow. It is a variable because ToDamage_Health is
    // handed the number itself to work on.
    float damage = 5000;
    boss->ToDamage_Health(ExecuteInfo::AtkRecInfo(3, killer), info, damage);
    // The order is the rule under test. The killer's value change comes first, then the boss's
    // health change and its own event, the quest count and the win, its death and its disposal.
    // The killer's two execute events come last, when the boss has already left play, so their
    // listeners must not expect an active target.
    EXPECT_EQ(journal.lines, (Lines{"S vc 150", "B health", "B ex 102", "quest kill B", "battle won",
                                    "B death", "B dispose", "S ex 152", "S ex 150"}));
    EXPECT_FALSE(boss->gameObject()->activeSelf()) << "back in its pool";
    // Being pooled does not clear the singleton: Instance still returns the inactive boss.
    EXPECT_EQ(Quor::Controller_Boss::Instance(), boss);
}

TEST_F(HubTest, RecyclingRaisesNoDeathSoNothingIsWonOrCountedAndALeftUnitLeavesOnce) {
    UseDefaultPackage();
    Quor::BattleHelper::Start(Quor::BattleScene::试炼秘境, 1);
    Quor::Controller_Boss* boss = MakeBoss("B");
    boss->Active({0, 0});
    journal.Listen(*boss);
    int wins = 0;
    seams.battle.win = [&wins] { ++wins; };
    // The first call takes the boss out of play. The second call and the later ToDeath find it
    // already gone and do nothing, which leaves a single disposal in the journal and no win.
    boss->m_actorHandler_event->ToRecycle();
    boss->m_actorHandler_event->ToRecycle();
    boss->m_actorHandler_event->ToDeath();
    EXPECT_EQ(journal.lines, (Lines{"B dispose"}));
    EXPECT_EQ(wins, 0);
}

TEST_F(HubTest, AMonsterDyingOutsideAMainStageAnnouncesItsDeathButCountsForNoQuest) {
    // This scene is not a main stage, in contrast to the one used for the boss, and that alone
    // decides whether the kill is counted.
    Quor::BattleHelper::Start(Quor::BattleScene::训练测试, 1);
    TestUnit* unit = MakeUnit("M");
    unit->Active({0, 0});
    journal.Listen(*unit);
    int kills = 0;
    Quor::GameManager::EventHandler()._onEvent_quest_killActor.AddListener_NonPersistent(
        Quor::Tools::Listener<Controller_Base*>::Callable([&kills](Controller_Base*) { ++kills; }));
    unit->m_actorHandler_event->ToDeath();
    // The unit's own events still come in the usual order, execute event, death, then disposal;
    // what is left out is the shared quest event.
    EXPECT_EQ(journal.lines, (Lines{"M ex 102", "M death", "M dispose"}));
    EXPECT_EQ(kills, 0);
}

}  // namespace
