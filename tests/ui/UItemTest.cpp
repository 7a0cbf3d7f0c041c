// The shared widgets: currency and casual-point counters kept current by the value events, the countdown
// text and its pause, the search bar's placement, callback and buttons, the tutorial overlay's hole (anchors,
// touches and pixels), its dialogs and its one-shot continuation, and the widgets' life in UItem.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/seams/FoundationToDataImpl.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Base.h"
#include "data/stores/Config_LocalData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/PixelBuffer.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "foundation/game/AudioHandler.h"
#include "foundation/game/CasualPointHandler.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/services/UH_MainMenu.h"
#include "foundation/tools/CoroutineHelper.h"
#include "tests/support/Scratch.h"
#include "tests/support/data/SeamFakes.h"
#include "tests/support/engine/PackageBuilder.h"
#include "tests/support/foundation/QuietServices.h"
#include "tests/support/ui/UiFrameworkFixture.h"
#include "ui/framework/UIHelper.h"
#include "ui/shared/UItem.h"

namespace {

using quor::test::UiFrameworkTest;

using Quor::Config_LocalData;
using Quor::ConfigHelper;
using Quor::GameManager;
using Quor::UItem;
using Quor::UItem_CasualPoint;
using Quor::UItem_Currency;
using Quor::UItem_TutorialHelper;
using Kind = UItem_Currency::Kind;

// The data layer's side of FoundationToData (the root loads the stores through it), with the tutorial done.
class LoadedStores final : public Quor::FoundationToDataImpl {
  public:
    // Overrides a single answer; the rest of the seam keeps the behaviour of FoundationToDataImpl.
    bool TutorialComplete() override { return true; }
};

// A null text gives a readable marker, so a missing part shows up as a failed comparison instead
// of a crash.
std::string TextOf(const engine::ui::TextGraphic* text) {
    return text != nullptr ? text->text() : "<none>";
}

// An engine with the three layer canvases under an awake game root (as in the scene "Game"), the status
// store loaded with its defaults from a scratch save folder, and the game's own package.
class UItemTest : public UiFrameworkTest {
  protected:
    void SetUp() override { Start(); }
    // The widgets go first, while the engine and the stores they work with still exist. A battle
    // left running by a test is stopped before the stores are dropped, and the base class takes
    // the engine down last.
    void TearDown() override {
        UItem::Reset();
        if (Quor::BattleHelper::InBattle()) Quor::BattleHelper::Stop();
        ConfigHelper::Reset();
        UiFrameworkTest::TearDown();
    }

    // 540 × 1200 pixels by default: the canvases are 1080 × 2400 units, half a pixel each.
    void Start(engine::BackendKind kind = engine::BackendKind::Null, int width = 540, int height = 1200,
               const std::string& assetRoot = {}) {
        // Start can run twice in one test, once from SetUp and again with another screen, so it
        // first drops the widgets and stores of the earlier engine.
        UItem::Reset();
        ConfigHelper::Reset();
        MakeEngine(width, height, kind);
        engine::Paths::SetPersistentDataPath(DataFolder());
        // The save folder is removed after the data path is set and before the store is
        // registered; otherwise amounts saved by an earlier test could be loaded in place of the
        // defaults.
        std::filesystem::remove_all(Quor::Config_Base::FolderPath());
        quor::test::MakeQuiet(services.audioHandler);
        ConfigHelper::Register<Config_LocalData>(ConfigHelper::Store::LocalData);

        // The canvases are children of the game root, where its canvas roots look for them; with no main
        // camera kept by a start-up scene they keep drawing through their own cameras.
        engine::GameObject* rootObject = engine::GameObject::Create("GameManager");
        // The false keeps the local values of each canvas, so being moved under the root does not
        // recompute its placement.
        for (engine::ui::Canvas* canvas : {low_, mid_, high_})
            canvas->transform()->SetParent(rootObject->transform(), false);
        {
            engine::LogCapture quiet;  // the test scene has no world canvas
            rootObject->AddComponent<quor::test::TestGameRoot>(&services);
        }
        // A failed ASSERT returns from Start alone. When Start was called by SetUp, gtest then
        // skips the test body; when a test body called it, the body goes on.
        for (engine::ui::Canvas* canvas : {low_, mid_, high_}) ASSERT_NE(canvas->worldCamera(), nullptr);
        UseDefaultPackage(assetRoot);
        store_ = ConfigHelper::Get<Config_LocalData>(ConfigHelper::Store::LocalData);
        ASSERT_NE(store_, nullptr);
        // Checks that the root found the fixture's own canvas, since the overlay test compares its
        // parent with high_.
        ASSERT_EQ(GameManager::RootHandler().Trans_Canvas_CameraHigh(), high_->transform());
    }

    static std::string DataFolder() { return quor::test::ScratchFolder("ui-uitem"); }
    static Quor::EventHandler& Events() { return GameManager::EventHandler(); }

    // A full-screen panel of a screen on the middle layer.
    engine::RectTransform* ScreenPanel(const std::string& name) {
        engine::RectTransform* panel = engine::GameObject::CreateUI(name, mid_->transform())->rectTransform();
        panel->StretchToParent();
        return panel;
    }
    // Screen pixels of a point in the overlay's normalized coordinates (0 to 1 across and up).
    static engine::Vector2 Pixel(float nx, float ny) { return {540 * nx, 1200 * ny}; }

    // Fetched anew by each Start, because the store of the previous one is dropped there.
    Config_LocalData* store_ = nullptr;
    // Declared before useStores_, which holds its address: members are destroyed in reverse order,
    // so the seam is released before the object it points to.
    LoadedStores stores_;
    Quor::ScopedSeam<Quor::FoundationToData> useStores_{&stores_};
    quor::test::DataSeams dataSeams;
};

// ---- Currency counters ----

struct CurrencyCase {
    // One row per currency, so the same checks run on each counter. The event is returned by
    // reference, because a listener added to a copy would never be called. The functions are plain
    // pointers, which works since the lambdas in the table capture nothing.
    Kind kind;
    UItem_Currency& (*widget)();
    Quor::EventHandler::Event& (*event)(Quor::EventHandler&);
    void (*set)(Config_LocalData&, std::int64_t);
};

const CurrencyCase kCurrencies[] = {
    {Kind::Diamond, &UItem::Diamond,
     [](Quor::EventHandler& e) -> Quor::EventHandler::Event& { return e._onValueChanged_diamond; },
     [](Config_LocalData& s, std::int64_t v) { s.SetDiamond(v); }},
    {Kind::Gold, &UItem::Gold,
     [](Quor::EventHandler& e) -> Quor::EventHandler::Event& { return e._onValueChanged_gold; },
     [](Config_LocalData& s, std::int64_t v) { s.SetGold(v); }},
    {Kind::QuestScope, &UItem::QuestScope,
     [](Quor::EventHandler& e) -> Quor::EventHandler::Event& { return e._onValueChanged_questScope; },
     [](Config_LocalData& s, std::int64_t v) { s.SetQuestScope(v); }},
};

TEST_F(UItemTest, MakingACounterRaisesItsOwnEventOnceSoEveryListenerRunsAndTheAmountShowsAtOnce) {
    std::vector<Kind> heard;  // the currency events, in the order they were raised
    for (const CurrencyCase& c : kCurrencies) {
        // The listeners are added for all three currencies before any counter exists, so an event
        // raised for the wrong currency would appear in the list as well.
        c.event(Events()).AddListener_Persistent([&heard, kind = c.kind] { heard.push_back(kind); });
    }
    for (const CurrencyCase& c : kCurrencies) {
        SCOPED_TRACE(UItem_Currency::LocationOf(c.kind));
        c.set(*store_, 4321);
        // Drops whatever setting the amount has raised, so the list holds just what making the
        // counter raises.
        heard.clear();

        UItem_Currency& counter = c.widget();

        EXPECT_EQ(heard, std::vector<Kind>{c.kind})
            << "its own event, once, reaching the listeners already there";
        EXPECT_EQ(TextOf(counter.m_text()), "4321");
        EXPECT_EQ(counter.m_recT()->gameObject()->name(), UItem_Currency::LocationOf(c.kind));
        // The address is compared, not the content: a second counter with the same text would fail
        // here.
        EXPECT_EQ(&c.widget(), &counter) << "one counter for the whole run";
        EXPECT_EQ(heard.size(), 1u) << "a later read makes and raises nothing";
    }
}

TEST_F(UItemTest, CountersFollowTheirCurrencyWithTheShortNumberTextWhileNoScreenShowsThem) {
    struct Amount {
        std::int64_t value;
        const char* shown;
    };
    // From 10000 on the amount is divided by 10000, and from 100000000 on by that. Decimals are
    // cut, not rounded: 99999999 / 10000 = 9999.9999 is shown as 9999.99, where rounding would
    // give 10000. Trailing zeros go too, so 10000 has no decimals. 9999 and 10000 are the two
    // sides of the first step.
    const Amount amounts[] = {{0, "0"},          {9999, "9999"},          {10000, "1万"},
                              {10500, "1.05万"}, {99999999, "9999.99万"}, {123456789, "1.23亿"}};
    for (const CurrencyCase& c : kCurrencies) {
        SCOPED_TRACE(UItem_Currency::LocationOf(c.kind));
        UItem_Currency& counter = c.widget();
        ASSERT_EQ(counter.m_recT()->parent(), nullptr) << "not borrowed by any screen";
        for (const Amount& a : amounts) {
            c.set(*store_, a.value);
            EXPECT_EQ(TextOf(counter.m_text()), a.shown) << a.value;
        }
    }
    // Each counter shows its own currency only.
    store_->SetGold(7);
    EXPECT_EQ(TextOf(UItem::Gold().m_text()), "7");
    EXPECT_EQ(TextOf(UItem::Diamond().m_text()), "1.23亿");
}

TEST_F(UItemTest, SetParentMovesEachCounterUnderTheHolderAtZeroWithoutKeepingItsWorldPlaceAndNoneDetachesIt) {
    // The widgets are reached through their common base for m_recT, while SetParent is called on
    // the concrete type, so each row carries a function for both.
    struct Case {
        const char* name;
        std::function<Quor::UItem_Widget&()> widget;
        std::function<void(engine::Transform*)> setParent;
    };
    const Case cases[] = {
        {"diamond", []() -> Quor::UItem_Widget& { return UItem::Diamond(); },
         [](engine::Transform* p) { UItem::Diamond().SetParent(p); }},
        {"gold", []() -> Quor::UItem_Widget& { return UItem::Gold(); },
         [](engine::Transform* p) { UItem::Gold().SetParent(p); }},
        {"quest scope", []() -> Quor::UItem_Widget& { return UItem::QuestScope(); },
         [](engine::Transform* p) { UItem::QuestScope().SetParent(p); }},
        {"casual point", []() -> Quor::UItem_Widget& { return UItem::CasualPoint(); },
         [](engine::Transform* p) { UItem::CasualPoint().SetParent(p); }},
        {"casual point count", []() -> Quor::UItem_Widget& { return UItem::CasualPoint2(); },
         [](engine::Transform* p) { UItem::CasualPoint2().SetParent(p); }},
    };
    engine::RectTransform* holder =
        engine::GameObject::CreateUI("Holder", ScreenPanel("Panel_Home"))->rectTransform();
    // The holder lies off the centre of the screen, so a counter that kept its world place could
    // not end up at zero inside it.
    holder->set_anchoredPosition({-300, 700});
    holder->set_sizeDelta({400, 120});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RectTransform* recT = c.widget().m_recT();
        // All three coordinates start away from zero, depth included, and the call has to clear
        // each of them.
        recT->set_anchoredPosition3D({55, -40, 3});

        c.setParent(holder);
        EXPECT_EQ(recT->parent(), holder);
        EXPECT_EQ(recT->anchoredPosition3D(), engine::Vector3(0, 0, 0));
        // Centre-anchored counters then sit on the holder's centre.
        EXPECT_EQ(recT->position(), holder->position());

        // Detaching zeroes the position as well, so the counter carries no offset from this holder
        // to the next one.
        c.setParent(nullptr);
        EXPECT_EQ(recT->parent(), nullptr);
        EXPECT_EQ(recT->anchoredPosition3D(), engine::Vector3(0, 0, 0));
    }
}

// ---- Casual points ----

TEST_F(UItemTest, CasualPointCountersShowThePointsOutOfTheCapAndAsAPlainNumber) {
    // The points are set before the counters are made, so the first texts show that a new counter
    // picks up the current value without waiting for a change.
    store_->SetCasualPoint(35);
    UItem_CasualPoint& withTimer = UItem::CasualPoint();
    Quor::UItem_CasualPoint2& count = UItem::CasualPoint2();
    EXPECT_EQ(TextOf(withTimer.m_text_casualPoint()), "35/10000");
    EXPECT_EQ(TextOf(count.m_text_casualPoint()), "35");

    // 20000 lies above the cap of 10000. Both counters show the clamped amount, so they display
    // what the store holds and not what was passed in.
    store_->SetCasualPoint(20000);  // clamped by the store
    EXPECT_EQ(TextOf(withTimer.m_text_casualPoint()), "10000/10000");
    EXPECT_EQ(TextOf(count.m_text_casualPoint()), "10000");
}

TEST_F(UItemTest, CountdownShowsWholeMinutesAndSecondsWithTwoDigitsEach) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // The seconds are cut to whole ones and then split: 125.7 becomes 125 = 2 × 60 + 5. 3599.999
    // must not round up to the next minute. There is no hours part, so 6000 seconds give three
    // digits of minutes, and a negative time counts as zero.
    const Case cases[] = {{125.7f, "02:05"}, {59.99f, "00:59"},    {0, "00:00"},     {360, "06:00"},
                          {61, "01:01"},     {3599.999f, "59:59"}, {6000, "100:00"}, {-3, "00:00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(UItem_CasualPoint::CountdownText(c.seconds), c.shown) << c.seconds;
    }
}

TEST_F(UItemTest, CasualPointCounterRaisesTheCountdownOnceWhenMadeAndFollowsEveryCountdownEvent) {
    std::vector<float> heard;
    Events()._onValueChanged_casualPointTimer.AddListener_Persistent([&](float t) { heard.push_back(t); });

    UItem_CasualPoint& counter = UItem::CasualPoint();
    // Fatal on purpose, since the next line reads the first element.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], GameManager::CasualPointHandler().CasualPointTimer());
    EXPECT_EQ(TextOf(counter.m_text_casualPointTimer()),
              UItem_CasualPoint::CountdownText(GameManager::CasualPointHandler().CasualPointTimer()));

    Events()._onValueChanged_casualPointTimer.Invoke(125.7f);
    EXPECT_EQ(TextOf(counter.m_text_casualPointTimer()), "02:05");
    Events()._onValueChanged_casualPointTimer.Invoke(59.99f);
    EXPECT_EQ(TextOf(counter.m_text_casualPointTimer()), "00:59");
}

TEST_F(UItemTest, PausedCountdownKeepsItsTextThroughEventsAndFramesUntilTheNextSetParent) {
    UItem_CasualPoint& counter = UItem::CasualPoint();
    Events()._onValueChanged_casualPointTimer.Invoke(125.7f);
    counter.PauseTimer = true;  // the home page closed

    // Without the pause this event would change the text to 00:10.
    Events()._onValueChanged_casualPointTimer.Invoke(10);
    Frames(3);  // the casual-point service raises the countdown every frame
    EXPECT_EQ(TextOf(counter.m_text_casualPointTimer()), "02:05");
    store_->SetCasualPoint(12);
    EXPECT_EQ(TextOf(counter.m_text_casualPoint()), "12/10000") << "only the countdown pauses";

    counter.SetParent(ScreenPanel("Panel_Home"));
    EXPECT_FALSE(counter.PauseTimer);
    // The flag alone proves little; an event after the move has to reach the text again.
    Events()._onValueChanged_casualPointTimer.Invoke(61);
    EXPECT_EQ(TextOf(counter.m_text_casualPointTimer()), "01:01");
}

// ---- Search bar ----

TEST_F(UItemTest, SearchBarSetParentStretchesItCollapsedAndRunsTheNewSearchWithAnEmptyText) {
    Quor::UItem_SearchBar& bar = UItem::SearchBar();
    std::vector<std::string> first, second;
    engine::RectTransform* area =
        engine::GameObject::CreateUI("Area", ScreenPanel("UH_Config"))->rectTransform();
    area->set_anchoredPosition({0, 900});
    area->set_sizeDelta({1000, 110});

    // The callback runs inside SetParent, so its result can be checked without letting a frame
    // pass.
    bar.SetParent(area, [&](const std::string& text) { first.push_back(text); });
    EXPECT_EQ(first, (std::vector<std::string>{""}));
    engine::RectTransform* recT = bar.m_recT();
    EXPECT_EQ(recT->parent(), area);
    EXPECT_EQ(recT->anchoredPosition3D(), engine::Vector3(0, 0, 0));
    // Zero offsets together with stretched anchors make the bar take the size of its area, here
    // 1000 × 110, whatever size its template has.
    EXPECT_EQ(recT->offsetMin(), engine::Vector2(0, 0));
    EXPECT_EQ(recT->offsetMax(), engine::Vector2(0, 0));
    EXPECT_FLOAT_EQ(recT->rect().width, 1000);
    EXPECT_FLOAT_EQ(recT->rect().height, 110);
    EXPECT_FALSE(bar.IsExpanded());
    EXPECT_TRUE(bar.m_go_panel_open()->activeSelf());
    EXPECT_FALSE(bar.m_go_panel_close()->activeSelf());

    // Another screen borrows it while it is expanded with a text: its own callback hears "", the old one
    // nothing.
    bar.SetExpanded(true);
    // Setting the text from code starts no search: the first callback's count is still 1 below.
    bar.m_inputField()->set_text("火球");
    bar.SetParent(ScreenPanel("UH_Craft"), [&](const std::string& text) { second.push_back(text); });
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second, (std::vector<std::string>{""}));
    // The text has to be cleared along with the search for "", or the field would show a word that
    // the new screen's list is not filtered by.
    EXPECT_EQ(bar.m_inputField()->text(), "");
    EXPECT_FALSE(bar.IsExpanded());
}

TEST_F(UItemTest, SearchBarButtonsExpandSearchClearAndCollapseKeepingTheText) {
    Quor::UItem_SearchBar& bar = UItem::SearchBar();
    std::vector<std::string> searches;
    bar.SetParent(ScreenPanel("UH_Config"), [&](const std::string& text) { searches.push_back(text); });
    // Removes the "" that SetParent has just searched for, so the counts below start from the
    // buttons alone.
    searches.clear();
    Frames(1);

    // A tap on the collapsed button at the right edge, halfway up the screen.
    Tap({540 - 50, 600});
    // Fatal, because the presses that follow work on the expanded panel.
    ASSERT_TRUE(bar.IsExpanded());
    EXPECT_FALSE(bar.m_go_panel_open()->activeSelf());

    // Calls the button directly by its path in the template, without a touch, so these steps do
    // not depend on where the buttons lie on the screen. A renamed object in the template breaks
    // the path.
    auto press = [&](const char* path) {
        bar.m_recT()->Find(path)->gameObject()->GetComponent<engine::ui::Button>()->Press();
    };
    bar.m_inputField()->set_text("霜");
    press("Panel_Close/InputField/Button_Search");
    EXPECT_EQ(searches, (std::vector<std::string>{"霜"}));

    // Clearing is a search too: the callback gets "" so that the screen can show its full list
    // again.
    press("Panel_Close/InputField/Button_Clear");
    EXPECT_EQ(searches, (std::vector<std::string>{"霜", ""}));
    EXPECT_EQ(bar.m_inputField()->text(), "");

    bar.m_inputField()->set_text("雷");
    press("Panel_Close");
    EXPECT_FALSE(bar.IsExpanded());
    EXPECT_EQ(bar.m_inputField()->text(), "雷") << "collapsing keeps the text";
    EXPECT_EQ(searches.size(), 2u) << "and searches nothing";
    // Opening the bar again must not clear the field either: the search that follows still finds
    // the text typed before it was collapsed.
    press("Panel_Open");
    press("Panel_Close/InputField/Button_Search");
    EXPECT_EQ(searches.back(), "雷");
}

TEST_F(UItemTest, SearchBarFitsItsButtonAndFieldToTheScreensAspect) {
    // 540 × 1080 pixels: v = 1080 × 1080 / (540 × 2400) = 0.9.
    Start(engine::BackendKind::Null, 540, 1080);
    // The 540 × 1200 screen from SetUp has the factor 1, so 0.9 also shows that the second Start
    // began a new run and kept no earlier factor.
    const float v = Quor::UIHelper::m_adaptiveVolume();
    ASSERT_FLOAT_EQ(v, 0.9f);
    Quor::UItem_SearchBar& bar = UItem::SearchBar();
    EXPECT_EQ(bar.m_go_panel_open()->transform()->localScale(), engine::Vector3(v, v, 1));
    EXPECT_EQ(bar.m_inputField()->transform()->localScale(), engine::Vector3(v, v, 1));
    // The closing panel itself stays at 1. Were it scaled as well, the field inside it would end
    // up at 0.9 × 0.9 = 0.81.
    EXPECT_EQ(bar.m_go_panel_close()->transform()->localScale(), engine::Vector3(1, 1, 1));
}

// ---- Tutorial overlay: the hole ----

// How many dark panels cover the point (nx, ny) of the overlay, from their anchors.
int CoverCount(UItem_TutorialHelper& overlay, float nx, float ny) {
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        const engine::RectTransform* panel = overlay.m_recT_mask(i);
        const engine::Vector2 lo = panel->anchorMin(), hi = panel->anchorMax();
        if (nx > lo.x && nx < hi.x && ny > lo.y && ny < hi.y) ++count;
    }
    return count;
}

TEST_F(UItemTest, HoleOfAQuarterAndAHalfSetsTheFourPanelsAroundIt) {
    UItem_TutorialHelper& overlay = UItem::TutorialHelper();
    overlay.Active(engine::Rect{0.25f, 0.5f, 0.5f, 0.25f}, "", "");

    struct Expected {
        engine::Vector2 min, max;
    };
    // The hole spans 0.25 to 0.75 across and 0.5 to 0.75 up. The panels turn around it like a
    // pinwheel: the lower one ends at the hole's right edge, the right one at its top, the left
    // one runs from its bottom edge up, and the upper one starts at its left edge. So each corner
    // of the screen belongs to exactly one panel.
    const Expected expected[4] = {
        {{0, 0}, {0.75f, 0.5f}}, {{0.75f, 0}, {1, 0.75f}}, {{0, 0.5f}, {0.25f, 1}}, {{0.25f, 0.75f}, {1, 1}}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("panel " + std::to_string(i + 1));
        engine::RectTransform* panel = overlay.m_recT_mask(i);
        EXPECT_EQ(panel->anchorMin(), expected[i].min);
        EXPECT_EQ(panel->anchorMax(), expected[i].max);
        // The anchors alone must give the edges; any offset would move an edge by a fixed number
        // of units and open a gap or an overlap.
        EXPECT_EQ(panel->offsetMin(), engine::Vector2(0, 0));
        EXPECT_EQ(panel->offsetMax(), engine::Vector2(0, 0));
    }
    // Shown over every screen and popup, stretched over the top layer.
    engine::RectTransform* root = overlay.m_recT();
    EXPECT_TRUE(overlay.IsShown());
    EXPECT_EQ(root->parent(), high_->transform());
    // The last sibling is drawn over the others on its layer.
    EXPECT_EQ(root->GetSiblingIndex(), high_->transform()->childCount() - 1);
    EXPECT_FLOAT_EQ(root->rect().width, 1080);
    EXPECT_FLOAT_EQ(root->rect().height, 2400);
}

TEST_F(UItemTest, PanelsLeaveExactlyTheHoleUncoveredWhateverTheHole) {
    struct Case {
        const char* name;
        std::optional<engine::Rect> hole;
        engine::Rect uncovered;  // what must stay open (empty: nothing)
    };
    // A hole reaching outside is cut to the screen: x from -0.2 to 0.3 becomes 0 to 0.3, and y
    // from 0.9 to 1.4 becomes 0.9 to 1. A negative width counts as zero, so nothing stays open,
    // and no hole at all darkens the whole screen.
    const Case cases[] = {
        {"middle", engine::Rect{0.25f, 0.5f, 0.5f, 0.25f}, {0.25f, 0.5f, 0.5f, 0.25f}},
        {"none", std::nullopt, {0, 0, 0, 0}},
        {"lower left corner", engine::Rect{0, 0, 0.3f, 0.2f}, {0, 0, 0.3f, 0.2f}},
        {"upper right corner", engine::Rect{0.6f, 0.7f, 0.4f, 0.3f}, {0.6f, 0.7f, 0.4f, 0.3f}},
        {"reaching outside", engine::Rect{-0.2f, 0.9f, 0.5f, 0.5f}, {0, 0.9f, 0.3f, 0.1f}},
        {"negative size", engine::Rect{0.4f, 0.4f, -0.2f, 0.3f}, {0.4f, 0.4f, 0, 0.3f}},
    };
    UItem_TutorialHelper& overlay = UItem::TutorialHelper();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        overlay.Active(c.hole, "", "");
        int wrong = 0;
        for (int i = 0; i < 40; ++i) {
            for (int j = 0; j < 40; ++j) {
                // The samples are the centres of a 40 × 40 grid. The edges in the table are
                // multiples of 1/40, so each sample stays half a step, 0.0125, away from them and
                // rounding cannot decide the result.
                const float nx = (i + 0.5f) / 40, ny = (j + 0.5f) / 40;
                const bool open = nx > c.uncovered.xMin() && nx < c.uncovered.xMax() &&
                                  ny > c.uncovered.yMin() && ny < c.uncovered.yMax();
                const int cover = CoverCount(overlay, nx, ny);
                // Outside the hole the count has to be exactly one: zero is a gap, and two means
                // overlapping panels.
                if (open ? cover != 0 : cover != 1) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << "points covered by the wrong number of panels";
    }
}

TEST_F(UItemTest, TouchesReachTheScreenBelowOnlyThroughTheHole) {
    engine::RectTransform* screen = ScreenPanel("UH_Home");
    screen->gameObject()->AddComponent<engine::ui::Image>();
    int clicks = 0;
    screen->gameObject()->AddComponent<engine::ui::Button>()->onClick().AddListener([&] { ++clicks; });

    UItem::TutorialHelper().Active(engine::Rect{0.25f, 0.5f, 0.5f, 0.25f}, "", "");
    Frames(1);
    // The hole covers x 135 to 405 and y 600 to 900 in pixels, and this tap lands at (270, 720).
    Tap(Pixel(0.5f, 0.6f));
    EXPECT_EQ(clicks, 1) << "inside the hole";
    // One point for each panel, in the order lower, left, right, upper, so a single panel that
    // lets touches through is noticed.
    for (engine::Vector2 outside :
         {Pixel(0.5f, 0.3f), Pixel(0.1f, 0.6f), Pixel(0.9f, 0.6f), Pixel(0.5f, 0.9f)}) {
        Tap(outside);
    }
    EXPECT_EQ(clicks, 1) << "the dark panels take every touch outside it";

    UItem::TutorialHelper().Close();
    // The same point was blocked while the overlay was open.
    Tap(Pixel(0.5f, 0.3f));
    EXPECT_EQ(clicks, 2) << "a closed overlay lets everything through";
}

// Uses the headless backend, because this test reads back the pixels of a drawn frame.
class UItemScreenshotTest : public UItemTest {
  protected:
    void SetUp() override { Start(engine::BackendKind::Headless); }
};

TEST_F(UItemScreenshotTest, HoleShowsTheScreenUndimmedAndTheRestDarkened) {
    // The white image lies on the lowest layer, so whatever darkening the picture shows comes from
    // the overlay above it.
    engine::GameObject* white = engine::GameObject::CreateUI("White", low_->transform());
    white->rectTransform()->StretchToParent();
    white->AddComponent<engine::ui::Image>()->set_color(engine::Color::white());

    UItem::TutorialHelper().Active(engine::Rect{0.25f, 0.5f, 0.5f, 0.25f}, "", "");
    Frames(2);
    engine::PixelBuffer image;
    ASSERT_TRUE(engine_->Screenshot(image));
    engine_->SaveScreenshot(quor::test::ScratchFile("ui-tutorial-hole.png"));

    // Rows of the picture count from the top; the overlay's y counts from the bottom.
    auto red = [&](float nx, float ny) {
        const int x = static_cast<int>(nx * image.width());
        // Turns the y around: in a picture 1200 rows high, ny = 0.625 gives row 1199 - 750 = 449.
        const int y = image.height() - 1 - static_cast<int>(ny * image.height());
        // The red channel is the lowest byte of the pixel. Red is enough here, since white has the
        // same value in each channel.
        return static_cast<int>(image.GetPixel(x, y) & 0xFF);
    };
    EXPECT_GT(red(0.5f, 0.625f), 245) << "inside the hole";
    EXPECT_GT(red(0.26f, 0.51f), 245) << "just inside its lower left corner";
    // Points below, left, right and above the hole, then one just 0.01 to the left of its edge.
    // The first element names the pair type that the braces after it take on.
    for (auto [nx, ny] : {std::pair{0.5f, 0.25f}, {0.1f, 0.6f}, {0.9f, 0.6f}, {0.5f, 0.9f}, {0.24f, 0.6f}}) {
        EXPECT_LT(red(nx, ny), 120) << "darkened at " << nx << ", " << ny;
    }
}

// ---- Tutorial overlay: dialogs and continuation ----

TEST_F(UItemTest, BlankTextsAreEmptyOrUnicodeWhiteSpaceOnly) {
    struct Case {
        const char* text;
        bool blank;
    };
    // The ideographic space U+3000 and the no-break space U+00A0 count as blank although they are
    // not ASCII. Spaces around a word do not make it blank, and the byte FF, which can never occur
    // in UTF-8, counts as content.
    const Case cases[] = {{"", true},       {"   ", true},     {"\t\r\n", true}, {"\u3000\u3000", true},
                          {"\u00A0", true}, {" 开始 ", false}, {"x", false},     {"\xFF", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(UItem_TutorialHelper::IsBlank(c.text), c.blank) << '"' << c.text << '"';
    }
}

TEST_F(UItemTest, EachDialogShowsItsTextOrIsHiddenAndUntouchableWhenBlank) {
    UItem_TutorialHelper& overlay = UItem::TutorialHelper();
    struct Case {
        const char* top;
        const char* bottom;
    };
    // Top only, bottom only, both and neither. One overlay goes through them in a row, so a dialog
    // hidden by one call also has to come back in the next.
    const Case cases[] = {
        {"拖动摇杆移动", "\u3000 "}, {"", "点击技能按钮释放技能"}, {"上方", "下方"}, {" ", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.top) + " | " + c.bottom);
        overlay.Active(std::nullopt, c.top, c.bottom);
        struct Dialog {
            engine::ui::CanvasGroup* group;
            engine::ui::TextGraphic* content;
            const char* text;
        };
        for (const Dialog& d :
             {Dialog{overlay.m_group_panel_dialogTop(), overlay.m_text_contentTop(), c.top},
              Dialog{overlay.m_group_panel_dialogBottom(), overlay.m_text_contentBottom(), c.bottom}}) {
            const bool shown = !UItem_TutorialHelper::IsBlank(d.text);
            // A hidden dialog is made transparent and stops taking touches. Both are needed: alpha
            // alone would leave an invisible box that still catches taps.
            EXPECT_EQ(d.group->alpha(), shown ? 1.0f : 0.0f);
            EXPECT_EQ(d.group->blocksRaycasts(), shown);
            // The content of a hidden dialog is left unchecked, since nobody can see it.
            if (shown) {
                EXPECT_EQ(TextOf(d.content), d.text);
            }
        }
    }
}

TEST_F(UItemTest, NextDialogClickClosesAndRunsTheActionOnceAndALaterOverlayWithoutOneRunsNothing) {
    UItem_TutorialHelper& overlay = UItem::TutorialHelper();
    int runs = 0;
    overlay.Active(std::nullopt, "欢迎", "", [&] { ++runs; });
    // Both hints follow from the action being there, not from which dialog has a text: the bottom
    // one is active too, although its dialog is blank.
    EXPECT_TRUE(overlay.m_text_continueTop()->gameObject()->activeSelf());
    EXPECT_TRUE(overlay.m_text_continueBottom()->gameObject()->activeSelf());
    Frames(1);  // the action is taken up at the end of the frame

    overlay.m_button_dialogTop()->Press();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(overlay.IsShown());

    // The empty function stands for no action, and the one from the first showing must not be left
    // over.
    overlay.Active(std::nullopt, "再见", "", {});
    EXPECT_FALSE(overlay.m_text_continueTop()->gameObject()->activeSelf());
    EXPECT_FALSE(overlay.m_text_continueBottom()->gameObject()->activeSelf());
    Frames(1);
    int raised = 0;
    // This listener shows that the press really arrived, so the unchanged run count below is not
    // just a dead button.
    overlay._onNextDialog.AddListener_Persistent([&] { ++raised; });
    overlay.m_button_dialogTop()->Press();
    EXPECT_EQ(raised, 1) << "the button still raises the event";
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(overlay.IsShown()) << "without an action a press does not close the overlay";
}

TEST_F(UItemTest, AContinuationThatOpensTheNextDialogKeepsThatDialogsOwnContinuation) {
    UItem_TutorialHelper& overlay = UItem::TutorialHelper();
    std::vector<std::string> steps;
    // The action opens the next step while the press that runs it is still being handled. The
    // closing and the dropping of the old action therefore must not come after it, or they would
    // take the second dialog or its continuation with them.
    overlay.Active(std::nullopt, "", "第一步", [&] {
        steps.push_back("first");
        overlay.Active(engine::Rect{0.1f, 0.1f, 0.2f, 0.2f}, "", "第二步",
                       [&] { steps.push_back("second"); });
    });
    Frames(1);
    // Taps on the bottom dialog's box, low on the screen.
    Tap(Pixel(0.5f, 0.09f));
    EXPECT_EQ(steps, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(overlay.IsShown()) << "the second step is showing";
    // The second action is taken up at the end of a frame as well, so a tap before this would not
    // run it.
    Frames(1);
    Tap(Pixel(0.5f, 0.09f));
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(overlay.IsShown());
    // The action is left out here, and the tap on the third dialog must not run the second one
    // again.
    overlay.Active(std::nullopt, "", "第三步");
    Frames(1);
    Tap(Pixel(0.5f, 0.09f));
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(UItemTest, AContinuationNotYetRunIsDroppedByALaterShowingOrAClose) {
    struct Case {
        const char* name;
        std::function<void(UItem_TutorialHelper&)> after;  // what follows Active with the stale action
        bool framesBetween;
    };
    // The two reopenings differ in timing. Without a frame between, the old action is still
    // waiting to be taken up; with one, it is already in place. Each state has to be cleared
    // separately.
    const Case cases[] = {
        {"reopened in the same frame", [](UItem_TutorialHelper& o) { o.Active(std::nullopt, "新", "", {}); },
         false},
        {"reopened a frame later", [](UItem_TutorialHelper& o) { o.Active(std::nullopt, "新", "", {}); },
         true},
        {"closed, then reopened",
         [](UItem_TutorialHelper& o) {
             o.Close();
             o.Active(std::nullopt, "新", "", {});
         },
         true},
    };
    UItem_TutorialHelper& overlay = UItem::TutorialHelper();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int stale = 0;
        overlay.Active(std::nullopt, "旧", "", [&] { ++stale; });
        if (c.framesBetween) Frames(1);
        c.after(overlay);
        // Gives a wrongly kept pending action the chance to be taken up before the press.
        Frames(1);
        overlay.m_button_dialogTop()->Press();
        EXPECT_EQ(stale, 0);
        // Still shown, because the new dialog has no action, and a press without one does not
        // close the overlay.
        EXPECT_TRUE(overlay.IsShown());
    }
    // A continuation replaced by a new one: only the new one runs.
    int oldRuns = 0, newRuns = 0;
    overlay.Active(std::nullopt, "旧", "", [&] { ++oldRuns; });
    Frames(1);
    // The replacement comes without a Close, so Active itself has to throw out the action already
    // taken up.
    overlay.Active(std::nullopt, "新", "", [&] { ++newRuns; });
    Frames(1);
    overlay.m_button_dialogTop()->Press();
    EXPECT_EQ(oldRuns, 0);
    EXPECT_EQ(newRuns, 1);
}

TEST_F(UItemTest, ABattleStopInTheSameFrameDropsNeitherTheContinuationNorTheLayoutRebuild) {
    UItem_TutorialHelper& overlay = UItem::TutorialHelper();
    overlay.Active(std::nullopt, "", "短", {});
    Frames(1);
    // Read after a frame, when the box has been laid out for the short text; this is the measure
    // for the comparison below.
    const float shortHeight = overlay.m_button_dialogBottom()->transform()->rect().height;

    int runs = 0;
    const std::string longText =
        "长按技能按钮并拖动可以瞄准，松开后释放技能；双击技能按钮会自动选择最近的敌人作为目标。"
        "普通攻击会自动释放，无需手动操作。击败所有敌人后首领将会出现，请在时间结束前将其击败。";
    overlay.Active(std::nullopt, "", longText, [&] { ++runs; });
    // Comes between Active and the end of the frame, while the action and the layout rebuild are
    // both still waiting. Were they coroutines of this helper, they would be lost here: the box
    // would keep its old height and the press would do nothing.
    Quor::Tools::CoroutineHelper::StopAllCoroutines();  // what a battle's stop does
    Frames(1);
    EXPECT_GT(overlay.m_button_dialogBottom()->transform()->rect().height, shortHeight * 2)
        << "the box fits its longer text";
    overlay.m_button_dialogBottom()->Press();
    EXPECT_EQ(runs, 1);
}

// ---- Life of the widgets ----

TEST_F(UItemTest, ResetDestroysTheWidgetsAndTheirListenersFallSilent) {
    UItem_Currency& gold = UItem::Gold();
    // Watches the object without keeping it alive, as the check for null after the reset relies on
    // it.
    engine::Ref<engine::GameObject> oldObject(gold.m_recT()->gameObject());
    UItem::CasualPoint();
    // Leaves an action waiting when the reset comes in the same frame, so the overlay's pending
    // work has to go with it.
    UItem::TutorialHelper().Active(std::nullopt, "", "说明", [] { FAIL() << "the overlay is gone"; });

    UItem::Reset();
    // Lets the destruction finish, and any leftover end-of-frame work run, before the old object
    // is checked.
    Frames(1);
    EXPECT_EQ(oldObject.get(), nullptr);
    // These calls raise the events the old widgets listened to. A listener that still reached for
    // its destroyed text would fail here.
    store_->SetGold(50);  // the old counters' persistent listeners are still subscribed
    store_->SetCasualPoint(3);
    Events()._onValueChanged_casualPointTimer.Invoke(30);

    UItem_Currency& again = UItem::Gold();
    EXPECT_NE(again.m_recT()->gameObject(), nullptr);
    // The new counter takes the 50 from the store, although the amount was set before it existed.
    EXPECT_EQ(TextOf(again.m_text()), "50");
}

// The broken templates are written to a package of their own, and the manifest has to be complete
// before Start, which loads the package from that folder.
class UItemBrokenTemplateTest : public UItemTest {
  protected:
    void SetUp() override {
        // A gold counter without its "Text", and an overlay with only three dark panels.
        builder_.Entry("UItem_Gold", "template", "ui/UItem_Gold.json", {},
                       R"({ "name": "UItem_Gold", "rect": { "sizeDelta": [300, 80] },
                            "children": [ { "name": "Label", "rect": {} } ] })");
        builder_.Entry("UItem_TutorialHelper", "template", "ui/UItem_TutorialHelper.json", {},
                       R"({ "name": "UItem_TutorialHelper", "rect": {},
                            "children": [ { "name": "Panel_Mask", "rect": {},
                              "children": [ { "name": "A", "rect": {} }, { "name": "B", "rect": {} },
                                            { "name": "C", "rect": {} } ] } ] })");
        builder_.WriteManifest();
        Start(engine::BackendKind::Null, 540, 1200, builder_.folder().parent_path().string());
    }
    // Owns the package folder, so it has to live as long as the engine that reads from it.
    quor::test::PackageBuilder builder_;
};

// A widget looks up its parts while it is being made, so a template with a part missing throws at
// that first read and not later, when the part is used.
TEST_F(UItemBrokenTemplateTest, AMissingPartFailsWhenTheWidgetIsMadeAndLeavesNothingBehind) {
    EXPECT_THROW(UItem::Gold(), std::logic_error);
    EXPECT_THROW(UItem::TutorialHelper(), std::logic_error);
    // Destruction may finish at the end of the frame, so the search by name waits for one.
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("UItem_Gold"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("UItem_TutorialHelper"), nullptr);
    // The failed attempt must not count as made, or this read would hand out a half-built counter
    // instead of throwing.
    EXPECT_THROW(UItem::Gold(), std::logic_error) << "a later read tries again";
}

}  // namespace
