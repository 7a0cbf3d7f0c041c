// A unit's side of the state system: the keyword states in force, the unit that taunts it, whether it is
// under control, and the clearing of its state managers.
//
// The state handlers of the combat layer set and clear one keyword bit when their state begins and ends;
// the bans, the damage gates and the target filters read `m_keywordType`. The taunting unit is held in the
// life it taunted in, so a taunter that has left play reads as none. The six state managers themselves
// belong to the combat layer (reached through ActorToCombat). The component is a plain object owned by its
// unit for the unit's whole life.
#pragma once

#include "actor/components/Enum_State.h"
#include "actor/unit/ActorHandle.h"

namespace Quor {

class Controller_Base;

class ActorHandler_State {
  public:
    explicit ActorHandler_State(Controller_Base* owner) : m_owner(owner) {}

    bool HasKeyword(Enum_State::KeywordType keyword) const {
        return (static_cast<unsigned>(m_keywordType) & static_cast<unsigned>(keyword)) != 0;
    }

    // Under a control state: false while 霸体 is set, else whether the unit holds any control state.
    bool InControl() const;

    // Ends the unit's states (their managers), zeroes the keyword flags and forgets the taunter.
    void ClearData();

    Controller_Base* m_owner;
    Enum_State::KeywordType m_keywordType{};
    // The unit whose taunt holds this one (set by the taunt state), or none.
    ActorHandle m_tauntSource;
};

}  // namespace Quor
