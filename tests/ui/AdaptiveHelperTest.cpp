// The parts of a template that follow the screen's aspect: scales replaced, positions multiplied, font
// sizes rounded half to even, read from and written to templates, applied once per panel.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/Text.h"
#include "engine/ui/templates/Template.h"
#include "engine/ui/templates/TemplateError.h"
#include "tests/support/engine/PackageBuilder.h"
#include "tests/support/ui/UiFrameworkFixture.h"
#include "ui/framework/AdaptiveHelper.h"

namespace {

using quor::test::UiFrameworkTest;

using Quor::AdaptiveHelper;
using Quor::UIHelper;

// List entries are paths from the panel down, so "Group/Badge" reaches a grandchild. The starting
// values make mistakes visible: scales 2 and 0.5 tell replacing from multiplying, "Still" is
// listed with neither axis open, and "Unlisted" has the same size 30 as the listed texts but must
// keep it.
const char* kPanel = R"({
  "name": "Panel",
  "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
  "components": [ { "type": "AdaptiveHelper",
    "m_list_scale": [ "Icon", "Group/Badge" ],
    "m_list_position": [ { "recT": "MoveX", "openX": true }, { "recT": "MoveY", "openY": true },
                         { "recT": "MoveXY", "openX": true, "openY": true }, { "recT": "Still" } ],
    "m_list_fontSize": [ "Title", "Label" ] } ],
  "children": [
    { "name": "Icon", "rect": { "scale": [2, 2, 2] } },
    { "name": "Group", "children": [ { "name": "Badge", "transform": { "scale": [0.5, 0.5, 3] } } ] },
    { "name": "MoveX", "rect": { "anchoredPosition": [100, 200] } },
    { "name": "MoveY", "rect": { "anchoredPosition": [100, 200] } },
    { "name": "MoveXY", "rect": { "anchoredPosition": [100, 200] } },
    { "name": "Still", "rect": { "anchoredPosition": [100, 200] } },
    { "name": "Title", "components": [ { "type": "Text", "fontSize": 30 } ] },
    { "name": "Label", "components": [ { "type": "RichTextLabel", "fontSize": 30 } ] },
    { "name": "Unlisted", "components": [ { "type": "Text", "fontSize": 30 } ] }
  ] })";

class AdaptiveHelperTest : public UiFrameworkTest {
  protected:
    // The types have to be registered before Instantiate meets "AdaptiveHelper" in the JSON. Since
    // this runs for each build, registration is repeated within a test. Callers run MakeEngine
    // first, because the panel is put under mid_.
    engine::GameObject* Build(const std::string& json = kPanel) {
        UIHelper::RegisterTemplateTypes();
        return engine::ui::Template::Instantiate(nlohmann::json::parse(json), mid_->transform(), "Panel");
    }
    // The path must exist in the template, as the helpers below use the result without a null
    // check.
    static engine::Transform* Child(engine::GameObject* root, const char* path) {
        return root->transform()->Find(path);
    }
    static engine::Vector2 PositionOf(engine::GameObject* root, const char* path) {
        return Child(root, path)->anchoredPosition();
    }
    static int TextSize(engine::GameObject* root, const char* path) {
        return Child(root, path)->gameObject()->GetComponent<engine::ui::Text>()->fontSize();
    }
    // Separate from TextSize because this component keeps its size as a float, which could hold an
    // unrounded 22.5.
    static float LabelSize(engine::GameObject* root, const char* path) {
        return Child(root, path)->gameObject()->GetComponent<engine::ui::RichTextLabel>()->fontSize();
    }
};

TEST_F(AdaptiveHelperTest, TemplateListsPointAtTheirObjects) {
    MakeEngine(1080, 2400);
    engine::GameObject* root = Build();
    auto* helper = root->GetComponent<AdaptiveHelper>();
    ASSERT_NE(helper, nullptr);
    ASSERT_EQ(helper->m_list_scale.size(), 2u);
    // Compares pointers: the path must have been resolved to the very object, not to one with the
    // same name.
    EXPECT_EQ(helper->m_list_scale[1], Child(root, "Group/Badge"));
    ASSERT_EQ(helper->m_list_position.size(), 4u);
    EXPECT_EQ(helper->m_list_position[2].m_recT, Child(root, "MoveXY"));
    EXPECT_TRUE(helper->m_list_position[2].m_openX);
    EXPECT_TRUE(helper->m_list_position[2].m_openY);
    // "Still" gives neither flag in the template, and a flag left out reads as false.
    EXPECT_FALSE(helper->m_list_position[3].m_openX);
    EXPECT_FALSE(helper->m_list_position[3].m_openY);
    ASSERT_EQ(helper->m_list_fontSize.size(), 2u);
    EXPECT_EQ(helper->m_list_fontSize[1],
              Child(root, "Label")->gameObject()->GetComponent<engine::ui::RichTextLabel>());

    // Saved back, the lists come out as they were authored.
    nlohmann::json saved = engine::ui::Template::Serialize(*root);
    const nlohmann::json& fields = saved["components"][0];
    EXPECT_EQ(fields["type"], "AdaptiveHelper");
    EXPECT_EQ(fields["m_list_scale"], nlohmann::json::parse(R"(["Icon", "Group/Badge"])"));
    // Pointers are saved as paths again. The template gave only openY for this entry, but saving
    // writes both flags.
    EXPECT_EQ(fields["m_list_position"][1],
              nlohmann::json::parse(R"({"recT": "MoveY", "openX": false, "openY": true})"));
    EXPECT_EQ(fields["m_list_fontSize"], nlohmann::json::parse(R"(["Title", "Label"])"));
}

// One screen and the factor expected for it. In the table below v equals height / 2400, for
// example 1800 / 2400 = 0.75, and the size is 30 × v rounded to a whole number.
struct ScreenCase {
    int width, height;
    float v;
    int fontSize;  // of a listed size 30
};

TEST_F(AdaptiveHelperTest, AdaptiveScalesMovesAndResizesByTheScreenFactor) {
    const ScreenCase cases[] = {
        {1080, 2400, 1.f, 30},
        {1080, 1800, 0.75f, 22},  // 22.5 goes to the even 22
        {1080, 3000, 1.25f, 38},  // 37.5 goes to the even 38
        {1080, 1920, 0.8f, 24},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The factor depends on the screen, so the engine is made anew for each case before the
        // panel is built.
        MakeEngine(c.width, c.height);
        // An assertion, because the expected values below are computed from c.v and would tell
        // nothing if the factor itself were off.
        ASSERT_FLOAT_EQ(UIHelper::m_adaptiveVolume(), c.v);
        engine::GameObject* root = Build();
        root->GetComponent<AdaptiveHelper>()->Adaptive();

        // The authored scales 2 and 0.5 both end as v, and z becomes 1 even for Badge, which
        // started with 3.
        EXPECT_EQ(Child(root, "Icon")->localScale(), engine::Vector3(c.v, c.v, 1));
        EXPECT_EQ(Child(root, "Group/Badge")->localScale(), engine::Vector3(c.v, c.v, 1));
        // Only the open axis is multiplied: at 0.75, (100, 200) becomes (75, 200) here and (100,
        // 150) for MoveY.
        EXPECT_EQ(PositionOf(root, "MoveX"), engine::Vector2(100 * c.v, 200));
        EXPECT_EQ(PositionOf(root, "MoveY"), engine::Vector2(100, 200 * c.v));
        EXPECT_EQ(PositionOf(root, "MoveXY"), engine::Vector2(100 * c.v, 200 * c.v));
        EXPECT_EQ(PositionOf(root, "Still"), engine::Vector2(100, 200));
        EXPECT_EQ(TextSize(root, "Title"), c.fontSize);
        // The label gets the rounded size too: 22 at factor 0.75, although its float could hold
        // 22.5.
        EXPECT_EQ(LabelSize(root, "Label"), static_cast<float>(c.fontSize));
        EXPECT_EQ(TextSize(root, "Unlisted"), 30);
    }
}

TEST_F(AdaptiveHelperTest, MalformedPositionEntriesAreTemplateErrors) {
    MakeEngine(1080, 2400);
    engine::LogCapture quiet;
    // In order: a list that is no array, an entry without its target, a number for a flag, a
    // target that does not exist, an unknown field, and a font size entry in a panel that has no
    // text component.
    const char* bad[] = {
        R"({ "name": "P", "components": [ { "type": "AdaptiveHelper", "m_list_position": "MoveX" } ] })",
        R"({ "name": "P", "components": [ { "type": "AdaptiveHelper", "m_list_position": [ { "openX": true } ] } ] })",
        R"({ "name": "P", "components": [ { "type": "AdaptiveHelper", "m_list_position": [ { "recT": "", "openX": 1 } ] } ] })",
        R"({ "name": "P", "components": [ { "type": "AdaptiveHelper", "m_list_position": [ { "recT": "Gone" } ] } ] })",
        R"({ "name": "P", "components": [ { "type": "AdaptiveHelper", "m_list_position": [ { "recT": "", "openZ": true } ] } ] })",
        R"({ "name": "P", "components": [ { "type": "AdaptiveHelper", "m_list_fontSize": [ "" ] } ] })",
    };
    for (const char* json : bad) {
        SCOPED_TRACE(json);
        EXPECT_THROW(Build(json), engine::ui::TemplateError);
    }
}

// Its hooks are empty, so a change to the panel's objects can only come from the framework that
// builds it.
class UH_TestAdaptivePanel : public Quor::UIHandler_Base {
  public:
    UH_TestAdaptivePanel() : UIHandler_Base(CanvasLayer::CameraMid) {}

  protected:
    void GetReference() override {}
    void RegisterEvent() override {}
    void Initial() override {}
    void OnEvent_Open() override {}
    void OnEvent_Close() override {}
};

TEST_F(AdaptiveHelperTest, PanelIsAdaptedOnceWhenBuilt) {
    UseGameRoot();  // the panel goes onto the game root's layer canvas
    MakeEngine(1080, 1800);
    quor::test::PackageBuilder builder;
    builder.Entry("UH_TestAdaptivePanel", "template", "ui/UH_TestAdaptivePanel.json", {}, kPanel);
    // The manifest has to be on disk before the package is put to use below.
    builder.WriteManifest();
    UseDefaultPackage(builder.folder().parent_path().string());

    UH_TestAdaptivePanel& panel = UIHelper::GetHandler<UH_TestAdaptivePanel>();
    // Taken before Open is called, so the first checks see what building alone has done.
    engine::GameObject* root = panel.recT()->gameObject();
    EXPECT_EQ(TextSize(root, "Title"), 22) << "once: 30 × 0.75; twice would give 16";
    // Once gives (100 × 0.75, 200 × 0.75); a second pass would give (56.25, 112.5).
    EXPECT_EQ(PositionOf(root, "MoveXY"), engine::Vector2(75, 150));
    UIHelper::GetHandler<UH_TestAdaptivePanel>().Open();
    EXPECT_EQ(TextSize(root, "Title"), 22) << "opening does not adapt again";
}

}  // namespace
