// The asset wrapper: creating the package "Default", one held handle per location across every load path,
// typed loads and their errors, tag loads in manifest order, instances, unloading and scene loading.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/foundation/assets/AssetsFixture.h"

namespace foundationtest {
namespace {

using engine::AssetError;
using Quor::BundleHelper;

// The tests describe the package through builder_ first, then call Open(), and only then use the
// wrapper; entries added after Open() would come too late for the manifest it reads.
class BundleHelperTest : public AssetsTest {
  protected:
    // Three skills, an actor between them, a text and a broken record; the skills carry the tag "技能".
    void AddRecords() {
        // The actor and the broken record carry the tag too, so a tag load meets five entries in
        // the order written here: 1001, Actor_A, 1002, Broken, 1003. Readme has no tag. The
        // LoadAll tests rely on this order and on the count of 5, so moving or adding a tagged
        // entry changes their expected values.
        builder_.Data("1001", Record("Fixture_Skill", "m_power", 1), {"技能"})
            .Data("Actor_A", Record("Fixture_Actor", "m_title", "甲"), {"技能"})
            .Data("1002", Record("Fixture_Skill_Halo", "m_power", 2), {"技能"})
            .Entry("Broken", "data", "data/Broken.json", {"技能"}, "{ not json")
            .Data("1003", Record("Fixture_Skill", "m_power", 3), {"技能"})
            .Entry("Readme", "text", "res/readme.txt", {}, "说明");
    }
    // Records the objects the package's instantiator builds.
    void InstallInstantiator() {
        // The instantiator belongs to the package, so this must run after Open(); before that
        // DefaultPackage() has no package to give.
        BundleHelper::DefaultPackage()->SetInstantiator(
            [this](const engine::TemplateAsset& tmpl, bool active) {
                // Counting here lets a test tell a refused or still waiting instantiation (count
                // unchanged) from one that really built an object.
                ++instantiated_;
                // The object takes its name from the template's JSON, so a test can recognise
                // which template was built; a template without "name" gives "?".
                engine::GameObject* object =
                    engine::GameObject::Create(tmpl.tree().value("name", std::string("?")));
                object->SetActive(active);
                return object;
            });
    }

    // GoogleTest builds a new fixture object for each test, so the count starts at 0 every time.
    int instantiated_ = 0;
};

// ---- Package set-up ----

TEST_F(BundleHelperTest, InitializeCreatesDefaultAndMakesItTheEnginesDefaultPackage) {
    AddRecords();
    Open();
    // The wrapper and the engine must agree on one package object, because engine code that asks
    // for the default package has to see the same cache as the wrapper.
    EXPECT_EQ(engine::AssetPackage::Default(), BundleHelper::DefaultPackage());
    EXPECT_EQ(BundleHelper::GetPackage("Default"), BundleHelper::DefaultPackage());
    EXPECT_EQ(BundleHelper::bundleMode(), BundleHelper::BundleMode::离线);
    // The records end at 1003, so 1004 is a location the manifest does not know. The check answers
    // without taking a handle, as the count of 0 below shows.
    EXPECT_TRUE(BundleHelper::Check_LocationValid("1001"));
    EXPECT_FALSE(BundleHelper::Check_LocationValid("1004"));
    EXPECT_EQ(BundleHelper::heldHandleCount(), 0) << "initialising loads nothing";

    quor::test::QuietLog quiet;
    // The error is a logic_error and not an AssetError: creating the package twice is a mistake of
    // the caller, not a problem with the asset data.
    EXPECT_THROW(RunToEnd(BundleHelper::CreatePackage("Default")), std::logic_error)
        << "a second package under the same name would orphan the held handles";
}

TEST_F(BundleHelperTest, APackageThatCannotBeInitialisedFailsInitializeAndIsNotRegistered) {
    quor::test::QuietLog quiet;
    // The text is not valid JSON, so reading the manifest fails. This test does without Open() and
    // therefore sets the asset root itself, to the folder above the package folder.
    builder_.WriteRawManifest("{ this is no manifest");
    engine::Paths::SetAssetRoot(builder_.folder().parent_path().string());
    EXPECT_THROW(RunToEnd(BundleHelper::Initialize(BundleHelper::BundleMode::离线)), AssetError);
    // After the failure neither the wrapper nor the engine may know the package, otherwise later
    // loads would run against one that was only half set up.
    EXPECT_EQ(BundleHelper::DefaultPackage(), nullptr);
    EXPECT_EQ(engine::AssetPackage::Default(), nullptr);
    EXPECT_FALSE(BundleHelper::Check_LocationValid("1001"));
    // Without a package the location check simply answers false, while a load throws logic_error.
    // Callers can therefore probe a location before set-up but cannot load from it.
    EXPECT_THROW(BundleHelper::Load_Sync<Fixture_Skill>("1001"), std::logic_error);
}

// ---- One handle per location ----

TEST_F(BundleHelperTest, SyncThenAsyncLoadsOfALocationShareOneHandle) {
    AddRecords();
    Open();
    std::shared_ptr<Fixture_Skill> first = BundleHelper::Load_Sync<Fixture_Skill>("1001");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_power, 1);
    // The handle is kept here so that the later comparison can show the second load did not
    // replace it.
    std::shared_ptr<engine::AssetHandle> handle = BundleHelper::HeldHandle("1001");
    ASSERT_NE(handle, nullptr);

    std::shared_ptr<Fixture_Skill> second;
    // The result pointer is a parameter because a coroutine copies its parameters into its own
    // frame. A capture would stay in the lambda object, a temporary that the routine must not
    // outlive.
    RunToEnd([](std::shared_ptr<Fixture_Skill>* out) -> engine::Routine {
        *out = co_await BundleHelper::Load_Async<Fixture_Skill>("1001");
    }(&second));
    EXPECT_EQ(second, first);
    EXPECT_EQ(BundleHelper::HeldHandle("1001"), handle);
    // The test itself owns a shared_ptr to the handle and the count is still 1, so refCount() is
    // the handle's own count and not the number of C++ owners.
    EXPECT_EQ(handle->refCount(), 1) << "the held handle is taken once, however often the location is loaded";
    EXPECT_EQ(BundleHelper::heldHandleCount(), 1);
}

TEST_F(BundleHelperTest, ASyncLoadWhileTheAsyncLoadIsPendingFinishesItAndGetsTheAsset) {
    AddRecords();
    Open();
    // The awaiter is kept in a variable and driven by hand instead of with co_await, so the test
    // can look at it between the two loads. The call has already started the load.
    BundleHelper::LoadAwaiter<Fixture_Skill> pending = BundleHelper::Load_Async<Fixture_Skill>("1002");
    ASSERT_FALSE(pending.await_ready()) << "an asynchronous load finishes in a later frame";

    std::shared_ptr<Fixture_Skill> now = BundleHelper::Load_Sync<Fixture_Skill>("1002");
    ASSERT_NE(now, nullptr) << "the synchronous caller must not get null from the unfinished shared handle";
    // Record 1002 is a Fixture_Skill_Halo, so this also reads it through its base class.
    EXPECT_EQ(now->m_power, 2);
    // No frame has run since the check above, so the pending load can only have been finished by
    // the synchronous call.
    EXPECT_TRUE(pending.await_ready());
    EXPECT_EQ(pending.await_resume(), now);
    EXPECT_EQ(pending.handle(), BundleHelper::HeldHandle("1002"));
    EXPECT_EQ(pending.handle()->refCount(), 1);
}

TEST_F(BundleHelperTest, ConcurrentAsyncLoadsOfALocationWaitOnTheSameHandle) {
    AddRecords();
    Open();
    std::vector<std::shared_ptr<Fixture_Skill>> got;
    auto load = [](std::vector<std::shared_ptr<Fixture_Skill>>* out) -> engine::Routine {
        out->push_back(co_await BundleHelper::Load_Async<Fixture_Skill>("1003"));
    };
    // StartTask runs the routine up to its first suspension, so both routines have asked for 1003
    // before any frame passes. The two checks that follow depend on this: one held handle with a
    // count of 1, although two loads are waiting.
    engine::TaskHandle a = engine_->routines().StartTask(load(&got));
    engine::TaskHandle b = engine_->routines().StartTask(load(&got));
    EXPECT_EQ(BundleHelper::heldHandleCount(), 1);
    EXPECT_EQ(BundleHelper::HeldHandle("1003")->refCount(), 1);
    FramesUntilDone(a);
    FramesUntilDone(b);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NE(got[0], nullptr);
    // Each routine pushes its own result, and equal pointers mean that one object was loaded and
    // shared.
    EXPECT_EQ(got[0], got[1]);
}

// ---- Typed loads and their failures ----

TEST_F(BundleHelperTest, TryLoadOfAnUnknownLocationIsFalseAndKeepsNothing) {
    AddRecords();
    Open();
    // The variable starts with an object on purpose: a failed TryLoad must clear it, or the caller
    // could go on with a stale asset.
    auto asset = std::make_shared<Fixture_Skill>();
    EXPECT_FALSE(BundleHelper::TryLoad_Sync<Fixture_Skill>("1999", asset));
    EXPECT_EQ(asset, nullptr);
    EXPECT_EQ(BundleHelper::heldHandleCount(), 0);
    EXPECT_EQ(BundleHelper::HeldHandle("1999"), nullptr);

    // The same variable is filled again here, which shows that an earlier miss leaves no trace for
    // later loads.
    EXPECT_TRUE(BundleHelper::TryLoad_Sync<Fixture_Skill>("1001", asset));
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->m_power, 1);
}

TEST_F(BundleHelperTest, AnUnknownLocationFailsTheOtherLoadsInsideThePackageAndKeepsNothing) {
    AddRecords();
    Open();
    EXPECT_THROW(BundleHelper::Load_Sync<Fixture_Skill>("1999"), AssetError);
    // No co_await is needed for the error: the asynchronous load checks the location in the call
    // itself and throws there.
    EXPECT_THROW(BundleHelper::Load_Async<Fixture_Skill>("1999"), AssetError);
    EXPECT_EQ(BundleHelper::heldHandleCount(), 0);
}

TEST_F(BundleHelperTest, AFailedLoadGivesNullAndTryLoadReportsIt) {
    AddRecords();
    Open();
    quor::test::QuietLog quiet;
    // Broken is listed in the manifest, so its location is valid and the failure comes from its
    // content. That case gives null, whereas an unknown location throws.
    EXPECT_EQ(BundleHelper::Load_Sync<Fixture_Skill>("Broken"), nullptr);
    std::shared_ptr<Fixture_Skill> asset;
    // The load above already left a handle for Broken, so TryLoad must look at the outcome of the
    // load and not just at whether a handle exists.
    EXPECT_FALSE(BundleHelper::TryLoad_Sync<Fixture_Skill>("Broken", asset))
        << "a location whose load failed is not reported as loaded";
    EXPECT_EQ(asset, nullptr);
    // A failed load keeps its handle, unlike an unknown location, so the status can still be asked
    // for afterwards.
    ASSERT_NE(BundleHelper::HeldHandle("Broken"), nullptr);
    EXPECT_EQ(BundleHelper::HeldHandle("Broken")->status(), engine::AssetStatus::Failed);
}

TEST_F(BundleHelperTest, AnAssetOfAnotherClassIsAnInvalidCastForEveryTypedLoad) {
    AddRecords();
    Open();
    quor::test::QuietLog quiet;
    // A plain try block is used because the error's content matters: it must name the location and
    // both the actual and the requested class.
    try {
        BundleHelper::Load_Sync<Fixture_Skill>("Actor_A");
        FAIL() << "no error";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.subject(), "Actor_A");
        EXPECT_NE(std::string(e.what()).find("Fixture_Actor"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Fixture_Skill"), std::string::npos) << e.what();
    }
    std::shared_ptr<Fixture_Skill> asset;
    // TryLoad answers false for an unknown location or a failed load, but a wrong class still
    // throws, since asking for the wrong type is an error in the calling code.
    EXPECT_THROW(BundleHelper::TryLoad_Sync<Fixture_Skill>("Readme", asset), AssetError);
    EXPECT_THROW(
        RunToEnd([]() -> engine::Routine { co_await BundleHelper::Load_Async<Fixture_Skill>("Actor_A"); }()),
        AssetError);
    // A base class and the asset's own subclass are fine.
    EXPECT_NE(BundleHelper::Load_Sync<Fixture_Skill>("1002"), nullptr);
    // 1002 was recorded as Fixture_Skill_Halo, so the typed load accepts the exact class as well
    // as the base class in the line before.
    EXPECT_NE(BundleHelper::Load_Sync<Fixture_Skill_Halo>("1002"), nullptr);
    // The failed cast of Readme above does not spoil its handle; asked for with the right class,
    // it still gives the asset.
    EXPECT_NE(BundleHelper::Load_Sync<engine::TextAsset>("Readme"), nullptr);
}

// ---- Tags ----

TEST_F(BundleHelperTest, LoadAllSyncGivesOneElementPerAssetInManifestOrderWithNullForMisfits) {
    AddRecords();
    Open();
    quor::test::QuietLog quiet;
    // The result keeps a place for each tagged asset, so a misfit becomes null instead of being
    // left out. Actor_A, which throws in a single typed load, is null at index 1 here.
    std::vector<std::shared_ptr<Fixture_Skill>> all = BundleHelper::LoadAll_Sync<Fixture_Skill>("技能");
    ASSERT_EQ(all.size(), 5u);
    ASSERT_NE(all[0], nullptr);
    EXPECT_EQ(all[0]->name(), "1001");
    EXPECT_EQ(all[1], nullptr) << "the actor is not a skill";
    ASSERT_NE(all[2], nullptr);
    EXPECT_EQ(all[2]->name(), "1002");
    EXPECT_EQ(all[3], nullptr) << "the broken record";
    ASSERT_NE(all[4], nullptr);
    EXPECT_EQ(all[4]->name(), "1003");
    EXPECT_EQ(BundleHelper::heldHandleCount(), 5) << "every asset of the tag goes through the handle cache";
    // A tag that no entry carries is not an error and gives an empty list.
    EXPECT_TRUE(BundleHelper::LoadAll_Sync<Fixture_Skill>("没有的标签").empty());
}

TEST_F(BundleHelperTest, LoadAllAsyncCallsBackOneAssetAfterAnotherInManifestOrder) {
    AddRecords();
    Open();
    quor::test::QuietLog quiet;
    // 1001 is held and loaded already: its callback comes without waiting for a frame.
    BundleHelper::Load_Sync<Fixture_Skill>("1001");
    std::vector<std::string> calls;
    // The callback captures calls by reference, so the list has to live until the task has ended;
    // FramesUntilDone below makes sure of that.
    engine::TaskHandle task = engine_->routines().StartTask(BundleHelper::LoadAll_Async<Fixture_Skill>(
        "技能",
        [&calls](std::shared_ptr<Fixture_Skill> skill) { calls.push_back(skill ? skill->name() : "null"); }));
    EXPECT_EQ(calls, std::vector<std::string>{"1001"});
    // The two handles are 1001, loaded beforehand, and Actor_A, whose load has just begun. If all
    // loads started at once the count would be 5 already.
    EXPECT_EQ(BundleHelper::heldHandleCount(), 2)
        << "the next asset's load starts only after the previous callback";
    const int frames = FramesUntilDone(task);
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(calls, (std::vector<std::string>{"1001", "null", "1002", "null", "1003"}));
    // Actor_A, 1002, Broken and 1003 each need at least one frame. Parallel loading could finish
    // in fewer, so the lower bound is what proves the sequence.
    EXPECT_GE(frames, 4) << "the four unloaded assets are loaded one after another";
    EXPECT_EQ(BundleHelper::heldHandleCount(), 5);
}

TEST_F(BundleHelperTest, AnErrorInALoadAllCallbackEndsTheLoadAndReachesTheAwaiter) {
    AddRecords();
    Open();
    quor::test::QuietLog quiet;
    int calls = 0;
    EXPECT_THROW(
        RunToEnd(BundleHelper::LoadAll_Async<Fixture_Skill>("技能",
                                                            [&calls](std::shared_ptr<Fixture_Skill>) {
                                                                // The second callback is the one for Actor_A, which
                                                                // gets null. The count staying at 2 shows that 1002,
                                                                // Broken and 1003 are not called back after the
                                                                // throw.
                                                                if (++calls == 2)
                                                                    throw std::runtime_error("x");
                                                            })),
        std::runtime_error);
    EXPECT_EQ(calls, 2);
}

// ---- Instances ----

TEST_F(BundleHelperTest, InstantiatingATemplateTwiceTakesOneHandleAndBuildsTwoActiveObjects) {
    builder_.Entry("UH_Shop", "template", "ui/UH_Shop.json", {}, R"({"name": "UH_Shop"})");
    Open();
    InstallInstantiator();
    // No active flag is passed here or in the asynchronous call, and the objects are expected to
    // be active by default.
    engine::GameObject* a = BundleHelper::Instantiate_Sync("UH_Shop");
    std::shared_ptr<engine::AssetHandle> handle = BundleHelper::HeldHandle("UH_Shop");
    engine::GameObject* b = nullptr;
    RunToEnd([](engine::GameObject** out) -> engine::Routine {
        *out = co_await BundleHelper::Instantiate_Async("UH_Shop");
    }(&b));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(instantiated_, 2);
    EXPECT_EQ(BundleHelper::HeldHandle("UH_Shop"), handle);
    // Two objects were built from one template asset, so the handle count follows the location and
    // not the number of instances.
    EXPECT_EQ(handle->refCount(), 1);
}

TEST_F(BundleHelperTest, InstantiateAsyncOfANewLocationWaitsForItsLoad) {
    builder_.Entry("Slot_Goods", "template", "ui/Slot_Goods.json", {}, R"({"name": "Slot_Goods"})");
    Open();
    InstallInstantiator();
    // The awaiter is driven by hand to show both states: nothing is built while the template is
    // loading, and one frame later the object exists.
    BundleHelper::InstantiateAwaiter awaiter = BundleHelper::Instantiate_Async("Slot_Goods");
    EXPECT_FALSE(awaiter.done());
    EXPECT_EQ(instantiated_, 0);
    Frames(1);
    // This has to be an ASSERT, because the lines below take the result and that makes sense only
    // once the awaiter is done.
    ASSERT_TRUE(awaiter.done());
    ASSERT_NE(awaiter.await_resume(), nullptr);
    // Taking the result a second time returns the object already built; the count of 1 below would
    // otherwise be 2.
    EXPECT_EQ(awaiter.await_resume()->name(), "Slot_Goods");
    EXPECT_EQ(instantiated_, 1);
}

TEST_F(BundleHelperTest, InstantiatingSomethingThatIsNoTemplateIsRefusedBeforeAnyHandleIsTaken) {
    AddRecords();
    Open();
    InstallInstantiator();
    // 1001 is a data entry and Readme a text entry. The held count of 0 shows that the refusal
    // comes before loading, and the asynchronous form throws in the call as well.
    EXPECT_THROW(BundleHelper::Instantiate_Sync("1001"), AssetError);
    EXPECT_THROW(BundleHelper::Instantiate_Async("Readme"), AssetError);
    EXPECT_EQ(BundleHelper::heldHandleCount(), 0);
    EXPECT_EQ(instantiated_, 0);
}

// ---- Unloading ----

TEST_F(BundleHelperTest, UnloadGivesTheHandleBackAndDropsTheUnusedAsset) {
    AddRecords();
    Open();
    BundleHelper::Unload("1001");  // never loaded: nothing happens
    EXPECT_EQ(BundleHelper::heldHandleCount(), 0);

    // The shared_ptr returned by the load is gone at the end of this statement, so the weak_ptr
    // can show that nothing but the package kept the asset alive.
    std::weak_ptr<Fixture_Skill> first = BundleHelper::Load_Sync<Fixture_Skill>("1001");
    std::shared_ptr<engine::AssetHandle> handle = BundleHelper::HeldHandle("1001");
    BundleHelper::Unload("1001");
    EXPECT_EQ(BundleHelper::HeldHandle("1001"), nullptr);
    // The test still owns the handle object, so it can be asked after the unload; it must then
    // report that it no longer gives access to the asset.
    EXPECT_FALSE(handle->IsValid());
    EXPECT_FALSE(BundleHelper::DefaultPackage()->IsCached("1001"));
    EXPECT_TRUE(first.expired());

    std::shared_ptr<Fixture_Skill> again = BundleHelper::Load_Sync<Fixture_Skill>("1001");
    ASSERT_NE(again, nullptr);
    // Because the old handle object is still alive through this variable, the new one cannot reuse
    // its address, so different pointers really mean different handles.
    EXPECT_NE(BundleHelper::HeldHandle("1001"), handle) << "a later load takes a new handle";
}

TEST_F(BundleHelperTest, AnUnloadedAssetStillInUseStaysCachedUntilUnloadAllUnused) {
    AddRecords();
    Open();
    std::shared_ptr<Fixture_Skill> kept = BundleHelper::Load_Sync<Fixture_Skill>("1001");
    // The returned pointer is dropped at once, so from here on 1002 is kept by its held handle
    // alone, while 1001 is also kept by the test.
    BundleHelper::Load_Sync<Fixture_Skill>("1002");
    BundleHelper::Unload("1001");
    EXPECT_TRUE(BundleHelper::DefaultPackage()->IsCached("1001")) << "someone still holds it";
    // The return value is the number of assets dropped. It is 0 here because 1001 is in use and
    // 1002 has a handle, and 1 after the reset because only 1001 has become free.
    EXPECT_EQ(BundleHelper::UnloadAll_Unused(), 0);
    kept.reset();
    EXPECT_EQ(BundleHelper::UnloadAll_Unused(), 1);
    EXPECT_FALSE(BundleHelper::DefaultPackage()->IsCached("1001"));
    EXPECT_TRUE(BundleHelper::DefaultPackage()->IsCached("1002")) << "a held handle keeps its asset";
}

// ---- Scenes ----

TEST_F(BundleHelperTest, LoadSceneAsyncCompletesOnceTheSceneHasReplacedTheCurrentOne) {
    builder_.Entry("Game", "scene", "scenes/Game.json", {}, R"({"roots": ["GameManager"]})");
    Open();
    int built = 0;
    // The builder is set after Open() because it belongs to the package. It only counts, so the
    // scene's roots are not created in this test.
    BundleHelper::DefaultPackage()->SetSceneBuilder(
        [&built](const engine::SceneAsset&, engine::Scene&) { ++built; });
    RunToEnd(BundleHelper::LoadSceneAsync("Game"));
    EXPECT_EQ(built, 1);
    ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
    // The routine has ended by now, so code after an awaited scene load can rely on the new scene
    // being the active one.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Game");
}

TEST_F(BundleHelperTest, ASceneThatCannotBeLoadedFailsTheAwaitingRoutine) {
    builder_.Entry("Readme", "text", "res/readme.txt", {}, "说明");
    Open();
    quor::test::QuietLog quiet;
    // Readme exists but has the type text, while Nowhere is not in the manifest; both reach the
    // caller as an AssetError.
    EXPECT_THROW(RunToEnd(BundleHelper::LoadSceneAsync("Readme")), AssetError) << "not a scene";
    EXPECT_THROW(RunToEnd(BundleHelper::LoadSceneAsync("Nowhere")), AssetError) << "unknown location";
}

}  // namespace
}  // namespace foundationtest
