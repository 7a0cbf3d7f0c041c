// A fresh engine on the null backend (silent audio) with its own scratch data folder, for the audio,
// store, gallery and web tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Paths.h"
#include "tests/support/Scratch.h"
#include "tests/support/engine/EngineFixture.h"

namespace mediatest {

// A scratch folder named after the running test and `leaf`, emptied first; folders of other leaves stay.
inline std::string ScratchFolder(const std::string& leaf = {}) {
    const std::string name = quor::test::TestCaseFileName() + (leaf.empty() ? "" : "-" + leaf);
    return quor::test::EmptyScratchFolder(std::filesystem::path("media") / name).string();
}

class MediaTest : public quor::test::EngineTest {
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
