// Test fixture for the save-store holder and deferred saving: a game root on an engine whose frames last
// exactly 0.125 s (so 0.5 s is four frames, with no rounding) that loads the stores through the data layer's
// FoundationToData, a scratch save folder, and small stores that record their loads and writes in a shared
// journal.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/seams/FoundationToDataImpl.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/ConfigJson.h"
#include "data/stores/Config_Base.h"
#include "engine/core/Engine.h"
#include "engine/core/Paths.h"
#include "foundation/game/ConfigSaveHandler.h"
#include "tests/support/Scratch.h"
#include "tests/support/data/SeamFakes.h"
#include "tests/support/foundation/GameFixture.h"
#include "tests/support/foundation/QuietServices.h"

namespace datatest {

using Journal = std::vector<std::string>;

// A store with one saved value, a file name of its own and switches to mark itself or fail.
class Store_Probe : public Quor::Config_Base {
  public:
    Store_Probe() = default;
    Store_Probe(std::string fileName, Journal* journal)
        : m_fileName(std::move(fileName)), m_journal(journal) {}

    std::int32_t m_value = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("m_value", m_value);
    }

    std::string FileName() const override { return m_fileName; }
    void Save() override {
        if (m_failSave) throw std::runtime_error("disk full while writing " + m_fileName);
        SerializeObject(*this);
        ++saves;
        if (m_journal) m_journal->push_back("save " + m_fileName);
    }
    void Load() override {
        if (m_journal) {
            const bool published = PublishedSelf();
            m_journal->push_back("load " + m_fileName + (published ? " (published)" : " (not published)"));
        }
        LoadFromFile<Store_Probe>(m_fileName + " load failed!",
                                  [this](Store_Probe& file) { SetValue(file.m_value); });
    }

    // A setter of play: changes the value and marks the store.
    void SetValue(std::int32_t value) {
        m_value = value;
        MarkChanged();
    }

    int saves = 0;
    bool m_failSave = false;
    bool m_markOnDefaults = true;
    // Where ConfigHelper should publish this store (checked when Load starts).
    Quor::ConfigHelper::Store m_place = Quor::ConfigHelper::Store::System;

  protected:
    // Defaults set through the setter mark the store, as the status store's do.
    void InitialDatas() override {
        if (m_markOnDefaults) {
            SetValue(7);
        } else {
            m_value = 7;
        }
    }

  private:
    bool PublishedSelf() const { return Quor::ConfigHelper::Get(m_place) == this; }

    std::string m_fileName = "probe.cfg";
    Journal* m_journal = nullptr;
};

// The data layer's side of FoundationToData, with the tutorial done: no tutorial battle starts unless a test
// starts one.
class TutorialDone final : public Quor::FoundationToDataImpl {
  public:
    bool TutorialComplete() override { return true; }
};

class StoreTest : public quor::test::GameTest {
  protected:
    static constexpr double kFrame = 0.125;

    void SetUp() override {
        quor::test::GameTest::SetUp();
        MakeEngine();
        engine::Paths::SetPersistentDataPath(DataFolder());
        ASSERT_EQ(Quor::Config_Base::FolderPath(), DataFolder() + "/config");
        std::filesystem::remove_all(Quor::Config_Base::FolderPath());
        quor::test::MakeQuiet(services.rootHandler);
        quor::test::MakeQuiet(services.audioHandler);
        quor::test::MakeQuiet(services.timeHandler);
        quor::test::MakeQuiet(services.casualPointHandler);
    }
    void TearDown() override {
        quor::test::GameTest::TearDown();
        Quor::ConfigHelper::Reset();
    }

    // A fresh engine of 0.125 s frames.
    void MakeEngine() {
        engine::EngineOptions o;
        o.backend = engine::BackendKind::Null;
        o.fixedStep = true;
        o.fixedDeltaTime = kFrame;
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>(o);
    }
    // The next run of the game: a new engine and an empty store holder; the save folder stays.
    void Restart() {
        quor::test::GameTest::TearDown();
        Quor::ConfigHelper::Reset();
        MakeEngine();
    }

    // One folder per test process: ctest runs test cases side by side.
    static std::string DataFolder() { return quor::test::ScratchFolder("data-store"); }
    // Whether the save file is there once the background writer is done with what it was handed.
    static bool FileExists(const std::string& fileName) {
        Quor::SaveFileWriter::Flush();
        return std::filesystem::exists(Quor::Config_Base::FolderPath() + "/" + fileName);
    }

    TutorialDone data;
    Quor::ScopedSeam<Quor::FoundationToData> useData{&data};
    quor::test::DataSeams dataSeams;
    std::vector<std::string>& toasts = dataSeams.ui.toasts;
};

}  // namespace datatest
