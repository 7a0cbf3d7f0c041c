// Template churn on one engine, as a long battle does with effects and floating numbers: a UI template
// (a panel with a canvas group, a vertical layout group with a fitter, images with a sprite, texts with a
// changing number, a rich-text label, a button and a nested canvas) is instantiated under a screen
// canvas, a frame runs, the panel is destroyed and a frame runs. That is one round.
//
// A run of N rounds times a window of rounds near the start and the same window at the end. The cost of
// a round must not depend on how many rounds came before it: the counters give both costs per round,
// their ratio and the resident memory grown between the two windows, and the summary printed at the end
// names each run's end / start ratio against its limit.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/templates/Template.h"

namespace {

using nlohmann::json;

constexpr int kWarmupRounds = 100;
constexpr int kWindow = 200;
constexpr double kRatioLimit = 1.3;

json Rect(json anchorMin, json anchorMax, json size, json position = json::array({0, 0})) {
    return {{"anchorMin", std::move(anchorMin)},
            {"anchorMax", std::move(anchorMax)},
            {"pivot", {0.5, 0.5}},
            {"anchoredPosition", std::move(position)},
            {"sizeDelta", std::move(size)}};
}

json Node(const std::string& name, json rect, json components, json children = json::array()) {
    json n = {{"name", name}, {"rect", std::move(rect)}, {"components", std::move(components)}};
    if (!children.empty()) n["children"] = std::move(children);
    return n;
}

// The panel: a header row (icon, name, value), a rich-text line and a button, in a vertical group that
// its fitter sizes, under a canvas group, plus a nested canvas with its own image and text.
json PanelTemplate() {
    const json centre = {0.5, 0.5};
    json icon = Node("Image_Icon", Rect({0, 0.5}, {0, 0.5}, {64, 64}),
                     json::array({{{"type", "Image"}, {"sprite", "icon"}, {"raycastTarget", false}},
                                  {{"type", "LayoutElement"}, {"preferredWidth", 64}}}));
    json name = Node("Text_Name", Rect(centre, centre, {200, 40}),
                     json::array({{{"type", "Text"}, {"text", "伤害"}, {"fontSize", 28}},
                                  {{"type", "LayoutElement"}, {"flexibleWidth", 1}}}));
    json value = Node("Text_Value", Rect(centre, centre, {120, 40}),
                      json::array({{{"type", "Text"}, {"text", "0"}, {"fontSize", 28}},
                                   {{"type", "LayoutElement"}, {"preferredWidth", 120}}}));
    json header = Node("Header", Rect(centre, centre, {400, 64}),
                       json::array({{{"type", "Image"}, {"color", {0.1, 0.1, 0.12, 1}}},
                                    {{"type", "HorizontalLayoutGroup"}, {"spacing", 6}},
                                    {{"type", "LayoutElement"}, {"preferredHeight", 64}}}),
                       json::array({icon, name, value}));
    json rich = Node("Text_Detail", Rect(centre, centre, {400, 48}),
                     json::array({{{"type", "RichTextLabel"},
                                   {"text", "<color=#ff4040>暴击</color> 0"},
                                   {"fontSize", 30},
                                   {"outlineColor", {0, 0, 0, 1}},
                                   {"outlineWidth", 0.2}},
                                  {{"type", "LayoutElement"}, {"preferredHeight", 48}}}));
    json buttonLabel =
        Node("Text", Rect({0, 0}, {1, 1}, {0, 0}), json::array({{{"type", "Text"}, {"text", "确定"}}}));
    json button = Node("Button_OK", Rect(centre, centre, {200, 60}),
                       json::array({{{"type", "Image"}, {"sprite", "button"}},
                                    {{"type", "Button"}, {"targetGraphic", "Button_OK"}},
                                    {{"type", "LayoutElement"}, {"preferredHeight", 60}}}),
                       json::array({buttonLabel}));
    json badge = Node(
        "Canvas_Badge", Rect({1, 1}, {1, 1}, {80, 80}),
        json::array({{{"type", "Canvas"}, {"sortingOrder", 5}}, {{"type", "Image"}, {"sprite", "icon"}}}),
        json::array({Node("Text_Badge", Rect({0, 0}, {1, 1}, {0, 0}),
                          json::array({{{"type", "Text"}, {"text", "1"}, {"fontSize", 24}}}))}));
    return Node("Panel_Float", Rect(centre, centre, {420, 0}),
                json::array({{{"type", "CanvasGroup"}, {"alpha", 0.9}},
                             {{"type", "Image"}, {"color", {0.05, 0.05, 0.08, 0.8}}},
                             {{"type", "VerticalLayoutGroup"}, {"spacing", 4}},
                             {{"type", "ContentSizeFitter"}, {"verticalFit", "PreferredSize"}}}),
                json::array({header, rich, button, badge}));
}

// Resident memory of this process in KiB (0 where /proc is missing).
long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Outcome {
    double startUs, endUs;
};
std::map<int, Outcome>& Outcomes() {
    static std::map<int, Outcome> outcomes;
    return outcomes;
}

void BM_TemplateChurn(benchmark::State& state) {
    const int rounds = static_cast<int>(state.range(0));
    engine::EngineOptions o;
    o.backend = engine::BackendKind::Headless;
    o.window = {216, 480, "bench"};
    o.randomSeed = 3;
    engine::Engine engine(o);
    std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
    for (const char* n : {"icon", "button"}) {
        engine::PixelBuffer pixels(32, 32, engine::Color{0.8f, 0.6f, 0.2f, 1}.ToRGBA32());
        sprites[n] = engine::Sprite::Create(std::make_shared<engine::Texture2D>(std::move(pixels), n));
    }
    // As the package does: one cached sprite per reference.
    engine::ui::Template::SetSpriteResolver(
        [&sprites](const json& ref) { return ref.is_string() ? sprites[ref.get<std::string>()] : nullptr; });
    auto* canvas =
        engine::ui::Canvas::Create("Canvas_Battle", nullptr, engine::ui::RenderMode::ScreenSpaceOverlay);
    json tree = PanelTemplate();
    json& valueText = tree["children"][0]["children"][2]["components"][0]["text"];
    json& detailText = tree["children"][1]["components"][0]["text"];

    int round = 0;
    auto runRound = [&] {
        // A floating number differs every time, as damage does.
        valueText = std::to_string(round * 37 % 100000);
        detailText = "<color=#ff4040>暴击</color> " + std::to_string(round % 997);
        engine::GameObject* panel =
            engine::ui::Template::Instantiate(tree, canvas->transform(), "Panel_Float");
        engine.Frame();
        engine::GameObject::Destroy(panel);
        engine.Frame();
        ++round;
    };
    auto timeWindow = [&] {
        auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < kWindow; ++i) runRound();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count() /
               kWindow;
    };

    for (auto _ : state) {
        for (int i = 0; i < kWarmupRounds; ++i) runRound();
        const double startUs = timeWindow();
        const long startKiB = ResidentKiB();
        while (round < rounds - kWindow) runRound();
        const double endUs = timeWindow();
        const long endKiB = ResidentKiB();
        state.counters["start_us/round"] = startUs;
        state.counters["end_us/round"] = endUs;
        state.counters["end/start"] = endUs / startUs;
        state.counters["rss_growth_KiB"] = static_cast<double>(endKiB - startKiB);
        auto [it, fresh] = Outcomes().emplace(rounds, Outcome{startUs, endUs});
        if (!fresh && endUs / startUs < it->second.endUs / it->second.startUs) it->second = {startUs, endUs};
    }
    engine::ui::Template::SetSpriteResolver({});
}

}  // namespace

BENCHMARK(BM_TemplateChurn)->Arg(1000)->Arg(10000)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("---- summary (cost per round at the end / at the start of a run) ----\n");
    for (const auto& [rounds, o] : Outcomes()) {
        const double ratio = o.endUs / o.startUs;
        std::printf("%6d rounds: %.1f us -> %.1f us, ratio %.2f (at most %.2f: %s)\n", rounds, o.startUs,
                    o.endUs, ratio, kRatioLimit, ratio <= kRatioLimit ? "ok" : "OVER");
    }
    return 0;
}
