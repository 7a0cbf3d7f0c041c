// The spawning service as the game root sees it: live actors, spawn records, the timer and stage progress.
//
// One instance, owned by `GameManager` and made on first access by FoundationToBattle's maker, so the
// battle layer can supply its own class. That class fills the map with monsters, elites and the boss and is
// set up by the battle start, not by the game root; here it has nothing.
#pragma once

namespace Quor {

class SpawnHandler {
  public:
    SpawnHandler() = default;
    virtual ~SpawnHandler() = default;
    SpawnHandler(const SpawnHandler&) = delete;
    SpawnHandler& operator=(const SpawnHandler&) = delete;
};

}  // namespace Quor
