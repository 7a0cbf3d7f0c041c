/*
 * Holds the static state behind all handlers: the adaptation factor, the finished handlers by
 * class and the classes being built. GetHandler asks Find, which drops a handler whose panel is
 * gone, and then Register, which builds a new one and stores it only after success. These reach
 * the state through Initialized, which computes the factor when it is absent; Release goes to
 * State directly, so clearing does not compute it anew. The placement functions work only on their
 * arguments.
 */
#include "ui/framework/UIHelper.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "data/records/NotImplementedError.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "foundation/tools/BundlePool.h"
#include "ui/cells/Slot_Base.h"
#include "ui/framework/AdaptiveHelper.h"
#include "ui/input/DragCell.h"
#include "ui/input/Dropdown_ArmorProp.h"
#include "ui/input/MaxMinSlider.h"
#include "ui/input/PropertyFilter.h"
#include "ui/input/TFButton.h"
#include "ui/lists/InfiniteDropdown.h"
#include "ui/lists/InfiniteScroll_Grid.h"
#include "ui/lists/InfiniteScroll_Horizontal.h"
#include "ui/lists/InfiniteScroll_Vertical.h"
#include "ui/text/EventText.h"
#include "ui/text/FlyText.h"

namespace Quor {
namespace {

struct UIHelperState {
    // Empty means the helper has not been used yet, or not since Release; Initialized tests this.
    std::optional<float> m_adaptiveVolume;
    // The handlers sit behind pointers, so references given out by GetHandler stay valid when the
    // map grows.
    std::unordered_map<std::type_index, std::unique_ptr<UIHandler_Base>> m_dict;
    // Classes whose panel is being built right now.
    std::unordered_set<std::type_index> building;
};

UIHelperState& State() {
    static UIHelperState state;
    return state;
}

// The first use of the helper fixes the factor for the run and starts the registry empty.
UIHelperState& Initialized() {
    UIHelperState& state = State();
    if (!state.m_adaptiveVolume) {
        state.m_adaptiveVolume =
            UIHelper::AdaptiveVolumeFor(engine::Screen::width(), engine::Screen::height());
        state.m_dict.clear();
    }
    return state;
}

// With anchor and pivot on the same point, an anchored position of (0, 0) lays that point of the
// rectangle on the same point of its parent: for {0, 1}, top-left corner on top-left corner.
void SetPointAnchor(engine::RectTransform* recT, engine::Vector2 point) {
    recT->set_anchorMax(point);
    recT->set_anchorMin(point);
    recT->set_pivot(point);
}

}  // namespace

int UIHelper::HandlerCount() {
    // A handler whose panel is gone still counts until Find is next asked for its class; one still
    // being built does not count yet.
    return static_cast<int>(Initialized().m_dict.size());
}

float UIHelper::m_adaptiveVolume() {
    return *Initialized().m_adaptiveVolume;
}

float UIHelper::AdaptiveVolumeFor(int screenWidth, int screenHeight) {
    // Also keeps the division below from meeting a zero width. A factor of 1 leaves positions and
    // font sizes as authored, apart from rounding.
    if (screenWidth <= 0 || screenHeight <= 0) {
        engine::Log::Warning("UIHelper: the screen has no size; the adaptation factor is 1");
        return 1.f;
    }
    // The products fit in 32 bits for heights up to 1988410 and widths up to 894784 pixels. A 1080
    // × 1920 screen gives 2073600 / 2592000 = 0.8, and 1080 × 2400 gives exactly 1.
    const std::int32_t height = screenHeight * 1080;
    const std::int32_t width = screenWidth * 2400;
    // Converted before dividing, since an integer division would turn 0.8 into 0.
    return static_cast<float>(height) / static_cast<float>(width);
}

// No case sets the anchored position, and only StretchFull sets a size; the rest is left to the
// caller.
void UIHelper::SetAnchor(engine::RectTransform* recT, AnchorType anchorType) {
    switch (anchorType) {
        case AnchorType::StretchFull:
            recT->set_pivot({0.5f, 0.5f});
            recT->set_anchorMin({0, 0});
            recT->set_anchorMax({1, 1});
            // With the anchors on the parent's corners, a zero size delta means exactly the
            // parent's size.
            recT->set_sizeDelta({0, 0});
            return;
        case AnchorType::LeftTop:
            SetPointAnchor(recT, {0, 1});
            return;
        case AnchorType::LeftCenter:
            SetPointAnchor(recT, {0, 0.5f});
            return;
        case AnchorType::LeftBottom:
            SetPointAnchor(recT, {0, 0});
            return;
        case AnchorType::CenterTop:
            SetPointAnchor(recT, {0.5f, 1});
            return;
        case AnchorType::Center:
            SetPointAnchor(recT, {0.5f, 0.5f});
            return;
        case AnchorType::CenterBottom:
            SetPointAnchor(recT, {0.5f, 0});
            return;
        case AnchorType::RightTop:
            SetPointAnchor(recT, {1, 1});
            return;
        case AnchorType::RightCenter:
            SetPointAnchor(recT, {1, 0.5f});
            return;
        case AnchorType::RightBottom:
            SetPointAnchor(recT, {1, 0});
            return;
    }
    throw Data::NotImplementedError("the anchor type cannot match,the type is " +
                                    Tools::EnumNames<AnchorType>::ToString(anchorType) + ".");
}

void UIHelper::SetParentAndNormalized(engine::Transform* child, engine::Transform* parent) {
    child->SetParent(parent, false);
    if (child->isRect()) {
        child->set_anchoredPosition3D({0, 0, 0});
    } else {
        child->set_localPosition({0, 0, 0});
    }
    // Position and scale are set after the parent because both are relative to it. No rotation is
    // set here.
    child->set_localScale({1, 1, 1});
}

bool UIHelper::ScreenPointToLocal(const engine::RectTransform& rect, engine::Vector2 screenPoint,
                                  engine::Vector2& localPoint) {
    const engine::Camera* camera = nullptr;
    if (engine::ui::Canvas* canvas = rect.gameObject()->GetComponentInParent<engine::ui::Canvas>()) {
        engine::ui::Canvas* root = canvas->rootCanvas();
        // A nested canvas uses the camera of its root canvas, and its own only when it has no
        // root. Without any canvas the camera stays null.
        camera = root ? root->eventCamera() : canvas->eventCamera();
    }
    return engine::ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, localPoint);
}

void UIHelper::RegisterTemplateTypes() {
    static bool registered = false;
    if (registered) return;
    AdaptiveHelper::RegisterTemplateType();
    FlyText::RegisterTemplateType();
    EventText::RegisterTemplateType();
    InfiniteScroll_Grid::RegisterTemplateType();
    InfiniteScroll_Vertical::RegisterTemplateType();
    InfiniteScroll_Horizontal::RegisterTemplateType();
    InfiniteDropdown::RegisterTemplateType();
    DragCell::RegisterTemplateType();
    Dropdown_ArmorProp::RegisterTemplateType();
    MaxMinSlider::RegisterTemplateType();
    TFButton::RegisterTemplateType();
    PropertyFilter::RegisterTemplateType();
    Slot_Base::RegisterTemplateTypes();
    // Set last, so if a registration throws, the next call goes through the whole list again.
    registered = true;
}

// Destroys the handlers, so references obtained from GetHandler must not be used afterwards.
void UIHelper::Release() {
    UIHelperState& state = State();
    // Handlers may point at each other; none touches another while it goes.
    state.m_dict.clear();
    state.building.clear();
    state.m_adaptiveVolume.reset();
}

UIHandler_Base* UIHelper::Find(const std::type_index& key) {
    UIHelperState& state = Initialized();
    auto it = state.m_dict.find(key);
    if (it == state.m_dict.end()) return nullptr;
    // Erasing destroys the handler too, so a reference kept from before the scene change is no
    // longer valid.
    if (!it->second->PanelAlive()) {
        // Its panel went down with the canvases of an earlier scene "Game": a new one is built.
        state.m_dict.erase(it);
        return nullptr;
    }
    return it->second.get();
}

void UIHelper::Register(const std::type_index& key, std::unique_ptr<UIHandler_Base> handler) {
    UIHelperState& state = Initialized();
    // The class is marked before Build because the map has no entry for it yet: a request from its
    // own set-up steps would otherwise build a second panel, and so on without end. A cycle
    // through another handler is caught as well. This throw leaves the mark in place, as it
    // belongs to the outer build.
    if (!state.building.insert(key).second) {
        const UIHandler_Base& built = *handler;
        throw std::logic_error("UIHelper.GetHandler: " + Tools::BundlePool::UnqualifiedName(typeid(built)) +
                               " was requested while its own panel is being built");
    }
    try {
        handler->Build();
    } catch (...) {
        // Without this, the next request would be mistaken for a nested one and could never
        // succeed.
        state.building.erase(key);
        throw;
    }
    state.building.erase(key);
    // Set-up steps may have registered other handlers meanwhile, so the map is touched only now,
    // with no iterator held across Build.
    state.m_dict.emplace(key, std::move(handler));
}

}  // namespace Quor
