/*
 * Builds small object trees, changes them and checks sibling order, placement, activity, life
 * cycle calls, deferred destruction, scene loading and logged failures. Calls that the engine
 * makes at once are checked straight after the change; those that belong to a frame are checked
 * after Frames. Recorder components write their callbacks to the fixture's shared journal, which
 * is cleared between steps so that each comparison sees the calls of one step only.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "tests/support/engine/EngineFixture.h"

using namespace engine;
using quor::test::EngineTest;

namespace {
// Journals outlive the engine, whose teardown still calls OnDisable and OnDestroy.
class ObjectTest : public EngineTest {
  protected:
    // A member and not a local of the test body, where it would be gone while recorders still hold
    // a pointer to it.
    std::vector<std::string> j;
};

// Reads the children by index, so the result shows the order that GetChild gives.
std::vector<std::string> Names(Transform* parent) {
    std::vector<std::string> out;
    for (int i = 0; i < parent->childCount(); ++i) out.push_back(parent->GetChild(i)->gameObject()->name());
    return out;
}

// Records its life cycle calls into a shared journal.
class Recorder : public Component {
  public:
    // The journal is borrowed and must outlive the component. The tag tells several recorders in
    // one journal apart, as in "c:Awake".
    explicit Recorder(std::vector<std::string>* journal, std::string tag)
        : journal_(journal), tag_(std::move(tag)) {}
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void OnApplicationPause(bool p) override { Log(p ? "Pause" : "Resume"); }

  private:
    void Log(const char* what) { journal_->push_back(tag_ + ":" + what); }
    std::vector<std::string>* journal_;
    std::string tag_;
};

TEST_F(EngineTest, SiblingOrderMovesAndLookups) {
    GameObject* root = GameObject::Create("Canvas");
    for (const char* n : {"A", "B", "C", "D"}) GameObject::Create(n, root->transform());
    Transform* t = root->transform();
    EXPECT_EQ(Names(t), (std::vector<std::string>{"A", "B", "C", "D"}));

    // Moving one child keeps the others in their relative order.
    t->Find("D")->SetAsFirstSibling();
    EXPECT_EQ(Names(t), (std::vector<std::string>{"D", "A", "B", "C"}));
    t->Find("D")->SetAsLastSibling();
    EXPECT_EQ(Names(t), (std::vector<std::string>{"A", "B", "C", "D"}));
    // The index counts places after the child has been taken out: without A the list is B, C, D,
    // and place 2 lies between C and D.
    t->Find("A")->SetSiblingIndex(2);
    EXPECT_EQ(Names(t), (std::vector<std::string>{"B", "C", "A", "D"}));
    t->Find("B")->SetSiblingIndex(99);  // clamped to the last place
    EXPECT_EQ(Names(t), (std::vector<std::string>{"C", "A", "D", "B"}));
    EXPECT_EQ(t->Find("D")->GetSiblingIndex(), 2);

    // A path given to Transform::Find starts at the children, while the one for GameObject::Find
    // starts with the root object's own name.
    GameObject::Create("Button_Login", t->Find("A"));
    EXPECT_EQ(t->Find("A/Button_Login")->gameObject()->name(), "Button_Login");
    EXPECT_EQ(t->Find("A/Missing"), nullptr);
    EXPECT_EQ(t->Find("Button_Login"), nullptr) << "Find by name looks one level down only";
    EXPECT_EQ(GameObject::Find("Canvas/A/Button_Login")->name(), "Button_Login");
    // An index past the last child gives null instead of failing.
    EXPECT_EQ(t->GetChild(9), nullptr);
}

TEST_F(EngineTest, SetParentKeepsWorldPlacementOrLocalValues) {
    GameObject* a = GameObject::Create("A");
    a->transform()->set_localPosition({100, 50});
    a->transform()->set_localScale({2, 2, 1});
    GameObject* child = GameObject::Create("child");
    child->transform()->set_localPosition({10, 10});

    // With true the world placement stays and the local values are recomputed: x becomes (10 -
    // 100) / 2 = -45, and the scale 1 / 2 = 0.5.
    child->transform()->SetParent(a->transform(), true);
    EXPECT_NEAR(child->transform()->position().x, 10, 1e-4);
    EXPECT_NEAR(child->transform()->localPosition().x, -45, 1e-4);
    EXPECT_NEAR(child->transform()->localScale().x, 0.5f, 1e-6);

    GameObject* b = GameObject::Create("B");
    b->transform()->set_localPosition({-20, 0});
    // With false the local values stay and the world placement follows the new parent: -20 + -45 =
    // -65.
    child->transform()->SetParent(b->transform(), false);
    EXPECT_NEAR(child->transform()->localPosition().x, -45, 1e-4);
    EXPECT_NEAR(child->transform()->position().x, -65, 1e-4);

    // A parent cannot move under its own child.
    b->transform()->SetParent(child->transform());
    // The child already sits under b, so the move would close a loop; it is ignored and b stays at
    // the top level.
    EXPECT_EQ(b->transform()->parent(), nullptr);
}

TEST_F(ObjectTest, ActivityIsInheritedAndDrivesTheLifeCycle) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    parent->SetActive(false);
    // The component is attached at once, but its Awake waits for the object to become active in
    // the hierarchy.
    child->AddComponent<Recorder>(&j, "c");
    EXPECT_TRUE(j.empty()) << "no Awake while the parent is inactive";
    // activeSelf is the object's own flag and does not change with the parent; activeInHierarchy
    // takes the parents into account.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    // Awake and OnEnable run inside this call, before any frame.
    parent->SetActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    j.clear();
    // Start comes once, ahead of the first Update; the second frame brings only the two updates.
    Frames(2);
    EXPECT_EQ(j,
              (std::vector<std::string>{"c:Start", "c:Update", "c:LateUpdate", "c:Update", "c:LateUpdate"}));
    j.clear();
    parent->SetActive(false);
    // The frame adds nothing to the journal: OnDisable came from SetActive, and a disabled
    // component gets no updates.
    Frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"c:OnDisable"}));
    j.clear();

    // Moving an active child under an inactive parent disables it too.
    GameObject* loose = GameObject::Create("L");
    // This object is active, so its first calls come at once; they are cleared to leave only what
    // the move causes.
    loose->AddComponent<Recorder>(&j, "l");
    j.clear();
    loose->transform()->SetParent(parent->transform());
    EXPECT_EQ(j, (std::vector<std::string>{"l:OnDisable"}));
}

TEST_F(ObjectTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* obj = GameObject::Create("Doomed");
    GameObject* kid = GameObject::Create("Kid", obj->transform());
    kid->AddComponent<Recorder>(&j, "k");
    // A Ref turns false once its object is freed. The raw pointers do not, so they must not be
    // used after that frame.
    Ref<GameObject> ref(obj), kidRef(kid);
    Frames(1);
    j.clear();

    // Only marks the object: destroyed() is true from here on, while the memory stays until the
    // end of the next frame run. The child goes with its parent.
    GameObject::Destroy(obj);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    EXPECT_TRUE(obj->destroyed());
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(kidRef);
    // A destroyed object is no longer updated in the frame it is freed at; it gets its last calls.
    EXPECT_EQ(j.back(), "k:OnDestroy");
    // OnDestroy is the last entry, so finding OnDisable anywhere puts it earlier.
    EXPECT_NE(std::find(j.begin(), j.end(), "k:OnDisable"), j.end());
}

TEST_F(ObjectTest, ComponentsFoundByTypeAndDestroyedAlone) {
    GameObject* obj = GameObject::Create("Holder");
    auto* r = obj->AddComponent<Recorder>(&j, "r");
    GameObject* deep = GameObject::Create("Deep", obj->transform());
    auto* r2 = deep->AddComponent<Recorder>(&j, "r2");
    EXPECT_EQ(obj->GetComponent<Recorder>(), r);
    // Both searches begin at the object itself, so obj yields r and deep yields r2, not the
    // other's component.
    EXPECT_EQ(obj->GetComponentInChildren<Recorder>(), r);
    EXPECT_EQ(deep->GetComponentInParent<Recorder>(), r2);
    std::vector<Recorder*> all;
    obj->GetComponentsInChildren(all);
    EXPECT_EQ(all.size(), 2u);
    // Destroys the component alone. Its object lives on, and after the frame the search goes past
    // it down to r2.
    GameObject::Destroy(r);
    Frames(1);
    EXPECT_EQ(obj->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(obj->GetComponentInChildren<Recorder>(), r2);
}

TEST_F(EngineTest, SceneLoadKeepsPersistentObjectsAndNotifies) {
    std::vector<std::string> events;
    SceneManager::RegisterScene("Game", [](Scene&) { GameObject::Create("GameRoot"); });
    SceneManager::AddSceneUnloaded([&](Scene& s) { events.push_back("unloaded:" + s.name()); });
    SceneManager::AddSceneLoaded([&](Scene& s) { events.push_back("loaded:" + s.name()); });

    GameObject* temp = GameObject::Create("[Temp]");
    // Takes the object out of the scene's keeping; BootOnly stays in it and is freed with the
    // scene.
    GameObject::DontDestroyOnLoad(temp);
    GameObject* local = GameObject::Create("BootOnly");
    Ref<GameObject> tempRef(temp), localRef(local);

    // The switch happens in the next frame, so the operation is still open here. The old scene is
    // reported unloaded before the new one is reported loaded.
    auto op = SceneManager::LoadScene("Game");
    EXPECT_FALSE(op->isDone());
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(events, (std::vector<std::string>{"unloaded:Untitled", "loaded:Game"}));
    EXPECT_TRUE(tempRef);
    EXPECT_FALSE(localRef);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Game");

    LogCapture log;
    auto bad = SceneManager::LoadScene("Nowhere");
    // An unknown scene is finished at once, without a frame; isDone says that the work is over,
    // not that it succeeded.
    EXPECT_TRUE(bad->isDone());
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST_F(ObjectTest, ApplicationPauseReachesAwakeBehaviours) {
    GameObject::Create("X")->AddComponent<Recorder>(&j, "x");
    j.clear();
    // Reaches the component directly: no frame has run, so it is awake but not yet started.
    engine_->SetApplicationPaused(true);
    engine_->SetApplicationPaused(true);  // no repeat
    engine_->SetApplicationPaused(false);
    EXPECT_EQ(j, (std::vector<std::string>{"x:Pause", "x:Resume"}));
}

// Throws from the callback named at construction.
class Thrower : public Component {
  public:
    // The name must match a callback exactly; with any other text nothing throws.
    explicit Thrower(std::string failing) : failing_(std::move(failing)) {}
    void Start() override { Fail("Start"); }
    void Update() override { Fail("Update"); }
    void LateUpdate() override { Fail("LateUpdate"); }

  private:
    void Fail(const char* what) {
        if (failing_ == what) throw std::runtime_error(std::string("broken ") + what);
    }
    std::string failing_;
};

// One failing component is logged with its callback, class and object; the others and later frames go on.
TEST_F(ObjectTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    for (const char* failing : {"Start", "Update", "LateUpdate"}) {
        SCOPED_TRACE(failing);
        // The rounds share one journal; without this the second would count four updates instead
        // of two.
        j.clear();
        GameObject* bad = GameObject::Create("Bad");
        // Added before the recorder, so its exception comes first and would cut off the recorder
        // if it ended the pass.
        bad->AddComponent<Thrower>(failing);
        GameObject* good = GameObject::Create("Good");
        good->AddComponent<Recorder>(&j, "g");
        LogCapture log;
        Frames(2);
        EXPECT_EQ(std::count(j.begin(), j.end(), "g:Update"), 2);
        EXPECT_EQ(std::count(j.begin(), j.end(), "g:LateUpdate"), 2);
        EXPECT_TRUE(log.Contains(std::string(failing) +
                                 " of (anonymous namespace)::Thrower on \"Bad\" failed: broken " + failing));
        // Start is not tried again after it threw, so it logs one error; Update and LateUpdate
        // throw in both frames.
        EXPECT_EQ(log.Count(LogLevel::Error), std::string(failing) == "Start" ? 1 : 2);
        // Freed at once, or this thrower would add its errors to the next round's log.
        GameObject::DestroyImmediate(bad);
        GameObject::DestroyImmediate(good);
    }
}

}  // namespace
