// The common ground of the list cells (Slot_*): parts found by child name, sprites that may be missing,
// and the registration of every cell class for templates.
//
// Each cell is a component on the root of the small UI template named after its class. When it wakes it
// finds its parts by child name; a missing part is a std::logic_error naming the cell class, the object
// and the child, so a broken template fails where it is instantiated. Pictures come from atlases; a
// sprite that cannot be had (no such atlas in the package, no such name) leaves the image without a
// sprite, tinted by the frame's quality when the frame names one, and is logged once per name. The
// cell's object owns the component; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/assets/AssetsHelper.h"

namespace engine {
class Sprite;
class SpriteRef;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Quor {

class Slot_Base : public engine::Component {
  public:
    // Makes templates able to carry every cell class under its class name (no fields: the parts are
    // found by name). Called by UIHelper::RegisterTemplateTypes.
    static void RegisterTemplateTypes();

    // The sprite `get` gives, or null (logged once per `what`) when its atlas or texture cannot be
    // loaded.
    static std::shared_ptr<engine::Sprite> TrySprite(
        const std::function<std::shared_ptr<engine::Sprite>()>& get, std::string_view what);
    // The sprite of a data reference, or null as above.
    static std::shared_ptr<engine::Sprite> TrySprite(const engine::SpriteRef& sprite);
    // The sprite `name` of one of the game's atlases, or null as above.
    static std::shared_ptr<engine::Sprite> TrySprite(AssetsHelper::Atlas atlas, std::string_view name);

    // Shows `sprite` on `image` in its own colours; without a sprite the image is a plain rectangle,
    // tinted by the quality word in `frameName` ("方形_紫色" purple) or grey when it names none.
    static void ShowSprite(engine::ui::Image& image, std::shared_ptr<engine::Sprite> sprite,
                           std::string_view frameName = {});
    // The frame sprite of a quality ("方形_{0}" with the quality's member name) shown on `image`.
    static void ShowFrame(engine::ui::Image& image, std::string_view frameName);

  protected:
    Slot_Base() = default;

    // The class name errors name ("Slot_Armor").
    virtual std::string_view CellName() const = 0;
    // The object at `path` below the cell's root; a missing one is a std::logic_error.
    engine::Transform* Child(std::string_view path) const;
    // The component T on the object at `path` ("" for the root); a missing object or component is a
    // std::logic_error.
    template <class T>
    T* Part(std::string_view path) const {
        engine::Transform* at = path.empty() ? transform() : Child(path);
        T* part = at->gameObject()->GetComponent<T>();
        if (part == nullptr) ThrowMissing(path, true);
        return part;
    }

  private:
    [[noreturn]] void ThrowMissing(std::string_view path, bool component) const;
};

// A cell that shows one stack of items (Slot_Consumable, Slot_Material): the frame is the image of
// "Button_Slot", then "Image_Icon", "Text_Name" and "Image_Number/Text_Number"; the button runs the click
// the cell was last given (none: clicks do nothing).
class Slot_ItemStack : public Slot_Base {
  public:
    // Finds the parts and wires the button.
    void Awake() override;

    engine::ui::Button* m_button_slot = nullptr;
    engine::ui::Image* m_image_slot = nullptr;
    engine::ui::Image* m_image_icon = nullptr;
    engine::ui::Text* m_text_name = nullptr;
    engine::ui::Text* m_text_number = nullptr;
    std::function<void()> _onClick;

  protected:
    Slot_ItemStack() = default;

    // No stack: no icon, no texts.
    void ShowEmpty();
    // The stack's icon, name and count (a plain integer).
    void ShowStack(const engine::SpriteRef& icon, const std::string& name, std::int32_t count);
};

}  // namespace Quor
