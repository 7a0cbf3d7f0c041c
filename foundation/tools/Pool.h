// Object pools keyed by a template object that the caller holds (dropdown rows, list cells).
//
// Static: one PoolChild per template, keyed by the template's instance id, made on first use and kept
// for the run. New objects are copies of the template; idle ones wait inactive under the holder "[Pool]",
// which survives scene loads. The pool keeps no record of where an object came from: the caller
// recycles with the template it got the object from. Main thread only.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "foundation/tools/PoolChild.h"

namespace Quor::Tools {

class Pool final {
  public:
    using Callback = PoolChild::Callback;
    // Makes a new object from a template: by default an engine copy of its object tree (template
    // serialisation, then instantiation as a root of the active scene).
    using Copier = std::function<engine::GameObject*(engine::GameObject& prefab)>;

    Pool() = delete;

    // Replaces how copies are made; an empty copier restores the default.
    static void SetCopier(Copier copier);

    // Registers the template's pool once; a later call for the same template changes nothing.
    static void Create_PoolChild(engine::GameObject* prefab, std::optional<int> maxCount = std::nullopt,
                                 Callback onInstantiate = {}, Callback onLoopBefore = {});
    // An object of the template's pool (made with no maximum and no callbacks if missing).
    static engine::GameObject* Get(engine::GameObject* prefab, bool autoActive = true);
    // The component T of the object that Get gives (null if it has none).
    template <class T>
    static T* Get(engine::GameObject* prefab, bool autoActive = true) {
        engine::GameObject* obj = Get(prefab, autoActive);
        return obj != nullptr ? obj->GetComponent<T>() : nullptr;
    }
    // Returns `obj` to the template's pool (made if missing): deactivated and moved under the holder,
    // not keeping its world position. An object already idle there is left alone (with a warning).
    static void Recycle(engine::GameObject* prefab, engine::GameObject* obj);

    // The holder of idle objects, made on first use.
    static engine::Transform* Holder();
    // The template's pool, or null when none was made.
    static const PoolChild* Find(const engine::GameObject* prefab);
};

}  // namespace Quor::Tools
