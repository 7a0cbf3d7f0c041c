// Value tweens on a manager stepped by hand: timing, eases, delay, relative and from values, loops,
// playback control, kill with and without completing, and callbacks that change their own tween.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace {

using namespace engine;
using namespace engine::tween;

// Steps a manager by hand, without an engine, to pin down how a single tween behaves over time.
// The helpers tie a float tween to the fixture's value, so a test sets a start, advances by chosen
// steps and reads what was written. Many of the steps are fractions such as 0.25 that floats hold
// exactly, which lets ends and loop borders fall on a known step. Callback counters and the log
// record how often, and in which order, events fire.
class TweenerTest : public ::testing::Test {
  protected:
    // A float tween of `value` on the hand-stepped manager.
    TweenerPtr Float(float end, float duration) {
        // The getter is not read here: the start is taken when the tween starts, so a test can
        // still change the value after making the tween.
        return tweens.To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // The same amount is passed as scaled and as unscaled time, so the two kinds of tween would
    // advance alike here.
    void Step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) tweens.Update(dt, dt);
    }

    TweenManager tweens;
    float value = 0;
    std::vector<std::string> log;
};

TEST_F(TweenerTest, RunsToItsExactEndWithTheDefaultEaseThenIsAutoKilled) {
    int starts = 0, updates = 0, completes = 0, kills = 0;
    auto t = Float(10, 1);
    t->OnStart([&] { ++starts; })->OnUpdate([&] { ++updates; })->OnComplete([&] { ++completes; });
    t->OnKill([&] { ++kills; });

    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 7.5f);  // out-quad at half time: three quarters of the way
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(t->IsPlaying());
    Step(0.25f);
    Step(0.25f);
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(starts, 1);
    // The finishing step counts as an update as well, so three steps give three updates besides
    // the completion.
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    // The test's own pointer keeps the object valid after the manager has let it go.
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(tweens.activeCount(), 0);

    value = 3;
    Step(0.5f);
    EXPECT_EQ(value, 3.f);  // a killed tween never writes again
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenerTest, OvershootingStepEndsExactlyAtTheEnd) {
    auto t = Float(4, 0.3f);
    // The step is over three times the duration. Time is capped at the end, so the value does not
    // run past 4.
    Step(1.f);
    EXPECT_EQ(value, 4.f);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenerTest, StartValueIsReadWhenTheDelayIsOver) {
    value = 1;
    int starts = 0;
    auto t = Float(11, 1);
    t->SetDelay(0.5f)->SetEase(Ease::Linear)->OnStart([&] { ++starts; });
    Step(0.25f);
    EXPECT_EQ(value, 1.f);
    EXPECT_EQ(starts, 0);
    value = 3;  // changed by someone else while the tween waits
    // The delay is used up exactly on this step, which starts the tween with no time left over. It
    // writes back the 3 it has just read.
    Step(0.25f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(value, 3.f);
    Step(0.5f);
    // Halfway from 3 to 11 is 7. A start read at creation would have been 1 and given 6.
    EXPECT_FLOAT_EQ(value, 7.f);
    Step(0.5f);
    EXPECT_EQ(value, 11.f);
}

TEST_F(TweenerTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 5;
    Float(2, 1)->SetRelative()->SetEase(Ease::Linear);
    Step(0.5f);
    // The end is 5 + 2 = 7, so half time gives 6. Taken as an absolute end, 2 would give 3.5.
    EXPECT_FLOAT_EQ(value, 6.f);
    Step(0.5f);
    EXPECT_EQ(value, 7.f);
}

TEST_F(TweenerTest, FromJumpsToTheGivenValueAtOnceAndEndsAtTheCurrentOne) {
    value = 1;
    // From() swaps the roles: the given 0 becomes the start and the value held at the call, 1,
    // becomes the end. The value therefore has to be set before this chain runs.
    Float(0, 1)->SetDelay(1)->From()->SetEase(Ease::Linear);
    EXPECT_EQ(value, 0.f);  // before any update, also while the delay runs
    Step(1);
    EXPECT_EQ(value, 0.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Step(0.5f);
    EXPECT_EQ(value, 1.f);
}

TEST_F(TweenerTest, YoyoLoopsRunBackAndFireEveryStep) {
    int steps = 0, completes = 0;
    auto t = Float(8, 1);
    t->SetLoops(2, LoopType::Yoyo)->SetEase(Ease::Linear)->OnStepComplete([&] { ++steps; });
    t->OnComplete([&] { ++completes; });
    // Two loops of 1 s in half-second steps: up through 4 to 8, then back through 4 to 0. A yoyo
    // with an even number of loops ends at its start.
    const float expected[] = {4, 8, 4, 0};
    for (float e : expected) {
        Step(0.5f);
        EXPECT_FLOAT_EQ(value, e);
    }
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t->CompletedLoops(), 2);
}

TEST_F(TweenerTest, RestartLoopsStartOverAndAStepMayCrossSeveralLoops) {
    int steps = 0;
    auto t = Float(4, 1);
    t->SetLoops(3, LoopType::Restart)->SetEase(Ease::Linear)->OnStepComplete([&] { ++steps; });
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 1);
    // Total time is 1.25 s: one loop is finished and the second is a quarter done, so the value is
    // 1 again.
    Step(1.f);
    EXPECT_FLOAT_EQ(value, 1);  // a quarter into the second loop
    EXPECT_EQ(steps, 1);
    // At 2.75 s the third and last loop is three quarters done, which gives 3.
    Step(1.5f);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(t->CompletedLoops(), 2);
    // Far more time than is left. The tween stops at the end of its last loop instead of wrapping
    // round to the start.
    Step(5.f);
    EXPECT_EQ(value, 4.f);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenerTest, InfiniteLoopsNeverCompleteAndCompleteDoesNothing) {
    int completes = 0;
    auto t = Float(1, 0.5f);
    t->SetLoops(-1)->SetEase(Ease::Linear)->OnComplete([&] { ++completes; });
    // 41 quarter steps are 10.25 s, or 20 and a half loops of 0.5 s, which leaves the value in the
    // middle.
    Step(0.25f, 41);
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Endless loops have no final position to jump to, so the call leaves the tween running.
    t->Complete();
    EXPECT_TRUE(t->IsActive());
    EXPECT_EQ(completes, 0);
    // An endless tween reports its total duration as -1. Code that sums or compares durations has
    // to handle that value.
    EXPECT_EQ(t->Duration(), -1.f);
    t->Kill();
    EXPECT_FALSE(t->IsActive());
}

// A paused, relative, linear tween that is replayed forward and backward and is never auto-killed.
TEST_F(TweenerTest, NotAutoKilledTweenPlaysForwardAndBackwardOnDemand) {
    value = 100;
    int starts = 0, completes = 0, rewinds = 0;
    auto knob = Float(45, 0.15f);
    knob->SetRelative()->SetEase(Ease::Linear)->SetAutoKill(false);
    knob->OnStart([&] { ++starts; })->OnComplete([&] { ++completes; })->OnRewind([&] { ++rewinds; });
    knob->Pause();

    Step(0.05f, 4);
    EXPECT_EQ(value, 100.f);  // paused from creation
    knob->PlayBackwards();    // already at the start: nothing to undo
    Step(0.05f, 4);
    EXPECT_EQ(value, 100.f);
    // Playing backwards from the start does not start the tween, so its start value is still
    // unread.
    EXPECT_EQ(starts, 0);

    knob->PlayForward();
    Step(0.05f);
    // 0.05 of 0.15 s is a third of the way: 100 + 45 / 3 = 115.
    EXPECT_NEAR(value, 115.f, 1e-3f);
    // One step more than needed. The surplus is dropped, so the way back begins exactly at the
    // end.
    Step(0.05f, 3);
    EXPECT_EQ(value, 145.f);
    EXPECT_TRUE(knob->IsActive());
    EXPECT_TRUE(knob->IsComplete());
    EXPECT_FALSE(knob->IsPlaying());
    EXPECT_EQ(completes, 1);

    knob->PlayBackwards();
    Step(0.05f);
    // Backward time is counted from the end: one step takes off a third, 145 - 15 = 130.
    EXPECT_NEAR(value, 130.f, 1e-3f);
    EXPECT_FALSE(knob->IsComplete());
    Step(0.05f, 3);
    EXPECT_EQ(value, 100.f);
    // One rewind in total, so the earlier backward call at the start fired none.
    EXPECT_EQ(rewinds, 1);
    EXPECT_TRUE(knob->IsActive());

    knob->PlayForward();
    Step(0.05f, 3);
    EXPECT_EQ(value, 145.f);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(starts, 1);  // the start value was read once, so the knob never drifts
}

TEST_F(TweenerTest, KillWithoutCompletingLeavesTheValueAndSkipsOnComplete) {
    int completes = 0, kills = 0;
    auto t = Float(10, 1);
    t->SetEase(Ease::Linear)->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
    Step(0.25f);
    t->Kill();
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t->IsActive());
    // Killing again does nothing, and asking for completion on a dead tween neither moves the
    // value nor fires a callback.
    t->Kill();
    t->Kill(true);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
    Step(1);
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenerTest, KillWithCompletingSetsTheEndAndFiresCompleteBeforeKill) {
    auto t = Float(10, 1);
    t->OnComplete([&] { log.push_back("complete " + std::to_string(value)); })->OnKill([&] {
        log.push_back("kill");
    });
    t->SetDelay(5);  // not even started yet
    Step(0.25f);
    // Completing on kill skips the whole 5 s delay. The logged text shows that the value is
    // already at its end when the completion callback runs, and the six decimals come from
    // std::to_string.
    t->Kill(true);
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete 10.000000", "kill"}));
}

TEST_F(TweenerTest, CompleteKillsOnlyAutoKilledTweens) {
    auto a = Float(1, 1);
    a->Complete();
    EXPECT_FALSE(a->IsActive());
    EXPECT_EQ(value, 1.f);

    auto b = Float(2, 1);
    // Auto-kill is what turns completion into death. Without it the tween stays active at its end
    // and can be played again.
    b->SetAutoKill(false);
    b->Complete();
    EXPECT_TRUE(b->IsActive());
    EXPECT_TRUE(b->IsComplete());
    EXPECT_EQ(value, 2.f);
}

TEST_F(TweenerTest, RestartFromOnCompleteKeepsAnAutoKilledTweenRunning) {
    int completes = 0;
    auto t = Float(1, 0.5f);
    t->SetEase(Ease::Linear);
    t->OnComplete([&] {
        // The first two completions restart the tween and the third lets it die, so it runs three
        // times in all. Auto-kill must therefore be decided after this callback has returned.
        if (++completes < 3) t->Restart();
    });
    Step(0.25f, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t->IsActive());
    Step(0.25f);
    // Half of a run from the original start of 0. Had the restart read the value afresh, it would
    // have begun at 1.
    EXPECT_FLOAT_EQ(value, 0.5f);
    Step(0.25f, 3);
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenerTest, KillFromItsOwnUpdateStopsEverythingAfterIt) {
    int completes = 0, updates = 0;
    TweenerPtr t = Float(1, 1);
    std::weak_ptr<Tween> weak = t;
    t->OnUpdate([&, weak] {
        ++updates;
        if (auto self = weak.lock()) self->Kill();
    });
    t->OnComplete([&] { ++completes; });
    // This step alone covers the whole duration, so completion would follow in the same update if
    // the kill inside the callback did not prevent it.
    Step(2);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenerTest, ThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    // Capturing has to begin before the steps that throw, or the message would be missed.
    LogCapture capture;
    auto t = Float(1, 1);
    t->OnUpdate([] { throw std::runtime_error("boom"); });
    Step(0.5f);
    Step(0.5f);
    EXPECT_TRUE(capture.Contains("boom"));
    EXPECT_EQ(value, 1.f);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenerTest, RewindGoesBackSilentlyAndWaits) {
    int completes = 0;
    auto t = Float(10, 1);
    t->SetEase(Ease::Linear)->SetAutoKill(false)->OnComplete([&] { ++completes; });
    Step(0.5f);
    // Rewinding also pauses: the following full second of stepping changes nothing until play is
    // called.
    t->Rewind();
    EXPECT_EQ(value, 0.f);
    EXPECT_FALSE(t->IsPlaying());
    Step(1);
    EXPECT_EQ(value, 0.f);
    // Jumping writes the value at once, without a step and while paused. The remaining quarter
    // second is then enough to complete.
    t->Goto(0.75f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    t->Play();
    Step(0.25f);
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenerTest, SnappingRoundsTheWrittenValues) {
    std::vector<float> seen;
    auto t = tweens.To([] { return 0.f; }, [&](float v) { seen.push_back(v); }, 10.f, 1);
    t->SetSnapping();
    t->SetEase(Ease::Linear);
    // Linear values are 3.3, 6.6 and 9.9, which round to 3, 7 and 10. The fourth step overshoots
    // to 1.32 s and is held at 10.
    Step(0.33f, 4);
    EXPECT_EQ(seen, (std::vector<float>{3, 7, 10, 10}));
}

TEST_F(TweenerTest, ShortestRotationTurnsThroughTheNearSide) {
    value = 170;
    auto t = Float(-170, 1);
    t->SetEase(Ease::Linear);
    t->SetShortestRotation();
    // From 170 to -170 the near way is +20 degrees, so half time is 180. A plain tween would cross
    // 0 here.
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 180.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 190.f);  // the same direction as -170, reached the short way
}

TEST_F(TweenerTest, VectorAndColourTweensMoveEveryComponent) {
    Vector2 v2{0, 10};
    Color c{0, 0, 0, 1};
    tweens.To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{4, 2}, 1)->SetEase(Ease::Linear);
    tweens.To([&] { return c; }, [&](Color v) { c = v; }, Color{1, 0.5f, 0, 0}, 1)->SetEase(Ease::Linear);
    Step(0.5f);
    // The components move independently and may run in opposite directions: x rises from 0 to 2
    // while y falls from 10 to 6.
    EXPECT_EQ(v2, (Vector2{2, 6}));
    EXPECT_EQ(c, (Color{0.5f, 0.25f, 0, 0.5f}));
    Step(0.5f);
    EXPECT_EQ(v2, (Vector2{4, 2}));
    EXPECT_EQ(c, (Color{1, 0.5f, 0, 0}));
}

TEST_F(TweenerTest, AlphaTweenKeepsColourChangesMadeMeanwhile) {
    Color c{1, 1, 1, 0};
    tweens.ToAlpha([&] { return c; }, [&](Color v) { c = v; }, 1, 2)->SetEase(Ease::Linear);
    Step(1);
    EXPECT_EQ(c, (Color{1, 1, 1, 0.5f}));
    c.g = 0;  // e.g. a tint set by other code during the fade
    Step(1);
    // The getter is called again for each write and only alpha is replaced, so the green of 0 set
    // in between survives.
    EXPECT_EQ(c, (Color{1, 0, 1, 1}));
}

}  // namespace
