// The bounty quests: acceptance at the first start, every quest kind's progress from its game event, target
// drawing from the pools, hand-in with level-up and follow-ups, the quest texts with their link markup, the
// file's members and order, failed loads, and the shipped "CFG_悬赏" record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/records/DataTypes.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "data/records/Data_Config_Quest.h"
#include "data/records/NotImplementedError.h"
#include "data/rules/MathHelper.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Construct.h"
#include "data/stores/Config_Quest.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Paths.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "tests/data/quests/QuestsFixture.h"

namespace queststest {
namespace {

using Quor::Config_Quest;
using Quor::QuestProgress;
using Quor::Data::Data_Config_Quest;
using Quor::Data::Data_Quest;
using QuestType = Data_Quest::QuestType;
using MonsterType = Data_Quest::MonsterType;
using Quality = Quor::Data::Enum_ItemQuality::Enum;
using KillInfo = Quor::DataToActor::KillInfo;
using Quor::ConfigHelper;

// The upgrade fields are left alone, so a quest made here is handed in once and does not return.
// The meaning of the first value depends on the kind: a stage, an amount, or 0 where the target is
// drawn.
Data_Quest Quest(std::int32_t id, QuestType type, std::int32_t value1, std::int32_t reward = 100) {
    Data_Quest q;
    q.m_questId = id;
    q.m_questType = type;
    q.m_value1 = value1;
    q.m_rewardScope = reward;
    return q;
}

// The record is taken by value, so the caller's own quest is unchanged. Each level above the first
// adds the step once: base 10 with step 5 gives 10, 15 and 20 for levels 1 to 3.
Data_Quest Upgradable(Data_Quest q, std::int32_t maxLevel, std::int32_t upgradeValue,
                      std::int32_t upgradeReward) {
    q.m_allowUpgrade = true;
    q.m_upgradeMaxLevel = maxLevel;
    q.m_upgradeValue = upgradeValue;
    q.m_upgradeReward = upgradeReward;
    return q;
}

// The fixture fixes what the quests draw from: three armour types, three skills of which one needs
// level 50, and a player of level 10. A test sets its quests and best qualities, loads a store,
// then raises game events and watches the progress.
class QuestTest : public StoreFileTest {
  protected:
    // The build-page store is published too: the quests read the page in use.
    void BeforeLoad() override {
        // The player configuration comes before the store is registered, because the default pages
        // take their normal attack from it.
        auto player = std::make_shared<Quor::Data::Data_Config_PlayerActor>();
        player->m_data_skill_normalAtk_main.Reset("900001");
        Quor::Data::Data_Config_PlayerActor::SetInstance(player);
        ConfigHelper::Register<Quor::Config_Construct>(ConfigHelper::Store::Construct);
    }
    void SetUp() override {
        StoreFileTest::SetUp();
        // The types are replaced as a whole, so the armour pools hold exactly the ids 1, 2 and 3.
        armors.clear();
        const std::pair<std::int64_t, const char*> types[] = {{1, "长剑"}, {2, "重盾"}, {3, "法杖"}};
        for (const auto& [id, name] : types) {
            auto armor = std::make_shared<Quor::Data::Data_Armor>();
            armor->set_name(std::to_string(id));
            armor->m_name = name;
            armors[id] = armor;
        }
        dataSeams.combat.skills = {{300, 1, "火球"}, {301, 1, "冰刺"}, {302, 50, "雷暴"}};
        dataSeams.battle.mainPlayerLevel = 10;
        // No real actor exists in these tests. KillActor passes the address of its own KillInfo
        // dressed up as an actor, and this function turns it back. A pointer to a true controller
        // must not reach it, and the address is good for the length of the event call only.
        dataSeams.actor.classifyKill = [](Quor::Controller_Base* actor) {
            return std::optional<KillInfo>(*reinterpret_cast<KillInfo*>(actor));
        };
    }
    void TearDown() override {
        Data_Config_Quest::ResetInstance();
        Quor::Data::Data_Config_PlayerActor::ResetInstance();
        // The default package is cleared here as well as in the test that sets it, since an
        // exception in that test would skip its own clean-up and leave the pointer to a destroyed
        // package.
        engine::AssetPackage::SetDefault(nullptr);
        StoreFileTest::TearDown();
    }

    // To be called before the store's Load, which takes both the quest records and the list of
    // initial quests from this shared instance.
    void UseQuests(std::vector<Data_Quest> quests, std::vector<std::int32_t> initial) {
        auto config = std::make_shared<Data_Config_Quest>();
        config->m_list_allDataQuest = std::move(quests);
        config->m_list_initialQuestId = std::move(initial);
        Data_Config_Quest::SetInstance(config);
    }
    void KillActor(std::int32_t actorType, bool elite = false) {
        KillInfo info{actorType, elite};
        Events()._onEvent_quest_killActor.Invoke(reinterpret_cast<Quor::Controller_Base*>(&info));
    }

    // The game-wide events the quests follow.
    static Quor::EventHandler& Events() { return Quor::GameManager::EventHandler(); }
    // The build page in use.
    static Quor::ConstructPage& Page() { return ConfigHelper::Construct().CurrentPage(); }
    // The inventory's best unlocked qualities (as values) by armour type.
    static void SetBestQualities(const std::map<std::int64_t, std::int32_t>& best) {
        // Clearing first makes the map the complete state: a type that is not named counts as not
        // unlocked. SetBestQuality alone changes one type and keeps the others.
        Inventory().m_dict_unlockedArmorId.clear();
        for (const auto& [id, quality] : best) SetBestQuality(id, quality);
    }
    static void SetBestQuality(std::int64_t armorId, std::int32_t quality) {
        Inventory().m_dict_unlockedArmorId[armorId] = static_cast<Quality>(quality);
    }

    int& redDot = dataSeams.screens.redDot;
};

// ---- First start ----

TEST_F(QuestTest, TheFirstStartAcceptsTheInitialQuestsAndFillsThePools) {
    // Quest 3 is defined but not among the initial ids, so it must not appear in the progress.
    UseQuests({Quest(1, QuestType::通关, 10), Quest(2, QuestType::击杀怪物, 5), Quest(3, QuestType::通关, 3)},
              {1, 2});
    Config_Quest store;
    store.Load();

    ASSERT_EQ(store.m_dict_questProgress.size(), 2u);
    for (std::int32_t id : {1, 2}) {
        SCOPED_TRACE(id);
        const QuestProgress* p = store.m_dict_questProgress.Find(id);
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->Complete());
        EXPECT_EQ(p->UpgradeLevel(), 1);
        EXPECT_TRUE(p->listening());
    }
    // Skill 302 is in the pool although the player is level 10 and it needs 50: the pool holds all
    // skills, and the level is checked when one is drawn. The armour pools likewise list types not
    // yet unlocked.
    EXPECT_EQ(store.m_list_skillId_quest2, (std::vector<std::int64_t>{300, 301, 302}));
    EXPECT_EQ(store.m_list_armorId_quest3, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(store.m_list_armorId_quest4, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_FALSE(store.TutorialComplete());
    EXPECT_EQ(redDot, 0);
    EXPECT_GT(marks, 0);
}

TEST_F(QuestTest, AcceptingAnUnknownOrAnAcceptedQuestIsRefused) {
    UseQuests({Quest(1, QuestType::通关, 10)}, {1});
    Config_Quest store;
    store.Load();
    try {
        store.AcceptQuest(42);
        // FAIL leaves the test, so a call that does not throw cannot slip through. The catch is
        // needed to compare the message, which must match to the last character.
        FAIL();
    } catch (const Quor::Data::NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "accept quest error:quest Id cannot be find, 42.");
    }
    try {
        store.AcceptQuest(1);
        FAIL();
    } catch (const Quor::Data::NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "accept quest error:the quest has already exist, 1.");
    }
}

// ---- Progress from events ----

TEST_F(QuestTest, ClearingAStageCompletesAtTheTargetLevelWhichGrowsPerLevel) {
    UseQuests({Upgradable(Quest(1, QuestType::通关, 10), 5, 5, 0)}, {1});
    Config_Quest store;
    store.Load();
    // This reference serves until the hand-in. Completing the quest accepts it anew, so the test
    // looks the progress up again for level 2 and level 3.
    QuestProgress& q = *store.m_dict_questProgress.Find(1);

    Events()._onEvent_clearStageLevel.Invoke(9);
    EXPECT_FALSE(q.Complete());
    Events()._onEvent_clearStageLevel.Invoke(10);
    EXPECT_TRUE(q.Complete());
    EXPECT_FALSE(q.listening());
    EXPECT_EQ(redDot, 1);
    Events()._onEvent_clearStageLevel.Invoke(12);
    EXPECT_EQ(redDot, 1);  // the listener went with the pass

    store.CompleteQuest(1);
    QuestProgress& level2 = *store.m_dict_questProgress.Find(1);
    EXPECT_EQ(level2.UpgradeLevel(), 2);
    // Level 2 asks for 10 + 5 = 15. The assert matters because handing in an uncompleted quest
    // throws.
    Events()._onEvent_clearStageLevel.Invoke(15);
    ASSERT_TRUE(level2.Complete());
    store.CompleteQuest(1);
    QuestProgress& level3 = *store.m_dict_questProgress.Find(1);
    EXPECT_EQ(level3.UpgradeLevel(), 3);
    EXPECT_EQ(level3.TargetValue1(), 20);
    Events()._onEvent_clearStageLevel.Invoke(19);
    EXPECT_FALSE(level3.Complete());
    Events()._onEvent_clearStageLevel.Invoke(20);
    EXPECT_TRUE(level3.Complete());
}

TEST_F(QuestTest, ASkillQuestDrawsAnAvailableSkillAndNeedsItOnThePageNearTheHighestStage) {
    UseQuests({Quest(8, QuestType::特定技能通关, 0)}, {8});
    Config_Quest store;
    store.Load();
    QuestProgress& q = *store.m_dict_questProgress.Find(8);

    // Skill 302 unlocks at level 50, so only 300 or 301 can be drawn; the drawn one leaves the pool.
    ASSERT_TRUE(q.Value1() == 300 || q.Value1() == 301);
    EXPECT_FALSE(q.HideSlot());
    EXPECT_EQ(store.m_list_skillId_quest2.size(), 2u);
    EXPECT_EQ(std::count(store.m_list_skillId_quest2.begin(), store.m_list_skillId_quest2.end(), q.Value1()),
              0);

    // With 21 as the highest stage the bar is 21 - 5 = 16. The three clears below vary one
    // condition at a time: high enough without the skill, with the skill but one stage short, then
    // both.
    LocalData().SetMaxStageLevel(21);
    Events()._onEvent_clearStageLevel.Invoke(16);
    EXPECT_FALSE(q.Complete());  // not on the page
    Page().m_array_skillId[3] = q.Value1();
    Events()._onEvent_clearStageLevel.Invoke(15);
    EXPECT_FALSE(q.Complete());  // below 21 - 5
    Events()._onEvent_clearStageLevel.Invoke(16);
    EXPECT_TRUE(q.Complete());
}

TEST_F(QuestTest, ASkillQuestWithoutATargetIsHiddenAndAnEmptySlotDoesNotCompleteIt) {
    dataSeams.battle.mainPlayerLevel = 1;
    UseQuests({Quest(8, QuestType::特定技能通关, 0)}, {8});
    Config_Quest store;
    store.Load();
    // At level 1 the skills 300 and 301 could still be drawn, and the load did draw one. Leaving
    // just 302 and setting the target back to 0 brings about the state with nothing to draw.
    store.m_list_skillId_quest2 = {302};
    QuestProgress& q = *store.m_dict_questProgress.Find(8);
    q.SetValue1(0);
    q.Update_Value1();

    EXPECT_EQ(q.Value1(), 0);
    EXPECT_TRUE(q.HideSlot());
    Events()._onEvent_clearStageLevel.Invoke(50);  // the page holds empty slots of id 0
    EXPECT_FALSE(q.Complete());

    // The level rises: the store's listener draws the target at once.
    dataSeams.battle.mainPlayerLevel = 50;
    // The event carries no level, so the listener has to read the current one; that is why it is
    // raised after the level was changed.
    Events()._onValueChanged_playerLevel.Invoke();
    EXPECT_EQ(q.Value1(), 302);
    EXPECT_TRUE(store.m_list_skillId_quest2.empty());
}

TEST_F(QuestTest, AnArmourStageQuestWaitsHiddenUntilAPurpleTypeExistsThenNeedsAPurplePieceOnThePage) {
    UseQuests({Quest(9, QuestType::特定装备通关_紫色及以上品质, 0)}, {9});
    // Both known types have 2 as their best, one below the purple 3, so there is nothing to draw
    // and the quest stays hidden.
    SetBestQualities({{1, 2}, {2, 2}});
    Config_Quest store;
    store.Load();
    QuestProgress& q = *store.m_dict_questProgress.Find(9);
    EXPECT_EQ(q.Value1(), 0);
    EXPECT_TRUE(q.HideSlot());

    SetBestQuality(2, 3);
    // The event does not say which type was unlocked; the store looks through the inventory again.
    // Type 2 is the one type at 3 or above, so the draw is certain.
    Events()._onEvent_armorUnlock.Invoke();
    ASSERT_EQ(q.Value1(), 2);
    EXPECT_FALSE(q.HideSlot());
    EXPECT_EQ(store.m_list_armorId_quest3, (std::vector<std::int64_t>{1, 3}));
    // The two kinds of armour quest have a pool each: drawing type 2 for this one leaves it
    // available to the making quest.
    EXPECT_EQ(store.m_list_armorId_quest4, (std::vector<std::int64_t>{1, 2, 3}));

    LocalData().SetMaxStageLevel(10);
    AddPiece(12, 2, Quality::蓝色);
    AddPiece(15, 1, Quality::橙色);
    AddPiece(16, 2, Quality::紫色);
    // An empty slot (0) and an unfindable piece (-1) come first, so the search has to step over
    // both before it meets real pieces.
    Page().m_array_armorSlotId = {0, -1, 12, 15, 0, 0, 0, 0, 0, 0};
    Events()._onEvent_clearStageLevel.Invoke(10);
    EXPECT_FALSE(q.Complete());  // a blue piece of the type, an orange piece of another type

    Page().m_array_armorSlotId[9] = 16;
    // The purple piece of the right type is in place now, so this clear fails on the stage alone.
    // Stage 5 is then exactly the bar.
    Events()._onEvent_clearStageLevel.Invoke(4);
    EXPECT_FALSE(q.Complete());  // below 10 - 5
    Events()._onEvent_clearStageLevel.Invoke(5);
    EXPECT_TRUE(q.Complete());
}

TEST_F(QuestTest, AnArmourStageQuestCountsAPieceTheInventoryLacksAsAnEmptySlot) {
    // A page keeps the id of a piece the inventory did not load (its fall-back hid it): no piece, no pass,
    // and no error in the middle of a won stage.
    UseQuests({Quest(9, QuestType::特定装备通关_紫色及以上品质, 0)}, {9});
    SetBestQualities({{2, 4}});
    Config_Quest store;
    store.Load();
    QuestProgress& q = *store.m_dict_questProgress.Find(9);
    ASSERT_EQ(q.Value1(), 2);
    // The id is written straight into the array because Update_ArmorSlotId would refuse a piece
    // the inventory lacks.
    Page().m_array_armorSlotId[0] = 77;
    EXPECT_EQ(Config_Quest::CurrentPageArmorSlotIds()[0], -1);
    EXPECT_NO_THROW(Events()._onEvent_clearStageLevel.Invoke(5));
    EXPECT_FALSE(q.Complete());

    AddPiece(16, 2, Quality::紫色);
    Page().m_array_armorSlotId[1] = 16;
    Events()._onEvent_clearStageLevel.Invoke(5);
    EXPECT_TRUE(q.Complete()) << "the piece beside the missing one still counts";
}

TEST_F(QuestTest, AMakingQuestNeedsAPurpleOrOrangePieceOfTheTargetType) {
    UseQuests({Quest(10, QuestType::制作特定装备_紫色及以上品质, 0)}, {10});
    // Type 3 is the one type with a purple best, so it is the sure target and leaves 1 and 2 in
    // the pool.
    SetBestQualities({{3, 3}});
    Config_Quest store;
    store.Load();
    QuestProgress& q = *store.m_dict_questProgress.Find(10);
    ASSERT_EQ(q.Value1(), 3);
    EXPECT_EQ(store.m_list_armorId_quest4, (std::vector<std::int64_t>{1, 2}));

    // The event gives the type and then the quality. The first call has the right type in blue,
    // the second an orange piece of another type; neither is enough by itself.
    Events()._onEvent_quest_armorMake.Invoke(3, 2);
    Events()._onEvent_quest_armorMake.Invoke(1, 4);
    EXPECT_FALSE(q.Complete());
    Events()._onEvent_quest_armorMake.Invoke(3, 3);
    EXPECT_TRUE(q.Complete());
}

TEST_F(QuestTest, AnExtractionQuestNeedsExactlyTheTargetQuality) {
    Data_Quest extract = Quest(7, QuestType::提取装备改造石, 1);
    extract.m_itemQuality = Quality::紫色;
    UseQuests({extract}, {7});
    Config_Quest store;
    store.Load();
    QuestProgress& q = *store.m_dict_questProgress.Find(7);
    // The orange 4 fails like the blue 2: unlike the making quest, where better qualities count
    // too, this kind wants the purple 3 and nothing else.
    Events()._onEvent_quest_armorExtract.Invoke(1, 4);
    Events()._onEvent_quest_armorExtract.Invoke(1, 2);
    EXPECT_FALSE(q.Complete());
    Events()._onEvent_quest_armorExtract.Invoke(1, 3);
    EXPECT_TRUE(q.Complete());
}

TEST_F(QuestTest, KillsCountByTheActorKindAndTheRecordsMonsterType) {
    struct Actor {
        std::int32_t actorType;
        bool elite;
    };
    // The elite flag sets two actors of the same type 1 apart. A plain monster quest counts both
    // of them and the boss, but not the player or a summoned actor.
    const Actor player{0, false}, monster{1, false}, elite{1, true}, boss{2, false}, summoned{3, false};
    struct Case {
        MonsterType type;
        std::vector<Actor> counted;
        std::vector<Actor> ignored;
    };
    const Case cases[] = {
        {MonsterType::怪物, {monster, elite, boss}, {player, summoned}},
        {MonsterType::精英怪, {elite}, {monster, boss, player, summoned}},
        {MonsterType::领主怪, {boss}, {monster, elite, player, summoned}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The target is the number of actors that should count, so the quest completes on the last
        // of them and a single wrong count in either direction shows.
        Data_Quest kill = Quest(5, QuestType::击杀怪物, static_cast<std::int32_t>(c.counted.size()));
        kill.m_monsterType = c.type;
        UseQuests({kill}, {5});
        // The store lives for one case. Its listeners go with it, so a kill in the next case is
        // not counted by the quest before.
        Config_Quest store;
        store.Load();
        QuestProgress& q = *store.m_dict_questProgress.Find(5);
        for (const Actor& k : c.ignored) KillActor(k.actorType, k.elite);
        EXPECT_EQ(q.Value1(), 0);
        for (std::size_t i = 0; i < c.counted.size(); ++i) {
            EXPECT_FALSE(q.Complete());
            KillActor(c.counted[i].actorType, c.counted[i].elite);
            EXPECT_EQ(q.Value1(), static_cast<std::int64_t>(i + 1));
        }
        EXPECT_TRUE(q.Complete());
    }
}

TEST_F(QuestTest, GainsOfTheRightMaterialAddUpToTheTargetAndNoFurther) {
    UseQuests({Quest(5, QuestType::获得金币, 1000), Quest(6, QuestType::获得高能碎片, 50)}, {5, 6});
    Config_Quest store;
    store.Load();
    QuestProgress& gold = *store.m_dict_questProgress.Find(5);
    QuestProgress& shards = *store.m_dict_questProgress.Find(6);

    Events()._onEvent_quest_getMaterial.Invoke(1001, 600);
    EXPECT_EQ(gold.Value1(), 600);
    EXPECT_EQ(shards.Value1(), 0);
    // 600 + 700 would be 1300; the value stops at the target of 1000, which also completes the
    // quest.
    Events()._onEvent_quest_getMaterial.Invoke(1001, 700);
    EXPECT_EQ(gold.Value1(), 1000);
    EXPECT_TRUE(gold.Complete());

    // Material 1002 belongs to neither quest and must change nothing. The 80 of material 1003 are
    // then cut to the target of 50.
    Events()._onEvent_quest_getMaterial.Invoke(1002, 80);
    EXPECT_EQ(shards.Value1(), 0);
    Events()._onEvent_quest_getMaterial.Invoke(1003, 80);
    EXPECT_EQ(shards.Value1(), 50);
    EXPECT_TRUE(shards.Complete());
    // Both quests are completed and not yet handed in, and each of them adds one to the dot.
    EXPECT_EQ(redDot, 2);
}

// ---- Hand-in ----

TEST_F(QuestTest, HandingInANonUpgradableQuestPaysToastsAndAcceptsTheFollowUpsInOrder) {
    Data_Quest first = Quest(2, QuestType::通关, 1, 50);
    // The ids are listed against their numeric order, so the check below can tell acceptance order
    // from sorting by id.
    first.m_list_autoAcceptQuestId = {4, 3};
    UseQuests({first, Quest(3, QuestType::通关, 5), Quest(4, QuestType::通关, 6)}, {2});
    Config_Quest store;
    store.Load();
    try {
        // An early hand-in throws before anything is paid or removed; the same quest is completed
        // and handed in normally further down.
        store.CompleteQuest(2);
        FAIL();
    } catch (const Quor::Data::NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "complete quest error:the quest isnot completed, 2.");
    }
    Events()._onEvent_clearStageLevel.Invoke(1);
    ASSERT_EQ(redDot, 1);

    store.CompleteQuest(2);

    EXPECT_EQ(LocalData().QuestScope(), 50);
    EXPECT_EQ(toasts, (std::vector<std::string>{"悬赏完成！获得悬赏积分50"}));
    // The hand-in takes back the dot the completion gave, and the follow-ups start uncompleted, so
    // they add none.
    EXPECT_EQ(redDot, 0);
    std::vector<std::int32_t> ids;
    for (const auto& [id, p] : store.m_dict_questProgress) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{4, 3}));
    try {
        // The quest has left the progress, so a second hand-in finds no id and cannot pay twice.
        store.CompleteQuest(2);
        FAIL();
    } catch (const Quor::Data::NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "complete quest error:quest Id cannot be find, 2.");
    }
}

TEST_F(QuestTest, HandingInAnUpgradableQuestReacceptsItOneLevelHigherUntilTheMaximum) {
    // Over its three levels the quest asks for 1000, 2000 and 3000 gold and pays 60, 70 and 80.
    Data_Quest gold = Upgradable(Quest(5, QuestType::获得金币, 1000, 60), 3, 1000, 10);
    gold.m_list_autoAcceptQuestId = {6};  // never used: upgradable quests accept no follow-ups
    UseQuests({gold, Quest(6, QuestType::通关, 1)}, {5});
    Config_Quest store;
    store.Load();

    Events()._onEvent_quest_getMaterial.Invoke(1001, 1000);
    store.CompleteQuest(5);
    QuestProgress& level2 = *store.m_dict_questProgress.Find(5);
    EXPECT_EQ(level2.UpgradeLevel(), 2);
    // The gold of the finished level does not carry over: the quest starts again from 0 against
    // the higher target.
    EXPECT_EQ(level2.Value1(), 0);
    EXPECT_EQ(level2.TargetValue1(), 2000);
    EXPECT_EQ(level2.RewardScope(), 70);

    Events()._onEvent_quest_getMaterial.Invoke(1001, 5000);
    store.CompleteQuest(5);
    QuestProgress& level3 = *store.m_dict_questProgress.Find(5);
    EXPECT_EQ(level3.UpgradeLevel(), 3);
    Events()._onEvent_quest_getMaterial.Invoke(1001, 5000);
    store.CompleteQuest(5);

    // Level 3 is the maximum, so this hand-in removes the quest. The empty progress also shows
    // that follow-up 6 was not accepted.
    EXPECT_EQ(store.m_dict_questProgress.size(), 0u);
    EXPECT_EQ(LocalData().QuestScope(), 60 + 70 + 80);
    EXPECT_EQ(toasts.back(), "悬赏完成！获得悬赏积分80");
}

TEST_F(QuestTest, AReacceptedTargetQuestDrawsANewTarget) {
    UseQuests({Upgradable(Quest(10, QuestType::制作特定装备_紫色及以上品质, 0), 3, 0, 0)}, {10});
    // Types 1 and 2 can be drawn and type 3 cannot, having no unlocked quality. Which of the two
    // comes first is left to the draw.
    SetBestQualities({{1, 3}, {2, 4}});
    Config_Quest store;
    store.Load();
    const std::int64_t first = store.m_dict_questProgress.Find(10)->Value1();
    Events()._onEvent_quest_armorMake.Invoke(first, 3);
    store.CompleteQuest(10);
    const std::int64_t second = store.m_dict_questProgress.Find(10)->Value1();
    EXPECT_NE(second, 0);
    // The first target left the pool when it was drawn, so the second draw must give the other
    // type. Type 3 is what remains.
    EXPECT_NE(second, first);
    EXPECT_EQ(store.m_list_armorId_quest4, (std::vector<std::int64_t>{3}));
}

// ---- Texts ----

TEST_F(QuestTest, QuestTextsCarryTheKeywordLinkMarkup) {
    Data_Quest extract = Upgradable(Quest(7, QuestType::提取装备改造石, 1), 5, 1, 0);
    extract.m_itemQuality = Quality::紫色;
    Data_Quest elite = Quest(3, QuestType::击杀怪物, 20);
    elite.m_monsterType = MonsterType::精英怪;
    UseQuests({Quest(1, QuestType::通关, 10), Quest(8, QuestType::特定技能通关, 0),
               Quest(9, QuestType::特定装备通关_紫色及以上品质, 0),
               Quest(10, QuestType::制作特定装备_紫色及以上品质, 0), extract, elite,
               Quest(5, QuestType::获得金币, 20000), Quest(6, QuestType::获得高能碎片, 50)},
              {1, 8, 9, 10, 7, 3, 5, 6});
    SetBestQualities({{2, 3}});
    Config_Quest store;
    store.Load();
    store.m_list_skillId_quest2 = {300};
    // The drawn targets are overwritten with fixed ones, so that the texts do not depend on the
    // draw.
    store.m_dict_questProgress.Find(8)->SetValue1(300);
    store.m_dict_questProgress.Find(9)->SetValue1(2);
    store.m_dict_questProgress.Find(10)->SetValue1(2);
    store.m_dict_questProgress.Find(3)->SetValue1(3);
    store.m_dict_questProgress.Find(5)->SetValue1(600);
    store.m_dict_questProgress.Find(6)->SetValue1(7);
    LocalData().SetMaxStageLevel(21);

    // The text is asked of the quest's record, which gets the progress passed in because the
    // current value, the target and the level come from there.
    auto text = [&](std::int32_t id) {
        const QuestProgress& p = *store.m_dict_questProgress.Find(id);
        return p.data()->Get_QuestDescribe(p);
    };
    EXPECT_EQ(text(1), "成功通关第10层。");
    // The required stage is worked out when the text is made: 21 - 5 = 16. The link carries the
    // skill's name followed by its id.
    EXPECT_EQ(text(8), "使用技能<E=玩家技能>火球_300_1</E>通关16层。");
    EXPECT_EQ(text(9), "使用<H>紫色及以上品质</H>的装备<E=装备类型>重盾_2_3</E>通关16层。");
    EXPECT_EQ(text(10), "制作1件<H>紫色及以上品质</H>的装备<E=装备类型>重盾_2_3</E>。");
    EXPECT_EQ(text(7), "提取1个<H>紫色</H>的改造石。");
    EXPECT_EQ(text(3), "累积击杀20只精英怪。（3/20）");
    EXPECT_EQ(Quor::Data::MathHelper::ToWordString(std::int64_t{20000}), "2万");
    // The amount in the sentence uses the short word form, while the brackets show progress and
    // target in plain digits.
    EXPECT_EQ(text(5), "累积获得2万金币。（600/20000）");
    EXPECT_EQ(text(6), "累积获得50高能碎片。（7/50）");

    // The lowest stage shown is 1; the extraction quality grows with the level and beyond orange shows
    // as its number.
    LocalData().SetMaxStageLevel(3);
    // 3 - 5 would give -2, so the stage is held at 1.
    EXPECT_EQ(text(8), "使用技能<E=玩家技能>火球_300_1</E>通关1层。");
    store.m_dict_questProgress.Find(7)->SetUpgradeLevel(2);
    // The quality starts at the purple 3 and rises by 1 a level: 4 at level 2 is orange, and the 5
    // at level 3 has no colour name, so the digit is shown.
    EXPECT_EQ(text(7), "提取1个<H>橙色</H>的改造石。");
    store.m_dict_questProgress.Find(7)->SetUpgradeLevel(3);
    EXPECT_EQ(text(7), "提取1个<H>5</H>的改造石。");
}

TEST_F(QuestTest, ValuesAtALevelGrowFromLevelOneAndLevelsBelowTwoCountAsOne) {
    Data_Quest q = Upgradable(Quest(1, QuestType::通关, 10, 100), 9, 5, 20);
    q.m_itemQuality = Quality::绿色;
    EXPECT_EQ(q.Get_Value1(0), 10);
    // Level 1 adds nothing. Level 3 adds two steps, 10 + 2 * 5 = 20, and the reward at level 4
    // adds three, 100 + 3 * 20 = 160.
    EXPECT_EQ(q.Get_Value1(1), 10);
    EXPECT_EQ(q.Get_Value1(3), 20);
    EXPECT_EQ(q.Get_RewardScope(-2), 100);
    EXPECT_EQ(q.Get_RewardScope(4), 160);
    // The same step of 5 applies to the quality: green is 1, so level 2 gives 6.
    EXPECT_EQ(q.Get_ItemQuality(2), 6);
}

// ---- File ----

TEST_F(QuestTest, TheFileKeepsItsMembersInOrderAndTheQuestsInAcceptanceOrder) {
    UseQuests({Quest(1, QuestType::通关, 10), Quest(3, QuestType::通关, 2),
               Quest(5, QuestType::获得金币, 1000), Quest(9, QuestType::特定装备通关_紫色及以上品质, 0)},
              {5, 1, 3, 9});
    // Type 1 is the only one quest 9 can draw, which makes its saved value 1 and the saved pool
    // [2,3] predictable.
    SetBestQualities({{1, 4}});
    {
        Config_Quest store;
        store.Load();
        Events()._onEvent_quest_getMaterial.Invoke(1001, 400);
        Events()._onEvent_clearStageLevel.Invoke(2);  // completes quest 3
        store.SetTutorialComplete(true);
        store.Save();

        const auto json = ReadJson(store);
        EXPECT_EQ(Keys(json), (std::vector<std::string>{"m_dict_questProgress", "m_list_skillId_quest2",
                                                        "m_list_armorId_quest3", "m_list_armorId_quest4",
                                                        "TutorialComplete"}));
        // The quests were accepted as 5, 1, 3, 9, and the file must keep that order although a map
        // sorted by id would write 1, 3, 5, 9.
        EXPECT_EQ(Keys(json["m_dict_questProgress"]), (std::vector<std::string>{"5", "1", "3", "9"}));
        EXPECT_EQ(Keys(json["m_dict_questProgress"]["5"]),
                  (std::vector<std::string>{"Complete", "UpgradeLevel", "Value1"}));
        EXPECT_EQ(json["m_dict_questProgress"]["5"]["Value1"], 400);
        EXPECT_EQ(json["m_dict_questProgress"]["3"]["Complete"], true);
        EXPECT_EQ(json["m_dict_questProgress"]["9"]["Value1"], 1);
        EXPECT_EQ(json["m_list_armorId_quest3"], nlohmann::ordered_json::parse("[2,3]"));
        EXPECT_EQ(json["TutorialComplete"], true);
    }
    // The counter outlives the first store, so it is set to 0 here. The 1 expected below then
    // comes from loading the completed quest 3.
    redDot = 0;
    Config_Quest loaded;
    loaded.Load();
    std::vector<std::int32_t> ids;
    for (const auto& [id, p] : loaded.m_dict_questProgress) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{5, 1, 3, 9}));
    EXPECT_EQ(loaded.m_dict_questProgress.Find(5)->Value1(), 400);
    EXPECT_TRUE(loaded.m_dict_questProgress.Find(3)->Complete());
    // A quest that loads as completed must not listen again, or the next stage clear could
    // complete it twice and raise the dot once more.
    EXPECT_FALSE(loaded.m_dict_questProgress.Find(3)->listening());
    EXPECT_EQ(loaded.m_dict_questProgress.Find(9)->Value1(), 1);
    // Type 1 stays out of the loaded pool. Filling the pool afresh would let a later draw give the
    // same target again.
    EXPECT_EQ(loaded.m_list_armorId_quest3, (std::vector<std::int64_t>{2, 3}));
    EXPECT_EQ(loaded.m_list_skillId_quest2, (std::vector<std::int64_t>{300, 301, 302}));
    EXPECT_TRUE(loaded.TutorialComplete());
    EXPECT_EQ(redDot, 1);
    EXPECT_TRUE(toasts.empty());

    // The loaded quest listens and counts on from the saved 400: 400 + 600 reaches the target of
    // 1000.
    Events()._onEvent_quest_getMaterial.Invoke(1001, 600);
    EXPECT_TRUE(loaded.m_dict_questProgress.Find(5)->Complete());
}

TEST_F(QuestTest, AFailedLoadUndoesWhatItReadAndAppliesTheDefaultsOnce) {
    UseQuests({Quest(1, QuestType::获得金币, 1000), Quest(2, QuestType::通关, 1)}, {1});
    Config_Quest probe;
    // The order in the file matters. A completed quest and a running one are read before id 99,
    // which no record has, makes the load fail, so there is something to undo: a red dot and a
    // listener.
    WriteText(probe, R"({"m_dict_questProgress":{"2":{"Complete":true,"UpgradeLevel":1,"Value1":0},)"
                     R"("1":{"Complete":false,"UpgradeLevel":1,"Value1":10},)"
                     R"("99":{"Complete":false,"UpgradeLevel":1,"Value1":0}},)"
                     R"("m_list_skillId_quest2":[300],"m_list_armorId_quest3":[],"m_list_armorId_quest4":[],)"
                     R"("TutorialComplete":true})");

    Config_Quest store;
    ASSERT_NO_THROW(store.Load());

    EXPECT_EQ(toasts, (std::vector<std::string>{"Quest config load failed!"}));
    ASSERT_EQ(store.m_dict_questProgress.size(), 1u);
    const QuestProgress& q = *store.m_dict_questProgress.Find(1);
    // The value is 0 and not the 10 from the file, so this is the freshly accepted default quest
    // and not the one read before the failure.
    EXPECT_EQ(q.Value1(), 0);
    EXPECT_EQ(redDot, 0);  // the completed quest read before the failure gave its dot back
    EXPECT_EQ(store.redDotCount(), 0);
    EXPECT_FALSE(store.TutorialComplete());
    EXPECT_EQ(store.m_list_skillId_quest2, (std::vector<std::int64_t>{300, 301, 302}));

    // Exactly one listener counts the gold.
    Events()._onEvent_quest_getMaterial.Invoke(1001, 300);
    EXPECT_EQ(q.Value1(), 300);
}

TEST_F(QuestTest, AStoreThatGoesAwayLeavesNoListenerBehind) {
    // The three quests listen to different events, and the store itself listens for unlocked
    // armour and for the player's level. All of these have to be gone after the block.
    UseQuests({Quest(1, QuestType::获得金币, 1000), Quest(2, QuestType::通关, 5),
               Quest(3, QuestType::特定技能通关, 0)},
              {1, 2, 3});
    {
        Config_Quest store;
        store.Load();
        ASSERT_TRUE(store.m_dict_questProgress.Find(2)->listening());
    }
    // Raising every watched event after the store is gone must reach none of its objects.
    Events()._onEvent_quest_getMaterial.Invoke(1001, 5000);
    Events()._onEvent_clearStageLevel.Invoke(99);
    Events()._onEvent_armorUnlock.Invoke();
    Events()._onValueChanged_playerLevel.Invoke();
    // 5000 gold and stage 99 lie far above the targets, so a quest still listening would have
    // completed and raised the dot.
    EXPECT_EQ(redDot, 0);
}

TEST_F(QuestTest, ARepeatedQuestIdInTheConfigurationIsADataError) {
    UseQuests({Quest(1, QuestType::通关, 1), Quest(1, QuestType::通关, 2)}, {1});
    Config_Quest store;
    // A wrong quest configuration leaves Load as an exception. This differs from a wrong save
    // file, which Load catches and answers with a message and the defaults, hence the check that
    // no toast appeared.
    EXPECT_THROW(store.Load(), Quor::Data::NotImplementedError);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(QuestTest, TheShippedRecordHoldsEveryQuestKindAndItsQuestsAllResolve) {
    // The types are registered before the record is asked for, since reading it from the package
    // needs them.
    Quor::Data::RegisterDataTypes();
    engine::TypeRegistry::Global().Register<Data_Config_Quest>("Data_Config_Quest");
    auto package = std::make_unique<engine::AssetPackage>("Default");
    ASSERT_TRUE(package->InitializeOffline().ok) << engine::Paths::assetRoot();
    engine::AssetPackage::SetDefault(package.get());

    // No test record was set here, so the instance comes from the default package, which therefore
    // has to be in place already.
    const Data_Config_Quest& config = Data_Config_Quest::Instance();
    std::set<int> kinds;
    std::set<std::int32_t> ids;
    for (const Data_Quest& q : config.m_list_allDataQuest) {
        kinds.insert(static_cast<int>(q.m_questType));
        ids.insert(q.m_questId);
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    for (const Data_Quest& q : config.m_list_allDataQuest) {
        // Accepting an unknown id throws, so a follow-up without a record would break the hand-in
        // of the quest that names it.
        for (std::int32_t next : q.m_list_autoAcceptQuestId) EXPECT_EQ(ids.count(next), 1u) << next;
    }
    SetBestQualities({{1, 3}, {2, 4}});
    Config_Quest store;
    store.Load();
    // Equal sizes mean that each initial id was found and none was listed twice, since either
    // would have made the acceptance fail.
    EXPECT_EQ(store.m_dict_questProgress.size(), config.m_list_initialQuestId.size());
    EXPECT_TRUE(toasts.empty());
    // The record is dropped first and the default pointer cleared second, while the package still
    // lives: it is a local of this test and is destroyed before TearDown runs.
    Data_Config_Quest::ResetInstance();
    engine::AssetPackage::SetDefault(nullptr);
}

}  // namespace
}  // namespace queststest
