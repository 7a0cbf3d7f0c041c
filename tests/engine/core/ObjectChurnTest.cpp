// Objects made, moved and freed in numbers: sibling order and lookups stay exact through every kind of
// removal, callbacks that look children up while their parent activates them, the order of Start and
// Update, and routines that end with their host.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Transform;
using quor::test::EngineTest;

// Writes "<tag>:<callback>" for the callbacks it has of its own.
class Journal : public Component {
  public:
    Journal(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }

  protected:
    void Write(const char* what) { log_->push_back(tag_ + ":" + what); }

  private:
    std::vector<std::string>* log_;
    std::string tag_;
};

class ObjectChurnTest : public EngineTest {
  protected:
    std::vector<std::string> log_;
};

// Random making, freeing (at once and at the end of a frame), moving away and back and reordering
// of one parent's children, compared after every frame with a plain list of what they should be.
TEST_F(ObjectChurnTest, SiblingOrderAndLookupsSurviveChurn) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    Transform* t = parent->transform();
    std::vector<GameObject*> model;
    std::mt19937 rng(5);
    int made = 0;
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    auto check = [&](int frame) {
        ASSERT_EQ(t->childCount(), static_cast<int>(model.size())) << "frame " << frame;
        for (size_t i = 0; i < model.size(); ++i) {
            ASSERT_EQ(t->GetChild(static_cast<int>(i))->gameObject(), model[i])
                << "frame " << frame << " child " << i;
            ASSERT_EQ(model[i]->transform()->GetSiblingIndex(), static_cast<int>(i)) << "frame " << frame;
            ASSERT_EQ(t->Find(model[i]->name()), model[i]->transform()) << "frame " << frame;
        }
    };
    for (int frame = 0; frame < 80; ++frame) {
        std::vector<GameObject*> doomed;
        for (int op = 0; op < 24; ++op) {
            if (model.empty() || pick(4) == 0) {
                model.push_back(GameObject::Create("c" + std::to_string(made++), t));
                continue;
            }
            // The first, the last or any child: each end of the list has its own way out.
            const size_t where = pick(3);
            const size_t at = where == 0 ? 0 : where == 1 ? model.size() - 1 : pick(model.size());
            GameObject* o = model[at];
            if (o->destroyed()) continue;
            switch (pick(4)) {
                case 0:  // freed at once, with everything already marked
                    GameObject::DestroyImmediate(o);
                    model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
                    for (GameObject* d : doomed) std::erase(model, d);
                    doomed.clear();
                    break;
                case 1:  // moved to the other parent, and some come back at the end
                    o->transform()->SetParent(elsewhere->transform());
                    model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
                    if (elsewhere->childCount() > 3) {
                        GameObject* back =
                            elsewhere->GetChild(static_cast<int>(pick(elsewhere->childCount())));
                        back->transform()->SetParent(t);
                        model.push_back(back);
                    }
                    break;
                case 2: {  // reordered
                    const size_t to = pick(model.size());
                    o->transform()->SetSiblingIndex(static_cast<int>(to));
                    model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
                    model.insert(model.begin() + static_cast<std::ptrdiff_t>(to), o);
                    break;
                }
                default:  // freed at the end of the frame: still a child until then
                    GameObject::Destroy(o);
                    doomed.push_back(o);
                    break;
            }
        }
        Frames(1);
        for (GameObject* o : doomed) std::erase(model, o);
        check(frame);
        if (testing::Test::HasFatalFailure()) return;
    }
    EXPECT_GT(made, 500);
}

// Turns its parent's children over by position while the parent is being activated.
class LooksAtSiblings : public Journal {
  public:
    using Journal::Journal;
    void OnEnable() override {
        Write("OnEnable");
        Transform* parent = transform()->parent();
        for (int i = 0; i < parent->childCount(); ++i) (void)parent->GetChild(i)->GetSiblingIndex();
    }
};

TEST_F(ObjectChurnTest, ActivationReachesEveryChildWhileACallbackLooksThemUp) {
    GameObject* parent = GameObject::Create("Parent");
    for (const char* name : {"X", "Gone", "A", "C", "D"}) {
        GameObject* child = GameObject::Create(name, parent->transform());
        if (std::string(name) == "A")
            child->AddComponent<LooksAtSiblings>(&log_, name);
        else
            child->AddComponent<Journal>(&log_, name);
    }
    GameObject::DestroyImmediate(parent->transform()->Find("Gone")->gameObject());  // leaves a gap before A
    parent->SetActive(false);
    log_.clear();
    parent->SetActive(true);
    EXPECT_EQ(log_, (std::vector<std::string>{"X:OnEnable", "A:OnEnable", "C:OnEnable", "D:OnEnable"}));
    EXPECT_EQ(parent->transform()->GetChild(2)->gameObject()->name(), "C");
}

// Components enabled by another's Start start in the same frame when they were added after it, as a
// pass in the order of adding would reach them, and in the next frame when they were added before.
class Enabler : public Journal {
  public:
    Enabler(std::vector<std::string>* log, std::string tag, GameObject* target)
        : Journal(log, std::move(tag)), target_(target) {}
    void Start() override {
        Write("Start");
        target_->SetActive(true);
    }

  private:
    GameObject* target_;
};

TEST_F(ObjectChurnTest, StartFollowsTheOrderOfAddingEvenWhenStartsEnableOthers) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    b->SetActive(false);
    c->SetActive(false);
    a->AddComponent<Enabler>(&log_, "a", c);  // added first, enables c's object
    b->AddComponent<Journal>(&log_, "b");
    c->AddComponent<Enabler>(&log_, "c", b);  // added last, enables b's object
    log_.clear();
    Frames(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"a:Start", "c:OnEnable", "c:Start", "b:OnEnable", "a:Update",
                                              "c:Update"}));
    log_.clear();
    Frames(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"b:Start", "a:Update", "b:Update", "c:Update"}));
}

// Adds a journal to a new object in its first Update.
class Spawner : public Component {
  public:
    explicit Spawner(std::vector<std::string>* log) : log_(log) {}
    void Update() override {
        if (done_) return;
        done_ = true;
        GameObject::Create("Spawned")->AddComponent<Journal>(log_, "spawned");
    }

  private:
    std::vector<std::string>* log_;
    bool done_ = false;
};

// Only LateUpdate of its own; its Start and Update are the empty ones of Component.
class LateOnly : public Component {
  public:
    explicit LateOnly(std::vector<std::string>* log) : log_(log) {}
    void LateUpdate() override { log_->push_back("late:LateUpdate"); }

  private:
    std::vector<std::string>* log_;
};

TEST_F(ObjectChurnTest, UpdatesRunInTheOrderOfAddingThroughRemovals) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 5; ++i) {
        objects.push_back(GameObject::Create("O" + std::to_string(i)));
        objects.back()->AddComponent<Journal>(&log_, "o" + std::to_string(i));
    }
    objects[0]->AddComponent<LateOnly>(&log_);
    Frames(1);
    GameObject::Destroy(objects[1]);
    GameObject::Destroy(objects[3]->GetComponent<Journal>());
    objects[0]->AddComponent<Journal>(&log_, "o0b");  // added last: updates last
    objects[4]->AddComponent<Spawner>(&log_);
    log_.clear();
    // A destroyed component gets no more calls; a destroyed object's components get this frame's, the
    // last before it is freed.
    Frames(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"o0b:Start", "o0:Update", "o1:Update", "o2:Update", "o4:Update",
                                              "o0b:Update", "spawned:OnEnable", "late:LateUpdate"}));
    log_.clear();
    Frames(1);  // what the spawner made in the last Update starts now
    EXPECT_EQ(log_, (std::vector<std::string>{"spawned:Start", "o0:Update", "o2:Update", "o4:Update",
                                              "o0b:Update", "spawned:Update", "late:LateUpdate"}));
}

engine::Routine Wait(int* steps) {
    for (;;) {
        ++*steps;
        co_await engine::NextFrame{};
    }
}

TEST_F(ObjectChurnTest, RoutinesEndWithTheirHost) {
    int steps = 0;
    GameObject* host = GameObject::Create("Host");
    auto* component = host->AddComponent<Journal>(&log_, "host");
    engine::Coroutine running = component->StartCoroutine(Wait(&steps));
    // Plenty of components without routines come and go around it.
    for (int i = 0; i < 50; ++i) GameObject::Create("Other")->AddComponent<Journal>(&log_, "other");
    Frames(2);
    EXPECT_TRUE(running.running());
    GameObject::Destroy(host);
    Frames(1);
    EXPECT_FALSE(running.running());
    const int before = steps;
    Frames(2);
    EXPECT_EQ(steps, before);
}

}  // namespace
