// Pooled units live many lives: a unit recycled to its pool and taken again carries no listener, memory,
// immunity, trigger or handle of its former life, and the links between a summon and its master follow
// the lives they were made in.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actor/body/ActorBody.h"
#include "actor/body/CircleTrigger2DHelper.h"
#include "actor/components/ActorHandler_Immunity.h"
#include "actor/kinds/Controller_Monster.h"
#include "actor/kinds/Controller_Summoned.h"
#include "actor/records/Data_Actor_Monster.h"
#include "actor/records/Data_Actor_Summoned.h"
#include "actor/records/Data_Characteristic_Base.h"
#include "actor/records/Data_Characteristic_Spawn.h"
#include "actor/unit/ActorHandle.h"
#include "data/armor_effects/Data_ArmorEffect_Immunity.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/SoDataBase.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/BundlePool.h"
#include "foundation/tools/CoroutineHelper.h"
#include "tests/actor/ActorFixture.h"

namespace {

using actortest::TestUnit;
using Quor::ActorHandle;
using Quor::ActorHelper;
using Quor::Controller_Base;
using Quor::Controller_Monster;
using Quor::Controller_Summoned;
using Quor::ExecuteInfo;
using Quor::Tools::BundlePool;
using Lines = std::vector<std::string>;
using VC = ExecuteInfo::ValueChangeType;

// An elite trait of a kind the trait component knows.
class TestTrait : public Quor::Data_Characteristic_Spawn {};

// Works on real pooled kinds built from the package instead of the fixture's plain units, because
// only those go back to a pool and come out again as the same object.
class PooledLifeTest : public actortest::ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        UseDefaultPackage();
        Quor::BattleHelper::Start(Quor::BattleScene::试炼秘境, 1);
        slime = Quor::BundleHelper::Load_Sync<Quor::Data_Actor_Monster>("50001");
    }

    // The record must be set before Active, for a reused unit too, as it decides the values of the
    // new life.
    Controller_Monster* Spawn(engine::Vector2 at = {0, 0}) {
        Controller_Monster* monster = BundlePool::Get<Controller_Monster>();
        monster->set_Data_Actor(slime);
        monster->Active(at);
        return monster;
    }

    std::shared_ptr<Quor::Data_Actor_Monster> slime;
};

TEST_F(PooledLifeTest, AUnitTakenAgainFromItsPoolCarriesNothingOfItsFormerLife) {
    Controller_Monster* first = Spawn();
    // Stays usable over both lives, because the pool hands back the same unit together with its
    // event component.
    auto& hub = *first->m_actorHandler_event;
    journal.Listen(*first);
    // From here to the handle, the first life is loaded with one thing of each sort that could
    // leak: a listener, a remembered value, a remembered execute, a pending wait, an immunity and
    // a trigger.
    hub.ToMemoryValue(VC::自身生命的溢出值, 12);
    // Remembered executes are keyed by the address of the step, so this same object must live
    // until the lookup in the second life.
    Quor::Data::SoDataBase step;
    hub.Get_MemoryExecute(&step).m_executeValue = 30;
    int cutDownRan = 0;
    // Filed under an event key that never occurs in this test, so only the end of the life can
    // stop the wait. Left running, it would fire after 0.2 s, about 12 frames.
    hub.m_dict_cutDown_coroutineKey[ExecuteInfo::ExecuteEventType::冲刺结束时].push_back(
        Quor::Tools::CoroutineHelper::WaitTimeWithKey(first, 0.2f, [&cutDownRan] { ++cutDownRan; }));
    // The creator here is an armour piece and not a unit. The piece and the effect are locals that
    // outlive both lives, so the registration never points at something gone.
    Quor::Data::Slot_Handler_Armor piece;
    piece.m_owner = first;
    Quor::Data::Data_ArmorEffect_Immunity immunity;
    first->m_actorHandler_immunity->Register(&piece, &immunity);
    Quor::CircleTrigger2D* trigger = Quor::CircleTrigger2DHelper::Get(
        *first, Quor::PhysicsHelper::ColliderLayer::ToAll, {}, {}, [] { return 1.0f; }, true);
    trigger->Active();
    const ActorHandle firstLife(first);

    // The whole way from death through disposal to the pool runs inside this call: no frame passes
    // before the checks, and the journal shows death ahead of disposal.
    first->m_actorHandler_event->ToDeath();
    EXPECT_EQ(journal.lines,
              (Lines{"Controller_Monster ex 102", "Controller_Monster death", "Controller_Monster dispose"}));
    EXPECT_FALSE(first->gameObject()->activeSelf()) << "back in its pool";
    // Each entry pairs the unit with a flag telling whether it left as an elite.
    ASSERT_EQ(actorSeams.battle.removedMonsters.size(), 1u);
    EXPECT_EQ(actorSeams.battle.removedMonsters[0].first, first);
    EXPECT_FALSE(trigger->gameObject()->activeSelf()) << "the trigger left with its owner";

    Controller_Monster* second = Spawn({5, 5});
    // Everything below depends on this. With a different object, the checks for leftovers would
    // pass without proving anything.
    ASSERT_EQ(second, first) << "the same pooled object";
    // The lines of the first death are still in the journal and would hide whether the damage
    // below adds any.
    journal.lines.clear();
    ExecuteInfo::Info info;
    float damage = 10;
    second->ToDamage_Health(ExecuteInfo::AtkRecInfo(1, nullptr), info, damage);
    EXPECT_TRUE(journal.lines.empty()) << "no listener of the first life";
    EXPECT_FALSE(hub.Has_MemoryValue(VC::自身生命的溢出值));
    // Asking for an unknown step gives a blank entry, as the first write above shows, so 0 instead
    // of 30 means that the old entry is gone.
    EXPECT_FLOAT_EQ(hub.Get_MemoryExecute(&step).m_executeValue, 0);
    EXPECT_EQ(second->m_actorHandler_immunity->ItemCount(), 0);
    // The handle remembers the life it was made in, not just the object. Unit() still returns the
    // reused unit, so a non-null pointer is no proof of life and callers have to ask IsAlive().
    EXPECT_FALSE(firstLife.IsAlive()) << "a handle of the first life does not reach the second";
    EXPECT_EQ(firstLife.Unit(), second);
    EXPECT_TRUE(ActorHandle(second).IsAlive());
    // Twenty frames are about 0.33 s, well past the 0.2 s wait, so a wait that had survived would
    // have run by now.
    Frames(20);
    EXPECT_TRUE(journal.lines.empty()) << "no tick listener of the first life";
    EXPECT_EQ(cutDownRan, 0) << "the first life's cut-down waits were stopped";
}

TEST_F(PooledLifeTest, AnEliteTakenAgainForACommonSpawnIsCommonAgain) {
    TestTrait trait;
    Controller_Monster* monster = Spawn();
    monster->TransformToElite(&trait);
    // Kept over the recycle and read again in the second life, which relies on a pooled unit
    // holding on to its body.
    Quor::ActorBody* body = monster->m_actorBody.get();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(monster->Elite());
    EXPECT_EQ(monster->Identity(), ActorHelper::ActorIdentity::精英级);
    // An elite is 1.2 times as large: the radius goes from 0.5 to 0.6, and the picture is scaled
    // by the same factor.
    EXPECT_FLOAT_EQ(body->Radius(), 0.6f);
    EXPECT_FLOAT_EQ(body->transform()->localScale().x, 1.2f);
    monster->m_actorHandler_event->ToRecycle();
    ASSERT_EQ(actorSeams.battle.removedMonsters.size(), 1u);
    EXPECT_TRUE(actorSeams.battle.removedMonsters[0].second) << "left the elite list";

    Controller_Monster* again = Spawn();
    ASSERT_EQ(again, monster);
    // A null trait asks for a common unit. The call must undo the flag, the identity, the radius
    // and the icon, since the object still was an elite when it went to the pool.
    again->TransformToElite(nullptr);
    EXPECT_FALSE(again->Elite());
    EXPECT_EQ(again->Identity(), ActorHelper::ActorIdentity::普通级);
    EXPECT_FLOAT_EQ(body->Radius(), 0.5f);
    engine::ui::CanvasGroup* icon =
        body->m_image_eliteIcon->gameObject()->GetComponent<engine::ui::CanvasGroup>();
    // The icon is hidden through its group's alpha.
    EXPECT_FLOAT_EQ(icon->alpha(), 0);
}

TEST_F(PooledLifeTest, AUnitWhoseObjectIsDestroyedWhileAliveLeavesPlayWithoutADisposal) {
    Controller_Monster* monster = Spawn();
    TestUnit* plain = MakeUnit("plain");
    plain->Active({1, 1});
    Frames(1);
    journal.Listen(*monster);
    const ActorHandle monsterLife(monster);
    const ActorHandle plainLife(plain);
    auto& ticks = Quor::GameManager::EventHandler()._onTick_update_battle;
    // Counted with both units in play, so the later difference of exactly 2 is one listener for
    // each of them.
    const int tickListeners = ticks.NonPersistentActionCount();
    auto& live = actorSeams.battle.liveActors;
    ASSERT_EQ(std::count(live.begin(), live.end(), monster), 1);
    ASSERT_EQ(std::count(live.begin(), live.end(), plain), 1);

    engine::GameObject::Destroy(monster->gameObject());
    engine::GameObject::Destroy(plain->gameObject());
    // The checks wait for one frame after the destruction. From here on monster and plain must not
    // be dereferenced, and only the handles may still be asked.
    Frames(1);
    EXPECT_TRUE(live.empty()) << "no pointer left for the next search";
    // Two units went but only one entry is expected, because the plain test unit is not on the
    // monster list.
    ASSERT_EQ(actorSeams.battle.removedMonsters.size(), 1u) << "left the monster list";
    EXPECT_FALSE(actorSeams.battle.removedMonsters[0].second);
    EXPECT_EQ(ticks.NonPersistentActionCount(), tickListeners - 2) << "off the battle tick";
    // Other lines are allowed here. Only a death or a disposal would be wrong, as either could set
    // off rewards or links for a unit that was merely destroyed.
    for (const std::string& line : journal.lines) {
        EXPECT_TRUE(line.find("death") == std::string::npos && line.find("dispose") == std::string::npos)
            << line << ": destruction is no death and no disposal";
    }
    EXPECT_FALSE(monsterLife.IsAlive());
    // Unlike a recycled unit, whose handle still gives the pointer, a destroyed one gives null.
    EXPECT_EQ(monsterLife.Unit(), nullptr);
    EXPECT_FALSE(plainLife.IsAlive());

    // The pool makes a new unit rather than handing back the destroyed one, and play goes on.
    Controller_Monster* next = Spawn({2, 2});
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->Alive());
    EXPECT_EQ(live, (std::vector<Controller_Base*>{next}));
    Frames(3);
    EXPECT_TRUE(next->Alive());
}

class SummonLifeTest : public PooledLifeTest {
  protected:
    // The master is set before Active, because the activation takes the shares, the team and the
    // link to the master's disposal from it.
    Controller_Summoned* Summon(Controller_Base& master) {
        auto* summoned = BundlePool::Get<Controller_Summoned>();
        summoned->set_Data_Actor(Quor::BundleHelper::Load_Sync<Quor::Data_Actor_Summoned>("70001"));
        summoned->set_Master(&master);
        summoned->Active(master.Position());
        return summoned;
    }
};

TEST_F(SummonLifeTest, ASummonLeavesPlayWithItsMasterWithoutDying) {
    TestUnit* master = MakeUnit("master", Controller_Base::ActorType::Monster, ActorHelper::ActorTeam::TeamA);
    master->Active({0, 0});
    Controller_Summoned* wolf = Summon(*master);
    journal.Listen(*wolf);
    master->m_actorHandler_event->ToDeath();
    EXPECT_FALSE(wolf->Alive());
    // The master died, but its summon is only recycled, so a listener for deaths hears nothing of
    // the summon.
    EXPECT_EQ(journal.lines, (Lines{"Controller_Summoned dispose"})) << "recycled: no death";
}

TEST_F(SummonLifeTest, AFormerMastersLinkNeverReachesTheSummonsNextLife) {
    TestUnit* oldMaster = MakeUnit("old", Controller_Base::ActorType::Monster, ActorHelper::ActorTeam::TeamA);
    TestUnit* newMaster = MakeUnit("new", Controller_Base::ActorType::Monster, ActorHelper::ActorTeam::TeamA);
    oldMaster->Active({0, 0});
    newMaster->Active({4, 0});
    Controller_Summoned* wolf = Summon(*oldMaster);
    // Taken while the link exists, so the count must drop by one when the summon goes first.
    // Otherwise every summon that came and went would leave a listener on a long-lived master.
    const int masterListeners = oldMaster->m_actorHandler_event->_onDispose.NonPersistentActionCount();
    wolf->m_actorHandler_event->ToRecycle();
    EXPECT_EQ(oldMaster->m_actorHandler_event->_onDispose.NonPersistentActionCount(), masterListeners - 1)
        << "a summon that leaves first stops following its master";

    Controller_Summoned* again = Summon(*newMaster);
    // The same object has to come back, or the old master's link could not have reached it and the
    // next check would mean nothing.
    ASSERT_EQ(again, wolf);
    oldMaster->m_actorHandler_event->ToDeath();
    EXPECT_TRUE(again->Alive()) << "the old master's death does not recycle the new life";
    // Recycling the master ends the summon just as the master's death does, since the link hangs
    // on the disposal that both lead to.
    newMaster->m_actorHandler_event->ToRecycle();
    EXPECT_FALSE(again->Alive());
}

TEST_F(SummonLifeTest, ASummonTakesItsSharesOfTheMastersTotalsAtItsActivationAndTheMastersFirstTeam) {
    TestUnit* master = MakeUnit("master", Controller_Base::ActorType::Monster, ActorHelper::ActorTeam::TeamA);
    // The slots are health, attack and defence in that order, as the results show: half of 1000 is
    // 500, half of 200 is 100, and 0.4 of 50 is 20.
    master->bases[0] = 1000;
    master->bases[1] = 200;
    master->bases[2] = 50;
    master->Active({0, 0});
    // Changed before the summon is made, so that the current team and the first team differ. The
    // summon must still join TeamA.
    master->set_CurrentTeam(ActorHelper::ActorTeam::TeamB);  // charmed
    Controller_Summoned* wolf = Summon(*master);
    // The master's attack rises only after the summoning. A share worked out anew from the
    // master's current total would no longer give 100.
    master->m_attack_plus = 100;
    master->Update_Attack_Total();
    EXPECT_FLOAT_EQ(wolf->m_attack_base, 100) << "0.5 of 200, whatever the master has become";
    EXPECT_FLOAT_EQ(wolf->MaxHealth_Total(), 500);
    EXPECT_FLOAT_EQ(wolf->Defence_Total(), 20);
    EXPECT_FLOAT_EQ(wolf->AttackSpeed_Total(), 1.5f) << "its own data";
    EXPECT_EQ(wolf->CurrentTeam(), ActorHelper::ActorTeam::TeamA);
    EXPECT_EQ(wolf->Identity(), ActorHelper::ActorIdentity::召唤物级);
    // 自由的: own radius 0.5 + master's (no body: 0) + 7.
    EXPECT_FLOAT_EQ(wolf->Get_ReturnRange(), 7.5f);
}

}  // namespace
