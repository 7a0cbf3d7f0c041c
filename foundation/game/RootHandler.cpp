#include "foundation/game/RootHandler.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/canvas/Canvas.h"
#include "foundation/game/GameManager.h"
#include "foundation/render/CameraHelper.h"

namespace Quor {
namespace {

// The object at `path` under `parent`, or null with a warning (authored content must hold every name).
engine::GameObject* FindUnder(engine::Transform* parent, std::string_view path, std::string_view parentName) {
    engine::Transform* found = parent != nullptr ? parent->Find(path) : nullptr;
    if (found == nullptr) {
        engine::Log::Warning("RootHandler.Initial: no \"" + std::string(path) + "\" under \"" +
                             std::string(parentName) + "\"");
        return nullptr;
    }
    return found->gameObject();
}

}  // namespace

void RootHandler::Initial() {
    GameManager* root = GameManager::Instance();
    engine::Transform* rootTransform = root != nullptr ? root->transform() : nullptr;
    engine::Camera* camera = CameraHelper::Camera();

    // The four canvases, each given the main camera for drawing and for pointer hits.
    auto canvas = [&](std::string_view name, engine::Ref<engine::ui::Canvas>& canvasSlot,
                      engine::Ref<engine::GameObject>& transformSlot) {
        engine::GameObject* go = FindUnder(rootTransform, name, "GameManager");
        transformSlot = go;
        engine::ui::Canvas* found = go != nullptr ? go->GetComponent<engine::ui::Canvas>() : nullptr;
        if (go != nullptr && found == nullptr) {
            engine::Log::Warning("RootHandler.Initial: \"" + std::string(name) + "\" has no canvas");
        }
        canvasSlot = found;
        // Without a kept main camera (no start-up scene ran) a canvas keeps the camera it was built with.
        if (found != nullptr && camera != nullptr) found->set_worldCamera(camera);
    };
    canvas("Canvas_CameraLow", m_canvas_cameraLow, m_trans_canvas_cameraLow);
    canvas("Canvas_CameraMid", m_canvas_cameraMid, m_trans_canvas_cameraMid);
    canvas("Canvas_CameraHigh", m_canvas_cameraHigh, m_trans_canvas_cameraHigh);
    canvas("Canvas_World", m_canvas_world, m_trans_canvas_world);

    engine::Transform* world = Trans_Canvas_World();
    m_trans_panel_player = FindUnder(world, "Panel_Actor/Panel_Player", "Canvas_World");
    m_trans_panel_summoned = FindUnder(world, "Panel_Actor/Panel_Summoned", "Canvas_World");
    m_trans_panel_monster = FindUnder(world, "Panel_Actor/Panel_Monster", "Canvas_World");
    m_trans_panel_boss = FindUnder(world, "Panel_Actor/Panel_Boss", "Canvas_World");
    m_trans_panel_particle = FindUnder(world, "Panel_Particle", "Canvas_World");
    m_trans_panel_indicator = FindUnder(world, "Panel_Indicator", "Canvas_World");
    m_trans_panel_warningRange = FindUnder(world, "Panel_WarningRange", "Canvas_World");
    m_trans_panel_actorPreview = FindUnder(world, "Panel_ActorPreview", "Canvas_World");
    m_trans_panel_map = FindUnder(world, "Panel_MapItem", "Canvas_World");
}

engine::Transform* RootHandler::Trans_Temp() {
    if (m_trans_temp.get() == nullptr) {
        // The holder outlives the scene "Game" and so this service: a later game root finds the same one.
        engine::GameObject* temp = engine::GameObject::Find("[Temp]");
        if (temp == nullptr) {
            temp = engine::GameObject::Create("[Temp]");
            engine::GameObject::DontDestroyOnLoad(temp);
        }
        m_trans_temp = temp;
    }
    return TransOf(m_trans_temp);
}

}  // namespace Quor
