/*
 * Owns the backend, the world and the routine scheduler, and drives them through one ordered
 * frame: time and input, system steps, component updates and routines, layout, drawing, then the
 * removal of destroyed objects and pending scene loads. Engines can nest: each one remembers the
 * engine that was current and puts it back on destruction, so they must be destroyed in reverse
 * order of creation. Systems are held as raw pointers and have to leave the list before they die
 * if the engine goes on running.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/AssetPackage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;

std::unique_ptr<Backend> MakeBackend(const EngineOptions& o) {
    switch (o.backend) {
        case BackendKind::Sdl:
            return CreateSdlBackend(o.window);
        case BackendKind::Headless:
            return CreateHeadlessBackend(o.window);
        case BackendKind::Null:
            return CreateNullBackend(o.window);
    }
    throw std::runtime_error("unknown backend");
}

// Draws one object's subtree for a camera, in sibling order.
void DrawTree(GameObject& obj, DrawContext& ctx, uint32_t mask) {
    // Checking the object's own flag is enough, since the walk starts at the roots and never goes
    // below an inactive parent.
    if (!obj.activeSelf() || obj.destroyed()) return;
    // Layer 5 is shown when bit 5 of the mask is set. A hidden layer skips only this object's
    // drawables; its children are still visited and tested by their own layers.
    bool layerShown = (mask >> (obj.layer() & 31)) & 1u;
    bool childrenDrawn = false;
    if (layerShown && (obj.drawRoles() & Component::kDrawable)) {
        for (auto& c : obj.components()) {
            if (!c->hasDrawRole(Component::kDrawable)) continue;
            auto* d = static_cast<Drawable*>(c.get());
            if (!d->enabled() || d->destroyed()) continue;
            d->Draw(ctx);
            childrenDrawn = childrenDrawn || d->drawsChildren();
        }
    }
    // A drawable that draws its children itself ends the walk here, or they would be drawn twice.
    if (childrenDrawn) return;
    for (int i = 0; i < obj.childCount(); ++i) DrawTree(*obj.GetChild(i), ctx, mask);
}
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    previous_ = g_engine;
    backend_ = MakeBackend(options_);
    world_ = std::make_unique<World>();
    routines_ = std::make_unique<RoutineScheduler>();
    g_engine = this;
    World::SetCurrent(world_.get());
    RoutineScheduler::SetCurrent(routines_.get());
    Time::Reset();
    // A seed of 0 leaves the random generator as it is.
    if (options_.randomSeed) Random::InitState(options_.randomSeed);
    startTime_ = lastTime_ = backend_->Now();
}

Engine::~Engine() {
    // Another engine may be current by now, and component destructors find their world and
    // scheduler through the current ones.
    World::SetCurrent(world_.get());
    RoutineScheduler::SetCurrent(routines_.get());
    world_.reset();  // components stop their routines while the scheduler still exists
    routines_.reset();
    backend_.reset();
    g_engine = previous_;
    World::SetCurrent(previous_ ? &previous_->world() : nullptr);
    RoutineScheduler::SetCurrent(previous_ ? &previous_->routines() : nullptr);
}

Engine* Engine::current() {
    return g_engine;
}

Renderer& Engine::renderer() {
    return backend_->renderer();
}

void Engine::AddSystem(EngineSystem* s) {
    // Adding a system twice has no effect, so it is stepped once per frame.
    if (std::find(systems_.begin(), systems_.end(), s) == systems_.end()) systems_.push_back(s);
}

void Engine::RemoveSystem(EngineSystem* s) {
    std::erase(systems_, s);
}

void Engine::RunBeforeRender(std::function<void()> fn) {
    beforeRender_.push_back(std::move(fn));
}

bool Engine::Frame() {
    double now = backend_->Now();
    double dt = options_.fixedStep ? options_.fixedDeltaTime : now - lastTime_;
    lastTime_ = now;
    // With a fixed step the total time is the sum of the steps, whatever the clock says: 50 frames
    // of 0.02 make one second.
    Time::Advance(dt, options_.fixedStep ? Time::unscaledTime() + dt : now - startTime_);

    // A quit request still lets this frame finish; the return value reports it.
    if (!backend_->PollEvents(input_)) quit_ = true;
    if (backend_->applicationPaused() != paused_) SetApplicationPaused(backend_->applicationPaused());
    input_.BeginFrame();

    if (AssetPackage* package = AssetPackage::Default()) package->Update();  // finish pending async loads
    // The loop walks a copy because a step may register a system, as AudioSystem::Instance does on
    // first use, and that would invalidate the iteration. The list is copied again after the
    // updates, so a newcomer joins the later steps of the same frame.
    auto systems = systems_;
    for (auto* s : systems) s->PreUpdate();
    world_->RunStart();
    world_->RunUpdate();
    routines_->ResumeFrame(Time::deltaTime(), Time::unscaledDeltaTime(), Time::frameCount());
    world_->RunLateUpdate();
    systems = systems_;
    for (auto* s : systems) s->PostLateUpdate();
    for (auto* s : systems) s->Layout();
    // The queue is moved out first, so a job that queues another one leaves it for the next frame.
    auto jobs = std::move(beforeRender_);
    beforeRender_.clear();
    for (auto& job : jobs) job();

    RenderFrame();
    routines_->ResumeEndOfFrame(Time::frameCount());
    world_->FlushDestroyed();
    world_->ApplyPendingSceneLoad();

    if (!options_.fixedStep) {
        int fps = Application::targetFrameRate();
        if (fps > 0) {
            // At 60 frames per second a frame has about 16.7 ms; if the work took 10 ms, the sleep
            // is about 6.7 ms.
            double wait = 1.0 / fps - (backend_->Now() - now);
            if (wait > 0) backend_->Sleep(wait);
        }
    }
    return !quit_;
}

void Engine::RenderFrame() {
    Renderer& r = renderer();
    r.SetRenderTarget(nullptr);
    r.SetClip(nullptr);
    r.Clear(clearColor);

    std::vector<Camera*> cameras = Camera::allCameras();
    // Lower depths draw first and so end up underneath; cameras of equal depth keep their order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    std::vector<GameObject*> roots = world_->roots();
    for (Camera* cam : cameras) {
        if (!cam->isActiveAndEnabled()) continue;
        r.SetRenderTarget(cam->targetTexture.get());
        if (cam->clearFlags == Camera::ClearFlags::SolidColor) r.Clear(cam->backgroundColor);
        DrawContext ctx;
        ctx.renderer = &r;
        ctx.view = cam->viewMatrix();
        for (GameObject* root : roots) DrawTree(*root, ctx, cam->cullingMask);
        r.SetClip(nullptr);
        r.SetRenderTarget(nullptr);
    }
    auto systems = systems_;
    std::stable_sort(systems.begin(), systems.end(),
                     [](EngineSystem* a, EngineSystem* b) { return a->renderOrder() < b->renderOrder(); });
    // Systems draw after all cameras, on top of them. Resetting the clip after each keeps one
    // system's clip from cutting the next.
    for (auto* s : systems) {
        s->Render(r);
        r.SetClip(nullptr);
    }
    r.Present();
}

void Engine::Run(int maxFrames) {
    // A negative count runs until a frame reports quit; 0 runs none.
    for (int i = 0; maxFrames < 0 || i < maxFrames; ++i)
        if (!Frame()) break;
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    world_->RunApplicationPause(paused);
}

bool Engine::Screenshot(PixelBuffer& out) {
    return backend_->Screenshot(out);
}

bool Engine::SaveScreenshot(const std::string& path, std::string* error) {
    PixelBuffer img;
    if (!Screenshot(img)) {
        if (error) *error = "the backend could not read the frame";
        return false;
    }
    return img.SavePNG(path, error);
}

std::optional<Vector2> Engine::ScreenPositionOf(GameObject& obj) {
    // The first system that knows the object answers; the main camera is the fallback.
    for (auto* s : systems_)
        if (auto p = s->ScreenPositionOf(obj)) return p;
    if (Camera* cam = Camera::main()) {
        Transform* t = obj.transform();
        Vector2 centre = t->isRect() ? t->TransformPoint(t->rect().center()) : t->position().xy();
        return cam->WorldToScreenPoint(centre);
    }
    return std::nullopt;
}

int Screen::width() {
    return size().x;
}
int Screen::height() {
    return size().y;
}
Vector2Int Screen::size() {
    Engine* e = Engine::current();
    return e ? e->backend().ScreenSize() : Vector2Int{1080, 2400};
}

const InputState& Input::state() {
    // Outlives the call, so the returned reference stays valid without an engine.
    static InputState empty;
    Engine* e = Engine::current();
    return e ? e->input() : empty;
}

}  // namespace engine
