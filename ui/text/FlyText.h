// One floating text: the pooled object that carries a toast or a combat number while it drifts away.
//
// The component sits on the root of the template "FlyText" beside its rich-text label. FlyHelper takes
// texts from the pool of that location, sets their content, look and motion, and returns them when the
// motion ends; the pool owns the idle objects. The component keeps its own transform and label, taken
// when it wakes.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class RichTextLabel;
}

namespace Quor {

class FlyText : public engine::Component {
  public:
    void Awake() override;

    // Makes templates able to carry the component as "FlyText" (it has no fields).
    static void RegisterTemplateType();

    engine::Transform* m_transform = nullptr;
    engine::ui::RichTextLabel* m_textPro = nullptr;
};

}  // namespace Quor
