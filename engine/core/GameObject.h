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
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr, bool rect = false);
    static GameObject* CreateUI(std::string name, Transform* parent = nullptr) { return Create(std::move(name), parent, true); }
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

    // ---- Children (also reachable through transform()) ----
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const { return children_.at(static_cast<size_t>(index)).get(); }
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
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(visitor);
    }

private:
    friend class Transform;
    friend class Scene;
    friend class World;
    GameObject(std::string name, bool rect);

    void Attach(std::unique_ptr<Component> c);
    // Runs Awake/OnEnable or OnDisable for this subtree after its activity changed.
    void PropagateActivation(bool nowActive);
    void ActivateComponents();
    void DeactivateComponents();
    // Ownership moves between parents and scenes.
    std::unique_ptr<GameObject> DetachFromOwner();
    void AttachTo(GameObject* newParent, Scene* newScene, int index, std::unique_ptr<GameObject> self);
    std::vector<std::unique_ptr<GameObject>>& ownerList();

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // for roots; children ask their root
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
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
    for (auto& c : children_)
        if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    GetComponents<T>(out);
    for (auto& c : children_) c->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
