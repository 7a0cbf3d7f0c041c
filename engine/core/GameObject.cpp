#include "engine/core/GameObject.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name, bool rect) : Object(std::move(name)), transform_(this, rect) {}

GameObject::~GameObject() {
    // Children first, then components; the world already ran OnDisable/OnDestroy when it freed us.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent, bool rect) {
    World* world = World::current();
    assert(world && "GameObject::Create needs a World (create an Engine first)");
    auto obj = std::unique_ptr<GameObject>(new GameObject(std::move(name), rect));
    GameObject* raw = obj.get();
    if (parent)
        raw->AttachTo(parent->gameObject(), nullptr, -1, std::move(obj));
    else
        raw->AttachTo(nullptr, &world->activeScene(), -1, std::move(obj));
    return raw;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (was != now) PropagateActivation(now);
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->set_name(name());
    components_.push_back(std::move(c));
    World::current()->Register(raw);
    if (activeInHierarchy() && !destroyRequested_) {
        raw->awoken_ = true;
        raw->Awake();
        if (raw->enabled_ && !raw->enableCalled_ && !raw->destroyRequested_ && activeInHierarchy()) {
            raw->enableCalled_ = true;
            raw->OnEnable();
        }
    }
}

void GameObject::ActivateComponents() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyRequested_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->enabled_ && !c->enableCalled_ && activeInHierarchy()) {
            c->enableCalled_ = true;
            c->OnEnable();
        }
    }
}

void GameObject::DeactivateComponents() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // The object's deactivation ends the routines its components host.
        if (auto* s = RoutineScheduler::current()) s->StopAll(c);
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
    }
}

void GameObject::PropagateActivation(bool nowActive) {
    if (nowActive) {
        ActivateComponents();
        for (size_t i = 0; i < children_.size(); ++i)
            if (children_[i]->activeSelf_) children_[i]->PropagateActivation(true);
    } else {
        DeactivateComponents();
        for (size_t i = 0; i < children_.size(); ++i)
            if (children_[i]->activeSelf_) children_[i]->PropagateActivation(false);
    }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::ownerList() {
    if (parent_) return parent_->children_;
    assert(scene_ && "a root object without a scene");
    return scene_->roots_;
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& list = ownerList();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            auto self = std::move(*it);
            list.erase(it);
            parent_ = nullptr;
            scene_ = nullptr;
            return self;
        }
    }
    assert(false && "object not found in its owner");
    return nullptr;
}

void GameObject::AttachTo(GameObject* newParent, Scene* newScene, int index, std::unique_ptr<GameObject> self) {
    parent_ = newParent;
    scene_ = newParent ? nullptr : newScene;
    auto& list = ownerList();
    if (index < 0 || index > static_cast<int>(list.size()))
        list.push_back(std::move(self));
    else
        list.insert(list.begin() + index, std::move(self));
}

void GameObject::Destroy(GameObject* obj) {
    if (!obj || obj->destroyRequested_) return;
    obj->ForEachInTree([](GameObject* o) { o->destroyRequested_ = true; });
    World::current()->QueueDestroy(obj);
}

void GameObject::Destroy(Component* c) {
    if (!c || c->destroyRequested_) return;
    c->destroyRequested_ = true;
    World::current()->QueueDestroy(c);
}

void GameObject::DestroyImmediate(GameObject* obj) {
    if (!obj) return;
    obj->ForEachInTree([](GameObject* o) { o->destroyRequested_ = true; });
    World::current()->QueueDestroy(obj);
    World::current()->FlushDestroyed();
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    if (obj->parent_) {
        Log::Warning("DontDestroyOnLoad works on root objects; keeping the root of \"" + obj->name() + "\"");
        while (obj->parent_) obj = obj->parent_;
    }
    Scene* persistent = &World::current()->persistentScene();
    if (obj->scene_ == persistent) return;
    auto self = obj->DetachFromOwner();
    obj->AttachTo(nullptr, persistent, -1, std::move(self));
}

GameObject* GameObject::Find(std::string_view path) {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (GameObject* r : World::current()->roots()) {
        if (r->name() != rootName || !r->activeInHierarchy() || r->destroyRequested_) continue;
        if (slash == std::string_view::npos) return r;
        if (Transform* t = r->transform_.Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

}  // namespace engine
