// The casual-point count of battle preparation: the points as a plain whole number.
//
// Made once by UItem from the template "UItem_CasualPoint2" (text "Text_CasualPoint"). It subscribes
// persistently to the casual-point change event, raises it once when made and stays subscribed for the whole
// run. Screens borrow it with SetParent. UItem owns the counter; main thread only.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "ui/shared/UItem_Widget.h"

namespace engine::ui {
class TextGraphic;
}

namespace Quor {

class UItem_CasualPoint2 final : public UItem_Widget {
  public:
    // Makes the counter, subscribes and raises the event once. Needs an awake game root.
    UItem_CasualPoint2();

    // Puts the counter under `parent` (null: detached) at anchored position (0, 0, 0), without keeping its
    // world position.
    void SetParent(engine::Transform* parent);

    engine::ui::TextGraphic* m_text_casualPoint() const { return m_text_casualPoint_.get(); }

  private:
    // The stored points (nothing without a loaded status store).
    void Refresh();

    engine::Ref<engine::ui::TextGraphic> m_text_casualPoint_;
};

}  // namespace Quor
