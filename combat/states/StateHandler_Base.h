// One live state on a unit: a buff, a debuff or a control effect, owned by one of the unit's state managers.
//
// A handler outlives its state: when the state ends it stays in its manager's table, inactive, and the next
// gain of the same key re-activates it (OnEvent_Active runs again). Its polarity is fixed when it is made;
// special states are never counted or removed as positive or negative. The icon is optional (see
// StateItem_Base) and is disposed and forgotten when the state ends. Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/tools/EnumHelper.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class Controller_Base;
class StateItem_Base;

class StateHandler_Base {
  public:
    enum class StateProperty : std::uint8_t { 增益 = 0, 负面 = 1, 特殊 = 2 };
    friend constexpr auto QuorEnumMembers(StateProperty) {
        using P = StateProperty;
        return std::array{QUOR_ENUM_MEMBER(P, 增益), QUOR_ENUM_MEMBER(P, 负面), QUOR_ENUM_MEMBER(P, 特殊)};
    }

    StateHandler_Base(Controller_Base* owner, StateProperty stateProperty)
        : m_owner(owner), m_stateProperty(stateProperty) {}
    virtual ~StateHandler_Base() = default;
    StateHandler_Base(const StateHandler_Base&) = delete;
    StateHandler_Base& operator=(const StateHandler_Base&) = delete;

    bool Active() const { return m_active; }
    // Setting the value it has does nothing. True runs OnEvent_Active; false runs OnEvent_Deactive, then
    // disposes and forgets the icon.
    void set_Active(bool active);

    // Ends the state at once (nothing while inactive).
    virtual void RemoveAll() = 0;

    // Whether the owner shows state icons: only the player's unit and the boss do, so every family makes
    // its icon on a gain only when this holds.
    bool OwnerShowsIcons() const;

    Controller_Base* m_owner;
    const StateProperty m_stateProperty;
    StateItem_Base* m_stateItem = nullptr;

  protected:
    virtual void OnEvent_Active() = 0;
    virtual void OnEvent_Deactive() = 0;

  private:
    bool m_active = false;
};

}  // namespace Quor
