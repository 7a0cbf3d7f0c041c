/*
 * Fills the component's two cached pointers on waking and registers its type for templates.
 */
#include "ui/text/FlyText.h"

#include "engine/core/GameObject.h"
#include "engine/text/RichTextLabel.h"
#include "engine/ui/templates/TemplateRegistry.h"

namespace Quor {

void FlyText::Awake() {
    m_transform = transform();
    m_textPro = GetComponent<engine::ui::RichTextLabel>();
}

void FlyText::RegisterTemplateType() {
    // The callback reads nothing from the template, since Awake sets both pointers.
    engine::ui::TemplateRegistry::Register<FlyText>("FlyText", [](auto&, FlyText&) {});
}

}  // namespace Quor
