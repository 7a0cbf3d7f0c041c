#include "foundation/render/CullMono_Base.h"

#include "engine/core/Transform.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/seams/FoundationToBattle.h"
#include "foundation/tools/Listener.h"

namespace Quor::Render {
namespace {

Tools::Listener<> TickListener(CullMono_Base* self) {
    return Tools::Listener<>(self, &CullMono_Base::OnTick_CullCheck);
}

}  // namespace

CullMono_Base::~CullMono_Base() {
    Unsubscribe();
}

void CullMono_Base::set_CullCheck(bool on) {
    if (on) {
        m_cullCheck = true;
        auto& tick = GameManager::EventHandler()._onTick_lateUpdate_battle;
        // Listeners may be subscribed twice; removing first keeps it at one, so a single "off" always ends
        // the test, and a subscription dropped by the end of a battle is made again.
        tick.RemoveListener_NonPersistent(TickListener(this));
        tick.AddListener_NonPersistent(TickListener(this));
        return;
    }
    m_cullCheck = false;
    m_culled = true;
    OnEvent_Hide();
    Unsubscribe();
}

void CullMono_Base::set_Culled(bool culled) {
    m_culled = culled;
    if (culled) {
        OnEvent_Hide();
    } else {
        OnEvent_Show();
    }
}

void CullMono_Base::OnTick_CullCheck() {
    engine::Transform* trans = CullTrans();
    if (trans == nullptr) return;
    const engine::Vector3 at = trans->localPosition();
    const bool inView = FoundationToBattle::Get().Check_IfInCameraView(at.x, at.y, SelfRadius());
    m_culled = !inView;
    if (inView) {
        OnEvent_Show();
    } else {
        OnEvent_Hide();
    }
}

void CullMono_Base::OnDestroy() {
    Unsubscribe();
}

void CullMono_Base::Unsubscribe() {
    // Without a game root the hub (and every subscription to it) is already gone.
    if (GameManager::Instance() == nullptr) return;
    GameManager::EventHandler()._onTick_lateUpdate_battle.RemoveListener_NonPersistent(TickListener(this));
}

}  // namespace Quor::Render
