#include "ui/shared/UItem_Widget.h"

#include <utility>

#include "engine/ui/templates/WidgetTemplates.h"
#include "foundation/assets/BundleHelper.h"
#include "ui/framework/UIHelper.h"

namespace Quor {

UItem_Widget::UItem_Widget(std::string location) : m_location(std::move(location)) {
    // The widgets' templates hold the engine's texts and controls and this layer's components.
    engine::ui::WidgetTemplates::Register();
    UIHelper::RegisterTemplateTypes();
    engine::GameObject* root = BundleHelper::Instantiate_Sync(m_location);
    if (root == nullptr) {
        throw std::runtime_error("UItem: the template \"" + m_location + "\" gave no object");
    }
    m_root = root;
    root->set_name(m_location);
    if (!root->transform()->isRect()) {
        engine::GameObject::Destroy(root);
        m_root.reset();
        throw std::logic_error("UItem: the root of the template \"" + m_location + "\" is not a rectangle");
    }
}

UItem_Widget::~UItem_Widget() {
    // A widget that goes (a new run, a failed set-up) takes its objects with it, so no stale copy stays on
    // screen beside the next one.
    if (engine::GameObject* root = m_root.get()) engine::GameObject::Destroy(root);
}

engine::RectTransform* UItem_Widget::m_recT() const {
    engine::GameObject* root = m_root.get();
    return root != nullptr ? root->rectTransform() : nullptr;
}

engine::Transform* UItem_Widget::FindChild(std::string_view path) const {
    engine::RectTransform* root = m_recT();
    engine::Transform* found = root != nullptr ? root->Find(path) : nullptr;
    if (found == nullptr) ThrowMissing(path, false);
    return found;
}

void UItem_Widget::PlaceUnder(engine::Transform* parent) {
    engine::RectTransform* root = m_recT();
    if (root == nullptr) return;
    root->SetParent(parent, false);
    root->set_anchoredPosition3D({0, 0, 0});
}

void UItem_Widget::ThrowMissing(std::string_view path, bool component) const {
    const std::string where = path.empty() ? "its root" : "\"" + std::string(path) + "\"";
    throw std::logic_error("UItem: the template \"" + m_location + "\" lacks " +
                           (component ? "the expected component on " + where : where));
}

}  // namespace Quor
