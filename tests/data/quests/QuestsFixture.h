// Test fixture for the build-page and bounty-quest stores: a scratch save folder, recorded toasts and marks,
// and the file's plain JSON text.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "data/stores/Config_Base.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "foundation/tools/EncryptHelper.h"

namespace queststest {

class StoreFileTest : public ::testing::Test {
  protected:
    static const std::string& DataFolder() {
        static const std::string folder = [] {
            const char* base = std::getenv("QUOR_TEST_TMP");
            std::string dir =
                std::string(base ? base : "/tmp") + "/data-quests-" + std::to_string(::getpid());
            std::filesystem::create_directories(dir);
            return dir;
        }();
        return folder;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(DataFolder()); }

    void SetUp() override {
        engine::Paths::SetPersistentDataPath(DataFolder());
        ASSERT_EQ(Quor::Config_Base::FolderPath(), DataFolder() + "/config");
        std::filesystem::remove_all(Quor::Config_Base::FolderPath());
        Quor::Config_Base::SetToastSink([this](const std::string& text) { toasts.push_back(text); });
        Quor::Config_Base::SetChangedSink([this](Quor::Config_Base&) { ++marks; });
        engine::Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        Quor::Config_Base::SetToastSink({});
        Quor::Config_Base::SetChangedSink({});
    }

    // The plain JSON held by a store's file.
    static nlohmann::ordered_json ReadJson(const Quor::Config_Base& store) {
        std::ifstream in(store.FilePath(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return nlohmann::ordered_json::parse(Quor::Tools::EncryptHelper::Decrypt(s.str()));
    }
    // Writes `json` (any text) as the store's encoded file.
    static void WriteText(const Quor::Config_Base& store, const std::string& text) {
        std::filesystem::create_directories(Quor::Config_Base::FolderPath());
        std::ofstream out(store.FilePath(), std::ios::binary | std::ios::trunc);
        out << Quor::Tools::EncryptHelper::Encrypt(text);
    }
    static std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
        std::vector<std::string> keys;
        for (const auto& item : object.items()) keys.push_back(item.key());
        return keys;
    }

    std::vector<std::string> toasts;
    int marks = 0;
};

}  // namespace queststest
