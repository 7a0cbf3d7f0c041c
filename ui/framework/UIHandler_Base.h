// The base of every screen and popup handler: one panel, built from the template named after the class.
//
// A handler is a plain object that owns one panel for the whole run. UIHelper::GetHandler<T>() makes it
// on first request: the template at the location of the class's own name is instantiated under the
// canvas of the handler's layer, fitted to the screen by its AdaptiveHelper and left closed; then the
// handler finds its children (GetReference), wires its controls (RegisterEvent) and sets itself up
// (Initial). Opening and closing only toggle the panel's active state and its sibling order; a panel
// is never destroyed. The registry in UIHelper owns every handler; main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class AdaptiveHelper;

class UIHandler_Base {
  public:
    // The screen canvas a panel lives on; the layers draw Low, then Mid, then High.
    enum class CanvasLayer : std::uint8_t {
        CameraLow = 0,
        CameraMid = 1,
        CameraHigh = 2,
    };
    friend constexpr auto QuorEnumMembers(CanvasLayer) {
        return std::array{QUOR_ENUM_MEMBER(CanvasLayer, CameraLow), QUOR_ENUM_MEMBER(CanvasLayer, CameraMid),
                          QUOR_ENUM_MEMBER(CanvasLayer, CameraHigh)};
    }

    virtual ~UIHandler_Base();
    UIHandler_Base(const UIHandler_Base&) = delete;
    UIHandler_Base& operator=(const UIHandler_Base&) = delete;

    // If closed: marks it open (the panel becomes active), draws it above the other panels of its layer
    // and runs OnEvent_Open. If already open: nothing.
    void Open();
    // If open: marks it closed (the panel becomes inactive) and runs OnEvent_Close. If closed: nothing.
    void Close();
    // Only show or hide the panel object: the opened flag stays and no OnEvent_ runs. They hide whole
    // stacks of panels for a while and show them again unchanged.
    void Open_WithoutNotify();
    void Close_WithoutNotify();

    bool IsOpened() const { return m_isOpened; }
    // Stores the flag and sets the panel's active state to the same value.
    void set_IsOpened(bool opened);

    CanvasLayer canvasLayer() const { return m_canvasLayer; }
    // The panel's root rectangle (null only while the panel is being built).
    engine::RectTransform* recT() const { return m_recT; }
    // False once the panel is gone with its canvas (a new scene "Game" brings new canvases): the registry
    // then forgets the handler and the next request builds a new one.
    bool PanelAlive() const { return m_panel.get() != nullptr; }
    AdaptiveHelper* adaptiveHelper() const { return m_adaptiveHelper; }

    // The canvas of `layer` where panels are put: the layer canvas of the scene "Game" that the game root's
    // RootHandler found (Trans_Canvas_CameraLow, ...Mid, ...High). Without an awake game root a
    // std::logic_error; a value outside the three layers is a not-implemented error.
    static engine::Transform* LayerRoot(CanvasLayer layer);

  protected:
    // Subclasses pass their fixed layer. The panel is built right after construction (by the registry),
    // so a constructor must not touch it; GetReference and Initial are the places for that.
    explicit UIHandler_Base(CanvasLayer layer);

    // One-time steps while the panel is built, in this order.
    virtual void GetReference() = 0;
    virtual void RegisterEvent() = 0;
    virtual void Initial() = 0;
    // Each time the panel opens / closes.
    virtual void OnEvent_Open() = 0;
    virtual void OnEvent_Close() = 0;

    engine::RectTransform* m_recT = nullptr;
    AdaptiveHelper* m_adaptiveHelper = nullptr;

  private:
    friend class UIHelper;
    engine::Ref<engine::GameObject> m_panel;

    // Instantiates and places the panel, adapts it, closes it, then runs the three set-up steps. On
    // failure the half-built panel is destroyed and the error passed on.
    void Build();

    CanvasLayer m_canvasLayer;
    bool m_isOpened = false;
};

}  // namespace Quor
