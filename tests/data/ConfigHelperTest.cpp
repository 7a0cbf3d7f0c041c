// The save-store holder: the five places made, published and loaded in their fixed order when the game root
// wakes (also when a failed store's toast fails), marks reaching the deferred-saving service, and a first
// start writing only the stores that marked themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "data/seams/DataToUi.h"
#include "data/stores/ConfigHelper.h"
#include "engine/core/Log.h"
#include "foundation/game/ConfigSaveHandler.h"
#include "foundation/game/GameManager.h"
#include "tests/data/StoreFixture.h"

namespace datatest {
namespace {

using Quor::ConfigHelper;
using Quor::GameManager;
using Store = Quor::ConfigHelper::Store;

// The journal is the evidence in these tests: each probe made here holds a pointer to it, so
// makes, loads and saves of different stores land in one list whose order can be compared.
class ConfigHelperTest : public StoreTest {
  protected:
    // Registers a probe store under a place, with its own file name; the made store lands in `made`.
    void RegisterProbe(Store place, const std::string& fileName, bool markOnDefaults = true) {
        // Registering makes nothing yet. The factory runs later, when the holder loads its stores,
        // so it copies the place, the file name and the flag, and reaches the journal through the
        // fixture.
        ConfigHelper::Register(place, [this, place, fileName, markOnDefaults] {
            auto store = std::make_unique<Store_Probe>(fileName, &journal);
            store->m_place = place;
            store->m_markOnDefaults = markOnDefaults;
            // Noted before the store is handed over, so a "make" line stands ahead of that store's
            // "load" line.
            journal.push_back("make " + fileName);
            return std::unique_ptr<Quor::Config_Base>(std::move(store));
        });
    }
    // Gives null for a place that holds no store, which is why the tests assert on it before
    // reading a value.
    Store_Probe* Probe(Store place) { return ConfigHelper::Get<Store_Probe>(place); }

    Journal journal;
};

TEST_F(ConfigHelperTest, LoadAllMakesPublishesAndLoadsEachStoreInTheFixedOrder) {
    // Registered out of order on purpose; the place decides.
    RegisterProbe(Store::Construct, "construct.cfg");
    RegisterProbe(Store::System, "system.cfg");
    RegisterProbe(Store::Quest, "quest.cfg");
    RegisterProbe(Store::Inventory, "inventory.cfg");
    RegisterProbe(Store::LocalData, "status.cfg");
    MakeGameRoot();

    EXPECT_TRUE(ConfigHelper::loaded()) << "the game root's wake loads the stores";
    // Making and loading alternate: System is already loaded when LocalData is made. Making all
    // five first and loading them afterwards would give the same lines in another order and fail
    // here.
    EXPECT_EQ(journal,
              (Journal{"make system.cfg", "load system.cfg (published)", "make status.cfg",
                       "load status.cfg (published)", "make inventory.cfg", "load inventory.cfg (published)",
                       "make quest.cfg", "load quest.cfg (published)", "make construct.cfg",
                       "load construct.cfg (published)"}));
    for (Store place : {Store::System, Store::LocalData, Store::Inventory, Store::Quest, Store::Construct}) {
        ASSERT_NE(Probe(place), nullptr);
        EXPECT_EQ(Probe(place)->m_value, 7) << "defaults of a first start";
    }
}

// A UI whose toasts fail, as with a broken floating-text template.
class BrokenToasts final : public Quor::DataToUi {
  public:
    // Counts before it throws, so `shown` tells how many toasts were attempted although none
    // succeeded.
    void ShowToast(const std::string& text) override {
        ++shown;
        throw std::runtime_error("the floating text template has no Text for \"" + text + "\"");
    }
    int shown = 0;
};

TEST_F(ConfigHelperTest, AToastThatFailsIsLoggedAndEveryStoreStillLoadsWithItsDefaults) {
    // The broken files have to exist before the game root is made, because its wake is what reads
    // them.
    for (const char* broken : {"system.cfg", "inventory.cfg"}) {
        std::filesystem::create_directories(Quor::Config_Base::FolderPath());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the next step.
        std::ofstream(Quor::Config_Base::FolderPath() + "/" + broken) << "not a save text";
    }
    RegisterProbe(Store::System, "system.cfg");
    RegisterProbe(Store::LocalData, "status.cfg");
    RegisterProbe(Store::Inventory, "inventory.cfg");
    RegisterProbe(Store::Quest, "quest.cfg");
    RegisterProbe(Store::Construct, "construct.cfg");
    BrokenToasts ui;
    Quor::ScopedSeam<Quor::DataToUi> useUi(&ui);
    engine::LogCapture log;

    ASSERT_NO_THROW(MakeGameRoot());

    // Two of the five places have an unreadable file. The other three have no file at all, which
    // is a plain first start and raises no toast.
    EXPECT_EQ(ui.shown, 2) << "each failed store tried its toast";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("floating text template"));
    for (Store place : {Store::System, Store::LocalData, Store::Inventory, Store::Quest, Store::Construct}) {
        ASSERT_NE(Probe(place), nullptr);
        EXPECT_EQ(Probe(place)->m_value, 7) << "defaults, also on the stores whose file could not be read";
    }
    // Matches only lines that begin with "load ", so the "make" lines in the same journal are not
    // counted.
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& line) { return line.rfind("load ", 0) == 0; }),
              5);
    // The unreadable text is kept beside the save under a new name and not simply lost.
    EXPECT_TRUE(std::filesystem::exists(Quor::Config_Base::FolderPath() + "/inventory.cfg.bad"));
}

TEST_F(ConfigHelperTest, PlacesWithoutAStoreClassStayEmptyAndLoadAllRunsOnce) {
    RegisterProbe(Store::Inventory, "inventory.cfg");
    MakeGameRoot();
    // `Get` answers an empty place with null, while the named accessor below throws and names the
    // store.
    EXPECT_EQ(ConfigHelper::Get(Store::System), nullptr);
    EXPECT_EQ(ConfigHelper::Get(Store::Construct), nullptr);
    try {
        ConfigHelper::System();
        ADD_FAILURE() << "an empty place has no store to hand out";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "ConfigHelper: the System store is not loaded");
    }
    // The place is filled, but with a Store_Probe. The accessor checks the class and throws
    // instead of handing out a wrongly typed store.
    EXPECT_THROW(ConfigHelper::Inventory(), std::logic_error) << "the place holds another class";
    Store_Probe* inventory = Probe(Store::Inventory);
    ASSERT_NE(inventory, nullptr);

    engine::LogCapture log;
    // The game root's wake has loaded the stores already, so this second call must leave the same
    // object in place and just log.
    ConfigHelper::LoadAll();
    EXPECT_EQ(Probe(Store::Inventory), inventory)
        << "the stores are never remade: marks and listeners point at them";
    EXPECT_TRUE(log.Contains("loaded already"));
}

TEST_F(ConfigHelperTest, AFirstStartWritesOnlyTheStoresThatMarkedThemselvesHalfASecondLater) {
    RegisterProbe(Store::System, "system.cfg",
                  /*markOnDefaults=*/false);  // the settings store sets its defaults quietly
    RegisterProbe(Store::LocalData, "status.cfg");
    MakeGameRoot();
    EXPECT_TRUE(GameManager::ConfigSaveHandler().IsChanged(ConfigHelper::Get(Store::LocalData)));
    // Five frames make up the half second: after four the file must still be missing, and the
    // fifth writes it.
    Frames(4);
    EXPECT_FALSE(FileExists("status.cfg"));
    Frames(1);
    EXPECT_TRUE(FileExists("status.cfg"));
    EXPECT_FALSE(FileExists("system.cfg")) << "written first when a setting changes";

    Probe(Store::System)->SetValue(3);
    Frames(5);
    EXPECT_TRUE(FileExists("system.cfg"));
}

TEST_F(ConfigHelperTest, AStoreWrittenByTheHandlerLoadsBackOnTheNextStart) {
    RegisterProbe(Store::Quest, "quest.cfg");
    MakeGameRoot();
    Probe(Store::Quest)->SetValue(42);
    Frames(5);
    ASSERT_TRUE(FileExists("quest.cfg"));

    // The next run: a fresh engine, holder and root, reading the file written above.
    Restart();
    // Drops the lines of the first run, and the factory is registered again because the holder
    // starts afresh after the restart.
    journal.clear();
    RegisterProbe(Store::Quest, "quest.cfg");
    MakeGameRoot();
    ASSERT_NE(Probe(Store::Quest), nullptr);
    EXPECT_EQ(Probe(Store::Quest)->m_value, 42);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(ConfigHelperTest, SaveAllWritesEveryStoreInOrderChangedOrNot) {
    RegisterProbe(Store::Construct, "construct.cfg", false);
    RegisterProbe(Store::System, "system.cfg", false);
    MakeGameRoot();
    // Neither probe marked itself and the load lines are gone, so what follows in the journal
    // comes from SaveAll alone, with System first although Construct was registered first.
    journal.clear();
    ConfigHelper::SaveAll();
    EXPECT_EQ(journal, (Journal{"save system.cfg", "save construct.cfg"}));
}

TEST_F(ConfigHelperTest, AMarkOutsideTheSceneGameIsAnError) {
    // With marking on defaults switched off the load itself makes no mark, so the one that throws
    // is the one from SetValue.
    RegisterProbe(Store::System, "system.cfg", false);
    ConfigHelper::LoadAll();  // no game root: nothing can take the mark
    ASSERT_NE(Probe(Store::System), nullptr);
    EXPECT_THROW(Probe(Store::System)->SetValue(1), std::logic_error);
}

}  // namespace
}  // namespace datatest
