/*
 * Finds an indicator's parts on first request and keeps them for later calls; a missing group or
 * image is not remembered, so it is looked up again each time.
 */
#include "combat/indicators/IndicatorHandler.h"

#include "engine/core/GameObject.h"
#include "engine/effects/Material.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"

namespace Quor {

engine::RectTransform* IndicatorHandler::RecT() {
    if (m_recT == nullptr) m_recT = gameObject()->rectTransform();
    return m_recT;
}

engine::ui::CanvasGroup* IndicatorHandler::Group() {
    if (!m_group) m_group = gameObject()->GetComponent<engine::ui::CanvasGroup>();
    return m_group.get();
}

engine::ui::Image* IndicatorHandler::Image() {
    if (!m_image) m_image = gameObject()->GetComponent<engine::ui::Image>();
    return m_image.get();
}

engine::Material* IndicatorHandler::ImageMaterial() {
    if (m_imageMaterial == nullptr) {
        engine::ui::Image* image = Image();
        if (image == nullptr) return nullptr;
        // Copied once, then set back on the image; without that step, changes to the returned
        // material would not show on this indicator.
        m_imageMaterial = engine::Material::Instantiate(*image->material());
        image->set_material(m_imageMaterial);
    }
    return m_imageMaterial.get();
}

}  // namespace Quor
