// Summons: the cap of a kind after the owner's value change (rounded up, at least 1), the oldest unit
// recycled when a new one would exceed it, the full flag, the announcement and the statistic, and the lists
// following the units' disposal.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_Summon.h"
#include "actor/kinds/Controller_Summoned.h"
#include "actor/records/Data_Actor_Summoned.h"
#include "actor/statistics/AnalysisHandler.h"
#include "data/rules/ValueChanger.h"
#include "engine/core/GameObject.h"
#include "foundation/game/GameManager.h"
#include "tests/actor/ActorFixture.h"

namespace {

using Quor::ActorHandler_Summon;
using Quor::Controller_Base;
using Quor::Controller_Summoned;
using Quor::ExecuteInfo;
using Quor::Data::ValueChanger;
using Lines = std::vector<std::string>;

// An owner O (the player's unit unless a test says otherwise) whose summons the fake spawn service makes as
// units of their own objects, named S1, S2, ... in the order they are placed.
class SummonTest : public actortest::ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        owner =
            MakeUnit("O", Controller_Base::ActorType::LocalPlayer, actortest::ActorHelper::ActorTeam::TeamA);
        owner->Active({0, 0});
        kind = Kind(2);
        actorSeams.battle.addSummoned = [this](Controller_Base& master, const Quor::Data_Actor_Summoned& data,
                                               ExecuteInfo::Info&) {
            engine::GameObject* object =
                engine::GameObject::CreateUI("S" + std::to_string(placed.size() + 1));
            auto* unit = object->AddComponent<Controller_Summoned>();
            placed.push_back(unit);
            unit->EnsureCreated();
            unit->set_Data_Actor(
                std::shared_ptr<const Quor::Data_Actor_Summoned>(std::shared_ptr<void>(), &data));
            unit->set_Master(&master);
            unit->Active(master.Position());
            return unit;
        };
    }

    std::shared_ptr<Quor::Data_Actor_Summoned> Kind(int maxNumber) {
        auto data = std::make_shared<Quor::Data_Actor_Summoned>();
        data->m_name = "小鬼";
        data->m_maxNumber = maxNumber;
        data->m_masterPercent_health = 0.5f;
        return data;
    }
    // One summon of the kind by `by` (the owner O by default); the unit placed, or null.
    Controller_Summoned* Summon(
        const Quor::Data_Actor_Summoned& data,
        ExecuteInfo::Info::ExecuteType type = ExecuteInfo::Info::ExecuteType::FromCommonSkill,
        Controller_Base* by = nullptr) {
        ExecuteInfo::Info info(type);
        const std::size_t before = placed.size();
        (by != nullptr ? by : owner)->ActorHandler_Summon().Add(data, info);
        return placed.size() > before ? placed.back() : nullptr;
    }
    // The names of the living units of the kind, oldest first.
    Lines Living(const Quor::Data_Actor_Summoned& data, Controller_Base* of = nullptr) {
        Lines names;
        for (const Quor::ActorHandle& unit : Item(data, of).m_list) {
            names.push_back(unit.Get() != nullptr ? unit.Get()->gameObject()->name() : "(gone)");
        }
        return names;
    }
    const ActorHandler_Summon::SummonItem& Item(const Quor::Data_Actor_Summoned& data,
                                                Controller_Base* of = nullptr) {
        return (of != nullptr ? of : owner)->m_actorHandler_summon->m_dict_summoned.at(&data);
    }
    // The listener of `on` that sets the cap to `cap` whenever it is asked.
    void CapAt(Controller_Base& on, float cap) {
        on.m_actorHandler_event->_onEvent_valueChange.AddListener_Persistent(
            [cap](const ExecuteInfo::InvokeParams_ValueChange& p) {
                if (p.m_eventType != ExecuteInfo::ValueChangeType::召唤数量上限) return;
                ValueChanger::Enqueue(ValueChanger::ChangeType::Set,
                                      ValueChanger::ValueItem(cap, ValueChanger::ValueLimit{}));
            });
    }
    float SummonStatistic() {
        const auto& received = Quor::GameManager::AnalysisHandler().m_dict_toPlayer;
        auto found = received.find(Quor::AnalysisHandler::AnalysisType_ToPlayer::玩家的召唤物数量);
        return found != received.end() ? found->second : 0;
    }

    actortest::TestUnit* owner = nullptr;
    std::shared_ptr<Quor::Data_Actor_Summoned> kind;
    std::vector<Controller_Summoned*> placed;
};

TEST_F(SummonTest, ACapOfTwoKeepsTwoAndTheThirdRecyclesTheOldest) {
    Controller_Summoned* first = Summon(*kind);
    EXPECT_EQ(Living(*kind), (Lines{"S1"}));
    EXPECT_FALSE(Item(*kind).m_beFulled);
    Summon(*kind);
    EXPECT_EQ(Living(*kind), (Lines{"S1", "S2"}));
    EXPECT_TRUE(Item(*kind).m_beFulled) << "the second fills the kind";
    Summon(*kind);
    EXPECT_EQ(Living(*kind), (Lines{"S2", "S3"}));
    EXPECT_FALSE(first->Alive());
    EXPECT_TRUE(Item(*kind).m_beFulled);
    EXPECT_EQ(owner->Summon_AllCount(), 2);
    EXPECT_FLOAT_EQ(owner->Get_MemoryValue(ExecuteInfo::ValueChangeType::召唤数量上限), 2)
        << "the cap is remembered";
}

// The cap after the value change is rounded up and is at least 1.
TEST_F(SummonTest, TheCapIsRoundedUpAndAtLeastOne) {
    struct Case {
        float cap;
        int summons;
        std::size_t living;
    };
    int owners = 0;
    for (const Case& c : {Case{2.3f, 4, 3}, Case{0, 3, 1}, Case{-4, 2, 1}}) {
        SCOPED_TRACE(c.cap);
        actortest::TestUnit* by = MakeUnit("O" + std::to_string(++owners));
        by->Active({0, 0});
        CapAt(*by, c.cap);
        for (int i = 0; i < c.summons; ++i)
            Summon(*kind, ExecuteInfo::Info::ExecuteType::FromCommonSkill, by);
        EXPECT_EQ(Item(*kind, by).m_list.size(), c.living);
        EXPECT_EQ(by->Summon_AllCount(), static_cast<int>(c.living));
    }
}

TEST_F(SummonTest, LoweringTheCapRecyclesOnlyOneUnitPerSummon) {
    auto data = Kind(5);
    for (int i = 0; i < 5; ++i) Summon(*data);
    CapAt(*owner, 2);
    Summon(*data);
    EXPECT_EQ(Living(*data), (Lines{"S2", "S3", "S4", "S5", "S6"}));
    EXPECT_TRUE(Item(*data).m_beFulled);
}

// The owner announces each new unit as the event's target, also in a run started by an event, and the
// player's statistic counts it; a monster's summons are not the player's.
TEST_F(SummonTest, EachSummonIsAnnouncedWithTheNewUnitAndCountedForThePlayer) {
    std::vector<Controller_Base*> announced;
    owner->m_actorHandler_event->_onEvent_execute.AddListener_Persistent(
        [&announced](const ExecuteInfo::InvokeParams_Execute& p) {
            if (p.m_eventType == ExecuteInfo::ExecuteEventType::召唤后) announced.push_back(p.m_target);
        });
    Controller_Summoned* bySkill = Summon(*kind);
    Controller_Summoned* byEvent = Summon(*kind, ExecuteInfo::Info::ExecuteType::FromEvent);
    EXPECT_EQ(announced, (std::vector<Controller_Base*>{bySkill, byEvent}));
    EXPECT_FLOAT_EQ(SummonStatistic(), 2);

    actortest::TestUnit* monster = MakeUnit("M");
    monster->Active({5, 0});
    Summon(*kind, ExecuteInfo::Info::ExecuteType::FromCommonSkill, monster);
    EXPECT_EQ(monster->Summon_AllCount(), 1);
    EXPECT_FLOAT_EQ(SummonStatistic(), 2);
}

// A monster owner, whose disposal clears its components (the player's go through its rebuild).
TEST_F(SummonTest, AUnitLeavesItsListWhenItIsDisposedAndTheListsGoWithTheOwner) {
    actortest::TestUnit* monster = MakeUnit("M");
    monster->Active({5, 0});
    const auto type = ExecuteInfo::Info::ExecuteType::FromCommonSkill;
    auto other = Kind(3);
    Controller_Summoned* first = Summon(*kind, type, monster);
    Summon(*kind, type, monster);
    Summon(*other, type, monster);
    EXPECT_EQ(monster->Summon_AllCount(), 3);
    first->m_actorHandler_event->ToDeath();
    EXPECT_EQ(Living(*kind, monster), (Lines{"S2"}));
    EXPECT_FALSE(Item(*kind, monster).m_beFulled) << "one of two left: the kind is no longer full";
    EXPECT_EQ(monster->Summon_AllCount(), 2);

    monster->m_actorHandler_event->ToRecycle();
    EXPECT_EQ(monster->m_actorHandler_summon, nullptr) << "the owner's disposal drops its summons";
    EXPECT_EQ(monster->Summon_AllCount(), 0);
    EXPECT_FALSE(placed.back()->Alive()) << "the summons left with their master";
    monster->Active({5, 0});
    EXPECT_EQ(monster->Summon_AllCount(), 0) << "a new life starts without summons";
}

// Without a unit placed there is nothing to list, announce or count; the cap was still asked for.
TEST_F(SummonTest, WhenNoUnitIsPlacedNothingMoreHappens) {
    actorSeams.battle.addSummoned = nullptr;
    journal.Listen(*owner);
    EXPECT_EQ(Summon(*kind), nullptr);
    EXPECT_EQ(actorSeams.battle.summonsPlaced, 1);
    EXPECT_TRUE(Item(*kind).m_list.empty());
    EXPECT_EQ(journal.lines, (Lines{"O vc 700"}));
    EXPECT_FLOAT_EQ(SummonStatistic(), 0);
}

}  // namespace
