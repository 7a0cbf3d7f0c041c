#include "actor/components/ActorHandler_State.h"

#include "actor/seams/ActorToCombat.h"
#include "actor/unit/Controller_Base.h"

namespace Quor {

void ActorHandler_State::ClearData() {
    ActorToCombat::Get().ClearStateManagers(*m_owner);
    m_keywordType = {};
}

}  // namespace Quor
