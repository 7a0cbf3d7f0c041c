// UI shortcuts in real frames: a logo fade with its completion, a bar fill on unscaled time while the
// game is frozen, a canvas-group fade, colours, and a component freed under its tween.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using namespace engine;
using namespace engine::tween;

// Runs the UI shortcuts on real components through real frames and reads the result back from the
// component. The shortcut fills in what a hand-made tween must be given: the getter, the setter
// and the component as target. That target is what lets a test stop a fill through its image, and
// what ends a fade when the component is freed. Frame counts are durations at 60 frames per
// second.
class UiTweensTest : public quor::test::EngineTest {
  protected:
    // One test freezes time, so the normal scale is put back whatever the test did.
    void TearDown() override {
        Time::set_timeScale(1);
        EngineTest::TearDown();
    }
};

TEST_F(UiTweensTest, LogoFadesInWithOnlyItsAlphaAndReportsTheEnd) {
    auto* logo = GameObject::CreateUI("Image_Logo")->AddComponent<ui::Image>();
    logo->set_color(Color{1, 1, 1, 0});
    bool shown = false;
    DOFade(logo, 1, 2)->SetEase(Ease::OutQuad)->OnComplete([&] { shown = true; });
    // 60 of 120 frames: out-quad has covered 1 - 0.5 * 0.5 = 0.75 of the fade at half time.
    Frames(60);
    EXPECT_NEAR(logo->color().a, 0.75f, 1e-3f);
    // The starting colour is white with no alpha, so a fade that also moved the colour channels
    // would show here.
    EXPECT_EQ(logo->color().r, 1.f);
    EXPECT_FALSE(shown);
    Frames(60);
    EXPECT_TRUE(shown);
    EXPECT_EQ(logo->color(), (Color{1, 1, 1, 1}));
}

TEST_F(UiTweensTest, UnscaledFillMovesWhileTheGameIsFrozen) {
    auto* bar = GameObject::CreateUI("Image_Health")->AddComponent<ui::Image>();
    bar->set_fillAmount(1);
    Time::set_timeScale(0);
    DOFillAmount(bar, 0.4f, 0.2f)->SetEase(Ease::OutCubic)->SetUpdate(true);
    Frames(6);
    // The fill drops by 0.6 in total and out-cubic has covered 1 - 0.5^3 = 0.875 of that, so about
    // 0.475 is left.
    EXPECT_NEAR(bar->fillAmount(), 1 - 0.6f * 0.875f, 1e-3f);  // out-cubic at half time
    Frames(6);
    EXPECT_EQ(bar->fillAmount(), 0.4f);

    // A running fill can be stopped through its image.
    DOFillAmount(bar, 1, 0.5f)->SetUpdate(true);
    Frames(3);
    // No target was set by the test. The count of 1 shows that the shortcut registered the image,
    // and that the finished first fill is no longer among its tweens.
    EXPECT_EQ(Kill(bar), 1);
    EXPECT_FALSE(IsTweening(bar));
}

TEST_F(UiTweensTest, CanvasGroupAndColourTweens) {
    GameObject* panel = GameObject::CreateUI("Panel");
    auto* group = panel->AddComponent<ui::CanvasGroup>();
    auto* tint = panel->AddComponent<ui::Image>();
    DOFade(group, 0, 0.5f)->SetEase(Ease::Linear);
    DOColor(tint, Color{0, 0, 0, 0.5f}, 0.5f)->SetEase(Ease::Linear);
    // Half of 30 frames. Both components start at full alpha, so the group is at 0.5, while the
    // tint, heading for 0.5, is at 0.75.
    Frames(15);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(tint->color().g, 0.5f, 1e-3f);
    EXPECT_NEAR(tint->color().a, 0.75f, 1e-3f);
    Frames(15);
    EXPECT_EQ(group->alpha(), 0.f);
    EXPECT_EQ(tint->color(), (Color{0, 0, 0, 0.5f}));
}

TEST_F(UiTweensTest, FreedComponentIsNotTouched) {
    GameObject* obj = GameObject::CreateUI("Image_Gone");
    auto* img = obj->AddComponent<ui::Image>();
    int completes = 0;
    auto t = DOFade(img, 0, 1);
    t->OnComplete([&] { ++completes; });
    Frames(2);
    // Only the component is destroyed and its object lives on, so the tween has to follow the
    // component it writes to.
    GameObject::Destroy(img);
    // With the 2 frames before, this is well past the 60 of the fade, so a tween still alive would
    // have completed.
    Frames(80);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(completes, 0);
}

}  // namespace
