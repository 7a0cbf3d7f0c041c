// Test fixture for the status and settings stores: a scratch save folder, recorded toasts and marks, a
// journal of the game-wide events the status store raises, a controlled local clock, and a known audio
// record.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/stores/Config_Base.h"
#include "data/stores/Config_LocalData.h"
#include "data/records/Data_Config_Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "foundation/game/AudioHandler.h"
#include "foundation/tools/EncryptHelper.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/ServiceFactory.h"
#include "foundation/game/TimeHandler.h"
#include "tests/foundation/codec/SaveTextTool.h"
#include "tests/foundation/game/GameFixture.h"

namespace statustest {

// The music service without its first track: these tests have no audio record clips to play.
class QuietAudioHandler : public Quor::AudioHandler {
  public:
    // The base version is not called, so its start-up work, the first track included, is left out.
    void Initial() override {}
};

using Journal = std::vector<std::string>;
using LocalDateTime = Quor::TimeHandler::LocalDateTime;

// The time parts default to 0, so Local(2024, 5, 10) is the midnight that begins that day. Values
// are copied unchecked: a month of 13 stays 13.
inline LocalDateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    LocalDateTime at;
    at.year = year;
    at.month = month;
    at.day = day;
    at.hour = hour;
    at.minute = minute;
    at.second = second;
    return at;
}

class StatusTest : public foundationtest::GameTest {
  protected:
    // The two volumes differ, so a test notices when music and sound are swapped.
    static constexpr float kConfiguredBgm = 0.6f;
    static constexpr float kConfiguredBgs = 0.4f;

    // The path is made on the first call and then shared by the tests of the process. Each suite
    // removes the folder at its end, while the path string stays the same.
    static const std::string& DataFolder() {
        static const std::string folder = quor_test::ScratchFolder("data-status");
        return folder;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(DataFolder()); }

    void SetUp() override {
        foundationtest::GameTest::SetUp();
        engine::Paths::SetPersistentDataPath(DataFolder());
        // This must stay ahead of the removal below. If the path were not inside the scratch
        // folder, the failed assertion would leave SetUp before anything is deleted.
        ASSERT_EQ(Quor::Config_Base::FolderPath(), DataFolder() + "/config");
        std::filesystem::remove_all(Quor::Config_Base::FolderPath());
        Quor::Config_Base::SetToastSink([this](const std::string& text) { toasts.push_back(text); });
        // The entry does not say which store was changed, so a test that needs to know should work
        // with one store at a time.
        Quor::Config_Base::SetChangedSink([this](Quor::Config_Base&) { journal.push_back("mark"); });
        engine::Log::SetEchoToStderr(false);

        const char* tz = std::getenv("TZ");
        // The value is copied because the setenv call below may invalidate the pointer from
        // getenv. An empty optional means TZ was not set, which is different from set but empty.
        m_oldTz = tz ? std::optional<std::string>(tz) : std::nullopt;
        // UTC0 has no offset and no daylight saving, so time conversions give the same result on
        // each machine. tzset makes the C library take the new value.
        setenv("TZ", "UTC0", 1);
        tzset();
        // The clock reads the member at each call, so a test moves time just by assigning to now.
        Quor::TimeHandler::SetLocalClock([this] { return now; });
        Quor::TimeHandler::SetShopRenewal([this] { ++shopRenewals; });
        Quor::GameManager::SetTutorialCompleteQuery([] { return true; });
        Quor::ServiceFactory<Quor::AudioHandler>::Install(
            [] { return std::unique_ptr<Quor::AudioHandler>(std::make_unique<QuietAudioHandler>()); });

        auto audio = std::make_shared<Quor::Data::Data_Config_Audio>();
        audio->m_volume_bgm = kConfiguredBgm;
        audio->m_volume_bgs = kConfiguredBgs;
        Quor::Data::Data_Config_Audio::SetInstance(audio);
    }
    // The sinks and clock callbacks capture this fixture, so they are emptied before it is
    // destroyed; a later call would otherwise reach a dead object.
    void TearDown() override {
        Quor::Config_Base::SetToastSink({});
        Quor::Config_Base::SetChangedSink({});
        Quor::TimeHandler::SetLocalClock({});
        Quor::TimeHandler::SetShopRenewal({});
        Quor::ServiceFactory<Quor::AudioHandler>::Install({});
        Quor::Config_LocalData::SetPlayerLevelSource({});
        Quor::Data::Data_Config_Audio::ResetInstance();
        foundationtest::GameTest::TearDown();
        if (m_oldTz) {
            setenv("TZ", m_oldTz->c_str(), 1);
        } else {
            // Setting an empty value instead would not restore the old state, in which the
            // variable did not exist.
            unsetenv("TZ");
        }
        tzset();
    }

    // A woken game root whose status events are written into the journal.
    Quor::GameManager* MakeListenedGameRoot() {
        // The root comes first because the event handler is reached through it. Events raised
        // while it wakes are therefore not in the journal.
        Quor::GameManager* root = MakeGameRoot();
        ListenToStatusEvents();
        return root;
    }
    void ListenToStatusEvents() {
        Quor::EventHandler& events = Quor::GameManager::EventHandler();
        // Builds one listener per name. The captured pointer refers to a string literal, which
        // lives as long as the program. Events and marks go into the same journal, so tests can
        // check their order against each other.
        auto note = [this](const char* name) { return [this, name] { journal.push_back(name); }; };
        events._onValueChanged_maxStageLevel.AddListener_Persistent(note("maxStageLevel"));
        events._onValueChanged_exp.AddListener_Persistent(note("exp"));
        events._onValueChanged_gold.AddListener_Persistent(note("gold"));
        events._onValueChanged_diamond.AddListener_Persistent(note("diamond"));
        events._onValueChanged_questScope.AddListener_Persistent(note("questScope"));
        events._onValueChanged_casualPoint.AddListener_Persistent(note("casualPoint"));
        events._onEvent_quest_getMaterial.AddListener_Persistent(
            [this](std::int32_t type, std::int64_t amount) {
                // Type 2 with an amount of 500 gives "material 2 500".
                journal.push_back("material " + std::to_string(type) + " " + std::to_string(amount));
            });
    }

    // A file that cannot be opened gives an empty string, not an error. Binary mode keeps the
    // bytes unchanged for exact comparisons.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void WriteFile(const std::string& path, const std::string& content) {
        // SetUp has removed the config folder, so it may have to be made again here.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the caller goes on to load it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    }
    // The JSON text inside a save file, and a save file holding a given JSON text.
    static nlohmann::ordered_json ReadSavedJson(const std::string& path) {
        // The ordered JSON type keeps the members in file order; the plain one would sort them by
        // name. Text that is not JSON throws and so fails the test.
        return nlohmann::ordered_json::parse(Quor::Tools::EncryptHelper::Decrypt(ReadFile(path)));
    }
    static void WriteSavedJson(const std::string& path, const nlohmann::ordered_json& json) {
        WriteFile(path, Quor::Tools::EncryptHelper::Encrypt(json.dump()));
    }
    static std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
        std::vector<std::string> keys;
        for (const auto& item : object.items()) keys.push_back(item.key());
        return keys;
    }
    static std::string PathOf(const std::string& fileName) {
        return engine::Paths::Join(Quor::Config_Base::FolderPath(), fileName);
    }

    Journal journal;
    std::vector<std::string> toasts;
    LocalDateTime now = Local(2024, 5, 10, 12);
    int shopRenewals = 0;

  private:
    std::optional<std::string> m_oldTz;
};

}  // namespace statustest
