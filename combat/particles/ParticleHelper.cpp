/*
 * Takes effect objects from their pools, makes sure they carry a handler and starts them.
 * CreateHandler serves the data-driven effects and CreatePrefab the short ones over a unit; both
 * may return null, so callers must check. RegisterTemplateTypes makes the four handler kinds known
 * to the template registry by name, with the fields a template can author.
 */
#include "combat/particles/ParticleHelper.h"

#include <stdexcept>
#include <string>

#include "actor/unit/Controller_Base.h"
#include "combat/particles/Data_Particle.h"
#include "combat/particles/ParticleHandler_Base.h"
#include "combat/particles/ParticleHandler_Loop.h"
#include "combat/particles/ParticleHandler_Once.h"
#include "combat/particles/ParticleHandler_Prefab.h"
#include "combat/particles/ParticleHandler_WarningRange.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "foundation/tools/BundlePool.h"

namespace Quor {
namespace {

using MotionType = Data_Particle::MotionType;
using PositionType = Data_Particle::PositionType;

// Effects that ride on or fly to their target cannot start without a live one.
bool NeedsLiveTarget(const Data_Particle& data) {
    const bool moving = data.m_motionType == MotionType::绑定角色 ||
                        data.m_motionType == MotionType::直线追踪 ||
                        data.m_motionType == MotionType::曲线追踪;
    const bool atTarget =
        data.m_positionType == PositionType::目标位置 || data.m_positionType == PositionType::连锁形式;
    // Both conditions must hold. A straight flight that ends at the run's generated object, for
    // example, may start with a null target.
    return moving && atTarget;
}

}  // namespace

ParticleHandler_Base* ParticleHelper::CreateHandler(const Data_Particle& data, Controller_Base& owner,
                                                    Controller_Base* target, ExecuteInfo::Info& info,
                                                    bool updateTargetPos) {
    // Decided before the pool is touched, so there is no object to give back.
    if (NeedsLiveTarget(data) && (target == nullptr || !target->Alive())) return nullptr;
    std::string location;
    switch (data.m_particleType) {
        case Data_Particle::ParticleType::警戒区域特效:
            // Warning areas take their template from the shape, custom effects from the data's own
            // path.
            location = Data::Enum_ParticleType::GetAssetLocation(data.m_warningRangeParticleType);
            break;
        case Data_Particle::ParticleType::自定义特效:
            if (data.m_prefab.empty())
                throw std::invalid_argument("<CreateHandler> error,reason:the effect has no template.");
            location = data.m_prefab;
            break;
        default:
            throw Data::NotImplementedError(
                "<CreateHandler> error,reason:the particle type cannot match,the type is " +
                std::to_string(static_cast<int>(data.m_particleType)) + ".");
    }
    engine::GameObject* object = Tools::BundlePool::Get(location, false);
    if (object == nullptr) return nullptr;
    ParticleHandler_Base* handler = nullptr;
    if (data.m_particleType == Data_Particle::ParticleType::警戒区域特效) {
        handler = object->GetComponent<ParticleHandler_WarningRange>();
        // The first use of a warning object may add the handler; later uses of the same object
        // find it there.
        if (handler == nullptr) handler = object->AddComponent<ParticleHandler_WarningRange>();
    } else {
        // The base type matches whichever kind the template carries. It is abstract, so none can
        // be added here: a custom template has to bring its own handler.
        handler = object->GetComponent<ParticleHandler_Base>();
    }
    if (handler == nullptr) {
        // The object goes back before the throw, as no handler exists that could recycle it later.
        Tools::BundlePool::Recycle(location, object);
        throw std::invalid_argument("<CreateHandler> error,reason:the template " + location +
                                    " has no particle handler.");
    }
    // Set before OnInit, so the effect already knows its pool when it goes live. The location has
    // to be the one the object was taken from.
    handler->set_PoolLocation(location);
    handler->OnInit(owner, target, data, info, updateTargetPos);
    return handler;
}

ParticleHandler_Prefab* ParticleHelper::CreatePrefab(Data::Enum_ParticleType::PrefabParticleType type,
                                                     Controller_Base& target, ExecuteInfo::Info& info) {
    const std::string location = Data::Enum_ParticleType::GetAssetLocation(type);
    engine::GameObject* object = Tools::BundlePool::Get(location, true);
    if (object == nullptr) return nullptr;
    auto* handler = object->GetComponent<ParticleHandler_Prefab>();
    if (handler == nullptr) handler = object->AddComponent<ParticleHandler_Prefab>();
    handler->OnInit(type, target, info);
    // OnInit recycles the effect at once when an icon kind has no icon or no image to show it. The
    // object is then back in its pool and must not reach the caller.
    return handler->Active() ? handler : nullptr;
}

void ParticleHelper::RegisterTemplateTypes() {
    using engine::ui::TemplateRegistry;
    // The loop handler stands for all four: it is registered first, so finding it means an earlier
    // call has been here and a repeated call changes nothing.
    if (TemplateRegistry::Find("ParticleHandler_Loop") != nullptr) return;
    TemplateRegistry::Register<ParticleHandler_Loop>(
        "ParticleHandler_Loop", [](auto& s, ParticleHandler_Loop& h) {
            using L = ParticleHandler_Loop;
            // The enum passes as its integer, so its numbers are part of the authored data: 1 is
            // the particle trail and 2 the trail renderer. Renumbering them would change what
            // existing templates mean.
            s.Prop(
                "m_particleType", h, [](L& x) { return static_cast<int>(x.m_particleType); },
                [](L& x, int v) { x.m_particleType = static_cast<L::ParticleType>(v); });
            // This reference and the next may stay unset; Awake then looks for the component among
            // the object's children.
            s.template RefProp<engine::ParticleSystem>(
                "m_particleSystem", h, [](L& x) { return x.m_particleSystem; },
                [](L& x, engine::ParticleSystem* p) { x.m_particleSystem = p; });
            s.template RefProp<engine::TrailRenderer>(
                "m_trailRenderer", h, [](L& x) { return x.m_trailRenderer; },
                [](L& x, engine::TrailRenderer* t) { x.m_trailRenderer = t; });
        });
    TemplateRegistry::Register<ParticleHandler_Once>("ParticleHandler_Once", [](auto& s,
                                                                                ParticleHandler_Once& h) {
        using O = ParticleHandler_Once;
        // These two times decide the effect's life and strike, since the handler's set_TotalTime
        // ignores the value passed to it.
        s.Prop(
            "m_lifeTime", h, [](O& x) { return x.m_lifeTime; }, [](O& x, float v) { x.m_lifeTime = v; });
        s.Prop(
            "m_eventTime", h, [](O& x) { return x.m_eventTime; }, [](O& x, float v) { x.m_eventTime = v; });
    });
    // The last two kinds author no fields, hence the empty callbacks: the warning area finds its
    // renderer in Awake, and the short effect gets its settings in OnInit.
    TemplateRegistry::Register<ParticleHandler_WarningRange>("ParticleHandler_WarningRange",
                                                             [](auto&, ParticleHandler_WarningRange&) {});
    TemplateRegistry::Register<ParticleHandler_Prefab>("ParticleHandler_Prefab",
                                                       [](auto&, ParticleHandler_Prefab&) {});
}

}  // namespace Quor
