/*
 * Keeps a component's enabled flag, its enable callbacks and its routines in step with its
 * object's state. The world and the scheduler are looked up through their current instances at
 * each call, so destruction and stopping also work when neither exists.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Component::Component() : Object("Component") {}

Component::~Component() {
    if (hostsRoutines_)
        if (auto* s = RoutineScheduler::current()) s->StopAll(this);
    // Slot 0 is the place in the list of all components; -1 means the world does not hold this
    // one.
    if (listSlot_[0] >= 0)
        if (World* w = World::current()) w->Unregister(this);
}

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes, and no callback runs here.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyRequested_) return;
    if (enabled && !enableCalled_) {
        // Set before OnEnable runs, so a handler that disables the component again gets its
        // matching OnDisable.
        enableCalled_ = true;
        if (!started_)
            if (World* w = World::current()) w->QueueStart(this);
        OnEnable();
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

Coroutine Component::StartCoroutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Warning("StartCoroutine on \"" + name() +
                     "\": its object is inactive, so the routine does not start");
        return {};
    }
    auto* s = RoutineScheduler::current();
    if (!s) {
        Log::Error("StartCoroutine: no routine scheduler (create an Engine first)");
        return {};
    }
    hostsRoutines_ = true;
    return s->Start(this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& routine) {
    if (auto* s = RoutineScheduler::current()) s->Stop(routine);
}

void Component::StopAllCoroutines() {
    if (!hostsRoutines_) return;
    if (auto* s = RoutineScheduler::current()) s->StopAll(this);
}

}  // namespace engine
