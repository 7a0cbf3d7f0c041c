// The actor layer's asset registries as the start-up fills them from a package: the elite traits, any
// trait kind tagged "精英特性", in manifest order.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "actor/records/ActorSetup.h"
#include "actor/records/Data_Characteristic_Base.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "foundation/assets/AssetsHelper.h"
#include "foundation/assets/BundleHelper.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

using Json = nlohmann::json;

// A concrete trait kind: the trait base is abstract and the package may hold any kind under the tag.
class FixtureTrait : public Quor::Data_Characteristic_Base {};

// A package of the test's own records opened as the start-up opens "Default", with the registries filled.
class RegistryTest : public actortest::ActorTest {
  protected:
    // The base fixture goes first because the helpers below use its engine_. The type registry and
    // the asset root are both process-wide, so the old root is kept for TearDown.
    void SetUp() override {
        ActorTest::SetUp();
        engine::TypeRegistry::Global().Register<FixtureTrait>("FixtureTrait");
        previousRoot_ = engine::Paths::assetRoot();
    }
    // Loaded assets are dropped before the base fixture goes, and the root is put back last, so
    // the next test does not look inside this package.
    void TearDown() override {
        Quor::AssetsHelper::Reset();
        ActorTest::TearDown();
        engine::Paths::SetAssetRoot(previousRoot_);
    }

    // "$type" has to equal the name given to Register in SetUp, since that is how the loader picks
    // the class to build.
    static Json Trait(const char* name) { return {{"$type", "FixtureTrait"}, {"m_name", name}}; }

    // Call it after the last Data(), because the manifest is written here. Registries must be
    // registered before AssetsHelper::Initial(), which does the filling.
    void StartUp() {
        builder_.WriteManifest();
        // The root is the folder that holds the package, not the package itself.
        engine::Paths::SetAssetRoot(builder_.folder().parent_path().string());
        Run(Quor::BundleHelper::Initialize(Quor::BundleHelper::BundleMode::离线));
        Quor::ActorSetup::RegisterAssetRegistries();
        Run(Quor::AssetsHelper::Initial());
        for (int i = 0; i < 30 && !Quor::AssetsHelper::BackgroundLoad().IsDone(); ++i) engine_->Frame();
        ASSERT_TRUE(Quor::AssetsHelper::BackgroundLoad().IsDone());
    }
    // Drives a routine by running frames. The limit of 30 turns one that hangs into a failed
    // assertion instead of an endless loop.
    void Run(engine::Routine routine) {
        engine::TaskHandle task = engine_->routines().StartTask(std::move(routine));
        for (int i = 0; i < 30 && !task.IsDone(); ++i) engine_->Frame();
        ASSERT_TRUE(task.IsDone());
        task.Check();
    }

    quor::test::PackageBuilder builder_;

  private:
    std::string previousRoot_;
};

// The ids are added out of numeric order, 30002, 30001, 30005, so a list sorted by id would fail.
// The untagged 30009 sits between them to show that filtering does not disturb the order.
TEST_F(RegistryTest, TheEliteTraitsAreTheTaggedTraitsInManifestOrder) {
    builder_.Data("30002", Trait("狂暴"), {"精英特性"})
        .Data("30009", Trait("未标记"))
        .Data("30001", Trait("坚韧"), {"精英特性"})
        .Data("30005", Trait("迅捷"), {"精英特性"});
    StartUp();

    const auto* elites = Quor::ActorSetup::m_list_allCharacteristicElite();
    ASSERT_NE(elites, nullptr);
    std::vector<std::string> names;
    std::vector<std::int32_t> ids;
    for (const auto& trait : *elites) {
        ASSERT_NE(trait, nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<FixtureTrait>(trait), nullptr) << "the trait's own kind";
        names.push_back(trait->m_name);
        ids.push_back(trait->ID());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"狂暴", "坚韧", "迅捷"})) << "the untagged trait left out";
    EXPECT_EQ(ids, (std::vector<std::int32_t>{30002, 30001, 30005}));
}

// Separates two results a caller must tell apart: a null pointer when no registry exists, and an
// empty list when one exists but nothing carries the tag.
TEST_F(RegistryTest, TheEliteTraitsAreEmptyWithoutTaggedTraitsAndAbsentBeforeRegistration) {
    Quor::AssetsHelper::Reset();
    EXPECT_EQ(Quor::ActorSetup::m_list_allCharacteristicElite(), nullptr) << "not registered";
    builder_.Data("30009", Trait("未标记"));
    StartUp();
    const auto* elites = Quor::ActorSetup::m_list_allCharacteristicElite();
    ASSERT_NE(elites, nullptr);
    EXPECT_TRUE(elites->empty());
}

}  // namespace
