// Sequences on a manager stepped by hand: placement of appended, joined and inserted tweens,
// intervals, callbacks that fire once at their time, loops, direction, kill and building mistakes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace {

using namespace engine;
using namespace engine::tween;

// Runs sequences on a TweenManager whose time moves only when a test calls Step or Update. A test
// builds a timeline from Lin tweens, intervals and callbacks, advances it, then checks the floats
// the tweens write, counters, and the order of strings in log. Building has to be finished before
// the first step, since a playing sequence refuses new entries. The tweens and callbacks point at
// locals of the test body, so the manager must not be updated after the body ends.
class SequenceTest : public ::testing::Test {
  protected:
    // An unscheduled linear tween of `*v` (sequences take tweens that are not in a manager's list).
    static TweenPtr Lin(float* v, float end, float duration) {
        // Getter and setter both hold the pointer, so the float must outlive the last step. Only
        // the first of the four values is used.
        auto t = Tweener::Create(
            1,
            [v] {
                return Tweener::Values{*v, 0, 0, 0};
            },
            [v](const Tweener::Values& x) { *v = x[0]; }, {end, 0, 0, 0}, duration);
        // With a linear ease the expected numbers are plain shares of time: 0 to 1 over one second
        // is 0.25 after 0.25 seconds.
        t->SetEase(Ease::Linear);
        return t;
    }
    void Step(float dt, int times = 1) {
        // Passes the same delta as scaled and unscaled time, so it drives sequences on either
        // clock.
        for (int i = 0; i < times; ++i) tweens.Update(dt, dt);
    }

    TweenManager tweens;
    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinAndInsertPlaceTweensOnOneTimeline) {
    float a = 0, b = 0, c = 0, d = 0;
    auto seq = tweens.NewSequence();
    // Append starts at the current end and Join at the start of the tween appended before it: a
    // runs from 0 to 1, b from 0 to 0.5, c from 1 to 2. Insert takes an absolute time, so d runs
    // from 0.25 to 0.75 without moving the end.
    seq->Append(Lin(&a, 1, 1))
        ->Join(Lin(&b, 1, 0.5f))
        ->Append(Lin(&c, 1, 1))
        ->Insert(0.25f, Lin(&d, 1, 0.5f));
    EXPECT_FLOAT_EQ(seq->Duration(), 2.f);

    struct Row {
        float a, b, c, d;
    };
    const Row expected[] = {
        {0.25f, 0.5f, 0, 0}, {0.5f, 1, 0, 0.5f}, {0.75f, 1, 0, 1}, {1, 1, 0, 1},
        {1, 1, 0.25f, 1},    {1, 1, 0.5f, 1},    {1, 1, 0.75f, 1}, {1, 1, 1, 1},
    };
    // Row i holds the values after (i + 1) * 0.25 seconds. In the second row, at 0.5, d is
    // halfway: (0.5 - 0.25) / 0.5 = 0.5.
    for (const Row& r : expected) {
        Step(0.25f);
        EXPECT_FLOAT_EQ(a, r.a);
        EXPECT_FLOAT_EQ(b, r.b);
        EXPECT_FLOAT_EQ(c, r.c);
        EXPECT_FLOAT_EQ(d, r.d);
    }
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, InsertedCallbackFiresOnceWhenItsTimeIsReached) {
    float v = 0;
    int fired = 0;
    auto seq = tweens.NewSequence();
    seq->Append(Lin(&v, 1, 1))->InsertCallback(0.75f, [&] { ++fired; });
    Step(0.25f, 2);
    EXPECT_EQ(fired, 0);
    Step(0.25f);
    EXPECT_EQ(fired, 1);  // exactly at 0.75
    Step(0.125f);
    EXPECT_EQ(fired, 1);
    // Runs past the end, which must not fire the callback again.
    Step(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(SequenceTest, StepThatJumpsOverSeveralEntriesRunsThemInTimeOrder) {
    float v = 0;
    auto seq = tweens.NewSequence();
    seq->Append(Lin(&v, 2, 0.5f))->OnComplete([&] { log.push_back("done"); });
    seq->InsertCallback(0.6f, [&] { log.push_back("0.6 v=" + std::to_string(v)); });
    // Entries are added out of time order on purpose. The prepended callback has no length, so it
    // lands at 0 without shifting the others.
    seq->InsertCallback(0.2f, [&] { log.push_back("0.2"); })->PrependCallback([&] { log.push_back("0"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 0.6f);  // a callback past the end lengthens the sequence
    // One step covers the whole timeline, yet the callback at 0.6 must already see the tween's end
    // value 2, and completion comes last.
    Step(5);
    EXPECT_EQ(log, (std::vector<std::string>{"0", "0.2", "0.6 v=2.000000", "done"}));
}

// A fade out, a switch at its end and a fade in from that moment, on unscaled time.
TEST_F(SequenceTest, CallbackAndTweenInsertedAtTheEndOfTheFirstTweenSeeItsFinalValue) {
    float volume = 1;
    float atSwitch = -1;
    auto seq = tweens.NewSequence();
    seq->Append(Lin(&volume, 0, 0.75f)->SetEase(Ease::InOutSine));
    // Three things meet at 0.75: the first tween ends, this callback runs, the second tween
    // starts. The callback reads 0 only if the ending tween writes its final value first.
    seq->InsertCallback(0.75f, [&] { atSwitch = volume; });
    seq->Insert(0.75f, Lin(&volume, 0.8f, 2.5f)->SetEase(Ease::InOutSine));
    // Puts the sequence on the second argument of Update, so it moves although the scaled delta is
    // 0.
    seq->SetUpdate(true);
    EXPECT_FLOAT_EQ(seq->Duration(), 3.25f);

    for (int i = 0; i < 3; ++i) tweens.Update(0, 0.25f);  // scaled time stands still
    EXPECT_EQ(atSwitch, 0.f);
    EXPECT_EQ(volume, 0.f);
    tweens.Update(0, 0.25f);
    EXPECT_GT(volume, 0.f);
    // The fade in takes its start value when it begins, not when it is built. After 0.25 of 2.5
    // seconds the sine ease is at about 0.024, giving a volume of about 0.02.
    EXPECT_LT(volume, 0.05f);  // fading in from 0, not jumping back to the old volume
    // With the four steps before, these nine make 13 * 0.25 = 3.25 seconds, exactly the duration.
    for (int i = 0; i < 9; ++i) tweens.Update(0, 0.25f);
    EXPECT_EQ(volume, 0.8f);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, KillingARunningSequenceStopsItsTweensWhereTheyAre) {
    float v = 0;
    int completes = 0, kills = 0, fired = 0;
    auto child = Lin(&v, 1, 1);
    child->OnComplete([&] { ++completes; });
    auto seq = tweens.NewSequence();
    seq->Append(child)->AppendCallback([&] { ++fired; })->OnKill([&] { ++kills; });
    Step(0.5f);
    // A plain kill calls OnKill during the call itself and ends the child too, but runs neither
    // completion nor the callbacks still ahead.
    seq->Kill();
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(child->IsActive());
    Step(1);
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(fired, 0);
}

TEST_F(SequenceTest, KillWithCompletingRunsTheRestAtOnce) {
    float v = 0;
    int fired = 0, completes = 0;
    auto seq = tweens.NewSequence();
    seq->Append(Lin(&v, 1, 1))->AppendCallback([&] { ++fired; })->OnComplete([&] { ++completes; });
    Step(0.25f);
    // Passing true first brings the sequence to its end: the tween takes its final value, the
    // waiting callback fires and OnComplete is called.
    seq->Kill(true);
    EXPECT_EQ(v, 1.f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, NotAutoKilledSequenceFiresCompleteThenKillOnlyWhenKilled) {
    int completes = 0, kills = 0;
    auto seq = tweens.NewSequence();
    seq->AppendInterval(0.3f)->AppendInterval(0.7f);
    // Without auto-kill the sequence stays active after its end at 1.0. The third step, to 1.5,
    // must not complete it a second time.
    seq->SetAutoKill(false)->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
    Step(0.5f, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 0);
    EXPECT_TRUE(seq->IsActive());
    seq->Kill();
    EXPECT_EQ(kills, 1);
}

TEST_F(SequenceTest, IntervalsAndChildCallbacksInAChain) {
    float shown = 0;
    auto seq = tweens.NewSequence();
    auto first = Lin(&shown, 10, 0.8f);
    first->OnComplete([&] { log.push_back("level up"); });
    auto last = Lin(&shown, 4, 0.5f);
    last->OnStart([&] { shown = 0; });  // the bar starts from empty after the level-up
    // The prepended interval moves the start to 0.1, so the first tween runs to 0.9, the pause to
    // 1.1 and the last tween to 1.6.
    seq->PrependInterval(0.1f)->Append(first)->AppendInterval(0.2f)->Append(last);
    EXPECT_FLOAT_EQ(seq->Duration(), 1.6f);
    Step(0.1f, 9);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(shown, 10.f);
    Step(0.1f, 2);
    EXPECT_EQ(shown, 10.f);  // the pause
    Step(0.1f, 5);
    EXPECT_NEAR(shown, 4.f, 1e-5f);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SequenceTest, RestartLoopsRewindChildrenAndRepeatCallbacks) {
    float v = 0;
    int fired = 0, steps = 0;
    auto seq = tweens.NewSequence();
    seq->Append(Lin(&v, 1, 1))->InsertCallback(0.5f, [&] { ++fired; })->InsertCallback(0, [&] { ++fired; });
    seq->SetLoops(2)->OnStepComplete([&] { ++steps; });
    // At 1.25 seconds the second loop is 0.25 in. The callback at 0 has fired in both loops and
    // the one at 0.5 once, which makes 3.
    Step(0.25f, 5);
    EXPECT_FLOAT_EQ(v, 0.25f);
    EXPECT_EQ(fired, 3);
    Step(0.25f, 3);
    EXPECT_EQ(v, 1.f);
    EXPECT_EQ(fired, 4);
    EXPECT_EQ(steps, 2);
}

TEST_F(SequenceTest, YoyoLoopPlaysChildrenBackwardsAndPassesCallbacksAgain) {
    float v = 0;
    int fired = 0;
    auto seq = tweens.NewSequence();
    seq->Append(Lin(&v, 1, 1))->InsertCallback(0.5f, [&] { ++fired; })->SetLoops(2, LoopType::Yoyo);
    Step(0.75f);
    EXPECT_EQ(fired, 1);
    // Total time 1.25 is 0.25 into the backward pass, so v is 1 - 0.25 = 0.75. The callback at 0.5
    // is passed again only at 1.5.
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 0.75f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 0.25f);
    EXPECT_EQ(fired, 2);
    Step(0.25f);
    EXPECT_EQ(v, 0.f);
    EXPECT_EQ(fired, 2);
}

TEST_F(SequenceTest, PlayedBackwardsAChildGoesBackToItsStart) {
    float v = 0;
    int fired = 0;
    auto seq = tweens.NewSequence();
    // Auto-kill is off so that the sequence survives its end and can be played backwards.
    seq->Append(Lin(&v, 1, 1))->InsertCallback(0.5f, [&] { ++fired; })->SetAutoKill(false);
    Step(1);
    seq->PlayBackwards();
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 0.75f);
    // Goes further than the 0.75 seconds left, so v must stop at the start value. The callback is
    // passed once more on the way and playing ends by itself.
    Step(1);
    EXPECT_EQ(v, 0.f);
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(seq->IsPlaying());
}

TEST_F(SequenceTest, NestedSequenceKeepsItsOwnTiming) {
    float a = 0, b = 0;
    // Created without the manager, so that only the outer sequence advances it.
    auto inner = Sequence::Create();
    inner->AppendInterval(0.5f)->Append(Lin(&b, 1, 0.5f));
    auto outer = tweens.NewSequence();
    outer->Append(Lin(&a, 1, 1))->Append(inner);
    EXPECT_FLOAT_EQ(outer->Duration(), 2.f);
    Step(1.25f);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 0.f);
    // At 1.75 the inner sequence is at 0.75 of its own time. After its interval of 0.5 that leaves
    // 0.25 of b's 0.5 seconds, hence 0.5.
    Step(0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Step(0.25f);
    EXPECT_EQ(b, 1.f);
}

TEST_F(SequenceTest, DelayOfAChildCountsInsideItsSlot) {
    float v = 0;
    auto seq = tweens.NewSequence();
    seq->Append(Lin(&v, 1, 1)->SetDelay(0.5f))->AppendCallback([&] { log.push_back("end"); });
    // The slot is delay plus duration, 0.5 + 1, and the appended callback waits for all of it.
    EXPECT_FLOAT_EQ(seq->Duration(), 1.5f);
    Step(0.5f);
    EXPECT_EQ(v, 0.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    Step(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
}

TEST_F(SequenceTest, KillingTheSequenceFromAChildCallbackIsSafe) {
    float v = 0, w = 0;
    SequencePtr seq = tweens.NewSequence();
    auto child = Lin(&v, 1, 0.5f);
    child->OnComplete([&] { seq->Kill(); });
    seq->Append(child)->AppendCallback([&] { log.push_back("after"); })->Append(Lin(&w, 1, 0.5f));
    // Long enough to play everything, but the kill comes in the middle of this step, so the later
    // callback and tween must not run.
    Step(2);
    EXPECT_EQ(v, 1.f);
    EXPECT_EQ(w, 0.f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, CallbacksOnlySequenceCompletesInItsFirstStep) {
    int completes = 0;
    auto seq = tweens.NewSequence();
    seq->AppendCallback([&] { log.push_back("a"); })->AppendCallback([&] { log.push_back("b"); });
    seq->OnComplete([&] { ++completes; });
    EXPECT_EQ(seq->Duration(), 0.f);
    // Even with a duration of 0 nothing runs while building. The first step fires the callbacks in
    // the order they were added, then completes.
    Step(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, BuildingMistakesAreRefusedAndReported) {
    LogCapture capture;
    float v = 0;
    auto first = tweens.NewSequence();
    auto shared = Lin(&v, 1, 1);
    first->Append(shared);
    auto second = tweens.NewSequence();
    second->Append(shared);  // already in a sequence
    second->Append(nullptr);
    second->Append(second);  // itself
    // None of the three refused calls left an entry behind.
    EXPECT_EQ(second->entryCount(), 0);

    Step(0.5f);
    first->Append(Lin(&v, 2, 1));  // already playing
    EXPECT_EQ(first->entryCount(), 1);
    // One error for each refusal: the shared tween, the null, the sequence itself and the late
    // append.
    EXPECT_GE(capture.Count(LogLevel::Error), 4);

    // A tween inside a sequence follows the sequence only.
    shared->Kill();
    // Neither call takes effect on the child: it stays active and reaches 1 when its sequence
    // reaches one second.
    shared->Pause();
    EXPECT_TRUE(shared->IsActive());
    Step(0.5f);
    EXPECT_EQ(v, 1.f);
    EXPECT_TRUE(capture.Contains("inside a sequence"));
}

TEST_F(SequenceTest, InfiniteChildLoopPlaysOnce) {
    LogCapture capture;
    float v = 0;
    auto seq = tweens.NewSequence();
    seq->Append(Lin(&v, 1, 1)->SetLoops(-1));
    // An endless child would leave the sequence without an end, so it counts as a single loop of
    // one second and the log mentions it.
    EXPECT_FLOAT_EQ(seq->Duration(), 1.f);
    EXPECT_TRUE(capture.Contains("infinite"));
}

}  // namespace
