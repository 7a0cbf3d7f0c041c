#include "actor/components/ActorHandler_Motion.h"

namespace Quor {

ActorHandler_Motion::ActorHandler_Motion(Controller_Base* owner) : m_owner(owner) {}

}  // namespace Quor
