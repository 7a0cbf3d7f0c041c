#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "tests/support/engine/EngineFixture.h"

using namespace engine;
using quor::test::EngineTest;

namespace {
// Journals outlive the engine, whose teardown still calls OnDisable and OnDestroy.
class RoutineTest : public EngineTest {
  protected:
    std::vector<std::string> j;
};

class Host : public Component {};

// Writes into the journal when the frame is drawn, so tests can see what came before rendering.
class RenderProbe : public Drawable {
  public:
    explicit RenderProbe(std::vector<std::string>* j) : j_(j) {}
    void Draw(DrawContext&) override { j_->push_back("render"); }
    void Update() override { j_->push_back("update"); }

  private:
    std::vector<std::string>* j_;
};

Routine Record(std::vector<std::string>* j, std::string tag) {
    j->push_back(tag + ":start");
    co_await NextFrame{};
    j->push_back(tag + ":next");
    co_await WaitForEndOfFrame{};
    j->push_back(tag + ":eof");
}

Routine Scaled(int* hits, float seconds) {
    co_await WaitForSeconds{seconds};
    ++*hits;
}

Routine Unscaled(int* hits, float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    ++*hits;
}

Routine Child(std::vector<std::string>* j) {
    j->push_back("child:begin");
    co_await NextFrame{};
    j->push_back("child:end");
}

Routine Parent(std::vector<std::string>* j) {
    j->push_back("parent:begin");
    co_await Child(j);
    j->push_back("parent:end");
}

Routine Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame{};
    }
}

TEST_F(EngineTest, TimeScaleZeroStopsScaledTimeOnly) {
    Frames(60);
    EXPECT_NEAR(Time::time(), 1.0, 1e-9);
    Time::set_timeScale(0);
    Frames(30);
    EXPECT_NEAR(Time::time(), 1.0, 1e-9);
    EXPECT_NEAR(Time::unscaledTime(), 1.5, 1e-9);
    EXPECT_EQ(Time::deltaTime(), 0.f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.f / 60.f);
    EXPECT_EQ(Time::frameCount(), 90u);
}

TEST_F(EngineTest, ScaledWaitsPauseAtTimeScaleZeroWhileUnscaledRun) {
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    int scaled = 0, unscaled = 0;
    Time::set_timeScale(0);
    host->StartCoroutine(Scaled(&scaled, 0.5f));
    host->StartCoroutine(Unscaled(&unscaled, 0.5f));
    Frames(40);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    Time::set_timeScale(1);
    Frames(29);
    EXPECT_EQ(scaled, 0);
    Frames(2);
    EXPECT_EQ(scaled, 1);
}

TEST_F(RoutineTest, RoutineStepsRunAtTheirPlaceInTheFrame) {
    GameObject* obj = GameObject::Create("Probe");
    obj->AddComponent<RenderProbe>(&j);
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    Host* host = obj->AddComponent<Host>();
    Frames(1);
    j.clear();

    host->StartCoroutine(Record(&j, "a"));  // started outside a frame: runs to its first wait at once
    host->StartCoroutine(Record(&j, "b"));
    EXPECT_EQ(j, (std::vector<std::string>{"a:start", "b:start"}));
    j.clear();
    Frames(1);
    // Next-frame waits resume after Update; end-of-frame waits after rendering, in start order.
    EXPECT_EQ(j, (std::vector<std::string>{"update", "a:next", "b:next", "render", "a:eof", "b:eof"}));
}

TEST_F(RoutineTest, NestedRoutinesAndStopping) {
    GameObject* obj = GameObject::Create("Host");
    Host* host = obj->AddComponent<Host>();
    host->StartCoroutine(Parent(&j));
    Frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"parent:begin", "child:begin", "child:end", "parent:end"}));

    int ticks = 0;
    Coroutine c = host->StartCoroutine(Forever(&ticks));
    Frames(3);
    EXPECT_EQ(ticks, 4);
    host->StopCoroutine(c);
    EXPECT_FALSE(c.running());
    Frames(3);
    EXPECT_EQ(ticks, 4);

    // Deactivating the host's object ends its routines; they do not come back on reactivation.
    ticks = 0;
    Coroutine d = host->StartCoroutine(Forever(&ticks));
    obj->SetActive(false);
    EXPECT_FALSE(d.running());
    obj->SetActive(true);
    Frames(3);
    EXPECT_EQ(ticks, 1);
    // And an inactive object cannot start one.
    obj->SetActive(false);
    LogCapture log;
    EXPECT_FALSE(host->StartCoroutine(Forever(&ticks)).running());
}

TEST_F(EngineTest, TasksDelayAndWaitForEachOther) {
    auto delayed = [](int ms, std::vector<int>* order, int tag) -> Routine {
        co_await Delay{ms};
        order->push_back(tag);
    };
    std::vector<int> order;
    std::vector<TaskHandle> tasks;
    tasks.push_back(engine_->routines().StartTask(delayed(90, &order, 1)));
    tasks.push_back(engine_->routines().StartTask(delayed(40, &order, 2)));
    TaskHandle all = engine_->routines().StartTask(WhenAll(tasks));
    Frames(2);  // 33 ms
    EXPECT_TRUE(order.empty());
    Frames(1);  // 50 ms
    EXPECT_EQ(order, (std::vector<int>{2}));
    Frames(2);  // 83 ms
    EXPECT_FALSE(all.IsDone());
    Frames(1);  // 100 ms: the last task ends and WhenAll sees it in the same step
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    EXPECT_TRUE(all.IsDone());

    // A failing task reports its error to whoever waits for it.
    auto failing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    LogCapture log;
    TaskHandle f = engine_->routines().StartTask(failing());
    Frames(1);
    EXPECT_TRUE(f.IsDone());
    EXPECT_THROW(f.Check(), std::runtime_error);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(EngineTest, WaitUntilAndWaitWhileResumeWhenTheirConditionTurns) {
    auto flag = std::make_shared<bool>(false);
    int stage = 0;
    auto waiter = [](std::shared_ptr<bool> f, int* out) -> Routine {
        // A named awaiter may hold a lambda with owning captures.
        WaitUntil up([f] { return *f; });
        co_await up;
        *out = 1;
        bool* raw = f.get();
        co_await WaitWhile([raw] { return *raw; });  // temporaries capture only pointers
        *out = 2;
    };
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    host->StartCoroutine(waiter(flag, &stage));
    Frames(3);
    EXPECT_EQ(stage, 0);
    *flag = true;
    Frames(1);
    EXPECT_EQ(stage, 1);
    Frames(2);
    EXPECT_EQ(stage, 1);
    *flag = false;
    Frames(1);
    EXPECT_EQ(stage, 2);
}

}  // namespace
