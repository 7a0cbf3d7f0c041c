#include "combat/generated/GeneraterHandler_Base.h"

#include <cmath>

#include "actor/unit/Controller_Base.h"
#include "engine/core/Transform.h"

namespace Quor {

void GeneraterHandler_Base::set_Owner(Controller_Base* owner) {
    m_owner = owner;
    if (owner != nullptr) m_initTeam = owner->CurrentTeam();
}

engine::Vector2 GeneraterHandler_Base::Position() const {
    const engine::Vector3 local = transform()->localPosition();
    return {local.x, local.y};
}

float GeneraterHandler_Base::Get_OuterDistance(const Controller_Base& target) {
    const engine::Vector2 from = Position();
    const engine::Vector2 to = target.Position();
    return std::hypot(from.x - to.x, from.y - to.y) - target.BodyRadius() - SelfRadius();
}

}  // namespace Quor
