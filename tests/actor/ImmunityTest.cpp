// A unit's immunities: cooldowns counted on its immunity tick, uses, conditions asked last, every matching
// item firing, one item per (creator, record), and a walk that survives executes which unregister items.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actor/components/ActorHandler_Immunity.h"
#include "data/records/SoDataBase.h"
#include "foundation/tools/ValueHelper.h"
#include "tests/actor/ActorFixture.h"

namespace {

using actortest::TestUnit;
using Quor::ActorHandler_Immunity;
using Quor::ActorHelper;
using Quor::Controller_Base;
using Quor::ExecuteInfo;
using ImmunityType = ActorHandler_Immunity::ImmunityType;
using Quor::Tools::ValueHelper;

// A record with the immunity fields of a trait or an armour effect; its condition is held directly.
struct ImmunityRecord : Quor::Data::SoDataBase {
    // The condition is read through Get(), which hands out the shared pointer as it is, so an
    // asset left unset means a record without a condition.
    struct Judge {
        std::shared_ptr<Quor::Data::SoDataBase> asset;
        std::shared_ptr<Quor::Data::SoDataBase> Get() const { return asset; }
    };
    std::uint8_t m_immunityType = 0;
    Judge m_data_judge_simple;
    // Both ignore flags start true, so a record that only has its kind set blocks without a
    // cooldown or a limit of uses. A test that wants either one must clear the flag as well as set
    // the value beside it.
    bool m_ignoreTime = true;
    ValueHelper::CommonValue m_commonValue_cdTime;
    bool m_ignoreCount = true;
    ValueHelper::CommonValue m_commonValue_count;
    Quor::Data::InlineObject m_container_execute;
};

ValueHelper::CommonValue Fixed(float value) {
    ValueHelper::CommonValue v;
    v.m_valueType = ValueHelper::ValueType::指定数值;
    v.m_customValue = value;
    return v;
}

ImmunityRecord Record(ImmunityType type) {
    ImmunityRecord r;
    r.m_immunityType = static_cast<std::uint8_t>(type);
    return r;
}

class ImmunityTest : public actortest::ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        owner = MakeUnit("owner");
        sender = MakeUnit("sender", Controller_Base::ActorType::Summoned, ActorHelper::ActorTeam::TeamA);
        owner->Active({0, 0});
        sender->Active({2, 0});
    }
    // Not a plain query: a check that blocks can use up a count, start a cooldown and fire
    // executes. Two equal calls in a row may therefore answer differently, and the order of the
    // calls in a test matters.
    bool Check(ImmunityType type) {
        return owner->m_actorHandler_immunity->Check(type, sender, ExecuteInfo::Info::m_nullInfo);
    }
    ActorHandler_Immunity& Immunity() { return *owner->m_actorHandler_immunity; }

    TestUnit* owner = nullptr;
    TestUnit* sender = nullptr;
};

TEST_F(ImmunityTest, ACooldownLetsEffectsThroughForItsScaledSecondsOnTheOwnersTick) {
    ImmunityRecord stun = Record(ImmunityType::无法受到眩晕);
    stun.m_ignoreTime = false;
    stun.m_commonValue_cdTime = Fixed(3);
    Immunity().Register(owner, nullptr, stun);
    // A freshly registered item is ready at once. Its cooldown begins with the block, which is why
    // the very next check lets the effect through.
    EXPECT_TRUE(Check(ImmunityType::无法受到眩晕));
    EXPECT_FALSE(Check(ImmunityType::无法受到眩晕));
    // At 60 frames a second, 170 frames are about 2.83 s and the 12 more below bring it to 182,
    // about 3.03 s, so the two checks stand on either side of the 3 s. The check in between is let
    // through and must not restart the countdown, or the last one would fail.
    Frames(170);
    EXPECT_FALSE(Check(ImmunityType::无法受到眩晕)) << "2.8 s later";
    Frames(12);
    EXPECT_TRUE(Check(ImmunityType::无法受到眩晕)) << "3 s later";
}

TEST_F(ImmunityTest, UsesRunOutAndTheConditionIsAskedOnlyWhenTheItemCouldBlock) {
    ImmunityRecord damage = Record(ImmunityType::伤害无效化);
    damage.m_ignoreCount = false;
    // The fraction tells truncation from rounding: 2.9 rounded would give 3 uses, and the third
    // check below would still block.
    damage.m_commonValue_count = Fixed(2.9f);  // truncated to 2 uses
    damage.m_data_judge_simple.asset = std::make_shared<Quor::Data::SoDataBase>();
    Immunity().Register(owner, nullptr, damage);
    ImmunityRecord never = Record(ImmunityType::恢复无效化);
    never.m_ignoreCount = false;
    never.m_commonValue_count = Fixed(0);
    Immunity().Register(owner, nullptr, never);

    // A condition is set on the damage item, so a walk that asked it before comparing kinds would
    // already show a call here.
    EXPECT_FALSE(Check(ImmunityType::无法受到击退));
    EXPECT_EQ(actorSeams.combat.judgeCalls, 0) << "another kind asks no condition";
    EXPECT_TRUE(Check(ImmunityType::伤害无效化));
    EXPECT_TRUE(Check(ImmunityType::伤害无效化));
    EXPECT_FALSE(Check(ImmunityType::伤害无效化));
    // Three checks of this kind were made but only two asked the condition, because the third
    // found the uses spent and stopped before it.
    EXPECT_EQ(actorSeams.combat.judgeCalls, 2) << "no use left asks no condition";
    EXPECT_FALSE(Check(ImmunityType::恢复无效化)) << "a count of 0 never blocks";

    // Switched only now, since the two blocks above needed a condition that holds.
    actorSeams.combat.judgeResult = false;
    ImmunityRecord judged = Record(ImmunityType::无法受到中毒);
    judged.m_data_judge_simple.asset = std::make_shared<Quor::Data::SoDataBase>();
    Immunity().Register(owner, nullptr, judged);
    EXPECT_FALSE(Check(ImmunityType::无法受到中毒)) << "a failing condition lets it through";
}

TEST_F(ImmunityTest, EveryMatchingItemFiresItsExecutesAgainstTheSenderAndOneItemIsKeptPerCreatorAndRecord) {
    ImmunityRecord first = Record(ImmunityType::无法受到魅惑);
    ImmunityRecord second = Record(ImmunityType::无法受到魅惑);
    // Four registrations give three items: the second call repeats the pair (owner, first) and
    // adds nothing, while (sender, first) and (owner, second) each differ in one half of the key.
    Immunity().Register(owner, nullptr, first);
    Immunity().Register(owner, nullptr, first);
    Immunity().Register(sender, nullptr, first);
    Immunity().Register(owner, nullptr, second);
    EXPECT_EQ(Immunity().ItemCount(), 3) << "the same record from two creators is two items";
    EXPECT_TRUE(Check(ImmunityType::无法受到魅惑));
    // The first match already settles the answer, yet the walk goes on and fires the other two.
    // The size is asserted before the loop so that an empty list can't pass it unnoticed.
    ASSERT_EQ(actorSeams.combat.executes.size(), 3u);
    for (const auto& call : actorSeams.combat.executes) {
        // The source is the unit that holds the immunity, even for the item that the sender
        // created.
        EXPECT_EQ(call.source, owner);
        EXPECT_EQ(call.target, sender);
    }
    // Both halves of the key are needed to remove an item, so the owner's item for the same record
    // stays.
    Immunity().Unregister(sender, &first);
    EXPECT_EQ(Immunity().ItemCount(), 2);
}

TEST_F(ImmunityTest, ExecutesThatUnregisterItemsDuringTheWalkLeaveThoseItemsUnfired) {
    ImmunityRecord first = Record(ImmunityType::无法受到沉默);
    ImmunityRecord second = Record(ImmunityType::无法受到沉默);
    Immunity().Register(owner, nullptr, first);
    Immunity().Register(sender, nullptr, second);
    // The first item's answer disposes the second item's creator, which ends its trait immunities.
    actorSeams.combat.onExecute = [&](Controller_Base&, Controller_Base*, ExecuteInfo::Info&) {
        // Runs inside Check, while the walk over the items is still under way. The second item
        // matches the kind as well, so a walk over a list copied beforehand, with no look at what
        // has since been removed, would fire it and give two executes.
        Immunity().Unregister(sender, &second);
        sender->m_actorHandler_event->ToDeath();
    };
    EXPECT_TRUE(Check(ImmunityType::无法受到沉默));
    EXPECT_EQ(actorSeams.combat.executes.size(), 1u);
    EXPECT_EQ(Immunity().ItemCount(), 1);
}

TEST_F(ImmunityTest, ClearingEmptiesTheTableAndStopsTheCountdown) {
    ImmunityRecord stun = Record(ImmunityType::无法受到眩晕);
    stun.m_ignoreTime = false;
    stun.m_commonValue_cdTime = Fixed(1);
    Immunity().Register(owner, nullptr, stun);
    // Cleared while the item still has its cooldown setting, so both the table and the listener on
    // the immunity tick have to go. A listener left behind would keep counting for a table that is
    // empty.
    Immunity().ClearData();
    EXPECT_EQ(Immunity().ItemCount(), 0);
    EXPECT_EQ(owner->m_actorHandler_event->_onTick_immunity.NonPersistentActionCount(), 0);
    EXPECT_FALSE(Check(ImmunityType::无法受到眩晕));
}

}  // namespace
