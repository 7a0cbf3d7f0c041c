// The status store: clamping setters with their events and marks, the armour-slot count, the file's members
// and their order, the load order through the setters, defaults, unreadable files and the save stamp.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/records/NotImplementedError.h"
#include "data/seams/FoundationToDataImpl.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_LocalData.h"
#include "foundation/game/CasualPointHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/TimeHandler.h"
#include "tests/support/data/StatusFixture.h"

namespace {

using quor::test::Journal;
using quor::test::Local;
using quor::test::StatusTest;

using Quor::Config_LocalData;
using Quor::GameManager;

// The round-trip test compares this list with the saved file's keys as a sequence, so order counts
// as much as spelling. A member added to the file, or moved in it, needs the same change here. The
// order is not the load order: loading sets s_questScope after s_casualPoint, though the file
// holds it before.
const std::vector<std::string> kFileMembers = {"s_dataTicks",
                                               "s_casualPointTimer",
                                               "s_playerLevel",
                                               "s_maxStageLevel",
                                               "s_exp",
                                               "s_gold",
                                               "s_diamond",
                                               "s_questScope",
                                               "s_casualPoint",
                                               "s_adCount",
                                               "s_goldShopUpdateCount",
                                               "s_diamondShopUpdateCount",
                                               "s_questShopUpdateCount",
                                               "SelectedArea",
                                               "CharacterPortrait"};

using LocalDataTest = StatusTest;

// ---- Setters ----

TEST_F(LocalDataTest, RaisingGoldAnnouncesTheChangeThenTheGainedMaterialThenMarks) {
    // The root has to exist before the first setter runs, because each setter ends in a mark and a
    // mark throws when no saving service is there.
    MakeListenedGameRoot();
    Config_LocalData store;
    store.SetGold(100);
    // Drops what the seeding call journalled, so the comparison below sees the second call alone.
    journal.clear();

    store.SetGold(250);

    EXPECT_EQ(store.Gold(), 250);
    // The last number is the rise and not the new total: 250 - 100 = 150.
    EXPECT_EQ(journal, (Journal{"gold", "material 1001 150", "mark"}));
}

TEST_F(LocalDataTest, SpendingOrKeepingGoldRaisesNoMaterialEventAndAGainUpToTheCapCountsOnlyToTheCap) {
    struct Case {
        const char* name;
        std::int64_t from;
        // The value handed to the setter; `stored` is what the getter must give back after
        // clamping.
        std::int64_t to;
        std::int64_t stored;
        Journal heard;
    };
    const std::int64_t max = Config_LocalData::Max_Gold;
    // The material event carries the difference between the stored values, not between the
    // requested ones. From 1000 to max + 5 the store ends at max, so the gain is max - 1000.
    // Starting at max the same call gains nothing and the material event is left out, as it is for
    // a fall or an equal value. The gold event and the mark come in all five cases.
    const Case cases[] = {
        {"spending", 250, 100, 100, {"gold", "mark"}},
        {"the same value", 250, 250, 250, {"gold", "mark"}},
        {"below zero", 250, -7, 0, {"gold", "mark"}},
        {"above the cap",
         1000,
         max + 5,
         max,
         {"gold", "material 1001 " + std::to_string(max - 1000), "mark"}},
        {"at the cap already", max, max + 5, max, {"gold", "mark"}},
    };
    MakeListenedGameRoot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case keeps one case's balance from becoming the start of the next.
        Config_LocalData store;
        store.SetGold(c.from);
        journal.clear();
        store.SetGold(c.to);
        EXPECT_EQ(store.Gold(), c.stored);
        EXPECT_EQ(journal, c.heard);
    }
}

TEST_F(LocalDataTest, EverySetterClampsThenRaisesItsEventIfAnyThenMarks) {
    using Store = Config_LocalData;
    // One row per setter call. The setters take different integer widths, so `set` and `get` wrap
    // them behind a common 64-bit signature and one loop can run all rows.
    struct Case {
        const char* name;
        std::function<void(Store&, std::int64_t)> set;
        std::function<std::int64_t(const Store&)> get;
        std::int64_t input;
        std::int64_t stored;
        const char* event;  // nullptr: the property has none
    };
    // One row multiplies this by 1000 to show that experience has no cap, so the diamond cap must
    // stay below about 9.2e15 or the product overflows a signed 64-bit integer.
    const std::int64_t big = Store::Max_Diamond;
    // Narrows the shared 64-bit input for the 32-bit setters; a row using it must hold values that
    // fit 32 bits. The rows capture this lambda by reference, which holds because they are called
    // inside this same test body.
    auto i32 = [](std::int64_t v) { return static_cast<std::int32_t>(v); };
    const Case cases[] = {
        {"MaxStageLevel 0", [&](Store& s, std::int64_t v) { s.SetMaxStageLevel(i32(v)); },
         [](const Store& s) { return s.MaxStageLevel(); }, 0, 1, "maxStageLevel"},
        {"MaxStageLevel 57", [&](Store& s, std::int64_t v) { s.SetMaxStageLevel(i32(v)); },
         [](const Store& s) { return s.MaxStageLevel(); }, 57, 57, "maxStageLevel"},
        {"Exp -5", [](Store& s, std::int64_t v) { s.SetExp(v); }, [](const Store& s) { return s.Exp(); }, -5,
         0, "exp"},
        {"Exp has no upper limit", [](Store& s, std::int64_t v) { s.SetExp(v); },
         [](const Store& s) { return s.Exp(); }, big * 1000, big * 1000, "exp"},
        {"Diamond -1", [](Store& s, std::int64_t v) { s.SetDiamond(v); },
         [](const Store& s) { return s.Diamond(); }, -1, 0, "diamond"},
        {"Diamond above the cap", [](Store& s, std::int64_t v) { s.SetDiamond(v); },
         [](const Store& s) { return s.Diamond(); }, big + 1, big, "diamond"},
        {"QuestScope above the cap", [](Store& s, std::int64_t v) { s.SetQuestScope(v); },
         [](const Store& s) { return s.QuestScope(); }, Store::Max_QuestScope + 9, Store::Max_QuestScope,
         "questScope"},
        {"CasualPoint 10001", [&](Store& s, std::int64_t v) { s.SetCasualPoint(i32(v)); },
         [](const Store& s) { return s.CasualPoint(); }, 10'001, 10'000, "casualPoint"},
        {"CasualPoint -3", [&](Store& s, std::int64_t v) { s.SetCasualPoint(i32(v)); },
         [](const Store& s) { return s.CasualPoint(); }, -3, 0, "casualPoint"},
        {"AdCount 11", [&](Store& s, std::int64_t v) { s.SetAdCount(i32(v)); },
         [](const Store& s) { return s.AdCount(); }, 11, 10, nullptr},
        {"AdCount -2", [&](Store& s, std::int64_t v) { s.SetAdCount(i32(v)); },
         [](const Store& s) { return s.AdCount(); }, -2, 0, nullptr},
        {"GoldShopUpdateCount 2", [&](Store& s, std::int64_t v) { s.SetGoldShopUpdateCount(i32(v)); },
         [](const Store& s) { return s.GoldShopUpdateCount(); }, 2, 1, nullptr},
        {"GoldShopUpdateCount -1", [&](Store& s, std::int64_t v) { s.SetGoldShopUpdateCount(i32(v)); },
         [](const Store& s) { return s.GoldShopUpdateCount(); }, -1, 0, nullptr},
        {"DiamondShopUpdateCount 5", [&](Store& s, std::int64_t v) { s.SetDiamondShopUpdateCount(i32(v)); },
         [](const Store& s) { return s.DiamondShopUpdateCount(); }, 5, 1, nullptr},
        {"QuestShopUpdateCount -4", [&](Store& s, std::int64_t v) { s.SetQuestShopUpdateCount(i32(v)); },
         [](const Store& s) { return s.QuestShopUpdateCount(); }, -4, 0, nullptr},
        {"SelectedArea is not limited", [&](Store& s, std::int64_t v) { s.SetSelectedArea(i32(v)); },
         [](const Store& s) { return s.SelectedArea(); }, -9, -9, nullptr},
        {"CharacterPortrait is not limited",
         [&](Store& s, std::int64_t v) { s.SetCharacterPortrait(i32(v)); },
         [](const Store& s) { return s.CharacterPortrait(); }, 12, 12, nullptr},
    };
    MakeListenedGameRoot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The event, where there is one, is expected ahead of the mark, so a listener hears of the
        // change before the store is marked for saving.
        const Journal heard = c.event ? Journal{c.event, "mark"} : Journal{"mark"};
        Config_LocalData store;
        journal.clear();
        c.set(store, c.input);
        EXPECT_EQ(c.get(store), c.stored);
        EXPECT_EQ(journal, heard);
        // Setting the value it already holds announces and marks again.
        journal.clear();
        // Passing the stored value, not the input, makes this a call that changes nothing. For
        // "AdCount 11" the store already holds 10 and is given 10, and the mark must still come.
        // Adding an early return for equal values to a setter would fail here.
        c.set(store, c.stored);
        EXPECT_EQ(journal, heard);
    }
}

TEST_F(LocalDataTest, WithoutAGameRootTheSettersStillClampButTheMarkFailsForWantOfASavingService) {
    Config_LocalData store;
    // No game root is made in this test. The clamped value is assigned before the mark is
    // attempted, so the exception leaves the new value in place: 20,000 casual points are kept as
    // 10,000 although the call threw.
    EXPECT_THROW(store.SetGold(-1), std::logic_error);
    EXPECT_THROW(store.SetCasualPoint(20'000), std::logic_error);
    EXPECT_EQ(store.Gold(), 0);
    EXPECT_EQ(store.CasualPoint(), 10'000);
    EXPECT_TRUE(journal.empty()) << "no mark was taken";
}

TEST_F(LocalDataTest, TheDayRolloverResetsAdvertisementsAndShopRefreshesWithoutEvents) {
    MakeListenedGameRoot();
    Config_LocalData store;
    // The four counts are first moved away from their full values; otherwise a reset that did
    // nothing could pass.
    store.SetAdCount(2);
    store.SetGoldShopUpdateCount(0);
    store.SetDiamondShopUpdateCount(0);
    store.SetQuestShopUpdateCount(0);
    journal.clear();

    store.ResetDailyCounts();

    EXPECT_EQ(store.AdCount(), 10);
    EXPECT_EQ(store.GoldShopUpdateCount(), 1);
    EXPECT_EQ(store.DiamondShopUpdateCount(), 1);
    EXPECT_EQ(store.QuestShopUpdateCount(), 1);
    // The reset marks once for each of the four counts, and no event name stands between the
    // marks.
    EXPECT_EQ(journal, (Journal{"mark", "mark", "mark", "mark"}));
}

// ---- Armour slots ----

TEST_F(LocalDataTest, UnlockedArmorSlotsGrowByOneEveryTenLevelsUpToTen) {
    // The pairs sit on both sides of the steps. The results match level / 10 in whole numbers plus
    // 2, held at 10: level 19 gives 1 + 2 = 3, level 79 gives 7 + 2 = 9, level 80 gives 8 + 2 =
    // 10, and level 150 would give 17 but stays at 10.
    const std::pair<int, int> cases[] = {{1, 2},  {9, 2},  {10, 3},  {19, 3},
                                         {20, 4}, {79, 9}, {80, 10}, {150, 10}};
    for (auto [level, slots] : cases) {
        EXPECT_EQ(Config_LocalData::Get_UnlockedArmorSlotCount(level), slots) << "level " << level;
    }
    // Levels below 1 are refused with an exception instead of being clamped to level 1.
    EXPECT_THROW(Config_LocalData::Get_UnlockedArmorSlotCount(0), Quor::Data::NotImplementedError);
    EXPECT_THROW(Config_LocalData::Get_UnlockedArmorSlotCount(-3), Quor::Data::NotImplementedError);
}

TEST_F(LocalDataTest, TheSlotCountFollowsTheMainLoadoutsLevelOrTheSavedLevelUntilOneIsSetUp) {
    Config_LocalData store;
    // With no main loadout set up, the saved level decides: 35 gives 3 + 2 = 5 slots.
    store.s_playerLevel = 35;
    EXPECT_EQ(store.Get_UnlockedArmorSlotCount(), 5);
    // The battle layer's level now wins over the saved 35: 62 gives 6 + 2 = 8 slots.
    dataSeams.battle.mainPlayerLevel = 62;  // the battle layer's main loadout is set up
    EXPECT_EQ(store.Get_UnlockedArmorSlotCount(), 8);
    dataSeams.battle.mainPlayerLevel = 0;
    // A level of 0 from the battle layer counts as a real answer. It does not fall back to the
    // saved 35, so it reaches the range check and throws.
    EXPECT_THROW(store.Get_UnlockedArmorSlotCount(), Quor::Data::NotImplementedError);
}

// ---- File ----

TEST_F(LocalDataTest, AFirstStartSetsTheDefaultsThroughTheSettersWithoutAToast) {
    MakeListenedGameRoot();
    Config_LocalData store;
    // Making the root may already have filled the journal; what follows must come from Load alone.
    journal.clear();

    store.Load();

    // A missing file is a normal first start and stays silent, unlike a file that exists but
    // cannot be read.
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(store.s_dataTicks, -1);
    EXPECT_EQ(store.s_casualPointTimer, -1);
    EXPECT_EQ(store.s_playerLevel, 1);
    EXPECT_EQ(store.MaxStageLevel(), 1);
    EXPECT_EQ(store.AdCount(), 10);
    EXPECT_EQ(store.GoldShopUpdateCount(), 1);
    EXPECT_EQ(store.DiamondShopUpdateCount(), 1);
    EXPECT_EQ(store.QuestShopUpdateCount(), 1);
    EXPECT_EQ(store.QuestScope(), 0);
    // Gold is set to 0 on a store that already holds 0, so no material event follows it. The marks
    // after casualPoint's own belong to the advertisement count and the three shop counts, which
    // have no events.
    EXPECT_EQ(journal, (Journal{"mark", "maxStageLevel", "mark", "exp", "mark", "gold", "mark", "diamond",
                                "mark", "casualPoint", "mark", "mark", "mark", "mark", "mark"}))
        << "the bounty points are not among the defaults";
    EXPECT_FALSE(std::filesystem::exists(PathOf("status.cfg"))) << "writing is the saving service's job";
}

TEST_F(LocalDataTest, ARoundTripKeepsEveryMemberInTheFilesOrder) {
    now = Local(2024, 5, 10, 21, 15, 30);
    MakeGameRoot();
    Frames(60);  // one second: the casual-point countdown has moved
    const float countdown = GameManager::CasualPointHandler().CasualPointTimer();
    // Guards the later comparisons: if the countdown still stood at its full 360, a saved starting
    // value could not be told from the live one.
    ASSERT_LT(countdown, 360.0f);
    // The test never writes s_playerLevel on the store, so the 37 found in the file shows that
    // Save takes the level from the battle layer.
    dataSeams.battle.mainPlayerLevel = 37;
    {
        Config_LocalData store;
        store.Load();
        store.SetSelectedArea(1);
        store.SetCharacterPortrait(4);
        store.SetMaxStageLevel(23);
        // This and the gold below exceed 32 bits, so narrowing anywhere on the way to the file and
        // back would show.
        store.SetExp(123'456'789'012);
        store.SetGold(987'654'321'098);
        store.SetDiamond(5'555);
        store.SetQuestScope(777);
        store.SetCasualPoint(42);
        store.SetAdCount(3);
        store.SetGoldShopUpdateCount(0);
        store.SetDiamondShopUpdateCount(1);
        store.SetQuestShopUpdateCount(0);
        // The clock moves between loading and saving, so the stamp can match only if it is read
        // during Save. No frames run in between, which keeps the countdown equal to the value
        // captured above.
        now = Local(2024, 5, 10, 21, 20, 0);
        store.Save();
    }

    const nlohmann::ordered_json json = ReadSavedJson(PathOf("status.cfg"));
    EXPECT_EQ(Keys(json), kFileMembers);
    EXPECT_EQ(json["s_dataTicks"].get<std::int64_t>(), Local(2024, 5, 10, 21, 20, 0).ToFileTime());
    // Exact equality is meant: a float written as JSON and read back as a float keeps its value.
    EXPECT_EQ(json["s_casualPointTimer"].get<float>(), countdown);
    EXPECT_EQ(json["s_playerLevel"], 37);
    EXPECT_EQ(json["s_exp"].get<std::int64_t>(), 123'456'789'012);
    EXPECT_EQ(json["s_gold"].get<std::int64_t>(), 987'654'321'098);

    // A second store reads the file, so nothing can survive merely by staying in the first one's
    // memory.
    Config_LocalData loaded;
    loaded.Load();
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(loaded.s_dataTicks, Local(2024, 5, 10, 21, 20, 0).ToFileTime());
    EXPECT_EQ(loaded.s_casualPointTimer, countdown);
    EXPECT_EQ(loaded.s_playerLevel, 37);
    EXPECT_EQ(loaded.SelectedArea(), 1);
    EXPECT_EQ(loaded.CharacterPortrait(), 4);
    EXPECT_EQ(loaded.MaxStageLevel(), 23);
    EXPECT_EQ(loaded.Exp(), 123'456'789'012);
    EXPECT_EQ(loaded.Gold(), 987'654'321'098);
    EXPECT_EQ(loaded.Diamond(), 5'555);
    EXPECT_EQ(loaded.QuestScope(), 777);
    EXPECT_EQ(loaded.CasualPoint(), 42);
    EXPECT_EQ(loaded.AdCount(), 3);
    EXPECT_EQ(loaded.GoldShopUpdateCount(), 0);
    EXPECT_EQ(loaded.DiamondShopUpdateCount(), 1);
    EXPECT_EQ(loaded.QuestShopUpdateCount(), 0);
}

TEST_F(LocalDataTest, LoadingCopiesTheStampsThenSetsEachValueThroughItsSetterInOrder) {
    nlohmann::ordered_json file = {{"s_dataTicks", 5},
                                   {"s_casualPointTimer", 12.5},
                                   {"s_playerLevel", 3},
                                   {"s_maxStageLevel", 8},
                                   {"s_exp", 90},
                                   {"s_gold", 300},
                                   {"s_diamond", 4},
                                   {"s_questScope", 6},
                                   {"s_casualPoint", 7},
                                   {"s_adCount", 9},
                                   {"s_goldShopUpdateCount", 1},
                                   {"s_diamondShopUpdateCount", 0},
                                   {"s_questShopUpdateCount", 1},
                                   {"SelectedArea", 1},
                                   {"CharacterPortrait", 2}};
    WriteSavedJson(PathOf("status.cfg"), file);
    MakeListenedGameRoot();
    Config_LocalData store;
    journal.clear();

    store.Load();

    // Gold goes from a fresh store's 0 to 300, so loading announces the whole saved balance as
    // gained material; a listener cannot tell it from earned gold by this event. Six values have
    // no event of their own, yet just five marks stand without one, so one of the six arrives
    // without a mark. Changing the order of the setter calls in Load breaks this list.
    EXPECT_EQ(journal, (Journal{"mark", "maxStageLevel", "mark", "exp", "mark", "gold", "material 1001 300",
                                "mark", "diamond", "mark", "casualPoint", "mark", "questScope", "mark",
                                "mark", "mark", "mark", "mark"}));
    // The two stamps and the player level are plain fields copied from the file, with no event or
    // mark in the journal.
    EXPECT_EQ(store.s_dataTicks, 5);
    EXPECT_EQ(store.s_casualPointTimer, 12.5f);
    EXPECT_EQ(store.s_playerLevel, 3);
    EXPECT_EQ(store.SelectedArea(), 1);
    EXPECT_EQ(store.CharacterPortrait(), 2);
}

TEST_F(LocalDataTest, SavedValuesOutsideTheirLimitsAreClampedWhileLoading) {
    MakeGameRoot();  // it takes the marks of the load
    // Six members are enough for a successful load: absent ones raise no toast and do not trigger
    // the fallback to the defaults.
    WriteSavedJson(PathOf("status.cfg"), {{"s_maxStageLevel", 0},
                                          {"s_gold", -50},
                                          {"s_casualPoint", 20'000},
                                          {"s_adCount", 99},
                                          {"s_goldShopUpdateCount", 3},
                                          {"s_exp", -1}});
    Config_LocalData store;
    store.Load();
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(store.MaxStageLevel(), 1);
    EXPECT_EQ(store.Gold(), 0);
    EXPECT_EQ(store.CasualPoint(), 10'000);
    EXPECT_EQ(store.AdCount(), 10);
    EXPECT_EQ(store.GoldShopUpdateCount(), 1);
    EXPECT_EQ(store.Exp(), 0);
    // Members missing from the file keep a fresh store's values, not the defaults.
    EXPECT_EQ(store.s_dataTicks, -1);
    // The default would be 1, as on a first start. A member added to the store later will likewise
    // start at its fresh value when an older file is loaded.
    EXPECT_EQ(store.DiamondShopUpdateCount(), 0);
}

TEST_F(LocalDataTest, AnUnreadableFileToastsAndFallsBackToTheDefaultsOfAFreshStore) {
    MakeGameRoot();  // it takes the marks of the load
    // Decodes properly, but the JSON breaks off after the gold key, so the parser fails.
    const std::string notJson = Quor::Tools::EncryptHelper::Encrypt("{\"s_questScope\": 500, \"s_gold\": ");
    // Valid JSON this time; the failure comes from the type, a string where gold needs a number.
    const std::string wrongType =
        Quor::Tools::EncryptHelper::Encrypt("{\"s_questScope\": 500, \"s_gold\": \"x\"}");
    for (const std::string& content : {std::string("garbage that is no save text"), notJson, wrongType}) {
        // Cleared per content, so the check below proves exactly one toast for each damaged file.
        toasts.clear();
        WriteFile(PathOf("status.cfg"), content);
        Config_LocalData store;
        store.Load();
        EXPECT_EQ(toasts, (std::vector<std::string>{"LocalData config load failed!"}));
        // The damaged JSON texts hold 500 for this member, ahead of the broken gold. The defaults
        // do not set the bounty points, so a load that had filled them in before failing would
        // leave 500 here.
        EXPECT_EQ(store.QuestScope(), 0);
        EXPECT_EQ(store.Gold(), 0);
        EXPECT_EQ(store.AdCount(), 10);
        EXPECT_EQ(store.s_dataTicks, -1);
        EXPECT_EQ(ReadFile(PathOf("status.cfg")), content) << "the damaged file stays until the next write";
    }
}

TEST_F(LocalDataTest, TheSaveStampIsTheMomentOfTheWriteNotTheStartPlusTheTimeSinceStartUp) {
    // The engine has been running (start-up scene, login) for a while before the game root wakes.
    Frames(600);
    now = Local(2024, 5, 10, 10, 0, 0);
    MakeGameRoot();
    Frames(120);
    now = Local(2024, 5, 10, 10, 0, 2);
    Config_LocalData store;
    store.Load();

    store.Save();

    // Save also writes the stamp into the store's own field, replacing the -1 that the first-start
    // load left.
    EXPECT_EQ(store.s_dataTicks, Local(2024, 5, 10, 10, 0, 2).ToFileTime());
    // 120 frames are two seconds, so 360 - 2 = 358. The tolerance is a little more than one frame,
    // 1/60 of a second or about 0.017.
    EXPECT_NEAR(store.s_casualPointTimer, 358, 0.02);
}

TEST_F(LocalDataTest, ThePublishedStoreServesTheClockServicesUntilItGoesAway) {
    MakeGameRoot();
    Quor::FoundationToDataImpl data;
    // Declared after `data`, so it is destroyed first and the seam does not outlive the object it
    // points to.
    Quor::ScopedSeam<Quor::FoundationToData> useData(&data);
    // Registering names the type for the slot; the store is fetched only after LoadAll has run.
    Quor::ConfigHelper::Register<Config_LocalData>(Quor::ConfigHelper::Store::LocalData);
    Quor::ConfigHelper::LoadAll();
    Config_LocalData& store = Quor::ConfigHelper::LocalData();
    // The odd values differ from those of a freshly loaded store, so an answer coming from `other`
    // below would be noticed.
    store.s_dataTicks = 133'500'000'000'000'000;
    store.s_casualPointTimer = 12.5f;
    store.SetAdCount(3);
    {
        Config_LocalData other;  // loaded but not published: it does not take the place
        other.Load();
        EXPECT_EQ(data.SavedDataTicks(), 133'500'000'000'000'000);
        EXPECT_FLOAT_EQ(data.SavedCasualPointTimer(), 12.5f);
    }
    // The write goes in through the service and is checked on the store and again through the
    // service, so both must reach the same object.
    data.SetCasualPoint(20'000);
    EXPECT_EQ(store.CasualPoint(), Config_LocalData::Max_CasualPoint)
        << "through the store's clamping setter";
    EXPECT_EQ(data.CasualPoint(), Config_LocalData::Max_CasualPoint);
    data.ResetDailyCounts();
    EXPECT_EQ(store.AdCount(), Config_LocalData::Max_AdCount);

    // `store` refers to the published store that is withdrawn here, so the remaining checks go
    // through `data` alone.
    Quor::ConfigHelper::Reset();
    EXPECT_EQ(data.SavedDataTicks(), -1) << "without a status store: never saved";
    EXPECT_FLOAT_EQ(data.SavedCasualPointTimer(), -1);
    EXPECT_EQ(data.CasualPoint(), 0);
    // Without a store there is nothing to change, and both calls must return quietly instead of
    // throwing.
    EXPECT_NO_THROW(data.SetCasualPoint(5));
    EXPECT_NO_THROW(data.ResetDailyCounts());
}

}  // namespace
