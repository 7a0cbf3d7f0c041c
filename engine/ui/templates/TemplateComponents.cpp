// Template schemas of the UI components of this folder (canvases, graphics, masks, events, layout).
//
// Each schema lists the component's fields once; the same list reads templates and writes them. The
// registry calls RegisterUiComponents the first time it is used.
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/EventTrigger.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/MaterialTemplateField.h"
#include "engine/ui/canvas/RawImage.h"
#include "engine/ui/canvas/RectMask2D.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/templates/TemplateRegistry.h"

namespace engine::ui {
namespace {

// S is the reader or the writer and G the concrete graphic, so this one list serves Image and
// RawImage in both directions. A key added here becomes part of both types' format.
template <class S, class G>
void GraphicFields(S& s, G& g) {
    // Prop takes the field's type from the getter and uses it to choose the parser; when reading,
    // an absent key never reaches the setter.
    s.Prop("color", g, &Graphic::color, &Graphic::set_color);
    s.Prop("raycastTarget", g, &Graphic::raycastTarget, &Graphic::set_raycastTarget);
    s.Prop("raycastPadding", g, &Graphic::raycastPadding, &Graphic::set_raycastPadding);
    // The lambdas hold `g` by reference, so the graphic must still exist whenever they are called.
    // The getter spells out its return type because a lambda would otherwise return a copy of the
    // shared_ptr.
    MaterialTemplateField(
        s, [&g]() -> const std::shared_ptr<Material>& { return g.assignedMaterial(); },
        [&g](std::shared_ptr<Material> m) { g.set_material(std::move(m)); });
}

template <class S, class L>
void LayoutGroupFields(S& s, L& l) {
    s.Prop("padding", l, &LayoutGroup::padding, &LayoutGroup::set_padding);
    // Read by name or by the enum's number; any other value fails with a message that lists the
    // names in the table.
    s.EnumProp("childAlignment", l, &LayoutGroup::childAlignment, &LayoutGroup::set_childAlignment,
               kTextAnchorNames);
}

// Shared by the horizontal and the vertical group. H names the base class whose getters and
// setters are used, so nothing here depends on the direction.
template <class S, class L>
void LinearLayoutFields(S& s, L& l) {
    using H = HorizontalOrVerticalLayoutGroup;
    LayoutGroupFields(s, l);
    s.Prop("spacing", l, &H::spacing, &H::set_spacing);
    s.Prop("childForceExpandWidth", l, &H::childForceExpandWidth, &H::set_childForceExpandWidth);
    s.Prop("childForceExpandHeight", l, &H::childForceExpandHeight, &H::set_childForceExpandHeight);
    s.Prop("childControlWidth", l, &H::childControlWidth, &H::set_childControlWidth);
    s.Prop("childControlHeight", l, &H::childControlHeight, &H::set_childControlHeight);
    s.Prop("childScaleWidth", l, &H::childScaleWidth, &H::set_childScaleWidth);
    s.Prop("childScaleHeight", l, &H::childScaleHeight, &H::set_childScaleHeight);
    s.Prop("reverseArrangement", l, &H::reverseArrangement, &H::set_reverseArrangement);
}

}  // namespace

// Each Register call ties a template's "type" string to a class and a schema. The schemas take `s`
// as auto&, so the same body compiles for reading and for writing. The strings are the saved
// format: after renaming one, existing templates that use it fail with an unknown type or unknown
// field. When reading, the setters run in the order in which the fields are listed, not in the
// order of the JSON.
void TemplateRegistry::RegisterUiComponents() {
    Register<Canvas>("Canvas", [](auto& s, Canvas& c) {
        s.EnumProp("renderMode", c, &Canvas::renderMode, &Canvas::set_renderMode, kRenderModeNames);
        s.Prop("sortingOrder", c, &Canvas::sortingOrder, &Canvas::set_sortingOrder);
        s.Prop("planeDistance", c, &Canvas::planeDistance, &Canvas::set_planeDistance);
    });
    Register<CanvasScaler>("CanvasScaler", [](auto& s, CanvasScaler& c) {
        s.EnumProp("uiScaleMode", c, &CanvasScaler::uiScaleMode, &CanvasScaler::set_uiScaleMode,
                   kScaleModeNames);
        s.Prop("referenceResolution", c, &CanvasScaler::referenceResolution,
               &CanvasScaler::set_referenceResolution);
        s.Prop("matchWidthOrHeight", c, &CanvasScaler::matchWidthOrHeight,
               &CanvasScaler::set_matchWidthOrHeight);
        s.Prop("scaleFactor", c, &CanvasScaler::scaleFactor, &CanvasScaler::set_scaleFactor);
    });
    // An empty schema still matters: without the entry, templates naming the type would be refused
    // and saving would leave the component out. Only "type" and "enabled" are accepted; any other
    // key is an unknown field.
    Register<GraphicRaycaster>("GraphicRaycaster", [](auto&, GraphicRaycaster&) {});
    Register<CanvasGroup>("CanvasGroup", [](auto& s, CanvasGroup& g) {
        s.Prop("alpha", g, &CanvasGroup::alpha, &CanvasGroup::set_alpha);
        s.Prop("blocksRaycasts", g, &CanvasGroup::blocksRaycasts, &CanvasGroup::set_blocksRaycasts);
        s.Prop("interactable", g, &CanvasGroup::interactable, &CanvasGroup::set_interactable);
        s.Prop("ignoreParentGroups", g, &CanvasGroup::ignoreParentGroups,
               &CanvasGroup::set_ignoreParentGroups);
    });
    Register<Image>("Image", [](auto& s, Image& i) {
        GraphicFields(s, i);
        // A JSON null clears the sprite, whereas leaving the key out keeps the current one.
        s.SpriteProp("sprite", i, &Image::sprite, &Image::set_sprite);
        // Under the key "type" this entry would be given the component's own name, "Image", to
        // parse.
        s.EnumProp("imageType", i, &Image::type, &Image::set_type, kImageTypeNames);
        s.EnumProp("fillMethod", i, &Image::fillMethod, &Image::set_fillMethod, kFillMethodNames);
        // Unlike fillMethod this has no table of names, so a template gives the plain value. It is
        // set after the method.
        s.Prop("fillOrigin", i, &Image::fillOrigin, &Image::set_fillOrigin);
        s.Prop("fillAmount", i, &Image::fillAmount, &Image::set_fillAmount);
        s.Prop("fillClockwise", i, &Image::fillClockwise, &Image::set_fillClockwise);
        s.Prop("fillCenter", i, &Image::fillCenter, &Image::set_fillCenter);
        s.Prop("preserveAspect", i, &Image::preserveAspect, &Image::set_preserveAspect);
        s.Prop("pixelsPerUnitMultiplier", i, &Image::pixelsPerUnitMultiplier,
               &Image::set_pixelsPerUnitMultiplier);
    });
    Register<RawImage>("RawImage", [](auto& s, RawImage& i) {
        GraphicFields(s, i);
        s.Prop("uvRect", i, &RawImage::uvRect, &RawImage::set_uvRect);
    });
    Register<RectMask2D>("RectMask2D", [](auto&, RectMask2D&) {});
    Register<Mask>("Mask", [](auto& s, Mask& m) {
        s.Prop("showMaskGraphic", m, &Mask::showMaskGraphic, &Mask::set_showMaskGraphic);
    });
    // Entries hold code; templates only place the trigger, screens add the entries.
    Register<EventTrigger>("EventTrigger", [](auto&, EventTrigger&) {});
    Register<HorizontalLayoutGroup>("HorizontalLayoutGroup",
                                    [](auto& s, HorizontalLayoutGroup& l) { LinearLayoutFields(s, l); });
    Register<VerticalLayoutGroup>("VerticalLayoutGroup",
                                  [](auto& s, VerticalLayoutGroup& l) { LinearLayoutFields(s, l); });
    Register<GridLayoutGroup>("GridLayoutGroup", [](auto& s, GridLayoutGroup& g) {
        using G = GridLayoutGroup;
        // Only the common fields are shared with the linear groups, so "childControlWidth" on a
        // grid is an unknown field.
        LayoutGroupFields(s, g);
        s.EnumProp("startCorner", g, &G::startCorner, &G::set_startCorner, kGridCornerNames);
        s.EnumProp("startAxis", g, &G::startAxis, &G::set_startAxis, kGridAxisNames);
        s.Prop("cellSize", g, &G::cellSize, &G::set_cellSize);
        s.Prop("spacing", g, &G::spacing, &G::set_spacing);
        s.EnumProp("constraint", g, &G::constraint, &G::set_constraint, kGridConstraintNames);
        s.Prop("constraintCount", g, &G::constraintCount, &G::set_constraintCount);
    });
    Register<ContentSizeFitter>("ContentSizeFitter", [](auto& s, ContentSizeFitter& f) {
        using F = ContentSizeFitter;
        // Both axes use the same table of names and are read independently, so giving one leaves
        // the other to its current value.
        s.EnumProp("horizontalFit", f, &F::horizontalFit, &F::set_horizontalFit, kFitModeNames);
        s.EnumProp("verticalFit", f, &F::verticalFit, &F::set_verticalFit, kFitModeNames);
    });
    Register<LayoutElement>("LayoutElement", [](auto& s, LayoutElement& e) {
        using L = LayoutElement;
        // With {"type": "LayoutElement", "preferredHeight": 40} only set_preferredHeight runs; the
        // other fields keep the values the component was created with.
        s.Prop("ignoreLayout", e, &L::ignoreLayout, &L::set_ignoreLayout);
        s.Prop("minWidth", e, &L::minWidth, &L::set_minWidth);
        s.Prop("minHeight", e, &L::minHeight, &L::set_minHeight);
        s.Prop("preferredWidth", e, &L::preferredWidth, &L::set_preferredWidth);
        s.Prop("preferredHeight", e, &L::preferredHeight, &L::set_preferredHeight);
        s.Prop("flexibleWidth", e, &L::flexibleWidth, &L::set_flexibleWidth);
        s.Prop("flexibleHeight", e, &L::flexibleHeight, &L::set_flexibleHeight);
        s.Prop("layoutPriority", e, &L::layoutPriority, &L::set_layoutPriority);
    });
}

}  // namespace engine::ui
