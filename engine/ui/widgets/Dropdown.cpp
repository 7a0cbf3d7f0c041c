/*
 * Keeps a list of options and a chosen index, shows the choice in the caption, and opens a list
 * copied from a template tree. Before opening, Show has SetupTemplate check the template and store
 * child-index paths to the item, its text and its image; these paths then find the same parts in
 * the copies. A picked item goes through OnItemToggled, which sets the value and calls Hide, while
 * a tap on the canvas-wide blocker calls Hide alone. Changing the template or its item parts
 * clears validTemplate_, so the next opening checks again.
 */
#include "engine/ui/widgets/Dropdown.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/templates/Template.h"
#include "engine/ui/templates/WidgetTemplates.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"

namespace engine::ui {
namespace {

// Sibling indices leading from `root` down to `obj`; false when `obj` is not in `root`'s tree.
bool IndexPath(const GameObject* root, const GameObject* obj, std::vector<int>& out) {
    out.clear();
    // Climbing from `obj` yields the deepest index first, hence the reverse below. When `obj` is
    // `root` the path stays empty, which is a valid result. On failure `out` may hold part of a
    // path and must not be used.
    for (const GameObject* o = obj; o != root; o = o->parent()) {
        if (!o) return false;
        out.push_back(o->transform()->GetSiblingIndex());
    }
    std::reverse(out.begin(), out.end());
    return true;
}

// Walks a path from IndexPath through another tree of the same shape: {1, 0} leads to the first
// child of the second child, and an empty path to the root itself. An index the tree does not have
// gives null.
GameObject* Follow(GameObject* root, const std::vector<int>& path) {
    GameObject* o = root;
    for (int i : path) {
        if (!o || i < 0 || i >= o->childCount()) return nullptr;
        o = o->GetChild(i);
    }
    return o;
}

// Sprites set by code are not part of a saved tree; carry them over to the copy where it has none.
void CopySprites(const GameObject& from, GameObject& to) {
    std::vector<Image*> a, b;
    from.GetComponents<Image>(a);
    to.GetComponents<Image>(b);
    // Components are paired by position, and the shorter list sets the limit in case the copy has
    // fewer.
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (!b[i]->sprite() && a[i]->sprite()) b[i]->set_sprite(a[i]->sprite());
    std::vector<Selectable*> sa, sb;
    from.GetComponents<Selectable>(sa);
    to.GetComponents<Selectable>(sb);
    for (size_t i = 0; i < std::min(sa.size(), sb.size()); ++i) {
        SpriteState s = sb[i]->spriteState();
        const SpriteState& src = sa[i]->spriteState();
        // Only empty slots are filled, so a sprite restored from the template form is kept.
        if (!s.highlightedSprite) s.highlightedSprite = src.highlightedSprite;
        if (!s.pressedSprite) s.pressedSprite = src.pressedSprite;
        if (!s.selectedSprite) s.selectedSprite = src.selectedSprite;
        if (!s.disabledSprite) s.disabledSprite = src.disabledSprite;
        sb[i]->set_spriteState(s);
    }
    // GetComponents covers this one object, so the children are visited by recursion, paired by
    // index.
    for (int i = 0; i < std::min(from.childCount(), to.childCount()); ++i)
        CopySprites(*from.GetChild(i), *to.GetChild(i));
}

// An active copy of `source`'s tree under `parent`, made through the template form.
GameObject* CloneTree(GameObject& source, Transform* parent, const std::string& location) {
    nlohmann::json tree = Template::Serialize(source);
    // The trees copied here have been switched off, and the copy is to be active whatever state
    // was saved.
    tree["active"] = true;
    GameObject* copy = Template::Instantiate(tree, parent, location, true);
    // Sprites without a recorded reference were saved as null, so they are taken from the source
    // once the copy exists.
    if (copy) CopySprites(source, *copy);
    return copy;
}

}  // namespace

Dropdown::~Dropdown() = default;

Transform* Dropdown::templateRect() const {
    GameObject* go = template_.get();
    return go ? go->transform() : nullptr;
}

void Dropdown::set_template(Transform* rect) {
    // Only the reference changes here; the new template is checked and switched off by
    // SetupTemplate at the next opening.
    template_ = rect ? rect->gameObject() : nullptr;
    validTemplate_ = false;
}

void Dropdown::set_captionText(Text* text) {
    captionText_ = text;
    RefreshShownValue();
}

void Dropdown::set_captionImage(Image* image) {
    captionImage_ = image;
    RefreshShownValue();
}

void Dropdown::set_itemText(Text* text) {
    // The stored path led to the former text, so it has to be worked out again before the next
    // list is built.
    itemText_ = text;
    validTemplate_ = false;
}

void Dropdown::set_itemImage(Image* image) {
    itemImage_ = image;
    validTemplate_ = false;
}

void Dropdown::set_options(std::vector<OptionData> options) {
    options_ = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // The index returns to the first position without running onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool sendCallback) {
    // Besides having nothing to choose, an empty list would give std::clamp an upper bound of -1,
    // below its lower bound, which is undefined.
    if (options_.empty()) return;
    // With three options, 7 becomes 2 and -1 becomes 0. If the result is already the current
    // value, nothing is refreshed and no listener runs.
    int clamped = std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    if (clamped == value_) return;
    value_ = clamped;
    // Refreshed before the callback, so listeners find the caption already showing the new choice.
    RefreshShownValue();
    if (sendCallback) onValueChanged_.Invoke(value_);
}

// Copies the chosen option into whichever caption parts are set. An index outside the options, as
// with an empty list, clears the text and hides the image.
void Dropdown::RefreshShownValue() {
    const OptionData* data =
        value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
    if (Text* t = captionText_.get()) t->set_text(data ? data->text : std::string());
    if (Image* img = captionImage_.get()) {
        img->set_sprite(data ? data->image : nullptr);
        // An option without an image turns the component off, so the previous option's picture
        // does not linger and no empty image stays enabled.
        img->set_enabled(data && data->image);
    }
}

// Finds the item and records where its parts sit, as index paths and not pointers, because
// pointers into the template would not lead into its copies. validTemplate_ turns true only after
// all checks pass, so a failed setup is tried again at the next Show.
bool Dropdown::SetupTemplate() {
    validTemplate_ = false;
    GameObject* templ = template_.get();
    const std::string who = "Dropdown \"" + (gameObject() ? gameObject()->name() : std::string()) + "\": ";
    if (!templ) {
        Log::Error(who + "no template; it needs an inactive child with an item that carries a Toggle");
        return false;
    }
    std::vector<Toggle*> toggles;
    templ->GetComponentsInChildren<Toggle>(toggles, true);
    Toggle* item = nullptr;
    // A Toggle on the template's root does not count: the item needs a parent inside the list,
    // since that parent becomes the content holding the copies.
    for (Toggle* t : toggles)
        if (t->gameObject() != templ) {
            item = t;
            break;
        }
    if (!item) {
        Log::Error(who + "the template has no item: it needs a child object with a Toggle");
        return false;
    }
    GameObject* itemObj = item->gameObject();
    // The result needs no check, as the item was just found below the template.
    IndexPath(templ, itemObj, itemPath_);
    // Kept as a separate flag because an empty path is valid: it means the text sits on the item
    // itself.
    hasItemText_ = itemText_.get() != nullptr;
    if (hasItemText_ && !IndexPath(itemObj, itemText_->gameObject(), itemTextPath_)) {
        Log::Error(who + "the item text must be on the item or under it");
        return false;
    }
    hasItemImage_ = itemImage_.get() != nullptr;
    if (hasItemImage_ && !IndexPath(itemObj, itemImage_->gameObject(), itemImagePath_)) {
        Log::Error(who + "the item image must be on the item or under it");
        return false;
    }
    // Copies are made through the template form, so the widget schemas must be known.
    WidgetTemplates::Register();
    templ->SetActive(false);
    validTemplate_ = true;
    return true;
}

// The copy gets the template's own parent, so its anchors resolve against the same rectangle until
// Show moves it to the canvas.
GameObject* Dropdown::CreateDropdownList(GameObject* templateObject) {
    return CloneTree(*templateObject, templateObject->transform()->parent(), "Dropdown List");
}

void Dropdown::DestroyDropdownList(GameObject* list) {
    GameObject::Destroy(list);
}

// Called with the item inside the opened list, not the one in the original template, so the copies
// land in that list's content.
GameObject* Dropdown::CreateItem(GameObject* itemTemplate) {
    return CloneTree(*itemTemplate, itemTemplate->transform()->parent(), "Dropdown Item");
}

GameObject* Dropdown::CreateBlocker(Canvas* rootCanvas) {
    GameObject* blocker = GameObject::CreateUI("Blocker", rootCanvas->transform());
    blocker->transform()->StretchToParent();
    // Fully transparent, yet still a graphic that a tap can land on and pass to the button.
    blocker->AddComponent<Image>()->set_color(Color::clear());
    auto* button = blocker->AddComponent<Button>();
    button->set_transition(Transition::None);
    button->set_navigation({NavigationMode::None});
    // The listener holds a Ref and tests it, so a tap arriving after the dropdown is gone does
    // nothing.
    Ref<Dropdown> self(this);
    button->onClick().AddListener([self] {
        if (Dropdown* d = self.get()) d->Hide();
    });
    blocker->transform()->SetAsLastSibling();
    return blocker;
}

void Dropdown::DestroyBlocker(GameObject* blocker) {
    GameObject::Destroy(blocker);
}

void Dropdown::Show() {
    // A list that is already open makes a second Show do nothing.
    if (!isActiveAndEnabled() || !IsInteractable() || list_.get()) return;
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!root) {
        Log::Error("Dropdown \"" + gameObject()->name() + "\": not under a canvas; the list cannot open");
        return;
    }
    if (!validTemplate_ && !SetupTemplate()) return;

    GameObject* list = CreateDropdownList(template_.get());
    if (!list) return;
    list->set_name("Dropdown List");
    list->SetActive(true);
    // Stored before the checks below, so that Hide can remove the list if one of them fails.
    list_ = list;

    GameObject* itemTemplate = Follow(list, itemPath_);
    if (!itemTemplate || !itemTemplate->GetComponent<Toggle>() || !itemTemplate->transform()->parent()) {
        Log::Error("Dropdown \"" + gameObject()->name() +
                   "\": the list made from the template has no item where the template has it");
        Hide();
        return;
    }
    Transform* content = itemTemplate->transform()->parent();
    // These measurements are taken before items are added and the content is resized, while the
    // layout is still the template's.
    const Rect contentRect = content->rect();
    const Rect itemRect = itemTemplate->transform()->rect();
    const float itemY = itemTemplate->transform()->localPosition().y;
    // The margins the template leaves above its item and below it stay around the stack of items.
    const float topGap = contentRect.yMax() - (itemY + itemRect.yMax());
    // With a content from -30 to 0 and an item at y -15 spanning -10 to 10, both gaps are 5. Three
    // such items then need 5 + 5 + 60 = 70.
    const float bottomGap = (itemY + itemRect.yMin()) - contentRect.yMin();
    const float itemHeight = itemRect.height;
    // It stays in the list, switched off, as the source for the items.
    itemTemplate->SetActive(false);

    items_.clear();
    Ref<Dropdown> self(this);
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        GameObject* item = CreateItem(itemTemplate);
        if (!item) continue;
        item->SetActive(true);
        item->set_name("Item " + std::to_string(i) + ": " + options_[i].text);
        if (hasItemText_)
            if (GameObject* t = Follow(item, itemTextPath_))
                if (Text* text = t->GetComponent<Text>()) text->set_text(options_[i].text);
        if (hasItemImage_)
            if (GameObject* m = Follow(item, itemImagePath_))
                if (Image* img = m->GetComponent<Image>()) {
                    img->set_sprite(options_[i].image);
                    img->set_enabled(options_[i].image != nullptr);
                }
        Transform* t = item->transform();
        const float pivotY = t->pivot().y;
        // With both vertical anchors on the content's top edge, sizeDelta.y is the height itself
        // and positions count down from the top.
        t->set_anchorMin({t->anchorMin().x, 1});
        t->set_anchorMax({t->anchorMax().x, 1});
        t->set_sizeDelta({t->sizeDelta().x, itemHeight});
        // The last term moves from the item's top edge to its pivot. With a gap of 5, height 20
        // and pivot 0.5, item 2 has its top at -45 and its position at -55.
        t->set_anchoredPosition({t->anchoredPosition().x,
                                 -(topGap + itemHeight * static_cast<float>(i)) - (1 - pivotY) * itemHeight});
        Toggle* toggle = item->GetComponent<Toggle>();
        // Done before the listener is attached, so marking the current option does not count as a
        // choice and close the list.
        toggle->SetIsOnWithoutNotify(value_ == i);
        toggle->onValueChanged().AddListener([self, i](bool on) {
            if (Dropdown* d = self.get()) d->OnItemToggled(i, on);
        });
        items_.emplace_back(toggle);
    }

    // The content holds exactly the items; a list taller than that shrinks to fit.
    const float contentHeight = topGap + bottomGap + itemHeight * static_cast<float>(items_.size());
    content->SetSizeWithCurrentAnchors(Transform::Axis::Vertical, contentHeight);
    Transform* lt = list->transform();
    // A list 150 high around a content of 70 loses 80; if the content is the taller one, the list
    // keeps its size.
    const float extra = lt->rect().height - content->rect().height;
    if (extra > 0) lt->set_sizeDelta({lt->sizeDelta().x, lt->sizeDelta().y - extra});

    // A list that would leave the canvas at the bottom opens upwards instead.
    Transform* rootRect = root->transform();
    float lowest = lt->GetWorldCorners()[0].y;
    for (const Vector3& c : lt->GetWorldCorners()) lowest = std::min(lowest, c.y);
    float canvasBottom = rootRect->GetWorldCorners()[0].y;
    for (const Vector3& c : rootRect->GetWorldCorners()) canvasBottom = std::min(canvasBottom, c.y);
    if (lowest < canvasBottom - 0.5f) {
        Vector2 amin = lt->anchorMin(), amax = lt->anchorMax();
        // Mirrors the placement vertically. Anchors at 0, pivot 1 and offset 2 become anchors at
        // 1, pivot 0 and offset -2, so the list rises from the top edge. Taking the new minimum
        // from the old maximum keeps the two in order.
        lt->set_anchorMin({amin.x, 1 - amax.y});
        lt->set_anchorMax({amax.x, 1 - amin.y});
        lt->set_pivot({lt->pivot().x, 1 - lt->pivot().y});
        lt->set_anchoredPosition({lt->anchoredPosition().x, -lt->anchoredPosition().y});
    }

    // Above everything else on the canvas, with the blocker just below it.
    blocker_ = CreateBlocker(root);
    // Anchors that stretch over the dropdown would stretch over the canvas after the move: fix the
    // list's size and place first.
    const Vector2 size = lt->rect().size();
    const Vector3 place = lt->localPosition();
    lt->set_anchorMin({0.5f, 0.5f});
    lt->set_anchorMax({0.5f, 0.5f});
    // With both anchors on one point, sizeDelta equals the size.
    lt->set_sizeDelta(size);
    lt->set_localPosition(place);
    lt->SetParent(rootRect, true);
    lt->SetAsLastSibling();
}

// Each reference is reset before its object is switched off and destroyed, so a nested call finds
// nothing left to close. With no list open it does nothing.
void Dropdown::Hide() {
    if (GameObject* list = list_.get()) {
        list_.reset();
        items_.clear();
        list->SetActive(false);
        DestroyDropdownList(list);
    }
    if (GameObject* blocker = blocker_.get()) {
        blocker_.reset();
        blocker->SetActive(false);
        DestroyBlocker(blocker);
    }
}

void Dropdown::OnItemToggled(int index, bool on) {
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    // Tapping the item already chosen turns its toggle off, which counts as choosing it again and
    // closes the list. An off event is ignored if it comes from another item or if some toggle is
    // still on, since that one reports the choice itself.
    if (!on) {
        bool anotherOn = std::any_of(items_.begin(), items_.end(),
                                     [](const Ref<Toggle>& t) { return t.get() && t->isOn(); });
        if (index != value_ || anotherOn) return;
    }
    set_value(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    Show();
}

void Dropdown::Awake() {
    // Hides the template from the start; one assigned later is switched off in SetupTemplate.
    if (GameObject* templ = template_.get()) templ->SetActive(false);
}

void Dropdown::Start() {
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The open list and the blocker hang under the root canvas, not under the dropdown, so
    // disabling the dropdown would leave them on screen.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() {
    // For the same reason, destroying the dropdown's object would not take them along.
    Hide();
}

}  // namespace engine::ui
