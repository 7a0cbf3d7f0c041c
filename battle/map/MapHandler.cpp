/*
 * Runs the battlefield's ground: a three-by-three grid of tile pictures loaded around the player,
 * dragging of the camera over it, and positions kept within the map's circle. Initial must come
 * first, because it finds the world canvas parts, sizes the loaders' boxes from the camera's view,
 * starts the centre picture and hooks up the drag events. After that Update_MapLoader compares the
 * player's position with each loader's boxes and starts or drops its pictures. Loads are
 * coroutines on the game root, so each checks after a wait whether its result is still wanted.
 */
#include "battle/map/MapHandler.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "actor/unit/Controller_Base.h"
#include "engine/assets/TextureAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/EventTrigger.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/Image.h"
#include "foundation/assets/BundleHelper.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"
#include "foundation/render/CameraHelper.h"
#include "foundation/tools/Extension.h"
#include "foundation/tools/RandomHelper.h"

namespace Quor {
namespace {

// 4 mod 3 and 4 div 3 are both 1, so CenterOf puts this tile at the origin. Load_CenterMap loads
// it, and nothing here unloads it.
constexpr int kCenterTile = 4;
// Half a tile: a box grows by it so that it reaches the tile's edge.
constexpr float kHalfTile = 33.335f;

// Tile i lies in column i mod 3 and row i div 3, row 0 at the top.
engine::Vector2 CenterOf(int tile) {
    // Tile 5 gives column 1 and row 0, so its centre is one tile size to the right. Tile 0 gives
    // -1 and -1; the row is negated because y grows upwards, which puts it at the upper left.
    const float column = static_cast<float>(tile % 3 - 1);
    const float row = static_cast<float>(tile / 3 - 1);
    return {column * MapHandler::MAP_ITEM_SIZE, -row * MapHandler::MAP_ITEM_SIZE};
}

bool IsCorner(int tile) {
    return tile == 0 || tile == 2 || tile == 6 || tile == 8;
}

MapHandler::Border BoxAround(engine::Vector2 center, float half) {
    return {center.x - half, center.x + half, center.y - half, center.y + half};
}

// A new "MapItem" image under the map panel at `center`, depth 0.
engine::ui::Image* MakeTileImage(engine::Vector2 center) {
    engine::GameObject* go = BundleHelper::Instantiate_Sync(MapHandler::kMapItemLocation);
    auto* image = go->GetComponent<engine::ui::Image>();
    if (image == nullptr) {
        // The new object has no parent or owner yet, so it must be destroyed before the throw or
        // it would stay behind.
        engine::GameObject::Destroy(go);
        throw std::logic_error("MapHandler: the template \"MapItem\" has no Image");
    }
    go->transform()->SetParent(GameManager::RootHandler().Trans_Panel_Map(), false);
    go->transform()->set_anchoredPosition3D({center.x, center.y, 0});
    return image;
}

void Show(engine::ui::Image* image, bool shown) {
    if (image != nullptr) image->gameObject()->SetActive(shown);
}

// Picture loads run on the game root, so they end with it (and with the map it owns).
void RunOnRoot(engine::Routine routine) {
    GameManager* root = GameManager::Instance();
    if (root == nullptr) {
        engine::Log::Warning("MapHandler: no game root is awake to load the map's pictures");
        return;
    }
    root->StartCoroutine(std::move(routine));
}

// The picture of `location` as a sprite; null when it failed to load (the package says why).
std::shared_ptr<engine::Sprite> SpriteOf(const std::shared_ptr<engine::TextureAsset>& picture) {
    return picture != nullptr ? picture->CreateSprite() : nullptr;
}

}  // namespace

// ---- The tile loaders ----

MapHandler::MapItemLoader::MapItemLoader(int tile, float loadHalf, float unloadHalf)
    : m_tile(tile),
      m_location_map("Map" + std::to_string(tile)),
      m_location_outside(IsCorner(tile) ? "Outside" + std::to_string(tile) : std::string()),
      m_centerPosition(CenterOf(tile)),
      m_loadBorder(BoxAround(m_centerPosition, loadHalf)),
      m_unloadBorder(BoxAround(m_centerPosition, unloadHalf)) {}

// The flag is set before any picture has arrived, so that the next Update_MapLoader does not start
// a second load. The new id sets this load apart from an earlier one that is still waiting.
void MapHandler::MapItemLoader::Load() {
    m_loaded = true;
    RunOnRoot(LoadPictures(++m_loadId));
}

engine::Routine MapHandler::MapItemLoader::LoadPictures(std::uint32_t loadId) {
    // Images are made on the first load and kept: Unload only hides them, and a later load uses
    // them again.
    if (m_image_map.get() == nullptr) {
        m_image_map = MakeTileImage(m_centerPosition);
        if (!m_location_outside.empty() && m_image_outside.get() == nullptr)
            m_image_outside = MakeTileImage(m_centerPosition);
    }
    // Hidden until its picture is set, so a slow or failed load shows no blank tile.
    Show(m_image_map.get(), false);
    std::shared_ptr<engine::Sprite> tile =
        SpriteOf(co_await BundleHelper::Load_Async<engine::TextureAsset>(m_location_map));
    // The player may have left while the picture loaded; the unload has hidden the image already.
    if (!Current(loadId)) co_return;
    // The image is fetched again after the wait, as it may have been destroyed meanwhile.
    if (engine::ui::Image* image = m_image_map.get(); image != nullptr && tile != nullptr) {
        image->set_sprite(std::move(tile));
        Show(image, true);
    }

    // The outer picture is asked for only once the tile's own load has ended, whether or not that
    // one succeeded.
    if (m_location_outside.empty() || m_image_outside.get() == nullptr) co_return;
    Show(m_image_outside.get(), false);
    std::shared_ptr<engine::Sprite> outside =
        SpriteOf(co_await BundleHelper::Load_Async<engine::TextureAsset>(m_location_outside));
    if (!Current(loadId)) co_return;
    if (engine::ui::Image* image = m_image_outside.get(); image != nullptr && outside != nullptr) {
        image->set_sprite(std::move(outside));
        Show(image, true);
        // Beneath every tile.
        image->transform()->SetAsFirstSibling();
    }
}

void MapHandler::MapItemLoader::Unload() {
    m_loaded = false;
    auto release = [](engine::ui::Image* image, const std::string& location) {
        if (image == nullptr) return;
        Show(image, false);
        // The image lets go of its sprite before the bundle is told to unload the picture behind
        // it.
        image->set_sprite(nullptr);
        BundleHelper::Unload(location);
    };
    release(m_image_map.get(), m_location_map);
    if (!m_location_outside.empty()) release(m_image_outside.get(), m_location_outside);
}

// ---- Set-up ----

void MapHandler::Initial() {
    RootHandler& roots = GameManager::RootHandler();
    engine::Transform* world = roots.Trans_Canvas_World();
    m_graphicRaycaster =
        world != nullptr ? world->gameObject()->GetComponent<engine::ui::GraphicRaycaster>() : nullptr;
    engine::Transform* cell = world != nullptr ? world->Find("Image_UnitCell") : nullptr;
    m_image_unitCell = cell != nullptr ? cell->gameObject()->GetComponent<engine::ui::Image>() : nullptr;
    if (m_graphicRaycaster.get() == nullptr)
        engine::Log::Warning("MapHandler.Initial: the world canvas has no raycaster");
    if (m_image_unitCell.get() == nullptr)
        engine::Log::Warning("MapHandler.Initial: no image \"Image_UnitCell\" under the world canvas");

    // Half the view's width and height; the camera rests at the origin now, but only the size matters.
    engine::Vector2 half;
    // Subtracting the centre from the corner cancels the camera's own position.
    if (const engine::Camera* camera = CameraHelper::Camera())
        half = camera->ViewportToWorldPoint({1, 1}) - camera->ViewportToWorldPoint({0.5f, 0.5f});
    // A half view of (10, 5) gives 30 + 33.335 = 63.335 for loading and 45 + 33.335 = 78.335 for
    // unloading. The gap between the boxes keeps a player who walks back and forth over one edge
    // from loading and unloading the tile again and again.
    const float load = 2 * half.y + 2 * half.x + kHalfTile;
    const float unload = (2 * half.x + 2 * half.y) * 1.5f + kHalfTile;
    for (std::size_t i = 0; i < kLoaderTiles.size(); ++i)
        m_array_mapItemLoader[i] = MapItemLoader(kLoaderTiles[i], load, unload);

    Load_CenterMap();

    if (engine::ui::Image* surface = m_image_unitCell.get()) {
        engine::GameObject* go = surface->gameObject();
        auto* trigger = go->GetComponent<engine::ui::EventTrigger>();
        if (trigger == nullptr) trigger = go->AddComponent<engine::ui::EventTrigger>();
        // Both handlers keep `this`, so the surface may only raise drags while this map exists.
        Tools::Extension::CreateEntry(*trigger, engine::ui::EventTriggerType::BeginDrag,
                                      [this](engine::ui::PointerEventData& e) { OnBeginDrag(e.position); });
        Tools::Extension::CreateEntry(*trigger, engine::ui::EventTriggerType::Drag,
                                      [this](engine::ui::PointerEventData& e) { OnDrag(e.position); });
    }
}

void MapHandler::Load_CenterMap() {
    // The map is passed as a parameter, not captured: a coroutine copies its parameters into its
    // frame, while captures die with the temporary lambda at the end of this statement, before the
    // load resumes.
    RunOnRoot([](MapHandler* self) -> engine::Routine {
        if (self->m_image_center.get() == nullptr)
            self->m_image_center = MakeTileImage(CenterOf(kCenterTile));
        std::shared_ptr<engine::Sprite> picture = SpriteOf(
            co_await BundleHelper::Load_Async<engine::TextureAsset>("Map" + std::to_string(kCenterTile)));
        if (picture == nullptr) co_return;
        if (engine::ui::Image* still = self->m_image_center.get()) still->set_sprite(std::move(picture));
    }(this));
}

// ---- Showing and dragging ----

void MapHandler::SetActive_Map(bool active) {
    if (engine::ui::Canvas* canvas = GameManager::RootHandler().Canvas_World()) canvas->set_enabled(active);
    // Hiding the map also ends its control, but showing it does not give control back; that takes
    // a separate call to SetActive_MapControl.
    if (!active) SetActive_MapControl(false);
}

void MapHandler::SetActive_MapControl(bool active) {
    if (engine::ui::GraphicRaycaster* raycaster = m_graphicRaycaster.get()) raycaster->set_enabled(active);
    if (engine::ui::Image* surface = m_image_unitCell.get()) surface->set_raycastTarget(active);
}

void MapHandler::OnBeginDrag(engine::Vector2 screenPosition) {
    // Remembers the world point under the finger, which OnDrag then holds in place.
    if (const engine::Camera* camera = CameraHelper::Camera())
        m_lastPosition_camera = camera->ScreenToWorldPoint(screenPosition);
}

void MapHandler::OnDrag(engine::Vector2 screenPosition) {
    const engine::Camera* camera = CameraHelper::Camera();
    engine::Transform* trans = CameraHelper::Transform();
    if (camera == nullptr || trans == nullptr) return;
    // The point under the finger stays under it: the camera moves against the finger.
    const engine::Vector2 finger = camera->ScreenToWorldPoint(screenPosition);
    const engine::Vector3 at = trans->localPosition();
    trans->set_localPosition(
        {at.x - (finger.x - m_lastPosition_camera.x), at.y - (finger.y - m_lastPosition_camera.y), at.z});
    // Converted anew, because moving the camera changed what lies under the finger. If the last
    // point was x 5 and the finger now reads 7, the camera moves by -2 and the same screen point
    // reads 5 again.
    m_lastPosition_camera = camera->ScreenToWorldPoint(screenPosition);
}

// ---- Positions ----

void MapHandler::Get_LimitedPosition(engine::Vector2& position) {
    // The squared test avoids a root for points inside, and a zero vector never reaches
    // normalized().
    if (position.sqrMagnitude() > MAP_RADIUS_SQR) position = position.normalized() * MAP_RADIUS;
}

engine::Vector2 MapHandler::Get_SpawnPosition(const Controller_Base& target, float distance) const {
    return Get_SpawnPosition(target.Position(), Tools::RandomHelper::OnUnitCircle(), distance);
}

engine::Vector2 MapHandler::Get_SpawnPosition(engine::Vector2 from, engine::Vector2 direction,
                                              float distance) {
    // `direction` must have length 1, since it is not normalised here.
    engine::Vector2 q = from + direction * distance;
    if (q.sqrMagnitude() > MAP_RADIUS_SQR) {
        const engine::Vector2 d = q.normalized();
        // Mirrors the point inwards across the map's edge. With a radius of 100, starting at x 80
        // and going 50 outwards gives 130, which becomes 200 - 130 = 70. The result can therefore
        // lie closer to `from` than `distance`, here 10 away.
        q = d * (2 * MAP_RADIUS) - q;
        // Beyond radius 300 the mirror is still outside; the circle's edge is the nearest point inside.
        Get_LimitedPosition(q);
    }
    return q;
}

// ---- Tiles ----

void MapHandler::Update_MapLoader(engine::Vector2 playerPos) {
    for (MapItemLoader& loader : m_array_mapItemLoader) {
        // A negative tile marks a slot without a tile.
        if (loader.tile() < 0) continue;
        // A loader is tested only against the box for its present state, so it changes at most
        // once per call. Between the two boxes it stays as it is.
        if (loader.loaded()) {
            if (!loader.unloadBorder().Contains(playerPos)) loader.Unload();
        } else if (loader.loadBorder().Contains(playerPos)) {
            loader.Load();
        }
    }
}

const MapHandler::MapItemLoader* MapHandler::LoaderOf(int tile) const {
    for (const MapItemLoader& loader : m_array_mapItemLoader) {
        // The second test keeps a negative argument from matching an empty slot.
        if (loader.tile() == tile && tile >= 0) return &loader;
    }
    return nullptr;
}

}  // namespace Quor
