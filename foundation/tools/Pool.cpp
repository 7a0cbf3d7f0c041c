/*
 * Maps each template's instance id to a PoolChild and forwards requests to it. Registration, Get
 * and Recycle all go through Child, which makes a missing pool, while Find only looks. The pools,
 * the holder and the copier live in one static state.
 */
#include "foundation/tools/Pool.h"

#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/templates/Template.h"

namespace Quor::Tools {
namespace {

struct PoolState {
    std::unordered_map<int, std::unique_ptr<PoolChild>> m_dict_poolChild;
    engine::Ref<engine::GameObject> m_transform;
    Pool::Copier copier;
};

PoolState& State() {
    static PoolState state;
    return state;
}

engine::GameObject* DefaultCopy(engine::GameObject& prefab) {
    return engine::ui::Template::Instantiate(engine::ui::Template::Serialize(prefab), nullptr, prefab.name());
}

PoolChild& Child(engine::GameObject* prefab, std::optional<int> maxCount, Pool::Callback onInstantiate,
                 Pool::Callback onLoopBefore) {
    if (prefab == nullptr) throw std::invalid_argument("Pool: the template object is null");
    auto& pools = State().m_dict_poolChild;
    // The limit and callbacks count only while the slot is empty. If Get or Recycle comes before
    // Create_PoolChild for a template, its pool stays without a maximum or callbacks.
    std::unique_ptr<PoolChild>& slot = pools[prefab->GetInstanceID()];
    if (!slot) {
        // The maker is kept as long as the pool and may run after the template is destroyed. The
        // weak reference then reads null, where a raw pointer would dangle.
        engine::Ref<engine::GameObject> source(prefab);
        auto maker = [source]() -> engine::GameObject* {
            engine::GameObject* templateObject = source.get();
            if (templateObject == nullptr) {
                engine::Log::Error("Pool: the template of this pool has been destroyed");
                return nullptr;
            }
            // Looked up at each copy, so SetCopier also affects pools that already exist.
            const Pool::Copier& copier = State().copier;
            return copier ? copier(*templateObject) : DefaultCopy(*templateObject);
        };
        slot = std::make_unique<PoolChild>(std::move(maker), maxCount, std::move(onInstantiate),
                                           std::move(onLoopBefore));
    }
    return *slot;
}

}  // namespace

void Pool::SetCopier(Copier copier) {
    State().copier = std::move(copier);
}

void Pool::Create_PoolChild(engine::GameObject* prefab, std::optional<int> maxCount, Callback onInstantiate,
                            Callback onLoopBefore) {
    Child(prefab, maxCount, std::move(onInstantiate), std::move(onLoopBefore));
}

engine::GameObject* Pool::Get(engine::GameObject* prefab, bool autoActive) {
    return Child(prefab, std::nullopt, {}, {}).Get(autoActive);
}

void Pool::Recycle(engine::GameObject* prefab, engine::GameObject* obj) {
    // The object is touched only after the pool accepts it; a null one is refused there and never
    // dereferenced here.
    if (Child(prefab, std::nullopt, {}, {}).Recycle(obj)) obj->transform()->SetParent(Holder(), false);
}

engine::Transform* Pool::Holder() {
    engine::Ref<engine::GameObject>& holder = State().m_transform;
    // Also true once the holder has been destroyed, in which case a new one is made.
    if (!holder) {
        engine::GameObject* made = engine::GameObject::Create("[Pool]");
        engine::GameObject::DontDestroyOnLoad(made);
        holder = made;
    }
    return holder->transform();
}

const PoolChild* Pool::Find(const engine::GameObject* prefab) {
    if (prefab == nullptr) return nullptr;
    auto& pools = State().m_dict_poolChild;
    auto found = pools.find(prefab->GetInstanceID());
    return found != pools.end() ? found->second.get() : nullptr;
}

}  // namespace Quor::Tools
