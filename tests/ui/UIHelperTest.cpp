// The adaptation factor for phone screens, the anchor table and re-parenting with normalisation.
#include <gtest/gtest.h>

#include <string>

#include "data/records/NotImplementedError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/ui/UiFrameworkFixture.h"
#include "ui/framework/UIHelper.h"

namespace {

using quor::test::UiFrameworkTest;

using Quor::UIHelper;
using Anchor = UIHelper::AnchorType;

// A screen size in pixels and the factor expected for it.
struct ScreenCase {
    int width, height;
    float v;
};

TEST(UIHelperAdaptiveVolume, FollowsTheAspectAgainstTheTallReferenceScreen) {
    // The expected factor is height × 1080 / (width × 2400): 1080 × 1920 gives 1920 / 2400 = 0.8.
    // 720 × 1280 has the same aspect and gives 0.8 too, so the pixel count plays no part. 2520 and
    // 3000 rows go above 1, which shows that the factor is not capped there.
    const ScreenCase cases[] = {
        {1080, 2400, 1.f},   {1080, 1920, 0.8f}, {1080, 2520, 1.05f}, {1080, 1800, 0.75f},
        {1080, 3000, 1.25f}, {720, 1280, 0.8f},  {1440, 3200, 1.f},   {540, 1200, 1.f},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_FLOAT_EQ(UIHelper::AdaptiveVolumeFor(c.width, c.height), c.v);
    }
}

TEST(UIHelperAdaptiveVolume, ScreenWithoutSizeGivesOne) {
    engine::LogCapture quiet;
    // A zero width would be a division by zero in the aspect, and a negative height would turn the
    // factor negative, so both fall back to the neutral 1.
    EXPECT_EQ(UIHelper::AdaptiveVolumeFor(0, 1920), 1.f);
    EXPECT_EQ(UIHelper::AdaptiveVolumeFor(1080, -1), 1.f);
}

class UIHelperTest : public UiFrameworkTest {
  protected:
    // This screen has the factor 0.8, so a factor that was never computed and stayed at 1 would be
    // noticed.
    void SetUp() override { MakeEngine(1080, 1920); }

    // Size and position are set to values that no anchor call would produce by itself, so a test
    // can tell whether they were kept or cleared.
    engine::RectTransform* NewRect(const char* name) {
        engine::GameObject* go = engine::GameObject::CreateUI(name, mid_->transform());
        engine::RectTransform* t = go->rectTransform();
        t->set_sizeDelta({120, 80});
        t->set_anchoredPosition({15, -25});
        return t;
    }
};

TEST_F(UIHelperTest, FactorIsTakenFromTheScreenOnceForTheRun) {
    // The read above is what fixes the factor. Without it the 1080 × 2520 screen would be the
    // first one seen and give 2520 / 2400 = 1.05 at once.
    EXPECT_FLOAT_EQ(UIHelper::m_adaptiveVolume(), 0.8f);
    // Another screen later in the same run keeps the first factor; a new run computes it again.
    MakeEngineKeepingRun(1080, 2520);
    EXPECT_FLOAT_EQ(UIHelper::m_adaptiveVolume(), 0.8f);
    // Release forgets the kept factor, so the next read takes the screen that is current by then.
    UIHelper::Release();
    EXPECT_FLOAT_EQ(UIHelper::m_adaptiveVolume(), 1.05f);
}

struct AnchorCase {
    Anchor type;
    engine::Vector2 point;
};

TEST_F(UIHelperTest, PointAnchorsSetAnchorsAndPivotAndKeepSizeAndPosition) {
    const AnchorCase cases[] = {
        {Anchor::LeftTop, {0, 1}},      {Anchor::LeftCenter, {0, 0.5f}},  {Anchor::LeftBottom, {0, 0}},
        {Anchor::CenterTop, {0.5f, 1}}, {Anchor::Center, {0.5f, 0.5f}},   {Anchor::CenterBottom, {0.5f, 0}},
        {Anchor::RightTop, {1, 1}},     {Anchor::RightCenter, {1, 0.5f}}, {Anchor::RightBottom, {1, 0}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(std::string(Quor::Tools::EnumNames<Anchor>::NameOf(c.type)));
        engine::RectTransform* t = NewRect("Cell");
        // The two anchors start apart and off every table point, so a call that moved just one of
        // them, or neither, fails the comparisons below.
        t->set_anchorMin({0.2f, 0.3f});
        t->set_anchorMax({0.7f, 0.9f});
        UIHelper::SetAnchor(t, c.type);
        EXPECT_EQ(t->anchorMin(), c.point);
        EXPECT_EQ(t->anchorMax(), c.point);
        EXPECT_EQ(t->pivot(), c.point);
        EXPECT_EQ(t->sizeDelta(), engine::Vector2(120, 80));
        EXPECT_EQ(t->anchoredPosition(), engine::Vector2(15, -25));
    }
}

TEST_F(UIHelperTest, StretchFullFillsTheParent) {
    engine::RectTransform* t = NewRect("Fill");
    // The pivot starts in a corner, so the centre expected below has to come from SetAnchor.
    t->set_pivot({0, 1});
    UIHelper::SetAnchor(t, Anchor::StretchFull);
    EXPECT_EQ(t->pivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(t->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(t->anchorMax(), engine::Vector2(1, 1));
    // With the anchors on the parent's corners sizeDelta is the difference from the parent's size.
    // The 120 × 80 from NewRect has to be cleared, or the rectangle would stick out by that much.
    EXPECT_EQ(t->sizeDelta(), engine::Vector2(0, 0));
}

TEST_F(UIHelperTest, AnchorOutsideTheTableNamesItsValue) {
    try {
        // The cast makes a value with no row in the table. It has to raise the error with the
        // number in its text, not leave the rectangle silently unchanged.
        UIHelper::SetAnchor(NewRect("Bad"), static_cast<Anchor>(10));
        FAIL() << "expected a not-implemented error";
    } catch (const Quor::Data::NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "the anchor type cannot match,the type is 10.");
    }
}

TEST_F(UIHelperTest, SetParentAndNormalizedZeroesRectanglesAndPlainTransforms) {
    engine::GameObject* holder = engine::GameObject::CreateUI("Holder", mid_->transform());
    // The holder is scaled and moved away from the centre, so a re-parenting that kept the world
    // placement would leave a scale and position other than the 1 and 0 expected below.
    holder->transform()->set_localScale({3, 3, 1});
    holder->transform()->set_anchoredPosition({400, 400});

    engine::RectTransform* rect = NewRect("Rect");
    rect->set_anchoredPosition3D({10, 20, 5});
    rect->set_localScale({0.5f, 2, 7});
    UIHelper::SetParentAndNormalized(rect, holder->transform());
    EXPECT_EQ(rect->parent(), holder->transform());
    EXPECT_EQ(rect->anchoredPosition3D(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(rect->localScale(), engine::Vector3(1, 1, 1));

    // An object made with Create, not CreateUI, takes the path for plain transforms, where
    // localPosition is zeroed in place of the anchored position.
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    plain->transform()->set_position({-300, 80, 0});
    plain->transform()->set_localScale({4, 4, 4});
    UIHelper::SetParentAndNormalized(plain->transform(), holder->transform());
    EXPECT_EQ(plain->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(plain->transform()->localScale(), engine::Vector3(1, 1, 1));
}

}  // namespace
