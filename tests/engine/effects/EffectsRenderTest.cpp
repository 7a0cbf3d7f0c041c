// Effects drawn in a canvas on the headless backend: particles in sibling order and under masks,
// the built-in shaders on images and particles, property blocks and trails.
#include <gtest/gtest.h>

#include "engine/effects/Material.h"
#include "engine/effects/MaterialPropertyBlock.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/ui/canvas/RectMask2D.h"
#include "tests/engine/effects/EffectsScreenFixture.h"

namespace effectstest {
namespace {

// Builds small scenes of panels, particles and trails on a 200 x 200 canvas, renders them and
// compares single pixels with expected colours. Objects are placed in screen pixels. Shot advances
// the engine by one frame before it reads the screen, so a property changed after one picture
// shows in the next. The canvas is cleared to black, so a black pixel means nothing visible was
// drawn there. Probes keep clear of the edges they test, since PixelIs forgives small colour
// differences but no shift in position.
class EffectsRenderTest : public ScreenTest {
  protected:
    // One still particle of `size` at the centre of a UI object placed at `r` under `parent`.
    ParticleSystem* OneParticle(Transform* parent, Rect r, float size, uint32_t colour) {
        GameObject* go = Box("Particles", parent, r);
        auto* ps = go->AddComponent<ParticleSystem>();
        // A system added to an active object starts playing by itself, so it is stopped and
        // emptied before its settings change.
        ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->main.startSize = size;
        ps->main.startSpeed = 0;
        ps->main.startLifetime = 100;
        ps->shape.enabled = false;
        // With no rate, Emit(1) is the only source of particles; the long lifetime and zero speed
        // keep that one in place from frame to frame.
        ps->emission.rateOverTime = 0;
        ps->Play();
        ps->Emit(1);
        go->GetComponent<ParticleSystemRenderer>()->set_sprite(Solid(colour));
        return ps;
    }
    // Gives the image a material of its own and returns the same image, so the call can wrap
    // Panel. Parameters set through material() then stay off the default material that images
    // share.
    ui::Image* WithMaterial(ui::Image* img, const char* shader) {
        img->set_material(std::make_shared<Material>(shader));
        return img;
    }
};

TEST_F(EffectsRenderTest, ParticlesDrawOnTopOfTheirListCellAndUnderLaterSiblings) {
    ui::Image* cell = Panel("Cell", root(), {50, 50, 100, 100}, Color::red());
    OneParticle(cell->transform(), {30, 30, 40, 40}, 40, kGreen);  // a 40 x 40 quad around (100, 100)
    // Cover spans 105 to 145 and the particle 80 to 120, so both contain (112, 112) and the draw
    // order decides its colour.
    Panel("Cover", root(), {105, 105, 40, 40}, Color::blue());
    Picture img = Shot("particles-over-cell.png");
    EXPECT_TRUE(PixelIs(img, 90, 90, kGreen)) << "the cell's child particle is drawn over the cell";
    EXPECT_TRUE(PixelIs(img, 60, 60, kRed)) << "the cell around the particle";
    EXPECT_TRUE(PixelIs(img, 112, 112, kBlue)) << "a later sibling covers the particle";
    EXPECT_TRUE(PixelIs(img, 170, 170, kBlack));
}

TEST_F(EffectsRenderTest, ParticlesInAScrollListAreClippedByItsViewport) {
    GameObject* viewport = Box("Viewport", root(), {50, 50, 100, 100});
    viewport->AddComponent<ui::RectMask2D>();
    ui::Image* cell = Panel("Cell", viewport->transform(), {0, 0, 100, 100}, Color::red());
    OneParticle(cell->transform(), {80, 40, 20, 20}, 60, kGreen);  // 60 wide around (140, 100): past the edge
    Picture img = Shot();
    EXPECT_TRUE(PixelIs(img, 140, 100, kGreen));
    // The quad spans x from 110 to 170 but the viewport ends at 150, so 160 is black only if the
    // mask also clips a grandchild's particles.
    EXPECT_TRUE(PixelIs(img, 160, 100, kBlack)) << "outside the viewport";
}

TEST_F(EffectsRenderTest, AStoppedAndClearedSystemDrawsNothing) {
    ui::Image* cell = Panel("Cell", root(), {50, 50, 100, 100}, Color::red());
    ParticleSystem* ps = OneParticle(cell->transform(), {30, 30, 40, 40}, 40, kGreen);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(PixelIs(Shot(), 100, 100, kRed));
}

TEST_F(EffectsRenderTest, SectorShaderDrawsOnlyTheOpeningAroundUp) {
    auto shared = std::make_shared<Material>("UI/Sector");
    ui::Image* full = Panel("Full", root(), {0, 0, 40, 40}, Color::white());
    full->set_material(shared);
    ui::Image* sector = Panel("Sector", root(), {50, 50, 100, 100}, Color::white());
    sector->set_material(shared);
    // Each indicator sets its angle on its own copy, so the others keep theirs.
    auto own = Material::Instantiate(*sector->material());
    // The opening is centred on up, so 90 reaches 45 degrees to each side. The probe at (120, 130)
    // is atan(20/30), about 34 degrees, off and is drawn; (130, 120) is about 56 degrees off and
    // is not.
    own->SetFloat("_Angle", 90);
    sector->set_material(own);

    Picture img = Shot("sector-90.png");
    EXPECT_TRUE(PixelIs(img, 100, 140, kWhite)) << "straight up";
    EXPECT_TRUE(PixelIs(img, 120, 130, kWhite)) << "34 degrees off up";
    EXPECT_TRUE(PixelIs(img, 130, 120, kBlack)) << "56 degrees off up";
    EXPECT_TRUE(PixelIs(img, 140, 100, kBlack)) << "right";
    EXPECT_TRUE(PixelIs(img, 100, 60, kBlack)) << "down";
    EXPECT_TRUE(PixelIs(img, 5, 35, kWhite)) << "the shared material still draws the whole circle";

    // The image holds this same material object, so no second set_material is needed. At 270 the
    // opening reaches 135 degrees to each side, which takes in right at 90 but not down at 180.
    own->SetFloat("_Angle", 270);
    img = Shot();
    EXPECT_TRUE(PixelIs(img, 140, 100, kWhite));
    EXPECT_TRUE(PixelIs(img, 100, 60, kBlack)) << "the 90 degrees left out face down";
}

TEST_F(EffectsRenderTest, PropertyBlocksOverrideTheSharedMaterialPerRenderer) {
    auto warning = std::make_shared<Material>("Effects/WarningRange");
    warning->SetFloat("_FillFromBottom", 1);
    // A zero base alpha leaves the unfilled part transparent, so the background shows there.
    warning->SetFloat("_BaseAlpha", 0);
    ParticleSystem* a = OneParticle(root(), {30, 80, 40, 40}, 80, kGreen);   // around (50, 100)
    ParticleSystem* b = OneParticle(root(), {130, 80, 40, 40}, 80, kGreen);  // around (150, 100)
    auto* ra = a->GetComponent<ParticleSystemRenderer>();
    auto* rb = b->GetComponent<ParticleSystemRenderer>();
    ra->set_sharedMaterial(warning);
    rb->set_sharedMaterial(warning);
    MaterialPropertyBlock block;
    block.SetFloat("_Float_Process", 0.25f);  // a quarter filled from the bottom
    ra->SetPropertyBlock(block);

    Picture img = Shot("warning-fill.png");
    // The quad spans y from 60 to 140. A process of 0.25 fills 20 of its 80 pixels, up to y = 80.
    EXPECT_TRUE(PixelIs(img, 50, 70, kGreen)) << "in the filled quarter";
    EXPECT_TRUE(PixelIs(img, 50, 120, kBlack)) << "above the fill";
    EXPECT_TRUE(PixelIs(img, 150, 120, kGreen)) << "the other renderer has no override: full";
}

TEST_F(EffectsRenderTest, WarningRangeGrowsFromTheCentre) {
    ui::Image* area =
        WithMaterial(Panel("Area", root(), {50, 50, 100, 100}, Color::white()), "Effects/WarningRange");
    area->material()->SetFloat("_BaseAlpha", 0);
    area->material()->SetFloat("_Float_Process", 0.5f);
    Picture img = Shot();
    EXPECT_TRUE(PixelIs(img, 100, 100, kWhite));
    // At 0.5 the fill reaches 25 of the 50 pixels between centre and edge: 120 is 20 away and
    // covered, 135 is 35 away and waits for a larger process.
    EXPECT_TRUE(PixelIs(img, 100, 120, kWhite)) << "inside the half-size fill";
    EXPECT_TRUE(PixelIs(img, 100, 135, kBlack)) << "not reached yet";
    area->material()->SetFloat("_Float_Process", 1);
    EXPECT_TRUE(PixelIs(Shot(), 100, 135, kWhite));
}

TEST_F(EffectsRenderTest, TiledShaderRepeatsThePictureByTex01ST) {
    // Left half red, right half blue (wide enough that texel rounding of the rasteriser is immaterial).
    Picture halves(64, 2, 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 64; ++x) halves.SetPixel(x, y, x < 32 ? kRed : kBlue);
    auto sprite = Sprite::Create(std::make_shared<Texture2D>(std::move(halves), "halves"));
    ui::Image* rope =
        WithMaterial(Panel("Rope", root(), {50, 50, 100, 100}, Color::white()), "Effects/Tiled");
    rope->set_sprite(sprite);
    // Two repeats over 100 pixels make each copy 50 wide and each colour band 25. The probes below
    // sit near the middle of the four bands.
    rope->material()->SetVector("_Tex01_ST", {2, 1, 0, 0});
    Picture img = Shot();
    EXPECT_TRUE(PixelIs(img, 62, 100, kRed));
    EXPECT_TRUE(PixelIs(img, 87, 100, kBlue));
    EXPECT_TRUE(PixelIs(img, 112, 100, kRed)) << "the second repeat";
    EXPECT_TRUE(PixelIs(img, 137, 100, kBlue));
}

TEST_F(EffectsRenderTest, OutlineShaderRingsTheMainTextureInTheOutlineColour) {
    Picture icon(20, 20, 0);
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x) icon.SetPixel(x, y, kWhite);
    auto texture = std::make_shared<Texture2D>(std::move(icon), "icon");
    ui::Image* img = WithMaterial(Panel("Icon", root(), {50, 50, 100, 100}, Color::white()), "UI/Outline");
    img->material()->SetTexture("_MainTex", texture);  // 5 pixels a texel
    img->material()->SetColor("_OutlineColor", Color::red());
    img->material()->SetFloat("_OutlineWidth", 3);
    Picture shot = Shot("outline.png");
    EXPECT_TRUE(PixelIs(shot, 102, 100, kWhite)) << "the icon itself";
    // Pixel 67 falls in texel (67 - 50) / 5 = 3, two short of the icon's first texel at 5 and
    // within the width of 3. Pixel 52 falls in texel 0, five away.
    EXPECT_TRUE(PixelIs(shot, 67, 100, kRed)) << "two texels outside the icon";
    EXPECT_TRUE(PixelIs(shot, 52, 100, kBlack)) << "beyond the outline";
}

TEST_F(EffectsRenderTest, AMainTextureThatIsTheSpritesOwnAtlasDrawsOnlyTheSpritesPart) {
    // An atlas of two pictures side by side: red on the left, blue on the right.
    Picture halves(64, 2, 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 64; ++x) halves.SetPixel(x, y, x < 32 ? kRed : kBlue);
    auto atlas = std::make_shared<Texture2D>(std::move(halves), "atlas");
    auto blue = std::make_shared<Sprite>(atlas, Rect{32, 0, 32, 2});
    ui::Image* img = WithMaterial(Panel("Icon", root(), {50, 50, 100, 100}, Color::white()), "UI/Outline");
    img->set_sprite(blue);
    // The material's texture is the sheet the sprite is cut from, so the sprite's rect must still
    // limit what is drawn. The whole atlas stretched over the image would put texel 6, which is
    // red, at pixel 60.
    img->material()->SetTexture("_MainTex", atlas);
    img->material()->SetColor("_OutlineColor", Color::red());
    Picture shot = Shot();
    EXPECT_TRUE(PixelIs(shot, 60, 100, kBlue)) << "not the atlas's other picture";
    EXPECT_TRUE(PixelIs(shot, 140, 100, kBlue));
}

TEST_F(EffectsRenderTest, ATintedDefaultMaterialColoursTheImage) {
    ui::Image* img = WithMaterial(Panel("Tinted", root(), {50, 50, 100, 100}, Color::white()), "UI/Default");
    img->material()->set_color(Color::green());
    EXPECT_TRUE(PixelIs(Shot(), 100, 100, kGreen));
}

TEST_F(EffectsRenderTest, TrailsDrawARibbonAlongThePath) {
    GameObject* missile = Box("Missile", root(), {20, 95, 10, 10});
    auto* trail = missile->AddComponent<TrailRenderer>();
    trail->time = 5;
    trail->startWidth = trail->endWidth = 10;
    trail->colorGradient = Gradient::TwoColors(Color::red(), Color::red());
    // Each step of 10 units gets its own frame, so the trail can follow the path. A width of 10
    // around y = 100 covers 95 to 105.
    for (int x = 25; x <= 175; x += 10) {
        missile->transform()->set_anchoredPosition({static_cast<float>(x), 100});
        engine_->Frame();
    }
    Picture img = Shot("trail.png");
    EXPECT_TRUE(PixelIs(img, 100, 100, kRed));
    EXPECT_TRUE(PixelIs(img, 40, 102, kRed));
    EXPECT_TRUE(PixelIs(img, 100, 115, kBlack)) << "the ribbon is 10 wide";
    trail->Clear();
    // Shot runs one more frame, so emission goes off too and nothing new is added after Clear.
    trail->emitting = false;
    EXPECT_TRUE(PixelIs(Shot(), 100, 100, kBlack));
}

}  // namespace
}  // namespace effectstest
