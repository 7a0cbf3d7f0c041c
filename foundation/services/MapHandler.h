// The battle map service as the game root sees it: the tiled circular battlefield and its tile loaders.
//
// One instance, owned by `GameManager` and made on first access by FoundationToBattle's maker, so the
// battle layer can supply its own class, whose Initial finds the map image on the world canvas and sets up
// the tile loaders and the map's drag handlers. Here Initial does nothing.
#pragma once

namespace Quor {

class MapHandler {
  public:
    MapHandler() = default;
    virtual ~MapHandler() = default;
    MapHandler(const MapHandler&) = delete;
    MapHandler& operator=(const MapHandler&) = delete;

    // Wake step of the game root, after the camera service.
    virtual void Initial() {}
};

}  // namespace Quor
