/*
 * Moves a single marker between units by changing its parent. Mark hangs it on a living target's
 * body, LateUpdate watches the held handle, and both fall back to Hide when there is nothing to
 * mark. Awake has to run before Mark or Hide, which use the canvas group unchecked.
 */
#include "battle/hud/LockTarget.h"

#include "actor/body/ActorBody.h"
#include "actor/unit/Controller_Base.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"
#include "ui/framework/UIHelper.h"

namespace Quor {

namespace {

// The temporary holder of the running game root; none outside the scene "Game".
engine::Transform* TempHolder() {
    return GameManager::Instance() != nullptr ? GameManager::RootHandler().Trans_Temp() : nullptr;
}

}  // namespace

void LockTarget::Awake() {
    m_group = GetComponent<engine::ui::CanvasGroup>();
    if (m_group == nullptr) m_group = gameObject()->AddComponent<engine::ui::CanvasGroup>();
    // A marker never takes a finger meant for the battlefield.
    m_group->set_blocksRaycasts(false);
    m_group->set_interactable(false);
}

void LockTarget::LateUpdate() {
    // The flag limits this to a marker in use, so a hidden one is not hidden again every frame.
    if (m_marking && m_target.Get() == nullptr) Hide();
}

void LockTarget::Mark(Controller_Base* target) {
    ActorBody* body = target != nullptr && target->Alive() ? target->m_actorBody.get() : nullptr;
    if (body == nullptr || body->m_recT_body == nullptr) {
        Hide();
        return;
    }
    m_target = ActorHandle(target);
    m_marking = true;
    UIHelper::SetParentAndNormalized(transform(), body->m_recT_body);
    transform()->set_localScale({kBodyScale, kBodyScale, kBodyScale});
    transform()->SetAsLastSibling();
    m_group->set_alpha(1);
}

void LockTarget::Hide() {
    m_target = ActorHandle();
    m_marking = false;
    m_group->set_alpha(0);
    // Without a holder, or when already under it, the parent stays as it is; alpha 0 hides the
    // marker either way.
    if (engine::Transform* holder = TempHolder(); holder != nullptr && transform()->parent() != holder)
        transform()->SetParent(holder, false);
}

}  // namespace Quor
