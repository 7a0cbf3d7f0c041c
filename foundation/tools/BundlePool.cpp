/*
 * Routes requests for a location to that location's own PoolChild, which Child looks up or makes
 * on demand. Create_PoolChild, Get and Recycle all go through Child, while Find only looks and
 * never creates a pool. A pool makes new objects through a maker that consults the shared state,
 * and recycled objects are parked under one holder that is made when first needed.
 */
#include "foundation/tools/BundlePool.h"

#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/assets/AssetPackage.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/assets/BundleHelper.h"

namespace Quor::Tools {
namespace {

struct BundlePoolState {
    std::unordered_map<std::string, std::unique_ptr<PoolChild>> m_dict_poolChild;
    engine::Ref<engine::GameObject> m_transform;
    BundlePool::Instantiator instantiator;
};

BundlePoolState& State() {
    static BundlePoolState state;
    return state;
}

// Through the game's asset door once it has made the package "Default", so pooled templates share the
// one cached handle per location; straight from the engine's default package before that (tools, tests).
engine::GameObject* DefaultInstantiate(const std::string& location) {
    if (BundleHelper::DefaultPackage() != nullptr) return BundleHelper::Instantiate_Sync(location);
    engine::AssetPackage* package = engine::AssetPackage::Default();
    if (package == nullptr) {
        engine::Log::Error("BundlePool: no default asset package to instantiate \"" + location + "\" from");
        return nullptr;
    }
    return package->InstantiateSync(location);
}

PoolChild& Child(const std::string& location, std::optional<int> maxCount, BundlePool::Callback onInstantiate,
                 BundlePool::Callback onLoopBefore) {
    // Indexing inserts an empty slot for a new location, so one lookup serves both cases. The
    // other arguments count only while the slot is empty: if Get comes before Create_PoolChild,
    // the pool is fixed with no maximum and no callbacks, and the later registration is ignored.
    std::unique_ptr<PoolChild>& slot = State().m_dict_poolChild[location];
    if (!slot) {
        // The location is captured by value because the pool outlives the caller's string. The
        // instantiator is read at each call, not captured, so SetInstantiator also changes how
        // existing pools make objects.
        auto maker = [location]() -> engine::GameObject* {
            const BundlePool::Instantiator& instantiator = State().instantiator;
            return instantiator ? instantiator(location) : DefaultInstantiate(location);
        };
        slot = std::make_unique<PoolChild>(std::move(maker), maxCount, std::move(onInstantiate),
                                           std::move(onLoopBefore));
    }
    return *slot;
}

}  // namespace

void BundlePool::SetInstantiator(Instantiator instantiator) {
    State().instantiator = std::move(instantiator);
}

void BundlePool::Create_PoolChild(const std::string& location, std::optional<int> maxCount,
                                  Callback onInstantiate, Callback onLoopBefore) {
    Child(location, maxCount, std::move(onInstantiate), std::move(onLoopBefore));
}

engine::GameObject* BundlePool::Get(const std::string& location, bool autoActive) {
    return Child(location, std::nullopt, {}, {}).Get(autoActive);
}

void BundlePool::Recycle(const std::string& location, engine::GameObject* obj) {
    // Only an object the pool accepts is moved; a refused one keeps its parent.
    if (Child(location, std::nullopt, {}, {}).Recycle(obj)) obj->transform()->SetParent(Holder(), false);
}

engine::Transform* BundlePool::Holder() {
    engine::Ref<engine::GameObject>& holder = State().m_transform;
    if (!holder) {
        engine::GameObject* made = engine::GameObject::Create("[BundlePool]");
        engine::GameObject::DontDestroyOnLoad(made);
        holder = made;
    }
    return holder->transform();
}

const PoolChild* BundlePool::Find(const std::string& location) {
    auto& pools = State().m_dict_poolChild;
    auto found = pools.find(location);
    return found != pools.end() ? found->second.get() : nullptr;
}

std::string BundlePool::UnqualifiedName(const std::type_info& type) {
    std::string name = engine::TypeName(type);
    // Only the last component of a qualified name; template arguments never occur in pooled classes.
    const std::size_t colon = name.rfind("::");
    // For "Quor::Controller_Monster" the last "::" is at 4, so the text from 6 on,
    // "Controller_Monster", is returned; a name without "::" comes back whole.
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace Quor::Tools
