// A state's icon in the battle HUD's state rows: a stack count and a remaining time.
//
// The HUD icons belong to the battle HUD, which hands them out through CombatToBattle::Get_StateItem:
// only the player and the boss get icons, and at most one per picture, so a handler's icon is always
// optional and every write to it is guarded. A handler owns its icon from Get_StateItem until it disposes it
// when its state ends; after Dispose the handler forgets it and never writes to it again. Main thread only.
#pragma once

#include <memory>

namespace engine {
class Sprite;
}

namespace Quor {

class StateHandler_Base;

class StateItem_Base {
  public:
    virtual ~StateItem_Base() = default;

    // Hands the icon back; the state that held it must not touch it afterwards.
    virtual void Dispose() = 0;
    // The count text (empty for 0 or less).
    virtual void set_Count(int count) = 0;
    // The time text ("∞" for 0 or less).
    virtual void set_DuringTimer(float seconds) = 0;

    // The icon of a state with a fixed picture, or none (CombatToBattle::Get_StateItem).
    static StateItem_Base* Get_StateItem(StateHandler_Base& stateHandler,
                                         const std::shared_ptr<engine::Sprite>& sprite);
};

}  // namespace Quor
