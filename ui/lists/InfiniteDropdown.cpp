/*
 * Shows a list of pooled options under a dropdown and turns pointer events on them into a chosen
 * value or a moved list. OnInit supplies the actions; a click on the face toggles set_Active,
 * which opens the list and leaves scrolling to the end of the frame. The list calls BindOption to
 * label its cells, and ChooseOption maps a clicked cell back to its index, stores it and closes.
 * Callbacks given to the pool, the list and the coroutine hold weak-checked references and do
 * nothing once the dropdown is gone.
 */
#include "ui/lists/InfiniteDropdown.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/canvas/EventTrigger.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "foundation/tools/CoroutineHelper.h"
#include "foundation/tools/Extension.h"
#include "foundation/tools/Pool.h"
#include "ui/framework/UIHelper.h"
#include "ui/lists/InfiniteScroll_Vertical.h"

namespace Quor {
namespace {

using engine::ui::EventTriggerType;
using engine::ui::PointerEventData;

// The vertical position that brings `value` into view: 1 − value / (total − countOnePage) within [0, 1].
// Value 0 is always the top; with no more options than one page, any other value is the bottom.
float OpenPosition(int value, int total, int countOnePage) {
    // Tested first, so value 0 is the top even when nothing is hidden.
    if (value == 0) return 1;
    const int hidden = total - countOnePage;
    // Avoids a division by zero when the options fill exactly one page.
    if (hidden == 0) return 0;
    // With 30 options and 5 on a page, 25 are hidden: value 10 gives 1 − 10/25 = 0.6, and value 28
    // gives −0.12, which is clamped to 0.
    return engine::mathf::Clamp01(1.f - static_cast<float>(value) / static_cast<float>(hidden));
}

}  // namespace

void InfiniteDropdown::Awake() {
    if (m_prefab == nullptr) {
        engine::Log::Error("InfiniteDropdown \"" + gameObject()->name() +
                           "\": no option template (m_prefab)");
        return;
    }
    RegisterOptionPool();
}

void InfiniteDropdown::RegisterOptionPool() {
    // The pool keeps the first registration of a template; later calls change nothing.
    engine::Ref<InfiniteDropdown> self(this);
    // The preparing action adds trigger entries, so it belongs to the creation of a copy and not
    // to each opening; otherwise a reused option would gather duplicate entries.
    Tools::Pool::Create_PoolChild(m_prefab, std::nullopt, [self](engine::GameObject* option) {
        if (InfiniteDropdown* dropdown = self.get()) dropdown->PrepareOption(option);
    });
}

void InfiniteDropdown::OnInit(TotalCountAction onGetTotalCount, TextAction onValueChanged, Action onOpen,
                              Action onClose) {
    // The actions must be stored before the last two calls: set_Active(false) runs the close
    // action and set_Value(0) asks the text action for the caption.
    _onGetTotalCount = std::move(onGetTotalCount);
    _onValueChanged = std::move(onValueChanged);
    _onOpen = std::move(onOpen);
    _onClose = std::move(onClose);
    set_Active(false);
    set_Value(0);
}

// The value is not compared with the option count. Until there is a text action, only the number
// is stored and the caption stays as it is.
void InfiniteDropdown::set_Value(int value) {
    m_value = value;
    if (m_text != nullptr && _onValueChanged) m_text->set_text(_onValueChanged(value));
}

void InfiniteDropdown::set_Active(bool active) {
    m_active = active;
    // Counted for hiding as well as showing, ahead of the early returns, so that an older deferred
    // tail no longer matches. If opening makes the count 2 and a quick close makes it 3, the tail
    // holding 2 stops without scrolling or running the open action.
    const std::uint64_t showing = ++openCount_;
    if (m_infiniteScroll == nullptr) {
        engine::Log::Error("InfiniteDropdown \"" + gameObject()->name() +
                           "\": no option list (m_infiniteScroll)");
        return;
    }
    if (!active) {
        m_infiniteScroll->gameObject()->SetActive(false);
        m_infiniteScroll->Close();
        // The option under a lifting finger may be gone before its exit comes: none stays lit.
        if (engine::ui::Image* image = m_lastPointerImage.get()) image->set_color(m_color_normal);
        // Forgotten because the option is no longer shown; a late pointer exit then finds no image
        // to recolour.
        m_lastPointerImage.reset();
        // Runs on each hiding that gets this far, even if the list was already hidden, as in the
        // call from OnInit.
        if (_onClose) _onClose();
        return;
    }
    if (m_prefab == nullptr) {
        engine::Log::Error("InfiniteDropdown \"" + gameObject()->name() +
                           "\": no option template (m_prefab)");
        return;
    }
    // Shown before this object ever woke (a screen still closed): the options still need their entries.
    RegisterOptionPool();
    m_infiniteScroll->gameObject()->SetActive(true);
    // A missing count action or a negative count opens an empty list.
    const int total = _onGetTotalCount ? std::max(0, _onGetTotalCount()) : 0;
    engine::Ref<engine::GameObject> prefab(m_prefab);
    engine::Ref<InfiniteDropdown> self(this);
    m_infiniteScroll->Open<engine::ui::EventTrigger>(
        total,
        [prefab]() -> engine::ui::EventTrigger* {
            engine::GameObject* source = prefab.get();
            // Asking the pool for the trigger component works even if the template has none,
            // because PrepareOption adds it to new copies.
            return source != nullptr ? Tools::Pool::Get<engine::ui::EventTrigger>(source, true) : nullptr;
        },
        [prefab](engine::ui::EventTrigger* option) {
            if (engine::GameObject* source = prefab.get()) Tools::Pool::Recycle(source, option->gameObject());
        },
        [self](engine::RectTransform* cell, int index) {
            if (InfiniteDropdown* dropdown = self.get()) dropdown->BindOption(cell, index);
        });
    // Registered after the list's own opening on the same host, so it runs after it in this frame.
    Tools::CoroutineHelper::WaitAtEndFrame(Tools::CoroutineHelper::AlwaysHandler(), [self, showing, total]() {
        InfiniteDropdown* dropdown = self.get();
        if (dropdown == nullptr || dropdown->openCount_ != showing) return;  // hidden or shown again since
        // Scrolled before the open action runs, so that action finds the list already at the
        // current value.
        dropdown->ScrollToValue(total);
        if (dropdown->_onOpen) dropdown->_onOpen();
    });
}

void InfiniteDropdown::OnPointerClick(engine::ui::PointerEventData&) {
    set_Active(!m_active);
}

void InfiniteDropdown::ScrollToValue(int total) {
    // Relies on m_infiniteScroll being set, which set_Active checks before it schedules this call.
    engine::ui::ScrollRect* scroll = m_infiniteScroll->m_scrollRect;
    if (scroll == nullptr) return;
    // Uses the count taken at opening, so the position fits the list that was actually opened.
    const float position = OpenPosition(m_value, total, m_countOnePage);
    scroll->set_verticalNormalizedPosition(position);
    // Re-bind the options at once instead of in the next frame's late update.
    scroll->onValueChanged().Invoke({1, position});
}

void InfiniteDropdown::BindOption(engine::Transform* cell, int index) {
    if (!_onValueChanged) return;
    // The same action writes the caption, so an option and the caption read alike for the same
    // value.
    std::string text = _onValueChanged(index);
    if (engine::Transform* label = cell->Find("Text")) {
        if (auto* graphic = label->gameObject()->GetComponent<engine::ui::TextGraphic>())
            graphic->set_text(text);
    }
    // The text is moved away here, so this has to stay after the label has used it.
    cell->gameObject()->set_name(std::move(text));
}

// ---- Options ----

void InfiniteDropdown::PrepareOption(engine::GameObject* option) {
    option->SetActive(true);
    auto* trigger = option->GetComponent<engine::ui::EventTrigger>();
    // Lets a template without a trigger work too; the entries below need one.
    if (trigger == nullptr) trigger = option->AddComponent<engine::ui::EventTrigger>();
    engine::Ref<InfiniteDropdown> self(this);
    engine::Ref<engine::GameObject> owner(option);
    namespace Extension = Tools::Extension;
    Extension::CreateEntry(*trigger, EventTriggerType::PointerEnter, [self, owner](PointerEventData&) {
        if (InfiniteDropdown* dropdown = self.get()) dropdown->HighlightOption(owner.get());
    });
    Extension::CreateEntry(*trigger, EventTriggerType::PointerExit, [self](PointerEventData&) {
        InfiniteDropdown* dropdown = self.get();
        if (dropdown == nullptr) return;
        if (engine::ui::Image* image = dropdown->m_lastPointerImage.get())
            image->set_color(dropdown->m_color_normal);
    });
    Extension::CreateEntry(*trigger, EventTriggerType::PointerClick, [self, owner](PointerEventData&) {
        if (InfiniteDropdown* dropdown = self.get()) dropdown->ChooseOption(owner.get());
    });
    Extension::CreateEntry(*trigger, EventTriggerType::Scroll, [self](PointerEventData& e) {
        InfiniteDropdown* dropdown = self.get();
        if (dropdown == nullptr || dropdown->m_infiniteScroll == nullptr) return;
        const engine::ui::ScrollRect* scroll = dropdown->m_infiniteScroll->m_scrollRect;
        const float sensitivity = scroll != nullptr ? scroll->scrollSensitivity() : 1.f;
        // The sign is turned: a scroll delta of −1 with a sensitivity of 20 adds 20 to the
        // content's y.
        dropdown->MoveContent(-e.scrollDelta.y * sensitivity);
    });
    // The drag is followed in the viewport's units, so the options stay under the finger on any screen.
    Extension::CreateEntry(*trigger, EventTriggerType::BeginDrag, [self](PointerEventData& e) {
        InfiniteDropdown* dropdown = self.get();
        if (dropdown == nullptr) return;
        if (const std::optional<float> y = dropdown->PointerY(e)) dropdown->m_lastDragPosition = *y;
    });
    Extension::CreateEntry(*trigger, EventTriggerType::Drag, [self](PointerEventData& e) {
        InfiniteDropdown* dropdown = self.get();
        if (dropdown == nullptr) return;
        const std::optional<float> y = dropdown->PointerY(e);
        // A step that cannot be mapped leaves the last position alone, so the next mapped step
        // covers the whole distance.
        if (!y) return;
        dropdown->MoveContent(*y - dropdown->m_lastDragPosition);
        // Each step is measured from the one before: from y 100 to 130 the content moves by 30,
        // and the next step starts at 130.
        dropdown->m_lastDragPosition = *y;
    });
}

void InfiniteDropdown::HighlightOption(engine::GameObject* option) {
    if (option == nullptr) return;
    auto* image = option->GetComponent<engine::ui::Image>();
    if (image == nullptr) return;
    image->set_color(m_color_highlight);
    // Remembered so that a pointer exit or the closing of the list can give this image its normal
    // colour back.
    m_lastPointerImage = image;
}

void InfiniteDropdown::ChooseOption(engine::GameObject* option) {
    if (option == nullptr || m_infiniteScroll == nullptr) return;
    const auto& cells = m_infiniteScroll->m_array_recT_child;
    const auto found = std::find(cells.begin(), cells.end(), option->transform());
    if (found == cells.end()) return;  // not a cell of the shown list
    // The list reuses its cells, so a cell's place counts from the first shown option: first index
    // 12 and place 3 choose option 15.
    set_Value(m_infiniteScroll->m_index_firstShowChild + static_cast<int>(found - cells.begin()));
    // Closing comes after the value is stored, so the close action already reads the new choice.
    set_Active(false);
}

std::optional<float> InfiniteDropdown::PointerY(const engine::ui::PointerEventData& e) const {
    if (m_infiniteScroll == nullptr || m_infiniteScroll->m_content == nullptr) return std::nullopt;
    // The content moves during a drag, so its own coordinates would shift under the pointer. Its
    // parent is the steadier frame; the content is used only when there is no rect parent.
    const engine::Transform* parent = m_infiniteScroll->m_content->parent();
    const engine::RectTransform* frame =
        parent != nullptr && parent->isRect() ? parent : m_infiniteScroll->m_content;
    engine::Vector2 local;
    if (!UIHelper::ScreenPointToLocal(*frame, e.position, local)) return std::nullopt;
    return local.y;
}

void InfiniteDropdown::MoveContent(float deltaY) {
    if (m_infiniteScroll == nullptr || m_infiniteScroll->m_content == nullptr) return;
    engine::RectTransform* content = m_infiniteScroll->m_content;
    engine::Vector2 position = content->anchoredPosition();
    // Only y changes; x keeps its place. Wheel and drag both end here.
    position.y += deltaY;
    content->set_anchoredPosition(position);
}

// ---- Template ----

void InfiniteDropdown::RegisterTemplateType() {
    // Registered first because the schema below holds a reference to a component of that type.
    InfiniteScroll_Vertical::RegisterTemplateType();
    using D = InfiniteDropdown;
    // Only template settings are carried. The value, the open state and the four actions are set
    // at run time, starting with OnInit.
    engine::ui::TemplateRegistry::Register<D>("InfiniteDropdown", [](auto& s, D& d) {
        s.template RefProp<engine::GameObject>(
            "m_prefab", d, [](D& x) { return x.m_prefab; },
            [](D& x, engine::GameObject* v) { x.m_prefab = v; });
        s.template RefProp<engine::ui::TextGraphic>(
            "m_text", d, [](D& x) { return x.m_text; },
            [](D& x, engine::ui::TextGraphic* v) { x.m_text = v; });
        s.template RefProp<InfiniteScroll_Vertical>(
            "m_infiniteScroll", d, [](D& x) { return x.m_infiniteScroll; },
            [](D& x, InfiniteScroll_Vertical* v) { x.m_infiniteScroll = v; });
        s.Prop(
            "m_color_normal", d, [](D& x) { return x.m_color_normal; },
            [](D& x, engine::Color v) { x.m_color_normal = v; });
        s.Prop(
            "m_color_highlight", d, [](D& x) { return x.m_color_highlight; },
            [](D& x, engine::Color v) { x.m_color_highlight = v; });
        s.Prop(
            "m_countOnePage", d, [](D& x) { return x.m_countOnePage; },
            [](D& x, int v) { x.m_countOnePage = v; });
    });
}

}  // namespace Quor
