// Test fixture for the status and settings stores: a scratch save folder, the fakes of the data layer's
// later layers (toasts recorded), marks and the game-wide events the status store raises in one journal, a
// controlled local clock, and a known audio record.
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

#include "data/records/Data_Config_Audio.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Base.h"
#include "data/stores/Config_LocalData.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "foundation/game/AudioHandler.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/TimeHandler.h"
#include "foundation/tools/EncryptHelper.h"
#include "tests/support/data/SeamFakes.h"
#include "tests/support/foundation/GameFixture.h"
#include "tests/support/foundation/LocalTime.h"
#include "tests/support/foundation/QuietServices.h"
#include "tests/support/foundation/SaveTextTool.h"

namespace quor::test {

using Journal = std::vector<std::string>;

class StatusTest : public GameTest {
  protected:
    static constexpr float kConfiguredBgm = 0.6f;
    static constexpr float kConfiguredBgs = 0.4f;

    static const std::string& DataFolder() {
        static const std::string folder = ScratchFolder("data-status");
        return folder;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(DataFolder()); }

    void SetUp() override {
        GameTest::SetUp();
        engine::Paths::SetPersistentDataPath(DataFolder());
        ASSERT_EQ(Quor::Config_Base::FolderPath(), DataFolder() + "/config");
        std::filesystem::remove_all(Quor::Config_Base::FolderPath());
        engine::Log::SetEchoToStderr(false);

        const char* tz = std::getenv("TZ");
        m_oldTz = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "UTC0", 1);
        tzset();
        Quor::TimeHandler::SetLocalClock([this] { return now; });
        seams.data.tutorialComplete = true;
        MakeQuiet(services.audioHandler);

        auto audio = std::make_shared<Quor::Data::Data_Config_Audio>();
        audio->m_volume_bgm = kConfiguredBgm;
        audio->m_volume_bgs = kConfiguredBgs;
        Quor::Data::Data_Config_Audio::SetInstance(audio);
    }
    void TearDown() override {
        Quor::ConfigHelper::Reset();
        Quor::TimeHandler::SetLocalClock({});
        Quor::Data::Data_Config_Audio::ResetInstance();
        GameTest::TearDown();
        if (m_oldTz) {
            setenv("TZ", m_oldTz->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    // A woken game root whose status events are written into the journal.
    Quor::GameManager* MakeListenedGameRoot() {
        Quor::GameManager* root = MakeGameRoot();
        ListenToStatusEvents();
        return root;
    }
    void ListenToStatusEvents() {
        Quor::EventHandler& events = Quor::GameManager::EventHandler();
        auto note = [this](const char* name) { return [this, name] { journal.push_back(name); }; };
        events._onValueChanged_maxStageLevel.AddListener_Persistent(note("maxStageLevel"));
        events._onValueChanged_exp.AddListener_Persistent(note("exp"));
        events._onValueChanged_gold.AddListener_Persistent(note("gold"));
        events._onValueChanged_diamond.AddListener_Persistent(note("diamond"));
        events._onValueChanged_questScope.AddListener_Persistent(note("questScope"));
        events._onValueChanged_casualPoint.AddListener_Persistent(note("casualPoint"));
        events._onEvent_quest_getMaterial.AddListener_Persistent(
            [this](std::int32_t type, std::int64_t amount) {
                journal.push_back("material " + std::to_string(type) + " " + std::to_string(amount));
            });
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void WriteFile(const std::string& path, const std::string& content) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    }
    // The JSON text inside a save file, and a save file holding a given JSON text.
    static nlohmann::ordered_json ReadSavedJson(const std::string& path) {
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
    DataSeams dataSeams;
    std::vector<std::string>& toasts = dataSeams.ui.toasts;
    MarkRecorder marks{[this](Quor::Config_Base*) { journal.push_back("mark"); }};
    LocalDateTime now = Local(2024, 5, 10, 12);
    // The shop renewals of the clock (the fake save layer counts them).
    int& shopRenewals = seams.data.shopRenewals;

  private:
    std::optional<std::string> m_oldTz;
};

}  // namespace quor::test
