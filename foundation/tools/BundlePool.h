// Object pools keyed by an asset location (actors, triggers, effects, floating texts, state icons).
//
// Static: one PoolChild per location, made on first use and kept for the run. New objects are
// instantiated synchronously from the template at the location; idle ones wait inactive under the
// holder "[BundlePool]", which survives scene loads. The typed forms use a component class's name as the
// location, so a class is pooled from the template named after it. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "foundation/tools/PoolChild.h"

namespace Quor::Tools {

class BundlePool final {
  public:
    using Callback = PoolChild::Callback;
    // Makes a new object from a location: by default the default asset package's synchronous
    // instantiation.
    using Instantiator = std::function<engine::GameObject*(const std::string& location)>;

    BundlePool() = delete;

    // Replaces how objects are made; an empty instantiator restores the default.
    static void SetInstantiator(Instantiator instantiator);

    // Registers the location's pool once; a later call for the same location changes nothing.
    static void Create_PoolChild(const std::string& location, std::optional<int> maxCount = std::nullopt,
                                 Callback onInstantiate = {}, Callback onLoopBefore = {});
    // An object of the location's pool (made with no maximum and no callbacks if missing).
    static engine::GameObject* Get(const std::string& location, bool autoActive = true);
    // Get with the class name of T as location, then that object's component T.
    template <class T>
    static T* Get(bool autoActive = true) {
        engine::GameObject* obj = Get(ClassName<T>(), autoActive);
        return obj != nullptr ? obj->GetComponent<T>() : nullptr;
    }
    // Returns `obj` to the location's pool (made if missing): deactivated and moved under the holder, not
    // keeping its world position. An object already idle there is left alone (with a warning).
    static void Recycle(const std::string& location, engine::GameObject* obj);
    // Recycle with the class name of T as location.
    template <class T>
    static void Recycle(T* component) {
        Recycle(ClassName<T>(), component != nullptr ? component->gameObject() : nullptr);
    }

    // The holder of idle objects, made on first use.
    static engine::Transform* Holder();
    static const PoolChild* Find(const std::string& location);

    // The class's own name, without namespaces ("Controller_Monster" for Quor::Controller_Monster).
    template <class T>
    static std::string ClassName() {
        return UnqualifiedName(typeid(T));
    }
    static std::string UnqualifiedName(const std::type_info& type);
};

}  // namespace Quor::Tools
