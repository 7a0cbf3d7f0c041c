// The layers as the game joins them (quorapp::GameSetup::Install): every interface between the layers is
// installed and a missing one stops the start by name; the stand-ins of the layers still to come behave as
// the game does without them; and the five save stores, loaded by a game root through the data layer, reach
// each other directly: the bounty quests that target the build page's skills and armour complete, and a
// first start leaves the inventory unmarked.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/setup/GameSetup.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/Data_Armor.h"
#include "data/records/Data_Config_Audio.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "data/records/Data_Config_Quest.h"
#include "data/records/Data_Config_Shop.h"
#include "data/records/Data_Config_System.h"
#include "data/records/Data_Quest.h"
#include "data/seams/DataToCombat.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Construct.h"
#include "data/stores/Config_Inventory.h"
#include "data/stores/Config_LocalData.h"
#include "data/stores/Config_Quest.h"
#include "engine/assets/AssetPackage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/ui/templates/Template.h"
#include "foundation/assets/BundleHelper.h"
#include "foundation/game/ConfigSaveHandler.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/BattleHelper.h"
#include "tests/support/Scratch.h"
#include "tests/support/data/SeamFakes.h"
#include "tests/support/foundation/GameFixture.h"
#include "ui/framework/UIHelper.h"
#include "ui/seams/UiToScreens.h"
#include "ui/text/EventTextKeyword.h"

namespace {

using Quor::ConfigHelper;
using Quor::GameManager;
using Quality = Quor::Data::Enum_ItemQuality::Enum;
using QuestType = Quor::Data::Data_Quest::QuestType;

class WiringTest : public quor::test::GameTest {
  protected:
    void SetUp() override {
        quor::test::GameTest::SetUp();
        engine::Paths::SetPersistentDataPath(quor::test::ScratchFolder("app-wiring"));
        std::filesystem::remove_all(Quor::Config_Base::FolderPath());
        engine::Log::SetEchoToStderr(false);
        quorapp::GameSetup::Install();

        // The game's own package for the battlefield and the HUD (a first start begins the tutorial
        // battle). It has no player skills yet: the loadout leaves the skill slots empty.
        engine::TaskHandle opening = engine_->routines().StartTask(
            Quor::BundleHelper::Initialize(Quor::BundleHelper::BundleMode::离线));
        for (int i = 0; i < 5 && !opening.IsDone(); ++i) engine_->Frame();
        ASSERT_TRUE(opening.IsDone());
        opening.Check();
        engine::ui::Template::InstallInto(*Quor::BundleHelper::DefaultPackage());

        // The package's audio record: the music switches when the tutorial battle ends.
        Quor::Data::Data_Config_Audio::SetInstance(
            Quor::BundleHelper::DefaultPackage()->Load<Quor::Data::Data_Config_Audio>(
                Quor::Data::Data_Config_Audio::kLocation));
        // The other records the stores start from, made in code; the shops have nothing to offer, so a first
        // start leaves the inventory with nothing in it.
        Quor::Data::Data_Config_System::SetInstance(std::make_shared<Quor::Data::Data_Config_System>());
        Quor::Data::Data_Config_Shop::SetInstance(std::make_shared<Quor::Data::Data_Config_Shop>());
        auto player = std::make_shared<Quor::Data::Data_Config_PlayerActor>();
        player->m_data_skill_normalAtk_main.Reset("900001");
        Quor::Data::Data_Config_PlayerActor::SetInstance(player);
        UseQuests({});
        for (std::int64_t id : {1, 2, 3}) {
            auto armor = std::make_shared<Quor::Data::Data_Armor>();
            armor->set_name(std::to_string(id));
            armor->m_name = "装备" + std::to_string(id);
            armors_.push_back(armor);
        }
        Quor::Config_Inventory::Registries registries;
        registries.armor = [this](std::int64_t id) -> std::shared_ptr<const Quor::Data::Data_Armor> {
            for (const auto& armor : armors_) {
                if (armor->Id() == id) return armor;
            }
            return nullptr;
        };
        registries.armorKeys = [] { return std::vector<std::int64_t>{1, 2, 3}; };
        Quor::Config_Inventory::SetRegistries(registries);
    }
    void TearDown() override {
        quor::test::GameTest::TearDown();
        Quor::UIHelper::Release();
        Quor::BundleHelper::Shutdown();
        ConfigHelper::Reset();
        Quor::Config_Inventory::ResetRegistries();
        Quor::Data::Data_Config_Quest::ResetInstance();
        Quor::Data::Data_Config_PlayerActor::ResetInstance();
        Quor::Data::Data_Config_Shop::ResetInstance();
        Quor::Data::Data_Config_System::ResetInstance();
        Quor::Data::Data_Config_Audio::ResetInstance();
        engine::Log::SetEchoToStderr(true);
    }

    static void UseQuests(std::vector<Quor::Data::Data_Quest> quests) {
        auto config = std::make_shared<Quor::Data::Data_Config_Quest>();
        for (const Quor::Data::Data_Quest& quest : quests)
            config->m_list_initialQuestId.push_back(quest.m_questId);
        config->m_list_allDataQuest = std::move(quests);
        Quor::Data::Data_Config_Quest::SetInstance(config);
    }
    static Quor::Data::Data_Quest Quest(std::int32_t id, QuestType type) {
        Quor::Data::Data_Quest quest;
        quest.m_questId = id;
        quest.m_questType = type;
        return quest;
    }

    // The game root wakes as in the scene "Game" and loads the five stores through the data layer; only its
    // music, clock and casual points are quiet (no clips, no midnight during a test).
    void StartGame() {
        quor::test::MakeQuiet(services.audioHandler);
        quor::test::MakeQuiet(services.timeHandler);
        quor::test::MakeQuiet(services.casualPointHandler);
        engine::LogCapture quiet;  // the bare root misses the scene's canvases
        MakeGameRoot();
    }
    static Quor::QuestProgress& Progress(std::int32_t questId) {
        Quor::QuestProgress* progress = ConfigHelper::Quest().m_dict_questProgress.Find(questId);
        if (progress == nullptr) throw std::logic_error("no quest " + std::to_string(questId));
        return *progress;
    }
    static Quor::EventHandler& Events() { return GameManager::EventHandler(); }

    std::vector<std::shared_ptr<Quor::Data::Data_Armor>> armors_;
};

// ---- The interfaces between the layers ----

TEST_F(WiringTest, EveryInterfaceIsInstalledAndAMissingOneStopsTheStartByName) {
    const std::vector<quorapp::GameSetup::SeamState> seams = quorapp::GameSetup::Seams();
    ASSERT_FALSE(seams.empty());
    for (const auto& seam : seams) EXPECT_TRUE(seam.installed) << seam.name;
    EXPECT_NO_THROW(quorapp::GameSetup::CheckSeams());

    Quor::ScopedSeam<Quor::DataToCombat> noCombat(nullptr);
    Quor::ScopedSeam<Quor::UiToScreens> noScreens(nullptr);
    try {
        quorapp::GameSetup::CheckSeams();
        ADD_FAILURE() << "the start went on without two interfaces";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(
            e.what(),
            "GameSetup: no implementation is installed for DataToCombat, UiToScreens; the game cannot "
            "start");
    }
}

// An interface declared in a layer's seams/ folder and left out of the start-up's list would reach play
// uninstalled; the list and the folders must agree.
TEST_F(WiringTest, TheStartUpChecksEveryInterfaceTheLayersDeclare) {
    std::set<std::string> declared;
    for (const char* layer :
         {"foundation", "data", "ui", "startup", "actor", "combat", "battle", "screens"}) {
        const std::filesystem::path folder = std::filesystem::path(QUOR_SOURCE_DIR) / layer / "seams";
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string file = entry.path().filename().string();
            const bool header = entry.path().extension() == ".h";
            const bool anInterface = file.find("To") != std::string::npos && file != "Seam.h" &&
                                     file.find("Impl.h") == std::string::npos;
            if (header && anInterface) declared.insert(entry.path().stem().string());
        }
    }
    std::set<std::string> checked;
    for (const auto& seam : quorapp::GameSetup::Seams()) checked.insert(std::string(seam.name));
    EXPECT_EQ(checked, declared);
}

// ---- The stand-ins of the layers still to come ----

TEST_F(WiringTest, AFirstStartBeginsTheTutorialBattle) {
    StartGame();
    Frames(1);
    EXPECT_EQ(Quor::BattleHelper::BattleScene(), Quor::BattleScene::新手引导);
    EXPECT_EQ(Quor::BattleHelper::StageLevel(), 10) << "the tutorial loadout's authored level";
}

TEST_F(WiringTest, APopupLinkOnlyWarnsUntilTheScreensLayerLands) {
    engine::LogCapture log;
    EXPECT_NO_THROW(Quor::EventTextKeyword::Run("召唤物", "骷髅", std::nullopt));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("召唤物"));
}

// ---- The stores reaching each other ----

TEST_F(WiringTest, AnArmourQuestDrawsAnUnlockedPurpleTypeAndCompletesWithAPieceOfItOnTheBuildPage) {
    UseQuests({Quest(9, QuestType::特定装备通关_紫色及以上品质)});
    StartGame();
    EXPECT_TRUE(Progress(9).HideSlot()) << "no purple armour type yet";

    Quor::Config_Inventory::ArmorPtr piece;
    ConfigHelper::Inventory().Create_Armor(2, Quality::紫色, piece);
    ASSERT_EQ(Progress(9).Value1(), 2) << "the unlock draws the type the inventory now holds in purple";
    EXPECT_FALSE(Progress(9).HideSlot());

    Events()._onEvent_clearStageLevel.Invoke(1);
    EXPECT_FALSE(Progress(9).Complete()) << "the piece is on no page yet";
    ConfigHelper::Construct().CurrentPage().Update_ArmorSlotId(0, piece->m_slotId);
    Events()._onEvent_clearStageLevel.Invoke(1);
    EXPECT_TRUE(Progress(9).Complete());
}

TEST_F(WiringTest, AMakingQuestDrawsAnUnlockedPurpleTypeAndCompletesWhenOneIsMade) {
    UseQuests({Quest(10, QuestType::制作特定装备_紫色及以上品质)});
    StartGame();
    EXPECT_TRUE(Progress(10).HideSlot());

    Quor::Config_Inventory::ArmorPtr piece;
    ConfigHelper::Inventory().Create_Armor(3, Quality::橙色, piece);
    ASSERT_EQ(Progress(10).Value1(), 3);
    Events()._onEvent_quest_armorMake.Invoke(3, static_cast<std::int32_t>(Quality::紫色));
    EXPECT_TRUE(Progress(10).Complete());
}

TEST_F(WiringTest, ASkillQuestCompletesWithItsSkillOnTheBuildPageInUse) {
    // A player-skill registry holding the quest's skill (the game's package has no player skills yet).
    quor::test::FakeDataToCombat combat;
    combat.skills = {{300, 1, "火球"}};
    Quor::ScopedSeam<Quor::DataToCombat> useCombat(&combat);
    UseQuests({Quest(8, QuestType::特定技能通关)});
    StartGame();
    ASSERT_EQ(Progress(8).Value1(), 300);

    Events()._onEvent_clearStageLevel.Invoke(1);
    EXPECT_FALSE(Progress(8).Complete()) << "the skill is on no page yet";
    ConfigHelper::Construct().CurrentPage().Update_SkillId(1, 300);
    Events()._onEvent_clearStageLevel.Invoke(1);
    EXPECT_TRUE(Progress(8).Complete());
}

TEST_F(WiringTest, AFirstStartMarksTheStoresThatHoldSomethingAndNotTheEmptyInventory) {
    StartGame();
    Quor::ConfigSaveHandler& saving = GameManager::ConfigSaveHandler();
    EXPECT_TRUE(saving.IsChanged(&ConfigHelper::LocalData())) << "the status store's defaults";
    EXPECT_FALSE(saving.IsChanged(&ConfigHelper::Inventory())) << "no piece, no item, no offer, no bit";

    saving.SaveAllImmediately();
    EXPECT_TRUE(std::filesystem::exists(ConfigHelper::LocalData().FilePath()));
    EXPECT_FALSE(std::filesystem::exists(ConfigHelper::Inventory().FilePath()));
}

}  // namespace
