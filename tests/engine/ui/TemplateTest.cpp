// UI templates: building object trees from JSON, saving them back, references and content errors.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/effects/Material.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/EventTrigger.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/templates/Template.h"
#include "engine/ui/templates/TemplateError.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "tests/support/CaseNames.h"
#include "tests/support/engine/UiTestFixture.h"

namespace {

using namespace engine;
using namespace engine::ui;
using quor::test::UiTest;

using nlohmann::json;

// A component of a later module, registered the way such modules register theirs: with a reference to
// another object of the template, a list of references and an awake hook that sees its fields.
class Holder : public Component {
  public:
    Transform* target() const { return target_; }
    void set_target(Transform* t) { target_ = t; }
    // Returns a copy of the list; the images themselves are not owned by the holder.
    std::vector<engine::ui::Image*> images() const { return images_; }
    void set_images(std::vector<engine::ui::Image*> v) { images_ = std::move(v); }
    float speed() const { return speed_; }
    void set_speed(float s) { speed_ = s; }
    // Keeps what the reference was at the moment of waking. A test can then tell a reference
    // resolved before Awake from one filled in later, and a null here also shows that Awake has
    // not run.
    void Awake() override { targetAtAwake = target_; }
    Transform* targetAtAwake = nullptr;

  private:
    Transform* target_ = nullptr;
    std::vector<engine::ui::Image*> images_;
    // The default differs from the 3 in kLogin, so a field that was never read would show up in
    // the test.
    float speed_ = 1;
};

// The tree most tests build. Holder sits on Panel_Main but refers to Button_Back, a child listed
// after it, so references can only be resolved once the objects they name exist. Paths start below
// the template's root and do not include its name. Button_Back is inactive, which checks that
// lookups also reach inactive objects.
const char* kLogin = R"({
  "name": "UH_Login", "layer": 5,
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0]},
  "components": [ {"type": "Image", "color": [0, 0, 0, 0.5]}, {"type": "CanvasGroup", "alpha": 0.8} ],
  "children": [
    { "name": "Panel_Main",
      "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [600, 400], "anchoredPosition": [0, 50, 0]},
      "components": [ {"type": "HorizontalLayoutGroup", "padding": [10, 10, 5, 5], "spacing": 12, "childAlignment": "MiddleCenter"},
                      {"type": "Holder", "target": "Panel_Main/Button_Back", "images": ["", "Panel_Main/Button_Back"], "speed": 3} ],
      "children": [
        { "name": "Button_Back", "active": false,
          "rect": {"sizeDelta": [120, 60], "scale": [2, 2, 1], "rotation": 15},
          "components": [ {"type": "Image", "imageType": "Filled", "fillMethod": "Radial90", "fillAmount": 0.25, "raycastTarget": false},
                          {"type": "EventTrigger"} ] },
        { "name": "Text_Name", "rect": {"sizeDelta": [100, 40]} }
      ] }
  ]
})";

class TemplateTest : public UiTest {
  protected:
    // The base fixture is set up first, then Holder is registered. This runs before each test, so
    // Register has to accept the same name again when several tests share one process.
    void SetUp() override {
        UiTest::SetUp();
        // One description serves both directions: loading goes through the setters and saving
        // through the getters. The parameter s is generic, so the member templates called on it
        // need the "template" keyword to parse.
        TemplateRegistry::Register<Holder>("Holder", [](auto& s, Holder& h) {
            s.template RefProp<Transform>("target", h, &Holder::target, &Holder::set_target);
            // A list reference yields the named component of each object, here its Image, and not
            // the object's Transform.
            s.template RefListProp<engine::ui::Image>("images", h, &Holder::images, &Holder::set_images);
            s.Prop("speed", h, &Holder::speed, &Holder::set_speed);
        });
    }
    // The message of the TemplateError that instantiating `text` raises.
    std::string ErrorOf(const std::string& text) {
        try {
            // The third argument replaces the "name" of the outermost JSON object, which is why
            // expected paths begin with UH_Test whatever the text calls its root.
            Template::Instantiate(json::parse(text), root(), "UH_Test");
        } catch (const TemplateError& e) {
            // Only TemplateError is turned into text. Any other exception, such as a JSON syntax
            // error in a test's own text, escapes and fails the test.
            return e.what();
        }
        // A visible marker, so that a failed comparison shows plainly that the template was
        // accepted.
        return "(no error)";
    }
};

TEST_F(TemplateTest, BuildsTheTreeWithTransformsComponentsAndReferences) {
    GameObject* go = Template::Instantiate(json::parse(kLogin), root(), "UH_Login");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "UH_Login");
    EXPECT_EQ(go->layer(), 5);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(go->transform()->parent(), root());
    EXPECT_FLOAT_EQ(go->GetComponent<CanvasGroup>()->alpha(), 0.8f);
    EXPECT_EQ(go->GetComponent<engine::ui::Image>()->color(), (Color{0, 0, 0, 0.5f}));

    Transform* back = go->transform()->Find("Panel_Main/Button_Back");
    ASSERT_NE(back, nullptr);
    // Find has returned this object although it is inactive, so its fields can be checked like
    // those of the others.
    EXPECT_FALSE(back->gameObject()->activeSelf());
    EXPECT_EQ(back->sizeDelta(), (Vector2{120, 60}));
    EXPECT_EQ(back->localScale(), (Vector3{2, 2, 1}));
    EXPECT_FLOAT_EQ(back->localRotation(), 15);
    auto* img = back->gameObject()->GetComponent<engine::ui::Image>();
    EXPECT_EQ(img->type(), engine::ui::Image::Type::Filled);
    EXPECT_EQ(img->fillMethod(), engine::ui::Image::FillMethod::Radial90);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.25f);
    EXPECT_FALSE(img->raycastTarget());
    EXPECT_NE(back->gameObject()->GetComponent<EventTrigger>(), nullptr);

    Transform* main = go->transform()->Find("Panel_Main");
    EXPECT_EQ(main->anchoredPosition3D(), (Vector3{0, 50, 0}));
    auto* group = main->gameObject()->GetComponent<HorizontalLayoutGroup>();
    EXPECT_EQ(group->padding(), (RectOffset{10, 10, 5, 5}));
    EXPECT_FLOAT_EQ(group->spacing(), 12);
    EXPECT_EQ(group->childAlignment(), TextAnchor::MiddleCenter);

    auto* holder = main->gameObject()->GetComponent<Holder>();
    EXPECT_EQ(holder->target(), back);
    EXPECT_EQ(holder->targetAtAwake, back);  // fields and references are set before anything wakes
    ASSERT_EQ(holder->images().size(), 2u);
    // The first list entry resolves to the root's own Image, so a reference may point upwards as
    // well as down the tree.
    EXPECT_EQ(holder->images()[0], go->GetComponent<engine::ui::Image>());
    EXPECT_EQ(holder->images()[1], img);
    EXPECT_FLOAT_EQ(holder->speed(), 3);
}

TEST_F(TemplateTest, SavedTreeInstantiatesToAnEqualTree) {
    GameObject* first = Template::Instantiate(json::parse(kLogin), root(), "UH_Login");
    json saved = Template::Serialize(*first);
    GameObject* second = Template::Instantiate(saved, root(), "UH_Login");
    // The trees are compared through their JSON because their objects and pointers necessarily
    // differ.
    EXPECT_EQ(Template::Serialize(*second), saved);
    // The reference must lead into the second tree. One still pointing at the first tree's button
    // would also look filled in, so the pointer is compared with the second tree's own child.
    EXPECT_EQ(second->transform()->Find("Panel_Main")->gameObject()->GetComponent<Holder>()->target(),
              second->transform()->Find("Panel_Main/Button_Back"));
    // Holder is the second component of Panel_Main, after the layout group, hence index 1. The
    // pointer is written back as a path from the root.
    EXPECT_EQ(saved["children"][0]["components"][1]["target"], "Panel_Main/Button_Back");
}

TEST_F(TemplateTest, InactiveRequestLeavesTheRootInactive) {
    GameObject* go = Template::Instantiate(json::parse(kLogin), root(), "UH_Login", false);
    EXPECT_FALSE(go->activeSelf());
    // Panel_Main is active by itself but stands under an inactive root, so its components have not
    // woken and the value recorded by Awake is still null.
    EXPECT_EQ(go->transform()->Find("Panel_Main")->gameObject()->GetComponent<Holder>()->targetAtAwake,
              nullptr);
}

// One refused template and the exact message it must give. The pointers refer to string literals,
// which live as long as the program, so copying a case is cheap.
struct ErrorCase {
    const char* name;
    const char* json;
    const char* message;
};
// GoogleTest finds this overload through the argument's type and prints the case's name instead of
// its raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

// TemplateTest already brings in the GoogleTest base class, so only the parameter interface is
// added. Deriving from TestWithParam as well would give the fixture a second Test base.
class TemplateErrorTest : public TemplateTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(TemplateErrorTest, NamesLocationPathAndField) {
    EXPECT_EQ(ErrorOf(GetParam().json), GetParam().message);
    // Nothing of the half-built tree stays once the frame ends.
    Frames(1);
    EXPECT_EQ(root()->childCount(), 0);
}

// Messages are compared whole, so rewording one in the engine means editing it here. Each starts
// with the object path, then the component and field or the node key. The range cases pick values
// a silent conversion would spoil: 1e300 fits a double but no float, -4e38 is past the float limit
// of about 3.4e38, and 4294967298 is 2^32 + 2, which cut to 32 bits becomes a harmless-looking 2.
INSTANTIATE_TEST_SUITE_P(
    Errors, TemplateErrorTest,
    ::testing::Values(
        ErrorCase{
            "BadColour",
            R"({"name":"UH_Login","children":[{"name":"Panel_Main","children":[{"name":"Button_Back","components":[{"type":"Image","color":[1,1,1]}]}]}]})",
            "UH_Test/Panel_Main/Button_Back: Image.color: expected 4 numbers"},
        ErrorCase{"UnknownType", R"({"name":"R","components":[{"type":"Imgae"}]})",
                  "UH_Test: unknown component type \"Imgae\""},
        ErrorCase{"MissingType",
                  R"({"name":"R","children":[{"name":"A","components":[{"color":[1,1,1,1]}]}]})",
                  "UH_Test/A: components[0]: missing \"type\""},
        ErrorCase{"MisspeltField", R"({"name":"R","components":[{"type":"Image","colr":[1,1,1,1]}]})",
                  "UH_Test: Image.colr: unknown field"},
        ErrorCase{"BadEnumName", R"({"name":"R","components":[{"type":"Image","fillMethod":"Radial45"}]})",
                  "UH_Test: Image.fillMethod: unknown value \"Radial45\" (one of Horizontal Vertical "
                  "Radial90 Radial180 Radial360)"},
        ErrorCase{"BadRect", R"({"name":"R","children":[{"name":"A","rect":{"pivot":[0.5]}}]})",
                  "UH_Test/A: rect.pivot: expected 2 numbers"},
        ErrorCase{"UnknownNodeKey", R"({"name":"R","childs":[]})", "UH_Test: childs: unknown field"},
        ErrorCase{"WrongBool", R"({"name":"R","components":[{"type":"Image","raycastTarget":1}]})",
                  "UH_Test: Image.raycastTarget: expected true or false"},
        ErrorCase{"MissingReference",
                  R"({"name":"R","components":[{"type":"Holder","target":"Nope/Child"}]})",
                  "UH_Test: Holder.target: no object at \"Nope/Child\""},
        ErrorCase{"ReferenceWithoutComponent",
                  R"({"name":"R","children":[{"name":"A"}],"components":[{"type":"Holder","images":["A"]}]})",
                  "UH_Test: Holder.images[0]: the object \"A\" has no component of the referenced type"},
        ErrorCase{"NotAnObject", R"([1, 2])", "UH_Test: expected an object"},
        ErrorCase{"UnknownShader",
                  R"({"name":"R","components":[{"type":"Image","material":{"shader":"UI/Nope"}}]})",
                  "UH_Test: Image.material: shader: no shader is called \"UI/Nope\""},
        // Numbers a field's type cannot hold are refused, not converted into something else.
        ErrorCase{"FloatBeyondAFloat", R"({"name":"R","components":[{"type":"CanvasGroup","alpha":1e300}]})",
                  "UH_Test: CanvasGroup.alpha: number out of range"},
        ErrorCase{"ColourBeyondAFloat",
                  R"({"name":"R","components":[{"type":"Image","color":[1,-4e38,1,1]}]})",
                  "UH_Test: Image.color: number out of range"},
        ErrorCase{"LayerBeyondAnInt",
                  R"({"name":"R","children":[{"name":"A","layer":18446744073709551615}]})",
                  "UH_Test/A: layer: number out of range"},
        ErrorCase{"EnumNumberBeyondAnInt",
                  R"({"name":"R","components":[{"type":"Image","fillMethod":4294967298}]})",
                  "UH_Test: Image.fillMethod: number out of range (one of Horizontal Vertical Radial90 "
                  "Radial180 Radial360)"}),
    quor::test::ByName());

// A chain of `levels` objects, each the only child of the one above, named "L1", "L2", ... Built by moving
// each level into its parent, so even a very deep chain is made without recursion.
json Chain(int levels) {
    // Starts with the innermost object, which has no children key. Chain(3) makes L3, wraps it in
    // L2 and then in L1, while Chain(1) skips the loop and returns this object alone.
    json node = {{"name", "L" + std::to_string(levels)}};
    for (int level = levels - 1; level >= 1; --level) {
        json parent = {{"name", "L" + std::to_string(level)}, {"children", json::array()}};
        // The move matters: a copy would duplicate the whole subtree at each level, making the
        // work grow with the square of the depth. The emptied node is assigned again on the next
        // line before it is used.
        parent["children"].push_back(std::move(node));
        node = std::move(parent);
    }
    return node;
}

// Trees deeper than the limit are refused with a clear error before building could exhaust the stack; one
// exactly at the limit still builds.
TEST_F(TemplateTest, TreesDeeperThanTheLimitAreRefused) {
    GameObject* deepest = Template::Instantiate(Chain(Template::kMaxDepth), root(), "UH_Deep");
    // Counting begins at 1 for the root itself, and each step down the only child adds one, so the
    // total is comparable with kMaxDepth.
    int levels = 1;
    for (Transform* t = deepest->transform(); t->childCount() > 0; t = t->GetChild(0)) ++levels;
    EXPECT_EQ(levels, Template::kMaxDepth);
    // Removes the accepted chain, since the checks below expect root() to have no children at all.
    GameObject::Destroy(deepest);
    Frames(1);

    std::string path = "UH_Test";
    // The root goes by UH_Test instead of L1, so the names start at L2 and end at the first object
    // beyond the limit. With a limit of 64 that is L65.
    for (int level = 2; level <= Template::kMaxDepth + 1; ++level) path += "/L" + std::to_string(level);
    // One level too many and a vastly deeper chain must give the same message. The path ends at
    // level 65 in both cases, which shows that the descent stops there instead of walking the
    // rest.
    for (int levelsTried : {Template::kMaxDepth + 1, 200000}) {
        std::string error = "(no error)";
        try {
            // ErrorOf is not used here because it parses text, while the chain is already a json
            // value.
            Template::Instantiate(Chain(levelsTried), root(), "UH_Test");
        } catch (const TemplateError& e) {
            error = e.what();
        }
        // The 64 is written out in the message, so a change to kMaxDepth has to be repeated here.
        EXPECT_EQ(error, path + ": objects nested deeper than 64 levels") << levelsTried;
        Frames(1);
        EXPECT_EQ(root()->childCount(), 0) << "nothing of the half-built tree stays";
    }
}

// An image may bring its own material (an aim sector, an outline); one without keeps the shared default
// and saves no material field.
TEST_F(TemplateTest, ImagesReadAndSaveTheirOwnMaterial) {
    json t = json::parse(
        R"({"name":"Sector","components":[{"type":"Image","material":{"shader":"UI/Sector","floats":{"_Angle":90}}}],)"
        R"("children":[{"name":"Plain","components":[{"type":"Image"}]}]})");
    GameObject* go = Template::Instantiate(t, root(), "Sector");
    const auto& material = go->GetComponent<engine::ui::Image>()->assignedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name(), "UI/Sector");
    EXPECT_FLOAT_EQ(material->GetFloat("_Angle"), 90);
    auto* plain = go->transform()->Find("Plain")->gameObject()->GetComponent<engine::ui::Image>();
    // assignedMaterial is null when the image has none of its own, while material falls back to
    // the shared default. Saving has to look at the former, or the default would be written into
    // each template.
    EXPECT_EQ(plain->assignedMaterial(), nullptr);
    EXPECT_EQ(plain->material(), engine::Material::DefaultUI());

    json saved = Template::Serialize(*go);
    EXPECT_EQ(saved["components"][0]["material"]["shader"], "UI/Sector");
    // The check uses contains because operator[] on a non-const json object would insert a null
    // entry for a missing key.
    EXPECT_FALSE(saved["children"][0]["components"][0].contains("material"));
    GameObject* again = Template::Instantiate(saved, root(), "Sector");
    EXPECT_FLOAT_EQ(again->GetComponent<engine::ui::Image>()->assignedMaterial()->GetFloat("_Angle"), 90);
}

TEST_F(TemplateTest, SpritesComeFromTheResolverAndAreSavedAsTheirReference) {
    auto tex = std::make_shared<Texture2D>(engine::PixelBuffer(8, 8));
    auto sprite = std::make_shared<Sprite>(tex, Rect{0, 0, 8, 8});
    json seen;
    // The resolver captures this test's local variables by reference, so it must not stay
    // installed after the test returns.
    Template::SetSpriteResolver([&](const json& ref) {
        seen = ref;
        // A null result means that the reference is unknown. The whole JSON value is passed in, so
        // the form of a reference is a matter for the resolver and need not be a plain string.
        return ref.is_object() && ref["sprite"] == "方形_0" ? sprite : nullptr;
    });
    json t = json::parse(
        R"({"name":"Cell","components":[{"type":"Image","sprite":{"atlas":"战斗场景_UI","sprite":"方形_0"}}]})");
    GameObject* go = Template::Instantiate(t, root(), "Cell");
    EXPECT_EQ(go->GetComponent<engine::ui::Image>()->sprite(), sprite);
    EXPECT_EQ(seen["atlas"], "战斗场景_UI");
    // The complete reference object comes back, atlas included, although the sprite itself was
    // made without any knowledge of it.
    EXPECT_EQ(Template::Serialize(*go)["components"][0]["sprite"], t["components"][0]["sprite"]);
    {
        LogCapture log;
        t["components"][0]["sprite"]["sprite"] = "missing";
        // A sprite that cannot be found is not a content error like those above: the tree is still
        // built, the image is left without a sprite and the log reports it.
        GameObject* other = Template::Instantiate(t, root(), "Cell");
        EXPECT_EQ(other->GetComponent<engine::ui::Image>()->sprite(), nullptr);
        EXPECT_TRUE(log.Contains("not found"));
    }
    // The resolver is shared by all templates. Resetting it keeps later tests from calling a
    // lambda whose captured locals are gone.
    Template::SetSpriteResolver({});
}

// Templates with sprites are built and destroyed all through a battle: the registry keeps one record per
// live sprite (not one per build), forgets freed sprites, and still saves each sprite as its reference.
TEST_F(TemplateTest, SpriteRecordsFollowTheLiveSpritesNotTheBuilds) {
    auto tex = std::make_shared<Texture2D>(engine::PixelBuffer(8, 8));
    auto cached = std::make_shared<Sprite>(tex, Rect{0, 0, 8, 8});
    bool fresh = false;  // a new sprite per build (a downloaded picture) instead of the cached one
    Template::SetSpriteResolver([&](const json&) -> std::shared_ptr<Sprite> {
        return fresh ? std::make_shared<Sprite>(tex, Rect{0, 0, 4, 4}) : cached;
    });
    const json t = json::parse(R"({"name":"Hit","children":[
        {"name":"Icon","components":[{"type":"Image","sprite":"icon_hit"}]},
        {"name":"Back","components":[{"type":"Image","sprite":"icon_hit"}]}]})");
    // Earlier tests in the same process may have left records behind, so the limits below are
    // relative to this count.
    const size_t before = TemplateRegistry::rememberedSpriteCount();
    auto churn = [&](int rounds) {
        for (int i = 0; i < rounds; ++i) {
            GameObject::Destroy(Template::Instantiate(t, root(), "Hit"));
            // Destroyed objects are let go as the frame runs, and their hold on the sprites goes
            // with them. Without it the rounds would pile up live sprites and the counts would
            // mean nothing.
            Frames(1);
        }
    };

    churn(500);
    // 500 rounds with two images each use the cached sprite 1000 times, yet it may add no more
    // than one record.
    EXPECT_LE(TemplateRegistry::rememberedSpriteCount(), before + 1);
    GameObject* kept = Template::Instantiate(t, root(), "Hit");
    // The variable cached keeps the sprite alive through all the rounds, so its record must have
    // survived the cleaning up.
    EXPECT_EQ(Template::Serialize(*kept)["children"][0]["components"][0]["sprite"], "icon_hit");

    fresh = true;
    churn(500);  // 1000 sprites made and freed
    // The bound leaves room for freed sprites whose records have not been dropped yet, but is far
    // below the 1000 that would remain if none were forgotten.
    EXPECT_LT(TemplateRegistry::rememberedSpriteCount(), before + 300);
    GameObject* other = Template::Instantiate(t, root(), "Hit");
    // In this mode each image gets its own sprite, so the second child is looked up by a different
    // sprite from the first and must still give the same reference.
    EXPECT_EQ(Template::Serialize(*other)["children"][1]["components"][0]["sprite"], "icon_hit");
    // This sprite never passed through the resolver and so has no reference. It may also be
    // allocated where a freed one used to be, and a leftover record must not be taken for its own.
    EXPECT_EQ(TemplateRegistry::SpriteReferenceOf(std::make_shared<Sprite>(tex, Rect{0, 0, 2, 2})), nullptr);
    Template::SetSpriteResolver({});
}

}  // namespace
