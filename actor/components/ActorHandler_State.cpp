#include "actor/components/ActorHandler_State.h"

#include "actor/seams/ActorToCombat.h"
#include "actor/unit/Controller_Base.h"

namespace Quor {

bool ActorHandler_State::InControl() const {
    if (HasKeyword(Enum_State::KeywordType::霸体)) return false;
    return m_owner->ControlCount() > 0;
}

void ActorHandler_State::ClearData() {
    ActorToCombat::Get().ClearStateManagers(*m_owner);
    m_keywordType = {};
    m_tauntSource = ActorHandle();
}

}  // namespace Quor
