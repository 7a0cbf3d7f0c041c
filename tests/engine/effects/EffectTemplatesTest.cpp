// Effect components in UI templates: fields read into the modules, one renderer per system,
// materials, saving back, and content errors that name the field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/effects/EffectTemplates.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/ui/templates/Template.h"
#include "engine/ui/templates/TemplateError.h"
#include "tests/support/CaseNames.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using namespace engine;
using nlohmann::json;

// Shared by the reading and the saving test. It mixes the accepted forms: a pair such as [1, 2] is
// a random range, a single number a constant, and min with max a two-colour start. Keys with a
// dot, such as "shape.size", reach into a module of the system, and curves and gradients are lists
// of [time, value] keys.
const char* kOutline = R"({
  "name": "SlotOutline_Square", "rect": {"sizeDelta": [100, 100]},
  "components": [
    {"type": "ParticleSystem", "duration": 2, "loop": true, "prewarm": true, "startDelay": 0.5,
     "startLifetime": [1, 2], "startSpeed": 0, "startSize": 115,
     "startColor": {"min": [1, 1, 1, 1], "max": [1, 0.8, 0, 1]},
     "simulationSpace": "World", "useUnscaledTime": true,
     "emission.rateOverTime": 4, "emission.bursts": [{"time": 0, "count": 3, "cycles": 2, "interval": 0.5}],
     "shape.shapeType": "Rectangle", "shape.size": [100, 100], "shape.radiusThickness": 0,
     "sizeOverLifetime.enabled": true, "sizeOverLifetime.size": [[0, 1], [1, 0.5]],
     "colorOverLifetime.enabled": true, "colorOverLifetime.color": [[0, [1, 1, 1, 1]], [1, [1, 1, 1, 0]]]},
    {"type": "ParticleSystemRenderer", "material": {"shader": "Particles/Additive", "colors": {"_Color": [1, 0.5, 0.5, 1]}}}
  ],
  "children": [
    {"name": "Trail", "components": [{"type": "TrailRenderer", "time": 0.6, "startWidth": 8, "endWidth": 0,
                                      "colorGradient": [[0, [1, 0, 0, 1]], [1, [1, 0, 0, 0]]]}]}
  ]
})";

class EffectTemplatesTest : public quor::test::EngineTest {
  protected:
    // The override replaces the base SetUp, so it has to call it to get the engine. The effect
    // types are registered here so that each test body can name them in a template.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterEffectTemplates();
    }
};

TEST_F(EffectTemplatesTest, ReadsTheModulesAndTheRenderersMaterial) {
    GameObject* go = ui::Template::Instantiate(json::parse(kOutline), nullptr, "SlotOutline_Square");
    ASSERT_NE(go, nullptr);
    auto* ps = go->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_FLOAT_EQ(ps->main.duration, 2);
    EXPECT_TRUE(ps->main.prewarm);
    EXPECT_EQ(ps->main.startLifetime, MinMaxCurve(1, 2));
    EXPECT_FLOAT_EQ(ps->main.startSize.constant(), 115);
    EXPECT_EQ(ps->main.startColor.mode, MinMaxGradient::Mode::TwoColors);
    EXPECT_EQ(ps->main.simulationSpace, ParticleSystemSimulationSpace::World);
    EXPECT_TRUE(ps->main.useUnscaledTime);
    EXPECT_FLOAT_EQ(ps->emission.rateOverTime, 4);
    ASSERT_EQ(ps->emission.bursts.size(), 1u);
    // The values follow the template's burst in the order time, count, cycles, interval.
    EXPECT_EQ(ps->emission.bursts[0], (ParticleSystem::Burst{0, 3, 2, 0.5f}));
    EXPECT_EQ(ps->shape.shapeType, ParticleSystemShapeType::Rectangle);
    // The last key of the curve is [1, 0.5], so the end of a particle's life gives half the size;
    // the gradient's last key likewise gives alpha 0.
    EXPECT_FLOAT_EQ(ps->sizeOverLifetime.size.Evaluate(1), 0.5f);
    EXPECT_FLOAT_EQ(ps->colorOverLifetime.color.Evaluate(1).a, 0);
    EXPECT_TRUE(ps->isPlaying()) << "woke after its fields were read";
    // No frame is run in this test, so particles that are alive here were made while the template
    // was being instantiated.
    EXPECT_GT(ps->particleCount(), 0) << "prewarmed with the template's settings";

    std::vector<ParticleSystemRenderer*> renderers;
    go->GetComponents(renderers);
    // The template lists a renderer next to the system. Two of them would mean that the entry had
    // added a second one instead of filling in the one the system has.
    ASSERT_EQ(renderers.size(), 1u) << "the template's renderer is the system's own";
    ASSERT_TRUE(renderers[0]->sharedMaterial());
    // The blend mode comes from the shader name in the template and the tint from its "_Color"
    // entry.
    EXPECT_EQ(renderers[0]->sharedMaterial()->blendMode(), BlendMode::Additive);
    EXPECT_EQ(renderers[0]->sharedMaterial()->color(), (Color{1, 0.5f, 0.5f, 1}));

    auto* trail = go->transform()->Find("Trail")->gameObject()->GetComponent<TrailRenderer>();
    ASSERT_NE(trail, nullptr);
    EXPECT_FLOAT_EQ(trail->time, 0.6f);
    EXPECT_FLOAT_EQ(trail->startWidth, 8);
    EXPECT_FLOAT_EQ(trail->colorGradient.Evaluate(1).a, 0);
}

TEST_F(EffectTemplatesTest, SavingWritesTheSameSettingsBack) {
    GameObject* go = ui::Template::Instantiate(json::parse(kOutline), nullptr, "SlotOutline_Square");
    // The saved tree is instantiated again and the two live objects are compared, not the JSON
    // text, so saving may order or spell out fields differently from the source.
    json saved = ui::Template::Serialize(*go);
    GameObject* again = ui::Template::Instantiate(saved, nullptr, "SlotOutline_Square");
    auto* a = go->GetComponent<ParticleSystem>();
    auto* b = again->GetComponent<ParticleSystem>();
    EXPECT_EQ(b->main.startLifetime, a->main.startLifetime);
    EXPECT_EQ(b->emission.bursts, a->emission.bursts);
    EXPECT_EQ(b->sizeOverLifetime.size, a->sizeOverLifetime.size);
    EXPECT_EQ(b->colorOverLifetime.color, a->colorOverLifetime.color);
    // Compares the contents of the materials, not their pointers, since each object may hold its
    // own.
    EXPECT_EQ(b->GetComponent<ParticleSystemRenderer>()->sharedMaterial()->properties(),
              a->GetComponent<ParticleSystemRenderer>()->sharedMaterial()->properties());
}

struct BadField {
    // JSON text of a single component with one field that cannot be read.
    const char* component;
    // Text the error message has to contain; it also supplies the name of the test case.
    const char* mentions;
};
void PrintTo(const BadField& c, std::ostream* os) {
    *os << c.component;
}

// Takes the engine and the registered types from the fixture above; WithParamInterface adds the
// parameter without bringing in a second Test base.
class EffectTemplateErrorTest : public EffectTemplatesTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(EffectTemplateErrorTest, NamesTheFieldThatDoesNotFit) {
    // The component is wrapped in a minimal root object. json::array makes the one-element list
    // explicit, so it does not depend on how a braced list would be read.
    json tree = {{"name", "Bad"}, {"components", json::array({json::parse(GetParam().component)})}};
    try {
        ui::Template::Instantiate(tree, nullptr, "Bad");
        // Reached only when Instantiate accepts the bad field. An exception of another type is not
        // caught below and fails the test as well.
        FAIL() << "expected a template error";
    } catch (const ui::TemplateError& e) {
        // Looks for the field name anywhere in the message, so the rest of the wording is free to
        // change.
        EXPECT_NE(std::string(e.what()).find(GetParam().mentions), std::string::npos) << e.what();
    }
}

// Each case fails for a different reason: a word for a number, a fractional count, an unknown
// shape, an unknown shader and a word for a colour. Faults inside a nested value are still
// expected under the outer key, so the burst's count is reported as "emission.bursts" and the
// shader as "material".
INSTANTIATE_TEST_SUITE_P(
    Cases, EffectTemplateErrorTest,
    ::testing::Values(
        BadField{R"({"type": "ParticleSystem", "startSize": "big"})", "startSize"},
        BadField{R"({"type": "ParticleSystem", "emission.bursts": [{"time": 0, "count": 1.5}]})",
                 "emission.bursts"},
        BadField{R"({"type": "ParticleSystem", "shape.shapeType": "Sphere"})", "shape.shapeType"},
        BadField{R"({"type": "ParticleSystemRenderer", "material": {"shader": "Nope"}})", "material"},
        BadField{R"({"type": "TrailRenderer", "colorGradient": [[0, "red"]]})", "colorGradient"}),
    quor::test::NameBy([](const BadField& c) { return c.mentions; }));

}  // namespace
