/*
 * Holds what the cells share: template registration, part lookup that throws when a part is
 * missing, and picture loading that falls back to a plain tint. A picture goes through a TrySprite
 * overload, which turns an AssetError into null and a warning, and then to ShowSprite, which sets
 * colour and sprite together. Slot_ItemStack builds on these for cells that show a count. The
 * names already warned about are kept in one set for all cells until the program ends.
 */
#include "ui/cells/Slot_Base.h"

#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>

#include "engine/assets/AssetError.h"
#include "engine/assets/SpriteRef.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "engine/ui/widgets/Button.h"
#include "ui/cells/Slot_Actor.h"
#include "ui/cells/Slot_Armor.h"
#include "ui/cells/Slot_Armor_Config.h"
#include "ui/cells/Slot_Characteristic.h"
#include "ui/cells/Slot_Consumable.h"
#include "ui/cells/Slot_Goods.h"
#include "ui/cells/Slot_Material.h"
#include "ui/cells/Slot_Quest.h"
#include "ui/cells/Slot_Skill.h"
#include "ui/cells/Slot_Skill_Config.h"

namespace Quor {
namespace {

template <class T>
void RegisterCell(const char* name) {
    engine::ui::TemplateRegistry::Register<T>(name, [](auto&, T&) {});
}

// Warns once per missing sprite, so a list that re-binds its cells while it scrolls does not flood the log.
void WarnOnce(std::string_view what, const std::string& reason) {
    static std::unordered_set<std::string> told;
    // insert() tests and records in one step. Only the first reason for a name is logged; a later,
    // different failure of the same sprite stays silent.
    if (!told.insert(std::string(what)).second) return;
    engine::Log::Warning("Slot: the sprite " + std::string(what) + " cannot be shown: " + reason);
}

// The plain colour standing in for a frame sprite: by the quality word its name holds.
engine::Color FrameTint(std::string_view frameName) {
    struct Tint {
        std::string_view word;
        engine::Color color;
    };
    static const Tint tints[] = {
        {"白色", {0.78f, 0.78f, 0.8f, 1}}, {"绿色", {0.3f, 0.7f, 0.35f, 1}}, {"蓝色", {0.25f, 0.5f, 0.9f, 1}},
        {"紫色", {0.6f, 0.35f, 0.85f, 1}}, {"橙色", {0.95f, 0.6f, 0.2f, 1}},
    };
    // The word may stand anywhere in the name and the first match wins: "方形_紫色" contains "紫色" and
    // gives purple, while "方形_待添加" matches no entry and gets the grey below, as an empty name
    // does.
    for (const Tint& tint : tints) {
        if (frameName.find(tint.word) != std::string_view::npos) return tint.color;
    }
    return {0.32f, 0.34f, 0.4f, 1};
}

}  // namespace

// A new cell class needs its own line here. Slot_Base and Slot_ItemStack are absent because they
// leave CellName pure virtual and cannot be instantiated.
void Slot_Base::RegisterTemplateTypes() {
    RegisterCell<Slot_Actor>("Slot_Actor");
    RegisterCell<Slot_Armor>("Slot_Armor");
    RegisterCell<Slot_Armor_Config>("Slot_Armor_Config");
    RegisterCell<Slot_Characteristic>("Slot_Characteristic");
    RegisterCell<Slot_Consumable>("Slot_Consumable");
    RegisterCell<Slot_Goods>("Slot_Goods");
    RegisterCell<Slot_Material>("Slot_Material");
    RegisterCell<Slot_Quest>("Slot_Quest");
    RegisterCell<Slot_Skill>("Slot_Skill");
    RegisterCell<Slot_Skill_Config>("Slot_Skill_Config");
}

std::shared_ptr<engine::Sprite> Slot_Base::TrySprite(
    const std::function<std::shared_ptr<engine::Sprite>()>& get, std::string_view what) {
    // Only AssetError counts as a missing picture; any other exception passes through to the
    // caller.
    try {
        return get();
    } catch (const engine::AssetError& e) {
        WarnOnce(what, e.what());
        return nullptr;
    }
}

std::shared_ptr<engine::Sprite> Slot_Base::TrySprite(const engine::SpriteRef& sprite) {
    // An empty reference means there is no picture to load, so it returns null without a warning.
    if (sprite.empty()) return nullptr;
    // The warning key joins location and name, so equal sprite names in two atlases are reported
    // separately.
    return TrySprite([&sprite] { return sprite.Get(); }, sprite.location() + "/" + sprite.spriteName());
}

std::shared_ptr<engine::Sprite> Slot_Base::TrySprite(AssetsHelper::Atlas atlas, std::string_view name) {
    return TrySprite([atlas, name] { return AssetsHelper::GetSprite_FromAtlas(atlas, name); },
                     std::string(AssetsHelper::AtlasLocation(atlas)) + "/" + std::string(name));
}

void Slot_Base::ShowSprite(engine::ui::Image& image, std::shared_ptr<engine::Sprite> sprite,
                           std::string_view frameName) {
    // The colour is chosen before the next line moves `sprite` away. It is written on every call,
    // so a reused image loses the tint of its previous content.
    image.set_color(sprite ? engine::Color::white() : FrameTint(frameName));
    image.set_sprite(std::move(sprite));
}

void Slot_Base::ShowFrame(engine::ui::Image& image, std::string_view frameName) {
    ShowSprite(image, TrySprite(AssetsHelper::Atlas::战斗场景_UI, frameName), frameName);
}

engine::Transform* Slot_Base::Child(std::string_view path) const {
    engine::Transform* found = transform()->Find(path);
    // ThrowMissing does not return, so callers can use the result without a null check.
    if (found == nullptr) ThrowMissing(path, false);
    return found;
}

// For Slot_Armor and "Image_Icon" the message ends in `lacks "Image_Icon"` when the child is
// absent, and in `lacks the expected component on "Image_Icon"` when only the component is.
void Slot_Base::ThrowMissing(std::string_view path, bool component) const {
    const std::string where = path.empty() ? "its root" : "\"" + std::string(path) + "\"";
    throw std::logic_error(std::string(CellName()) + ": the template \"" + gameObject()->name() +
                           "\" lacks " + (component ? "the expected component on " + where : where));
}

// ---- Slot_ItemStack ----

void Slot_ItemStack::Awake() {
    m_button_slot = Part<engine::ui::Button>("Button_Slot");
    // The same object must carry both the Button and the frame's Image.
    m_image_slot = Part<engine::ui::Image>("Button_Slot");
    m_image_icon = Part<engine::ui::Image>("Image_Icon");
    m_text_name = Part<engine::ui::Text>("Text_Name");
    m_text_number = Part<engine::ui::Text>("Image_Number/Text_Number");
    m_button_slot->onClick().AddListener([this] {
        if (_onClick) _onClick();
    });
}

// Leaves the frame and _onClick as they were, so a derived cell has to reset those itself.
void Slot_ItemStack::ShowEmpty() {
    m_image_icon->gameObject()->SetActive(false);
    m_text_name->set_text("");
    m_text_number->set_text("");
}

// The count is printed as given, so a stack of 0 shows "0" and not an empty text.
void Slot_ItemStack::ShowStack(const engine::SpriteRef& icon, const std::string& name, std::int32_t count) {
    m_image_icon->gameObject()->SetActive(true);
    ShowSprite(*m_image_icon, TrySprite(icon));
    m_text_name->set_text(name);
    m_text_number->set_text(std::to_string(count));
}

}  // namespace Quor
