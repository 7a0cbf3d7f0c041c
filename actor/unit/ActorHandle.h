// A reference to a combat unit in one of its lives: it reads as empty once that life is over.
//
// Pooled units live many lives on one object: each time a unit becomes alive or leaves play its life
// generation moves on. Whatever outlives a frame and must not reach the unit's next life (a delayed hit, a
// listener on another unit, a remembered target) holds an ActorHandle taken while the unit was alive instead
// of a raw pointer: Get() gives the unit only while it is still alive in that same life, so a recycled and
// reused unit is "not alive" to everything its former life left behind. Unit() gives the object itself as
// long as it exists. A small value, copied freely; it owns nothing.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace Quor {

class Controller_Base;

class ActorHandle {
  public:
    ActorHandle() = default;
    // The unit in its present life; an empty handle for null.
    explicit ActorHandle(Controller_Base* unit);

    // The unit while it is alive in the life the handle was taken in; null otherwise.
    Controller_Base* Get() const;
    bool IsAlive() const { return Get() != nullptr; }
    // The unit's object while it exists, whatever its life (null once freed or for an empty handle).
    Controller_Base* Unit() const { return m_unit.get(); }
    std::uint32_t generation() const { return m_generation; }

    // The same unit in the same life.
    friend bool operator==(const ActorHandle& a, const ActorHandle& b) {
        return a.m_unit.get() == b.m_unit.get() && a.m_generation == b.m_generation;
    }

  private:
    engine::Ref<Controller_Base> m_unit;
    std::uint32_t m_generation = 0;
};

}  // namespace Quor
