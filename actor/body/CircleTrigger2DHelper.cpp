/*
 * Lends pooled triggers to units and guards each loan with a counter. Get raises the counter and,
 * on request, registers a dispose listener that remembers the number; Recycle removes that
 * listener and raises the counter again. A listener left over from an earlier loan therefore finds
 * a different number and leaves the trigger to its present holder.
 */
#include "actor/body/CircleTrigger2DHelper.h"

#include <string>

#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/ActorHelper.h"
#include "actor/unit/Controller_Base.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/GameObject.h"
#include "foundation/tools/BundlePool.h"
#include "ui/framework/UIHelper.h"

namespace Quor {
namespace {

// The dispose listener of one hand-out: it recycles the trigger only while that hand-out lasts.
Tools::Listener<> AutoRecycleListener(CircleTrigger2D* trigger, std::uint32_t handOut) {
    engine::Ref<CircleTrigger2D> held(trigger);
    // The key is the trigger plus the loan number, so Recycle can build a second listener with the
    // same pair to remove the first; the lambda itself could not be compared.
    return Tools::Listener<>::Keyed(
        trigger, reinterpret_cast<const void*>(static_cast<std::uintptr_t>(handOut)), [held, handOut] {
            CircleTrigger2D* t = held.get();
            // A loan numbered 1 ends with the counter at 2 and the next starts at 3, so a listener
            // holding 1 matches neither.
            if (t != nullptr && t->HandOut() == handOut) {
                CircleTrigger2DHelper::Recycle(t);
            }
        });
}

}  // namespace

CircleTrigger2D* CircleTrigger2DHelper::Get(Controller_Base& owner,
                                            PhysicsHelper::ColliderLayer colliderLayer,
                                            CircleTrigger2D::TriggerCallback onTriggerEnter,
                                            CircleTrigger2D::TriggerCallback onTriggerExit,
                                            CircleTrigger2D::RadiusCallback onGetRadius, bool autoRecycle) {
    // Resolved before the pool is touched: an unsupported team or layer throws while no trigger is
    // out.
    const int layer = PhysicsHelper::EventTriggerLayer(colliderLayer, owner.CurrentTeam());
    CircleTrigger2D* trigger = Tools::BundlePool::Get<CircleTrigger2D>();
    if (trigger == nullptr) {
        throw std::logic_error("CircleTrigger2DHelper.Get: the pooled object has no CircleTrigger2D");
    }
    trigger->gameObject()->set_layer(layer);
    UIHelper::SetParentAndNormalized(trigger->transform(), owner.RootTransform());
    trigger->_onTriggerEnter = std::move(onTriggerEnter);
    trigger->_onTriggerExit = std::move(onTriggerExit);
    trigger->_onGetRadius = std::move(onGetRadius);
    // Must come before the listener is built below, which captures the new number.
    ++trigger->m_handOut;
    trigger->m_autoRecycleOwner = ActorHandle();
    if (autoRecycle) {
        // Remembers whose event holds the listener, so that Recycle can take it off.
        trigger->m_autoRecycleOwner = ActorHandle(&owner);
        owner.m_actorHandler_event->_onDispose.AddListener_NonPersistent(
            AutoRecycleListener(trigger, trigger->m_handOut));
    }
    return trigger;
}

void CircleTrigger2DHelper::Recycle(CircleTrigger2D* circleTrigger) {
    if (circleTrigger == nullptr) return;
    circleTrigger->Close();
    circleTrigger->_onTriggerEnter = nullptr;
    circleTrigger->_onTriggerExit = nullptr;
    circleTrigger->_onGetRadius = nullptr;
    // A holder that gives the trigger back first takes its owner's listener away with it.
    if (Controller_Base* owner = circleTrigger->m_autoRecycleOwner.Get()) {
        // Has to run before the counter moves and the owner handle is cleared, since both are
        // needed to find the listener. Recycle may itself have been called by that listener during
        // the owner's dispose.
        owner->m_actorHandler_event->_onDispose.RemoveListener_NonPersistent(
            AutoRecycleListener(circleTrigger, circleTrigger->m_handOut));
    }
    circleTrigger->m_autoRecycleOwner = ActorHandle();
    // Ends this hand-out: a leftover listener of it no longer recycles the trigger.
    ++circleTrigger->m_handOut;
    // The trigger goes back last, once its collider is off and nothing of the old holder is
    // attached.
    Tools::BundlePool::Recycle<CircleTrigger2D>(circleTrigger);
}

}  // namespace Quor
