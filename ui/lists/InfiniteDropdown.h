// A dropdown whose option list is a recycling vertical list, so it can offer any number of options.
//
// The component sits on the dropdown's face (a graphic that takes the click) with the caption text; its
// option list is an InfiniteScroll_Vertical of the same template, and the options are pooled copies of
// the option template m_prefab (an event trigger, an image and a child "Text"). The owning screen gives
// the option count, the option texts and the open and close actions through OnInit (the stage picker of
// battle preparation is one). Options belong to the pool of m_prefab; the list holds them while shown.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/canvas/EventData.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class TextGraphic;
}  // namespace ui
}  // namespace engine

namespace Quor {

class InfiniteScroll_Vertical;

class InfiniteDropdown : public engine::Component, public engine::ui::IPointerClickHandler {
  public:
    using TotalCountAction = std::function<int()>;
    using TextAction = std::function<std::string(int)>;
    using Action = std::function<void()>;

    // Stores the option count, the value-to-text, the open and the close actions, then closes the list
    // (running `onClose`) and selects option 0.
    void OnInit(TotalCountAction onGetTotalCount, TextAction onValueChanged, Action onOpen, Action onClose);

    // The chosen option. Setting it shows the option's text in m_text and raises nothing else.
    int Value() const { return m_value; }
    void set_Value(int value);

    // Whether the option list is shown. True shows it with the current option count and, at the end of
    // the frame after the list has opened, scrolls the current value into view and runs the open action;
    // false hides it, hands every option back to the pool and runs the close action.
    bool Active() const { return m_active; }
    void set_Active(bool active);

    // A click on the dropdown itself opens or closes the list.
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    // Registers the pool of the option template; each new option gets its pointer entries.
    void Awake() override;

    // Makes templates able to carry the component as "InfiniteDropdown" (fields m_prefab, m_text,
    // m_infiniteScroll, m_color_normal, m_color_highlight, m_countOnePage); registers the vertical list
    // as well. Repeat calls are harmless.
    static void RegisterTemplateType();

    // ---- Fields ----
    engine::GameObject* m_prefab = nullptr;     // the option template; set in the template
    engine::ui::TextGraphic* m_text = nullptr;  // shows the current value
    InfiniteScroll_Vertical* m_infiniteScroll = nullptr;
    engine::Color m_color_normal = engine::Color::white();
    engine::Color m_color_highlight = engine::Color::white();
    int m_countOnePage = 1;                             // options one page of the list shows
    engine::Ref<engine::ui::Image> m_lastPointerImage;  // the option image highlighted last
    float m_lastDragPosition = 0;                       // pointer y (viewport units) of the last drag step
    TotalCountAction _onGetTotalCount;
    TextAction _onValueChanged;
    Action _onOpen;
    Action _onClose;
    bool m_active = false;
    int m_value = 0;

  private:
    // Registers the pool of m_prefab with the action that prepares each new option.
    void RegisterOptionPool();
    // The pointer entries of a new option; each acts on the option that owns it, whichever child of it
    // the pointer is over.
    void PrepareOption(engine::GameObject* option);
    void HighlightOption(engine::GameObject* option);
    void ChooseOption(engine::GameObject* option);
    // The pointer's y in the viewport's units; none when it cannot be mapped.
    std::optional<float> PointerY(const engine::ui::PointerEventData& e) const;
    void MoveContent(float deltaY);
    void BindOption(engine::Transform* cell, int index);
    void ScrollToValue(int total);

    std::uint64_t openCount_ = 0;  // the latest showing or hiding; the deferred tail runs only for its own
};

}  // namespace Quor
