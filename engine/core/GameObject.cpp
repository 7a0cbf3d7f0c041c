/*
 * Builds and changes the object tree, and runs component callbacks as activity changes. An object
 * travels between owners as a unique_ptr: DetachFromOwner takes it out of its parent's or scene's
 * list, then AttachTo puts it into the next one. Attach and PropagateActivation share the awoken_
 * and enableCalled_ flags, so that Awake runs once and OnEnable pairs with OnDisable. An edit of
 * children_ must keep siblingSlot_, childBegin_, childHoles_ and childCount_ in step, since
 * lookups and removal index straight into the list.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <string>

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

// Recomputes the roles from the components left instead of clearing the removed one's bits, which
// another may share: with roles 1 and 3, removing the second must leave 1.
void GameObject::RemoveComponent(Component* c) {
    std::erase_if(components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    uint8_t roles = 0;
    for (const auto& left : components_) roles = static_cast<uint8_t>(roles | left->drawRoles_);
    drawRoles_ = roles;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

// Compares activity in the hierarchy before and after, so under an inactive ancestor only the flag
// changes and no callback runs; those come when the ancestor is activated.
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
    if (components_.empty()) components_.reserve(4);  // one allocation for the usual few components
    components_.push_back(std::move(c));
    drawRoles_ = static_cast<uint8_t>(drawRoles_ | raw->drawRoles_);
    World::current()->Register(raw);
    if (activeInHierarchy() && !destroyRequested_) {
        raw->awoken_ = true;
        raw->Awake();
        // Awake may have disabled or destroyed the component, deactivated the object or already
        // led to OnEnable, so all of it is checked again. The flag is set before OnEnable so that
        // a nested activation doesn't call it twice.
        if (raw->enabled_ && !raw->enableCalled_ && !raw->destroyRequested_ && activeInHierarchy()) {
            raw->enableCalled_ = true;
            if (!raw->started_) World::current()->QueueStart(raw);
            raw->OnEnable();
        }
    }
}

void GameObject::ActivateComponents() {
    // Indexes and rereads the size each pass, because a callback may add components and reallocate
    // the vector. The flags keep one that Attach has already handled from being called again.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyRequested_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->enabled_ && !c->enableCalled_ && activeInHierarchy()) {
            c->enableCalled_ = true;
            if (!c->started_)
                if (World* w = World::current()) w->QueueStart(c);
            c->OnEnable();
        }
    }
}

void GameObject::DeactivateComponents() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // The object's deactivation ends the routines its components host.
        if (c->hostsRoutines_)
            if (auto* s = RoutineScheduler::current()) s->StopAll(c);
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
    }
}

void GameObject::PropagateActivation(bool nowActive) {
    if (nowActive)
        ActivateComponents();
    else
        DeactivateComponents();
    // Components' callbacks may look children up by position; the walk keeps the slots in place.
    ChildWalk walk(*this);
    // A child switched off by itself is inactive before and after, so its subtree is skipped.
    for (size_t i = static_cast<size_t>(childBegin_); i < children_.size(); ++i)
        if (GameObject* c = children_[i].get(); c && c->activeSelf_) c->PropagateActivation(nowActive);
}

// ---- The child list ----

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount_)
        throw std::out_of_range("GameObject::GetChild: index " + std::to_string(index) +
                                " out of range on \"" + name() + "\"");
    CloseChildHoles();
    if (childHoles_ == 0) return children_[static_cast<size_t>(childBegin_ + index)].get();
    // During a walk the holes stay, so occupied slots are counted: for A, empty, B and index 1, A
    // lowers index to 0 and B is returned.
    for (size_t i = static_cast<size_t>(childBegin_); i < children_.size(); ++i)
        if (children_[i] && index-- == 0) return children_[i].get();
    return nullptr;
}

// Packs the children to the front and renumbers them: empty, A, empty, B with childBegin_ 1
// becomes A, B in slots 0 and 1. It can be const because the order and number of children don't
// change.
void GameObject::CloseChildHoles(bool evenDuringWalk) const {
    if ((childHoles_ == 0 && childBegin_ == 0) || (childWalks_ > 0 && !evenDuringWalk)) return;
    size_t live = 0;
    for (size_t i = static_cast<size_t>(childBegin_); i < children_.size(); ++i) {
        if (!children_[i]) continue;
        children_[i]->siblingSlot_ = static_cast<int>(live);
        if (i != live) children_[live] = std::move(children_[i]);
        ++live;
    }
    children_.resize(live);
    childBegin_ = 0;
    childHoles_ = 0;
}

void GameObject::AppendChild(std::unique_ptr<GameObject> child) {
    // Children leaving from the front leave empty slots before childBegin_; reclaim them once they
    // are half the list (the holes after it are bounded when they are made).
    if (childBegin_ > 16 && static_cast<size_t>(childBegin_) * 2 > children_.size()) CloseChildHoles();
    child->siblingSlot_ = static_cast<int>(children_.size());
    children_.push_back(std::move(child));
    ++childCount_;
}

void GameObject::InsertChild(int index, std::unique_ptr<GameObject> child) {
    // With the holes closed, a sibling index equals a slot, which the insertion and renumbering
    // rely on, so this is done even during a walk.
    CloseChildHoles(true);
    const size_t at = static_cast<size_t>(std::clamp(index, 0, childCount_));
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), std::move(child));
    for (size_t i = at; i < children_.size(); ++i) children_[i]->siblingSlot_ = static_cast<int>(i);
    ++childCount_;
}

// Hands ownership to the caller. While children remain, the slots at childBegin_ and at the end
// are occupied, which is what stops the trimming loops; the last child leaving is therefore
// handled first. Removing A from A, empty, B, C moves childBegin_ to 1, then to 2, and takes
// childHoles_ from 1 to 0.
std::unique_ptr<GameObject> GameObject::RemoveChild(GameObject* child) {
    const size_t slot = static_cast<size_t>(child->siblingSlot_);
    assert(slot < children_.size() && children_[slot].get() == child && "child not found in its parent");
    std::unique_ptr<GameObject> self = std::move(children_[slot]);
    child->siblingSlot_ = -1;
    --childCount_;
    if (childCount_ == 0) {
        children_.clear();
        childBegin_ = 0;
        childHoles_ = 0;
    } else if (slot + 1 == children_.size()) {
        children_.pop_back();
        while (!children_.back()) {
            children_.pop_back();
            --childHoles_;
        }
    } else if (slot == static_cast<size_t>(childBegin_)) {
        ++childBegin_;
        while (!children_[static_cast<size_t>(childBegin_)]) {
            ++childBegin_;
            --childHoles_;
        }
    } else {
        ++childHoles_;
    }
    // Holes are closed when a position is asked for; children that only come and go (nobody asks)
    // would leave them piling up, so they are also closed once they outnumber the children.
    if (childHoles_ > 16 && childHoles_ > childCount_) CloseChildHoles();
    return self;
}

int GameObject::SiblingIndex() const {
    if (parent_) {
        parent_->CloseChildHoles();
        // Leading empty slots aren't counted in childHoles_, so they are subtracted here: slot 5
        // with childBegin_ 2 is index 3.
        if (parent_->childHoles_ == 0) return siblingSlot_ - parent_->childBegin_;
        int index = 0;
        for (int i = parent_->childBegin_; i < siblingSlot_; ++i)
            if (parent_->children_[static_cast<size_t>(i)]) ++index;
        return index;
    }
    if (!scene_) return 0;
    const auto& roots = scene_->roots_;
    for (size_t i = roots.size(); i-- > 0;)
        if (roots[i].get() == this) return static_cast<int>(i);
    return 0;
}

int GameObject::SiblingCount() const {
    if (parent_) return parent_->childCount_;
    return scene_ ? static_cast<int>(scene_->roots_.size()) : 1;
}

void GameObject::MoveToSiblingIndex(int index) {
    const int last = SiblingCount() - 1;
    index = std::clamp(index, 0, std::max(last, 0));
    if (parent_) {
        GameObject* p = parent_;
        p->CloseChildHoles(true);
        const int from = siblingSlot_;
        if (index == from) return;
        auto& list = p->children_;
        // Rotating shifts only the stretch between the two places: moving A to 2 in A, B, C, D
        // gives B, C, A, D, and only slots 0 to 2 need new numbers.
        if (index < from)
            std::rotate(list.begin() + index, list.begin() + from, list.begin() + from + 1);
        else
            std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + index + 1);
        for (int i = std::min(from, index); i <= std::max(from, index); ++i)
            list[static_cast<size_t>(i)]->siblingSlot_ = i;
        return;
    }
    if (!scene_) return;
    auto& list = scene_->roots_;
    const int from = SiblingIndex();
    if (index == from) return;
    auto self = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    // index is the final place, so it needs no correction after the erase: A moved to 2 in A, B, C
    // leaves B, C and goes in at the end.
    list.insert(list.begin() + index, std::move(self));
}

// Leaves the object without parent or scene; the returned pointer is its only owner, so dropping
// it frees the object.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    if (parent_) {
        auto self = parent_->RemoveChild(this);
        parent_ = nullptr;
        return self;
    }
    assert(scene_ && "a root object without a scene");
    auto& list = scene_->roots_;
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i].get() == this) {
            auto self = std::move(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            scene_ = nullptr;
            return self;
        }
    }
    assert(false && "object not found in its owner");
    return nullptr;
}

// Expects an object already taken from its old owner. A child's scene_ is null, as scene() climbs
// to the root; without a parent, newScene must be given. An index out of range, such as -1,
// appends. No activation callbacks run here.
void GameObject::AttachTo(GameObject* newParent, Scene* newScene, int index,
                          std::unique_ptr<GameObject> self) {
    parent_ = newParent;
    scene_ = newParent ? nullptr : newScene;
    if (newParent) {
        if (index < 0 || index >= newParent->childCount_)
            newParent->AppendChild(std::move(self));
        else
            newParent->InsertChild(index, std::move(self));
        return;
    }
    auto& list = scene_->roots_;
    if (index < 0 || index > static_cast<int>(list.size()))
        list.push_back(std::move(self));
    else
        list.insert(list.begin() + index, std::move(self));
}

void GameObject::Destroy(GameObject* obj) {
    if (!obj || obj->destroyRequested_) return;
    // The whole subtree is marked at once, yet only its top is queued, since freeing it frees the
    // children it owns.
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
    // Detaching comes first because it finds the old list through scene_, which AttachTo
    // overwrites.
    auto self = obj->DetachFromOwner();
    obj->AttachTo(nullptr, persistent, -1, std::move(self));
}

GameObject* GameObject::Find(std::string_view path) {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (GameObject* r : World::current()->roots()) {
        if (r->name() != rootName || !r->activeInHierarchy() || r->destroyRequested_) continue;
        if (slash == std::string_view::npos) return r;
        // For "Canvas/Panel/Button" the root is "Canvas" and "Panel/Button" is looked up below it;
        // when that fails, the next root of the same name is tried. Only the root's activity is
        // checked here.
        if (Transform* t = r->transform_.Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

}  // namespace engine
