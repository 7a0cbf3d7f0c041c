/*
 * Keeps one GUI object per engine, runs the registered callbacks on each Render, and turns their
 * label and circle calls into triangles. Instance hands ownership to the engine's services and
 * notes a weak reference in a file-wide registry, while the constructor enters the object in the
 * engine's systems. Render sets `renderer_` for the length of the pass, and the drawing calls
 * fetch it through RendererInPass, which throws when it is null. Both drawing calls share the
 * vertex and index buffers, so each clears them before filling and submits them before returning.
 */
#include "engine/ui/canvas/ImmediateGui.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichTextParser.h"

namespace engine::ui {

namespace {

// One GUI per engine; the engine's service list owns it, this list only finds it again.
std::vector<std::pair<Engine*, std::weak_ptr<ImmediateGui>>>& Registry() {
    static std::vector<std::pair<Engine*, std::weak_ptr<ImmediateGui>>> registry;
    return registry;
}

// A glyph bitmap to draw: where on screen (pixels, y down) and where in its atlas page (normalised).
struct GlyphQuad {
    int page;
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};

// Outlines are this many pixels wide, enough to stay visible on a phone screen.
constexpr float kLineWidth = 2;

}  // namespace

ImmediateGui* ImmediateGui::current() {
    Engine* engine = Engine::current();
    if (!engine) return nullptr;
    auto& registry = Registry();
    // Dropping expired entries here keeps the list from growing as engines come and go. The raw
    // pointer returned below stays valid because the engine's service list holds the object, not
    // because of the short-lived lock.
    std::erase_if(registry, [](const auto& entry) { return entry.second.expired(); });
    for (auto& [owner, gui] : registry)
        if (owner == engine)
            if (auto g = gui.lock()) return g.get();
    return nullptr;
}

ImmediateGui* ImmediateGui::Instance() {
    if (ImmediateGui* existing = current()) return existing;
    Engine* engine = Engine::current();
    if (!engine) return nullptr;
    std::shared_ptr<ImmediateGui> made(new ImmediateGui(*engine));
    engine->services.push_back(made);
    Registry().emplace_back(engine, made);
    return made.get();
}

ImmediateGui::ImmediateGui(Engine& engine) : engine_(&engine) {
    engine_->AddSystem(this);
}

// The engine frees its services after its system list, so there is nothing to leave there.
ImmediateGui::~ImmediateGui() = default;

// ---- Callbacks ----

void ImmediateGui::Register(Component* owner, Callback onGui) {
    if (!owner) throw std::invalid_argument("ImmediateGui::Register needs an owner component");
    // Must come before the comparison of raw pointers: a new component can sit at the address of a
    // freed one. Its callback would then land in the dead entry, whose owner is null, and Render
    // would discard it.
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
    for (Entry& e : entries_)
        if (e.key == owner) {
            e.callback = std::move(onGui);
            // Forgetting the old message lets the new callback's first failure be logged even when
            // its text is the same.
            e.lastError.clear();
            return;
        }
    entries_.push_back({owner, Ref<Component>(owner), std::move(onGui), {}});
}

void ImmediateGui::Unregister(Component* owner) {
    std::erase_if(entries_, [owner](const Entry& e) { return e.key == owner || !e.owner; });
}

// ---- The pass ----

void ImmediateGui::Render(Renderer& renderer) {
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
    if (entries_.empty()) return;
    renderer.SetClip(nullptr);
    renderer_ = &renderer;
    // Callbacks may register or unregister others (or themselves) while the pass runs, so walk a snapshot
    // of the owners and look each one up again.
    std::vector<Component*> keys;
    // An owner registered during the pass is not in this snapshot and gets its first call in the
    // next pass; one unregistered before its turn is not found and is skipped.
    keys.reserve(entries_.size());
    for (const Entry& e : entries_) keys.push_back(e.key);
    // The result points into `entries_`, so it holds only until a callback adds or removes an
    // entry.
    auto find = [this](Component* key) -> Entry* {
        for (Entry& e : entries_)
            if (e.key == key && e.owner) return &e;
        return nullptr;
    };
    for (Component* key : keys) {
        Entry* entry = find(key);
        if (!entry || !entry->owner->isActiveAndEnabled()) continue;
        Callback callback = entry->callback;  // a copy: the callback may replace itself
        if (!callback) continue;
        std::string failure;
        // Nothing thrown by a callback may leave this loop, or `renderer_` would stay set after
        // the pass and the remaining callbacks would miss their turn.
        try {
            callback(*this);
        } catch (const std::exception& e) {
            failure = e.what();
            if (failure.empty()) failure = "unknown error";
        } catch (...) {
            failure = "unknown error";
        }
        // Looked up again because the callback may have changed `entries_` or freed its own owner.
        entry = find(key);
        if (!entry) continue;
        if (!failure.empty() && failure != entry->lastError) {
            GameObject* go = entry->owner->gameObject();
            Log::Error("ImmediateGui: the GUI callback of \"" + (go ? go->name() : std::string("?")) +
                       "\" failed: " + failure);
        }
        // A good run stores an empty string, so a failure that returns after it is logged again.
        // Failures A, A, B in a row give two log lines.
        entry->lastError = std::move(failure);
    }
    renderer_ = nullptr;
    renderer.SetClip(nullptr);
}

Renderer& ImmediateGui::RendererInPass(const char* operation) const {
    if (!renderer_)
        throw std::logic_error(std::string("ImmediateGui::") + operation +
                               " was called outside the GUI pass; draw only from a registered callback");
    return *renderer_;
}

// ---- Labels ----

void ImmediateGui::Label(const Rect& rect, std::string_view text, const Style& style) {
    // Fetched before the early returns, so a call outside the pass throws even for empty or
    // invisible text.
    Renderer& renderer = RendererInPass("Label");
    if (text.empty() || style.textColor.a <= 0 || style.fontSize <= 0) return;
    std::shared_ptr<text::Font> font = style.font ? style.font : text::FontLibrary::DefaultFont();
    // Face metrics are multiplied by `scale` wherever they are used below, which brings them to
    // GUI pixels.
    auto [face, scale] =
        font->FaceFor(style.fontSize, style.bold ? text::FontStyle::Bold : text::FontStyle::Normal);

    // Split into lines and measure each one.
    struct Line {
        size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    size_t begin = 0;
    // Each '\n' closes a line, and a trailing one leaves an empty line that still counts for the
    // height: "a\n" gives the ranges 0..1 and 2..2.
    while (true) {
        size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        Line line{begin, end, 0};
        // NextCodepoint moves `i` on by itself, so the loop has no increment and steps by whole
        // characters.
        for (size_t i = begin; i < end;)
            line.width += face->GetGlyph(text::RichTextParser::NextCodepoint(text, i)).advance;
        line.width *= scale;
        lines.push_back(line);
        if (end == text.size()) break;
        begin = end + 1;
    }

    const float ascent = face->ascent() * scale;
    const float descent = face->descent() * scale;
    const float step = face->lineHeight() * scale;
    // Descent counts as a positive distance below the baseline. Three lines with step 16, ascent
    // 11 and descent 3 are 2 * 16 + 14 = 46 high.
    const float blockHeight = static_cast<float>(lines.size() - 1) * step + ascent + descent;
    const float top = rect.y + (rect.height - blockHeight) * VerticalFractionFromTop(style.alignment);
    // The fraction says how much of the spare width goes to the left of a line. In a rect of width
    // 0 a fraction of 0.5 centres the line on rect.x, because the spare width is then negative.
    const float across = HorizontalFraction(style.alignment);

    // Glyph quads on whole-pixel baselines and pen starts, so 1:1 glyphs stay sharp.
    const float pageSize = static_cast<float>(font->atlas().pageSize());
    std::vector<GlyphQuad> quads;
    for (size_t k = 0; k < lines.size(); ++k) {
        const Line& line = lines[k];
        // Rounding each baseline from the unrounded step keeps errors from adding up: a step of
        // 16.4 puts lines at 0, 16, 33 and 49.
        const float baseline = std::round(top + ascent + static_cast<float>(k) * step);
        float pen = std::round(rect.x + (rect.width - line.width) * across);
        for (size_t i = line.begin; i < line.end;) {
            const text::Glyph& g = face->GetGlyph(text::RichTextParser::NextCodepoint(text, i));
            if (g.hasInk && g.page >= 0) {
                // Glyph boxes are y up and the screen is y down, so yMax gives the upper edge:
                // baseline 50 with yMax 10 and yMin -3 spans 40 to 53.
                quads.push_back({g.page, pen + g.xMin * scale, baseline - g.yMax * scale,
                                 pen + g.xMax * scale, baseline - g.yMin * scale,
                                 static_cast<float>(g.texel.x) / pageSize,
                                 static_cast<float>(g.texel.y) / pageSize,
                                 static_cast<float>(g.texel.x + g.texel.w) / pageSize,
                                 static_cast<float>(g.texel.y + g.texel.h) / pageSize});
            }
            // Outside the ink test, so spaces move the pen too.
            pen += g.advance * scale;
        }
    }

    // One draw call per atlas page.
    const Color c = style.textColor;
    std::vector<int> pages;
    for (const GlyphQuad& q : quads)
        if (std::find(pages.begin(), pages.end(), q.page) == pages.end()) pages.push_back(q.page);
    for (int page : pages) {
        RenderTexture* texture = font->atlas().page(page)->GetRenderTexture(renderer);
        if (!texture) continue;
        vertices_.clear();
        indices_.clear();
        for (const GlyphQuad& q : quads) {
            if (q.page != page) continue;
            const int base = static_cast<int>(vertices_.size());
            vertices_.push_back({{q.x0, q.y0}, c, {q.u0, q.v0}});
            vertices_.push_back({{q.x1, q.y0}, c, {q.u1, q.v0}});
            vertices_.push_back({{q.x1, q.y1}, c, {q.u1, q.v1}});
            vertices_.push_back({{q.x0, q.y1}, c, {q.u0, q.v1}});
            for (int n : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + n);
        }
        renderer.DrawGeometry(texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                              static_cast<int>(indices_.size()));
    }
}

// ---- Debug shapes ----

void ImmediateGui::DrawWireCircle(Vector2 worldCentre, float worldRadius, Color color, const Camera* camera) {
    Renderer& renderer = RendererInPass("DrawWireCircle");
    if (!camera) camera = Camera::main();
    // Written as !(worldRadius > 0) so that a NaN radius is rejected as well.
    if (!camera || !(worldRadius > 0) || color.a <= 0) return;
    const Matrix2D view = camera->viewMatrix();
    // A vector rather than a point, so the camera's position does not enter the length. The result
    // sets just the number of segments; the outline's points are each transformed on their own.
    const Vector2 axis = view.MultiplyVector({worldRadius, 0});
    const float pixelRadius = std::sqrt(axis.x * axis.x + axis.y * axis.y);
    if (!(pixelRadius > 0) || !std::isfinite(pixelRadius)) return;
    // About one segment per 4 pixels of circumference keeps the outline round at any size.
    const int segments = std::clamp(static_cast<int>(2 * mathf::PI * pixelRadius / 4), 16, 256);

    vertices_.clear();
    indices_.clear();
    const float half = kLineWidth / 2;
    Vector2 previous = view.MultiplyPoint({worldCentre.x + worldRadius, worldCentre.y});
    // Starts from the point at angle 0 and runs up to and including `segments`, whose angle is a
    // full turn, so the last piece closes the ring.
    for (int s = 1; s <= segments; ++s) {
        const float angle = 2 * mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
        const Vector2 next = view.MultiplyPoint(
            {worldCentre.x + worldRadius * std::cos(angle), worldCentre.y + worldRadius * std::sin(angle)});
        Vector2 d{next.x - previous.x, next.y - previous.y};
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // Two points that coincide have no direction, and normalising would divide by zero.
        if (length > 0) {
            // A thin quad along the segment, a little longer at both ends so the joints close.
            d = {d.x / length, d.y / length};
            // The direction turned by 90 degrees and scaled to half the line width, one pixel to
            // either side.
            const Vector2 n{-d.y * half, d.x * half};
            const Vector2 a{previous.x - d.x * half, previous.y - d.y * half};
            const Vector2 b{next.x + d.x * half, next.y + d.y * half};
            const int base = static_cast<int>(vertices_.size());
            vertices_.push_back({{a.x + n.x, a.y + n.y}, color, {0, 0}});
            vertices_.push_back({{b.x + n.x, b.y + n.y}, color, {0, 0}});
            vertices_.push_back({{b.x - n.x, b.y - n.y}, color, {0, 0}});
            vertices_.push_back({{a.x - n.x, a.y - n.y}, color, {0, 0}});
            for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
        }
        previous = next;
    }
    if (!vertices_.empty())
        renderer.DrawGeometry(nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                              static_cast<int>(indices_.size()));
}

}  // namespace engine::ui
