// Dropdown: a control that shows its chosen option and, when tapped, a list of all options to pick from.
//
// The look comes from the template's objects: captionText (and captionImage) show the chosen option;
// `template` is an inactive child laid out as the open list, holding one item with a Toggle (and its
// itemText, itemImage) that is copied once per option. A tap shows the list on top of the canvas with
// a full-screen blocker behind it; picking an item sets the value (onValueChanged runs once when it
// changed) and hides the list, tapping outside hides it without a change. The value setter notifies
// onValueChanged when the value changes; SetValueWithoutNotify does not. Subclasses hook into the
// list's creation (CreateDropdownList, after which the list exists and is shown) and extend the tap
// (OnPointerClick, calling this one first). The object owns the component; the open list and the
// blocker are objects under the root canvas that the dropdown makes and destroys.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/UIEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Image;
class Text;
class Toggle;

class Dropdown : public Selectable, public IPointerClickHandler {
  public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };
    using DropdownEvent = UIEvent<int>;

    Dropdown() = default;
    ~Dropdown() override;

    // ---- Parts ----
    Transform* templateRect() const;
    void set_template(Transform* rect);
    Text* captionText() const { return captionText_.get(); }
    void set_captionText(Text* text);
    Image* captionImage() const { return captionImage_.get(); }
    void set_captionImage(Image* image);
    Text* itemText() const { return itemText_.get(); }
    void set_itemText(Text* text);
    Image* itemImage() const { return itemImage_.get(); }
    void set_itemImage(Image* image);
    // Kept for templates; the list shows and hides at once.
    float alphaFadeSpeed() const { return alphaFadeSpeed_; }
    void set_alphaFadeSpeed(float s) { alphaFadeSpeed_ = s; }

    // ---- Options and value ----
    const std::vector<OptionData>& options() const { return options_; }
    void set_options(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    // Removes every option; the value becomes 0 without notification.
    void ClearOptions();
    int value() const { return value_; }
    // Kept within the options; ignored while there are none.
    void set_value(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    DropdownEvent& onValueChanged() { return onValueChanged_; }
    // Shows the chosen option in the caption.
    void RefreshShownValue();

    // ---- The list ----
    // Opens the list (when active and interactable and not already open).
    void Show();
    // Closes the list and removes the blocker.
    void Hide();
    bool IsExpanded() const { return list_.get() != nullptr; }
    // The open list, or null.
    GameObject* dropdownList() const { return list_.get(); }

    // A tap opens the list. Subclasses extend it, calling this first.
    void OnPointerClick(PointerEventData& e) override;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    // Makes the list object from the template (a copy placed beside it); the hook where subclasses
    // take what they need from the new list.
    virtual GameObject* CreateDropdownList(GameObject* templateObject);
    virtual void DestroyDropdownList(GameObject* list);
    // Makes one item from the item template, under the item template's parent.
    virtual GameObject* CreateItem(GameObject* itemTemplate);
    // The full-screen catcher of taps outside the list, under the root canvas.
    virtual GameObject* CreateBlocker(Canvas* rootCanvas);
    virtual void DestroyBlocker(GameObject* blocker);

  private:
    void Set(int v, bool sendCallback);
    // Checks the template once: it must hold an item with a Toggle, with itemText and itemImage in it.
    bool SetupTemplate();
    // An item's toggle changed: an item coming on is picked; the chosen item tapped again (and left
    // alone) closes the list without a change; an item another one turned off is ignored.
    void OnItemToggled(int index, bool on);

    DropdownEvent onValueChanged_;
    std::vector<OptionData> options_;
    int value_ = 0;
    float alphaFadeSpeed_ = 0.15f;

    Ref<GameObject> template_;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<Text> itemText_;
    Ref<Image> itemImage_;

    // Where the item and its parts sit, as child-index paths (item from the template, text and image
    // from the item), so that copies can be searched alike.
    bool validTemplate_ = false;
    std::vector<int> itemPath_;
    std::vector<int> itemTextPath_;
    std::vector<int> itemImagePath_;
    bool hasItemText_ = false;
    bool hasItemImage_ = false;

    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    std::vector<Ref<Toggle>> items_;
};

}  // namespace engine::ui
