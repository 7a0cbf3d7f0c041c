// The player's armour hooks: special operations by kind, the timed armour effect's period and judge retry,
// the event gates' cooldown, all stopped by the clearing; the execute transfer; the summon full flag
// following the living units; the target filter's rules; the generated-object filter.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_Armor.h"
#include "actor/components/ActorHandler_ExecuteTransfer.h"
#include "actor/components/ActorHandler_Summon.h"
#include "actor/components/ArmorTimer.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/kinds/Controller_Summoned.h"
#include "actor/records/Data_Actor_Summoned.h"
#include "actor/records/Data_Check_Generater.h"
#include "actor/records/Data_Check_Target.h"
#include "data/armor_effects/Data_ArmorEffect_Event_Execute.h"
#include "data/armor_effects/Data_ArmorEffect_ExecuteTransfer.h"
#include "data/armor_effects/Data_ArmorEffect_SpecialOperation.h"
#include "data/armor_effects/Data_ArmorEffect_TimeExecute.h"
#include "data/items/Slot_Handler_Armor.h"
#include "engine/assets/AssetPackage.h"
#include "engine/core/GameObject.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

using Quor::ActorHandler_Armor;
using Quor::Controller_Base;
using Quor::ExecuteInfo;
using ActorType = Controller_Base::ActorType;
using Team = Quor::ActorHelper::ActorTeam;
using Identity = Quor::ActorHelper::ActorIdentity;
using Operation = Quor::Data::Data_ArmorEffect_SpecialOperation::OperationType;
using CommonValueType = Quor::Tools::ValueHelper::ValueType;

// A unit of the test kind whose identity the test sets.
class IdentityUnit : public actortest::TestUnit {
  public:
    using TestUnit::TestUnit;
    // Reads the field at the time of the call, so a test can set the identity after AddComponent
    // has built the unit.
    Quor::ActorHelper::ActorIdentity Identity() const override { return identity; }
    Quor::ActorHelper::ActorIdentity identity = Quor::ActorHelper::ActorIdentity::普通级;
};

// The player's unit P at (3, 4), the combat fake recording its execute runs, and a package with one
// condition record ("judge") for the timed effects that have one.
class ArmorHookTest : public actortest::ActorTest {
  protected:
    // The order matters: the base set-up builds the engine and the game root that MakeUnit needs,
    // and the old default package is noted before this one replaces it. Any AssetRef to "judge" is
    // then looked up while the test's own package is the default.
    void SetUp() override {
        ActorTest::SetUp();
        previousDefault_ = engine::AssetPackage::Default();
        // The key must match the one Timed refers to. The record needs no fields, because the
        // combat fake answers from judgeResult without looking at its content.
        builder_.Data("judge", {{"$type", "Data_Check_Target"}});
        package_ = builder_.Open();
        engine::AssetPackage::SetDefault(package_.get());
        // The unit has to be a LocalPlayer: a Monster unit has no armour handler, and Armor()
        // would dereference null.
        player = MakeUnit("P", ActorType::LocalPlayer, Team::TeamA);
        player->Active({3, 4});
    }
    // The default pointer goes back first, since package_ is destroyed only with the fixture,
    // after this method has ended; the default must not point at it by then.
    void TearDown() override {
        engine::AssetPackage::SetDefault(previousDefault_);
        ActorTest::TearDown();
    }

    ActorHandler_Armor& Armor() { return *player->m_actorHandler_armor; }
    // Builds an effect with a fixed period in seconds and, when `judged`, a condition to pass
    // before each run. The timer is given the effect by reference, so a test keeps the returned
    // pointer for as long as the timer may tick.
    std::shared_ptr<Quor::Data::Data_ArmorEffect_TimeExecute> Timed(float period, bool judged = false) {
        auto effect = std::make_shared<Quor::Data::Data_ArmorEffect_TimeExecute>();
        effect->m_commonValue_cdTime.m_valueType = CommonValueType::指定数值;
        effect->m_commonValue_cdTime.m_customValue = period;
        if (judged) effect->m_data_judge_simple = engine::AssetRef<Quor::Data::SoDataBase>("judge");
        return effect;
    }
    // Advances `seconds` of battle frames (60 a second).
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame, as a float product just under a whole number
        // would otherwise lose one: 0.05 s gives 3 frames, 4.9 s gives 294.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine_->Frame();
    }
    // Counts the execute calls of all units since the test began. Nothing resets it, so the
    // expected values are running totals.
    int Runs() const { return static_cast<int>(actorSeams.combat.executes.size()); }

    actortest::TestUnit* player = nullptr;
    // The armour piece handed to the effects as their origin; the tests tell pieces apart by
    // address.
    Quor::Data::Slot_Handler_Armor piece;
    quor::test::PackageBuilder builder_;
    // Declared after builder_, so it is destroyed before it. The default package set in SetUp is
    // this object, not a copy.
    std::unique_ptr<engine::AssetPackage> package_;

  private:
    // Not owned; held only so that TearDown can put it back.
    engine::AssetPackage* previousDefault_ = nullptr;
};

// ---- Special operations ----

TEST_F(ArmorHookTest, SpecialOperationsAreKeptByKindInRegistrationOrderUntilTheClearing) {
    // A second piece shows that one kind's list gathers the operations of different pieces.
    Quor::Data::Slot_Handler_Armor other;
    Quor::Data::Data_ArmorEffect_SpecialOperation dashes, cap, moreDashes;
    dashes.m_operationType = Operation::双击冲刺次数;
    cap.m_operationType = Operation::防御力减免上限;
    moreDashes.m_operationType = Operation::双击冲刺次数;
    Armor().Add_SpecialOperation(piece, dashes);
    Armor().Add_SpecialOperation(piece, cap);
    Armor().Add_SpecialOperation(other, moreDashes);
    // Of the three registered, the two dash operations come back in the order they were added,
    // each paired with its piece; the cap between them is filed under its own kind. A kind with no
    // entry gives an empty list.
    const auto& kind = Armor().Get_SpecialOperations(Operation::双击冲刺次数);
    ASSERT_EQ(kind.size(), 2u);
    EXPECT_EQ(kind[0].second, &dashes);
    EXPECT_EQ(kind[1].first, &other);
    EXPECT_EQ(Armor().Get_SpecialOperations(Operation::双击冲刺充能时间).size(), 0u);
    Armor().ClearData();
    EXPECT_EQ(Armor().Get_SpecialOperations(Operation::防御力减免上限).size(), 0u);
    EXPECT_EQ(MakeUnit("M")->m_actorHandler_armor, nullptr) << "the player's only";
}

// ---- Timers ----

TEST_F(ArmorHookTest, ATimedEffectRunsOnTheFirstArmourTickAndThenOncePerPeriod) {
    auto effect = Timed(5);
    auto timer = Armor().Add(std::make_shared<Quor::ArmorTimer_TimeExecute>(piece, *effect));
    EXPECT_FLOAT_EQ(timer->m_cdTime, 5);
    // Three frames are far less than the 5 s period, so a run here proves that the timer starts
    // due and does not wait out a first period.
    Seconds(0.05f);
    ASSERT_EQ(Runs(), 1) << "the first armour tick";
    // Refers into the fake's vector, which may reallocate when another run is recorded, so it is
    // read only before time advances again.
    const auto& run = actorSeams.combat.executes[0];
    EXPECT_EQ(run.source, player);
    EXPECT_EQ(run.target, player);
    EXPECT_FLOAT_EQ(run.memoryPosition.x, 3) << "the wearer's body position";
    EXPECT_FLOAT_EQ(run.memoryPosition.y, 4);
    // Frames add up to 297 (4.95 s) here, 309 (5.15 s) after the next step and 609 (10.15 s) after
    // the last, which brackets the runs due near 5 s and 10 s whichever of the first three frames
    // held the first run.
    Seconds(4.9f);
    EXPECT_EQ(Runs(), 1);
    Seconds(0.2f);
    EXPECT_EQ(Runs(), 2) << "at 5 s";
    Seconds(5);
    EXPECT_EQ(Runs(), 3) << "at 10 s";

    Armor().ClearData();
    Seconds(10);
    EXPECT_EQ(Runs(), 3) << "the clearing stops it";
    // Calls the timer directly through the handle kept from Add, past the handler that has dropped
    // it.
    timer->OnTick();
    EXPECT_EQ(Runs(), 3) << "a retired timer does nothing when an armour tick under way still calls it";
}

// A refused try must not use up the period. After 1 s of refusals the judge passes and a run
// follows within 0.25 s. Were the period counted from the first try, a second run would fall due
// at about 5 s, inside the 4.8 s wait that ends at 6.05 s and still expects one.
TEST_F(ArmorHookTest, AFailingJudgeIsTriedEvery0_2SecondsAndThePeriodStartsFromTheRun) {
    actorSeams.combat.judgeResult = false;
    auto effect = Timed(5, true);
    Armor().Add(std::make_shared<Quor::ArmorTimer_TimeExecute>(piece, *effect));
    Seconds(1);
    EXPECT_EQ(Runs(), 0);
    // Tries at about 0, 0.2, 0.4, 0.6 and 0.8 s make five; a sixth may or may not land within the
    // last frames of the second.
    EXPECT_GE(actorSeams.combat.judgeCalls, 5);
    EXPECT_LE(actorSeams.combat.judgeCalls, 6) << "one try per 0.2 s";
    actorSeams.combat.judgeResult = true;
    // Slightly longer than the 0.2 s retry gap, so at least one try meets the passing judge.
    Seconds(0.25f);
    EXPECT_EQ(Runs(), 1);
    Seconds(4.8f);
    EXPECT_EQ(Runs(), 1);
    Seconds(0.3f);
    EXPECT_EQ(Runs(), 2) << "5 s after the run";
}

// Not even the first run happens, unlike with a positive period, where the timer starts due.
TEST_F(ArmorHookTest, ATimerWithoutAPositivePeriodIsNeverTicked) {
    for (float period : {0.0f, -1.0f}) {
        auto effect = Timed(period);
        auto timer = Armor().Add(std::make_shared<Quor::ArmorTimer_TimeExecute>(piece, *effect));
        Seconds(2);
        EXPECT_EQ(Runs(), 0) << period;
        // Drops this round's timer before its effect goes out of scope and before the next round
        // adds another.
        Armor().ClearData();
    }
}

TEST_F(ArmorHookTest, AnEventGateCoolsDownOnTheArmourTickOnlyWhileItsCooldownRuns) {
    Quor::Data::Data_ArmorEffect_Event_Execute effect;
    effect.m_commonValue_cdTime.m_valueType = CommonValueType::指定数值;
    effect.m_commonValue_cdTime.m_customValue = 2;
    auto gate = Armor().Add(std::make_shared<Quor::ArmorTimer_Event_Execute>(piece, effect));
    EXPECT_EQ(gate->m_cdTimer, 0) << "open at first";
    EXPECT_EQ(gate->m_data_armorEffect_event_execute, &effect);
    EXPECT_EQ(gate->m_slot_handler_armor, &piece);
    // Starts the cooldown by hand, since no event is raised here: 2 s, of which about 1 is left
    // after the first second. The tolerance of 0.02 covers one frame of 1/60 s.
    gate->m_cdTimer = gate->m_cdTime;  // the effect acted
    Seconds(1);
    EXPECT_NEAR(gate->m_cdTimer, 1, 0.02f);
    Seconds(1.1f);
    // The last step may carry the value a little below 0, so the test asks for at most 0 and then
    // checks that the value stays exactly where it stopped.
    EXPECT_LE(gate->m_cdTimer, 0) << "open again";
    const float after = gate->m_cdTimer;
    Seconds(1);
    EXPECT_FLOAT_EQ(gate->m_cdTimer, after) << "no counting below 0";
}

// ---- Execute transfer ----

TEST_F(ArmorHookTest, TheLastExecuteTransferOfEachKindWinsUntilTheClearing) {
    using Effect = Quor::Data::Data_ArmorEffect_ExecuteTransfer;
    // Two kinds, with the chant kind registered twice: the later ToChant replaces ToInstant, while
    // the dash setting is left alone.
    Effect teleport, instant, chant;
    teleport.m_transferType = Effect::TransferType::冲刺传送转换;
    teleport.m_dashTransfer = Effect::DashTransfer::ToTeleport;
    instant.m_transferType = Effect::TransferType::吟唱瞬发转换;
    instant.m_chantTransfer = Effect::ChantTransfer::ToInstant;
    chant.m_transferType = Effect::TransferType::吟唱瞬发转换;
    chant.m_chantTransfer = Effect::ChantTransfer::ToChant;
    Quor::ActorHandler_ExecuteTransfer& transfer = *player->m_actorHandler_executeTransfer;
    transfer.Register(teleport);
    transfer.Register(instant);
    transfer.Register(chant);
    EXPECT_EQ(transfer.DashTransfer_Current, Effect::DashTransfer::ToTeleport);
    EXPECT_EQ(transfer.ChantTransfer_Current, Effect::ChantTransfer::ToChant);
    // Clears through the unit, not the transfer handler itself, so this also checks that the unit
    // passes the clearing on.
    player->ClearHandlersData();
    EXPECT_EQ(transfer.DashTransfer_Current, Effect::DashTransfer::None);
    EXPECT_EQ(transfer.ChantTransfer_Current, Effect::ChantTransfer::None);
}

// ---- Summons: the full flag follows the living units ----

TEST_F(ArmorHookTest, ASummonerWhoseSummonsDieMaySummonAgain) {
    // Stands in for the battle layer's placing of a summon. Kind and master are set before Active,
    // so the unit already has both when it goes live.
    actorSeams.battle.addSummoned = [this](Controller_Base& master, const Quor::Data_Actor_Summoned& data,
                                           ExecuteInfo::Info&) {
        engine::GameObject* object = engine::GameObject::CreateUI("S");
        auto* unit = object->AddComponent<Quor::Controller_Summoned>();
        unit->EnsureCreated();
        // The aliasing constructor with an empty owner gives a pointer that owns nothing, so
        // releasing it never deletes `kind`, which lives on the test's stack.
        unit->set_Data_Actor(
            std::shared_ptr<const Quor::Data_Actor_Summoned>(std::shared_ptr<void>(), &data));
        unit->set_Master(&master);
        unit->Active(master.Position());
        return unit;
    };
    Quor::Data_Actor_Summoned kind;
    kind.m_name = "小鬼";
    kind.m_maxNumber = 2;
    kind.m_masterPercent_health = 0.5f;
    actortest::TestUnit* summoner = MakeUnit("M");
    summoner->Active({0, 0});
    std::vector<Quor::Controller_Summoned*> units;
    // Summons once and returns the address of the entry kept for this kind, keyed by the record's
    // address. Later checks read the same entry, so they see its list and flag change as units
    // die.
    auto summon = [&] {
        ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
        summoner->ActorHandler_Summon().Add(kind, info);
        return &summoner->m_actorHandler_summon->m_dict_summoned.at(&kind);
    };
    const Quor::ActorHandler_Summon::SummonItem* item = summon();
    EXPECT_FALSE(item->m_beFulled);
    item = summon();
    EXPECT_TRUE(item->m_beFulled) << "two of two";
    // Both units are fetched before either dies, because a death removes its unit from the list
    // and shifts the indexes.
    Controller_Base* first = item->m_list[0].Get();
    Controller_Base* second = item->m_list[1].Get();
    first->m_actorHandler_event->ToDeath();
    EXPECT_FALSE(item->m_beFulled) << "one of two: the automatic cast may summon again";
    summon();
    EXPECT_TRUE(item->m_beFulled);
    second->m_actorHandler_event->ToDeath();
    // The list held the second and third units; with the second dead, index 0 is the third.
    item->m_list[0].Get()->m_actorHandler_event->ToDeath();
    EXPECT_TRUE(item->m_list.empty());
    EXPECT_FALSE(item->m_beFulled) << "all died";
    // The entry outlives its last unit and is filled again, so `item` still shows the new summon.
    summon();
    EXPECT_EQ(item->m_list.size(), 1u);
}

// ---- Target filter ----

struct FilterCase {
    std::string name;
    // Looked up with at(), so a name missing from the table throws instead of passing as no
    // target.
    std::string target;  // a unit of the table below, "source", or "" for none
    bool accepted;
};

TEST_F(ArmorHookTest, TheTargetFilterRules) {
    // The identity is set before the unit is created and activated, so no step of that sees the
    // default one.
    auto unit = [this](const char* name, Identity identity, Team team) {
        engine::GameObject* object = engine::GameObject::CreateUI(name);
        auto* u = object->AddComponent<IdentityUnit>(ActorType::Monster, team);
        u->identity = identity;
        u->EnsureCreated();
        u->Active({0, 0});
        return u;
    };
    IdentityUnit* source = unit("source", Identity::普通级, Team::TeamA);
    std::map<std::string, Controller_Base*> units{
        {"source", source},
        {"", nullptr},
        {"hostile elite", unit("hostile elite", Identity::精英级, Team::TeamB)},
        {"hostile boss", unit("hostile boss", Identity::领主级, Team::TeamB)},
        {"hostile monster", unit("hostile monster", Identity::普通级, Team::TeamB)},
        {"hostile summon", unit("hostile summon", Identity::召唤物级, Team::TeamB)},
        {"friendly elite", unit("friendly elite", Identity::精英级, Team::TeamA)},
        {"X", unit("X", Identity::普通级, Team::TeamB)},
    };
    const ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
    auto check = [&](const Quor::Data_Check_Target& filter, const std::vector<FilterCase>& cases) {
        for (const FilterCase& c : cases) {
            SCOPED_TRACE(c.name + " / " + c.target);
            EXPECT_EQ(filter.Check(*source, units.at(c.target), info), c.accepted);
        }
    };

    // With the identity and name checks both off, everything passes, even a missing target.
    Quor::Data_Check_Target defaults;
    check(defaults, {{"defaults", "source", true},
                     {"defaults", "hostile monster", true},
                     {"defaults", "friendly elite", true},
                     {"defaults", "", true}});

    // Only the identity check is switched on; the owner-only rule is already the default and takes
    // effect with it. A missing target now fails.
    Quor::Data_Check_Target onlySource;
    onlySource.m_noCheckIdentity = false;
    check(onlySource, {{"identity on, only owner", "source", true},
                       {"identity on, only owner", "hostile elite", false},
                       {"identity on, only owner", "", false}});

    // Identity is a bit mask and faction is relative to the source, and both must match: the
    // hostile boss passes, the hostile monster fails on identity, the friendly elite on faction
    // and the source on both.
    Quor::Data_Check_Target elites;
    elites.m_noCheckIdentity = false;
    elites.m_onlyOwner = false;
    elites.m_identity = Identity::精英级 | Identity::领主级;
    elites.m_faction = Quor::ActorHelper::ActorFaction::敌方阵营;
    check(elites, {{"hostile elites and bosses", "hostile elite", true},
                   {"hostile elites and bosses", "hostile boss", true},
                   {"hostile elites and bosses", "hostile monster", false},
                   {"hostile elites and bosses", "hostile summon", false},
                   {"hostile elites and bosses", "friendly elite", false},
                   {"hostile elites and bosses", "source", false},
                   {"hostile elites and bosses", "", false}});

    // The identity check stays off, so team and rank play no part and even the source passes. A
    // missing target has no name to compare and fails, although the filter excludes only one name.
    Quor::Data_Check_Target culled;
    culled.m_noCheckActorName = false;
    culled.m_actorNameChosenOrCulled = false;
    culled.m_actorName = "X";
    check(culled, {{"all but X", "X", false},
                   {"all but X", "hostile monster", true},
                   {"all but X", "source", true},
                   {"all but X", "", false}});
    // The same filter with one flag turned, so the name now selects where it excluded.
    Quor::Data_Check_Target chosen = culled;
    chosen.m_actorNameChosenOrCulled = true;
    check(chosen, {{"only X", "X", true}, {"only X", "hostile boss", false}});
}

// ---- Generated-object filter ----

TEST(GeneraterFilterTest, AnObjectPassesWithALifeKindAndAMotionKindInCommon) {
    // Both masks must share a bit with the object's. Life 3 with motion 9 passes, as 3 & 2 = 2 and
    // 9 & 12 = 8; life 1 with motion 4 fails on life alone, life 2 with motion 1 on motion alone,
    // and an object with no bits fails both.
    Quor::Data_Check_Generater filter;
    filter.m_lifeType = 2;        // 存活时间
    filter.m_motionType = 4 | 8;  // 直线, 公转
    struct Case {
        std::uint8_t life, motion;
        bool passes;
    };
    for (const Case& c : {Case{2, 4, true}, Case{2, 8, true}, Case{3, 1 | 8, true}, Case{1, 4, false},
                          Case{2, 1, false}, Case{0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.life) + " " + std::to_string(c.motion));
        EXPECT_EQ(filter.Check(c.life, c.motion), c.passes);
    }
}

}  // namespace
