// Object pools: reuse before creation, the maximum count with its reuse of the latest object, the
// active flag on every path, double returns, scene loads, the typed location form and real instantiation.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetPackage.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/templates/Template.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "foundation/tools/BundlePool.h"
#include "foundation/tools/Pool.h"
#include "tests/support/engine/PackageBuilder.h"
#include "tests/support/foundation/GameFixture.h"

namespace {

using quor::test::GameTest;

// A pooled component located by its class name.
class FlyMarker : public engine::Component {};

using engine::GameObject;
using Quor::Tools::BundlePool;
using Quor::Tools::Pool;
using Quor::Tools::PoolChild;

// Swaps BundlePool's way of making objects for a counting one, so a test can tell creation from
// reuse: instantiated_ grows only when the pool had to ask for a new object. The pools and their
// hooks are reached through static calls, so what SetUp installs is taken out again in TearDown.
class PoolTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Locations are unique per test: pools live for the whole process.
        location_ =
            std::string("PoolTest.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The lambda captures the fixture, so it must not stay installed after the test. The
        // running number gives every object its own name, such as "PoolTest.X#1" and
        // "PoolTest.X#2", which lets tests compare objects by name.
        BundlePool::SetInstantiator([this](const std::string& location) {
            ++instantiated_;
            return GameObject::Create(location + "#" + std::to_string(instantiated_));
        });
    }
    void TearDown() override {
        // Hooks installed by the tests refer to the fixture or to locals of a test body. They are
        // emptied here so that a later test can't call into objects that are gone.
        BundlePool::SetInstantiator({});
        Pool::SetCopier({});
        GameTest::TearDown();
    }
    std::string location_;
    int instantiated_ = 0;
};

// ---- Maximum count ----

TEST_F(PoolTest, AFullPoolHandsOutTheObjectHandedOutMostRecentlyAndARecycledOneComesBackFirst) {
    std::vector<std::string> loopedBefore;
    // The empty third argument is the callback for new objects. The fourth runs for an object that
    // is taken over while it is still handed out.
    BundlePool::Create_PoolChild(location_, 2, {},
                                 [&](GameObject* obj) { loopedBefore.push_back(obj->name()); });
    GameObject* a = BundlePool::Get(location_);
    GameObject* b = BundlePool::Get(location_);
    ASSERT_NE(a, b);

    // Both places are in use and nothing is idle, so the pool hands out b again and tells the
    // callback. From here two users hold the same pointer.
    GameObject* third = BundlePool::Get(location_);
    EXPECT_EQ(third, b);
    EXPECT_EQ(loopedBefore, (std::vector<std::string>{b->name()}));
    EXPECT_EQ(instantiated_, 2);

    // Once a is idle, the next Get takes it from the queue rather than taking b over, which is why
    // the callback count stays at 1.
    BundlePool::Recycle(location_, a);
    EXPECT_EQ(BundlePool::Get(location_), a);
    EXPECT_EQ(instantiated_, 2);
    EXPECT_EQ(loopedBefore.size(), 1u);
}

TEST_F(PoolTest, NoSequenceOfGetsAndReturnsTakesAPoolPastItsMaximum) {
    constexpr int kMax = 3;
    BundlePool::Create_PoolChild(location_, kMax);
    const PoolChild* pool = BundlePool::Find(location_);
    ASSERT_NE(pool, nullptr);
    std::vector<GameObject*> out;
    // The fixed seed makes the sequence repeatable, so a step number in a failure message can be
    // reached again.
    engine::Random::InitState(5);
    for (int step = 0; step < 200; ++step) {
        // The upper bound is exclusive, as the index below also needs, so the draw is 0, 1 or 2
        // and about two steps in three are Gets. That bias keeps the pool at or near its maximum.
        if (out.empty() || engine::Random::Range(0, 3) != 0) {
            GameObject* obj = BundlePool::Get(location_);
            // A full pool returns an object that is already in the list. Adding it again would
            // later lead to a double return, which is not what this test is about.
            if (std::find(out.begin(), out.end(), obj) == out.end()) out.push_back(obj);
        } else {
            const int index = engine::Random::Range(0, static_cast<int>(out.size()));
            BundlePool::Recycle(location_, out[static_cast<size_t>(index)]);
            out.erase(out.begin() + index);
        }
        ASSERT_LE(pool->HandedOutCount(), kMax) << "step " << step;
        ASSERT_LE(pool->CreatedCount(), kMax) << "step " << step;
    }
    // Equality, not just a bound: the run did fill the pool, and no returned object was replaced
    // by a new one.
    EXPECT_EQ(instantiated_, kMax);
}

TEST_F(PoolTest, ASecondRegistrationOfTheSameLocationChangesNothing) {
    int created = 0;
    BundlePool::Create_PoolChild(location_, 1, [&](GameObject*) { ++created; });
    // Adding 100 makes a wrongly replaced callback visible in the total, and a maximum of 5 would
    // let the second Get below create another object.
    BundlePool::Create_PoolChild(location_, 5, [&](GameObject*) { created += 100; });
    GameObject* first = BundlePool::Get(location_);
    EXPECT_EQ(BundlePool::Get(location_), first) << "the maximum of 1 still holds";
    EXPECT_EQ(created, 1);
    EXPECT_EQ(BundlePool::Find(location_)->maxCount(), 1);
}

TEST_F(PoolTest, AMaximumBelowOneIsRaisedToOne) {
    engine::LogCapture log;
    // With 0 raised to 1, the first Get creates the only object and the second takes that same
    // object over.
    BundlePool::Create_PoolChild(location_, 0);
    GameObject* only = BundlePool::Get(location_);
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(BundlePool::Get(location_), only);
    EXPECT_TRUE(log.Contains("raised to 1"));
}

// ---- Active flag and callbacks ----

TEST_F(PoolTest, GetWithActiveFalseHandsOutAnInactiveObjectWhetherNewIdleOrReused) {
    std::vector<bool> activeWhenMade;
    // A maximum of 1 sends one object through all three paths: made, taken over while handed out,
    // and fetched from the idle queue.
    BundlePool::Create_PoolChild(location_, 1,
                                 [&](GameObject* obj) { activeWhenMade.push_back(obj->activeSelf()); });

    GameObject* made = BundlePool::Get(location_, false);
    EXPECT_FALSE(made->activeSelf()) << "new";
    // The creation callback runs before Get applies its active argument, so it sees true although
    // the caller asked for false.
    EXPECT_EQ(activeWhenMade, (std::vector<bool>{true})) << "a new object is active as made";

    // The object was never returned, so this Get takes it over and has to switch the flag from
    // false to true; the next one switches it back.
    GameObject* reused = BundlePool::Get(location_, true);
    ASSERT_EQ(reused, made);
    EXPECT_TRUE(reused->activeSelf());
    EXPECT_FALSE(BundlePool::Get(location_, false)->activeSelf()) << "reused while handed out";

    BundlePool::Recycle(location_, made);
    EXPECT_FALSE(BundlePool::Get(location_, false)->activeSelf()) << "idle";
    BundlePool::Recycle(location_, made);
    EXPECT_TRUE(BundlePool::Get(location_, true)->activeSelf());
}

// ---- Returning ----

TEST_F(PoolTest, RecyclingDeactivatesAndMovesUnderTheHolderWithoutKeepingTheWorldPosition) {
    GameObject* parent = GameObject::Create("Parent");
    // The offset separates the two ways of reparenting. The object's world x is 100 + 5 = 105, so
    // keeping the world position under a holder at the origin would turn the local x into 105
    // instead of leaving 5.
    parent->transform()->set_localPosition({100, 50, 0});
    // No pool was registered for this location: the first Get sets one up by itself.
    GameObject* obj = BundlePool::Get(location_);
    obj->transform()->SetParent(parent->transform(), false);
    obj->transform()->set_localPosition({5, 6, 0});

    BundlePool::Recycle(location_, obj);

    EXPECT_FALSE(obj->activeSelf());
    EXPECT_EQ(obj->transform()->parent(), BundlePool::Holder());
    EXPECT_EQ(obj->transform()->localPosition().x, 5.0f);
    EXPECT_EQ(BundlePool::Holder()->gameObject()->name(), "[BundlePool]");
    EXPECT_NE(BundlePool::Holder(), Pool::Holder());
    EXPECT_EQ(BundlePool::Get(location_), obj);
    EXPECT_EQ(instantiated_, 1);
}

TEST_F(PoolTest, AnObjectGivenBackTwiceIsQueuedOnceAndNeverHandedToTwoUsers) {
    GameObject* obj = BundlePool::Get(location_);
    BundlePool::Recycle(location_, obj);
    // Capturing starts after the first return, so the message can only come from the second.
    engine::LogCapture log;
    BundlePool::Recycle(location_, obj);
    EXPECT_TRUE(log.Contains("already in the pool"));
    EXPECT_EQ(BundlePool::Find(location_)->IdleCount(), 1);

    GameObject* first = BundlePool::Get(location_);
    // Had obj been queued twice, this Get would return it again. The check also relies on the
    // default maximum being above 1, since a full pool would take obj over.
    GameObject* second = BundlePool::Get(location_);
    EXPECT_EQ(first, obj);
    EXPECT_NE(second, obj);
}

// ---- Scene loads ----

TEST_F(PoolTest, AcrossASceneLoadIdleObjectsSurviveAndDestroyedOnesStopCounting) {
    engine::SceneManager::RegisterScene("PoolTest.Next", [](engine::Scene&) {});
    BundlePool::Create_PoolChild(location_, 2);
    GameObject* kept = BundlePool::Get(location_);
    GameObject* lost = BundlePool::Get(location_);
    ASSERT_NE(lost, nullptr);
    BundlePool::Recycle(location_, kept);  // waits under the persistent holder
    // The reference turns false when its object is destroyed, whereas the raw pointer lost must
    // not be used after the load.
    engine::Ref<GameObject> lostRef(lost);

    engine::SceneManager::LoadScene("PoolTest.Next");
    Frames(1);
    ASSERT_FALSE(lostRef) << "the handed-out object belonged to the old scene";

    EXPECT_EQ(BundlePool::Get(location_), kept);
    // If the destroyed object still counted, the pool would be full at 2 of 2 and would create
    // nothing here.
    GameObject* replacement = BundlePool::Get(location_);
    ASSERT_NE(replacement, nullptr);
    EXPECT_NE(replacement, kept) << "the destroyed object frees its place instead of being handed out";
    // Three were made in total (kept, lost and the replacement), while CreatedCount covers just
    // the two that still exist.
    EXPECT_EQ(instantiated_, 3);
    EXPECT_EQ(BundlePool::Find(location_)->CreatedCount(), 2);
}

// ---- Typed form and template pools ----

TEST_F(PoolTest, TheTypedFormUsesTheClassNameAsLocation) {
    EXPECT_EQ(BundlePool::ClassName<FlyMarker>(), "FlyMarker");
    // The fixture's instantiator makes bare objects, on which the typed Get would find no
    // FlyMarker, so this one adds the component when the location is the class name.
    BundlePool::SetInstantiator([this](const std::string& location) {
        ++instantiated_;
        GameObject* obj = GameObject::Create(location);
        if (location == "FlyMarker") obj->AddComponent<FlyMarker>();
        return obj;
    });
    FlyMarker* typed = BundlePool::Get<FlyMarker>();
    ASSERT_NE(typed, nullptr);
    BundlePool::Recycle<FlyMarker>(typed);
    EXPECT_EQ(BundlePool::Get("FlyMarker"), typed->gameObject()) << "one pool for both forms";
    BundlePool::Recycle("FlyMarker", typed->gameObject());
    EXPECT_EQ(BundlePool::Get<FlyMarker>(), typed);
}

TEST_F(PoolTest, BundlePoolsInstantiateFromTheDefaultPackage) {
    // Ties the "type" text in the JSON below to the class. The reader is empty because FlyMarker
    // has no fields.
    engine::ui::TemplateRegistry::Register<FlyMarker>("FlyMarker", [](auto&, FlyMarker&) {});
    quor::test::PackageBuilder builder;
    builder.Entry(
        location_, "template", "ui/marker.json", {},
        R"({"name": "Marker", "components": [{"type": "FlyMarker"}], "children": [{"name": "Text"}]})");
    std::unique_ptr<engine::AssetPackage> package = builder.Open();
    engine::ui::Template::InstallInto(*package);
    engine::AssetPackage::SetDefault(package.get());
    // Without an instantiator the pool falls back to loading the location from the default
    // package.
    BundlePool::SetInstantiator({});

    GameObject* obj = BundlePool::Get(location_);
    // The default is a plain pointer to a package owned by this test. It is cleared before the
    // assertions because a failing ASSERT leaves the function at once.
    engine::AssetPackage::SetDefault(nullptr);

    ASSERT_NE(obj, nullptr);
    EXPECT_NE(obj->GetComponent<FlyMarker>(), nullptr);
    EXPECT_NE(obj->transform()->Find("Text"), nullptr);
}

TEST_F(PoolTest, TemplatePoolsCopyTheirTemplateAndReuseReturnedCopies) {
    GameObject* prefab = GameObject::Create("Row");
    GameObject::Create("Text", prefab->transform());
    prefab->SetActive(false);  // templates usually wait hidden inside their screen
    int made = 0;
    // No maximum is given, so row and other can be out at the same time as two separate copies.
    Pool::Create_PoolChild(prefab, std::nullopt, [&](GameObject*) { ++made; });

    GameObject* row = Pool::Get(prefab);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row, prefab);
    // The template is inactive, so Get itself has to activate the copy.
    EXPECT_TRUE(row->activeSelf());
    EXPECT_NE(row->transform()->Find("Text"), nullptr);
    GameObject* other = Pool::Get(prefab);
    EXPECT_NE(other, row);

    Pool::Recycle(prefab, row);
    EXPECT_EQ(row->transform()->parent(), Pool::Holder());
    EXPECT_EQ(Pool::Holder()->gameObject()->name(), "[Pool]");
    EXPECT_EQ(Pool::Get(prefab), row);
    EXPECT_EQ(made, 2);
    // Both copies are handed out at this point, so this call makes a third one; made was checked
    // before it for that reason.
    EXPECT_EQ(Pool::Get<FlyMarker>(prefab), nullptr) << "a copy without the component gives none";
}

TEST_F(PoolTest, PoolsOfDifferentTemplatesAreSeparate) {
    int copies = 0;
    Pool::SetCopier([&](GameObject& prefab) {
        ++copies;
        return GameObject::Create(prefab.name() + " copy");
    });
    GameObject* rowTemplate = GameObject::Create("Row");
    GameObject* cellTemplate = GameObject::Create("Cell");
    GameObject* row = Pool::Get(rowTemplate);
    Pool::Recycle(rowTemplate, row);
    // A queue shared between templates would hand the idle "Row copy" to the cell here.
    GameObject* cell = Pool::Get(cellTemplate);
    EXPECT_NE(cell, row);
    EXPECT_EQ(cell->name(), "Cell copy");
    EXPECT_EQ(Pool::Get(rowTemplate), row);
    EXPECT_EQ(copies, 2);
}

}  // namespace
