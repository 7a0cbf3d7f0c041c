// Fuzzes the headless script reader: every step with every argument, against a small scene with a canvas
// and a button to tap. A script that cannot be done must come back as a failed result naming the line.
//
// Two things a real script may do are bounded here so that an input stays an input: a run ends after
// kMaxFrames frames (a script may wait as long as it likes), and the files it writes (screenshots, object
// listings) go only to plain names in the scratch folder, never to a path elsewhere on the machine.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/widgets/Button.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr int kMaxFrames = 240;

// Ends the run once the frame budget of one input is spent.
class FrameBudget : public engine::Component {
  public:
    explicit FrameBudget(engine::Engine& engine) : engine_(engine) {}
    void Update() override {
        if (++frames_ >= kMaxFrames) engine_.RequestQuit();
    }

  private:
    engine::Engine& engine_;
    int frames_ = 0;
};

// False when a step that writes a file (screenshot, dump) could name one outside the current folder: a line
// that mentions such a step and holds a '/' anywhere is refused as a whole, quoted or not.
bool WritesStayInTheFolder(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const bool writes =
            line.find("screenshot") != std::string::npos || line.find("dump") != std::string::npos;
        if (writes && line.find('/') != std::string::npos) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        quorfuzz::QuietLogs();
        return quorfuzz::ScratchFolder("script");
    }();
    const std::string text(quorfuzz::AsText(data, size));
    if (!WritesStayInTheFolder(text)) return 0;

    engine::EngineOptions options;
    options.backend = engine::BackendKind::Null;
    options.fixedStep = true;
    options.window = {108, 240, "fuzz"};
    options.randomSeed = 1;
    engine::Engine engine(options);
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    auto* canvas = engine::ui::Canvas::Create("Canvas", nullptr, engine::ui::RenderMode::ScreenSpaceOverlay);
    engine::GameObject* button = engine::GameObject::CreateUI("Button", canvas->transform());
    button->AddComponent<engine::ui::Image>();
    button->AddComponent<engine::ui::Button>();
    button->transform()->set_sizeDelta({200, 100});
    engine::GameObject::Create("Budget")->AddComponent<FrameBudget>(engine);
    engine.Frame();

    // Files the script writes land in the scratch folder, which is emptied after each input.
    const std::filesystem::path back = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    engine::ScriptRunner runner(engine);
    engine::ScriptRunner::Result result = runner.RunText(text);
    std::filesystem::current_path(back);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
    if (!result.ok && result.error.rfind("line ", 0) != 0) std::abort();  // a failure always names its line
    return 0;
}
