// Base of every behaviour attached to a game object, with the life cycle the engine drives.
//
// A component belongs to one GameObject, which owns it. Life cycle: Awake once when its object is first
// active, OnEnable/OnDisable as it becomes enabled and active in the hierarchy or stops being so, Start
// before its first Update, Update and LateUpdate every frame while enabled and active, OnDestroy when
// it is destroyed (if it was awake), OnApplicationPause when the application is paused or resumed.
// Components host routines (StartCoroutine); deactivating the object ends them.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyRequested_; }

    template <class T>
    T* GetComponent() const;

    // ---- Routines hosted by this component ----
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // ---- Life cycle (override what you need) ----
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }

protected:
    Component();

private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyRequested_ = false;
    bool registered_ = false;
};

using Behaviour = Component;
using MonoBehaviour = Component;

}  // namespace engine
