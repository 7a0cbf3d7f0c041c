// Timed actions: immediate runs for non-positive durations, waits under time scale 0, keyed cancellation
// and its table, the battle stop, repeated runs, host deactivation, end-of-frame order, scene loads and
// the awaitable delay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/game/EventHandler.h"
#include "foundation/tools/CoroutineHelper.h"
#include "foundation/tools/TaskHelper.h"
#include "tests/support/foundation/GameFixture.h"

namespace {

using quor::test::GameTest;
using quor::test::Probe;

using Quor::Tools::CoroutineHelper;
using Quor::Tools::TaskHelper;
using Journal = std::vector<std::string>;

// Adds one plain host object to the base fixture. Tests pass actor_ where a wait should belong to
// a specific object, and leave it out where the helper's own hosts should carry the wait.
class CoroutineHelperTest : public GameTest {
  protected:
    void SetUp() override {
        // The base set-up has to come first, because the next two lines already create the
        // helper's hosts and a game object.
        GameTest::SetUp();
        CoroutineHelper::Initial();
        actor_ = engine::GameObject::Create("Actor")->AddComponent<CoroutineHelper::CoroutineHandler>();
    }
    // Runs frames until `done` holds or `limit` frames have passed; returns the frames run.
    int FramesUntil(const std::function<bool()>& done, int limit = 600) {
        // The condition is checked before each frame, so one that already holds returns 0. Running
        // out of frames is not reported: the result is then simply `limit`, 600 frames or 10 s by
        // default, and the caller must check the outcome itself.
        int frames = 0;
        while (!done() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    // Set anew for each test by SetUp; it is the host that the deactivation test switches off.
    engine::Component* actor_ = nullptr;
};

// A frame lasts 1/60 s in these tests; waits are checked to the frame.
constexpr double kFrame = 1.0 / 60.0;

// ---- Non-positive durations ----

struct ImmediateCase {
    const char* name;
    // The host is handed to each call, but the entries without a host parameter ignore it and use
    // the helper's own hosts.
    std::function<void(engine::Component* host, std::function<void()> action)> call;
};

// Zero and negative durations take the same path: the action runs inside the call and nothing is
// queued. A keyed wait then has nothing to stop, so it returns key 0.
TEST_F(CoroutineHelperTest, NonPositiveDurationsAndSingleRepeatsRunBeforeTheCallReturnsWithoutARoutine) {
    const std::vector<ImmediateCase> cases = {
        {"WaitTime 0", [](auto*, auto a) { CoroutineHelper::WaitTime(0, a); }},
        {"WaitTime -1 always", [](auto*, auto a) { CoroutineHelper::WaitTime(-1, a, true); }},
        {"WaitTime on host 0", [](auto* h, auto a) { CoroutineHelper::WaitTime(h, 0, a); }},
        {"WaitTimeRealtime -0.5", [](auto*, auto a) { CoroutineHelper::WaitTimeRealtime(-0.5f, a); }},
        {"WaitTimeWithKey 0",
         [](auto* h, auto a) { EXPECT_EQ(CoroutineHelper::WaitTimeWithKey(h, 0, a), 0); }},
        {"WaitTimeMultiple (1, 5)",
         [](auto* h, auto a) {
             // A count of one ignores its interval: the 5 s here are never waited.
             CoroutineHelper::WaitTimeMultiple(h, {1, 5.f}, a);
         }},
        {"WaitTimeMultiple (0, 1)",
         [](auto* h, auto a) {
             // A count of zero still runs the action once; it does not mean "no runs". The -3 case
             // below follows the same rule.
             CoroutineHelper::WaitTimeMultiple(h, {0, 1.f}, a);
         }},
        {"WaitTimeMultiple (-3, 1)",
         [](auto* h, auto a) {
             CoroutineHelper::WaitTimeMultiple(h, {-3, 1.f}, a);
         }},
    };
    for (const ImmediateCase& c : cases) {
        // Compared with the count before the call rather than with zero, so routines that already
        // exist do not matter.
        const size_t routinesBefore = engine_->routines().runningCount();
        int runs = 0;
        c.call(actor_, [&] { ++runs; });
        EXPECT_EQ(runs, 1) << c.name;
        EXPECT_EQ(engine_->routines().runningCount(), routinesBefore) << c.name;
        // Two further frames would expose an action that ran at once and was queued as well.
        Frames(2);
        EXPECT_EQ(runs, 1) << c.name << " ran again later";
    }
    EXPECT_EQ(CoroutineHelper::KeyCoroutineCount(), 0);
}

// Key 0 is what a keyed wait returns when it ran at once, so callers can easily pass it back here.
// The call must log exactly one warning and not throw.
TEST_F(CoroutineHelperTest, StoppingKeyZeroOnlyWarns) {
    engine::LogCapture log;
    CoroutineHelper::StopKeyCoroutine(0);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text, "coroutine key is default!");
}

// ---- Time scale ----

TEST_F(CoroutineHelperTest, AtTimeScaleZeroUnscaledWaitsRunAndScaledWaitsHold) {
    // Set before the waits start, so the scaled ones cannot gain any time before the hold.
    engine::Time::set_timeScale(0);
    bool realtime = false, scaled = false, keyed = false;
    CoroutineHelper::WaitTimeRealtime(0.5f, [&] { realtime = true; });
    CoroutineHelper::WaitTime(0.5f, [&] { scaled = true; });
    CoroutineHelper::WaitTimeWithKey(actor_, 0.5f, [&] { keyed = true; });

    // 0.5 s is 30 frames, and the tolerance of one and a half frames accepts 29 to 31. A wait that
    // never ended would return 600 and fail here.
    const int frames = FramesUntil([&] { return realtime; });
    EXPECT_NEAR(frames * kFrame, 0.5, 1.5 * kFrame);
    // Another 120 frames are 2 s of real time, four times the requested wait, yet neither scaled
    // action may run.
    Frames(120);
    EXPECT_FALSE(scaled);
    EXPECT_FALSE(keyed);

    engine::Time::set_timeScale(1);
    // Counting restarts at the moment the scale returns to 1. Had the held frames been credited,
    // both waits would end almost at once instead of after about 30 frames.
    const int scaledFrames = FramesUntil([&] { return scaled && keyed; });
    EXPECT_NEAR(scaledFrames * kFrame, 0.5, 1.5 * kFrame) << "scaled time starts counting only when it runs";
}

// ---- Keyed waits ----

TEST_F(CoroutineHelperTest, AKeyedWaitStoppedBeforeItsTimeNeverRunsAndOneStoppedAfterIsIgnored) {
    int early = 0, late = 0;
    // Both waits have the same length and host, so only the key tells them apart when one is
    // stopped.
    const std::int64_t stopped = CoroutineHelper::WaitTimeWithKey(actor_, 0.2f, [&] { ++early; });
    const std::int64_t finished = CoroutineHelper::WaitTimeWithKey(actor_, 0.2f, [&] { ++late; });
    EXPECT_NE(stopped, 0);
    EXPECT_NE(finished, stopped);
    EXPECT_EQ(CoroutineHelper::KeyCoroutineCount(), 2);

    CoroutineHelper::StopKeyCoroutine(stopped);
    EXPECT_EQ(CoroutineHelper::KeyCoroutineCount(), 1);
    // The waits need about 12 frames; 30 leave ample room for a stopped action to show up by
    // mistake.
    Frames(30);
    EXPECT_EQ(early, 0);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(CoroutineHelper::KeyCoroutineCount(), 0);

    engine::LogCapture log;
    // One key ran out by itself and the other was stopped earlier. Unknown non-zero keys are
    // ignored silently, unlike key 0, which warns.
    CoroutineHelper::StopKeyCoroutine(finished);
    CoroutineHelper::StopKeyCoroutine(stopped);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(CoroutineHelperTest, AKeyedWaitLeavesTheTableBeforeItsActionRuns) {
    std::int64_t key = 0;
    // Starts at -1 so that the expected 0 also proves that the action ran.
    int countSeenByAction = -1;
    std::int64_t nextKey = 0;
    bool nextRan = false;
    // The action captures `key` by reference because the value is assigned only after the call
    // returns. That works because a wait of 0.1 s runs its action in a later frame.
    key = CoroutineHelper::WaitTimeWithKey(actor_, 0.1f, [&] {
        countSeenByAction = CoroutineHelper::KeyCoroutineCount();
        CoroutineHelper::StopKeyCoroutine(key);  // already gone: harmless
        // Starting a new wait from inside the action checks that finishing the old entry does not
        // remove or stop the new one.
        nextKey = CoroutineHelper::WaitTimeWithKey(actor_, 0.1f, [&] { nextRan = true; });
    });
    FramesUntil([&] { return nextRan; }, 60);
    EXPECT_EQ(countSeenByAction, 0);
    EXPECT_NE(nextKey, 0);
    EXPECT_TRUE(nextRan) << "a wait started from a keyed action is not stopped with it";
}

// Reseeding forces the second draw to begin with the same number as the first. Without a check
// against live keys both waits would share one key, and stopping the first could hit the second.
TEST_F(CoroutineHelperTest, KeysAreRedrawnWhenTheyWouldRepeatALiveOne) {
    engine::Random::InitState(77);
    bool firstRan = false, secondRan = false;
    const std::int64_t first = CoroutineHelper::WaitTimeWithKey(actor_, 0.2f, [&] { firstRan = true; });
    engine::Random::InitState(77);  // the same draw again
    const std::int64_t second = CoroutineHelper::WaitTimeWithKey(actor_, 0.2f, [&] { secondRan = true; });

    EXPECT_NE(second, first);
    EXPECT_EQ(CoroutineHelper::KeyCoroutineCount(), 2);
    CoroutineHelper::StopKeyCoroutine(first);
    Frames(30);
    EXPECT_FALSE(firstRan);
    EXPECT_TRUE(secondRan) << "stopping one key must not reach the other wait";
}

TEST_F(CoroutineHelperTest, DeactivatingTheHostDropsItsActionsButKeepsItsKeysListed) {
    bool plain = false, keyed = false, repeated = false;
    CoroutineHelper::WaitTime(actor_, 0.1f, [&] { plain = true; });
    const std::int64_t key = CoroutineHelper::WaitTimeWithKey(actor_, 0.1f, [&] { keyed = true; });
    // The repeated wait has no key, so of these three calls only the keyed one adds to the table.
    CoroutineHelper::WaitTimeMultiple(actor_, {3, 0.1f}, [&] { repeated = true; });

    // The object stays inactive for 30 frames, 0.5 s, well past every wait. Switching it on again
    // must not resume or replay the dropped actions.
    actor_->gameObject()->SetActive(false);
    Frames(30);
    actor_->gameObject()->SetActive(true);
    Frames(30);

    EXPECT_FALSE(plain);
    EXPECT_FALSE(keyed);
    EXPECT_FALSE(repeated);
    // The entry is normally removed when the wait finishes, which never happens here. It stays
    // until its key is stopped explicitly.
    EXPECT_EQ(CoroutineHelper::KeyCoroutineCount(), 1);
    CoroutineHelper::StopKeyCoroutine(key);
    EXPECT_EQ(CoroutineHelper::KeyCoroutineCount(), 0);
}

// ---- Battle stop ----

TEST_F(CoroutineHelperTest, StopAllEndsTheNormalHostAndEveryKeyedWaitButNotTheAlwaysHost) {
    Journal ran;
    // `what` is captured by value because the returned action outlives the argument; only the
    // journal is shared by reference.
    auto note = [&](std::string what) { return [&ran, what] { ran.push_back(what); }; };
    // A second host shows that keyed waits are stopped through the table, whichever object carries
    // them.
    auto* other = engine::GameObject::Create("Page")->AddComponent<CoroutineHelper::CoroutineHandler>();
    CoroutineHelper::WaitTimeWithKey(actor_, 0.2f, note("keyed on actor"));
    CoroutineHelper::WaitTimeWithKey(other, 0.2f, note("keyed on page"));
    CoroutineHelper::WaitTimeWithKey(actor_, 0.3f, note("keyed later"));
    CoroutineHelper::WaitTime(0.2f, note("normal"));
    CoroutineHelper::WaitAtEndFrame(note("normal end of frame"));
    CoroutineHelper::WaitTime(0.2f, note("always"), true);
    CoroutineHelper::WaitTimeRealtime(0.2f, note("realtime"));
    // An unkeyed wait on an object of its own is out of reach of the stop, even though a keyed
    // wait on the same object is ended.
    CoroutineHelper::WaitTime(actor_, 0.2f, note("unkeyed on actor"));

    CoroutineHelper::StopAllCoroutines();
    EXPECT_EQ(CoroutineHelper::KeyCoroutineCount(), 0);
    Frames(30);

    // Only which actions survive matters here, so sorting removes the order in which they
    // finished.
    std::sort(ran.begin(), ran.end());
    EXPECT_EQ(ran, (Journal{"always", "realtime", "unkeyed on actor"}));
}

// ---- Repeats ----

TEST_F(CoroutineHelperTest, RepeatsWithAnIntervalRunOneIntervalApartInScaledTime) {
    std::vector<double> times;
    // Taken before scheduling, so the recorded times are offsets from the call.
    const double start = engine::Time::time();
    CoroutineHelper::WaitTimeMultiple(actor_, {3, 0.5f},
                                      [&] { times.push_back(engine::Time::time() - start); });
    // 120 frames are 2 s, which leaves half a second after the third run at 1.5 s for an unwanted
    // fourth to appear.
    Frames(120);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 0.5, 1.5 * kFrame);
    EXPECT_NEAR(times[1], 1.0, 1.5 * kFrame);
    EXPECT_NEAR(times[2], 1.5, 1.5 * kFrame);
}

TEST_F(CoroutineHelperTest, RepeatsWithoutAnIntervalRunAtTheEndOfSuccessiveFramesStartingWithThisOne) {
    Journal journal;
    std::vector<std::uint64_t> frames;
    // The tick event used below is reached through the game root, which must therefore be awake
    // first.
    GameTest::MakeGameRoot();
    engine::GameObject::Create("Probe")->AddComponent<Probe>(&journal);
    bool scheduled = false;
    Quor::GameManager::EventHandler()._onTick_update_global.AddListener_Persistent([&] {
        // The tick fires every frame; the flag lets only the first one schedule the repeats.
        if (scheduled) return;
        scheduled = true;
        // Scheduling from within the update phase is what allows the first run to fall at the end
        // of the same frame.
        CoroutineHelper::WaitTimeMultiple(actor_, {3, 0.f}, [&] {
            frames.push_back(engine::Time::frameCount());
            journal.push_back("run");
        });
    });
    Frames(1);
    // Read after the frame, this still gives the number that the first run recorded during it.
    const std::uint64_t first = engine::Time::frameCount();
    // Five frames run in total but only three runs are expected, so the last two frames must add
    // nothing.
    Frames(4);

    EXPECT_EQ(frames, (std::vector<std::uint64_t>{first, first + 1, first + 2}));
    // Each run comes after that frame's late update.
    EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 3),
              (Journal{"probe.Update", "probe.LateUpdate", "run"}));
}

// ---- Same durations, order, failures ----

TEST_F(CoroutineHelperTest, WaitsOfTheSameDurationAllCompleteAndEndOfFrameActionsKeepTheirOrder) {
    Journal journal;
    CoroutineHelper::WaitTime(0.25f, [&] { journal.push_back("a"); });
    CoroutineHelper::WaitTime(0.25f, [&] { journal.push_back("b"); });
    // The third wait sits on another host, yet waits due in the same frame still finish in the
    // order they were started.
    CoroutineHelper::WaitTime(actor_, 0.25f, [&] { journal.push_back("c"); });
    Frames(30);
    EXPECT_EQ(journal, (Journal{"a", "b", "c"}));

    journal.clear();
    CoroutineHelper::WaitAtEndFrame([&] { journal.push_back("first"); });
    CoroutineHelper::WaitAtEndFrame(actor_, [&] { journal.push_back("second"); });
    CoroutineHelper::WaitAtEndFrame([&] {
        journal.push_back("third");
        CoroutineHelper::WaitAtEndFrame([&] { journal.push_back("queued by third"); });
    });
    Frames(1);
    // The action queued by "third" must be missing here: the list of end-of-frame work does not
    // grow while it is being run.
    EXPECT_EQ(journal, (Journal{"first", "second", "third"}));
    Frames(1);
    EXPECT_EQ(journal.back(), "queued by third")
        << "end-of-frame work queued at the end of a frame waits a frame";
}

// Both waits fall due in the same frame and the throwing one was started first, so the second runs
// only if the exception is contained. The message must still reach the log.
TEST_F(CoroutineHelperTest, AnActionThatThrowsEndsOnlyItsOwnRoutine) {
    engine::LogCapture log;
    bool second = false;
    CoroutineHelper::WaitTime(0.1f, [] { throw std::runtime_error("broken action"); });
    CoroutineHelper::WaitTime(0.1f, [&] { second = true; });
    Frames(20);
    EXPECT_TRUE(second);
    EXPECT_TRUE(log.Contains("broken action"));
}

// ---- Hosts ----

TEST_F(CoroutineHelperTest, ThePersistentHostsSurviveASceneLoadAndKeepTheirWaits) {
    // The scene is registered with an empty builder, so any host found after the load must have
    // survived it.
    engine::SceneManager::RegisterScene("CoroutineHelperTest.Next", [](engine::Scene&) {});
    CoroutineHelper::CoroutineHandler* always = CoroutineHelper::AlwaysHandler();
    CoroutineHelper::CoroutineHandler* normal = CoroutineHelper::NormalHandler();
    ASSERT_NE(always, normal);
    EXPECT_EQ(always->gameObject()->name(), "[Coroutine Helper]");
    bool ran = false;
    // With neither a host nor the always flag, this wait belongs to the normal host and has to
    // carry on across the load.
    CoroutineHelper::WaitTime(0.2f, [&] { ran = true; });

    engine::SceneManager::LoadScene("CoroutineHelperTest.Next");
    Frames(30);

    EXPECT_TRUE(ran);
    EXPECT_EQ(CoroutineHelper::AlwaysHandler(), always);
    EXPECT_EQ(CoroutineHelper::NormalHandler(), normal);
    // SetUp already made the first call, so the hosts must be found again and not replaced.
    CoroutineHelper::Initial();  // a second call makes no second pair
    EXPECT_EQ(CoroutineHelper::NormalHandler(), normal);
}

TEST_F(CoroutineHelperTest, TheLayoutRebuildRunsAtTheEndOfTheFrameAndNotAfterItsRootIsGone) {
    engine::GameObject* panel = engine::GameObject::CreateUI("Panel");
    // Both flag values are tried on the same panel, which is destroyed before a frame has run. The
    // check is only that the frames do not throw.
    CoroutineHelper::ForceRebuildLayoutImmediate(panel->transform(), true);
    CoroutineHelper::ForceRebuildLayoutImmediate(panel->transform(), false);
    engine::GameObject::Destroy(panel);
    EXPECT_NO_THROW(Frames(2));
}

// ---- Awaitable delay ----

TEST_F(CoroutineHelperTest, TheTaskDelayTruncatesToWholeMillisecondsAndRunsInRealTime) {
    struct DelayCase {
        float seconds;
        int milliseconds;
    };
    // The fraction is cut off, not rounded: 0.0019 s is 1.9 ms and becomes 1. Negative input
    // becomes 0, so -0.5 s does not turn into -500 ms.
    for (const DelayCase c :
         {DelayCase{1.5f, 1500}, DelayCase{0.0019f, 1}, DelayCase{0.0004f, 0}, DelayCase{-0.5f, 0}}) {
        const engine::Delay delay = TaskHelper::Delay(c.seconds);
        EXPECT_EQ(delay.milliseconds, c.milliseconds) << c.seconds;
        EXPECT_TRUE(delay.ignoreTimeScale);
    }

    // With scaled time held, only a delay that counts real time can finish.
    engine::Time::set_timeScale(0);
    bool done = false;
    // The flag is passed as a parameter because parameters are copied into the coroutine's own
    // state, while captures would stay in the lambda object.
    auto step = [](bool* flag) -> engine::Routine {
        co_await TaskHelper::Delay(0.1f);
        *flag = true;
    };
    engine_->routines().StartTask(step(&done));
    // 0.1 s is 6 frames and 5 to 7 are accepted; the limit of 60 ends the loop if the delay never
    // completes.
    const int frames = FramesUntil([&] { return done; }, 60);
    EXPECT_TRUE(done);
    EXPECT_NEAR(frames * kFrame, 0.1, 1.5 * kFrame);
}

}  // namespace
