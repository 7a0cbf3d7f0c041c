// Which states a selection by Enum_State::StateType takes: an active state whose polarity the selection
// names (增益 for a buff, 负面 for a debuff); a special state never. Used to remove states by polarity.
#pragma once

#include "actor/components/Enum_State.h"
#include "combat/states/StateHandler_Base.h"

namespace Quor::StateSelection {

inline bool Check_StateHandler(Enum_State::StateType stateType, const StateHandler_Base& handler) {
    if (!handler.Active()) return false;
    const auto type = static_cast<unsigned>(stateType);
    switch (handler.m_stateProperty) {
        case StateHandler_Base::StateProperty::增益:
            return (type & static_cast<unsigned>(Enum_State::StateType::增益)) != 0;
        case StateHandler_Base::StateProperty::负面:
            return (type & static_cast<unsigned>(Enum_State::StateType::负面)) != 0;
        default:
            return false;
    }
}

}  // namespace Quor::StateSelection
