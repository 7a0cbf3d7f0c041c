// The four kinds of unit made from the package's fixture records and templates: base values by the level
// formula and the stage scaling, identity, team, name, energy, radius and the world panel of each kind.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "actor/body/ActorBody.h"
#include "actor/kinds/Controller_Boss.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/kinds/Controller_Monster.h"
#include "actor/kinds/Controller_Summoned.h"
#include "actor/records/ActorSetup.h"
#include "actor/records/Data_Actor_Boss.h"
#include "actor/records/Data_Actor_Monster.h"
#include "actor/records/Data_Actor_Summoned.h"
#include "actor/seams/DataToActorImpl.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "data/rules/MathHelper.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/Image.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/BundlePool.h"
#include "tests/actor/ActorFixture.h"

namespace {

using Quor::ActorHelper;

using Quor::Controller_Base;
using Quor::Data::MathHelper;
using Quor::Tools::BundlePool;
using Team = ActorHelper::ActorTeam;
using Identity = ActorHelper::ActorIdentity;

// Used both to start the battle and in the expected values, so the units and the formulas they are
// compared with work from the same stage.
constexpr int kStage = 7;

class KindsTest : public actortest::ActorTest {
  protected:
    // The player record is a shared instance, so it is reset here and again in TearDown to keep
    // one test's record from reaching the next. The battle is started before any unit is made,
    // because monsters and the boss scale with its stage.
    void SetUp() override {
        ActorTest::SetUp();
        UseDefaultPackage();
        Quor::Data::Data_Config_PlayerActor::ResetInstance();
        Quor::BattleHelper::Start(Quor::BattleScene::试炼秘境, kStage);
        // The loadout rebuild as a loadout without armour does it.
        actorSeams.battle.rebuild = [] {
            // Existing() takes the player that is already there instead of asking for one to be
            // made. The handlers are cleared first, then the base values are filled, and the
            // totals come last because they are built from the bases. The lambda captures nothing,
            // so it can safely outlast SetUp.
            Quor::Controller_LocalPlayer* player = Quor::Controller_LocalPlayer::Existing();
            player->ClearHandlersData();
            player->Initial_PropertyValue();
            player->Update_PropertyTotalValue();
        };
    }
    void TearDown() override {
        Quor::Data::Data_Config_PlayerActor::ResetInstance();
        ActorTest::TearDown();
    }
    // Maximum health of monsters, the boss and summons is compared as a whole number, with halves
    // going to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Attack and defence are
    // compared unrounded.
    static float Stored(float value) { return static_cast<float>(MathHelper::RoundHalfToEven(value)); }
};

TEST_F(KindsTest, ThePlayerGrowsWithItsLoadoutsLevelFromThePlayerRecord) {
    // Set before the unit is activated, since the totals checked below are those of level 10.
    actorSeams.battle.playerLevel = 10;
    Quor::Controller_LocalPlayer* player = Quor::Controller_LocalPlayer::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(Quor::Controller_LocalPlayer::Instance(), player) << "one object for the run";
    const auto& record = Quor::Data::Data_Config_PlayerActor::Instance();
    player->Active({0, 0});
    // The health bonuses in this test, 819 at level 10 and 720 at level 9, both fit (level - 1) *
    // (level + 81): 9 * 91 and 8 * 90. Attack and defence gain a tenth of that, 81.9 at level 10,
    // and at level 1 the bonus is 0.
    EXPECT_FLOAT_EQ(player->MaxHealth_Total(), record.m_health + 819);
    EXPECT_FLOAT_EQ(player->Attack_Total(), record.m_attack + 81.9f);
    EXPECT_FLOAT_EQ(player->Defence_Total(), record.m_defence + 81.9f);
    EXPECT_FLOAT_EQ(player->Crit_Total(), record.m_crit);
    // The player's speed is the product of two record fields, unlike a monster's, which is its
    // record's speed as it stands.
    EXPECT_FLOAT_EQ(player->MotionSpeed_Total(), record.m_motionSpeed * record.m_speed_motion_base);
    EXPECT_FLOAT_EQ(player->CurrentHealth(), record.m_health + 819);
    EXPECT_FLOAT_EQ(player->CurrentEnergy(), 100);
    EXPECT_EQ(player->Identity(), Identity::领主级);
    EXPECT_EQ(player->CurrentTeam(), Team::TeamA);
    EXPECT_EQ(player->Name(), "本地玩家");
    EXPECT_FLOAT_EQ(player->BodyRadius(), record.m_radius);
    EXPECT_EQ(player->RootTransform()->parent(), Panel("Panel_Actor/Panel_Player"));
    EXPECT_GE(actorSeams.battle.rebuilds, 1);

    // No rebuild or activation follows the change of level, so the base getters must work from the
    // loadout's level at the moment they are called.
    actorSeams.battle.playerLevel = 9;
    EXPECT_FLOAT_EQ(player->MaxHealth_Base(), record.m_health + 720);
    actorSeams.battle.playerLevel = 1;
    EXPECT_FLOAT_EQ(player->Attack_Base(), record.m_attack);

    player->m_actorHandler_event->ToRecycle();
    EXPECT_EQ(player->RootTransform()->parent(), nullptr) << "detached between battles";
}

TEST_F(KindsTest, MonstersAndTheBossScaleWithTheStageByTheirOwnRules) {
    const auto* monsters = Quor::ActorSetup::m_list_allMonster();
    const auto* bosses = Quor::ActorSetup::m_list_allBoss();
    ASSERT_NE(monsters, nullptr);
    ASSERT_NE(bosses, nullptr);
    // These counts belong to the fixture package, so adding or removing a monster or boss there
    // means changing them here. Being fatal, they also guard the calls to front() further down.
    ASSERT_EQ(monsters->size(), 13u) << "the package's monsters, in manifest order";
    ASSERT_EQ(bosses->size(), 6u);

    for (const auto& data : *monsters) {
        auto* monster = BundlePool::Get<Quor::Controller_Monster>();
        // The record has to be in place before Active, which works out the values from it.
        monster->set_Data_Actor(data);
        monster->Active({1, 1});
        // Health goes through Stored because the unit keeps it rounded. The formula's raw result
        // could differ by up to a half.
        EXPECT_FLOAT_EQ(monster->MaxHealth_Total(),
                        Stored(MathHelper::Get_MonsterHealth(data->m_health, kStage)))
            << data->m_name;
        EXPECT_FLOAT_EQ(monster->Attack_Total(), MathHelper::Get_MonsterAtkDef(data->m_attack, kStage));
        EXPECT_FLOAT_EQ(monster->Defence_Total(), MathHelper::Get_MonsterAtkDef(data->m_defence, kStage));
        EXPECT_FLOAT_EQ(monster->Toughness_Total(), data->m_toughness);
        EXPECT_FLOAT_EQ(monster->MotionSpeed_Total(), data->m_motionSpeed);
        EXPECT_FLOAT_EQ(monster->CurrentEnergy(), 0);
        EXPECT_EQ(monster->Identity(), Identity::普通级);
        EXPECT_EQ(monster->CurrentTeam(), Team::TeamB);
        EXPECT_EQ(monster->Name(), data->m_name);
        EXPECT_EQ(monster->AIType_Personality(), data->m_aiType_personality);
        EXPECT_FLOAT_EQ(monster->BodyRadius(), data->m_actorRadius);
        EXPECT_EQ(monster->RootTransform()->parent(), Panel("Panel_Actor/Panel_Monster"));
        std::shared_ptr<engine::Sprite> icon = monster->HeadIcon();
        ASSERT_NE(icon, nullptr) << "the atlas has a picture of " << data->m_name;
        EXPECT_EQ(monster->m_actorBody->m_image_head->sprite(), icon);
        // Back to the pool before the next record, so a later pass may get the same object again.
        // Every value checked above must then come from the new record and not from the previous
        // monster.
        monster->m_actorHandler_event->ToRecycle();
    }

    auto* boss = BundlePool::Get<Quor::Controller_Boss>();
    const auto& data = bosses->front();
    boss->set_Data_Actor(data);
    boss->Active({0, 0});
    EXPECT_EQ(Quor::Controller_Boss::Instance(), boss);
    EXPECT_FLOAT_EQ(boss->MaxHealth_Total(), Stored(MathHelper::Get_BossHealth(data->m_health, kStage)));
    EXPECT_FLOAT_EQ(boss->Attack_Total(), MathHelper::Get_BossAtkDef(data->m_attack, kStage));
    EXPECT_FLOAT_EQ(boss->Defence_Total(), MathHelper::Get_BossAtkDef(data->m_defence, kStage));
    EXPECT_FLOAT_EQ(boss->CDReduction_Total(), data->m_cdReduction);
    EXPECT_EQ(boss->Identity(), Identity::领主级);
    // A fixed size, not one read from the boss's record as the monsters' radius is.
    EXPECT_FLOAT_EQ(boss->BodyRadius(), 1.5f);
    EXPECT_EQ(boss->RootTransform()->parent(), Panel("Panel_Actor/Panel_Boss"));
    // Fatal on purpose, because back() needs at least one entry.
    ASSERT_FALSE(actorSeams.battle.hud.empty());
    EXPECT_EQ(actorSeams.battle.hud.back().bar, "boss health");
}

TEST_F(KindsTest, ASummonedUnitTakesItsRecordsSharesOfItsMonsterMaster) {
    const auto* summons = Quor::ActorSetup::m_dict_allSummoned();
    ASSERT_NE(summons, nullptr);
    const std::shared_ptr<Quor::Data_Actor_Summoned> wolfData = summons->Find("灵狼");
    ASSERT_NE(wolfData, nullptr);
    auto* master = BundlePool::Get<Quor::Controller_Monster>();
    master->set_Data_Actor(Quor::ActorSetup::m_list_allMonster()->front());
    // The master is activated first, since the summon takes its shares from the master's totals
    // when it is activated itself.
    master->Active({0, 0});

    auto* wolf = BundlePool::Get<Quor::Controller_Summoned>();
    wolf->set_Data_Actor(wolfData);
    wolf->set_Master(master);
    wolf->Active({1, 0});
    // Rounded twice: the master's total is already a whole number, and half of it is rounded
    // again. A master with 101 health would give 50.5, stored as 50.
    EXPECT_FLOAT_EQ(wolf->MaxHealth_Total(), Stored(0.5f * master->MaxHealth_Total()));
    EXPECT_FLOAT_EQ(wolf->Attack_Total(), 0.5f * master->Attack_Total());
    EXPECT_FLOAT_EQ(wolf->Defence_Total(), 0.4f * master->Defence_Total());
    EXPECT_EQ(wolf->CurrentTeam(), Team::TeamB) << "its master's side";
    EXPECT_EQ(wolf->RootTransform()->parent(), Panel("Panel_Actor/Panel_Summoned"));
    // The summon's radius of 0.5, the master's radius of 0.5 and a margin of 7 make a range of 8.
    // A master without a body adds 0 instead.
    EXPECT_FLOAT_EQ(wolf->Get_ReturnRange(), 0.5f + 0.5f + 7);
}

TEST_F(KindsTest, TheDataLayerSeesThePlayersUnitAsTheWearerAndKillsByKindAndEliteFlag) {
    Quor::DataToActorImpl impl;
    // Nothing has asked for the player in this test yet, so this call is what makes the unit. It
    // is never activated here, which is why it is still parked below.
    Quor::Data::IFormulaActor* wearer = impl.ArmorOwner();
    ASSERT_NE(wearer, nullptr);
    // The unit's pointer is converted to the interface type before the two are compared, so this
    // holds even if the interface part of the object lies at another address.
    EXPECT_EQ(wearer, Quor::Controller_LocalPlayer::Existing());
    EXPECT_EQ(impl.ArmorOwner(), wearer) << "made once";
    EXPECT_EQ(Quor::Controller_LocalPlayer::Existing()->RootTransform()->parent(),
              Quor::GameManager::RootHandler().Trans_Temp())
        << "parked under [Temp] until a battle";

    auto* monster = BundlePool::Get<Quor::Controller_Monster>();
    monster->set_Data_Actor(Quor::ActorSetup::m_list_allMonster()->front());
    monster->Active({0, 0});
    monster->set_Elite(true);
    const auto kill = impl.ClassifyKill(monster);
    ASSERT_TRUE(kill.has_value());
    EXPECT_EQ(kill->actorType, 1);
    EXPECT_TRUE(kill->elite);
    // A null victim is answered with an empty optional, so callers must check for a value before
    // reading the kind or the elite flag.
    EXPECT_FALSE(impl.ClassifyKill(nullptr).has_value());
}

}  // namespace
