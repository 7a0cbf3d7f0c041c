// The battlefield's map: a circle of radius 100 around the world canvas's origin, drawn as a 3 × 3 grid of
// picture tiles loaded and released around the player, with the circle limit of positions, the spawn points
// around a unit and the dragging of the view with a finger.
//
// One instance, owned by the game root (GameManager::MapHandler(), made by FoundationToBattle's maker and
// set up right after the camera service when the root wakes). The centre tile is loaded once and kept; each
// of the eight others has a loader that loads its picture when the player enters its load box and releases
// it (and its load handle) when the player leaves the larger unload box, so only the tiles near the player
// hold their pictures. Corner tiles also show the ground beyond the circle beneath them. The tile image
// objects are made on first load and kept. Units reach the limit and the tile loading through ActorToBattle;
// spawning asks for spawn points. Main thread only; picture loads finish in later frames.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class GraphicRaycaster;
class Image;
}  // namespace engine::ui

namespace Quor {

class Controller_Base;

class MapHandler {
  public:
    static constexpr float MAP_RADIUS = 100;
    static constexpr float MAP_RADIUS_SQR = 10000;
    // Tile edge in canvas units.
    static constexpr float MAP_ITEM_SIZE = 66.67f;
    // The template of one tile image.
    static constexpr const char* kMapItemLocation = "MapItem";

    // A box around a tile centre: x min, x max, y min, y max; its bounds belong to it.
    struct Border {
        float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        bool Contains(engine::Vector2 p) const {
            return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax;
        }
    };

    // One tile beside the centre: its picture (and, at a corner, the picture of the ground beyond the
    // circle) loaded while the player is near.
    class MapItemLoader {
      public:
        MapItemLoader() = default;
        // Tile `tile` (0 to 8 but 4) with load and unload boxes of half sizes `loadHalf` and `unloadHalf`.
        MapItemLoader(int tile, float loadHalf, float unloadHalf);

        // Marks the tile loaded at once (a second Load cannot start meanwhile) and loads its pictures; each
        // is shown once it has arrived, unless the tile was unloaded in the meantime. A picture that fails to
        // load leaves its image hidden.
        void Load();
        // Marks the tile unloaded, hides its images, clears their sprites and gives back their load handles.
        void Unload();

        int tile() const { return m_tile; }
        bool loaded() const { return m_loaded; }
        const std::string& location_map() const { return m_location_map; }
        // Empty for the tiles that are not corners.
        const std::string& location_outside() const { return m_location_outside; }
        engine::Vector2 centerPosition() const { return m_centerPosition; }
        const Border& loadBorder() const { return m_loadBorder; }
        const Border& unloadBorder() const { return m_unloadBorder; }
        // Null until the first load made them.
        engine::ui::Image* image_map() const { return m_image_map.get(); }
        engine::ui::Image* image_outside() const { return m_image_outside.get(); }

      private:
        engine::Routine LoadPictures(std::uint32_t loadId);
        // Still the load `loadId` and still loaded: whatever arrives for an older load is dropped.
        bool Current(std::uint32_t loadId) const { return m_loaded && m_loadId == loadId; }

        int m_tile = -1;
        std::string m_location_map;
        std::string m_location_outside;
        engine::Vector2 m_centerPosition;
        Border m_loadBorder;
        Border m_unloadBorder;
        engine::Ref<engine::ui::Image> m_image_map;
        engine::Ref<engine::ui::Image> m_image_outside;
        bool m_loaded = false;
        std::uint32_t m_loadId = 0;
    };

    // The tiles that have loaders, in loader order (the centre, 4, has none).
    static constexpr std::array<int, 8> kLoaderTiles{0, 1, 2, 3, 5, 6, 7, 8};

    MapHandler() = default;
    ~MapHandler() = default;
    MapHandler(const MapHandler&) = delete;
    MapHandler& operator=(const MapHandler&) = delete;

    // Wake step of the game root, after the camera: finds the world canvas's raycaster and the drag surface
    // "Image_UnitCell", sizes the eight loaders' boxes from the main camera's view, loads the centre tile
    // and installs the drag handlers on the drag surface. Missing scene objects are warned about; what
    // needs them then does nothing.
    void Initial();

    // Shows or hides the world canvas; hiding also turns dragging off.
    void SetActive_Map(bool active);
    // Turns the world canvas's raycaster and the drag surface's raycast target on or off together.
    void SetActive_MapControl(bool active);

    // Pulls a position outside the circle onto it (along its radius); a position inside stays.
    static void Get_LimitedPosition(engine::Vector2& position);
    // A point at `distance` from the target's body in a random direction, brought back inside the circle.
    engine::Vector2 Get_SpawnPosition(const Controller_Base& target, float distance) const;
    // The same from `from` along the unit vector `direction`: a point beyond the circle is mirrored at it
    // along its radius (radius r comes back at 200 − r), and limited onto the circle when even that is
    // outside.
    static engine::Vector2 Get_SpawnPosition(engine::Vector2 from, engine::Vector2 direction, float distance);

    // The player is at `playerPos`: a loaded tile whose unload box no longer holds it is unloaded, an
    // unloaded tile whose load box holds it is loaded (boxes include their bounds).
    void Update_MapLoader(engine::Vector2 playerPos);
    // Makes the centre tile's image under the map panel at the origin and loads its picture "Map4"; kept
    // for the whole run.
    void Load_CenterMap();

    // ---- What the map holds ----
    const std::array<MapItemLoader, 8>& loaders() const { return m_array_mapItemLoader; }
    // The loader of tile `tile`; null for the centre or a number outside 0 to 8.
    const MapItemLoader* LoaderOf(int tile) const;
    engine::ui::Image* image_center() const { return m_image_center.get(); }

  private:
    void OnBeginDrag(engine::Vector2 screenPosition);
    void OnDrag(engine::Vector2 screenPosition);

    std::array<MapItemLoader, 8> m_array_mapItemLoader;
    engine::Ref<engine::ui::GraphicRaycaster> m_graphicRaycaster;
    engine::Ref<engine::ui::Image> m_image_unitCell;
    engine::Ref<engine::ui::Image> m_image_center;
    // World point of the finger at the previous drag event.
    engine::Vector2 m_lastPosition_camera;
};

}  // namespace Quor
