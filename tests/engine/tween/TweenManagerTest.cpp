// The engine's tween manager in real frames: scaled and unscaled time, kill by target, objects that
// are freed under their tweens, the manager's life with its engine, and the transform shortcuts.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using namespace engine;
using namespace engine::tween;

// Runs tweens on the engine's own manager through real frames, created by free functions and
// stepped by the frame loop. Tests turn durations into frame counts at 60 per second and look at
// values just before and just after an expected end. Targets are the link between objects and
// tweens: they select what is killed or paused, and let the manager drop a tween whose object has
// been freed. The manager itself is reached through its instance, which follows the life of the
// engine.
class TweenManagerTest : public quor::test::EngineTest {
  protected:
    // Puts back the scale that a test may have set to 0 or 2, ahead of the base class's own
    // teardown.
    void TearDown() override {
        Time::set_timeScale(1);
        EngineTest::TearDown();
    }
    GameObject* MakeUI(const char* name) { return GameObject::CreateUI(name); }
};

TEST_F(TweenManagerTest, UnscaledTweensRunAtTimeScaleZeroWhileScaledOnesWait) {
    float scaled = 0, unscaled = 0;
    To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 0.5f)->SetEase(Ease::Linear);
    To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.f, 0.5f)
        ->SetEase(Ease::Linear)
        ->SetUpdate(true);
    Time::set_timeScale(0);
    // Both tweens last 30 frames, so 15 frames bring the unscaled one to half while the scaled one
    // receives no time at all.
    Frames(15);
    EXPECT_EQ(scaled, 0.f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    Frames(15);
    EXPECT_EQ(unscaled, 1.f);
    EXPECT_EQ(scaled, 0.f);
    Time::set_timeScale(1);
    Frames(15);
    EXPECT_NEAR(scaled, 0.5f, 1e-4f);
    Time::set_timeScale(2);
    // At scale 2 a frame counts double: 8 frames give 16 frames' worth of time, enough for the 15
    // that the scaled tween still needs.
    Frames(8);
    EXPECT_EQ(scaled, 1.f);
}

TEST_F(TweenManagerTest, LocalMoveCompletesOnTheFrameItsDurationIsReached) {
    GameObject* text = MakeUI("FlyText");
    text->transform()->set_localPosition({0, 300, 0});
    int completes = 0;
    DOLocalMove(text->transform(), {0, 500, 0}, 1.15f)->OnComplete([&] { ++completes; });
    // 34 frames are 0.567 s, just under half of 1.15 s. A linear move would stand near 398.6 here,
    // so passing 400 shows the ease at work.
    Frames(34);
    float y = text->transform()->localPosition().y;
    EXPECT_GT(y, 400.f);  // the default ease is ahead of linear at mid time
    Frames(34);
    EXPECT_EQ(completes, 0);
    Frames(1);  // frame 69 = 1.15 s
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(text->transform()->localPosition(), (Vector3{0, 500, 0}));
}

TEST_F(TweenManagerTest, KillByTargetStopsOnlyThatTargetsTweens) {
    GameObject* a = MakeUI("A");
    GameObject* b = MakeUI("B");
    Transform* ta = a->transform();
    int aCompletes = 0;
    // Two tweens of different properties share one target, so a single kill has to find both.
    DOLocalMove(ta, {0, 100, 0}, 1)->OnComplete([&] { ++aCompletes; });
    DOScale(ta, 2.f, 1)->OnComplete([&] { ++aCompletes; });
    DOAnchorPosX(b->transform(), 50, 1);
    Frames(10);
    EXPECT_TRUE(IsTweening(ta));
    Vector3 heldPosition = ta->localPosition();

    EXPECT_EQ(DOKill(ta), 2);
    EXPECT_FALSE(IsTweening(ta));
    EXPECT_TRUE(IsTweening(b->transform()));
    // A null target matches nothing, even though the tween on the other object is still running.
    EXPECT_EQ(Kill(nullptr), 0);
    // With the 10 frames before, this is 70 frames, past the 60 that the surviving tween needs. It
    // must reach 50 while the killed ones stay put.
    Frames(60);
    EXPECT_EQ(aCompletes, 0);
    EXPECT_EQ(ta->localPosition(), heldPosition);
    EXPECT_EQ(b->transform()->anchoredPosition().x, 50.f);
}

TEST_F(TweenManagerTest, KillByTargetWithCompletingJumpsToTheEnds) {
    GameObject* a = MakeUI("A");
    int completes = 0;
    DOAnchorPos(a->transform(), {10, 20}, 1)->OnComplete([&] { ++completes; });
    DOLocalRotate(a->transform(), 90, 1);
    Frames(5);
    // The count covers both tweens, but the completion counter rises by one because the rotation
    // has no callback.
    EXPECT_EQ(Kill(a->transform(), true), 2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(a->transform()->anchoredPosition(), (Vector2{10, 20}));
    EXPECT_EQ(a->transform()->localRotation(), 90.f);
}

// A glide of one anchored axis that can be stopped half way and asked whether it still runs.
TEST_F(TweenManagerTest, AnchoredGlideReportsActiveAndStopsWithoutCompleting) {
    GameObject* strip = MakeUI("Strip");
    strip->transform()->set_anchoredPosition({0, 7});
    int completes = 0;
    TweenPtr glide = DOAnchorPosX(strip->transform(), -300, 0.3f);
    glide->OnComplete([&] { ++completes; });
    // 9 frames are half of 0.3 s. The default ease has covered three quarters by then, about -225,
    // which lies between the two bounds.
    Frames(9);
    EXPECT_TRUE(glide->IsActive());
    float x = strip->transform()->anchoredPosition().x;
    EXPECT_LT(x, -150.f);
    EXPECT_GT(x, -300.f);
    glide->Kill();
    EXPECT_FALSE(glide->IsActive());
    Frames(20);
    // The y of 7 has to survive too, as this glide drives x alone.
    EXPECT_EQ(strip->transform()->anchoredPosition(), (Vector2{x, 7}));
    EXPECT_EQ(completes, 0);

    // A new glide starts from where the stopped one left x, and still takes its full 18 frames to
    // the same end.
    TweenPtr again = DOAnchorPosX(strip->transform(), -300, 0.3f);
    again->OnComplete([&] { ++completes; });
    Frames(18);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(again->IsActive());
}

TEST_F(TweenManagerTest, TweenOfAFreedObjectIsDroppedWithoutTouchingIt) {
    GameObject* obj = MakeUI("Doomed");
    Transform* t = obj->transform();
    int writes = 0, callbacks = 0;
    // Both lambdas hold a raw pointer to the transform, so calling either after the object is
    // freed would be undefined behaviour.
    auto tw = To([t] { return t->localPosition().x; },
                 [t, &writes](float v) {
                     ++writes;
                     t->set_localPosition({v, 0, 0});
                 },
                 100.f, 1);
    // Setting the target is what ties this hand-made tween to the object's life. The lambdas alone
    // tell the manager nothing about it.
    tw->SetTarget(t)->OnUpdate([&] { ++callbacks; })->OnComplete([&] { ++callbacks; });
    tw->OnKill([&] { ++callbacks; });
    Frames(3);
    EXPECT_EQ(writes, 3);
    GameObject::Destroy(obj);
    Frames(1);  // still alive during this frame; freed at its end
    // Counts are taken after the frame in which the object dies, since that frame may still write.
    // From here on even the kill callback must stay silent.
    int writesBefore = writes, callbacksBefore = callbacks;
    Frames(60);
    EXPECT_EQ(writes, writesBefore);
    EXPECT_EQ(callbacks, callbacksBefore);
    EXPECT_FALSE(tw->IsActive());
    EXPECT_EQ(TweenManager::Instance().activeCount(), 0);
}

TEST_F(TweenManagerTest, SequenceChildOfAFreedObjectIsSkippedWhileTheSequenceGoesOn) {
    GameObject* obj = MakeUI("Doomed");
    Transform* t = obj->transform();
    int writes = 0, fired = 0;
    auto child = Tweener::Create(
        1,
        [t] {
            return Tweener::Values{t->localPosition().x, 0, 0, 0};
        },
        [t, &writes](const Tweener::Values& v) {
            ++writes;
            t->set_localPosition({v[0], 0, 0});
        },
        {100, 0, 0, 0}, 1);
    // The target is set on the child and not on the sequence, so losing the object removes the
    // child's writes but not the sequence.
    child->SetTarget(t);
    auto seq = NewSequence();
    seq->AppendInterval(0.5f)->Append(child)->AppendCallback([&] { ++fired; });
    // Freed before any frame has run, so the child's turn at 0.5 s comes when its object is
    // already gone.
    GameObject::DestroyImmediate(obj);
    // The sequence takes 0.5 s plus the child's 1 s. 120 frames are 2 s, enough for the final
    // callback.
    Frames(120);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(fired, 1);
}

TEST_F(TweenManagerTest, TweenMadeInACallbackStartsOnTheNextFrame) {
    float a = 0, b = 0;
    To([&] { return a; }, [&](float v) { a = v; }, 1.f, 1.f / 60)->OnComplete([&] {
        To([&] { return b; }, [&](float v) { b = v; }, 1.f, 2.f / 60)->SetEase(Ease::Linear);
    });
    Frames(1);
    EXPECT_EQ(a, 1.f);
    // The inner tween was added while the manager was updating and gets no time from that same
    // update. One frame later it is halfway through its two.
    EXPECT_EQ(b, 0.f);
    Frames(1);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
}

TEST_F(TweenManagerTest, ManagerBelongsToItsEngineAndGoesWithIt) {
    TweenManager* first = &TweenManager::Instance();
    EXPECT_EQ(first, &TweenManager::Instance());
    float v = 0;
    int callbacks = 0;
    auto tw = To([&] { return v; }, [&](float x) { v = x; }, 1.f, 10);
    tw->OnKill([&] { ++callbacks; })->OnComplete([&] { ++callbacks; });
    Frames(1);

    // The 10 s tween is still running here, so it is the loss of the manager that ends it. The
    // test's own pointer keeps the tween object valid to be asked afterwards.
    engine_.reset();  // the engine and its manager go; the tween is dropped without callbacks
    EXPECT_FALSE(tw->IsActive());
    EXPECT_EQ(callbacks, 0);

    engine::EngineOptions o;
    o.backend = engine::BackendKind::Null;
    engine_ = std::make_unique<engine::Engine>(o);
    TweenManager& second = TweenManager::Instance();
    // A new manager could be given the address of the old one, so an empty count, not a different
    // pointer, shows that it is fresh.
    EXPECT_EQ(second.activeCount(), 0);
    float w = 0;
    To([&] { return w; }, [&](float x) { w = x; }, 1.f, 0.1f);
    Frames(10);
    EXPECT_EQ(w, 1.f);
}

TEST_F(TweenManagerTest, PauseAndPlayByTarget) {
    GameObject* a = MakeUI("A");
    DOLocalMoveY(a->transform(), 60, 1)->SetEase(Ease::Linear);
    Frames(30);
    EXPECT_EQ(TweenManager::Instance().Pause(a->transform()), 1);
    // A paused tween still counts as tweening. The second argument narrows the question to tweens
    // that are playing.
    EXPECT_TRUE(IsTweening(a->transform()));
    EXPECT_FALSE(IsTweening(a->transform(), true));
    float y = a->transform()->localPosition().y;
    Frames(30);
    EXPECT_EQ(a->transform()->localPosition().y, y);
    TweenManager::Instance().Play(a->transform());
    // Frames spent paused do not count towards the duration: 30 frames before and 30 after make up
    // the full second.
    Frames(30);
    EXPECT_EQ(a->transform()->localPosition().y, 60.f);
}

}  // namespace
