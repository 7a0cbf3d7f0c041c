// The status store together with the clock services over several game sessions: a live midnight, the save
// stamp and countdown carried across a restart, the credit for time away, the 05:00 renewal, and the
// rollover caught up at start when the last save was on an earlier day.
#include <gtest/gtest.h>

#include "data/seams/FoundationToDataImpl.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_LocalData.h"
#include "engine/core/GameObject.h"
#include "foundation/game/CasualPointHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/TimeHandler.h"
#include "tests/support/data/StatusFixture.h"

namespace {

using quor::test::Local;
using quor::test::LocalDateTime;
using quor::test::StatusTest;

using Quor::Config_LocalData;
using Quor::ConfigHelper;
using Quor::GameManager;

// The data layer's side of what the clock needs, with the shops' renewal counted and the tutorial done.
class CountedShops final : public Quor::FoundationToDataImpl {
  public:
    explicit CountedShops(int& renewals) : m_renewals(renewals) {}
    bool TutorialComplete() override { return true; }
    void RenewAllShops() override { ++m_renewals; }

  private:
    int& m_renewals;
};

class StatusClockTest : public StatusTest {
  protected:
    void TearDown() override {
        EndSession();
        StatusTest::TearDown();
    }

    // Starts the game at `at`: the game root wakes, the store holder loads the status store, then the
    // clock and the casual points start, reading it through the data layer.
    void StartSession(const LocalDateTime& at) {
        now = at;
        shopRenewals = 0;
        ConfigHelper::Register<Config_LocalData>(ConfigHelper::Store::LocalData);
        m_root = engine::GameObject::Create("GameManager");
        m_root->AddComponent<quor::test::TestGameRoot>(&services);
        store = ConfigHelper::Get<Config_LocalData>(ConfigHelper::Store::LocalData);
    }
    // Saves at `at` and closes the game.
    void SaveAndQuit(const LocalDateTime& at) {
        now = at;
        store->Save();
        EndSession();
    }
    void EndSession() {
        if (m_root) engine::GameObject::DestroyImmediate(m_root);
        m_root = nullptr;
        store = nullptr;
        ConfigHelper::Reset();
    }
    static float Countdown() { return GameManager::CasualPointHandler().CasualPointTimer(); }

    Config_LocalData* store = nullptr;

  private:
    CountedShops m_data{shopRenewals};
    Quor::ScopedSeam<Quor::FoundationToData> m_useData{&m_data};
    engine::GameObject* m_root = nullptr;
};

TEST_F(StatusClockTest, DaysShopsAndCasualPointsCarryOverMidnightRestartsAndTimeAway) {
    // Day 1, 23:59:00, first start: no credit, no catch-up.
    StartSession(Local(2024, 5, 10, 23, 59, 0));
    EXPECT_EQ(store->AdCount(), 10);
    EXPECT_EQ(shopRenewals, 0);
    store->SetAdCount(3);
    store->SetGoldShopUpdateCount(0);
    store->SetCasualPoint(5);

    // Midnight passes while playing: counters reset, shops renewed.
    Frames(59 * 60);
    EXPECT_EQ(store->AdCount(), 3);
    Frames(61);
    EXPECT_EQ(store->AdCount(), 10);
    EXPECT_EQ(store->GoldShopUpdateCount(), 1);
    EXPECT_EQ(shopRenewals, 1);
    store->SetAdCount(4);  // an advertisement watched after midnight
    Frames(59);            // 61 s played in all
    EXPECT_NEAR(Countdown(), 299, 0.02);
    SaveAndQuit(Local(2024, 5, 11, 0, 0, 1));

    // Day 2, 04:59:50: saved today, so no rollover; 17,989 s away give 49 points, and the remaining
    // 349 s are more than the 299 s that were left, so a 50th point comes with 310 s left.
    StartSession(Local(2024, 5, 11, 4, 59, 50));
    EXPECT_EQ(store->AdCount(), 4);
    EXPECT_EQ(shopRenewals, 0);
    EXPECT_EQ(store->CasualPoint(), 5 + 50);
    EXPECT_NEAR(Countdown(), 310, 0.02);
    // 05:00 renews the shops but leaves the daily counters alone.
    Frames(10 * 60 + 6);
    EXPECT_EQ(shopRenewals, 1);
    EXPECT_EQ(store->AdCount(), 4);
    SaveAndQuit(Local(2024, 5, 11, 5, 0, 0));

    // Day 3, 09:00: the last save was yesterday, so the day rolls over during start-up.
    StartSession(Local(2024, 5, 12, 9, 0, 0));
    EXPECT_EQ(store->AdCount(), 10);
    EXPECT_EQ(shopRenewals, 1);
    // 28 h away: 280 points; the countdown left at the save minus the remainder of 0 s.
    EXPECT_EQ(store->CasualPoint(), 55 + 280);
}

TEST_F(StatusClockTest, AQuickRestartNeverTakesPointsAwayNorLengthensTheCountdown) {
    StartSession(Local(2024, 5, 10, 12, 0, 0));
    store->SetCasualPoint(8);
    Frames(30 * 60);
    SaveAndQuit(Local(2024, 5, 10, 12, 0, 30));

    // Restarted one second after the save.
    StartSession(Local(2024, 5, 10, 12, 0, 31));
    EXPECT_EQ(store->CasualPoint(), 8);
    EXPECT_NEAR(Countdown(), 329, 0.02);
}

}  // namespace
