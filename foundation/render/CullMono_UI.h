// View culling that hides a UI object on the battlefield by making its canvas group transparent.
//
// Abstract (the tested transform and the radius come from the subclass): the actor's body derives from
// it. When it wakes it takes its object's canvas group (adding one when the template has none, so hiding
// always works); subclasses that override Awake call this one first. The component belongs to its object.
#pragma once

#include "engine/core/Object.h"
#include "foundation/render/CullMono_Base.h"

namespace engine::ui {
class CanvasGroup;
}

namespace Quor::Render {

class CullMono_UI : public CullMono_Base {
  public:
    void Awake() override;
    // Alpha 0 when hidden, 1 when shown.
    void OnEvent_Hide() override;
    void OnEvent_Show() override;

    engine::ui::CanvasGroup* group() const { return m_group.get(); }

  protected:
    engine::Ref<engine::ui::CanvasGroup> m_group;
};

}  // namespace Quor::Render
