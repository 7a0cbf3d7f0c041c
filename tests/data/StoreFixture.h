// Test fixture for the save-store holder and deferred saving: a game root on an engine whose frames last
// exactly 0.125 s (so 0.5 s is four frames, with no rounding), a scratch save folder, and small stores that
// record their loads and writes in a shared journal.
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/stores/ConfigHelper.h"
#include "data/stores/ConfigJson.h"
#include "data/stores/Config_Base.h"
#include "engine/core/Engine.h"
#include "engine/core/Paths.h"
#include "foundation/game/AudioHandler.h"
#include "foundation/game/CasualPointHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"
#include "foundation/game/ServiceFactory.h"
#include "foundation/game/TimeHandler.h"
#include "foundation/services/CameraHandler.h"
#include "tests/foundation/game/GameFixture.h"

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

// A game-root service whose set-up does nothing: these tests need the root's ticks and saving, not its scene
// content (canvases, music, clock).
template <class Service>
class Quiet : public Service {
  public:
    void Initial() override {}
};

class StoreTest : public foundationtest::GameTest {
  protected:
    static constexpr double kFrame = 0.125;

    void SetUp() override {
        foundationtest::GameTest::SetUp();
        MakeEngine();
        engine::Paths::SetPersistentDataPath(DataFolder());
        ASSERT_EQ(Quor::Config_Base::FolderPath(), DataFolder() + "/config");
        std::filesystem::remove_all(Quor::Config_Base::FolderPath());
        Quor::Config_Base::SetToastSink([this](const std::string& text) { toasts.push_back(text); });
        QuietService<Quor::RootHandler>();
        QuietService<Quor::AudioHandler>();
        QuietService<Quor::TimeHandler>();
        QuietService<Quor::CasualPointHandler>();
        QuietService<Quor::CameraHandler>();
    }
    void TearDown() override {
        foundationtest::GameTest::TearDown();
        Quor::ServiceFactory<Quor::RootHandler>::Install({});
        Quor::ServiceFactory<Quor::AudioHandler>::Install({});
        Quor::ServiceFactory<Quor::TimeHandler>::Install({});
        Quor::ServiceFactory<Quor::CasualPointHandler>::Install({});
        Quor::ServiceFactory<Quor::CameraHandler>::Install({});
        Quor::ConfigHelper::Reset();
        Quor::Config_Base::SetToastSink({});
    }

    // A fresh engine of 0.125 s frames, on which no tutorial battle starts unless a test starts one.
    void MakeEngine() {
        engine::EngineOptions o;
        o.backend = engine::BackendKind::Null;
        o.fixedStep = true;
        o.fixedDeltaTime = kFrame;
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>(o);
        Quor::GameManager::SetTutorialCompleteQuery([] { return true; });
    }
    // The next run of the game: a new engine and an empty store holder; the save folder stays.
    void Restart() {
        foundationtest::GameTest::TearDown();
        Quor::ConfigHelper::Reset();
        MakeEngine();
    }

    template <class Service>
    static void QuietService() {
        Quor::ServiceFactory<Service>::Install(
            [] { return std::unique_ptr<Service>(std::make_unique<Quiet<Service>>()); });
    }

    static std::string DataFolder() {
        const char* tmp = std::getenv("QUOR_TEST_TMP");
        std::filesystem::path base =
            tmp && *tmp ? std::filesystem::path(tmp) : std::filesystem::temp_directory_path() / "quor-test";
        // One folder per test process: ctest runs test cases side by side.
        return (base / ("data-store-" + std::to_string(::getpid()))).string();
    }
    static bool FileExists(const std::string& fileName) {
        return std::filesystem::exists(Quor::Config_Base::FolderPath() + "/" + fileName);
    }

    std::vector<std::string> toasts;
};

}  // namespace datatest
