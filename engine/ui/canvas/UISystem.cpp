/*
 * Keeps one UI system per engine alive by counting its users, and runs the layout and drawing
 * steps for the canvases and controllers registered with it. Dirty layout roots gather in a queue,
 * either marked explicitly or found by Layout when a controller's hash has changed. Layout then
 * empties the queue and stores fresh hashes for the next frame. Render goes through the sorted
 * root canvases and draws each one.
 */
#include "engine/ui/canvas/UISystem.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/EventSystem.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine::ui {
namespace {

struct Instances {
    std::vector<std::unique_ptr<UISystem>> live;
    // Systems whose last user left. They were removed from their engine at once but are freed only
    // in a later frame: the engine may still be walking a copy of its system list that holds them.
    struct Retired {
        std::unique_ptr<UISystem> system;
        uint64_t frame;
    };
    std::vector<Retired> retired;
};

// The function-local static is built on first use, so callers need no start-up order.
Instances& All() {
    static Instances instances;
    return instances;
}

// Systems retired in the current frame stay, because the engine may still hold them in the list it
// is walking.
void FreeRetired() {
    auto& r = All().retired;
    std::erase_if(r, [](const Instances::Retired& x) { return x.frame != Time::frameCount(); });
}

// Position of an object in the whole object tree: scene roots in World::roots() order, then sibling
// indices down to the object. Comparing these keys compares depth-first tree order.
std::vector<int> TreeKey(GameObject* obj, const std::vector<GameObject*>& roots) {
    // The key is collected from the object upwards and then reversed. The third child of the first
    // child of the second root gets {1, 0, 2}. A parent's key is a prefix of its children's keys,
    // so it sorts before them.
    std::vector<int> key;
    GameObject* o = obj;
    while (o->parent()) {
        key.push_back(o->transform()->GetSiblingIndex());
        o = o->parent();
    }
    // A root that is not in the list gets roots.size() as its index and sorts after the listed
    // ones.
    auto it = std::find(roots.begin(), roots.end(), o);
    key.push_back(static_cast<int>(it - roots.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

void Mix(uint64_t& h, uint64_t v) {
    // The running hash feeds into each step, so the same values in another order give another
    // result.
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}
void MixFloat(uint64_t& h, float f) {
    // Hashes the exact bits, so even the smallest change of a size counts.
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    Mix(h, bits);
}

int Depth(GameObject* o) {
    int d = 0;
    for (; o->parent(); o = o->parent()) ++d;
    return d;
}

}  // namespace

UISystem::UISystem(Engine& engine) : engine_(&engine) {
    events_ = std::make_unique<EventSystem>(*this);
    engine.AddSystem(this);
}

UISystem::~UISystem() {
    events_.reset();
    // Release has already removed a retired system from the engine; the flag prevents a second
    // removal.
    if (registered_) engine_->RemoveSystem(this);
}

UISystem* UISystem::current() {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    for (auto& s : All().live)
        if (s->engine_ == e) return s.get();
    return nullptr;
}

UISystem* UISystem::Acquire() {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    UISystem* s = current();
    if (!s) {
        // Retired systems are freed here, when a new one is about to be made. One released and
        // acquired again within a frame is therefore replaced, not revived, as current() looks
        // only at the live list.
        FreeRetired();
        All().live.push_back(std::unique_ptr<UISystem>(new UISystem(*e)));
        s = All().live.back().get();
    }
    ++s->users_;
    return s;
}

void UISystem::Release() {
    if (--users_ > 0) return;
    users_ = 0;
    events_->Unregister();
    engine_->RemoveSystem(this);
    registered_ = false;
    auto& live = All().live;
    for (auto it = live.begin(); it != live.end(); ++it)
        if (it->get() == this) {
            // Ownership moves to the retired list before the emptied slot is erased, so this
            // object outlives the method that is running on it.
            All().retired.push_back({std::move(*it), Time::frameCount()});
            live.erase(it);
            break;
        }
}

// ---- Canvases ----

void UISystem::AddCanvas(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UISystem::RemoveCanvas(Canvas* c) {
    std::erase(canvases_, c);
}

std::vector<Canvas*> UISystem::RootCanvasesInDrawOrder() const {
    std::vector<GameObject*> roots =
        World::current() ? World::current()->roots() : std::vector<GameObject*>{};
    struct Item {
        Canvas* canvas;
        int overlay;
        float depth;
        int order;
        std::vector<int> key;
    };
    std::vector<Item> items;
    for (Canvas* c : canvases_) {
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        Camera* cam = c->eventCamera();
        // Sort fields in order of weight: overlay canvases come after the others, then camera
        // depth (0 without a camera), then sorting order, with tree position breaking ties.
        items.push_back({c, c->drawsAsOverlay() ? 1 : 0, cam ? cam->depth : 0.f, c->sortingOrder(),
                         TreeKey(c->gameObject(), roots)});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::tie(a.overlay, a.depth, a.order, a.key) < std::tie(b.overlay, b.depth, b.order, b.key);
    });
    std::vector<Canvas*> out;
    out.reserve(items.size());
    for (auto& i : items) out.push_back(i.canvas);
    return out;
}

void UISystem::PlaceCanvases() {
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled()) c->UpdatePlacement();
}

// ---- Layout ----

UISystem* UISystem::JoinLayout(Component* controller) {
    UISystem* system = Acquire();
    if (system) system->AddLayoutController(controller);
    return system;
}

void UISystem::LeaveLayout(UISystem*& system, Component* controller) {
    if (!system) return;
    system->RemoveLayoutController(controller);
    system->Release();
    system = nullptr;
}

void UISystem::AddLayoutController(Component* c) {
    for (auto& x : controllers_)
        if (x.component == c) return;
    // The zero signature is a placeholder that the first Layout with the controller active
    // compares with a real hash, which normally differs and so marks it.
    controllers_.push_back({c, 0});
}

void UISystem::RemoveLayoutController(Component* c) {
    std::erase_if(controllers_, [c](const Controller& x) { return x.component == c; });
}

void UISystem::MarkLayoutRootForRebuild(GameObject* root) {
    // Marks made during a rebuild are dropped, so size changes made by the rebuild itself don't
    // queue more work.
    if (!root || rebuilding_) return;
    for (auto& r : dirtyRoots_)
        if (r.get() == root) return;
    dirtyRoots_.emplace_back(root);
}

uint64_t UISystem::LayoutSignature(const Component& controller) {
    uint64_t h = 1469598103934665603ull;
    const Transform* t = controller.transform();
    Rect r = t->rect();
    MixFloat(h, r.width);
    MixFloat(h, r.height);
    if (dynamic_cast<const LayoutGroup*>(&controller)) {
        // A group depends on which children take part and on their own sizes and scales.
        GameObject* go = controller.gameObject();
        Mix(h, static_cast<uint64_t>(go->childCount()));
        for (int i = 0; i < go->childCount(); ++i) {
            GameObject* child = go->GetChild(i);
            // The child's address goes in as well as its state, so swapping or reordering children
            // of equal size still changes the hash.
            Mix(h, reinterpret_cast<uintptr_t>(child));
            Mix(h, child->activeSelf() ? 1 : 2);
            const Transform* ct = child->transform();
            MixFloat(h, ct->sizeDelta().x);
            MixFloat(h, ct->sizeDelta().y);
            MixFloat(h, ct->localScale().x);
            MixFloat(h, ct->localScale().y);
            auto* le = child->GetComponent<LayoutElement>();
            Mix(h, le && le->enabled() && le->ignoreLayout() ? 3 : 4);
        }
    } else {
        MixFloat(h, t->sizeDelta().x);
        MixFloat(h, t->sizeDelta().y);
    }
    return h;
}

void UISystem::ResolveLayout() {
    if (dirtyRoots_.empty()) return;
    std::vector<GameObject*> roots;
    // The queue holds Refs because an object may be destroyed between its mark and this step;
    // destroyed and inactive roots are dropped here.
    for (auto& r : dirtyRoots_)
        if (GameObject* o = r.get(); o && !o->destroyed() && o->activeInHierarchy()) roots.push_back(o);
    dirtyRoots_.clear();
    // Outer roots first; a root inside another one is rebuilt with it.
    std::sort(roots.begin(), roots.end(), [](GameObject* a, GameObject* b) { return Depth(a) < Depth(b); });
    std::vector<GameObject*> done;
    rebuilding_ = true;
    for (GameObject* r : roots) {
        bool covered = false;
        // Sorting by depth guarantees that an enclosing root is already in done. With a panel and
        // a list inside it both queued, only the panel is rebuilt.
        for (GameObject* d : done)
            if (r->transform()->IsChildOf(d->transform())) covered = true;
        if (covered) continue;
        LayoutRebuilder::Rebuild(r->transform());
        done.push_back(r);
    }
    rebuilding_ = false;
}

// Canvases are placed first because the rects hashed and laid out below can depend on their size.
void UISystem::Layout() {
    PlaceCanvases();
    // Notice groups whose children changed since the last frame (added, removed, shown, hidden,
    // resized) or whose own rect changed size; explicit marks come from setters and graphics.
    for (auto& c : controllers_) {
        if (!c.component->isActiveAndEnabled()) continue;
        uint64_t sig = LayoutSignature(*c.component);
        if (sig != c.signature) LayoutRebuilder::MarkLayoutForRebuild(c.component->transform());
    }
    ResolveLayout();
    // Hashes are taken again after the rebuild, which may itself resize children. Keeping the
    // earlier ones would make the layout's own results look like a change in the next frame and
    // rebuild it again.
    for (auto& c : controllers_)
        if (c.component->isActiveAndEnabled()) c.signature = LayoutSignature(*c.component);
}

void UISystem::Render(Renderer& renderer) {
    for (Canvas* c : RootCanvasesInDrawOrder()) {
        c->UpdatePlacement();  // cameras may have moved after the layout step
        c->DrawCanvas(renderer);
        // Drops any clip left by this canvas so that it can't cut off the next one or later
        // drawing.
        renderer.SetClip(nullptr);
    }
}

std::optional<Vector2> UISystem::ScreenPositionOf(GameObject& obj) {
    Canvas* canvas = nullptr;
    for (GameObject* o = &obj; o; o = o->parent()) {
        Canvas* c = o->GetComponent<Canvas>();
        // The walk goes on to the top and overwrites the result, so the outermost enabled canvas
        // wins.
        if (c && c->enabled()) canvas = c;
    }
    if (!canvas || !obj.transform()->isRect()) return std::nullopt;
    canvas->UpdatePlacement();
    Transform* t = obj.transform();
    Vector2 world = t->TransformPoint(t->rect().center());
    return canvas->WorldToScreenPoint(world);
}

}  // namespace engine::ui
