// A fresh engine on the null backend (silent audio) with its own scratch data folder, for the audio,
// store, gallery and web tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Paths.h"
#include "tests/engine/core/EngineFixture.h"

namespace mediatest {

// A scratch folder named after the running test, emptied first.
inline std::string ScratchFolder(const std::string& leaf = {}) {
    const char* base = std::getenv("QUOR_TEST_TMP");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string dir = std::string(base ? base : "/tmp") + "/media-" + info->test_suite_name() + "-" +
                      info->name() + "-" + std::to_string(::getpid()) + (leaf.empty() ? "" : "-" + leaf);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class MediaTest : public enginetest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousData_ = engine::Paths::persistentDataPath();
        data_ = ScratchFolder("data");
        engine::Paths::SetPersistentDataPath(data_);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Paths::SetPersistentDataPath(previousData_);
    }
    const std::string& dataFolder() const { return data_; }

  private:
    std::string data_;
    std::string previousData_;
};

}  // namespace mediatest
