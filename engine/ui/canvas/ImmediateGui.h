// An immediate-mode GUI pass for developer tools: styled labels and debug circles on top of everything.
//
// Components register an OnGUI callback with their engine's ImmediateGui; once per frame, after the cameras
// and every screen canvas, the pass calls each callback whose owner is active and enabled, and the callback
// draws with Label and DrawWireCircle. Label rects are in GUI units, which are screen pixels with the origin
// at the top-left and y growing downwards, as immediate-mode GUIs have them. A callback that throws is
// reported to the engine log (once until its message changes) and the pass goes on with the next one.
// Instance() makes the GUI of the current engine on first use; the engine owns it and it goes with the
// engine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/TextAnchor.h"

namespace engine {
class Camera;
class Component;
}  // namespace engine

namespace engine::text {
class Font;
}

namespace engine::ui {

class ImmediateGui final : public EngineSystem {
  public:
    // How a label looks. Text is shown as it stands (no rich-text tags), one line per '\n', never wrapped and
    // never clipped to its rect: a rect of width 0 just gives the text a starting point.
    struct Style {
        std::shared_ptr<text::Font> font;  // null: text::FontLibrary::DefaultFont()
        float fontSize = 14;               // GUI units (pixels)
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool bold = false;
        Color textColor = Color::black();
    };
    using Callback = std::function<void(ImmediateGui&)>;

    // The GUI of the current engine, made and registered on first use; null without an engine.
    static ImmediateGui* Instance();
    // The GUI of the current engine if it has one (never makes one).
    static ImmediateGui* current();
    ~ImmediateGui() override;
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;

    // ---- Callbacks ----
    // Calls `onGui` in every pass while `owner` is active and enabled, in order of registration. One callback
    // per owner: registering again replaces it (keeping its place). A freed owner is forgotten by itself.
    void Register(Component* owner, Callback onGui);
    void Unregister(Component* owner);
    int callbackCount() const { return static_cast<int>(entries_.size()); }

    // ---- Drawing (only inside a callback) ----
    // Draws `text` placed in `rect` (GUI units) by the style's alignment.
    void Label(const Rect& rect, std::string_view text, const Style& style);
    // The outline of a circle of the world, seen through `camera` (null: Camera::main(); nothing without
    // one).
    void DrawWireCircle(Vector2 worldCentre, float worldRadius, Color color, const Camera* camera = nullptr);
    // True while the pass runs (the drawing calls throw std::logic_error outside it).
    bool drawing() const { return renderer_ != nullptr; }

    // ---- EngineSystem ----
    void Render(Renderer& renderer) override;
    // After every canvas (UISystem draws at 100) and any other render pass.
    int renderOrder() const override { return 10000; }

  private:
    explicit ImmediateGui(Engine& engine);
    Renderer& RendererInPass(const char* operation) const;

    struct Entry {
        Component* key;  // identity only, never dereferenced
        Ref<Component> owner;
        Callback callback;
        std::string lastError;  // the failure already reported, so a failing callback doesn't flood the log
    };

    Engine* engine_;
    std::vector<Entry> entries_;
    Renderer* renderer_ = nullptr;  // set during Render
    // Draw scratch, kept between labels to avoid allocations.
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::ui
