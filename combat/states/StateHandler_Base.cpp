/*
 * Switches a state on and off through its hooks, keeps its icon's lifetime tied to that switch,
 * and hands icon creation to the battle side.
 */
#include "combat/states/StateHandler_Base.h"

#include "actor/unit/Controller_Base.h"
#include "combat/seams/CombatToBattle.h"
#include "combat/states/StateItem_Base.h"

namespace Quor {

StateItem_Base* StateItem_Base::Get_StateItem(StateHandler_Base& stateHandler,
                                              const std::shared_ptr<engine::Sprite>& sprite) {
    return CombatToBattle::Get().Get_StateItem(stateHandler, sprite);
}

bool StateHandler_Base::OwnerShowsIcons() const {
    const auto type = m_owner->_ActorType();
    return type == Controller_Base::ActorType::LocalPlayer || type == Controller_Base::ActorType::Boss;
}

void StateHandler_Base::set_Active(bool active) {
    if (active == m_active) return;
    // Set before the hooks run, so a hook that ends the state again finds it inactive and returns.
    m_active = active;
    if (active) {
        OnEvent_Active();
        return;
    }
    OnEvent_Deactive();
    if (StateItem_Base* item = m_stateItem) {
        m_stateItem = nullptr;
        item->Dispose();
    }
}

}  // namespace Quor
