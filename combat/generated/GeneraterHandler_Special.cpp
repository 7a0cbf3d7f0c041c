/*
 * Takes a special object from the pool, prepares it and gives it back. Create calls the virtual
 * OnInit, where a derived kind adds its own setup, and the location stored there tells OnRecycle
 * which pool to use.
 */
#include "combat/generated/GeneraterHandler_Special.h"

#include <algorithm>
#include <stdexcept>

#include "actor/unit/Controller_Base.h"
#include "engine/core/GameObject.h"
#include "foundation/tools/BundlePool.h"

namespace Quor {

GeneraterHandler_Special* GeneraterHandler_Special::Create(Data::Enum_ParticleType::GeneraterSpecialType type,
                                                           Controller_Base& owner,
                                                           engine::Vector2 targetPosition,
                                                           ExecuteInfo::Info& info) {
    // Resolved before the owner is checked, so an unknown kind raises even for a dead owner.
    const std::string location = Data::Enum_ParticleType::GetAssetLocation(type);
    if (!owner.Alive()) return nullptr;
    engine::GameObject* object = Tools::BundlePool::Get(location, false);
    GeneraterHandler_Special* special =
        object != nullptr ? object->GetComponent<GeneraterHandler_Special>() : nullptr;
    if (special == nullptr) {
        // Given back before the throw, so the object is not lost to its pool.
        if (object != nullptr) Tools::BundlePool::Recycle(location, object);
        throw std::logic_error("GeneraterHandler_Special.Create: the pooled object \"" + location +
                               "\" has no GeneraterHandler_Special");
    }
    special->Clear_FXCache();
    special->OnInit(location, owner, targetPosition, info);
    return special;
}

void GeneraterHandler_Special::OnInit(const std::string& location, Controller_Base& owner, engine::Vector2,
                                      ExecuteInfo::Info&) {
    m_location = location;
    PutOnBattlefield();
    set_Owner(&owner);
}

void GeneraterHandler_Special::OnRecycle() {
    Tools::BundlePool::Recycle(m_location, gameObject());
}

float GeneraterHandler_Special::SelfRadius() {
    // Used as a radius without halving: a size of (1, 2) gives 2.
    return std::max(m_size.x, m_size.y);
}

}  // namespace Quor
