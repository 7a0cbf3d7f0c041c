// GizmosHelper: debug spheres that mark points of the world for a given number of seconds.
//
// A developer aid that no game code calls. Instance() makes the object "[Gizmos]" in the active scene with
// one GizmosHandler and remembers it (a scene load takes it away; the next use makes a new one). The handler
// counts every item's time down on scaled time and forgets it when it runs out. Items are drawn as circle
// outlines through the main camera in the immediate-mode GUI pass, only when switched on: by
// SetEnabled(true), or by the environment variable QUOR_DEBUG_OVERLAY=1, read once at the first question. The
// timers run either way.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/canvas/ImmediateGui.h"

namespace Quor::Tools {

class GizmosHelper final {
  public:
    // One sphere: where (world units, drawn at z 0), how large, and for how many more seconds.
    struct GizmosItem {
        GizmosItem() = default;
        GizmosItem(engine::Vector2 pos, float radius, float timer)
            : m_pos(pos), m_radius(radius), m_timer(timer) {}

        engine::Vector2 m_pos;
        float m_radius = 0;
        float m_timer = 0;
    };

    // Keeps the live items and counts them down every frame.
    class GizmosHandler final : public engine::Component {
      public:
        // Shows a sphere until its timer runs out; a timer of 0 or less lasts until the next frame.
        void Add(GizmosItem gizmosItem);
        const std::vector<GizmosItem>& items() const { return m_list; }

        // Walks the items from last to first, lowers each timer by the scaled frame time and removes the
        // items whose timer reaches 0 or less.
        void Update() override;
        // Circle outlines of the live items through the main camera.
        void OnDrawGizmos(engine::ui::ImmediateGui& gui);
        void OnEnable() override;
        void OnDisable() override;

      private:
        std::vector<GizmosItem> m_list;
    };

    GizmosHelper() = delete;

    // The gizmo host, made with its object on first use; null when no engine runs.
    static GizmosHandler* Instance();

    // ---- Developer switch ----
    static bool enabled();
    static void SetEnabled(bool enabled);
};

}  // namespace Quor::Tools
