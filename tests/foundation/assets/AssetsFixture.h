// Test fixture for asset access and the data registries: a fresh engine, a package "Default" written to a
// scratch folder, small data classes registered in the test's own type registry, and the static state put
// back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Paths.h"
#include "engine/core/Routine.h"
#include "foundation/assets/AssetsHelper.h"
#include "foundation/assets/BundleHelper.h"
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/engine/PackageBuilder.h"

namespace foundationtest {

// A skill-like record keyed by the number in its asset name.
class Fixture_Skill : public engine::DataAsset {
  public:
    int m_power = 0;
    void Read(engine::JsonReader& r) override { r.Field("m_power", m_power); }
    std::int64_t Id() const { return std::stoll(name()); }
};

// A kind derived from the skill record, to show that registries take subclasses of their class.
class Fixture_Skill_Halo : public Fixture_Skill {};

// An actor-like record, listed in manifest order or keyed by its name.
class Fixture_Actor : public engine::DataAsset {
  public:
    std::string m_title;
    void Read(engine::JsonReader& r) override { r.Field("m_title", m_title); }
};

// An item-like record keyed by its type code.
class Fixture_Item : public engine::DataAsset {
  public:
    int m_type = 0;
    void Read(engine::JsonReader& r) override { r.Field("m_type", m_type); }
};

class AssetsTest : public quor::test::EngineTest {
  protected:
    void SetUp() override {
        quor::test::EngineTest::SetUp();
        previousRoot_ = engine::Paths::assetRoot();
        registry_.Register<Fixture_Skill>("Fixture_Skill");
        registry_.Register<Fixture_Skill_Halo>("Fixture_Skill_Halo");
        registry_.Register<Fixture_Actor>("Fixture_Actor");
        registry_.Register<Fixture_Item>("Fixture_Item");
    }
    void TearDown() override {
        // Routines still waiting go with the engine before the registries they fill.
        quor::test::EngineTest::TearDown();
        Quor::AssetsHelper::Reset();
        Quor::BundleHelper::Shutdown();
        engine::Paths::SetAssetRoot(previousRoot_);
    }

    // Writes the manifest and initialises the package "Default" from it through BundleHelper.
    void Open() {
        builder_.WriteManifest();
        engine::Paths::SetAssetRoot(builder_.folder().parent_path().string());
        RunToEnd(Quor::BundleHelper::Initialize(Quor::BundleHelper::BundleMode::离线));
        ASSERT_NE(Quor::BundleHelper::DefaultPackage(), nullptr);
        Quor::BundleHelper::DefaultPackage()->SetTypeRegistry(registry_);
    }

    static nlohmann::json Record(const char* type, const char* field, nlohmann::json value) {
        return {{"$type", type}, {field, std::move(value)}};
    }

    // Starts the routine as a task and runs frames until it is done; its error, if any, reaches the caller.
    void RunToEnd(engine::Routine routine, int maxFrames = 30) {
        engine::TaskHandle task = engine_->routines().StartTask(std::move(routine));
        for (int i = 0; i < maxFrames && !task.IsDone(); ++i) Frames(1);
        ASSERT_TRUE(task.IsDone()) << "the routine did not finish within " << maxFrames << " frames";
        task.Check();
    }

    // Frames until the task is done (at most maxFrames); how many it took.
    int FramesUntilDone(const engine::TaskHandle& task, int maxFrames = 30) {
        int frames = 0;
        while (!task.IsDone() && frames < maxFrames) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    quor::test::PackageBuilder builder_;
    engine::TypeRegistry registry_;
    std::string previousRoot_;
};

}  // namespace foundationtest
