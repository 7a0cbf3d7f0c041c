// The build-page store: page limits, the page bits on armour pieces, switching into the main loadout, the
// file's members and their order, load-time clean-up of unknown ids, the clamped page index and failed loads.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/records/Data_Config_PlayerActor.h"
#include "data/records/NotImplementedError.h"
#include "data/stores/Config_Construct.h"
#include "engine/core/Log.h"
#include "tests/data/quests/QuestsFixture.h"

namespace queststest {
namespace {

using Quor::Config_Construct;
using Quor::ConstructPage;
using Journal = std::vector<std::string>;
using Quality = Quor::Data::Enum_ItemQuality::Enum;

// This id shows up in slot 0 of each page the store makes on its own. SetUp hands it to the player
// configuration as text, so the fresh pages also exercise the step from asset name to number.
constexpr std::int64_t kNormalAttack = 900001;

// Each test starts with a configured normal attack, three armour pieces and a small skill list.
// The ids 77, 98, 99 and 555 are left out on purpose: the tests use them as the pieces and the
// skill that cannot be found.
class ConstructTest : public StoreFileTest {
  protected:
    void SetUp() override {
        StoreFileTest::SetUp();
        auto player = std::make_shared<Quor::Data::Data_Config_PlayerActor>();
        player->m_data_skill_normalAtk_main.Reset(std::to_string(kNormalAttack));
        // The player configuration is a shared instance, so a test that needs another normal
        // attack simply sets its own over this one, and TearDown resets whichever is in place.
        Quor::Data::Data_Config_PlayerActor::SetInstance(player);
        for (std::int64_t slotId : {12, 15, 20}) AddPiece(slotId);
        // A load keeps a skill id that stands in this list. The normal attack has to be here too,
        // or slot 0 of a saved page would come back as -1.
        dataSeams.combat.skills = {{kNormalAttack, 1, "普攻"}, {300, 1, "火球"}, {301, 1, "冰刺"}};
    }
    void TearDown() override {
        Quor::Data::Data_Config_PlayerActor::ResetInstance();
        StoreFileTest::TearDown();
    }

    // The build-page tabs the character screen shows, and its add-page button (shown until told).
    std::set<int> ShownTabs() const {
        // A tab reported as inactive and a tab nobody reported both stay out of the set, so
        // comparing it with {0, 1, 2} says which tabs are visible, not which were touched.
        std::set<int> shown;
        for (const auto& [index, active] : dataSeams.screens.pageTabs) {
            if (active) shown.insert(index);
        }
        return shown;
    }
    bool AddButtonShown() const { return dataSeams.screens.addPageButton.value_or(true); }

    // The main loadout's set-up calls and the HUD's toggles, in order.
    Journal& loadout = dataSeams.battle.calls;
};

// ---- Pages ----

TEST_F(ConstructTest, NewPlayerHasThreePagesHoldingOnlyTheMainNormalAttack) {
    Config_Construct store;
    store.Load();

    // This has to stop the test on failure, because the loop below indexes the vector without a
    // bounds check.
    ASSERT_EQ(store.PageCount(), 3);
    EXPECT_EQ(store.CurrentPageIndex(), 0);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        const ConstructPage& page = *store.m_list_constructPage[static_cast<std::size_t>(p)];
        EXPECT_EQ(page.pageIndex(), p);
        // Zero stands for an empty slot in both arrays: five skill slots, of which slot 0 takes
        // the normal attack, and ten armour slots.
        EXPECT_EQ(page.m_array_skillId, (std::vector<std::int64_t>{kNormalAttack, 0, 0, 0, 0}));
        EXPECT_EQ(page.m_array_armorSlotId, std::vector<std::int64_t>(10, 0));
    }
    EXPECT_EQ(ShownTabs(), (std::set<int>{0, 1, 2}));
    EXPECT_TRUE(AddButtonShown());
    // A missing file is a first start and not a failed load, so the player sees no message, yet
    // the new pages are marked.
    EXPECT_TRUE(toasts.empty());
    EXPECT_GT(marks, 0);
}

TEST_F(ConstructTest, AtMostFivePagesAndTheFifthHidesTheAddButton) {
    Config_Construct store;
    store.Load();
    // The three default pages plus this one make four, which leaves room for one more, so the
    // button stays. The next call fills the last place and hides it.
    ASSERT_NE(store.Create_Page(), nullptr);
    EXPECT_TRUE(AddButtonShown());
    ConstructPage* fifth = store.Create_Page();
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->pageIndex(), 4);
    EXPECT_FALSE(AddButtonShown());

    // The refused sixth page must leave no trace: the result is null, the count stays at 5 and
    // nothing is marked.
    const int marksBefore = marks;
    EXPECT_EQ(store.Create_Page(), nullptr);
    EXPECT_EQ(store.PageCount(), 5);
    EXPECT_EQ(marks, marksBefore);

    std::vector<std::int32_t> bits;
    for (const auto& page : store.m_list_constructPage) bits.push_back(page->pageEnum());
    // A page's bit is 1 shifted left by its index, so page 4 has 16. Since no two pages share a
    // bit, a piece can carry the sum of the pages it lies on in one number.
    EXPECT_EQ(bits, (std::vector<std::int32_t>{1, 2, 4, 8, 16}));
    EXPECT_EQ(ShownTabs(), (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(ConstructTest, APageIndexOutsideZeroToFourIsRefused) {
    Config_Construct store;
    // The constructor does the range check itself, so no loaded store is needed. 5 and -1 are the
    // nearest values on either side of the allowed 0 to 4.
    EXPECT_THROW(ConstructPage(store, 5, kNormalAttack), Quor::Data::NotImplementedError);
    EXPECT_THROW(ConstructPage(store, -1, kNormalAttack), Quor::Data::NotImplementedError);
}

TEST_F(ConstructTest, TheNormalAttackIdIsTheConfiguredSkillsAssetNameReadAsANumberOrEmpty) {
    struct Case {
        const char* location;
        std::int64_t id;
    };
    // The part after the last slash is what is read as the number, so both a bare name and one
    // inside folders give an id.
    for (const Case c : {Case{"100001", 100001}, Case{"技能/普攻/100002", 100002}}) {
        SCOPED_TRACE(c.location);
        auto player = std::make_shared<Quor::Data::Data_Config_PlayerActor>();
        player->m_data_skill_normalAtk_main.Reset(c.location);
        Quor::Data::Data_Config_PlayerActor::SetInstance(player);
        EXPECT_EQ(Config_Construct::MainNormalAttackId(), c.id);
    }
    // Without a usable normal attack the pages are still made, with an empty slot 0 and a log line.
    for (const char* location : {"普攻", "技能/-3"}) {
        // The first name is no number at all; the second ends in -3, which is a number but is
        // refused as an id as well. Both give 0, the value of an empty slot.
        SCOPED_TRACE(location);
        auto player = std::make_shared<Quor::Data::Data_Config_PlayerActor>();
        player->m_data_skill_normalAtk_main.Reset(location);
        Quor::Data::Data_Config_PlayerActor::SetInstance(player);
        // The capture is made anew for each location, so the count of one error belongs to that
        // location alone.
        engine::LogCapture log;
        EXPECT_EQ(Config_Construct::MainNormalAttackId(), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
    // No normal attack configured at all: warned about once in a run, not once per page.
    auto none = std::make_shared<Quor::Data::Data_Config_PlayerActor>();
    Quor::Data::Data_Config_PlayerActor::SetInstance(none);
    // This call stands outside the capture because it may or may not log, depending on whether
    // something earlier in the run already used up the warning. After it the warning is spent for
    // certain, so the next call must be silent.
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
}

// ---- Page bits ----

TEST_F(ConstructTest, PuttingAPieceMovesThePageBitAndTheSameIdAgainChangesNothing) {
    Config_Construct store;
    store.Load();
    ConstructPage& page1 = *store.m_list_constructPage[1];
    const int inventoryMarksBefore = inventoryMarks;

    // Page 1 has the bit 2. Piece 12 gets it here and loses it again when 15 takes the same slot,
    // since the page then holds 12 nowhere.
    page1.Update_ArmorSlotId(3, 12);
    EXPECT_EQ(Bits(12), 2);
    page1.Update_ArmorSlotId(3, 15);
    EXPECT_EQ(Bits(12), 0);
    EXPECT_EQ(Bits(15), 2);
    EXPECT_EQ(page1.m_array_armorSlotId[3], 15);
    EXPECT_EQ(inventoryMarks, inventoryMarksBefore + 2);  // the bits are saved with the inventory

    // Writing the id the slot already holds must end before any work: neither this store nor the
    // inventory is marked again.
    const int marksBefore = marks;
    page1.Update_ArmorSlotId(3, 15);
    EXPECT_EQ(marks, marksBefore);
    EXPECT_EQ(inventoryMarks, inventoryMarksBefore + 2);

    // One piece on pages 0 and 2.
    store.m_list_constructPage[0]->Update_ArmorSlotId(0, 20);
    store.m_list_constructPage[2]->Update_ArmorSlotId(9, 20);
    // Page 0 adds 1 and page 2 adds 4, so the piece ends with 1 + 4 = 5. The slot numbers 0 and 9
    // play no part in the bits.
    EXPECT_EQ(Bits(20), 5);
}

TEST_F(ConstructTest, APieceTheInventoryLacksIsALookupErrorAndChangesNothing) {
    Config_Construct store;
    store.Load();
    ConstructPage& page = *store.m_list_constructPage[0];
    page.Update_ArmorSlotId(0, 12);

    // The new piece has to be looked up before the old one is released. Were it the other way
    // round, the throw would leave piece 12 in the slot but without its page bit.
    EXPECT_THROW(page.Update_ArmorSlotId(0, 77), Quor::Data::NotImplementedError);
    EXPECT_EQ(page.m_array_armorSlotId[0], 12);
    EXPECT_EQ(Bits(12), 1);
    // Piece 12 exists, so this throw is about the slot alone: ten slots run from 0 to 9, and 10 is
    // the first index past them.
    EXPECT_THROW(page.Update_ArmorSlotId(10, 12), std::out_of_range);
}

TEST_F(ConstructTest, SkillIdsAreStoredAndMarkedOnlyWhenTheyChange) {
    Config_Construct store;
    store.Load();
    ConstructPage& page = *store.m_list_constructPage[0];
    const int before = marks;
    // The slot goes from 0 to 300, one real change and one mark. The second identical call must
    // add none.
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
    // Whatever loading and the two edits recorded is dropped here, so the comparison below covers
    // the switch and nothing else.
    loadout.clear();

    store.Set_CurrentPage(1);

    EXPECT_EQ(store.CurrentPageIndex(), 1);
    EXPECT_EQ(&store.CurrentPage(), &page);
    Journal expected;
    // Empty slots are pushed as well, with id 0. If they were skipped, pieces of the page used
    // before would stay in the loadout. In each slot the id comes first and its handler second.
    for (int i = 0; i < 10; ++i) {
        expected.push_back("ArmorSlotId " + std::to_string(i) + " " + (i == 0 ? "12" : "0"));
        expected.push_back("SlotHandlerArmor " + std::to_string(i));
    }
    const std::int64_t skillIds[] = {kNormalAttack, 0, 301, 0, 0};
    for (int i = 0; i < 5; ++i) {
        expected.push_back("SkillId " + std::to_string(i) + " " + std::to_string(skillIds[i]));
        expected.push_back("DataSkill " + std::to_string(i));
        expected.push_back("SkillToggleOff " + std::to_string(i));
    }
    // The properties are rebuilt once, after the last slot. Rebuilding earlier would work from a
    // mix of the old page and the new one. In all the switch makes 10 * 2 + 5 * 3 + 1 = 36 calls.
    expected.push_back("PropertyLocalPlayer");
    EXPECT_EQ(loadout, expected);
}

TEST_F(ConstructTest, SwitchingToAPageThatDoesNotExistIsRefused) {
    Config_Construct store;
    store.Load();
    loadout.clear();
    // Three pages have the indexes 0 to 2, so 3 is the first bad one. The check comes before the
    // index is stored and before any loadout call, which is why both are untouched afterwards.
    EXPECT_THROW(store.Set_CurrentPage(3), std::out_of_range);
    EXPECT_EQ(store.CurrentPageIndex(), 0);
    EXPECT_TRUE(loadout.empty());
    store.SetCurrentPageIndex(9);  // unchecked, as the property is
    // The setter took the 9 without complaint; the error appears at the first attempt to fetch the
    // page.
    EXPECT_THROW(store.CurrentPage(), std::out_of_range);
}

// ---- File ----

TEST_F(ConstructTest, TheFileHoldsThePagesThenTheIndexAndLoadsBackWithTheBits) {
    {
        // The block ends the first store's life before the second one loads, so what the second
        // shows can come from the file alone.
        Config_Construct store;
        store.Load();
        store.Create_Page();
        store.m_list_constructPage[1]->Update_ArmorSlotId(3, 12);
        store.m_list_constructPage[3]->Update_ArmorSlotId(0, 12);
        store.m_list_constructPage[3]->Update_SkillId(4, 300);
        store.SetCurrentPageIndex(3);
        store.Save();

        const auto json = ReadJson(store);
        // The keys are compared as a list and the JSON type keeps the file's order, so swapping
        // the two members would fail here even with the same content.
        EXPECT_EQ(Keys(json), (std::vector<std::string>{"m_list_constructPage", "CurrentPageIndex"}));
        ASSERT_EQ(json["m_list_constructPage"].size(), 4u);
        EXPECT_EQ(Keys(json["m_list_constructPage"][0]),
                  (std::vector<std::string>{"m_array_skillId", "m_array_armorSlotId"}));
        EXPECT_EQ(json["m_list_constructPage"][3]["m_array_skillId"],
                  nlohmann::ordered_json::parse("[900001,0,0,0,300]"));
        EXPECT_EQ(json["CurrentPageIndex"], 3);
    }
    // The bits are wiped to prove that loading rebuilds them from the pages: piece 12 lies on page
    // 1 (bit 2) and page 3 (bit 8), which gives 10.
    SetBits(12, 0);
    Config_Construct loaded;
    loaded.Load();
    ASSERT_EQ(loaded.PageCount(), 4);
    EXPECT_EQ(loaded.CurrentPageIndex(), 3);
    EXPECT_EQ(loaded.m_list_constructPage[1]->m_array_armorSlotId[3], 12);
    EXPECT_EQ(loaded.m_list_constructPage[3]->m_array_skillId[4], 300);
    EXPECT_EQ(Bits(12), 2 | 8);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(ConstructTest, UnknownSkillsLoadAsMinusOneMissingPiecesStayUnshownAndStaleBitsAreCleared) {
    // This store is not loaded; it just tells WriteText which file to write.
    Config_Construct probe;
    WriteText(probe,
              R"({"m_list_constructPage":[)"
              R"({"m_array_skillId":[900001,300,555,0,-1],"m_array_armorSlotId":[12,99,0,0,0,0,0,0,0,15]}],)"
              R"("CurrentPageIndex":0})");
    SetBits(20, 4);  // a bit left over from a page that no longer holds the piece
    const int inventoryMarksBefore = inventoryMarks;

    Config_Construct store;
    store.Load();

    ASSERT_EQ(store.PageCount(), 1);
    const ConstructPage& page = *store.m_list_constructPage[0];
    // 555 is not in the skill list and turns into -1. The saved -1 stays as it is, and 0 stays an
    // empty slot instead of being treated as unknown.
    EXPECT_EQ(page.m_array_skillId, (std::vector<std::int64_t>{kNormalAttack, 300, -1, 0, -1}));
    // The inventory has no piece 99: the page keeps its id, shows the slot empty and has no piece there.
    EXPECT_EQ(page.m_array_armorSlotId, (std::vector<std::int64_t>{12, 99, 0, 0, 0, 0, 0, 0, 0, 15}));
    // The shown ids tell two cases apart: 0 is a slot nobody filled, -1 a slot whose piece cannot
    // be found at the moment.
    EXPECT_EQ(page.ShownArmorSlotIds(), (std::vector<std::int64_t>{12, -1, 0, 0, 0, 0, 0, 0, 0, 15}));
    EXPECT_EQ(page.ArmorPiece(1), nullptr);
    ASSERT_NE(page.ArmorPiece(0), nullptr);
    EXPECT_EQ(page.ArmorPiece(0)->m_slotId, 12);
    EXPECT_EQ(Bits(12), 1);
    EXPECT_EQ(Bits(15), 1);
    EXPECT_EQ(Bits(20), 0);
    EXPECT_GT(inventoryMarks, inventoryMarksBefore);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(ConstructTest, PagesOutliveAnInventoryFallBackAndShowTheirPiecesOnceItsFileIsRestored) {
    // A saved inventory with a stack of material 1005, and pages holding two of its pieces.
    Inventory().Create_Material(1005, 3, {});
    Inventory().Save();
    {
        Config_Construct store;
        store.Load();
        store.m_list_constructPage[0]->Update_ArmorSlotId(0, 12);
        store.m_list_constructPage[1]->Update_ArmorSlotId(4, 15);
        store.Save();
    }

    // The material left the game data: the inventory cannot take its file and falls back, keeping a copy.
    const auto material = materials.at(1005);
    materials.erase(1005);
    Reload();
    ASSERT_EQ(toasts, std::vector<std::string>{Quor::Config_Inventory::FAILED_TOAST});
    ASSERT_TRUE(Inventory().m_dict_slotHandler_armor.empty());
    const std::string inventoryFile = Inventory().FilePath();
    ASSERT_TRUE(std::filesystem::exists(inventoryFile + ".bad"));
    // The inventory's message is cleared so that the next check speaks of the page store alone.
    toasts.clear();
    {
        Config_Construct store;
        store.Load();
        EXPECT_TRUE(toasts.empty()) << "the pages themselves are fine";
        const ConstructPage& first = *store.m_list_constructPage[0];
        EXPECT_EQ(first.ArmorPiece(0), nullptr) << "shown empty while the piece is missing";
        EXPECT_EQ(first.ShownArmorSlotIds()[0], -1);
        EXPECT_EQ(first.m_array_armorSlotId[0], 12) << "the reference stays";
        // A piece made meanwhile never takes an id a page still refers to.
        Quor::Config_Inventory::ArmorPtr made;
        // With pieces 12 and 15 gone from the inventory, their ids look free. If the new piece
        // took 12, the page would show it now, and the restored file would bring a second piece
        // with the same id.
        Inventory().Create_Armor(101, Quality::白色, made);
        ASSERT_NE(made, nullptr);
        EXPECT_GT(made->m_slotId, 15);
        // Saving while the pieces are missing must write 12 and 15, not the shown -1; otherwise
        // the link would be lost and restoring the inventory could not bring the pieces back.
        store.Save();
        const auto json = ReadJson(store);
        EXPECT_EQ(json["m_list_constructPage"][0]["m_array_armorSlotId"][0], 12);
        EXPECT_EQ(json["m_list_constructPage"][1]["m_array_armorSlotId"][4], 15);
    }

    // The player puts the kept copy back (and the game data knows the material again).
    std::filesystem::copy_file(inventoryFile + ".bad", inventoryFile,
                               std::filesystem::copy_options::overwrite_existing);
    // The material has to be known again before the reload, or the inventory would refuse the
    // restored file just as before.
    materials[1005] = material;
    Reload();
    ASSERT_TRUE(toasts.empty());
    ASSERT_EQ(Inventory().m_dict_slotHandler_armor.count(12), 1u);
    Config_Construct store;
    store.Load();
    ASSERT_NE(store.m_list_constructPage[0]->ArmorPiece(0), nullptr);
    EXPECT_EQ(store.m_list_constructPage[0]->ArmorPiece(0)->m_slotId, 12);
    ASSERT_NE(store.m_list_constructPage[1]->ArmorPiece(4), nullptr);
    EXPECT_EQ(store.m_list_constructPage[1]->ArmorPiece(4)->m_slotId, 15);
    EXPECT_EQ(Bits(12), 1);
    EXPECT_EQ(Bits(15), 2);
}

TEST_F(ConstructTest, ASlotHoldingAMissingPieceCanBeGivenAnotherOrEmptied) {
    Config_Construct probe;
    WriteText(probe, R"({"m_list_constructPage":[)"
                     R"({"m_array_skillId":[0,0,0,0,0],"m_array_armorSlotId":[99,98,0,0,0,0,0,0,0,0]}],)"
                     R"("CurrentPageIndex":0})");
    Config_Construct store;
    store.Load();
    ConstructPage& page = *store.m_list_constructPage[0];
    loadout.clear();
    // Page 0 is already the current one, and switching to it still pushes the whole page into the
    // loadout.
    store.Set_CurrentPage(0);
    EXPECT_EQ(loadout[0], "ArmorSlotId 0 -1") << "the loadout gets the slot empty";

    // The old id 99 has no piece whose bit could be cleared. Replacing it must work all the same;
    // a missing piece is an error when it is the new one, not when it is the one leaving.
    page.Update_ArmorSlotId(0, 12);
    EXPECT_EQ(page.m_array_armorSlotId[0], 12);
    EXPECT_EQ(Bits(12), 1);
    page.Update_ArmorSlotId(1, 0);
    EXPECT_EQ(page.m_array_armorSlotId[1], 0);
}

TEST_F(ConstructTest, ALoadMarksTheInventoryOnlyWhenSomePiecesPageBitsEndUpDifferent) {
    const std::string onPage1 =
        R"({"m_list_constructPage":[{"m_array_skillId":[0,0,0,0,0],"m_array_armorSlotId":[0,0,0,0,0,0,0,0,0,0]},)"
        R"({"m_array_skillId":[0,0,0,0,0],"m_array_armorSlotId":[12,0,0,0,0,0,0,0,0,0]}],"CurrentPageIndex":0})";
    struct Case {
        const char* name;
        // The pointer leads into the string above, which therefore has to outlive the table.
        const char* file;       // null: a first start
        std::int32_t bitsOf12;  // piece 12's bits before the load
        std::int32_t bitsAfter;
        bool marked;
    };
    const Case cases[] = {
        {"a first start with pieces on no page", nullptr, 0, 0, false},
        {"a first start with a bit left over", nullptr, 4, 0, true},
        {"the saved pages as the pieces hold them", onPage1.c_str(), 2, 2, false},
        {"the saved pages, the piece without its bit", onPage1.c_str(), 0, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied for each case, since a file from the case before would turn a
        // first start into an ordinary load.
        std::filesystem::remove_all(Quor::Config_Base::FolderPath());
        Config_Construct probe;
        if (c.file != nullptr) WriteText(probe, c.file);
        SetBits(12, c.bitsOf12);
        // The count is taken after the bits were set, so the difference below is the load's own
        // doing.
        const int before = inventoryMarks;

        Config_Construct store;
        store.Load();

        EXPECT_EQ(Bits(12), c.bitsAfter);
        // What counts is the end result against the start. In the third case the bits go from 2 to
        // 2, so clearing and setting them on the way must not leave a mark.
        EXPECT_EQ(inventoryMarks - before, c.marked ? 1 : 0) << "the inventory, which saves the bits";
    }
}

TEST_F(ConstructTest, ASavedPageIndexOutsideThePagesIsClamped) {
    struct Case {
        int saved;
        int expected;
    };
    // The file has two pages, so 0 and 1 are valid: 7 comes down to 1, -3 goes up to 0 and 1 is
    // kept.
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
    // This page is well formed and holds a skill and piece 12, so anything kept from a half-read
    // file would show in the checks below.
    const std::string page =
        R"({"m_array_skillId":[0,300,0,0,0],"m_array_armorSlotId":[12,0,0,0,0,0,0,0,0,0]})";
    const std::string six = page + "," + page + "," + page + "," + page + "," + page + "," + page;
    struct Case {
        const char* name;
        std::string text;
    };
    // Both short arrays sit on the second page, after a good one, so the load fails when part of
    // the file has already been read. Six pages fail by going one over the limit of five.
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
        // The piece starts with the bit of page 0, so the final check can see that falling back to
        // fresh pages clears it.
        SetBits(12, 1);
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
        EXPECT_EQ(Bits(12), 0);  // no page holds it any more
        EXPECT_EQ(ShownTabs(), (std::set<int>{0, 1, 2}));
        EXPECT_TRUE(AddButtonShown());
    }
}

}  // namespace
}  // namespace queststest
