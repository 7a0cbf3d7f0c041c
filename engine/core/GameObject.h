// A named object in the object tree: active flag, layer, transform, components and children.
//
// A GameObject is owned by its parent or, at the top, by its scene (or by the persistent set kept
// across scene loads). Create makes one in the active scene; Destroy marks it and the world frees it
// at the end of the frame, never during one. Components are added and found by type at run time.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
  public:
    // Creates an object in the active scene, optionally under a parent. `rect` makes its transform a
    // rect transform (every UI object has one).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr,
                              bool rect = false);
    static GameObject* CreateUI(std::string name, Transform* parent = nullptr) {
        return Create(std::move(name), parent, true);
    }
    ~GameObject() override;

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    RectTransform* rectTransform() { return &transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    int layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }
    Scene* scene() const;
    bool destroyed() const { return destroyRequested_; }

    // ---- Components ----
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        c->callbacks_ = CallbacksOf<T>();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) out.push_back(t);
    }
    // This object first, then its descendants depth-first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The draw roles of the components it holds (Component::DrawRole bits, destroyed ones included
    // until they are freed), so a draw walk passes objects with nothing to draw without looking.
    uint8_t drawRoles() const { return drawRoles_; }

    // ---- Children (also reachable through transform()) ----
    int childCount() const { return childCount_; }
    // The child at `index` in sibling order; throws std::out_of_range outside 0..childCount()-1.
    GameObject* GetChild(int index) const;
    GameObject* parent() const { return parent_; }

    // ---- Lifetime ----
    // Marks an object (with its children) or a component for removal at the end of the frame.
    static void Destroy(GameObject* obj);
    static void Destroy(Component* component);
    // Removes at once; only for code outside the frame's update (loading, tests).
    static void DestroyImmediate(GameObject* obj);
    // Keeps a root object alive across scene loads (moves it into the persistent set).
    static void DontDestroyOnLoad(GameObject* obj);
    // Finds an active root object by name, or an object by "Root/Child" path.
    static GameObject* Find(std::string_view path);

    // Calls visitor(obj) on this object and every descendant, depth-first in sibling order.
    template <class F>
    void ForEachInTree(F&& visitor) {
        visitor(this);
        ChildWalk walk(*this);
        for (size_t i = static_cast<size_t>(childBegin_); i < children_.size(); ++i)
            if (GameObject* c = children_[i].get()) c->ForEachInTree(visitor);
    }

  private:
    friend class Transform;
    friend class Scene;
    friend class World;
    GameObject(std::string name, bool rect);

    // Whether T has its own Start, Update and LateUpdate: a member found in Component itself is not
    // T's own. One that cannot be named from here (not public) counts as T's own.
    template <class T, class = void>
    struct OwnsStart : std::true_type {};
    template <class T>
    struct OwnsStart<T, std::enable_if_t<std::is_same_v<decltype(&T::Start), void (Component::*)()>>>
        : std::false_type {};
    template <class T, class = void>
    struct OwnsUpdate : std::true_type {};
    template <class T>
    struct OwnsUpdate<T, std::enable_if_t<std::is_same_v<decltype(&T::Update), void (Component::*)()>>>
        : std::false_type {};
    template <class T, class = void>
    struct OwnsLateUpdate : std::true_type {};
    template <class T>
    struct OwnsLateUpdate<T,
                          std::enable_if_t<std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>>>
        : std::false_type {};
    template <class T>
    static constexpr uint8_t CallbacksOf() {
        return static_cast<uint8_t>((OwnsStart<T>::value ? Component::kStart : 0) |
                                    (OwnsUpdate<T>::value ? Component::kUpdate : 0) |
                                    (OwnsLateUpdate<T>::value ? Component::kLateUpdate : 0));
    }

    void Attach(std::unique_ptr<Component> c);
    // Frees a destroyed component (the world does this at the end of the frame).
    void RemoveComponent(Component* c);
    // Runs Awake/OnEnable or OnDisable for this subtree after its activity changed.
    void PropagateActivation(bool nowActive);
    void ActivateComponents();
    void DeactivateComponents();
    // Ownership moves between parents and scenes. Leaving a parent costs the same however many
    // siblings there are; leaving a scene's root list searches it from the back (objects made as
    // roots and moved under a parent at once are found first).
    std::unique_ptr<GameObject> DetachFromOwner();
    void AttachTo(GameObject* newParent, Scene* newScene, int index, std::unique_ptr<GameObject> self);
    // Place among the siblings (the parent's children or the scene's roots) and their number.
    int SiblingIndex() const;
    int SiblingCount() const;
    void MoveToSiblingIndex(int index);

    // ---- The child list ----
    // children_ keeps sibling order with holes (nullptr) where children left: removing a child only
    // empties its slot (each child knows its slot), and the holes are closed, renumbering the slots,
    // the next time a position is asked for. Slots before childBegin_ are all empty.
    void AppendChild(std::unique_ptr<GameObject> child);
    void InsertChild(int index, std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> RemoveChild(GameObject* child);
    // Closes the holes, unless a loop over the slots is running (then positions are counted instead).
    void CloseChildHoles(bool evenDuringWalk = false) const;
    // Marks a loop over children_ that may run outside code, so that code cannot move the slots.
    struct ChildWalk {
        explicit ChildWalk(const GameObject& o) : obj(o) { ++obj.childWalks_; }
        ~ChildWalk() { --obj.childWalks_; }
        ChildWalk(const ChildWalk&) = delete;
        ChildWalk& operator=(const ChildWalk&) = delete;
        const GameObject& obj;
    };

    // What the per-frame passes over many objects read (activity, layer, parent, placement) comes
    // first, together.
    GameObject* parent_ = nullptr;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    uint8_t drawRoles_ = 0;
    Transform transform_;
    Scene* scene_ = nullptr;  // for roots; children ask their root
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<std::unique_ptr<GameObject>> children_;
    mutable int childBegin_ = 0;
    mutable int childHoles_ = 0;  // empty slots from childBegin_ on
    mutable int childWalks_ = 0;
    int childCount_ = 0;
    mutable int siblingSlot_ = -1;  // slot in the parent's children_ (roots: unused)
};

// ---- Template definitions ----

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (size_t i = static_cast<size_t>(childBegin_); i < children_.size(); ++i)
        if (const GameObject* c = children_[i].get())
            if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    GetComponents<T>(out);
    for (size_t i = static_cast<size_t>(childBegin_); i < children_.size(); ++i)
        if (const GameObject* c = children_[i].get()) c->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
