// One headless frame of a screen built like the scene "Game": a camera, a world canvas whose first child
// is one opaque full-screen image without a sprite (the battlefield's ground), and a camera canvas of
// widgets above it (a translucent top bar, counters, five skill buttons with opaque icons, a joystick
// with a translucent ring).
//
// BM_GameLikeFrame/0 draws that whole screen; BM_GameLikeFrame/1 only the camera and the ground (what
// the scene "Game" draws while its screens are closed). BM_ScreenFill is the reference: one plain CPU
// fill of a screen-sized pixel buffer, so figures of a busy machine compare as ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"

namespace {

using namespace engine;

constexpr int kWidth = 540, kHeight = 1200;

std::shared_ptr<Sprite> SolidSprite(const char* name, int size, Color color) {
    return Sprite::Create(std::make_shared<Texture2D>(PixelBuffer(size, size, color.ToRGBA32()), name));
}

// A ring: opaque on the band, clear inside and outside (a joystick's base).
std::shared_ptr<Sprite> RingSprite(int size) {
    PixelBuffer pixels(size, size, 0);
    const float c = (size - 1) / 2.f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x - c, y - c);
            if (d > c * 0.7f && d < c) pixels.SetPixel(x, y, PixelBuffer::Pack(255, 255, 255, 160));
        }
    return Sprite::Create(std::make_shared<Texture2D>(std::move(pixels), "ring"));
}

ui::Image* Box(const std::string& name, Transform* parent, Rect rect, Color color,
               std::shared_ptr<Sprite> sprite = nullptr) {
    GameObject* go = GameObject::CreateUI(name, parent);
    Transform* t = go->transform();
    t->set_anchorMin({0, 0});
    t->set_anchorMax({0, 0});
    t->set_pivot({0, 0});
    t->set_anchoredPosition({rect.x, rect.y});
    t->set_sizeDelta({rect.width, rect.height});
    auto* image = go->AddComponent<ui::Image>();
    image->set_color(color);
    if (sprite) image->set_sprite(std::move(sprite));
    return image;
}

void Label(const std::string& name, Transform* parent, Rect rect, const std::string& text) {
    GameObject* go = GameObject::CreateUI(name, parent);
    Transform* t = go->transform();
    t->set_anchorMin({0, 0});
    t->set_anchorMax({0, 0});
    t->set_pivot({0, 0});
    t->set_anchoredPosition({rect.x, rect.y});
    t->set_sizeDelta({rect.width, rect.height});
    auto* label = go->AddComponent<ui::Text>();
    label->set_text(text);
    label->set_fontSize(40);
}

void BuildScreen(bool withWidgets) {
    GameObject* camObject = GameObject::Create("Main Camera");
    auto* camera = camObject->AddComponent<Camera>();
    camera->orthographicSize = 1200;  // the world canvas below fills the screen

    ui::Canvas* world = ui::Canvas::Create("Canvas_World", nullptr, ui::RenderMode::WorldSpace, camera, -10);
    world->transform()->set_sizeDelta({1080, 2400});
    ui::Image* ground = Box("Image_UnitCell", world->transform(), {0, 0, 0, 0}, {0.07f, 0.09f, 0.13f, 1});
    ground->transform()->StretchToParent();
    if (!withWidgets) return;

    ui::Canvas* hud =
        ui::Canvas::Create("Canvas_CameraMid", nullptr, ui::RenderMode::ScreenSpaceCamera, camera);
    Transform* root = hud->transform();
    Box("Panel_Top", root, {0, 2200, 1080, 200}, {0, 0, 0, 0.45f});
    auto coin = SolidSprite("coin", 48, {1, 0.8f, 0.2f, 1});
    for (int i = 0; i < 3; ++i) {
        Box("Image_Currency", root, {40.f + i * 340, 2270, 64, 64}, Color::white(), coin);
        Label("Text_Currency", root, {120.f + i * 340, 2260, 200, 80}, std::to_string(12345 * (i + 1)));
    }
    auto skill = SolidSprite("skill", 128, {0.3f, 0.5f, 0.9f, 1});
    for (int i = 0; i < 5; ++i) {
        Box("Button_Skill", root, {560.f + (i % 3) * 170, 120.f + (i / 3) * 170, 150, 150}, Color::white(),
            skill);
        Label("Text_Cooldown", root, {560.f + (i % 3) * 170, 120.f + (i / 3) * 170, 150, 60}, "3.5");
    }
    Box("Image_Joystick", root, {60, 100, 400, 400}, Color::white(), RingSprite(200));
    Box("Image_Knob", root, {200, 240, 120, 120}, {1, 1, 1, 0.8f}, SolidSprite("knob", 64, Color::white()));
}

void BM_GameLikeFrame(benchmark::State& state) {
    EngineOptions o;
    o.backend = BackendKind::Headless;
    o.window = {kWidth, kHeight, "bench"};
    Engine engine(o);
    BuildScreen(state.range(0) == 0);
    engine.Frame();  // layout, glyphs and texture uploads
    for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_GameLikeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ScreenFill(benchmark::State& state) {
    PixelBuffer screen(kWidth, kHeight, 0);
    uint32_t value = 0;
    for (auto _ : state) {
        std::fill(screen.pixels().begin(), screen.pixels().end(), ++value);
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ScreenFill)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
