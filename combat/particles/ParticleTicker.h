// The late battle tick of every live particle effect, behind one listener of the game root's hub.
//
// An effect joins when it is made and leaves when it is recycled or destroyed; both cost the same however
// many effects are live (each keeps its place in the list, and leaving swaps the last one into it). The
// tick walks the effects that were live when it began: an effect made during the walk first ticks in the
// next frame, one that leaves is skipped. The listener is subscribed again whenever the hub is another one
// (a new game root) or it missed a frame (the end of a battle drops every battle-tick listener), so effects
// made after a battle tick again. Static; main thread only.
#pragma once

#include <cstdint>
#include <vector>

namespace Quor {

class ParticleTickable {
  public:
    // One late battle tick of `deltaTime` scaled seconds.
    virtual void OnTick(float deltaTime) = 0;

  protected:
    ParticleTickable() = default;
    ~ParticleTickable() = default;

  private:
    friend class ParticleTicker;
    int m_tickIndex = -1;
    std::uint64_t m_firstPass = 0;
};

class ParticleTicker final {
  public:
    ParticleTicker() = delete;

    // Joins the tick (nothing when it has joined already).
    static void Add(ParticleTickable& item);
    // Leaves it (nothing when it is not in it).
    static void Remove(ParticleTickable& item);
    static bool Contains(const ParticleTickable& item);
    // The number of effects in the tick.
    static int Count();

    // One walk over the effects, as the late battle tick runs it.
    static void Tick();
};

}  // namespace Quor
