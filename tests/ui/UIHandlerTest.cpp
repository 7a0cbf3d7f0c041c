// Screens and popups: one handler per class built on first request, opening and closing, back navigation,
// popups that close on a tap beside their window and drag back to their place, and broken templates.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/records/NotImplementedError.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"
#include "engine/ui/widgets/Button.h"
#include "tests/support/engine/PackageBuilder.h"
#include "tests/support/ui/UiFrameworkFixture.h"
#include "ui/framework/AdaptiveHelper.h"
#include "ui/framework/UIHandler_Base_Back.h"
#include "ui/framework/UIHandler_Base_Popup.h"

namespace {

using quor::test::UiFrameworkTest;

using Quor::UIHandler_Base;
using Quor::UIHelper;
using Layer = UIHandler_Base::CanvasLayer;
using Calls = std::vector<std::string>;

// What the handlers did, in order, as "<panel>.<step>".
Calls& Log() {
    // One list serves every test in the program, so SetUp empties it, and tests clear it again
    // when build steps are not of interest.
    static Calls calls;
    return calls;
}
// Needs the handler's panel, so it must not be called from a handler's constructor. GetReference
// is the earliest step that records, and the panel already has its final name by then.
void Record(const UIHandler_Base* handler, const char* step) {
    Log().push_back(handler->recT()->gameObject()->name() + "." + step);
}

// Every step of a plain screen recorded.
template <Layer L>
class RecordedScreen : public UIHandler_Base {
  public:
    // The layer is fixed per class through the template argument and handed to the base
    // constructor, so a test handler chooses its canvas just by its base type.
    RecordedScreen() : UIHandler_Base(L) {}

  protected:
    void GetReference() override { Record(this, "GetReference"); }
    void RegisterEvent() override { Record(this, "RegisterEvent"); }
    void Initial() override { Record(this, "Initial"); }
    void OnEvent_Open() override { Record(this, "Open"); }
    void OnEvent_Close() override { Record(this, "Close"); }
};

// Handlers are kept one per class and their templates are found under the class name, so each
// scenario needs a class of its own even where the bodies are empty.
class UH_TestScreen : public RecordedScreen<Layer::CameraMid> {};
class UH_TestOther : public RecordedScreen<Layer::CameraMid> {};
class UH_TestMenu : public RecordedScreen<Layer::CameraLow> {};
class UH_TestNoAdaptive : public RecordedScreen<Layer::CameraMid> {};
class UH_TestMissing : public RecordedScreen<Layer::CameraMid> {};
// The cast produces a layer outside the three valid ones, to see that building fails instead of
// picking some canvas.
class UH_TestBadLayer : public RecordedScreen<static_cast<Layer>(3)> {};

class UH_TestSelfRequest : public RecordedScreen<Layer::CameraMid> {
  protected:
    // Asks for the handler while that same handler is still being built. The request must fail,
    // since answering it by building again would never end.
    void Initial() override { UIHelper::GetHandler<UH_TestSelfRequest>(); }
};

// Leaves the build steps unrecorded, so back navigation logs show only opens, closes and the back
// step.
class RecordedBack : public Quor::UIHandler_Base_Back {
  protected:
    void GetReference() override {}
    void RegisterEvent() override {}
    void Initial() override {}
    void OnEvent_Open() override { Record(this, "Open"); }
    void OnEvent_Close() override { Record(this, "Close"); }
    void OnEvent_Back() override { Record(this, "Back"); }
};

class UH_TestBackA : public RecordedBack {};
class UH_TestBackB : public RecordedBack {};

class UH_TestPopup : public Quor::UIHandler_Base_Popup {
  public:
    using UIHandler_Base_Popup::m_originPosition_dragWindow;

  protected:
    void GetReference() override {
        // Overriding replaces the base step, so it is called explicitly, and before recording: a
        // base step that throws leaves no entry behind.
        UIHandler_Base_Popup::GetReference();
        Record(this, "GetReference");
    }
    void Initial() override { Record(this, "Initial"); }
    void OnEvent_Open() override {
        // The base step runs on opening as well; the drag test expects the window back at its
        // origin after a reopen, and the close step here does nothing but record.
        UIHandler_Base_Popup::OnEvent_Open();
        Record(this, "Open");
    }
    void OnEvent_Close() override { Record(this, "Close"); }
};

// Opens where the pointer last went down, as the keyword-link popups do.
class UH_TestPointerPopup : public Quor::UIHandler_Base_Popup {
  public:
    // A position in screen pixels, shared by the whole class. It must be set before Open, which
    // reads it.
    static inline engine::Vector2 pointer;

  protected:
    void Initial() override {}
    // Places the window from the pointer and does not call the base step.
    void OnEvent_Open() override { PlaceDragWindowAt(pointer); }
    void OnEvent_Close() override {}
};

// Behaves like the normal popup; only its template differs, in that no child is named DragWindow.
class UH_TestNoWindow : public UH_TestPopup {};

// ---- Templates ----

// A stretched panel whose authored placement the builder must overwrite.
std::string ScreenTemplate(bool withAdaptive = true) {
    // The offsets are wrong on purpose. Left as authored, the panel would be 1080 - 100 = 980 by
    // 2400 - 60 = 2340 units and shifted by (30, 40). Without the adaptive component the list is
    // merely empty, so the template stays valid JSON and fails only for the missing component.
    return std::string(R"({ "name": "Authored Root",
        "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [30, 40], "sizeDelta": [-100, -60] },
        "components": [)") +
           (withAdaptive ? R"({ "type": "AdaptiveHelper" })" : "") + R"(],
        "children": [ { "name": "Panel_Main", "components": [ { "type": "Image" } ] } ] })";
}

// A full-screen dark root that catches hits, with the window 600 × 400 units at (0, 200) from the centre.
std::string PopupTemplate(bool withWindow = true) {
    // Without the window the child is still there under another name, so only the lookup by name
    // can fail. The window spans -300 to 300 across and 0 to 400 upwards from the canvas centre,
    // which the tap positions rely on.
    return std::string(R"({ "name": "Popup",
        "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
        "components": [ { "type": "Image", "color": [0, 0, 0, 0.6] }, { "type": "AdaptiveHelper" } ],
        "children": [ { "name": ")") +
           (withWindow ? "DragWindow" : "Window") + R"(",
            "rect": { "anchoredPosition": [0, 200], "sizeDelta": [600, 400] },
            "components": [ { "type": "Image" }, { "type": "EventTrigger" } ] } ] })";
}

class UIHandlerTest : public UiFrameworkTest {
  protected:
    void SetUp() override {
        // 540 × 1200 pixels: the canvases are 1080 × 2400 units, half a pixel each; v = 1. The panels go
        // onto the layer canvases the game root found.
        UseGameRoot();
        MakeEngine(540, 1200);
        quor::test::PackageBuilder builder;
        // Each entry carries the name of its handler class. UH_TestMissing gets no entry in this
        // method, which is what makes its request fail.
        for (const char* name : {"UH_TestScreen", "UH_TestOther", "UH_TestMenu", "UH_TestBadLayer",
                                 "UH_TestSelfRequest", "UH_TestBackA", "UH_TestBackB"}) {
            builder.Entry(name, "template", std::string("ui/") + name + ".json", {},
                          ScreenTemplate().c_str());
        }
        builder.Entry("UH_TestNoAdaptive", "template", "ui/UH_TestNoAdaptive.json", {},
                      ScreenTemplate(false).c_str());
        builder.Entry("UH_TestPopup", "template", "ui/UH_TestPopup.json", {}, PopupTemplate().c_str());
        builder.Entry("UH_TestPointerPopup", "template", "ui/UH_TestPointerPopup.json", {},
                      PopupTemplate().c_str());
        builder.Entry("UH_TestNoWindow", "template", "ui/UH_TestNoWindow.json", {},
                      PopupTemplate(false).c_str());
        // The manifest is written after the last entry and before the package is opened.
        builder.WriteManifest();
        // The package is looked up from the folder above it, so the parent path is passed and not
        // the package folder itself.
        UseDefaultPackage(builder.folder().parent_path().string());
        Log().clear();
    }

    // Screen pixels of a point given in canvas units from the canvas centre.
    static engine::Vector2 Pixel(float x, float y) { return {270 + x * 0.5f, 600 + y * 0.5f}; }
};

// ---- Registry ----

TEST_F(UIHandlerTest, FirstRequestBuildsOneClosedPanelAndLaterRequestsReturnTheSameHandler) {
    // The first request runs the three build steps in this order and stops there; opening is a
    // separate call, so no Open is recorded.
    UH_TestScreen& first = UIHelper::GetHandler<UH_TestScreen>();
    EXPECT_EQ(Log(),
              (Calls{"UH_TestScreen.GetReference", "UH_TestScreen.RegisterEvent", "UH_TestScreen.Initial"}));

    UH_TestScreen& second = UIHelper::GetHandler<UH_TestScreen>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(UIHelper::HandlerCount(), 1);
    EXPECT_EQ(Log().size(), 3u) << "a second request builds nothing";

    EXPECT_FALSE(first.IsOpened());
    EXPECT_FALSE(first.recT()->gameObject()->activeSelf());
    EXPECT_EQ(first.recT()->gameObject()->name(), "UH_TestScreen");
    // The panel is found under its class name although the template calls its root Authored Root,
    // so the builder must rename it.
    EXPECT_EQ(mid_->transform()->Find("UH_TestScreen"), first.recT());
    EXPECT_NE(first.adaptiveHelper(), nullptr);
}

// All offsets must be zero after building, which gives the full 1080 × 2400 units instead of the
// 980 × 2340 that the template's own numbers would give.
TEST_F(UIHandlerTest, PanelCoversTheSpanOfItsAnchorsWhateverItsAuthoredPlacement) {
    engine::RectTransform* panel = UIHelper::GetHandler<UH_TestScreen>().recT();
    EXPECT_EQ(panel->anchoredPosition3D(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(panel->offsetMin(), engine::Vector2(0, 0));
    EXPECT_EQ(panel->offsetMax(), engine::Vector2(0, 0));
    EXPECT_FLOAT_EQ(panel->rect().width, 1080);
    EXPECT_FLOAT_EQ(panel->rect().height, 2400);
}

TEST_F(UIHandlerTest, EachHandlerClassLivesOnItsLayer) {
    struct Case {
        UIHandler_Base* handler;
        Layer layer;
        engine::ui::Canvas* canvas;
    };
    // The back screen and the popup name no layer themselves; theirs come from their base classes,
    // mid for back screens and high for popups.
    const Case cases[] = {
        {&UIHelper::GetHandler<UH_TestMenu>(), Layer::CameraLow, low_},
        {&UIHelper::GetHandler<UH_TestScreen>(), Layer::CameraMid, mid_},
        {&UIHelper::GetHandler<UH_TestBackA>(), Layer::CameraMid, mid_},
        {&UIHelper::GetHandler<UH_TestPopup>(), Layer::CameraHigh, high_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler->recT()->gameObject()->name());
        EXPECT_EQ(c.handler->canvasLayer(), c.layer);
        EXPECT_EQ(c.handler->recT()->parent(), c.canvas->transform());
    }
}

// A higher sibling index draws later and so on top, which is why the panel built second must have
// the larger one.
TEST_F(UIHandlerTest, NewPanelsAreBuiltAboveTheEarlierOnesOfTheirLayer) {
    engine::RectTransform* screen = UIHelper::GetHandler<UH_TestScreen>().recT();
    engine::RectTransform* other = UIHelper::GetHandler<UH_TestOther>().recT();
    EXPECT_LT(screen->GetSiblingIndex(), other->GetSiblingIndex());
}

// ---- Open and close ----

TEST_F(UIHandlerTest, OpenShowsThePanelOnTopOnceAndCloseHidesItOnce) {
    UH_TestScreen& screen = UIHelper::GetHandler<UH_TestScreen>();
    UH_TestOther& other = UIHelper::GetHandler<UH_TestOther>();
    // Drops the build steps of both panels so that the log compared at the end holds only opens
    // and closes.
    Log().clear();

    screen.Open();
    EXPECT_TRUE(screen.IsOpened());
    EXPECT_TRUE(screen.recT()->gameObject()->activeSelf());
    EXPECT_GT(screen.recT()->GetSiblingIndex(), other.recT()->GetSiblingIndex())
        << "opened above the later panel";

    other.Open();
    screen.Open();  // already open: stays below `other` and runs nothing
    EXPECT_LT(screen.recT()->GetSiblingIndex(), other.recT()->GetSiblingIndex());

    screen.Close();
    // The second close finds the screen closed already and must not run the close step again; the
    // log below has a single Close.
    screen.Close();
    EXPECT_FALSE(screen.IsOpened());
    EXPECT_FALSE(screen.recT()->gameObject()->activeSelf());
    EXPECT_EQ(Log(), (Calls{"UH_TestScreen.Open", "UH_TestOther.Open", "UH_TestScreen.Close"}));
}

// These two calls switch only the panel's visibility. The opened state and the event steps stay
// untouched, so IsOpened and the active flag can disagree, and callers must not read one from the
// other.
TEST_F(UIHandlerTest, WithoutNotifyOnlyShowsAndHidesThePanel) {
    UH_TestScreen& screen = UIHelper::GetHandler<UH_TestScreen>();
    UH_TestOther& other = UIHelper::GetHandler<UH_TestOther>();
    Log().clear();

    // Hidden while open, shown again unchanged.
    screen.Open();
    screen.Close_WithoutNotify();
    EXPECT_TRUE(screen.IsOpened());
    EXPECT_FALSE(screen.recT()->gameObject()->activeSelf());
    screen.Open_WithoutNotify();
    EXPECT_TRUE(screen.recT()->gameObject()->activeSelf());
    EXPECT_EQ(Log(), (Calls{"UH_TestScreen.Open"}));

    // Shown while closed: still closed, so Open runs its handler and brings it to the top.
    other.Open_WithoutNotify();
    EXPECT_FALSE(other.IsOpened());
    EXPECT_TRUE(other.recT()->gameObject()->activeSelf());
    // Reopening the screen lifts it above the other panel first, so the later check can fail if
    // Open does not raise that panel.
    screen.Close();
    screen.Open();
    ASSERT_GT(screen.recT()->GetSiblingIndex(), other.recT()->GetSiblingIndex());
    // The panel is visible already, but Open goes by the opened state and not by visibility, so it
    // still runs in full.
    other.Open();
    EXPECT_GT(other.recT()->GetSiblingIndex(), screen.recT()->GetSiblingIndex());
    EXPECT_EQ(Log().back(), "UH_TestOther.Open");
}

// ---- Back navigation ----

TEST_F(UIHandlerTest, BackScreenClosesWhereItCameFromAndReturnsThere) {
    UH_TestScreen& home = UIHelper::GetHandler<UH_TestScreen>();
    UH_TestBackA& page = UIHelper::GetHandler<UH_TestBackA>();
    home.Open();
    Log().clear();

    // Closes the given screen, remembers it as the way back and then opens the page; the log shows
    // the close before the open.
    page.Open(&home);
    EXPECT_FALSE(home.IsOpened());
    EXPECT_TRUE(page.IsOpened());
    EXPECT_EQ(page.lastPanel(), &home);

    // Back closes the page, reopens the remembered screen and runs the page's own back step last,
    // so that step already finds the previous screen open.
    page.Back();
    EXPECT_FALSE(page.IsOpened());
    EXPECT_TRUE(home.IsOpened());
    EXPECT_EQ(Log(), (Calls{"UH_TestScreen.Close", "UH_TestBackA.Open", "UH_TestBackA.Close",
                            "UH_TestScreen.Open", "UH_TestBackA.Back"}));

    // The back target is kept: reopened plainly, the page still goes back home.
    page.Open();
    page.Back();
    EXPECT_TRUE(home.IsOpened());
}

TEST_F(UIHandlerTest, OpeningAnOpenBackScreenKeepsItsEarlierTarget) {
    UH_TestScreen& home = UIHelper::GetHandler<UH_TestScreen>();
    UH_TestOther& other = UIHelper::GetHandler<UH_TestOther>();
    UH_TestBackA& page = UIHelper::GetHandler<UH_TestBackA>();
    page.Open(&home);
    other.Open();
    Log().clear();

    // The page is open already, so the call must return before it closes or stores the new target.
    // Otherwise other would vanish and Back would lead to the wrong screen.
    page.Open(&other);
    EXPECT_TRUE(other.IsOpened()) << "the new target is not closed";
    EXPECT_EQ(page.lastPanel(), &home);
    EXPECT_TRUE(Log().empty());
}

TEST_F(UIHandlerTest, BackWithoutTargetOnlyClosesAndBackOnAClosedScreenDoesNothing) {
    UH_TestBackA& first = UIHelper::GetHandler<UH_TestBackA>();
    UH_TestBackB& second = UIHelper::GetHandler<UH_TestBackB>();
    // A null target is allowed and means there is nothing to return to; Back then closes the page
    // and still runs its back step.
    first.Open(nullptr);
    Log().clear();

    first.Back();
    EXPECT_FALSE(first.IsOpened());
    EXPECT_EQ(Log(), (Calls{"UH_TestBackA.Close", "UH_TestBackA.Back"}));

    Log().clear();
    // One page has been closed and the other was never opened. Back must check for that first, or
    // it would run the back step again.
    first.Back();
    second.Back();
    EXPECT_TRUE(Log().empty());
}

TEST_F(UIHandlerTest, StackOfBackScreensUnwindsInOrder) {
    UH_TestScreen& home = UIHelper::GetHandler<UH_TestScreen>();
    UH_TestBackA& list = UIHelper::GetHandler<UH_TestBackA>();
    UH_TestBackB& detail = UIHelper::GetHandler<UH_TestBackB>();
    home.Open();
    list.Open(&home);
    // Closing the list does not erase its own target. Each page keeps just one link, and together
    // the links form the chain detail, list, home.
    detail.Open(&list);
    EXPECT_FALSE(home.IsOpened());
    EXPECT_FALSE(list.IsOpened());

    // Goes back one level only: the list reopens while home stays closed until the list itself
    // goes back.
    detail.Back();
    EXPECT_TRUE(list.IsOpened());
    EXPECT_FALSE(home.IsOpened());
    list.Back();
    EXPECT_TRUE(home.IsOpened());
    EXPECT_FALSE(detail.IsOpened());
}

// ---- Popups ----

TEST_F(UIHandlerTest, PopupRootIsAQuietButtonThatCloses) {
    UH_TestPopup& popup = UIHelper::GetHandler<UH_TestPopup>();
    // Only two steps appear because the test popup does not override RegisterEvent, so the base
    // version runs unrecorded.
    EXPECT_EQ(Log(), (Calls{"UH_TestPopup.GetReference", "UH_TestPopup.Initial"}));
    auto* button = popup.recT()->gameObject()->GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->interactable());
    // The template has no button; building the popup adds one to the root. As that root covers the
    // whole screen, a press effect would flash across everything, and navigation must not be able
    // to select it.
    EXPECT_EQ(button->transition(), engine::ui::Transition::None);
    EXPECT_EQ(button->navigation().mode, engine::ui::NavigationMode::None);
    EXPECT_EQ(popup.dragWindow(), popup.recT()->Find("DragWindow"));
}

TEST_F(UIHandlerTest, TapBesideThePopupWindowClosesItAndTapOnTheWindowDoesNot) {
    UH_TestPopup& popup = UIHelper::GetHandler<UH_TestPopup>();
    // A screen is opened beneath the popup so the test can tell whether the closing tap also falls
    // through to it.
    UIHelper::GetHandler<UH_TestScreen>().Open();
    popup.Open();
    Frames(1);
    Log().clear();

    Tap(Pixel(0, 200));  // the middle of the window
    EXPECT_TRUE(popup.IsOpened());
    // The window ends at x = 300 and y = 0, so (290, 10) lies 10 units inside both edges. In
    // pixels that is (415, 605).
    Tap(Pixel(290, 10));  // near the window's lower right corner, still on it
    EXPECT_TRUE(popup.IsOpened());
    // In pixels this is (270, 300), well below the window's lower edge at y = 0, so only the dark
    // root is hit.
    Tap(Pixel(0, -600));  // on the dark area below the window
    EXPECT_FALSE(popup.IsOpened());
    EXPECT_EQ(Log(), (Calls{"UH_TestPopup.Close"}));
    EXPECT_TRUE(UIHelper::GetHandler<UH_TestScreen>().IsOpened())
        << "the tap does not reach the screen below";
}

TEST_F(UIHandlerTest, DraggedPopupWindowFollowsThePointerAndOpensAtItsPlaceAgain) {
    UH_TestPopup& popup = UIHelper::GetHandler<UH_TestPopup>();
    popup.Open();
    Frames(1);
    const engine::Vector3 origin = popup.dragWindow()->localPosition();
    EXPECT_EQ(origin, popup.m_originPosition_dragWindow);

    // The drag begins at the first move beyond the threshold; the travel after that, in pixels, is
    // added to the local position unconverted (here a pixel is two canvas units).
    const engine::Vector2 press = Pixel(0, 200);
    // These 40 pixels only start the drag and must not count as travel; if they did, the window
    // would end 60 to the left instead of 100.
    const engine::Vector2 begin = press + engine::Vector2{40, 0};
    const engine::Vector2 end = begin + engine::Vector2{-100, 60};
    Down(press);
    Move(begin);
    // A stop halfway splits the travel into two steps of (-50, 30). Adding the whole distance
    // since the start at each move would give -150 instead of -100.
    Move(begin + engine::Vector2{-50, 30});
    Move(end);
    Up(end);
    // From (0, 200) the window should now be at (-100, 260). It moves half as far as the pointer
    // on screen, because 100 pixels are 200 units.
    const engine::Vector3 dragged = popup.dragWindow()->localPosition();
    EXPECT_NEAR(dragged.x, origin.x - 100, 1e-3);
    EXPECT_NEAR(dragged.y, origin.y + 60, 1e-3);
    EXPECT_TRUE(popup.IsOpened()) << "a drag on the window is no tap beside it";

    popup.Close();
    popup.Open();
    EXPECT_EQ(popup.dragWindow()->localPosition(), origin);
}

TEST_F(UIHandlerTest, PointerPopupOpensItsWindowWhereThePointerIs) {
    UH_TestPointerPopup& popup = UIHelper::GetHandler<UH_TestPointerPopup>();
    // The point becomes pixel (170, 450), and the popup has to turn it back into (-200, -300)
    // canvas units. The tolerance of half a unit leaves room for rounding on the way.
    UH_TestPointerPopup::pointer = Pixel(-200, -300);
    popup.Open();
    const engine::Vector3 at = popup.dragWindow()->localPosition();
    EXPECT_NEAR(at.x, -200, 0.5);
    EXPECT_NEAR(at.y, -300, 0.5);
    EXPECT_EQ(at.z, 0);
}

// ---- Broken templates ----

TEST_F(UIHandlerTest, TemplatesThatBreakTheRulesFailWhileBuildingAndLeaveNothingRegistered) {
    engine::LogCapture quiet;
    // Each failing request uses a class of its own, so no failure can be caused by an earlier one.
    EXPECT_THROW(UIHelper::GetHandler<UH_TestNoAdaptive>(), std::logic_error);
    EXPECT_THROW(UIHelper::GetHandler<UH_TestNoWindow>(), std::logic_error);
    EXPECT_THROW(UIHelper::GetHandler<UH_TestSelfRequest>(), std::logic_error);
    // Fails while its template is being loaded, hence the asset error and not the logic error of
    // templates that load but break a rule.
    EXPECT_THROW(UIHelper::GetHandler<UH_TestMissing>(), engine::AssetError);
    // Caught by hand because the exception's text is checked as well as its type; reaching the
    // line after the request is itself a failure.
    try {
        UIHelper::GetHandler<UH_TestBadLayer>();
        ADD_FAILURE() << "a layer outside the three must fail";
    } catch (const Quor::Data::NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "");
    }
    // A failed build must not stay registered, or the next request would return a half-built
    // handler.
    EXPECT_EQ(UIHelper::HandlerCount(), 0);

    // The half-built panels go at the end of the frame.
    Frames(1);
    EXPECT_EQ(mid_->transform()->childCount(), 0);
    // The popup without a window was being built on the high canvas, so both canvases have to be
    // checked for leftovers.
    EXPECT_EQ(high_->transform()->childCount(), 0);
}

TEST_F(UIHandlerTest, TheLayerCanvasesAreTheGameRootsAndWithoutOneTheyCannotBeFound) {
    EXPECT_EQ(UIHandler_Base::LayerRoot(Layer::CameraLow), low_->transform());
    EXPECT_EQ(UIHandler_Base::LayerRoot(Layer::CameraMid), mid_->transform());
    EXPECT_EQ(UIHandler_Base::LayerRoot(Layer::CameraHigh), high_->transform());
    // The layer canvases belong to this root and go with it, so even a valid layer can no longer
    // be resolved.
    engine::GameObject::DestroyImmediate(engine::GameObject::Find("GameManager"));
    EXPECT_THROW(UIHandler_Base::LayerRoot(Layer::CameraMid), std::logic_error);
    // The root is already gone here, yet the error is the one for an unknown layer, so the layer
    // value must be checked before the root is looked up.
    EXPECT_THROW(UIHandler_Base::LayerRoot(static_cast<Layer>(7)), Quor::Data::NotImplementedError);
}

}  // namespace
