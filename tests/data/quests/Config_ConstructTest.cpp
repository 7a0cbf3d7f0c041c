// The build-page store: page limits, the page bits on armour pieces, switching into the main loadout, the
// file's members and their order, load-time clean-up of unknown ids, the clamped page index and failed loads.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/stores/Config_Construct.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/Log.h"
#include "tests/data/quests/QuestsFixture.h"

namespace queststest {
namespace {

using Quor::Config_Construct;
using Quor::ConstructPage;
using Journal = std::vector<std::string>;

constexpr std::int64_t kNormalAttack = 900001;

class ConstructTest : public StoreFileTest {
  protected:
    void SetUp() override {
        StoreFileTest::SetUp();
        Config_Construct::Hooks& h = Config_Construct::hooks();
        h = {};
        h.normalAttackId = [] { return kNormalAttack; };
        h.hasArmor = [this](std::int64_t id) { return pieces.count(id) != 0; };
        h.getEquipStates = [this](std::int64_t id) { return pieces.at(id); };
        h.setEquipStates = [this](std::int64_t id, std::int32_t bits) { pieces.at(id) = bits; };
        h.clearAllEquipStates = [this] {
            for (auto& [id, bits] : pieces) bits = 0;
        };
        h.markInventory = [this] { ++inventoryMarks; };
        h.hasPlayerSkill = [this](std::int64_t id) { return skills.count(id) != 0; };
        h.setPageTabActive = [this](int index, bool active) {
            if (active) {
                shownTabs.insert(index);
            } else {
                shownTabs.erase(index);
            }
        };
        h.setAddPageButtonActive = [this](bool active) { addButtonShown = active; };
        h.switchOffSkillToggle = [this](int i) { loadout.push_back("toggle off " + std::to_string(i)); };
        h.loadout.Update_ArmorSlotId = [this](int i, std::int64_t id) {
            loadout.push_back("armor " + std::to_string(i) + "=" + std::to_string(id));
        };
        h.loadout.Update_SlotHandlerArmor = [this](int i) {
            loadout.push_back("resolve armor " + std::to_string(i));
        };
        h.loadout.Update_SkillId = [this](int i, std::int64_t id) {
            loadout.push_back("skill " + std::to_string(i) + "=" + std::to_string(id));
        };
        h.loadout.Update_DataSkill = [this](int i) { loadout.push_back("fetch skill " + std::to_string(i)); };
        h.loadout.UpdateProperty_LocalPlayer = [this] { loadout.push_back("update properties"); };
    }
    void TearDown() override {
        Config_Construct::hooks() = {};
        StoreFileTest::TearDown();
    }

    std::map<std::int64_t, std::int32_t> pieces{{12, 0}, {15, 0}, {20, 0}};
    std::set<std::int64_t> skills{kNormalAttack, 300, 301};
    std::set<int> shownTabs;
    bool addButtonShown = true;
    int inventoryMarks = 0;
    Journal loadout;
};

// ---- Pages ----

TEST_F(ConstructTest, NewPlayerHasThreePagesHoldingOnlyTheMainNormalAttack) {
    Config_Construct store;
    store.Load();

    ASSERT_EQ(store.PageCount(), 3);
    EXPECT_EQ(store.CurrentPageIndex(), 0);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        const ConstructPage& page = *store.m_list_constructPage[static_cast<std::size_t>(p)];
        EXPECT_EQ(page.pageIndex(), p);
        EXPECT_EQ(page.m_array_skillId, (std::vector<std::int64_t>{kNormalAttack, 0, 0, 0, 0}));
        EXPECT_EQ(page.m_array_armorSlotId, std::vector<std::int64_t>(10, 0));
    }
    EXPECT_EQ(shownTabs, (std::set<int>{0, 1, 2}));
    EXPECT_TRUE(addButtonShown);
    EXPECT_TRUE(toasts.empty());
    EXPECT_GT(marks, 0);
}

TEST_F(ConstructTest, AtMostFivePagesAndTheFifthHidesTheAddButton) {
    Config_Construct store;
    store.Load();
    ASSERT_NE(store.Create_Page(), nullptr);
    EXPECT_TRUE(addButtonShown);
    ConstructPage* fifth = store.Create_Page();
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->pageIndex(), 4);
    EXPECT_FALSE(addButtonShown);

    const int marksBefore = marks;
    EXPECT_EQ(store.Create_Page(), nullptr);
    EXPECT_EQ(store.PageCount(), 5);
    EXPECT_EQ(marks, marksBefore);

    std::vector<std::int32_t> bits;
    for (const auto& page : store.m_list_constructPage) bits.push_back(page->pageEnum());
    EXPECT_EQ(bits, (std::vector<std::int32_t>{1, 2, 4, 8, 16}));
    EXPECT_EQ(shownTabs, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(ConstructTest, APageIndexOutsideZeroToFourIsRefused) {
    Config_Construct store;
    EXPECT_THROW(ConstructPage(store, 5, kNormalAttack), Quor::Data::NotImplementedError);
    EXPECT_THROW(ConstructPage(store, -1, kNormalAttack), Quor::Data::NotImplementedError);
}

TEST_F(ConstructTest, TheNormalAttackIdIsTheConfiguredSkillsAssetNameReadAsANumberOrEmpty) {
    Config_Construct::hooks().normalAttackId = {};
    struct Case {
        const char* location;
        std::int64_t id;
    };
    for (const Case c : {Case{"100001", 100001}, Case{"技能/普攻/100002", 100002}}) {
        SCOPED_TRACE(c.location);
        auto player = std::make_shared<Quor::Data::Data_Config_PlayerActor>();
        player->m_data_skill_normalAtk_main.Reset(c.location);
        Quor::Data::Data_Config_PlayerActor::SetInstance(player);
        EXPECT_EQ(Config_Construct::MainNormalAttackId(), c.id);
    }
    // Without a usable normal attack the pages are still made, with an empty slot 0 and a log line.
    for (const char* location : {"普攻", "技能/-3"}) {
        SCOPED_TRACE(location);
        auto player = std::make_shared<Quor::Data::Data_Config_PlayerActor>();
        player->m_data_skill_normalAtk_main.Reset(location);
        Quor::Data::Data_Config_PlayerActor::SetInstance(player);
        engine::LogCapture log;
        EXPECT_EQ(Config_Construct::MainNormalAttackId(), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
    // No normal attack configured at all: warned about once in a run, not once per page.
    auto none = std::make_shared<Quor::Data::Data_Config_PlayerActor>();
    Quor::Data::Data_Config_PlayerActor::SetInstance(none);
    EXPECT_EQ(Config_Construct::MainNormalAttackId(), 0);
    {
        engine::LogCapture log;
        EXPECT_EQ(Config_Construct::MainNormalAttackId(), 0);
        EXPECT_TRUE(log.lines().empty());
    }
    Config_Construct store;
    store.Load();
    ASSERT_EQ(store.PageCount(), 3);
    EXPECT_EQ(store.CurrentPage().m_array_skillId[0], 0);
    Quor::Data::Data_Config_PlayerActor::ResetInstance();
}

// ---- Page bits ----

TEST_F(ConstructTest, PuttingAPieceMovesThePageBitAndTheSameIdAgainChangesNothing) {
    Config_Construct store;
    store.Load();
    ConstructPage& page1 = *store.m_list_constructPage[1];
    const int inventoryMarksBefore = inventoryMarks;

    page1.Update_ArmorSlotId(3, 12);
    EXPECT_EQ(pieces[12], 2);
    page1.Update_ArmorSlotId(3, 15);
    EXPECT_EQ(pieces[12], 0);
    EXPECT_EQ(pieces[15], 2);
    EXPECT_EQ(page1.m_array_armorSlotId[3], 15);
    EXPECT_EQ(inventoryMarks, inventoryMarksBefore + 2);  // the bits are saved with the inventory

    const int marksBefore = marks;
    page1.Update_ArmorSlotId(3, 15);
    EXPECT_EQ(marks, marksBefore);
    EXPECT_EQ(inventoryMarks, inventoryMarksBefore + 2);

    // One piece on pages 0 and 2.
    store.m_list_constructPage[0]->Update_ArmorSlotId(0, 20);
    store.m_list_constructPage[2]->Update_ArmorSlotId(9, 20);
    EXPECT_EQ(pieces[20], 5);
}

TEST_F(ConstructTest, APieceTheInventoryLacksIsALookupErrorAndChangesNothing) {
    Config_Construct store;
    store.Load();
    ConstructPage& page = *store.m_list_constructPage[0];
    page.Update_ArmorSlotId(0, 12);

    EXPECT_THROW(page.Update_ArmorSlotId(0, 77), Quor::Data::NotImplementedError);
    EXPECT_EQ(page.m_array_armorSlotId[0], 12);
    EXPECT_EQ(pieces[12], 1);
    EXPECT_THROW(page.Update_ArmorSlotId(10, 12), std::out_of_range);
}

TEST_F(ConstructTest, SkillIdsAreStoredAndMarkedOnlyWhenTheyChange) {
    Config_Construct store;
    store.Load();
    ConstructPage& page = *store.m_list_constructPage[0];
    const int before = marks;
    page.Update_SkillId(2, 300);
    EXPECT_EQ(page.m_array_skillId[2], 300);
    EXPECT_EQ(marks, before + 1);
    page.Update_SkillId(2, 300);
    EXPECT_EQ(marks, before + 1);
}

// ---- Switching ----

TEST_F(ConstructTest, SwitchingPushesTheArmourThenTheSkillsIntoTheLoadoutThenRebuildsProperties) {
    Config_Construct store;
    store.Load();
    ConstructPage& page = *store.m_list_constructPage[1];
    page.Update_ArmorSlotId(0, 12);
    page.Update_SkillId(2, 301);
    loadout.clear();

    store.Set_CurrentPage(1);

    EXPECT_EQ(store.CurrentPageIndex(), 1);
    EXPECT_EQ(&store.CurrentPage(), &page);
    Journal expected;
    for (int i = 0; i < 10; ++i) {
        expected.push_back("armor " + std::to_string(i) + "=" + (i == 0 ? "12" : "0"));
        expected.push_back("resolve armor " + std::to_string(i));
    }
    const std::int64_t skillIds[] = {kNormalAttack, 0, 301, 0, 0};
    for (int i = 0; i < 5; ++i) {
        expected.push_back("skill " + std::to_string(i) + "=" + std::to_string(skillIds[i]));
        expected.push_back("fetch skill " + std::to_string(i));
        expected.push_back("toggle off " + std::to_string(i));
    }
    expected.push_back("update properties");
    EXPECT_EQ(loadout, expected);
}

TEST_F(ConstructTest, SwitchingToAPageThatDoesNotExistIsRefused) {
    Config_Construct store;
    store.Load();
    loadout.clear();
    EXPECT_THROW(store.Set_CurrentPage(3), std::out_of_range);
    EXPECT_EQ(store.CurrentPageIndex(), 0);
    EXPECT_TRUE(loadout.empty());
    store.SetCurrentPageIndex(9);  // unchecked, as the property is
    EXPECT_THROW(store.CurrentPage(), std::out_of_range);
}

// ---- File ----

TEST_F(ConstructTest, TheFileHoldsThePagesThenTheIndexAndLoadsBackWithTheBits) {
    {
        Config_Construct store;
        store.Load();
        store.Create_Page();
        store.m_list_constructPage[1]->Update_ArmorSlotId(3, 12);
        store.m_list_constructPage[3]->Update_ArmorSlotId(0, 12);
        store.m_list_constructPage[3]->Update_SkillId(4, 300);
        store.SetCurrentPageIndex(3);
        store.Save();

        const auto json = ReadJson(store);
        EXPECT_EQ(Keys(json), (std::vector<std::string>{"m_list_constructPage", "CurrentPageIndex"}));
        ASSERT_EQ(json["m_list_constructPage"].size(), 4u);
        EXPECT_EQ(Keys(json["m_list_constructPage"][0]),
                  (std::vector<std::string>{"m_array_skillId", "m_array_armorSlotId"}));
        EXPECT_EQ(json["m_list_constructPage"][3]["m_array_skillId"],
                  nlohmann::ordered_json::parse("[900001,0,0,0,300]"));
        EXPECT_EQ(json["CurrentPageIndex"], 3);
    }
    pieces[12] = 0;
    Config_Construct loaded;
    loaded.Load();
    ASSERT_EQ(loaded.PageCount(), 4);
    EXPECT_EQ(loaded.CurrentPageIndex(), 3);
    EXPECT_EQ(loaded.m_list_constructPage[1]->m_array_armorSlotId[3], 12);
    EXPECT_EQ(loaded.m_list_constructPage[3]->m_array_skillId[4], 300);
    EXPECT_EQ(pieces[12], 2 | 8);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(ConstructTest, IdsThatNoLongerExistLoadAsMinusOneAndStaleBitsAreCleared) {
    Config_Construct probe;
    WriteText(probe,
              R"({"m_list_constructPage":[)"
              R"({"m_array_skillId":[900001,300,555,0,-1],"m_array_armorSlotId":[12,99,0,0,0,0,0,0,0,15]}],)"
              R"("CurrentPageIndex":0})");
    pieces[20] = 4;  // a bit left over from a page that no longer holds the piece
    const int inventoryMarksBefore = inventoryMarks;

    Config_Construct store;
    store.Load();

    ASSERT_EQ(store.PageCount(), 1);
    const ConstructPage& page = *store.m_list_constructPage[0];
    EXPECT_EQ(page.m_array_skillId, (std::vector<std::int64_t>{kNormalAttack, 300, -1, 0, -1}));
    EXPECT_EQ(page.m_array_armorSlotId, (std::vector<std::int64_t>{12, -1, 0, 0, 0, 0, 0, 0, 0, 15}));
    EXPECT_EQ(pieces[12], 1);
    EXPECT_EQ(pieces[15], 1);
    EXPECT_EQ(pieces[20], 0);
    EXPECT_GT(inventoryMarks, inventoryMarksBefore);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(ConstructTest, ASavedPageIndexOutsideThePagesIsClamped) {
    struct Case {
        int saved;
        int expected;
    };
    for (const Case c : {Case{7, 1}, Case{-3, 0}, Case{1, 1}}) {
        SCOPED_TRACE(c.saved);
        Config_Construct probe;
        const std::string page =
            R"({"m_array_skillId":[0,0,0,0,0],"m_array_armorSlotId":[0,0,0,0,0,0,0,0,0,0]})";
        WriteText(probe, R"({"m_list_constructPage":[)" + page + "," + page + R"(],"CurrentPageIndex":)" +
                             std::to_string(c.saved) + "}");
        Config_Construct store;
        store.Load();
        EXPECT_EQ(store.PageCount(), 2);
        EXPECT_EQ(store.CurrentPageIndex(), c.expected);
        EXPECT_NO_THROW(store.CurrentPage());
    }
}

TEST_F(ConstructTest, AnUnfittingFileGivesTheToastAndFreshDefaults) {
    const std::string page =
        R"({"m_array_skillId":[0,300,0,0,0],"m_array_armorSlotId":[12,0,0,0,0,0,0,0,0,0]})";
    const std::string six = page + "," + page + "," + page + "," + page + "," + page + "," + page;
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"six pages", R"({"m_list_constructPage":[)" + six + R"(],"CurrentPageIndex":0})"},
        {"short skill array",
         R"({"m_list_constructPage":[)" + page +
             R"(,{"m_array_skillId":[0,0,0,0],"m_array_armorSlotId":[0,0,0,0,0,0,0,0,0,0]}],"CurrentPageIndex":0})"},
        {"short armour array",
         R"({"m_list_constructPage":[)" + page +
             R"(,{"m_array_skillId":[0,0,0,0,0],"m_array_armorSlotId":[15]}],"CurrentPageIndex":0})"},
        {"not JSON", "{\"m_list_constructPage\":["},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toasts.clear();
        pieces[12] = 1;
        Config_Construct probe;
        WriteText(probe, c.text);
        Config_Construct store;
        store.Load();
        EXPECT_EQ(toasts, (std::vector<std::string>{"Construct config load failed!"}));
        ASSERT_EQ(store.PageCount(), 3);
        EXPECT_EQ(store.CurrentPageIndex(), 0);
        for (const auto& p : store.m_list_constructPage) {
            EXPECT_EQ(p->m_array_skillId, (std::vector<std::int64_t>{kNormalAttack, 0, 0, 0, 0}));
            EXPECT_EQ(p->m_array_armorSlotId, std::vector<std::int64_t>(10, 0));
        }
        EXPECT_EQ(pieces[12], 0);  // no page holds it any more
        EXPECT_EQ(shownTabs, (std::set<int>{0, 1, 2}));
        EXPECT_TRUE(addButtonShown);
    }
}

}  // namespace
}  // namespace queststest
