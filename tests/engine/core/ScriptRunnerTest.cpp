/*
 * Plays short text scripts of touch steps through the engine and checks what game code would see
 * of them. A probe component reads the input during Update while RunText works through the script,
 * and the tests then compare the logged phases and pixel positions. The scene is built and run for
 * one frame before the successful scripts start. The last test feeds in steps that cannot be
 * carried out and compares the exact error text, including the line number.
 */
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/ScriptRunner.h"
#include "engine/render/Camera.h"
#include "tests/support/engine/EngineFixture.h"

using namespace engine;
using quor::test::EngineTest;

namespace {

// Records the phases and positions of touch 0 as game code would read them.
class TouchLog : public Component {
  public:
    struct Entry {
        TouchPhase phase;
        Vector2 position;
    };
    std::vector<Entry> entries;
    void Update() override {
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch& t = Input::GetTouch(i);
            // Stationary touches are dropped, so a held finger adds nothing between its Began and
            // Ended, however many frames the hold lasts.
            if (t.phase != TouchPhase::Stationary) entries.push_back({t.phase, t.position});
        }
    }
};

TEST_F(EngineTest, ScriptTapsAnObjectWhereTheCameraShowsIt) {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->orthographicSize = 1200;  // null backend: 540 x 1200 pixels, so 2 units a pixel
    GameObject* target = GameObject::Create("Canvas");
    GameObject* button = GameObject::Create("Button_Login", target->transform());
    button->transform()->set_localPosition({200, -400});
    auto* log = GameObject::Create("Probe")->AddComponent<TouchLog>();
    Frames(1);

    ScriptRunner runner(*engine_);
    auto r = runner.RunText("# a comment\nwait 2\ntap Canvas/Button_Login\nhold Canvas/Button_Login 0.5\n");
    ASSERT_TRUE(r.ok) << r.error;
    // The comment and the wait leave no entries; the tap and the hold leave a Began and an Ended
    // each. The assert also guards the indexing below.
    ASSERT_EQ(log->entries.size(), 4u);
    EXPECT_EQ(log->entries[0].phase, TouchPhase::Began);
    EXPECT_EQ(log->entries[1].phase, TouchPhase::Ended);
    // World (200, -400) -> pixels: x = 270 + 100, y from the bottom = 600 - 200.
    EXPECT_NEAR(log->entries[0].position.x, 370, 1e-3);
    EXPECT_NEAR(log->entries[0].position.y, 400, 1e-3);
    EXPECT_EQ(log->entries[2].phase, TouchPhase::Began);
    EXPECT_EQ(log->entries[3].phase, TouchPhase::Ended);
}

// A drag from a button out to a raw point and back: the object forms press where a tap would.
TEST_F(EngineTest, ScriptTouchStepsTakeAnObjectOrAPoint) {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->orthographicSize = 1200;
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject::Create("Button_Skill", canvas->transform())->transform()->set_localPosition({200, -400});
    auto* log = GameObject::Create("Probe")->AddComponent<TouchLog>();
    Frames(1);

    ScriptRunner runner(*engine_);
    // Object paths go through the camera to pixels, (200, -400) becoming (370, 400), while two
    // numbers are taken as pixels directly. The final up is at a new point and yields a single
    // Ended there, with no Moved before it.
    auto r = runner.RunText("down Canvas/Button_Skill\nmove 100 900\nmove Canvas/Button_Skill\nup 100 900\n");
    ASSERT_TRUE(r.ok) << r.error;
    struct Expected {
        TouchPhase phase;
        float x, y;
    };
    const Expected expected[] = {
        {TouchPhase::Began, 370, 400},
        {TouchPhase::Moved, 100, 900},
        {TouchPhase::Moved, 370, 400},
        {TouchPhase::Ended, 100, 900},
    };
    ASSERT_EQ(log->entries.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(log->entries[i].phase, expected[i].phase) << i;
        EXPECT_NEAR(log->entries[i].position.x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(log->entries[i].position.y, expected[i].y, 1e-3) << i;
    }
}

TEST_F(EngineTest, ScriptStepsThatCannotBeDoneStopWithTheLine) {
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    GameObject* hidden = GameObject::Create("Hidden");
    // The object exists but is inactive, and must be reported in the same words as one that is
    // missing.
    hidden->SetActive(false);
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"tap Canvas/Missing", "line 1: no active object at Canvas/Missing"},
        {"wait 1\ntap Hidden", "line 2: no active object at Hidden"},
        {"wait many", "line 1: bad frame count many"},
        {"jump 3", "line 1: unknown step 'jump'"},
        {"down 1 2 3", "line 1: 'down' takes 1 or 2 argument(s)"},
        {"up", "line 1: 'up' takes 1 or 2 argument(s)"},
        {"down Canvas/Missing", "line 1: no active object at Canvas/Missing"},
        {"move Hidden", "line 1: no active object at Hidden"},
        {"hold Hidden -1", "line 1: bad duration -1"},
    };
    for (const auto& c : cases) {
        // Each script gets its own runner, but the engine and its scene are shared by the whole
        // table.
        ScriptRunner runner(*engine_);
        auto r = runner.RunText(c.script);
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_EQ(r.error, c.error) << c.script;
    }
}

}  // namespace
