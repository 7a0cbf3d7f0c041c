/*
 * Shows a short effect on a unit and returns it to the pool of its kind. OnInit attaches the
 * object to the unit, then joins the ticker and listens for the unit's disposal; OnTick counts the
 * life down, and OnRecycle undoes all this. Expiry, disposal and a missing icon end in OnRecycle,
 * which acts once per life.
 */
#include "combat/particles/ParticleHandler_Prefab.h"

#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/Controller_Base.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/canvas/Image.h"
#include "foundation/tools/BundlePool.h"
#include "foundation/tools/Listener.h"

namespace Quor {
namespace {

// Only its address matters: with the effect's pointer it forms the key by which the listener is
// found again.
const int kDisposeTag = 0;

}  // namespace

ParticleHandler_Prefab::~ParticleHandler_Prefab() {
    ParticleTicker::Remove(*this);
}

bool ParticleHandler_Prefab::ShowsIcon(PrefabParticleType type) {
    return type == PrefabParticleType::增益 || type == PrefabParticleType::负面 ||
           type == PrefabParticleType::特殊;
}

void ParticleHandler_Prefab::OnInit(PrefabParticleType type, Controller_Base& target,
                                    const ExecuteInfo::Info& info) {
    // A listener left from a former use now holds an older number and does nothing.
    ++m_life;
    m_transform = transform();
    m_target = ActorHandle(&target);
    // Active and type are set before the icon check, because OnRecycle ignores an inactive effect
    // and picks the pool by type.
    m_active = true;
    m_prefabParticleType = type;
    m_lifeTimer = LifeTime;
    m_transform->SetParent(target.RootTransform(), false);
    if (ShowsIcon(type)) {
        m_transform->set_anchoredPosition({0, 0});
        std::shared_ptr<engine::Sprite> icon = info.Get_SourceIcon();
        engine::Transform* child = m_transform->Find("Image");
        auto* image = child != nullptr ? child->gameObject()->GetComponent<engine::ui::Image>() : nullptr;
        if (icon == nullptr || image == nullptr) {
            OnRecycle();
            return;
        }
        image->set_sprite(std::move(icon));
        child->set_localScale(info.Get_IconScale());
    } else {
        m_transform->set_localPosition({0, 0, 0});
    }
    ParticleTicker::Add(*this);
    ListenToTarget(true);
}

void ParticleHandler_Prefab::OnTick(float deltaTime) {
    if (ShowsIcon(m_prefabParticleType)) {
        const engine::Vector3 at = m_transform->localPosition();
        // At 0.5 units a second for 0.5 seconds the icon climbs about 0.25 units.
        m_transform->set_localPosition({at.x, at.y + RiseSpeed * deltaTime, at.z});
    }
    m_lifeTimer -= deltaTime;
    if (m_lifeTimer <= 0) OnRecycle();
}

void ParticleHandler_Prefab::OnRecycle() {
    if (!m_active) return;
    // Cleared first, so a nested call returns at once.
    m_active = false;
    ParticleTicker::Remove(*this);
    // Needs the target handle, so it runs before the handle is emptied.
    ListenToTarget(false);
    m_target = ActorHandle();
    Tools::BundlePool::Recycle(Data::Enum_ParticleType::GetAssetLocation(m_prefabParticleType), gameObject());
}

// The listener captures `this`, so it must be withdrawn before the object goes; a destroyed object
// is not given back to the pool.
void ParticleHandler_Prefab::OnDestroy() {
    if (m_active) {
        ListenToTarget(false);
        m_active = false;
    }
    ParticleTicker::Remove(*this);
}

void ParticleHandler_Prefab::ListenToTarget(bool listen) {
    Controller_Base* target = m_target.Unit();
    if (target == nullptr || !target->m_actorHandler_event) return;
    auto& dispose = target->m_actorHandler_event->_onDispose;
    if (listen) {
        dispose.AddListener_NonPersistent(Tools::Listener<>::Keyed(this, &kDisposeTag, [this, life = m_life] {
            if (m_life == life) OnRecycle();
        }));
    } else {
        // Removal goes by the key, so the empty callback is just a filler.
        dispose.RemoveListener_NonPersistent(Tools::Listener<>::Keyed(this, &kDisposeTag, [] {}));
    }
}

}  // namespace Quor
