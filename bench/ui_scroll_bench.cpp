// A recycling grid of 1,000 entries scrolled through its whole length, one content step per frame, on
// the null backend: the scroll view's late update, the list's visibility checks and the re-binding of
// its 28 cells (4 columns, 5 visible rows plus two). Steps of a quarter row, a row and a whole view.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/lists/InfiniteScroll_Grid.h"

namespace {

using namespace engine;

class Cell : public Component {
  public:
    int entry = -1;
};

struct Grid {
    Quor::InfiniteScroll_Grid* list = nullptr;
    Transform* content = nullptr;
    Transform* cells = nullptr;
    long long binds = 0;
};

// A 1000 × 600 view: 4 columns of 200 × 100 cells with 10-unit gaps, 250 rows.
void BuildGrid(Grid& grid) {
    ui::Canvas* canvas = ui::Canvas::Create("Canvas_CameraMid", nullptr, ui::RenderMode::ScreenSpaceOverlay);
    GameObject* root = GameObject::CreateUI("Grid", canvas->transform());
    root->SetActive(false);
    root->transform()->set_sizeDelta({1000, 600});
    GameObject* viewport = GameObject::CreateUI("Viewport", root->transform());
    viewport->transform()->StretchToParent();
    viewport->AddComponent<ui::Image>();
    GameObject* content = GameObject::CreateUI("Content", viewport->transform());
    auto* scroll = root->AddComponent<ui::ScrollRect>();
    scroll->set_viewport(viewport->transform());
    scroll->set_content(content->transform());
    scroll->set_horizontal(false);
    scroll->set_movementType(ui::ScrollRect::MovementType::Clamped);
    scroll->set_inertia(false);
    grid.list = root->AddComponent<Quor::InfiniteScroll_Grid>();
    grid.list->m_scrollRect = scroll;
    grid.list->m_prefabSize = {200, 100};
    grid.list->m_padding.m_left = 20;
    grid.list->m_padding.m_right = 20;
    grid.list->m_padding.m_up = 20;
    grid.list->m_padding.m_spaceX = 10;
    grid.list->m_padding.m_spaceY = 10;
    root->SetActive(true);
    grid.content = content->transform();
    grid.cells = GameObject::CreateUI("Cells")->transform();
    grid.list->Open<Cell>(
        1000, [&grid] { return GameObject::CreateUI("Cell", grid.cells)->AddComponent<Cell>(); },
        [&grid](Cell* cell) { cell->transform()->SetParent(grid.cells, false); },
        [&grid](RectTransform* cell, int index) {
            cell->gameObject()->GetComponent<Cell>()->entry = index;
            ++grid.binds;
        });
}

void BM_ScrollWholeGrid(benchmark::State& state) {
    EngineOptions o;
    o.backend = BackendKind::Null;
    o.window = {1080, 2400, "bench"};
    Engine engine(o);
    Grid grid;
    BuildGrid(grid);
    engine.Frame();  // the opening runs at the end of this frame
    const float step = static_cast<float>(state.range(0));
    const float end = grid.content->sizeDelta().y - 600;
    long long frames = 0;
    for (auto _ : state) {
        for (float y = 0; y <= end; y += step) {
            grid.content->set_anchoredPosition({0, y});
            engine.Frame();
            ++frames;
        }
        grid.content->set_anchoredPosition({0, 0});  // back to the top in one jump
        engine.Frame();
        ++frames;
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["binds/frame"] = static_cast<double>(grid.binds) / static_cast<double>(frames);
    state.counters["cells"] = grid.list->m_count_child;
}
BENCHMARK(BM_ScrollWholeGrid)->Arg(27)->Arg(110)->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
