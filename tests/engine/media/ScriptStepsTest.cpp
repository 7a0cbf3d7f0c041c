// The headless script runner's steps as a script author meets them: what stops a run (and where), quoted
// names, out-of-range numbers, the listing of the objects a script can name, and waiting for a button
// that shows later.
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/engine/UiTestFixture.h"

using namespace engine;

namespace {

// Counts the presses game code sees.
class PressCounter : public Component {
  public:
    int presses = 0;
    void Update() override {
        for (int i = 0; i < Input::touchCount(); ++i)
            if (Input::GetTouch(i).phase == TouchPhase::Began) ++presses;
    }
};

// A main camera showing world units as pixels on the null backend's 540 x 1200 screen, a panel with a
// button in view, one switched off, one out of view, and names with spaces.
class ScriptSteps : public quor::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject::Create("Main Camera")->AddComponent<Camera>()->orthographicSize = 600;
        GameObject* canvas = GameObject::Create("Canvas");
        GameObject::Create("Button_Login", canvas->transform());
        GameObject* off = GameObject::Create("Button_Off", canvas->transform());
        off->SetActive(false);
        GameObject::Create("Button_Under", off->transform());
        GameObject::Create("Button_Far", canvas->transform())->transform()->set_localPosition({5000, 0});
        GameObject* shop = GameObject::Create("Panel Shop", canvas->transform());
        GameObject::Create("Button \"Buy\" #1", shop->transform());
        counter_ = GameObject::Create("Probe")->AddComponent<PressCounter>();
        Frames(1);
    }
    ScriptRunner::Result Run(const std::string& text) {
        ScriptRunner runner(*engine_);
        runner.SetOutput(out_);
        return runner.RunText(text);
    }
    PressCounter* counter_ = nullptr;
    std::ostringstream out_;
};

TEST_F(ScriptSteps, AStepThatCannotBeDoneStopsTheRunAtItsLineAndPressesNothing) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"wait 1\ntap Canvas/Button_Off", "line 2: no active object at Canvas/Button_Off (it is inactive)"},
        {"tap Canvas/Button_Off/Button_Under",
         "line 1: no active object at Canvas/Button_Off/Button_Under (it is inactive)"},
        {"# first\n\nhold Canvas/Button_Off 0.5",
         "line 3: no active object at Canvas/Button_Off (it is inactive)"},
        {"tap Canvas/Button_Far", "line 1: Canvas/Button_Far is off the screen (at 5270, 600 on 540x1200)"},
        {"tap \"Canvas/Panel Shop", "line 1: unclosed quote"},
        {"tap Canvas/Panel Shop", "line 1: 'tap' takes 1 argument(s)"},
        {"dump everything", "line 1: 'dump' takes 0 argument(s)"},
        // A quoted step name would slip past checks that read a script word by word.
        {"\"screenshot\" shot.png", "line 1: a step's name is written without quotes"},
        {"  scr\"een\"shot shot.png", "line 1: a step's name is written without quotes"},
    };
    for (const Case& c : cases) {
        const int before = counter_->presses;
        auto r = Run(c.script);
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_EQ(r.error, c.error) << c.script;
        Frames(1);
        EXPECT_EQ(counter_->presses, before) << c.script;
    }
}

// Numbers that do not fit were converted to int before (hold 1e10 was undefined behaviour and ran no
// frames at all); they are a clear error now, and nothing runs.
TEST_F(ScriptSteps, NumbersOutOfRangeAreAnErrorNamingTheLine) {
    const std::string longest = std::to_string(static_cast<long long>(INT_MAX / 60));
    struct Case {
        std::string script;
        std::string error;
    };
    const Case cases[] = {
        {"wait 1\nhold Canvas/Button_Login 1e10",
         "line 2: duration 1e10 is out of range (0 to 35791394 seconds)"},
        {"hold Canvas/Button_Login 1e400", "line 1: duration 1e400 is out of range (0 to 35791394 seconds)"},
        {"hold Canvas/Button_Login inf", "line 1: duration inf is out of range (0 to 35791394 seconds)"},
        {"hold Canvas/Button_Login nan", "line 1: bad duration nan"},
        {"wait 99999999999", "line 1: frame count 99999999999 is out of range (0 to 2147483647)"},
        {"wait -3", "line 1: bad frame count -3"},
        {"wait 2x", "line 1: bad frame count 2x"},
        {"down 1e39 5", "line 1: position 1e39 5 is out of range"},
        {"move 1 two", "line 1: bad position 1 two"},
    };
    EXPECT_EQ(longest, "35791394");
    for (const Case& c : cases) {
        const int frame = Time::frameCount();
        const int before = counter_->presses;
        auto r = Run(c.script);
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_EQ(r.error, c.error) << c.script;
        EXPECT_EQ(counter_->presses, before) << c.script;
        // Only the leading "wait 1" of the first case runs a frame.
        EXPECT_LE(Time::frameCount() - frame, 1) << c.script;
    }
}

TEST_F(ScriptSteps, QuotedNamesReachObjectsWithSpacesAndQuotes) {
    auto r =
        Run("tap \"Canvas/Panel Shop/Button \\\"Buy\\\" #1\"  # a comment after the step\n"
            "hold \"Canvas/Panel Shop\" 0.1\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(counter_->presses, 2);
}

// A dialog that lets presses through until it opens a few frames in.
class OpensLater : public Component {
  public:
    ui::CanvasGroup* group = nullptr;
    int framesLeft = 0;
    void Update() override {
        if (framesLeft > 0 && --framesLeft == 0) group->set_blocksRaycasts(true);
    }
};

class ScriptAwait : public quor::test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        Panel("Field", root(), {0, 0, 540, 1200});
        GameObject* dialog = Box("Dialog", root(), {0, 0, 540, 300});
        Panel("Button", dialog->transform(), {100, 100, 200, 100});
        opener_ = dialog->AddComponent<OpensLater>();
        opener_->group = dialog->AddComponent<ui::CanvasGroup>();
        opener_->group->set_blocksRaycasts(false);
        opener_->framesLeft = 5;
        Panel("Cover", root(), {400, 900, 140, 300});
        Panel("Covered", root(), {400, 900, 100, 100})->transform()->SetAsFirstSibling();
        Frames(1);
    }
    ScriptRunner::Result Run(const std::string& text) { return ScriptRunner(*engine_).RunText(text); }
    OpensLater* opener_ = nullptr;
};

TEST_F(ScriptAwait, WaitsUntilAPressWouldReachTheObjectAtMostTheGivenFrames) {
    const int start = Time::frameCount();
    auto r = Run("await Canvas/Dialog/Button 30\nawait Canvas/Dialog/Button 0");
    ASSERT_TRUE(r.ok) << r.error;
    // The dialog opened in the fourth frame of the wait; a ready object costs no frame.
    EXPECT_EQ(Time::frameCount() - start, 4);

    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"await Canvas/Covered 3",
         "line 1: Canvas/Covered was not pressable within 3 frames (a press there reaches Canvas/Cover)"},
        {"await Canvas/Missing 2",
         "line 1: Canvas/Missing was not pressable within 2 frames (no active object at Canvas/Missing)"},
        {"await Canvas/Dialog/Button -1", "line 1: bad frame count -1"},
        {"await Canvas/Dialog/Button", "line 1: 'await' takes 2 argument(s)"},
    };
    for (const Case& c : cases) {
        auto failed = Run(c.script);
        EXPECT_FALSE(failed.ok) << c.script;
        EXPECT_EQ(failed.error, c.error) << c.script;
    }
}

TEST(ScriptWords, SplitLikeAShellWithoutItsExpansions) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"  tap   A/B  ", {"tap", "A/B"}},
        {"tap A # comment", {"tap", "A"}},
        {"# only a comment", {}},
        {"tap \"A B/C\"", {"tap", "A B/C"}},
        {"tap \"#not a comment\"", {"tap", "#not a comment"}},
        {"tap A\" B\"", {"tap", "A B"}},
        {"screenshot \"\"", {"screenshot", ""}},
        {"tap \"a\\\\b\\\"c\"", {"tap", "a\\b\"c"}},
        {"tap \"a\\nb\"", {"tap", "a\\nb"}},  // other backslashes stay as written
        {"wait\t2\r", {"wait", "2"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words;
        std::string error;
        EXPECT_TRUE(ScriptRunner::SplitWords(c.line, words, error)) << c.line;
        EXPECT_EQ(words, c.words) << c.line;
    }
    std::vector<std::string> words;
    std::string error;
    EXPECT_FALSE(ScriptRunner::SplitWords("tap \"A B", words, error));
    EXPECT_EQ(error, "unclosed quote");
}

// What `dump` and --list-objects print can be pasted into a script as it is.
TEST_F(ScriptSteps, DumpListsEveryActiveObjectReadyToPaste) {
    ASSERT_TRUE(Run("dump").ok);
    const std::string expected =
        "\"Main Camera\"\n"
        "Canvas\n"
        "Canvas/Button_Login\n"
        "Canvas/Button_Far\n"
        "\"Canvas/Panel Shop\"\n"
        "\"Canvas/Panel Shop/Button \\\"Buy\\\" #1\"\n"
        "Probe\n";
    EXPECT_EQ(out_.str(), expected);

    std::istringstream listing(out_.str());
    for (std::string line; std::getline(listing, line);) {
        if (line.find("Button") == std::string::npos || line.find("Far") != std::string::npos) continue;
        auto r = Run("tap " + line);
        EXPECT_TRUE(r.ok) << line << ": " << r.error;
    }
}

}  // namespace
