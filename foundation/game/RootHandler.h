// The canvas roots: the three screen canvases, the world canvas and its nine panels, found once in "Game".
//
// One instance, owned by `GameManager` and made on first access; Initial runs first of all wake steps. It
// finds the four canvases among the children of the game root's object by their fixed names, gives them
// the main camera (CameraHelper) to draw and hit through, and finds the world panels under the world
// canvas. The canvases and panels belong to the scene "Game"; this service only refers to them (the
// references read null once an object is gone). The holder "[Temp]" for objects waiting outside the
// panels is made on first read and kept across scene loads.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
namespace ui {
class Canvas;
}
}  // namespace engine

namespace Quor {

class RootHandler {
  public:
    RootHandler() = default;
    virtual ~RootHandler() = default;
    RootHandler(const RootHandler&) = delete;
    RootHandler& operator=(const RootHandler&) = delete;

    // First step of the game root's wake: finds the canvases and the world panels. A name that is not
    // found leaves its property null (with a warning naming it); its users fail when they use it.
    virtual void Initial();

    // ---- Canvases (children of the game root's object) ----
    engine::ui::Canvas* Canvas_CameraLow() const { return m_canvas_cameraLow.get(); }
    engine::Transform* Trans_Canvas_CameraLow() const { return TransOf(m_trans_canvas_cameraLow); }
    engine::ui::Canvas* Canvas_CameraMid() const { return m_canvas_cameraMid.get(); }
    engine::Transform* Trans_Canvas_CameraMid() const { return TransOf(m_trans_canvas_cameraMid); }
    engine::ui::Canvas* Canvas_CameraHigh() const { return m_canvas_cameraHigh.get(); }
    engine::Transform* Trans_Canvas_CameraHigh() const { return TransOf(m_trans_canvas_cameraHigh); }
    // The battlefield's canvas; its origin is the battlefield's centre.
    engine::ui::Canvas* Canvas_World() const { return m_canvas_world.get(); }
    engine::Transform* Trans_Canvas_World() const { return TransOf(m_trans_canvas_world); }

    // ---- World panels (under the world canvas) ----
    engine::Transform* Trans_Panel_Player() const { return TransOf(m_trans_panel_player); }
    engine::Transform* Trans_Panel_Summoned() const { return TransOf(m_trans_panel_summoned); }
    engine::Transform* Trans_Panel_Monster() const { return TransOf(m_trans_panel_monster); }
    engine::Transform* Trans_Panel_Boss() const { return TransOf(m_trans_panel_boss); }
    engine::Transform* Trans_Panel_Particle() const { return TransOf(m_trans_panel_particle); }
    engine::Transform* Trans_Panel_Indicator() const { return TransOf(m_trans_panel_indicator); }
    engine::Transform* Trans_Panel_WarningRange() const { return TransOf(m_trans_panel_warningRange); }
    engine::Transform* Trans_Panel_ActorPreview() const { return TransOf(m_trans_panel_actorPreview); }
    engine::Transform* Trans_Panel_Map() const { return TransOf(m_trans_panel_map); }

    // The holder "[Temp]": made on first read (or found, when an earlier game root made it), kept across
    // scene loads.
    engine::Transform* Trans_Temp();

  private:
    // Transforms are not engine objects of their own; their objects are referred to instead.
    static engine::Transform* TransOf(const engine::Ref<engine::GameObject>& object) {
        engine::GameObject* go = object.get();
        return go != nullptr ? go->transform() : nullptr;
    }

    engine::Ref<engine::ui::Canvas> m_canvas_cameraLow;
    engine::Ref<engine::GameObject> m_trans_canvas_cameraLow;
    engine::Ref<engine::ui::Canvas> m_canvas_cameraMid;
    engine::Ref<engine::GameObject> m_trans_canvas_cameraMid;
    engine::Ref<engine::ui::Canvas> m_canvas_cameraHigh;
    engine::Ref<engine::GameObject> m_trans_canvas_cameraHigh;
    engine::Ref<engine::ui::Canvas> m_canvas_world;
    engine::Ref<engine::GameObject> m_trans_canvas_world;

    engine::Ref<engine::GameObject> m_trans_panel_player;
    engine::Ref<engine::GameObject> m_trans_panel_summoned;
    engine::Ref<engine::GameObject> m_trans_panel_monster;
    engine::Ref<engine::GameObject> m_trans_panel_boss;
    engine::Ref<engine::GameObject> m_trans_panel_particle;
    engine::Ref<engine::GameObject> m_trans_panel_indicator;
    engine::Ref<engine::GameObject> m_trans_panel_warningRange;
    engine::Ref<engine::GameObject> m_trans_panel_actorPreview;
    engine::Ref<engine::GameObject> m_trans_panel_map;

    engine::Ref<engine::GameObject> m_trans_temp;
};

}  // namespace Quor
