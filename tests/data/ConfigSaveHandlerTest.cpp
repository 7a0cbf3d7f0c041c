// Deferred saving: a changed store is written once more than 0.5 s of unscaled time has gathered outside
// battles (never at exactly 0.5 s), time gathered before a battle counts after it, SaveAllImmediately writes
// at once, and a failing write neither blocks the other stores nor loses its mark.
#include <gtest/gtest.h>

#include <string>

#include "data/stores/ConfigHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/game/ConfigSaveHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/BattleHelper.h"
#include "tests/data/StoreFixture.h"

namespace datatest {
namespace {

using Quor::BattleHelper;
using Quor::BattleScene;
using Quor::ConfigHelper;
using Quor::GameManager;

class ConfigSaveHandlerTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        MakeGameRoot();
        Frames(1);  // the root wakes and starts; the deferred-saving service exists from here on
        handler = &GameManager::ConfigSaveHandler();
    }

    Quor::ConfigSaveHandler* handler = nullptr;
    Journal journal;
    Store_Probe status{"status.cfg", &journal};
    Store_Probe inventory{"inventory.cfg", &journal};
};

TEST_F(ConfigSaveHandlerTest, NothingIsWrittenAtExactlyHalfASecondAndTheWriteComesOnTheNextTick) {
    ConfigHelper::AddChanged(status);
    Frames(4);
    EXPECT_FLOAT_EQ(handler->timer(), 0.5f);
    EXPECT_EQ(status.saves, 0) << "0.5 s gathered is not more than 0.5 s";
    EXPECT_FALSE(FileExists("status.cfg"));
    Frames(1);
    EXPECT_EQ(status.saves, 1);
    EXPECT_TRUE(FileExists("status.cfg"));
    EXPECT_EQ(handler->ChangedCount(), 0);
    EXPECT_FLOAT_EQ(handler->timer(), 0.f);
    Frames(20);
    EXPECT_EQ(status.saves, 1) << "nothing changed since";
}

TEST_F(ConfigSaveHandlerTest, ChangesWithinTheWindowCostOneWritePerStoreInTheOrderOfMarking) {
    ConfigHelper::AddChanged(inventory);
    Frames(2);
    ConfigHelper::AddChanged(status);
    ConfigHelper::AddChanged(inventory);  // marked twice: written once, keeps its first place
    EXPECT_EQ(handler->ChangedCount(), 2);
    Frames(2);
    EXPECT_TRUE(journal.empty());
    Frames(1);  // 0.625 s after the first change
    EXPECT_EQ(journal, (Journal{"save inventory.cfg", "save status.cfg"}));
}

TEST_F(ConfigSaveHandlerTest, WithNothingChangedNoFileIsEverWritten) {
    Frames(40);
    EXPECT_FLOAT_EQ(handler->timer(), 0.f) << "the timer runs only while something waits";
    EXPECT_FALSE(std::filesystem::exists(Quor::Config_Base::FolderPath()));
}

TEST_F(ConfigSaveHandlerTest, NothingIsWrittenDuringABattleAndTheChangeGoesOutHalfASecondAfterIt) {
    BattleHelper::Start(BattleScene::试炼秘境, 1);
    ConfigHelper::AddChanged(status);
    Frames(40);
    EXPECT_EQ(status.saves, 0);
    EXPECT_FLOAT_EQ(handler->timer(), 0.f) << "no time gathers while a battle runs";
    BattleHelper::Stop();
    Frames(4);
    EXPECT_EQ(status.saves, 0);
    Frames(1);
    EXPECT_EQ(status.saves, 1);
}

TEST_F(ConfigSaveHandlerTest, TimeGatheredBeforeABattleCountsAfterIt) {
    ConfigHelper::AddChanged(status);
    Frames(2);  // 0.25 s before the battle
    BattleHelper::Start(BattleScene::实战模拟, 1);
    Frames(10);
    EXPECT_FLOAT_EQ(handler->timer(), 0.25f);
    BattleHelper::Stop();
    Frames(2);  // 0.5 s in all
    EXPECT_EQ(status.saves, 0);
    Frames(1);  // 0.375 s after the battle
    EXPECT_EQ(status.saves, 1);
}

TEST_F(ConfigSaveHandlerTest, SaveAllImmediatelyWritesAtOnceEvenDuringABattle) {
    BattleHelper::Start(BattleScene::试炼秘境, 3);
    ConfigHelper::AddChanged(status);
    ConfigHelper::AddChanged(inventory);
    handler->SaveAllImmediately();  // a won battle
    EXPECT_EQ(journal, (Journal{"save status.cfg", "save inventory.cfg"}));
    EXPECT_TRUE(FileExists("status.cfg"));
    EXPECT_TRUE(FileExists("inventory.cfg"));
    EXPECT_EQ(handler->ChangedCount(), 0);
    BattleHelper::Stop();
    Frames(10);
    EXPECT_EQ(journal.size(), 2u) << "nothing left to write after the battle";
}

TEST_F(ConfigSaveHandlerTest, SaveAllImmediatelyResetsTheGatheredTime) {
    ConfigHelper::AddChanged(status);
    Frames(3);
    handler->SaveAllImmediately();
    ConfigHelper::AddChanged(inventory);
    Frames(4);
    EXPECT_EQ(inventory.saves, 0) << "the new change waits its own full half second";
    Frames(1);
    EXPECT_EQ(inventory.saves, 1);
}

TEST_F(ConfigSaveHandlerTest, AFailingWriteKeepsItsMarkAndDoesNotHoldBackTheOtherStores) {
    engine::LogCapture log;
    status.m_failSave = true;
    ConfigHelper::AddChanged(status);
    ConfigHelper::AddChanged(inventory);
    Frames(5);
    EXPECT_EQ(inventory.saves, 1) << "written although the store before it failed";
    EXPECT_TRUE(handler->IsChanged(static_cast<Quor::Config_Base*>(&status)));
    EXPECT_FALSE(handler->IsChanged(static_cast<Quor::Config_Base*>(&inventory)));
    EXPECT_TRUE(log.Contains("disk full while writing status.cfg"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

    status.m_failSave = false;
    Frames(4);
    EXPECT_EQ(status.saves, 0) << "the next attempt comes after another half second";
    Frames(1);
    EXPECT_EQ(status.saves, 1);
    EXPECT_EQ(inventory.saves, 1);
    EXPECT_EQ(handler->ChangedCount(), 0);
}

}  // namespace
}  // namespace datatest
