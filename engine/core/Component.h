// Base of every behaviour attached to a game object, with the life cycle the engine drives.
//
// A component belongs to one GameObject, which owns it. Life cycle: Awake once when its object is first
// active, OnEnable/OnDisable as it becomes enabled and active in the hierarchy or stops being so, Start
// before its first Update, Update and LateUpdate every frame while enabled and active, OnDestroy when
// it is destroyed (if it was awake), OnApplicationPause when the application is paused or resumed.
// Components host routines (StartCoroutine, the only way to start a routine with a component host);
// deactivating the object ends them.
#pragma once

#include <array>
#include <cstdint>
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

    // The kinds the draw walks tell apart on every object they visit, fixed when the component is made:
    // each of these base classes marks its instances in its constructor, so a walk reads one byte where
    // it would otherwise ask for the run-time type of every component.
    enum DrawRole : uint8_t {
        kDrawable = 1,     // engine::Drawable and everything below it
        kGraphic = 2,      // engine::ui::Graphic
        kCanvas = 4,       // engine::ui::Canvas
        kCanvasGroup = 8,  // engine::ui::CanvasGroup
        kRectMask2D = 16,  // engine::ui::RectMask2D
        kMask = 32,        // engine::ui::Mask
    };
    uint8_t drawRoles() const { return drawRoles_; }
    bool hasDrawRole(DrawRole role) const { return (drawRoles_ & role) != 0; }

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
    // For the constructors of the classes above.
    void AddDrawRole(DrawRole role) { drawRoles_ = static_cast<uint8_t>(drawRoles_ | role); }

  private:
    friend class GameObject;
    friend class World;

    // Which of Start, Update and LateUpdate the class has its own of (all, unless AddComponent
    // could tell): the world's update steps call only those.
    enum Callbacks : uint8_t { kStart = 1, kUpdate = 2, kLateUpdate = 4, kAllCallbacks = 7 };

    // Laid out so that a component's own fields share the cache line after Object's: the passes over
    // many components (updates, the trigger step) read little else.
    GameObject* gameObject_ = nullptr;
    // Places in its world's lists (all components, those with Update, those with LateUpdate) and in
    // the list of components waiting to start; -1 where it is not.
    std::array<int, 3> listSlot_{-1, -1, -1};
    int pendingSlot_ = -1;
    bool pendingStarting_ = false;  // the waiting list it is in is the one RunStart is working through
    uint8_t callbacks_ = kAllCallbacks;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyRequested_ = false;
    // StartCoroutine was called: only then do deactivation and destruction ask the scheduler to
    // stop this component's routines (a search through every running routine).
    bool hostsRoutines_ = false;
    uint8_t drawRoles_ = 0;
};

using Behaviour = Component;
using MonoBehaviour = Component;

}  // namespace engine
