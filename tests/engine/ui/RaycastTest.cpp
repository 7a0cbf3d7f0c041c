// What the pointer hits: sibling order, inactive subtrees, canvas groups, masks, canvases and raycasters.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/RectMask2D.h"
#include "tests/support/engine/UiTestFixture.h"

namespace {

using namespace engine;
using namespace engine::ui;
using quor::test::UiTest;

class RaycastTest : public UiTest {
  protected:
    // Points are screen pixels measured from the lower-left corner. The rects given to Panel and
    // Box read as x, y, width, height from the parent's lower-left corner, so for objects placed
    // directly under root() the two can be compared without conversion.
    GameObject* Hit(Vector2 p) { return events().RaycastFirst(p); }
};

TEST_F(RaycastTest, LaterSiblingIsHitFirstAndChildrenBeforeTheirParent) {
    GameObject* back = Panel("Back", root(), {0, 0, 300, 300});
    GameObject* child = Panel("Child", back->transform(), {0, 0, 100, 100});
    GameObject* front = Panel("Front", root(), {200, 200, 300, 300});
    EXPECT_EQ(Hit({50, 50}), child);
    // Back covers 0 to 300 on both axes and Child only 0 to 100, so (150, 150) misses the child
    // and falls to its parent.
    EXPECT_EQ(Hit({150, 150}), back);
    EXPECT_EQ(Hit({250, 250}), front);
    // Front spans 200 to 500, so the two panels share only the square from 200 to 300. Moving
    // Front to the first place turns the result around at (250, 250), while (450, 450) lies
    // outside Back and still finds Front.
    front->transform()->SetAsFirstSibling();
    EXPECT_EQ(Hit({250, 250}), back);
    EXPECT_EQ(Hit({450, 450}), front);
    EXPECT_EQ(Hit({520, 20}), nullptr);
}

TEST_F(RaycastTest, InactiveSubtreesAndDisabledOrNonTargetGraphicsAreNotHit) {
    GameObject* under = Panel("Under", root(), {0, 0, 300, 300});
    GameObject* parent = Box("Parent", root(), {0, 0, 300, 300});
    GameObject* over = Panel("Over", parent->transform(), {0, 0, 300, 300});
    EXPECT_EQ(Hit({10, 10}), over);
    parent->SetActive(false);
    EXPECT_EQ(Hit({10, 10}), under);
    parent->SetActive(true);
    over->GetComponent<engine::ui::Image>()->set_raycastTarget(false);
    EXPECT_EQ(Hit({10, 10}), under);
    // The flag is put back before the component is disabled, so the last check depends on the
    // enabled state alone.
    over->GetComponent<engine::ui::Image>()->set_raycastTarget(true);
    over->GetComponent<engine::ui::Image>()->set_enabled(false);
    EXPECT_EQ(Hit({10, 10}), under);
}

TEST_F(RaycastTest, TransparentGraphicsStillCatchThePointer) {
    GameObject* blocker = Panel("Blocker", root(), {0, 0, 540, 1200}, Color::clear());
    EXPECT_EQ(Hit({10, 10}), blocker);
}

TEST_F(RaycastTest, CanvasGroupThatLetsRaysThroughHidesItsSubtree) {
    GameObject* under = Panel("Under", root(), {0, 0, 300, 300});
    // Dialog is the later sibling with the same rect as Under, so Under can be hit only while the
    // group on Dialog lets rays through.
    GameObject* dialog = Panel("Dialog", root(), {0, 0, 300, 300});
    GameObject* button = Panel("Button", dialog->transform(), {0, 0, 100, 100});
    auto* group = dialog->AddComponent<CanvasGroup>();
    group->set_blocksRaycasts(false);
    EXPECT_EQ(Hit({50, 50}), under);
    EXPECT_EQ(Hit({200, 200}), under);
    // A nested group that ignores its parents makes its own subtree hittable again.
    auto* own = button->AddComponent<CanvasGroup>();
    own->set_ignoreParentGroups(true);
    EXPECT_EQ(Hit({50, 50}), button);
    EXPECT_EQ(Hit({200, 200}), under);
    group->set_blocksRaycasts(true);
    // (200, 200) is outside the 100 x 100 Button, so the hit comes from Dialog itself, which its
    // own group governs along with its children.
    EXPECT_EQ(Hit({200, 200}), dialog);
}

TEST_F(RaycastTest, RectMask2DLimitsHitsOfChildrenToItsRect) {
    GameObject* viewport = Box("Viewport", root(), {100, 100, 200, 200});
    viewport->AddComponent<RectMask2D>();
    // In root coordinates Content runs from y = 100 - 300 = -200 up to 600, while the viewport
    // shows only 100 to 300. The points at y = 50 and y = 400 are therefore inside Content but
    // outside the mask.
    GameObject* content = Panel("Content", viewport->transform(), {0, -300, 200, 800});
    EXPECT_EQ(Hit({150, 150}), content);
    EXPECT_EQ(Hit({150, 50}), nullptr);  // content reaches here but the mask cuts it off
    EXPECT_EQ(Hit({150, 400}), nullptr);
    viewport->GetComponent<RectMask2D>()->set_enabled(false);
    EXPECT_EQ(Hit({150, 50}), content);
}

TEST_F(RaycastTest, MaskWithGraphicClipsLikeARect) {
    GameObject* frame = Panel("Frame", root(), {100, 100, 100, 100});
    frame->AddComponent<Mask>()->set_showMaskGraphic(false);
    // Big spans 0 to 300 in root coordinates and Frame 100 to 200, so (50, 50) is inside Big and
    // only the mask can reject it.
    GameObject* big = Panel("Big", frame->transform(), {-100, -100, 300, 300});
    EXPECT_EQ(Hit({150, 150}), big);
    EXPECT_EQ(Hit({50, 50}), nullptr);
}

TEST_F(RaycastTest, GraphicRaycastAgreesWithTheEventSystem) {
    GameObject* viewport = Box("Viewport", root(), {100, 100, 200, 200});
    viewport->AddComponent<RectMask2D>();
    GameObject* content = Panel("Content", viewport->transform(), {0, -300, 200, 800});
    auto* img = content->GetComponent<engine::ui::Image>();
    // These calls ask the graphic directly, bypassing the event system, so the graphic itself has
    // to apply the masks and groups above it.
    EXPECT_TRUE(img->Raycast({150, 150}, nullptr));
    EXPECT_FALSE(img->Raycast({150, 50}, nullptr));
    // The group sits on the same object as the image, so a group governs its own object's graphic
    // as well as those below it.
    content->AddComponent<CanvasGroup>()->set_blocksRaycasts(false);
    EXPECT_FALSE(img->Raycast({150, 150}, nullptr));
}

TEST_F(RaycastTest, OverlayCanvasesAreHitByDescendingSortingOrder) {
    GameObject* low = Panel("Low", root(), {0, 0, 540, 1200});
    Canvas* top = Canvas::Create("Top", nullptr, RenderMode::ScreenSpaceOverlay, nullptr, 5);
    GameObject* high = Panel("High", top->transform(), {0, 0, 10, 10});
    // Stretching replaces the 10 x 10 rect. Without it (20, 20) would miss High and the sorting
    // order would not be tested.
    high->transform()->StretchToParent();
    EXPECT_EQ(Hit({20, 20}), high);
    top->set_sortingOrder(-1);
    EXPECT_EQ(Hit({20, 20}), low);
    top->set_sortingOrder(5);
    top->GetComponent<GraphicRaycaster>()->set_enabled(false);
    EXPECT_EQ(Hit({20, 20}), low);  // without a raycaster a canvas cannot be hit
}

TEST_F(RaycastTest, CameraCanvasesLieBelowOverlaysAndOrderBySortingOrder) {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->orthographicSize = 6;
    cam->transform()->set_localPosition({40, -7, 0});  // the camera may sit anywhere
    Canvas* mid = Canvas::Create("Canvas_CameraMid", nullptr, RenderMode::ScreenSpaceCamera, cam, 1);
    Canvas* high = Canvas::Create("Canvas_CameraHigh", nullptr, RenderMode::ScreenSpaceCamera, cam, 2);
    GameObject* a = Panel("MidPanel", mid->transform(), {0, 0, 1, 1});
    a->transform()->StretchToParent();
    GameObject* b = Panel("HighPanel", high->transform(), {0, 0, 100, 100});  // lower-left 100 x 100 units
    Frames(1);
    // The camera canvases are 1080 units wide on a 540 pixel screen: 100 units are 50 pixels.
    EXPECT_EQ(Hit({25, 25}), b);
    // (75, 75) pixels are (150, 150) canvas units, outside the 100-unit HighPanel, so the hit
    // falls through to the canvas with the lower sorting order. (25, 25) pixels are (50, 50) units
    // and stay inside it.
    EXPECT_EQ(Hit({75, 75}), a);
    GameObject* overlay = Panel("Overlay", root(), {0, 0, 60, 60});
    EXPECT_EQ(Hit({25, 25}), overlay);
}

TEST_F(RaycastTest, ScreenPositionOfAnObjectIsItsRectCentre) {
    GameObject* button = Panel("Button", root(), {100, 200, 50, 30});
    auto p = engine_->ScreenPositionOf(*button);
    ASSERT_TRUE(p.has_value());
    // The centre is 100 + 50 / 2 = 125 across and 200 + 30 / 2 = 215 up. The point can be passed
    // straight to Hit, so both use the same screen space.
    EXPECT_FLOAT_EQ(p->x, 125);
    EXPECT_FLOAT_EQ(p->y, 215);
    EXPECT_EQ(Hit(*p), button);
}

}  // namespace
