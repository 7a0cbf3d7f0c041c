/*
 * Builds a handler's panel from its template, then switches it between open and closed. Build
 * attaches the panel to its layer, adapts it and closes it before it calls the subclass's set-up
 * steps, so those can rely on m_recT and on final positions. Open and Close act only when
 * m_isOpened changes and go through set_IsOpened. The WithoutNotify pair changes the active state
 * alone, so the flag and what is visible can differ.
 */
#include "ui/framework/UIHandler_Base.h"

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "data/records/NotImplementedError.h"
#include "engine/core/GameObject.h"
#include "foundation/assets/BundleHelper.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"
#include "foundation/tools/BundlePool.h"
#include "ui/framework/AdaptiveHelper.h"
#include "ui/framework/UIHelper.h"

namespace Quor {
namespace {

// The layer canvases of the scene "Game", as the canvas roots found them.
engine::Transform* FindThroughRootHandler(UIHandler_Base::CanvasLayer layer) {
    RootHandler& roots = GameManager::RootHandler();
    switch (layer) {
        case UIHandler_Base::CanvasLayer::CameraLow:
            return roots.Trans_Canvas_CameraLow();
        case UIHandler_Base::CanvasLayer::CameraMid:
            return roots.Trans_Canvas_CameraMid();
        case UIHandler_Base::CanvasLayer::CameraHigh:
            return roots.Trans_Canvas_CameraHigh();
    }
    throw Data::NotImplementedError("");
}

bool IsLayer(UIHandler_Base::CanvasLayer layer) {
    return layer == UIHandler_Base::CanvasLayer::CameraLow ||
           layer == UIHandler_Base::CanvasLayer::CameraMid ||
           layer == UIHandler_Base::CanvasLayer::CameraHigh;
}

}  // namespace

UIHandler_Base::UIHandler_Base(CanvasLayer layer) : m_canvasLayer(layer) {}

UIHandler_Base::~UIHandler_Base() = default;

engine::Transform* UIHandler_Base::LayerRoot(CanvasLayer layer) {
    // Checked before the game root is asked for, so a bad layer gives this error even when no root
    // is awake.
    if (!IsLayer(layer)) throw Data::NotImplementedError("");
    return FindThroughRootHandler(layer);
}

// Must run on a fully constructed object: typeid(*this) names the subclass only then, and the
// set-up steps are pure virtual in this class.
void UIHandler_Base::Build() {
    // 1. The template named after the run-time class, renamed to exactly that location.
    const std::string location = Tools::BundlePool::UnqualifiedName(typeid(*this));
    UIHelper::RegisterTemplateTypes();
    engine::GameObject* panel = BundleHelper::Instantiate_Sync(location);
    if (panel == nullptr) {
        throw std::runtime_error("UIHandler_Base: the template \"" + location + "\" gave no object");
    }
    // From here on a panel exists, so each failure has to pass through the catch block that
    // destroys it.
    try {
        panel->set_name(location);
        if (!panel->transform()->isRect()) {
            throw std::logic_error("UIHandler_Base: the root of the template \"" + location +
                                   "\" is not a rectangle");
        }
        m_recT = panel->rectTransform();
        m_panel = panel;

        // 2.-3. Under the layer's canvas, on top of its panels, covering what the template's anchors span.
        engine::Transform* parent = LayerRoot(m_canvasLayer);
        if (parent == nullptr) {
            throw std::logic_error("UIHandler_Base: no canvas for the layer " +
                                   Tools::EnumNames<CanvasLayer>::ToString(m_canvasLayer) +
                                   " of the panel \"" + location + "\"");
        }
        m_recT->SetParent(parent, false);
        m_recT->set_anchoredPosition3D({0, 0, 0});
        m_recT->SetAsLastSibling();
        m_recT->set_offsetMin({0, 0});
        m_recT->set_offsetMax({0, 0});

        // 4. Fitted to the screen's aspect.
        m_adaptiveHelper = panel->GetComponent<AdaptiveHelper>();
        if (m_adaptiveHelper == nullptr) {
            throw std::logic_error("UIHandler_Base: the root of the template \"" + location +
                                   "\" has no AdaptiveHelper");
        }
        // Runs once per panel, since positions and font sizes would be scaled again by a second
        // call. It comes before GetReference so that positions remembered there, such as a popup
        // window's origin, are the adapted ones.
        m_adaptiveHelper->Adaptive();

        // 5.-6. Closed, then the handler's own set-up.
        set_IsOpened(false);
        GetReference();
        RegisterEvent();
        Initial();
    } catch (...) {
        engine::GameObject::Destroy(panel);
        // These pointers lead into the destroyed panel and must not outlast it. The rethrow lets
        // UIHelper::Register give up the handler.
        m_recT = nullptr;
        m_adaptiveHelper = nullptr;
        throw;
    }
}

void UIHandler_Base::set_IsOpened(bool opened) {
    m_isOpened = opened;
    m_recT->gameObject()->SetActive(opened);
}

// The flag is already true when OnEvent_Open runs, so a nested Open from there returns at once.
// Close works the same way with the flag false.
void UIHandler_Base::Open() {
    if (m_isOpened) return;
    set_IsOpened(true);
    m_recT->SetAsLastSibling();
    OnEvent_Open();
}

void UIHandler_Base::Close() {
    if (!m_isOpened) return;
    set_IsOpened(false);
    OnEvent_Close();
}

void UIHandler_Base::Open_WithoutNotify() {
    m_recT->gameObject()->SetActive(true);
}

// A panel hidden this way while open still reports IsOpened, so Open returns early and does not
// show it; Open_WithoutNotify does.
void UIHandler_Base::Close_WithoutNotify() {
    m_recT->gameObject()->SetActive(false);
}

}  // namespace Quor
