/*
 * Tells the template registry how to fill in a Text or a RichTextLabel: each gets a lambda that
 * hands its properties, as a field name with a getter and a setter, to the object the registry
 * passes in. Fields that both share go through one helper, so a name added there appears on both
 * components.
 */
#include "engine/text/TextTemplates.h"

#include "engine/text/RichTextLabel.h"
#include "engine/text/Text.h"
#include "engine/ui/templates/TemplateRegistry.h"

namespace engine::ui {

namespace {

// The getters and setters are members of Graphic and TextGraphic, so T has to derive from both.
// fontSize is left to the lambdas, which name it on the concrete type.
template <class S, class T>
void CommonFields(S& s, T& t) {
    s.Prop("color", t, &Graphic::color, &Graphic::set_color);
    s.Prop("raycastTarget", t, &Graphic::raycastTarget, &Graphic::set_raycastTarget);
    s.Prop("text", t, &TextGraphic::text, &TextGraphic::set_text);
    s.EnumProp("alignment", t, &TextGraphic::alignment, &TextGraphic::set_alignment, kTextAnchorNames);
    s.EnumProp("horizontalOverflow", t, &TextGraphic::horizontalOverflow,
               &TextGraphic::set_horizontalOverflow, kHorizontalWrapModeNames);
    s.EnumProp("verticalOverflow", t, &TextGraphic::verticalOverflow, &TextGraphic::set_verticalOverflow,
               kVerticalWrapModeNames);
    s.Prop("lineSpacing", t, &TextGraphic::lineSpacing, &TextGraphic::set_lineSpacing);
    s.Prop("supportRichText", t, &TextGraphic::supportRichText, &TextGraphic::set_supportRichText);
}

}  // namespace

void TextTemplates::Register() {
    TemplateRegistry::Register<Text>("Text", [](auto& s, Text& t) {
        CommonFields(s, t);
        s.Prop("fontSize", t, &Text::fontSize, &Text::set_fontSize);
    });
    TemplateRegistry::Register<RichTextLabel>("RichTextLabel", [](auto& s, RichTextLabel& t) {
        CommonFields(s, t);
        s.Prop("fontSize", t, &RichTextLabel::fontSize, &RichTextLabel::set_fontSize);
        s.Prop("outlineColor", t, &RichTextLabel::outlineColor, &RichTextLabel::set_outlineColor);
        s.Prop("outlineWidth", t, &RichTextLabel::outlineWidth, &RichTextLabel::set_outlineWidth);
    });
}

}  // namespace engine::ui
