#include "ui/cells/SlotHelper.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/assets/BundleHelper.h"
#include "foundation/tools/BundlePool.h"
#include "ui/framework/UIHelper.h"
#include "ui/seams/UiToBattle.h"
#include "ui/seams/UiToScreens.h"

namespace Quor {
namespace {

enum class Shape { Square, Circle };

// One decoration on one slot. Both are held weakly: a slot destroyed with its screen takes its
// decorations along, and the entry is then dropped.
struct Decoration {
    engine::Ref<engine::GameObject> slot;
    engine::Ref<engine::GameObject> object;
    Shape shape = Shape::Square;
};

// Keyed by the slot's instance id, which no later object reuses.
using DecorationMap = std::unordered_map<int, Decoration>;

struct SlotHelperState {
    DecorationMap m_dict_outline;
    DecorationMap m_dict_mask;
    engine::Ref<engine::GameObject> m_recT_configRemoveButton_skill;
    engine::Ref<engine::GameObject> m_recT_configRemoveButton_armor;
};

SlotHelperState& State() {
    static SlotHelperState state;
    return state;
}

std::string Location(std::string_view location) {
    return std::string(location);
}

const char* ShapeName(Shape shape) {
    return shape == Shape::Square ? "square" : "circle";
}

engine::RectTransform* RequireRect(engine::RectTransform* slot, const char* operation) {
    if (slot == nullptr)
        throw std::invalid_argument(std::string("SlotHelper.") + operation + ": the slot is null");
    if (!slot->isRect())
        throw std::invalid_argument(std::string("SlotHelper.") + operation + ": the slot \"" +
                                    slot->gameObject()->name() + "\" is not a UI rectangle");
    return slot;
}

// The live entry of `slot`, or null; an entry whose slot or decoration is gone is dropped on the way.
Decoration* Find(DecorationMap& map, const engine::Transform* slot) {
    if (slot == nullptr) return nullptr;
    auto found = map.find(slot->gameObject()->GetInstanceID());
    if (found == map.end()) return nullptr;
    if (!found->second.slot || !found->second.object) {
        map.erase(found);
        return nullptr;
    }
    return &found->second;
}

// Drops the entries of slots that no longer exist, so the maps do not grow with screens' lifetimes.
void Prune(DecorationMap& map) {
    for (auto it = map.begin(); it != map.end();) {
        if (!it->second.slot || !it->second.object)
            it = map.erase(it);
        else
            ++it;
    }
}

// Takes a decoration from the pool of `location` and puts it under `slot`; null when none could be made
// (the pool has logged why).
engine::GameObject* Take(DecorationMap& map, engine::RectTransform* slot, std::string_view location,
                         Shape shape) {
    Prune(map);
    engine::GameObject* object = Tools::BundlePool::Get(Location(location), true);
    if (object == nullptr) return nullptr;
    UIHelper::SetParentAndNormalized(object->transform(), slot);
    map[slot->gameObject()->GetInstanceID()] = Decoration{slot->gameObject(), object, shape};
    return object;
}

// Forgets the slot's decoration of `shape` and returns it to the pool of `location`.
void Give(DecorationMap& map, const engine::Transform* slot, std::string_view location, Shape shape,
          const char* operation) {
    Decoration* decoration = Find(map, slot);
    if (decoration == nullptr) return;
    if (decoration->shape != shape) {
        // Returning it here would put a decoration of one shape into the other shape's pool.
        engine::Log::Warning(std::string("SlotHelper.") + operation + ": the slot \"" +
                             slot->gameObject()->name() + "\" carries a " + ShapeName(decoration->shape) +
                             " one; it stays");
        return;
    }
    engine::GameObject* object = decoration->object.get();
    map.erase(slot->gameObject()->GetInstanceID());
    Tools::BundlePool::Recycle(Location(location), object);
}

void AddOutline(engine::RectTransform* slot, float scale, std::string_view location, Shape shape,
                const char* operation) {
    RequireRect(slot, operation);
    SlotHelperState& s = State();
    if (Find(s.m_dict_outline, slot) != nullptr) return;
    engine::GameObject* outline = Take(s.m_dict_outline, slot, location, shape);
    if (outline == nullptr) return;
    // The width of the slot as laid out, which for a cell anchored at one point is its size delta x.
    const float size = slot->rect().width * scale;
    if (auto* particles = outline->GetComponentInChildren<engine::ParticleSystem>(true))
        particles->main.startSize = engine::MinMaxCurve(size);
    else
        engine::Log::Warning(std::string("SlotHelper.") + operation + ": the template \"" +
                             std::string(location) + "\" has no particle system");
}

void AddMask(engine::RectTransform* slot, std::string_view location, Shape shape, const char* operation) {
    RequireRect(slot, operation);
    SlotHelperState& s = State();
    if (Find(s.m_dict_mask, slot) != nullptr) return;
    engine::GameObject* mask = Take(s.m_dict_mask, slot, location, shape);
    if (mask == nullptr) return;
    engine::RectTransform* rect = mask->rectTransform();
    UIHelper::SetAnchor(rect, UIHelper::AnchorType::StretchFull);
    // Just below the slot's last child (which stays visible above the mask); the bottom when the mask
    // is the slot's only child.
    rect->SetSiblingIndex(slot->childCount() - 2);
}

// The remove button held in `holder`, made from its template when it does not exist (never made, or
// destroyed together with a cell it sat under). Null when it could not be made.
engine::ui::Button* RemoveButton(engine::Ref<engine::GameObject>& holder,
                                 const std::function<void(engine::ui::Button&)>& onFirstMade) {
    if (engine::GameObject* existing = holder.get())
        return existing->GetComponentInChildren<engine::ui::Button>(true);
    engine::GameObject* made =
        BundleHelper::Instantiate_Sync(Location(SlotHelper::LOCATION_CONFIG_REMOVE_BUTTON));
    if (made == nullptr) return nullptr;
    auto* button = made->GetComponentInChildren<engine::ui::Button>(true);
    if (button == nullptr) {
        engine::GameObject::Destroy(made);
        throw std::logic_error("SlotHelper: the template \"ConfigRemoveButton\" has no Button");
    }
    holder = made;
    if (onFirstMade) onFirstMade(*button);
    return button;
}

void Show(engine::GameObject* button, engine::Transform* slot) {
    UIHelper::SetParentAndNormalized(button->transform(), slot);
    button->SetActive(true);
}

void Hide(const engine::Ref<engine::GameObject>& holder) {
    if (engine::GameObject* button = holder.get()) button->SetActive(false);
}

// The skill remove button's click.
void OnClick_ConfigRemove_Skill() {
    SlotHelperState& s = State();
    Hide(s.m_recT_configRemoveButton_skill);
    UiToScreens& screens = UiToScreens::Get();
    const std::optional<int> edited = screens.ConfigSkillIndex();
    if (!edited) {
        engine::Log::Warning(
            "SlotHelper: no skill build editor is installed; the skill remove button only hides");
        return;
    }
    const int configIndex = *edited;
    // Slot 0 is the normal attack, which this button never removes; 0 also means no slot is edited.
    if (configIndex < 1 || configIndex > 4) {
        engine::Log::Error("SlotHelper: the skill build editor edits no skill slot (ConfigIndex " +
                           std::to_string(configIndex) + "); nothing removed");
        return;
    }
    UiToBattle::Get().UpdateMainSkillId(configIndex, -1);
    screens.ClearConfigSkillCell(configIndex - 1);
}

engine::RectTransform* RectOf(const engine::Ref<engine::GameObject>& holder) {
    engine::GameObject* object = holder.get();
    return object != nullptr ? object->rectTransform() : nullptr;
}

}  // namespace

void SlotHelper::AddOutline_Square(engine::RectTransform* slot) {
    AddOutline(slot, OUTLINE_SQUARE_SCALE, LOCATION_OUTLINE_SQUARE, Shape::Square, "AddOutline_Square");
}

void SlotHelper::AddOutline_Circle(engine::RectTransform* slot, float scale) {
    AddOutline(slot, scale, LOCATION_OUTLINE_CIRCLE, Shape::Circle, "AddOutline_Circle");
}

void SlotHelper::RecoverOutline_Square(const engine::Transform* slot) {
    Give(State().m_dict_outline, slot, LOCATION_OUTLINE_SQUARE, Shape::Square, "RecoverOutline_Square");
}

void SlotHelper::RecycleOutline_Circle(const engine::Transform* slot) {
    Give(State().m_dict_outline, slot, LOCATION_OUTLINE_CIRCLE, Shape::Circle, "RecycleOutline_Circle");
}

void SlotHelper::AddMask_Square(engine::RectTransform* slot) {
    AddMask(slot, LOCATION_MASK_SQUARE, Shape::Square, "AddMask_Square");
}

void SlotHelper::AddMask_Circle(engine::RectTransform* slot) {
    AddMask(slot, LOCATION_MASK_CIRCLE, Shape::Circle, "AddMask_Circle");
}

void SlotHelper::RecoverMask_Square(const engine::Transform* slot) {
    Give(State().m_dict_mask, slot, LOCATION_MASK_SQUARE, Shape::Square, "RecoverMask_Square");
}

void SlotHelper::RecycleMask_Circle(const engine::Transform* slot) {
    Give(State().m_dict_mask, slot, LOCATION_MASK_CIRCLE, Shape::Circle, "RecycleMask_Circle");
}

engine::GameObject* SlotHelper::OutlineOf(const engine::Transform* slot) {
    Decoration* decoration = Find(State().m_dict_outline, slot);
    return decoration != nullptr ? decoration->object.get() : nullptr;
}

engine::GameObject* SlotHelper::MaskOf(const engine::Transform* slot) {
    Decoration* decoration = Find(State().m_dict_mask, slot);
    return decoration != nullptr ? decoration->object.get() : nullptr;
}

void SlotHelper::Add_ConfigRemoveButton_Skill(engine::Transform* slot) {
    if (slot == nullptr)
        throw std::invalid_argument("SlotHelper.Add_ConfigRemoveButton_Skill: the slot is null");
    SlotHelperState& s = State();
    engine::ui::Button* button = RemoveButton(
        s.m_recT_configRemoveButton_skill,
        [](engine::ui::Button& made) { made.onClick().AddListener(&OnClick_ConfigRemove_Skill); });
    if (button == nullptr) return;
    Show(s.m_recT_configRemoveButton_skill.get(), slot);
}

void SlotHelper::Recover_ConfigRemoveButton_Skill() {
    Hide(State().m_recT_configRemoveButton_skill);
}

void SlotHelper::Recover_ConfigRemoveButton_Skill(const engine::Transform* holder) {
    engine::GameObject* button = State().m_recT_configRemoveButton_skill.get();
    if (button == nullptr || holder == nullptr || button->transform()->parent() != holder) return;
    button->SetActive(false);
}

void SlotHelper::Add_ConfigRemoveButton_Armor(engine::Transform* slot, std::function<void()> onClick) {
    if (slot == nullptr)
        throw std::invalid_argument("SlotHelper.Add_ConfigRemoveButton_Armor: the slot is null");
    SlotHelperState& s = State();
    engine::ui::Button* button = RemoveButton(s.m_recT_configRemoveButton_armor, {});
    if (button == nullptr) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([] { Hide(State().m_recT_configRemoveButton_armor); });
    button->onClick().AddListener(std::move(onClick));
    Show(s.m_recT_configRemoveButton_armor.get(), slot);
}

void SlotHelper::Recover_ConfigRemoveButton_Armor() {
    Hide(State().m_recT_configRemoveButton_armor);
}

engine::RectTransform* SlotHelper::m_recT_configRemoveButton_skill() {
    return RectOf(State().m_recT_configRemoveButton_skill);
}

engine::RectTransform* SlotHelper::m_recT_configRemoveButton_armor() {
    return RectOf(State().m_recT_configRemoveButton_armor);
}

}  // namespace Quor
