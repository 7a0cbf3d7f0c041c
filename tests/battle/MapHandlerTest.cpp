// The battlefield's map: the tiles loaded and released as the player crosses their boxes, the circle limit,
// spawn points, showing the map and dragging the view.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/canvas/EventData.h"
#include "engine/ui/canvas/EventTrigger.h"
#include "foundation/tools/RandomHelper.h"
#include "tests/battle/MapFixture.h"

namespace {

using maptest::MapTest;
using Quor::MapHandler;

std::set<int> LoadedTiles() {
    std::set<int> loaded;
    for (const MapHandler::MapItemLoader& loader : Quor::GameManager::MapHandler().loaders()) {
        if (loader.loaded()) loaded.insert(loader.tile());
    }
    return loaded;
}

// ---- Tiles ----

TEST_F(MapTest, TheLoadersCoverTheEightOuterTilesWithBoxesSizedFromTheView) {
    // A view of 4.5 × 10 units: load half size 2·5 + 2·2.25 + 33.335, unload half size 1.5 × 14.5 + 33.335.
    const float load = 47.835f;
    const float unload = 55.085f;
    struct Expected {
        int tile;
        float x, y;
        const char* outside;
    };
    const Expected expected[] = {{0, -66.67f, 66.67f, "Outside0"},
                                 {1, 0, 66.67f, ""},
                                 {2, 66.67f, 66.67f, "Outside2"},
                                 {3, -66.67f, 0, ""},
                                 {5, 66.67f, 0, ""},
                                 {6, -66.67f, -66.67f, "Outside6"},
                                 {7, 0, -66.67f, ""},
                                 {8, 66.67f, -66.67f, "Outside8"}};
    ASSERT_EQ(Map().loaders().size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        const MapHandler::MapItemLoader& loader = Map().loaders()[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.tile);
        EXPECT_EQ(loader.tile(), e.tile);
        EXPECT_EQ(loader.location_map(), "Map" + std::to_string(e.tile));
        EXPECT_EQ(loader.location_outside(), e.outside);
        EXPECT_NEAR(loader.centerPosition().x, e.x, 1e-3f);
        EXPECT_NEAR(loader.centerPosition().y, e.y, 1e-3f);
        EXPECT_NEAR(loader.loadBorder().xMin, e.x - load, 1e-3f);
        EXPECT_NEAR(loader.loadBorder().yMax, e.y + load, 1e-3f);
        EXPECT_NEAR(loader.unloadBorder().xMax, e.x + unload, 1e-3f);
        EXPECT_NEAR(loader.unloadBorder().yMin, e.y - unload, 1e-3f);
        EXPECT_FALSE(loader.loaded());
    }
    EXPECT_EQ(Map().LoaderOf(4), nullptr) << "the centre tile has no loader";
}

TEST_F(MapTest, TheCentreTileIsShownAtTheOriginFromTheStartAndStays) {
    Frames(2);
    engine::ui::Image* centre = Map().image_center();
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(Shown(centre), "Map4");
    EXPECT_EQ(centre->transform()->parent(), panel_);
    EXPECT_EQ(centre->transform()->anchoredPosition(), engine::Vector2(0, 0));
    EXPECT_FALSE(centre->raycastTarget()) << "tiles must let drags through to the drag surface";

    Map().Update_MapLoader({60, -60});
    Map().Update_MapLoader({-60, 60});
    Frames(2);
    EXPECT_EQ(Shown(Map().image_center()), "Map4");
}

// The player walks a path; after each step the loaded tiles are those listed. Load boxes reach 18.835 units
// from the origin towards a side's tile, unload boxes 11.585: between the two nothing changes.
TEST_F(MapTest, TilesLoadAndUnloadAsThePlayerCrossesTheirBoxes) {
    struct Step {
        engine::Vector2 player;
        std::set<int> loaded;
    };
    // clang-format off
    const Step path[] = {
        {{0, 0}, {}},
        {{0, 20}, {1}},          // into tile 1's load box
        {{0, 15}, {1}},          // back out of it, still inside the unload box: kept
        {{0, 20}, {1}},          // and in again: no second load
        {{0, 10}, {}},           // out of the unload box
        {{-30, 30}, {0, 1, 3}},  // the top-left corner's box and its two sides' boxes
        {{-50, 30}, {0, 1, 3}},  // outside tile 1's load box (x < -47.835) but not its unload box
        {{-56, 30}, {0, 3}},     // out of that too (x < -55.085)
        {{60, -60}, {8}},        // across the field: everything else goes
        {{95, 0}, {5}},          // the right-hand side
        {{95, 20}, {2, 5}},      // up to the corner above
        {{95, -20}, {5, 8}},     // down to the corner below
        {{0, -99}, {7}},         // the bottom
        {{-20, -99}, {6, 7}},
    };
    // clang-format on
    for (const Step& step : path) {
        SCOPED_TRACE(::testing::Message() << "player at (" << step.player.x << ", " << step.player.y << ")");
        Map().Update_MapLoader(step.player);
        EXPECT_EQ(LoadedTiles(), step.loaded);
    }
}

TEST_F(MapTest, ABoxHoldsItsOwnBounds) {
    const MapHandler::MapItemLoader& top = *Map().LoaderOf(1);
    Map().Update_MapLoader({0, top.loadBorder().yMin});
    EXPECT_TRUE(top.loaded()) << "on the load box's edge";
    Map().Update_MapLoader({0, top.unloadBorder().yMin});
    EXPECT_TRUE(top.loaded()) << "on the unload box's edge";
    Map().Update_MapLoader({0, std::nextafter(top.unloadBorder().yMin, -1.f)});
    EXPECT_FALSE(top.loaded());
}

TEST_F(MapTest, ALoadedTileShowsItsPicturesAndAnUnloadedOneGivesThemBack) {
    Frames(1);
    Map().Update_MapLoader({-30, 30});
    const MapHandler::MapItemLoader& corner = *Map().LoaderOf(0);
    const MapHandler::MapItemLoader& side = *Map().LoaderOf(3);
    Frames(3);
    ASSERT_NE(corner.image_map(), nullptr);
    ASSERT_NE(corner.image_outside(), nullptr);
    EXPECT_EQ(Shown(corner.image_map()), "Map0");
    EXPECT_EQ(Shown(corner.image_outside()), "Outside0");
    EXPECT_EQ(Shown(side.image_map()), "Map3");
    EXPECT_EQ(side.image_outside(), nullptr) << "only corners have ground beyond the circle";
    EXPECT_EQ(corner.image_map()->transform()->anchoredPosition3D(), engine::Vector3(-66.67f, 66.67f, 0));
    EXPECT_EQ(corner.image_outside()->transform()->parent(), panel_);
    EXPECT_EQ(corner.image_outside()->transform()->GetSiblingIndex(), 0) << "beneath every tile";
    EXPECT_NE(Quor::BundleHelper::HeldHandle("Map0"), nullptr);

    engine::ui::Image* kept = corner.image_map();
    Map().Update_MapLoader({60, -60});
    EXPECT_EQ(Shown(corner.image_map()), "");
    EXPECT_EQ(corner.image_map()->sprite(), nullptr);
    EXPECT_EQ(corner.image_outside()->sprite(), nullptr);
    EXPECT_EQ(Quor::BundleHelper::HeldHandle("Map0"), nullptr) << "the location is released";
    EXPECT_EQ(Quor::BundleHelper::HeldHandle("Outside0"), nullptr);

    Map().Update_MapLoader({-30, 30});
    Frames(3);
    EXPECT_EQ(corner.image_map(), kept) << "the image objects stay for the next load";
    EXPECT_EQ(Shown(corner.image_map()), "Map0");
}

TEST_F(MapTest, APictureArrivingAfterItsTileWasUnloadedStaysHidden) {
    Frames(1);
    const MapHandler::MapItemLoader& top = *Map().LoaderOf(1);
    Map().Update_MapLoader({0, 20});
    Map().Update_MapLoader({0, 0});  // gone before the picture arrived
    Frames(3);
    EXPECT_EQ(Shown(top.image_map()), "");
    EXPECT_EQ(Quor::BundleHelper::HeldHandle("Map1"), nullptr);

    // Unloaded and loaded again meanwhile: the later load shows the picture.
    Map().Update_MapLoader({0, 20});
    Map().Update_MapLoader({0, 0});
    Map().Update_MapLoader({0, 20});
    Frames(3);
    EXPECT_EQ(Shown(top.image_map()), "Map1");
    EXPECT_NE(Quor::BundleHelper::HeldHandle("Map1"), nullptr);
}

// ---- Positions ----

TEST_F(MapTest, APositionOutsideTheCircleIsPulledOntoItAlongItsRadius) {
    struct Case {
        engine::Vector2 in, out;
    };
    const Case cases[] = {
        {{0, 100}, {0, 100}},       // on the circle: unchanged
        {{0, 100.001f}, {0, 100}},  // just outside
        {{300, -400}, {60, -80}},   // far outside
        {{-70, 70}, {-70, 70}},     // inside
        {{0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.in.x << ", " << c.in.y << ")");
        engine::Vector2 p = c.in;
        MapHandler::Get_LimitedPosition(p);
        EXPECT_NEAR(p.x, c.out.x, 1e-4f);
        EXPECT_NEAR(p.y, c.out.y, 1e-4f);
    }
}

TEST_F(MapTest, ASpawnPointBeyondTheCircleIsMirroredBackInside) {
    struct Case {
        engine::Vector2 from, direction;
        float distance;
        engine::Vector2 out;
    };
    const Case cases[] = {
        {{90, 0}, {1, 0}, 30, {80, 0}},     // radius 120 comes back at 80
        {{0, 0}, {1, 0}, 250, {-50, 0}},    // radius 250 comes back at -50, through the centre
        {{0, 0}, {0, 1}, 40, {0, 40}},      // inside: as it is
        {{0, 0}, {0, -1}, 100, {0, -100}},  // on the circle: as it is
        // Radius 400 mirrors to -200, still outside: the nearest point of the circle instead.
        {{0, 0}, {1, 0}, 400, {-100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "from (" << c.from.x << ", " << c.from.y << ") by " << c.distance);
        const engine::Vector2 p = MapHandler::Get_SpawnPosition(c.from, c.direction, c.distance);
        EXPECT_NEAR(p.x, c.out.x, 1e-3f);
        EXPECT_NEAR(p.y, c.out.y, 1e-3f);
    }
}

TEST_F(MapTest, SpawnPointsAroundAUnitAreAlwaysOnTheField) {
    const engine::Vector2 places[] = {{0, 0}, {99, 0}, {-60, 75}, {0, -100}};
    const float distances[] = {0, 3, 30, 150, 250, 600};
    for (engine::Vector2 place : places) {
        maptest::StillUnit* unit = MakeUnit(place);
        for (float distance : distances) {
            for (int i = 0; i < 50; ++i) {
                const engine::Vector2 p = Map().Get_SpawnPosition(*unit, distance);
                ASSERT_LE(p.magnitude(), MapHandler::MAP_RADIUS + 1e-3f)
                    << "from (" << place.x << ", " << place.y << ") by " << distance;
            }
        }
    }
}

// ---- Showing and dragging ----

TEST_F(MapTest, HidingTheMapAlsoStopsDraggingAndShowingItDoesNotStartIt) {
    Map().SetActive_Map(false);
    EXPECT_FALSE(world_->enabled());
    EXPECT_FALSE(raycaster_->enabled());
    EXPECT_FALSE(surface_->raycastTarget());

    Map().SetActive_Map(true);
    EXPECT_TRUE(world_->enabled());
    EXPECT_FALSE(raycaster_->enabled()) << "showing leaves dragging as it was";
    EXPECT_FALSE(surface_->raycastTarget());

    Map().SetActive_MapControl(true);
    EXPECT_TRUE(raycaster_->enabled());
    EXPECT_TRUE(surface_->raycastTarget());
    EXPECT_TRUE(world_->enabled());
}

TEST_F(MapTest, DraggingTheSurfaceMovesTheCameraAgainstTheFinger) {
    auto* trigger = surface_->gameObject()->GetComponent<engine::ui::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    // 1200 pixels show 10 units: 120 pixels are one unit.
    engine::ui::PointerEventData e;
    e.position = {270, 600};
    trigger->OnBeginDrag(e);
    e.position = {390, 600};
    trigger->OnDrag(e);
    EXPECT_NEAR(CameraAt().x, -1, 1e-4f);
    EXPECT_NEAR(CameraAt().y, 0, 1e-4f);
    // The point first touched stays under the finger as the drag goes on.
    e.position = {390, 360};
    trigger->OnDrag(e);
    EXPECT_NEAR(CameraAt().x, -1, 1e-4f);
    EXPECT_NEAR(CameraAt().y, 2, 1e-4f);
}

}  // namespace
