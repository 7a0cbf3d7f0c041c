// The component on every UI template that lists which of its parts follow the screen's aspect.
//
// A portrait layout is authored for 1080 × 2400; on a taller or shorter screen the parts listed here are
// scaled, moved and re-sized by the adaptation factor v of UIHelper. The template fills the three lists
// (object paths within the template); the panel builder calls Adaptive once when the panel is made.
// The template's root object owns the component; the listed objects belong to the same tree.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine::ui {
class TextGraphic;
}

namespace Quor {

class AdaptiveHelper : public engine::Component {
  public:
    // One rectangle whose anchored position is scaled on the axes switched on.
    struct AdaptivePosition {
        engine::RectTransform* m_recT = nullptr;
        bool m_openX = false;
        bool m_openY = false;
    };

    // In this order: every listed scale becomes (v, v, 1); every listed position is multiplied by v on
    // its chosen axes; every listed text's font size becomes round(size × v), halves to even.
    void Adaptive();

    // Local scale (v, v, 1), whatever it was.
    static void ToScale(engine::Transform* transform);
    // Multiplies the anchored position's x by v when `x`, its y when `y`.
    static void ToPosition(engine::RectTransform* rectangle, bool x, bool y);
    // Font size × v as a single-precision product, rounded to a whole number with halves to the even
    // neighbour (30 at v = 0.75 gives 22). Works for the UI text and the rich-text label.
    static void ToFontSize(engine::ui::TextGraphic* text);

    // Makes templates able to carry the component as "AdaptiveHelper" with the fields "m_list_scale"
    // and "m_list_fontSize" (lists of object paths) and "m_list_position" (a list of
    // {"recT": path, "openX": bool, "openY": bool}). UIHelper::RegisterTemplateTypes calls it.
    static void RegisterTemplateType();

    // ---- Set in the template ----
    std::vector<engine::Transform*> m_list_scale;
    std::vector<AdaptivePosition> m_list_position;
    std::vector<engine::ui::TextGraphic*> m_list_fontSize;
};

}  // namespace Quor
