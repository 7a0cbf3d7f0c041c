// Deferred saving: a changed store is written once more than 0.5 s of unscaled time has gathered outside
// battles (never at exactly 0.5 s), time gathered before a battle counts after it, SaveAllImmediately writes
// at once, and a failing write neither blocks the other stores nor loses its mark. The background writer:
// the last content handed over for a file is the one that stays, a write the disk refuses comes back to the
// main thread and is tried again, the application's pause (which leaving the game is) waits for every file
// handed over, and loading waits for the file it reads.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <sstream>
#include <string>

#include "data/stores/ConfigHelper.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/game/ConfigSaveHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/EncryptHelper.h"
#include "tests/data/StoreFixture.h"
#include "tests/support/CaseNames.h"

namespace datatest {
namespace {

using Quor::BattleHelper;
using Quor::BattleScene;
using Quor::ConfigHelper;
using Quor::GameManager;
using Quor::SaveFileWriter;
using Quor::Tools::EncryptHelper;
namespace fs = std::filesystem;

// The probe store's saved value as the file on disk holds it now (no waiting for the writer); none when
// there is no file.
std::optional<std::int32_t> ValueOnDisk(const std::string& fileName) {
    std::ifstream in(Quor::Config_Base::FolderPath() + "/" + fileName, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(EncryptHelper::Decrypt(text.str())).at("m_value").get<std::int32_t>();
}

// Holds the background writer inside its next encoding (the vector draw) until opened, so a test knows
// which file is being written while it hands over more. Counts the encodings.
class WriterGate {
  public:
    WriterGate() {
        EncryptHelper::SetRandomSource([this](std::span<std::uint8_t> out) { Draw(out); });
    }
    ~WriterGate() {
        Open();
        SaveFileWriter::Flush();
        EncryptHelper::SetRandomSource({});
    }
    void Close() {
        std::lock_guard lock(m_mutex);
        m_open = false;
    }
    void Open() {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    // Waits until the writer is held inside an encoding.
    void AwaitHeld() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_held > 0; });
    }
    int draws() {
        std::lock_guard lock(m_mutex);
        return m_draws;
    }

  private:
    void Draw(std::span<std::uint8_t> out) {
        std::unique_lock lock(m_mutex);
        const int draw = ++m_draws;
        ++m_held;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
        --m_held;
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<std::uint8_t>(draw * 37 + i * 11 + 1);
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = true;
    int m_held = 0;
    int m_draws = 0;
};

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

// ---- The background writer ----

TEST_F(ConfigSaveHandlerTest, TheLastContentHandedOverForAFileIsTheOneThatStays) {
    struct Case {
        const char* name;
        bool holdTheFirstWrite;
        int values;          // saves of 1, 2, ... in a row
        int expectedWrites;  // encodings the writer made
    };
    const Case cases[] = {
        {"each written before the next", false, 2, 2},
        {"the second handed over while the first is written", true, 2, 2},
        {"a third replaces the second, still waiting behind the first", true, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Quor::Config_Base::FolderPath());
        WriterGate gate;
        if (c.holdTheFirstWrite) gate.Close();
        for (int value = 1; value <= c.values; ++value) {
            status.SetValue(value);
            handler->SaveAllInBackground();
            EXPECT_FALSE(handler->IsChanged(static_cast<Quor::Config_Base*>(&status)));
            if (!c.holdTheFirstWrite) handler->FinishWrites();
            if (c.holdTheFirstWrite && value == 1) gate.AwaitHeld();
        }
        if (c.holdTheFirstWrite) {
            EXPECT_EQ(ValueOnDisk("status.cfg"), std::nullopt) << "held before the disk";
        }
        gate.Open();
        handler->FinishWrites();
        EXPECT_EQ(ValueOnDisk("status.cfg"), c.values);
        EXPECT_EQ(gate.draws(), c.expectedWrites);
        EXPECT_EQ(SaveFileWriter::Pending(), 0u) << "every hand-over was answered";
        EXPECT_EQ(handler->ChangedCount(), 0);
    }
}

TEST_F(ConfigSaveHandlerTest, AWriteTheDiskRefusesComesBackMarkedAndIsTriedAgainHalfASecondLater) {
    const std::string folder = Quor::Config_Base::FolderPath();
    const std::string file = folder + "/status.cfg";
    struct Case {
        const char* name;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    const Case cases[] = {
        {"a folder stands where the temporary file goes",
         [&] { fs::create_directories(file + ".tmp/blocker"); }, [&] { fs::remove_all(file + ".tmp"); }},
        {"a plain file stands where the save folder goes", [&] { std::ofstream(folder) << "not a folder"; },
         [&] { fs::remove(folder); }},
    };
    int value = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        c.block();
        engine::LogCapture log;
        status.SetValue(++value);
        const int savesBefore = status.saves;
        Frames(5);
        ASSERT_EQ(status.saves, savesBefore + 1) << "handed to the writer";
        handler->FinishWrites();
        EXPECT_TRUE(handler->IsChanged(static_cast<Quor::Config_Base*>(&status))) << "marked again";
        EXPECT_TRUE(log.Contains("could not be written and stays marked"));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

        c.unblock();
        Frames(4);
        EXPECT_EQ(status.saves, savesBefore + 1) << "the next attempt comes after another half second";
        Frames(1);
        EXPECT_EQ(status.saves, savesBefore + 2);
        handler->FinishWrites();
        EXPECT_EQ(ValueOnDisk("status.cfg"), value);
        EXPECT_FALSE(handler->IsChanged(static_cast<Quor::Config_Base*>(&status)));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
}

TEST_F(ConfigSaveHandlerTest, LoadingAStoreReadsTheContentStillWithTheWriter) {
    status.SetValue(41);
    handler->SaveAllInBackground();
    Store_Probe reader("status.cfg", nullptr);
    reader.Load();
    EXPECT_EQ(reader.m_value, 41);
    EXPECT_EQ(SaveFileWriter::Pending(), 0u);
}

TEST_F(ConfigSaveHandlerTest, ADirectSaveIsNeverOvertakenByAnOlderWriteStillWithTheWriter) {
    WriterGate gate;
    gate.Close();
    status.SetValue(1);
    handler->SaveAllInBackground();
    gate.AwaitHeld();
    status.m_value = 2;
    gate.Open();
    status.Save();  // writes on this thread, after the writer's older file
    EXPECT_EQ(ValueOnDisk("status.cfg"), 2);
}

// Opens the writer's gate when the application is paused: made before the game root, it hears the pause
// first, so the root's pause meets a file still being written.
class OpenOnPause final : public engine::Component {
  public:
    explicit OpenOnPause(WriterGate* gate) : m_gate(gate) {}
    void OnApplicationPause(bool paused) override {
        if (paused) m_gate->Open();
    }

  private:
    WriterGate* m_gate;
};

struct PauseCase {
    const char* name;
    BattleScene running;
};
void PrintTo(const PauseCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveAtPauseTest : public StoreTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(SaveAtPauseTest, ThePauseWaitsForEveryFileHandedToTheWriter) {
    WriterGate gate;
    engine::GameObject::Create("Opener")->AddComponent<OpenOnPause>(&gate);
    MakeGameRoot();
    Frames(1);
    Journal journal;
    Store_Probe status{"status.cfg", &journal};
    if (GetParam().running != BattleScene::未战斗) BattleHelper::Start(GetParam().running, 1);
    gate.Close();
    status.SetValue(9);
    GameManager::ConfigSaveHandler().SaveAllInBackground();  // a won battle saves in the middle of it
    gate.AwaitHeld();

    engine_->SetApplicationPaused(true);  // also how the game quits

    EXPECT_EQ(SaveFileWriter::Pending(), 0u);
    EXPECT_EQ(ValueOnDisk("status.cfg"), 9);
    engine_->SetApplicationPaused(false);
}

INSTANTIATE_TEST_SUITE_P(InAndOutOfBattles, SaveAtPauseTest,
                         ::testing::Values(PauseCase{"NoBattle", BattleScene::未战斗},
                                           PauseCase{"MainStage", BattleScene::试炼秘境}),
                         quor::test::ByName());

}  // namespace
}  // namespace datatest
