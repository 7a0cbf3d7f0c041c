// A unit's side of the state system: the keyword states in force, and the clearing of its state managers.
//
// The state handlers of the combat layer set and clear one keyword bit when their state begins and ends;
// the bans, the damage gates and the target filters read `m_keywordType`. The six state managers themselves
// belong to the combat layer (reached through ActorToCombat). The component is a plain object owned by its
// unit for the unit's whole life.
#pragma once

#include "actor/components/Enum_State.h"

namespace Quor {

class Controller_Base;

class ActorHandler_State {
  public:
    explicit ActorHandler_State(Controller_Base* owner) : m_owner(owner) {}

    bool HasKeyword(Enum_State::KeywordType keyword) const {
        return (static_cast<unsigned>(m_keywordType) & static_cast<unsigned>(keyword)) != 0;
    }

    // Ends the unit's states (their managers) and zeroes the keyword flags.
    void ClearData();

    Controller_Base* m_owner;
    Enum_State::KeywordType m_keywordType{};
};

}  // namespace Quor
