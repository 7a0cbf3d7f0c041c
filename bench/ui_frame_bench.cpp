// One frame of a busy UI screen on the headless backend: 300 widgets (100 of them texts) in nested
// layout groups, a finger tapping rows, one text changing per frame (so layout really runs), render.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/EventTrigger.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectMask2D.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

namespace {

using namespace engine;
using namespace engine::ui;

// The widgets the frame loop works on, kept as raw pointers in row order. Every button's click
// handler holds a reference to this object, so it has to stay at one address for as long as clicks
// can arrive.
struct Screen {
    std::vector<Text*> values;
    std::vector<GameObject*> buttons;
    int clicks = 0;
};

GameObject* UiObject(const std::string& name, Transform* parent) {
    return GameObject::CreateUI(name, parent);
}

// 50 rows of six widgets: row background, icon, name text, value text, button image with a trigger.
void BuildScreen(Screen& screen) {
    Canvas* canvas = Canvas::Create("Canvas_CameraMid", nullptr, RenderMode::ScreenSpaceOverlay);
    GameObject* viewport = UiObject("Viewport", canvas->transform());
    viewport->transform()->StretchToParent();
    viewport->AddComponent<RectMask2D>();
    GameObject* list = UiObject("Content", viewport->transform());
    list->transform()->StretchToParent();
    auto* column = list->AddComponent<VerticalLayoutGroup>();
    column->set_spacing(4);
    // Rows keep their preferred height instead of sharing out the column: 50 rows of 44 with 49
    // gaps of 4 ask for 2396 units, far more than fits a window 1200 high, so the viewport's mask
    // has rows to cut.
    column->set_childForceExpandHeight(false);

    engine::PixelBuffer pixels(32, 32, Color{0.3f, 0.5f, 0.8f, 1}.ToRGBA32());
    // One texture and sprite serve all 50 icons; the pixels are moved into it and must not be used
    // afterwards.
    auto sprite = Sprite::Create(std::make_shared<Texture2D>(std::move(pixels), "cell"));
    for (int r = 0; r < 50; ++r) {
        GameObject* row = UiObject("Row", list->transform());
        row->AddComponent<engine::ui::Image>()->set_color({0.1f, 0.1f, 0.12f, 1});
        row->AddComponent<LayoutElement>()->set_preferredHeight(44);
        auto* h = row->AddComponent<HorizontalLayoutGroup>();
        h->set_padding({8, 8, 4, 4});
        h->set_spacing(6);
        h->set_childForceExpandWidth(false);

        GameObject* icon = UiObject("Image_Icon", row->transform());
        icon->AddComponent<engine::ui::Image>()->set_sprite(sprite);
        icon->AddComponent<LayoutElement>()->set_preferredWidth(36);

        GameObject* name = UiObject("Text_Name", row->transform());
        auto* nameText = name->AddComponent<Text>();
        nameText->set_text("装备 " + std::to_string(r));
        nameText->set_fontSize(24);
        // The row's only flexible width: the name gets what is left after 36 + 120 + 90 for the
        // others and three gaps of 6, which is 264 before padding.
        name->AddComponent<LayoutElement>()->set_flexibleWidth(1);

        GameObject* value = UiObject("Text_Value", row->transform());
        auto* valueText = value->AddComponent<Text>();
        valueText->set_text(std::to_string(r * 37));
        valueText->set_fontSize(24);
        value->AddComponent<LayoutElement>()->set_preferredWidth(120);
        screen.values.push_back(valueText);

        GameObject* button = UiObject("Button_Use", row->transform());
        button->AddComponent<engine::ui::Image>()->set_color({0.9f, 0.6f, 0.2f, 1});
        button->AddComponent<LayoutElement>()->set_preferredWidth(90);
        screen.buttons.push_back(button);
        button->AddComponent<EventTrigger>()->AddEntry(EventTriggerType::PointerClick,
                                                       [&screen](BaseEventData&) { ++screen.clicks; });
    }
}

void BM_UiFrame(benchmark::State& state) {
    EngineOptions o;
    o.backend = BackendKind::Headless;
    o.window = {540, 1200, "bench"};
    Engine engine(o);
    Screen screen;
    BuildScreen(screen);
    // Run before timing starts, so the one-off cost stays out of the result and the first position
    // lookup finds widgets already laid out.
    engine.Frame();  // first layout and glyph upload
    int frame = 0;
    for (auto _ : state) {
        // A tap every few frames and one changed number per frame.
        GameObject* target = screen.buttons[static_cast<size_t>(frame / 4) % screen.buttons.size()];
        Vector2 at = engine.ScreenPositionOf(*target).value_or(Vector2{});
        if (frame % 4 == 0) engine.input().PointerDown(0, at);
        if (frame % 4 == 2) engine.input().PointerUp(0, at);
        // Row 3 gets "3" at frame 3 and "53" at frame 53, so a revisited text never repeats and
        // its layout cannot be reused.
        screen.values[static_cast<size_t>(frame) % screen.values.size()]->set_text(std::to_string(frame));
        engine.Frame();
        ++frame;
    }
    // A total for the run, at most one click per four frames.
    state.counters["clicks"] = screen.clicks;
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
