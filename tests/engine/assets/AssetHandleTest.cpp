// Load handles: one cached handle per location, asynchronous completion in Update, callbacks,
// release, and unloading of unused assets.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/AssetPackage.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/TextAsset.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

using quor::test::PackageBuilder;
using quor::test::QuietLog;

using engine::AssetError;
using engine::AssetHandle;
using engine::AssetStatus;
using engine::TextAsset;

// A data class whose only field refers to another asset (for the unload passes).
class Data_Link : public engine::DataAsset {
  public:
    // Filled from a location string in the JSON, such as "Tail". The asset behind it is reached by
    // calling Get with the package.
    engine::AssetRef<engine::DataAsset> m_next;
    void Read(engine::JsonReader& r) override { r.Field("m_next", m_next); }
};

// Members are destroyed in reverse order, so the package goes before the builder and the registry
// it was set up with.
class AssetHandleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The name has to equal the "$type" value in the entries below, which is how the data
        // loader finds the class.
        registry_.Register<Data_Link>("Data_Link");
        // The order of the entries matters: Tail has to stay ahead of Head for the unload-loop
        // test. Broken is declared as data but holds text that is not JSON, so its location is
        // known while its load fails.
        b_.Entry("A", "text", "a.txt", {}, "alpha")
            .Entry("B", "text", "b.txt", {}, "beta")
            .Entry("C", "text", "c.txt", {}, "gamma")
            .Entry("Broken", "data", "broken.json", {}, "{ not json")
            .Data("Tail", {{"$type", "Data_Link"}})
            .Data("Head", {{"$type", "Data_Link"}, {"m_next", "Tail"}});
        package_ = b_.Open();
        package_->SetTypeRegistry(registry_);
    }

    engine::TypeRegistry registry_;
    PackageBuilder b_;
    std::unique_ptr<engine::AssetPackage> package_;
};

TEST_F(AssetHandleTest, SyncAndAsyncShareOneHandlePerLocation) {
    auto sync = package_->LoadAssetSync("A");
    auto async = package_->LoadAssetAsync("A");
    auto again = package_->LoadAssetSync("A");
    EXPECT_EQ(sync.get(), async.get());
    EXPECT_EQ(sync.get(), again.get());
    // Each load call adds one to the count of the shared handle, whether it was synchronous or
    // not, so three loads need three releases.
    EXPECT_EQ(sync->refCount(), 3);
    EXPECT_EQ(package_->pendingCount(), 0) << "an already finished handle is not queued again";
    ASSERT_EQ(sync->status(), AssetStatus::Succeeded);
    EXPECT_EQ(sync->Get<TextAsset>()->text(), "alpha");
    EXPECT_EQ(sync->Get<TextAsset>()->location(), "A");
    EXPECT_NE(package_->LoadAssetSync("B").get(), sync.get());
}

// The requests go C, A, B while the manifest lists A, B, C. The expected order can therefore come
// neither from the manifest nor from sorting.
TEST_F(AssetHandleTest, AsyncLoadCompletesOnlyInUpdateInRequestOrder) {
    std::vector<std::string> order;
    auto c = package_->LoadAssetAsync("C");
    auto a = package_->LoadAssetAsync("A");
    auto b = package_->LoadAssetAsync("B");
    for (auto& h : {c, a, b}) h->Completed([&order](AssetHandle& done) { order.push_back(done.location()); });

    EXPECT_EQ(package_->pendingCount(), 3);
    EXPECT_EQ(a->status(), AssetStatus::Loading);
    EXPECT_FALSE(a->IsDone());
    EXPECT_EQ(a->asset(), nullptr);
    EXPECT_TRUE(order.empty());

    package_->Update();
    EXPECT_EQ(order, (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(package_->pendingCount(), 0);
    EXPECT_EQ(a->Get<TextAsset>()->text(), "alpha");

    // The queue is empty by now, so a second Update has nothing to finish and must not call the
    // callbacks again.
    package_->Update();
    EXPECT_EQ(order.size(), 3u) << "callbacks run once";
}

// There is no Update in this test: the callback has to run inside the Completed call itself, since
// a finished handle never passes through the queue again.
TEST_F(AssetHandleTest, CompletedOnAFinishedHandleRunsAtOnce) {
    auto h = package_->LoadAssetSync("A");
    int calls = 0;
    h->Completed([&](AssetHandle& done) {
        ++calls;
        EXPECT_EQ(done.status(), AssetStatus::Succeeded);
    });
    EXPECT_EQ(calls, 1);
}

TEST_F(AssetHandleTest, LoadsRequestedByACallbackFinishInTheNextUpdate) {
    std::shared_ptr<AssetHandle> second;
    // The returned handle is not kept by the test, yet its callback must still run, so the package
    // has to keep a pending handle alive by itself.
    package_->LoadAssetAsync("A")->Completed([&](AssetHandle&) { second = package_->LoadAssetAsync("B"); });
    package_->Update();
    ASSERT_NE(second, nullptr);
    // Update handles just the requests that were waiting when it began. A callback that keeps
    // asking for more assets therefore cannot hold one Update in an endless loop.
    EXPECT_EQ(second->status(), AssetStatus::Loading);
    package_->Update();
    EXPECT_EQ(second->status(), AssetStatus::Succeeded);
}

// The synchronous call completes the shared handle, runs the waiting callback and takes the handle
// out of the queue. If it stayed queued, the later Update could finish it again and calls would
// become 2.
TEST_F(AssetHandleTest, SyncLoadFinishesAPendingAsyncLoadAtOnce) {
    int calls = 0;
    auto async = package_->LoadAssetAsync("A");
    async->Completed([&](AssetHandle&) { ++calls; });
    auto sync = package_->LoadAssetSync("A");
    ASSERT_EQ(sync.get(), async.get());
    EXPECT_EQ(sync->status(), AssetStatus::Succeeded);
    ASSERT_NE(sync->Get<TextAsset>(), nullptr) << "the synchronous caller gets the asset, not null";
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(package_->pendingCount(), 0);
    package_->Update();
    EXPECT_EQ(calls, 1);
}

// A location missing from the manifest throws from the load call itself, in the asynchronous case
// too, so no handle exists and no callback is needed.
TEST_F(AssetHandleTest, UnknownLocationThrowsAndCachesNothing) {
    for (bool async : {false, true}) {
        try {
            if (async)
                package_->LoadAssetAsync("CFG_不存在");
            else
                package_->LoadAssetSync("CFG_不存在");
            FAIL() << "expected AssetError";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.subject(), "CFG_不存在");
            EXPECT_NE(std::string(e.what()).find("no such location in asset package \"Default\""),
                      std::string::npos)
                << e.what();
        }
    }
    // A handle stored before the lookup failed would show up in one of these two counts.
    EXPECT_EQ(package_->pendingCount(), 0);
    EXPECT_EQ(package_->cachedCount(), 0);
}

// Unlike an unknown location, a known one with bad content does not throw from the load. The
// handle ends as Failed with a null asset and an error text, while Resolve turns the same failure
// into an exception.
TEST_F(AssetHandleTest, FailedLoadReportsTheLocationAndReason) {
    engine::LogCapture log;
    QuietLog quiet;
    auto h = package_->LoadAssetAsync("Broken");
    AssetStatus seen = AssetStatus::None;
    h->Completed([&](AssetHandle& done) { seen = done.status(); });
    package_->Update();
    EXPECT_EQ(seen, AssetStatus::Failed);
    EXPECT_EQ(h->asset(), nullptr);
    // rfind with start position 0 can match only at the beginning, so this checks that the error
    // starts with the location.
    EXPECT_EQ(h->error().rfind("Broken: ", 0), 0u) << h->error();
    EXPECT_NE(h->error().find("not valid JSON"), std::string::npos) << h->error();
    EXPECT_TRUE(log.Contains("Broken"));
    EXPECT_THROW(package_->Resolve("Broken"), AssetError);
}

// Both variables point to the same handle, so it does not matter through which one Release is
// called. The count goes 2, 1, 0, and at 0 the handle turns invalid while the package still caches
// the asset.
TEST_F(AssetHandleTest, ReleaseForgetsTheHandleButKeepsTheAssetUntilUnloaded) {
    auto first = package_->LoadAssetSync("A");
    auto second = package_->LoadAssetSync("A");
    first->Release();
    EXPECT_TRUE(first->IsValid()) << "still held once";
    second->Release();
    EXPECT_FALSE(first->IsValid());
    EXPECT_EQ(first->asset(), nullptr);
    EXPECT_TRUE(package_->IsCached("A"));

    auto fresh = package_->LoadAssetSync("A");
    // The old handle object is still alive through first, so the new one cannot have the same
    // address by chance.
    EXPECT_NE(fresh.get(), first.get()) << "a released handle is not handed out again";
    EXPECT_EQ(fresh->refCount(), 1);
    fresh->Release();

    EXPECT_EQ(package_->UnloadUnusedAssets(), 1);
    EXPECT_FALSE(package_->IsCached("A"));
}

TEST_F(AssetHandleTest, UnloadKeepsAssetsThatAreHeldOrStillUsed) {
    auto held = package_->LoadAssetSync("A");
    auto used = package_->LoadAssetSync("B");
    // This shared pointer counts as a use of the asset even after the handle is released, and it
    // alone keeps B loaded until it is reset.
    std::shared_ptr<TextAsset> keep = used->Get<TextAsset>();
    used->Release();

    EXPECT_FALSE(package_->TryUnloadUnusedAsset("A")) << "a held handle keeps its asset";
    EXPECT_FALSE(package_->TryUnloadUnusedAsset("B")) << "a user's reference keeps the asset";
    EXPECT_EQ(package_->UnloadUnusedAssets(), 0);

    keep.reset();
    EXPECT_TRUE(package_->TryUnloadUnusedAsset("B"));
    EXPECT_FALSE(package_->TryUnloadUnusedAsset("B")) << "nothing left to unload";
    EXPECT_TRUE(package_->IsCached("A"));
}

TEST_F(AssetHandleTest, UnloadLoopsFreeAssetsThatWereOnlyReferencedByUnloadedOnes) {
    // "Tail" comes before "Head" in the manifest, so one pass cannot free both.
    auto loadChain = [&] {
        auto head = package_->LoadAssetSync("Head");
        // An ASSERT returns from the function it stands in, here just the lambda, which must
        // return void for that reason.
        ASSERT_EQ(head->status(), AssetStatus::Succeeded) << head->error();
        // Following the reference loads Tail. The temporary pointer ends with the statement, so
        // afterwards Tail is kept in use by Head alone.
        ASSERT_NE(head->Get<Data_Link>()->m_next.Get(*package_), nullptr);
        head->Release();
    };
    loadChain();
    EXPECT_TRUE(package_->IsCached("Tail"));
    // The argument limits the number of passes. Pass one meets Tail while Head still refers to it,
    // then frees Head; Tail becomes free for the next call.
    EXPECT_EQ(package_->UnloadUnusedAssets(1), 1) << "one pass frees Head only; Tail was still referenced";
    EXPECT_TRUE(package_->IsCached("Tail"));
    EXPECT_EQ(package_->UnloadUnusedAssets(1), 1);

    loadChain();
    // Without an argument the passes go on: Head goes in the first and Tail in the second, which
    // makes 2.
    EXPECT_EQ(package_->UnloadUnusedAssets(), 2) << "the second pass frees what the first one released";
    EXPECT_EQ(package_->cachedCount(), 0);
}

// The count goes from 1 to 0 and stays there; the second Release only logs. A count of -1 would
// matter if the next load reused it, which the last check rules out.
TEST_F(AssetHandleTest, ReleasingTooOftenIsIgnoredWithAWarning) {
    engine::LogCapture log;
    QuietLog quiet;
    auto h = package_->LoadAssetSync("A");
    h->Release();
    h->Release();
    EXPECT_EQ(h->refCount(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    auto next = package_->LoadAssetSync("A");
    EXPECT_EQ(next->refCount(), 1) << "the over-release did not leak into the next handle";
}

TEST_F(AssetHandleTest, ReleaseBeforeTheLoadFinishesFailsTheHandleAndLoadsNothing) {
    auto h = package_->LoadAssetAsync("A");
    AssetStatus seen = AssetStatus::None;
    h->Completed([&](AssetHandle& done) { seen = done.status(); });
    // This drops the last hold while the load is still queued. The callback runs inside Release,
    // as seen is checked before any Update.
    h->Release();
    EXPECT_EQ(seen, AssetStatus::Failed) << "waiting callbacks are not left hanging";
    EXPECT_EQ(package_->pendingCount(), 0);
    package_->Update();
    EXPECT_FALSE(package_->IsCached("A"));
}

TEST_F(AssetHandleTest, AThrowingCallbackDoesNotStopTheOthers) {
    engine::LogCapture log;
    QuietLog quiet;
    int calls = 0;
    auto a = package_->LoadAssetAsync("A");
    auto b = package_->LoadAssetAsync("B");
    a->Completed([](AssetHandle&) { throw std::runtime_error("listener broke"); });
    a->Completed([&](AssetHandle&) { ++calls; });
    b->Completed([&](AssetHandle&) { ++calls; });
    package_->Update();
    // The two calls are the second callback on a and the one on b. The exception must stop neither
    // the other callbacks of its handle nor the handles after it.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.Contains("listener broke"));
}

TEST_F(AssetHandleTest, HandlesOutliveTheirPackageSafely) {
    auto done = package_->LoadAssetSync("A");
    auto pending = package_->LoadAssetAsync("B");
    AssetStatus seen = AssetStatus::None;
    pending->Completed([&](AssetHandle& h) { seen = h.status(); });
    // Destroying the package fails the pending load and runs its callback. The finished handle
    // turns invalid but can still give out its text.
    package_.reset();
    EXPECT_EQ(done->Get<TextAsset>()->text(), "alpha");
    EXPECT_EQ(seen, AssetStatus::Failed);
    EXPECT_FALSE(done->IsValid());
    done->Release();  // must not reach the destroyed package
}

}  // namespace
