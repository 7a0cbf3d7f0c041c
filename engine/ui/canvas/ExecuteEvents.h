// Sends one kind of pointer event to an object, or to the nearest object up its parents that handles it.
//
// Handlers are components implementing one of the handler interfaces of EventData.h. Every enabled
// component of the receiving object that implements the interface gets the call, in component order.
// The list of receivers is taken before the first call and each is checked again just before its
// call, so a handler that destroys or disables another component does not leave a dangling call.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/ui/canvas/EventData.h"

namespace engine::ui {

class ExecuteEvents {
  public:
    // Whether `obj` has an enabled, active component implementing H.
    template <class H>
    static bool CanHandle(const GameObject* obj) {
        if (!obj || obj->destroyed()) return false;
        for (auto& c : obj->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled() && !c->destroyed()) return true;
        return false;
    }

    // The nearest object, from `obj` up through its parents, that handles H; null when none does.
    template <class H>
    static GameObject* GetEventHandler(GameObject* obj) {
        for (GameObject* o = obj; o; o = o->parent())
            if (CanHandle<H>(o)) return o;
        return nullptr;
    }

    // Calls `fn` on every handler of H on `obj`. Returns true when at least one was called.
    template <class H, class D>
    static bool Execute(GameObject* obj, D& data, void (H::*fn)(D&)) {
        if (!obj || obj->destroyed()) return false;  // an object on its way out gets no more events
        std::vector<Ref<Component>> receivers;
        for (auto& c : obj->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled() && !c->destroyed())
                receivers.emplace_back(c.get());
        bool any = false;
        for (auto& r : receivers) {
            Component* c = r.get();
            if (!c || !c->isActiveAndEnabled() || c->destroyed() || c->gameObject()->destroyed()) continue;
            // A failing handler is logged; the others still get the event and the frame goes on.
            Guarded("pointer event handler", *c, [&] { (dynamic_cast<H*>(c)->*fn)(data); });
            any = true;
        }
        return any;
    }

    // Sends the event to the nearest handler of H from `obj` upwards; returns that object or null.
    template <class H, class D>
    static GameObject* ExecuteHierarchy(GameObject* obj, D& data, void (H::*fn)(D&)) {
        GameObject* target = GetEventHandler<H>(obj);
        if (target) Execute<H>(target, data, fn);
        return target;
    }
};

}  // namespace engine::ui
