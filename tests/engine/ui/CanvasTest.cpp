// Canvas sizes and placement: width matching to 1080 units and the adaptation factor it implies.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Mask.h"
#include "tests/support/CaseNames.h"
#include "tests/support/engine/UiTestFixture.h"

namespace {

using namespace engine;
using namespace engine::ui;
using quor::test::UiTest;

// Tests canvases from plain arithmetic up to whole frames. The scaler tests turn a screen size in
// pixels into a canvas size in units without any engine objects. The placement tests build
// canvases in a running fixture with a screen of 540 by 1200 pixels, let frames run where layout
// is needed, and compare corners, sizes and roles. The last test counts mesh builds to show which
// texts a frame lays out when nothing is drawn.
struct ScalerCase {
    int w, h;
    float canvasHeight;
    float adaptation;  // canvas height / 2400, the game's v = H * 1080 / (W * 2400)
};
// Joins the sizes with a letter, as in 720x1280, because GoogleTest accepts no spaces or
// punctuation in a test name.
std::string ScreenName(const ScalerCase& c) {
    return std::to_string(c.w) + "x" + std::to_string(c.h);
}
void PrintTo(const ScalerCase& c, std::ostream* os) {
    *os << ScreenName(c) << " pixels";
}

class CanvasScalerTest : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(CanvasScalerTest, MatchesWidthTo1080Units) {
    const ScalerCase& c = GetParam();
    CanvasScaler scaler;
    Vector2 size = scaler.CanvasSizeFor({c.w, c.h});
    EXPECT_FLOAT_EQ(size.x, 1080);
    // Width is fixed at 1080 units and height follows the screen's shape: 720 x 1280 gives 1280 *
    // 1080 / 720 = 1920.
    EXPECT_FLOAT_EQ(size.y, c.canvasHeight);
    EXPECT_FLOAT_EQ(size.y / 2400, c.adaptation);
    // Pixels per unit depend on the width alone, so a screen 540 wide gives 0.5.
    EXPECT_NEAR(scaler.ScaleFactorFor({c.w, c.h}), static_cast<float>(c.w) / 1080, 1e-5);
    // The products are formed as integers before the cast. The largest, 1080 * 2520, is about 2.7
    // million, which fits an int and is still exact in a float.
    float v = static_cast<float>(c.h * 1080) / static_cast<float>(c.w * 2400);
    EXPECT_NEAR(size.y / 2400, v, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerTest,
                         ::testing::Values(ScalerCase{1080, 2400, 2400, 1},
                                           ScalerCase{1080, 1920, 1920, 0.8f},
                                           ScalerCase{1080, 2520, 2520, 1.05f},
                                           ScalerCase{540, 1200, 2400, 1}, ScalerCase{720, 1280, 1920, 0.8f},
                                           ScalerCase{1080, 1800, 1800, 0.75f}),
                         quor::test::NameBy(ScreenName));

TEST(CanvasScalerModes, ConstantPixelSizeAndHeightMatching) {
    CanvasScaler s;
    s.set_matchWidthOrHeight(1);
    // With the match at 1 the height rules instead: 1000 pixels become 2400 units whatever the
    // width is.
    EXPECT_NEAR(s.CanvasSizeFor({540, 1000}).y, 2400, 1e-3);
    s.set_uiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    s.set_scaleFactor(2);
    // In this mode the size is the pixels divided by the set factor, 540 / 2 = 270. The height
    // match set earlier no longer matters.
    EXPECT_FLOAT_EQ(s.CanvasSizeFor({540, 1000}).x, 270);
}

class CanvasPlacementTest : public UiTest {};

TEST_F(CanvasPlacementTest, OverlayCanvasCoversTheScreenInCanvasUnits) {
    Canvas* c = Canvas::Create("Canvas_Overlay", nullptr, RenderMode::ScreenSpaceOverlay);
    Frames(1);
    // The rectangle is in canvas units, while the world corners below are in pixels. The factor of
    // 0.5 links them: 1080 units cover 540 pixels.
    Rect r = c->transform()->rect();
    EXPECT_FLOAT_EQ(r.width, 1080);
    EXPECT_FLOAT_EQ(r.height, 2400);
    auto corners = c->transform()->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-3);
    EXPECT_NEAR(corners[0].y, 0, 1e-3);
    // Corner 0 is the bottom left and corner 2 the top right, so these two are enough to fix the
    // whole rectangle.
    EXPECT_NEAR(corners[2].x, 540, 1e-3);
    EXPECT_NEAR(corners[2].y, 1200, 1e-3);
    EXPECT_FLOAT_EQ(c->scaleFactor(), 0.5f);
}

TEST_F(CanvasPlacementTest, CameraCanvasFillsTheCameraViewAndFollowsIt) {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->orthographicSize = 12;
    Canvas* c = Canvas::Create("Canvas_CameraLow", nullptr, RenderMode::ScreenSpaceCamera, cam);
    // The camera is moved after the canvas was made, so the corners can only match if the frame
    // places the canvas anew.
    cam->transform()->set_localPosition({3, 4, 0});
    Frames(1);
    auto corners = c->transform()->GetWorldCorners();
    // Projecting the corners back to the screen checks the fit without repeating the camera's size
    // arithmetic in the test.
    Vector2 bl = cam->WorldToScreenPoint(corners[0].xy()), tr = cam->WorldToScreenPoint(corners[2].xy());
    EXPECT_NEAR(bl.x, 0, 1e-2);
    EXPECT_NEAR(bl.y, 0, 1e-2);
    EXPECT_NEAR(tr.x, 540, 1e-2);
    EXPECT_NEAR(tr.y, 1200, 1e-2);
    EXPECT_FALSE(c->drawsAsOverlay());
    EXPECT_EQ(c->eventCamera(), cam);
}

TEST_F(CanvasPlacementTest, CameraCanvasWithoutCameraBehavesAsOverlay) {
    Canvas* c = Canvas::Create("NoCamera", nullptr, RenderMode::ScreenSpaceCamera);
    // Both answers hold at once, with no frame run after creation.
    EXPECT_TRUE(c->drawsAsOverlay());
    EXPECT_EQ(c->eventCamera(), nullptr);
}

TEST_F(CanvasPlacementTest, NestedCanvasIsNotARootAndStretchedChildrenFollowTheScreen) {
    GameObject* panel = Box("Panel", root(), {0, 0, 10, 10});
    // Stretching replaces the 10 by 10 box, so the panel takes its size from the root canvas, here
    // 540 by 1200.
    panel->transform()->StretchToParent();
    GameObject* inner = GameObject::CreateUI("Inner", panel->transform());
    Canvas* nested = inner->AddComponent<Canvas>();
    // A canvas below another one gives up the root role and reports the topmost canvas instead.
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), canvas_);
    EXPECT_FLOAT_EQ(panel->transform()->rect().width, 540);
    EXPECT_FLOAT_EQ(panel->transform()->rect().height, 1200);
}

// An object knows which kinds of drawing component it holds, as components come and go.
TEST_F(CanvasPlacementTest, AnObjectsDrawRolesFollowItsComponents) {
    GameObject* go = Box("Box", root(), {0, 0, 10, 10});
    // A bare box holds no drawing component, so the bit set starts empty.
    EXPECT_EQ(go->drawRoles(), 0);
    go->AddComponent<Image>();
    auto* group = go->AddComponent<CanvasGroup>();
    // Compared for equality, so a stray bit would fail as well. The image accounts for two of the
    // three bits, drawable and graphic.
    EXPECT_EQ(go->drawRoles(), Component::kDrawable | Component::kGraphic | Component::kCanvasGroup);
    go->AddComponent<Mask>();
    EXPECT_TRUE(go->drawRoles() & Component::kMask);
    GameObject::Destroy(group);
    Frames(1);  // freed at the end of the frame
    // The group's bit goes once the group is freed, while the bits of the image and the mask stay.
    EXPECT_EQ(go->drawRoles(), Component::kDrawable | Component::kGraphic | Component::kMask);
    EXPECT_EQ(root()->gameObject()->drawRoles(), Component::kDrawable | Component::kCanvas);
}

// The null backend draws nothing, but a frame still lays out the meshes of the texts that would be
// drawn (what reads them must see them built as on a screen), and only those.
TEST_F(CanvasPlacementTest, WithoutPixelsAFrameStillLaysOutTheTextsThatWouldShow) {
    struct Shown {
        const char* name;
        bool hiddenByGroup;
        bool inactive;
        // The expected outcome: whether the first frame builds the text's mesh.
        bool built;
    };
    const Shown cases[] = {{"shown", false, false, true},
                           {"under a transparent group", true, false, false},
                           {"inactive", false, true, false}};
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* holder = Box(c.name, root(), {0, 0, 200, 50});
        if (c.hiddenByGroup) holder->AddComponent<CanvasGroup>()->set_alpha(0);
        auto* text = Box("Text", holder->transform(), {0, 0, 200, 50})->AddComponent<Text>();
        int builds = 0;
        // Set before the text is assigned, so that no build can escape the count.
        text->onMeshBuilt = [&](const std::vector<UIVertex>&) { ++builds; };
        text->set_text("文字");
        // Hidden after the text was set, so a pending layout is there and must still be skipped.
        if (c.inactive) holder->SetActive(false);
        Frames(1);
        EXPECT_EQ(builds, c.built ? 1 : 0);
        Frames(1);
        EXPECT_EQ(builds, c.built ? 1 : 0);  // nothing changed: not laid out again
        // The callback refers to a counter that ends with this pass of the loop, while the
        // destroyed text lives on until a frame ends. Detaching it first prevents a call into a
        // dead variable.
        text->onMeshBuilt = nullptr;
        GameObject::Destroy(holder);
    }
}

}  // namespace
