// Materials: named parameters with shader defaults, independent copies, per-renderer property
// blocks, and material data.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/effects/EffectRenderer.h"
#include "engine/effects/Material.h"
#include "engine/effects/MaterialPropertyBlock.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/canvas/Image.h"
#include "tests/support/CaseNames.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using namespace engine;
using nlohmann::json;

// Checks materials as data, without drawing: what unset parameters read, which state copies and
// renderers share, and how JSON becomes a material or an error. A value set on the material wins
// over its shader's default. A renderer can use a shared material, take its own copy through
// material(), and hold a property block besides. Tests that create game objects run in an engine
// fixture; the others need none.
TEST(MaterialTest, UnsetParametersReadAsTheShadersDefaults) {
    Material sector("UI/Sector");
    EXPECT_FLOAT_EQ(sector.GetFloat("_Angle"), 360);
    EXPECT_EQ(sector.color(), Color::white());
    EXPECT_FALSE(sector.HasProperty("_Angle"));
    EXPECT_FLOAT_EQ(sector.GetFloat("_Unknown"), 0);
    sector.SetFloat("_Angle", 90);
    EXPECT_FLOAT_EQ(sector.GetFloat("_Angle"), 90);
    EXPECT_TRUE(sector.HasProperty("_Angle"));

    Material tiled("Effects/Tiled");
    EXPECT_EQ(tiled.GetVector("_Tex01_ST"), (Vector4{1, 1, 0, 0}));
}

TEST(MaterialTest, AnUnknownShaderFallsBackToTheDefaultWithAWarning) {
    // The capture has to exist before the material is built, because the warning comes from the
    // constructor. Material data naming an unknown shader is refused instead, as the "Nope" case
    // below shows.
    LogCapture log;
    Material m("Custom/DoesNotExist");
    EXPECT_EQ(m.shader().name(), "UI/Default");
    EXPECT_TRUE(log.Contains("Custom/DoesNotExist"));
}

TEST(MaterialTest, CopiesAreIndependentButShareTextures) {
    auto texture = std::make_shared<Texture2D>(PixelBuffer(4, 4, 0xffffffffu), "icon");
    Material original("UI/Outline");
    original.SetTexture("_MainTex", texture);
    original.SetColor("_OutlineColor", Color::red());

    auto copy = Material::Instantiate(original);
    copy->SetColor("_OutlineColor", Color::green());
    copy->SetFloat("_OutlineWidth", 5);

    EXPECT_EQ(original.GetColor("_OutlineColor"), Color::red());
    EXPECT_FLOAT_EQ(original.GetFloat("_OutlineWidth"), 2) << "still the default";
    EXPECT_EQ(copy->GetColor("_OutlineColor"), Color::green());
    EXPECT_EQ(copy->mainTexture(), texture);
    // Compares addresses: both materials refer to one shader object, just as they hold one
    // texture. Only the parameter values are duplicated.
    EXPECT_EQ(&copy->shader(), &original.shader());
}

TEST(MaterialTest, OnlyTheDefaultShaderWithAWhiteTintAndNoPictureDrawsPlain) {
    EXPECT_TRUE(Material("UI/Default").drawsPlain());
    Material tinted("UI/Default");
    // A tint other than white is enough to lose plain drawing, even with the default shader.
    tinted.set_color({1, 0, 0, 1});
    EXPECT_FALSE(tinted.drawsPlain());
    EXPECT_FALSE(Material("UI/Sector").drawsPlain());
    EXPECT_FALSE(Material("Particles/Additive").drawsPlain());
}

TEST(MaterialPropertyBlockTest, ColoursAndVectorsShareNamesAndMissingValuesReadZero) {
    MaterialPropertyBlock b;
    EXPECT_TRUE(b.isEmpty());
    b.SetColor("_Color", {0.5f, 0.25f, 1, 1});
    EXPECT_EQ(b.GetVector("_Color"), (Vector4{0.5f, 0.25f, 1, 1}));
    b.SetFloat("_Float_Process", 0.5f);
    EXPECT_FLOAT_EQ(b.GetFloat("_Float_Process"), 0.5f);
    // A block has no shader to ask for defaults, so an unset angle reads 0 here, while a
    // WarningRange material gives 360.
    EXPECT_FLOAT_EQ(b.GetFloat("_Float_Angle"), 0);
    EXPECT_EQ(b.GetColor("_Other"), Color::clear());
    b.Clear();
    EXPECT_TRUE(b.isEmpty());
}

class EffectRendererMaterialTest : public quor::test::EngineTest {};

TEST_F(EffectRendererMaterialTest, TheOwnMaterialIsACopyAndBlocksStayPerRenderer) {
    auto shared = std::make_shared<Material>("Effects/WarningRange");
    auto* a = GameObject::Create("A")->AddComponent<ParticleSystemRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<ParticleSystemRenderer>();
    a->set_sharedMaterial(shared);
    b->set_sharedMaterial(shared);

    // The 45 lands on the copy that this call makes for a. The shared material, and b which still
    // points to it, keep reading the default.
    a->material()->SetFloat("_Float_Angle", 45);
    EXPECT_NE(a->material(), shared) << "the first material() call copies";
    EXPECT_FLOAT_EQ(shared->GetFloat("_Float_Angle"), 360);
    EXPECT_FLOAT_EQ(b->materialForRendering().GetFloat("_Float_Angle"), 360);

    MaterialPropertyBlock block;
    b->GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    block.SetFloat("_Float_Process", 0.25f);
    b->SetPropertyBlock(block);
    block.SetFloat("_Float_Process", 0.75f);  // the renderer holds its own copy
    MaterialPropertyBlock read;
    b->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat("_Float_Process"), 0.25f);
    EXPECT_FALSE(a->HasPropertyBlock());
    // Setting an empty block removes the override, after which the renderer reports having none.
    b->SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_FALSE(b->HasPropertyBlock());
}

TEST_F(EffectRendererMaterialTest, AnImageWithoutAMaterialReportsTheSharedDefault) {
    auto* img = GameObject::CreateUI("Icon")->AddComponent<ui::Image>();
    EXPECT_EQ(img->material(), Material::DefaultUI());
    // An image without a material hands out the shared default itself, not a copy as an effect
    // renderer does. A change made through it would reach the other users of the default, so the
    // copy comes first.
    auto own = Material::Instantiate(*img->material());
    own->set_shader(*Shader::Find("UI/Sector"));
    own->SetFloat("_Angle", 90);
    img->set_material(own);
    EXPECT_EQ(img->material(), own);
    EXPECT_TRUE(Material::DefaultUI()->drawsPlain()) << "the shared default is untouched";
}

TEST(MaterialDataTest, ReadsAndWritesShaderBlendAndParameters) {
    json j = json::parse(R"({"name": "Indicator", "shader": "UI/Sector", "blend": "Additive",
                             "floats": {"_Angle": 120}, "colors": {"_Color": [1, 0.5, 0, 1]}})");
    std::string error;
    auto m = Material::FromJson(j, &error);
    // Stops the test here on failure, since the lines below dereference the result.
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->name(), "Indicator");
    EXPECT_EQ(m->shader().kind(), ShaderKind::Sector);
    EXPECT_EQ(m->blendMode(), BlendMode::Additive);
    EXPECT_FLOAT_EQ(m->GetFloat("_Angle"), 120);
    EXPECT_EQ(m->color(), (Color{1, 0.5f, 0, 1}));

    auto again = Material::FromJson(m->ToJson(), &error);
    ASSERT_TRUE(again) << error;
    // The blend mode is compared separately below, so that the round trip covers it as well as the
    // parameters.
    EXPECT_EQ(again->properties(), m->properties());
    EXPECT_EQ(again->blendMode(), BlendMode::Additive);
}

struct BadMaterial {
    const char* json;
    // Text the error has to contain. It also names the test case, so it must differ from case to
    // case.
    const char* mentions;
};
// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// BadMaterial. Failures then show the JSON text.
void PrintTo(const BadMaterial& c, std::ostream* os) {
    *os << c.json;
}

class MaterialDataErrorTest : public ::testing::TestWithParam<BadMaterial> {};

TEST_P(MaterialDataErrorTest, NamesTheFieldThatDoesNotFit) {
    std::string error;
    EXPECT_EQ(Material::FromJson(json::parse(GetParam().json), &error), nullptr);
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

// Each input is well-formed JSON, so parsing succeeds and the refusal comes from FromJson: an
// unknown shader, text for a number, two components for a colour, an unknown blend mode, an
// unknown key, and an array at the top.
INSTANTIATE_TEST_SUITE_P(Cases, MaterialDataErrorTest,
                         ::testing::Values(BadMaterial{R"({"shader": "Nope"})", "Nope"},
                                           BadMaterial{R"({"floats": {"_Angle": "wide"}})", "floats._Angle"},
                                           BadMaterial{R"({"colors": {"_Color": [1, 0]}})", "colors._Color"},
                                           BadMaterial{R"({"blend": "Screen"})", "blend"},
                                           BadMaterial{R"({"angle": 3})", "angle"},
                                           BadMaterial{R"([1, 2])", "object"}),
                         quor::test::NameBy([](const BadMaterial& c) { return c.mentions; }));

}  // namespace
