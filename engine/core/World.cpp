/*
 * Runs component callbacks and frees objects for the current world. Register gives a component a
 * slot in each list it belongs to, QueueStart makes it wait, and RunStart sets started_, without
 * which RunUpdate and RunLateUpdate skip it. Callbacks may add or remove components while a loop
 * indexes a list, so removal only nulls the slot and CompactLists closes gaps when updating_ is
 * zero. Destruction and scene loads are likewise queued, then carried out by FlushDestroyed and
 * ApplyPendingSceneLoad.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
World* g_world = nullptr;

// Components lie all over memory: the update loops ask for the one a few places ahead (its first two
// cache lines hold what the loop and most callbacks read) while calling this one.
inline void PrefetchAhead(const std::vector<Component*>& items, size_t i, size_t n) {
    constexpr size_t kAhead = 6;
    // With n = 10, i = 3 asks for item 9 and i = 4 returns, as nothing lies that far ahead.
    if (i + kAhead >= n) return;
    if (const Component* c = items[i + kAhead]) {
        __builtin_prefetch(c);
        __builtin_prefetch(reinterpret_cast<const char*>(c) + 64);
    }
}
}  // namespace

// ---- Scene ----

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

// An operation that is already done runs the callback at once, inside this call.
void SceneLoadOperation::OnCompleted(std::function<void()> callback) {
    if (done_)
        callback();
    else
        callbacks_.push_back(std::move(callback));
}

// These functions forward to the current world, so one must have been set with SetCurrent.
void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    World::current()->RegisterScene(name, std::move(builder));
}
bool SceneManager::HasScene(const std::string& name) {
    return World::current()->HasScene(name);
}
std::shared_ptr<SceneLoadOperation> SceneManager::LoadScene(const std::string& name) {
    return World::current()->LoadScene(name);
}
Scene* SceneManager::GetActiveScene() {
    return &World::current()->activeScene();
}
// Loaded and unloaded listeners share one list and one id sequence, so RemoveListener takes either
// kind of id.
int SceneManager::AddSceneLoaded(std::function<void(Scene&)> l) {
    return World::current()->AddSceneListener(true, std::move(l));
}
int SceneManager::AddSceneUnloaded(std::function<void(Scene&)> l) {
    return World::current()->AddSceneListener(false, std::move(l));
}
void SceneManager::RemoveListener(int id) {
    World::current()->RemoveSceneListener(id);
}

// ---- World ----

World::World()
    : active_(std::make_unique<Scene>("Untitled")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    active_->loaded_ = true;
    persistent_->loaded_ = true;
}

World::~World() {
    World* previous = g_world;
    // OnDestroy runs during the teardown, and World::current() must give this world there,
    // whichever one was in use.
    g_world = this;
    // Free every object while the behaviour list still exists.
    for (Scene* s : {active_.get(), persistent_.get()}) {
        while (!s->roots_.empty()) FreeObject(s->roots_.back().get());
    }
    active_.reset();
    persistent_.reset();
    g_world = previous == this ? nullptr : previous;
}

World* World::current() {
    return g_world;
}
void World::SetCurrent(World* world) {
    g_world = world;
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out = active_->GetRootGameObjects();
    auto p = persistent_->GetRootGameObjects();
    out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Stores the component's index in each list it joins, which lets Unregister go straight to the
// entry. One with only kLateUpdate joins kAll and kLateUpdate.
void World::Register(Component* c) {
    const bool in[kListCount] = {true, (c->callbacks_ & Component::kUpdate) != 0,
                                 (c->callbacks_ & Component::kLateUpdate) != 0};
    for (int l = 0; l < kListCount; ++l) {
        if (!in[l]) continue;
        auto& items = lists_[static_cast<size_t>(l)].items;
        c->listSlot_[static_cast<size_t>(l)] = static_cast<int>(items.size());
        items.push_back(c);
    }
}

void World::Unregister(Component* c) {
    // A slot that does not hold `c` belongs to another world's list: leave this one alone.
    for (int l = 0; l < kListCount; ++l) {
        int& slot = c->listSlot_[static_cast<size_t>(l)];
        BehaviourList& list = lists_[static_cast<size_t>(l)];
        const size_t at = static_cast<size_t>(slot);
        if (slot >= 0 && at < list.items.size() && list.items[at] == c) {
            // Erasing would shift the entries behind it, spoiling their listSlot_ values and the
            // index of a running loop.
            list.items[at] = nullptr;
            ++list.removed;
        }
        slot = -1;
    }
    if (c->pendingSlot_ >= 0) {
        // pendingSlot_ is an index into one of two lists; pendingStarting_ tells which.
        auto& waiting = c->pendingStarting_ ? starting_ : pending_;
        const size_t at = static_cast<size_t>(c->pendingSlot_);
        if (at < waiting.size() && waiting[at].component == c) waiting[at].component = nullptr;
        c->pendingSlot_ = -1;
    }
    CompactLists();
}

void World::CompactLists() {
    if (updating_ != 0) return;
    for (int l = 0; l < kListCount; ++l) {
        BehaviourList& list = lists_[static_cast<size_t>(l)];
        // Needs more than 64 gaps that also fill more than half the list: 65 gaps in 129 entries
        // are closed, 65 in 130 are not.
        if (list.removed <= 64 || list.removed * 2 <= list.items.size()) continue;
        size_t live = 0;
        for (Component* c : list.items) {
            if (!c) continue;
            c->listSlot_[static_cast<size_t>(l)] = static_cast<int>(live);
            // live never passes the read position, so compacting in place overwrites no unread
            // entry and keeps registration order.
            list.items[live++] = c;
        }
        list.items.resize(live);
        list.removed = 0;
        // Only pending_ needs new slots: starting_ is empty whenever this point is reached, since
        // RunStart holds updating_ above zero while working through it.
        if (l == kAll)
            for (Waiting& w : pending_)
                if (w.component) w.slot = w.component->listSlot_[kAll];
    }
}

void World::QueueStart(Component* c) {
    // Started, already waiting or not registered: nothing to queue. This keeps a component from
    // waiting twice.
    if (c->started_ || c->pendingSlot_ >= 0 || c->listSlot_[kAll] < 0) return;
    const int slot = c->listSlot_[kAll];
    // With slot 5 starting and startLimit_ at 20, slot 12 joins the running pass, while slots 3
    // and 20 go to pending_ for the next one.
    if (startRunning_ && slot > startSlot_ && slot < startLimit_) {
        // Enabled by a component starting before it: the running pass still reaches it.
        size_t pos = startAt_ + 1;
        while (pos < starting_.size() && starting_[pos].slot < slot) ++pos;
        starting_.insert(starting_.begin() + static_cast<std::ptrdiff_t>(pos), {slot, c});
        c->pendingStarting_ = true;
        // The insertion moved the entries from pos on, so their pendingSlot_ is renewed; the new
        // entry gets its own here too.
        for (size_t i = pos; i < starting_.size(); ++i)
            if (Component* o = starting_[i].component) o->pendingSlot_ = static_cast<int>(i);
        return;
    }
    c->pendingSlot_ = static_cast<int>(pending_.size());
    c->pendingStarting_ = false;
    pending_.push_back({slot, c});
}

void World::RunStart() {
    CompactLists();  // removals during the last frame's updates may have left many gaps
    // The components waiting to start, in registration order, as a pass over all components would
    // meet them; those registered from here on wait for the next frame. They were queued mostly in
    // that order already.
    starting_.clear();
    for (const Waiting& w : pending_)
        if (w.component) starting_.push_back(w);
    pending_.clear();
    auto earlier = [](const Waiting& a, const Waiting& b) { return a.slot < b.slot; };
    if (!std::is_sorted(starting_.begin(), starting_.end(), earlier))
        std::sort(starting_.begin(), starting_.end(), earlier);
    // The indexes must point into starting_ before the first Start runs, because a callback may
    // unregister a component that is still waiting.
    for (size_t i = 0; i < starting_.size(); ++i) {
        starting_[i].component->pendingSlot_ = static_cast<int>(i);
        starting_[i].component->pendingStarting_ = true;
    }
    ++updating_;
    startRunning_ = true;
    startLimit_ = static_cast<int>(lists_[kAll].items.size());
    // The size is read again on each turn, as QueueStart can insert into starting_ during a Start.
    for (startAt_ = 0; startAt_ < starting_.size(); ++startAt_) {
        Component* c = starting_[startAt_].component;
        if (!c) continue;
        // Taken off the waiting list before its Start, so Unregister has no entry to clear if the
        // component goes away during the call.
        c->pendingSlot_ = -1;
        starting_[startAt_].component = nullptr;
        startSlot_ = starting_[startAt_].slot;
        // Disabled again (or destroyed) before its turn: it waits for its next enabling.
        if (c->started_ || !c->enableCalled_ || c->destroyRequested_) continue;
        // Set before the call, so being enabled again inside its own Start does not queue it
        // again. Components without kStart are marked too, or the update steps would skip them.
        c->started_ = true;
        if (c->callbacks_ & Component::kStart) Guarded("Start", *c, [c] { c->Start(); });
    }
    startRunning_ = false;
    startSlot_ = -1;
    starting_.clear();
    --updating_;
}

void World::RunUpdate() {
    ++updating_;
    const auto& items = lists_[kUpdate].items;
    // The count is fixed up front: components registered by an Update land past n and are not
    // reached in this pass.
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i) {
        PrefetchAhead(items, i, n);
        Component* c = items[i];
        // A component enabled for the first time during this pass still has started_ false and
        // waits for RunStart.
        if (c && c->started_ && c->enableCalled_ && !c->destroyRequested_)
            Guarded("Update", *c, [c] { c->Update(); });
    }
    --updating_;
}

void World::RunLateUpdate() {
    ++updating_;
    const auto& items = lists_[kLateUpdate].items;
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i) {
        PrefetchAhead(items, i, n);
        Component* c = items[i];
        if (c && c->started_ && c->enableCalled_ && !c->destroyRequested_)
            Guarded("LateUpdate", *c, [c] { c->LateUpdate(); });
    }
    --updating_;
}

void World::RunApplicationPause(bool paused) {
    ++updating_;
    const auto& items = lists_[kAll].items;
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = items[i];
        // Tests awoken_ rather than enableCalled_, so disabled components and those not yet
        // started hear about the pause as well.
        if (c && c->awoken_ && !c->destroyRequested_)
            Guarded("OnApplicationPause", *c, [c, paused] { c->OnApplicationPause(paused); });
    }
    --updating_;
}

void World::QueueDestroy(GameObject* obj) {
    destroyQueue_.push_back(obj);
}
void World::QueueDestroy(Component* c) {
    destroyComponents_.push_back(c);
}

void World::FreeObject(GameObject* obj) {
    // Disable what is enabled, then OnDestroy for everything that woke, children before parents.
    if (obj->activeInHierarchy()) obj->PropagateActivation(false);
    auto destroyComponents = [](GameObject* o) {
        for (auto& c : o->components_)
            if (c->awoken_) {
                // Cleared before the call, so OnDestroy cannot run twice for the same component.
                c->awoken_ = false;
                c->OnDestroy();
            }
    };
    if (obj->childCount_ == 0) {
        destroyComponents(obj);  // most freed objects are leaves: no list of the subtree to make
    } else {
        std::vector<GameObject*> order;
        obj->ForEachInTree([&](GameObject* o) { order.push_back(o); });
        for (auto it = order.rbegin(); it != order.rend(); ++it) destroyComponents(*it);
    }
    // Taking the object from its owner is also what shrinks roots_, which the loops that free
    // whole scenes need in order to end.
    auto self = obj->DetachFromOwner();
    self.reset();
}

void World::FlushDestroyed() {
    // Components go before objects: the queue holds raw pointers, and freeing an object frees the
    // components it owns.
    if (!destroyComponents_.empty()) {
        // A component queued by these callbacks lands in the emptied member and waits for the next
        // flush.
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (Component* c : comps) {
            GameObject* go = c->gameObject_;
            if (!go) continue;
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
            if (c->awoken_) {
                c->awoken_ = false;
                c->OnDestroy();
            }
            go->RemoveComponent(c);
        }
    }
    // Repeats until nothing is queued, so objects destroyed from an OnDestroy are freed in this
    // same flush.
    while (!destroyQueue_.empty()) {
        // Through a Ref, an object already freed in this batch reads as null and is skipped, such
        // as a child queued along with its parent.
        std::vector<Ref<GameObject>> queue(destroyQueue_.begin(), destroyQueue_.end());
        destroyQueue_.clear();
        // Freeing reads every object and its components: those a few places ahead are asked for
        // meanwhile (the objects first, their components once the objects have arrived).
        const size_t n = queue.size();
        for (size_t i = 0; i < n; ++i) {
            // At i = 2 this asks for object 6, and the next block for the components of object 4,
            // itself asked for at i = 0.
            if (i + 4 < n)
                if (const GameObject* o = queue[i + 4].get())
                    for (int line = 1; line < 4; ++line)
                        __builtin_prefetch(reinterpret_cast<const char*>(o) + 64 * line);
            if (i + 2 < n)
                if (const GameObject* o = queue[i + 2].get())
                    for (size_t k = 0; k < o->components_.size() && k < 3; ++k) {
                        __builtin_prefetch(o->components_[k].get());
                        __builtin_prefetch(reinterpret_cast<const char*>(o->components_[k].get()) + 64);
                    }
            if (GameObject* o = queue[i].get()) FreeObject(o);
        }
    }
}

// ---- Scenes ----

void World::RegisterScene(const std::string& name, SceneManager::Builder builder) {
    builders_[name] = std::move(builder);
}

std::shared_ptr<SceneLoadOperation> World::LoadScene(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    // An unknown name leaves any pending load alone and returns a finished operation, so its
    // OnCompleted callbacks run at once.
    if (!HasScene(name)) {
        Log::Error("LoadScene: no scene named \"" + name + "\" is registered");
        op->done_ = true;
        return op;
    }
    // Only noted here; ApplyPendingSceneLoad does the swap. Another call before then replaces both
    // fields, so the last request wins.
    pendingScene_ = name;
    pendingOp_ = op;
    return op;
}

int World::AddSceneListener(bool loaded, std::function<void(Scene&)> fn) {
    int id = nextListenerId_++;
    sceneListeners_.push_back({id, loaded, std::move(fn)});
    return id;
}

void World::RemoveSceneListener(int id) {
    std::erase_if(sceneListeners_, [id](const Listener& l) { return l.id == id; });
}

void World::ApplyPendingSceneLoad() {
    if (pendingScene_.empty()) return;
    // The request is taken out first, so a LoadScene made by a callback, listener or builder below
    // stays queued for the next call.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    auto op = std::move(pendingOp_);

    // Unload: destroy the active scene's objects (persistent ones stay).
    std::unique_ptr<Scene> old = std::move(active_);
    // activeScene() dereferences active_, so the new scene must be in place before the old
    // objects' OnDestroy runs.
    active_ = std::make_unique<Scene>(name);
    while (!old->roots_.empty()) FreeObject(old->roots_.back().get());
    old->loaded_ = false;
    // Walks a copy, since a listener may add or remove listeners. The second copy below picks up
    // such changes.
    auto listeners = sceneListeners_;
    for (auto& l : listeners)
        if (!l.loaded) l.fn(*old);

    // Load: build the new scene; its objects become roots of the new active scene.
    builders_[name](*active_);
    active_->loaded_ = true;
    listeners = sceneListeners_;
    for (auto& l : listeners)
        if (l.loaded) l.fn(*active_);
    if (op) {
        // Set before the callbacks run: an OnCompleted made inside one then runs at once instead
        // of joining a list already taken.
        op->done_ = true;
        auto callbacks = std::move(op->callbacks_);
        for (auto& cb : callbacks) cb();
    }
}

}  // namespace engine
