// Shakes: the path model (number of shakes, reach, fade-out, turn angle), the return to the start,
// snapping, and the two anchored shakes of the game on unscaled time.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/CaseNames.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using namespace engine;
using namespace engine::tween;

// Checks shakes at two levels. Tests on the first fixture step a private TweenManager by hand,
// with the tween reading and writing the fixture's own position, so path points and written values
// can be compared directly. Tests on the later fixture run real engine frames on objects, where
// one frame counts as a sixtieth of a second. Durations are chosen so that a known frame is the
// last one, and random turns are seeded before the hand-stepped tests.
class ShakeTest : public ::testing::Test {
  protected:
    // The getter and setter capture the fixture, so shakes made by one test share the same
    // position. A tween moves only once it is added to the manager that the test steps.
    ShakeTweenerPtr Make(const ShakeSettings& s) {
        auto t = ShakeTweener::Create([this] { return pos; }, [this](Vector3 v) { pos = v; }, s);
        tweens.Add(t);
        return t;
    }
    // Strength on z is 0, which is why the tests can demand an unchanged depth during a shake.
    static ShakeSettings Settings(float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut) {
        ShakeSettings s;
        s.duration = duration;
        s.strength = {strength, strength, 0};
        s.vibrato = vibrato;
        s.randomness = randomness;
        s.fadeOut = fadeOut;
        return s;
    }
    // A fixed seed gives the same random angles on each run, so a failure can be repeated.
    void SetUp() override { Random::InitState(77); }

    TweenManager tweens;
    Vector3 pos{10, 20, 5};
};

struct ShakeCountCase {
    float duration;
    int vibrato;
    size_t points;
};
std::string ShakeName(const ShakeCountCase& c) {
    return quor::test::NumberName(c.duration) + "sVibrato" + std::to_string(c.vibrato);
}
// GoogleTest finds this overload by argument lookup and prints the case with it when a check
// fails.
void PrintTo(const ShakeCountCase& c, std::ostream* os) {
    *os << c.duration << " s, vibrato " << c.vibrato;
}

class ShakeCountTest : public ShakeTest, public ::testing::WithParamInterface<ShakeCountCase> {};

// The product of duration and vibrato is cut to a whole number, then raised to 2 if it is smaller:
// 0.65 * 15 = 9.75 gives 9 points, while 0.15 * 5 = 0.75 and 0.5 * 0 = 0 both give 2.
TEST_P(ShakeCountTest, VibratoIsShakesPerSecondWithAtLeastTwo) {
    auto c = GetParam();
    auto t = Make(Settings(c.duration, 3.5f, c.vibrato, 90, true));
    // One tiny step starts the tween; the path is read after that and long before the shortest
    // case ends.
    tweens.Update(0.001f, 0.001f);
    EXPECT_EQ(t->waypoints().size(), c.points);
}

INSTANTIATE_TEST_SUITE_P(Counts, ShakeCountTest,
                         ::testing::Values(ShakeCountCase{0.15f, 5, 2}, ShakeCountCase{0.65f, 15, 9},
                                           ShakeCountCase{1.f, 10, 10}, ShakeCountCase{0.5f, 0, 2}),
                         quor::test::NameBy(ShakeName));

TEST_F(ShakeTest, StaysWithinItsStrengthAndEndsExactlyAtTheStart) {
    int completes = 0;
    Make(Settings(0.65f, 15, 15, 90, true))->OnComplete([&] { ++completes; });
    bool moved = false;
    // 0.65 s is 39 steps of 1/60 s, so 38 steps stop just short of the end and completion must
    // still be pending.
    for (int i = 0; i < 38; ++i) {
        tweens.Update(1.f / 60, 1.f / 60);
        Vector2 off{pos.x - 10, pos.y - 20};
        EXPECT_LE(off.magnitude(), 15.f + 1e-3f);
        EXPECT_EQ(pos.z, 5.f);
        moved = moved || off.magnitude() > 1;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(completes, 0);
    tweens.Update(1.f / 60, 1.f / 60);
    EXPECT_EQ(completes, 1);
    // Compared exactly, since repeated shakes would otherwise drift away from their place.
    EXPECT_EQ(pos, (Vector3{10, 20, 5}));
}

TEST_F(ShakeTest, FadeOutShrinksTheReachAndZeroRandomnessSwingsStraightBack) {
    auto faded = Make(Settings(1, 10, 10, 0, true));
    auto even = Make(Settings(1, 10, 10, 0, false));
    tweens.Update(0.01f, 0.01f);
    const auto& f = faded->waypoints();
    const auto& e = even->waypoints();
    ASSERT_EQ(f.size(), 10u);
    // Waypoints are offsets from the start position, not positions: the first has the full
    // strength of 10 although the position starts at (10, 20).
    EXPECT_NEAR(f[0].magnitude(), 10.f, 1e-4f);
    // The last point is left out because it is the zero offset, which has no length to shrink and
    // no direction to compare.
    for (size_t i = 1; i + 1 < f.size(); ++i) {
        EXPECT_LT(f[i].magnitude(), f[i - 1].magnitude());
        EXPECT_NEAR(e[i].magnitude(), 10.f, 1e-4f);
        // Opposite direction of the previous shake.
        Vector2 a = f[i - 1].normalized(), b = f[i].normalized();
        EXPECT_NEAR(Vector2::Dot(a, b), -1.f, 1e-4f);
    }
    EXPECT_EQ(f.back(), (Vector2{0, 0}));
    EXPECT_EQ(e.back(), (Vector2{0, 0}));
}

TEST_F(ShakeTest, SnappingWritesWholeNumbers) {
    auto s = Settings(0.5f, 7, 10, 90, true);
    s.snapping = true;
    // The start is fractional on purpose: a step that wrote nothing, or that rounded the offset
    // alone, would leave a fraction and fail.
    pos = {0.5f, 0.25f, 0};
    Make(s);
    for (int i = 0; i < 20; ++i) {
        tweens.Update(0.02f, 0.02f);
        EXPECT_EQ(pos.x, std::round(pos.x));
        EXPECT_EQ(pos.y, std::round(pos.y));
    }
}

class ShakeShortcutTest : public quor::test::EngineTest {
  protected:
    void TearDown() override {
        Time::set_timeScale(1);
        EngineTest::TearDown();
    }
};

// A slot that shakes over and over on unscaled time until it is told to stop; stopping puts it back.
TEST_F(ShakeShortcutTest, RestartedSlotShakeRunsAtTimeScaleZeroAndStopsOnKill) {
    GameObject* cell = GameObject::CreateUI("Cell");
    Transform* t = cell->transform();
    t->set_anchoredPosition({40, -80});
    const Vector2 remembered = t->anchoredPosition();
    int rounds = 0;
    auto shake = DOShakeAnchorPos(t, 0.15f, 3.5f, 5, 180, false, true);
    shake->SetEase(Ease::OutQuad)->SetUpdate(true);
    // The tween holds its callback, so a shared pointer captured there would keep the tween alive
    // through itself. A weak one avoids that cycle.
    std::weak_ptr<Tween> weak = shake;
    shake->OnComplete([&rounds, weak] {
        ++rounds;
        if (auto s = weak.lock()) s->Restart();
    });
    Time::set_timeScale(0);
    bool moved = false;
    // A round of 0.15 s takes 9 frames, so 40 frames hold four full rounds and part of a fifth.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        moved = moved || t->anchoredPosition() != remembered;
    }
    EXPECT_TRUE(moved);
    EXPECT_GE(rounds, 4);
    EXPECT_TRUE(IsTweening(t));

    // Killing leaves the position wherever the shake had put it. Restoring it comes second, so no
    // later step can overwrite it.
    DOKill(t);
    t->set_anchoredPosition(remembered);
    Frames(10);
    EXPECT_FALSE(IsTweening(t));
    EXPECT_EQ(t->anchoredPosition(), remembered);
}

TEST_F(ShakeShortcutTest, OneShotButtonShakeCallsBackOnceAtItsEnd) {
    GameObject* button = GameObject::CreateUI("Button_Buy");
    Transform* t = button->transform();
    t->set_anchoredPosition({0, 120});
    int completes = 0;
    DOShakeAnchorPos(t, 0.65f, 15, 15, 90, false, true)->OnComplete([&] { ++completes; });
    // The shake lasts 39 frames: 38 end just before completion and the next two pass it.
    Frames(38);
    EXPECT_EQ(completes, 0);
    Frames(2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t->anchoredPosition(), (Vector2{0, 120}));
    Frames(30);
    EXPECT_EQ(completes, 1);
}

TEST_F(ShakeShortcutTest, LocalPositionShakeLeavesDepthAlone) {
    GameObject* obj = GameObject::Create("Body");
    obj->transform()->set_localPosition({3, 4, 0});
    DOShakePosition(obj->transform(), 0.3f, 2.f);
    // 0.3 s is 18 frames, so 5 frames land inside the shake and 20 more go past its end.
    Frames(5);
    EXPECT_NE(obj->transform()->localPosition(), (Vector3{3, 4, 0}));
    Frames(20);
    EXPECT_EQ(obj->transform()->localPosition(), (Vector3{3, 4, 0}));
}

}  // namespace
