/*
 * Hides and shows through the alpha of a canvas group that Awake finds or adds, leaving the object
 * itself active.
 */
#include "foundation/render/CullMono_UI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Quor::Render {

void CullMono_UI::Awake() {
    engine::ui::CanvasGroup* group = gameObject()->GetComponent<engine::ui::CanvasGroup>();
    if (group == nullptr) group = gameObject()->AddComponent<engine::ui::CanvasGroup>();
    m_group = group;
}

void CullMono_UI::OnEvent_Hide() {
    // Until Awake has run, or once the group is gone, this does nothing.
    if (engine::ui::CanvasGroup* group = m_group.get()) group->set_alpha(0);
}

void CullMono_UI::OnEvent_Show() {
    if (engine::ui::CanvasGroup* group = m_group.get()) group->set_alpha(1);
}

}  // namespace Quor::Render
