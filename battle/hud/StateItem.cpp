/*
 * Serves the battle's state icons in two groups. HUD icons are taken from a pool, entered in one
 * static register keyed by sprite pointer, filled with picture, outline and texts, and struck off
 * again by Dispose. Body icons are taken by Take, bound by OnInit, and returned through GiveBack;
 * a control icon is also moved between its panels by set_Index. The main control icon listens to
 * its owner's state tick, so the paths that end its use also end that listening. Since icons are
 * reused, what an earlier use left behind has to be overwritten or cleared.
 */
#include "battle/hud/StateItem.h"

#include <cstdio>
#include <string>

#include "actor/body/ActorBody.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/Controller_Base.h"
#include "battle/hud/UH_Battle.h"
#include "combat/states/StateHandler_OnlyTime.h"
#include "combat/states/StateManager_OnlyTime.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/GameObject.h"
#include "engine/effects/Material.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Image.h"
#include "foundation/assets/AssetsHelper.h"
#include "foundation/tools/BundlePool.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/Listener.h"
#include "ui/cells/Slot_Base.h"
#include "ui/framework/UIHelper.h"

namespace Quor {
namespace {

using Property = StateHandler_Base::StateProperty;

// Being noreturn, it can stand as the last statement of the polarity switches below, which would
// otherwise run off the end without a value.
[[noreturn]] void ThrowProperty(Property stateProperty) {
    throw Data::NotImplementedError("State property cannot match,the property is " +
                                    std::to_string(static_cast<int>(stateProperty)) + ".");
}

// An empty path means the component's own object, which StateItem_BodyRotate relies on. A missing
// child and a child without the wanted component end in the same exception, so Awake never leaves
// a null part behind.
template <class T>
T* ChildPart(engine::Component& self, std::string_view path) {
    engine::Transform* at = path.empty() ? self.transform() : self.transform()->Find(path);
    T* part = at != nullptr ? at->gameObject()->GetComponent<T>() : nullptr;
    if (part == nullptr) {
        throw std::logic_error("state icon \"" + self.gameObject()->name() + "\" has no part \"" +
                               std::string(path) + "\"");
    }
    return part;
}

// Knows two formats only: 0 decimals, and one decimal for any other argument. printf rounds
// instead of cutting, so 12.6 with 0 decimals gives "13".
std::string Fixed(float value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, decimals == 0 ? "%.0f" : "%.1f", static_cast<double>(value));
    return buffer;
}

// The enumerator's name doubles as the sprite's name in the atlas, so renaming a keyword changes
// which picture is looked up.
std::shared_ptr<engine::Sprite> KeywordSprite(AssetsHelper::Atlas atlas, Enum_State::KeywordType keyword) {
    return Slot_Base::TrySprite(atlas, Tools::EnumNames<Enum_State::KeywordType>::ToString(keyword));
}

}  // namespace

// ---- HUD icons -----------------------------------------------------------------------------------------

engine::Color StateItem_Icon::PropertyColor(Property stateProperty) {
    switch (stateProperty) {
        case Property::增益:
            return m_color_positive;
        case Property::负面:
            return m_color_negative;
        case Property::特殊:
            return m_color_special;
    }
    ThrowProperty(stateProperty);
}

// An entry whose icon has been destroyed yields null through the Ref, so the caller sees no
// difference from an unregistered picture.
StateItem_Icon* StateItem_Icon::Registered(const engine::Sprite* sprite) {
    auto found = m_dict_stateItem.find(sprite);
    return found != m_dict_stateItem.end() ? found->second.get() : nullptr;
}

// Pictures are compared by sprite address, so two Sprite objects with equal images count as
// different pictures.
StateItem_Icon* StateItem_Icon::Get_StateItem(StateHandler_Base& stateHandler,
                                              const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite) return nullptr;
    auto found = m_dict_stateItem.find(sprite.get());
    if (found != m_dict_stateItem.end()) {
        // An icon destroyed with its holder (a scene change) no longer counts as showing the picture.
        if (found->second.get() != nullptr) return nullptr;
        // Dropped at once because the function may still return null further down, and the dead
        // entry would then stay in the register and be counted.
        m_dict_stateItem.erase(found);
    }
    StateItem_Icon* item = nullptr;
    switch (stateHandler.m_owner->_ActorType()) {
        case Controller_Base::ActorType::LocalPlayer:
            item = Tools::BundlePool::Get<StateItem_Player>();
            break;
        case Controller_Base::ActorType::Boss:
            item = Tools::BundlePool::Get<StateItem_Boss>();
            break;
        default:
            return nullptr;
    }
    if (item == nullptr) return nullptr;
    // The root and the colour are checked before the icon is registered, so a bad polarity leaves nothing
    // behind but the pooled icon, which goes back.
    engine::Transform* root = nullptr;
    engine::Color color{};
    try {
        // Get_Root is virtual and gives the row of the icon's own kind, which is why the icon is
        // taken from the pool before the polarity is checked.
        root = item->Get_Root(stateHandler.m_stateProperty);
        color = PropertyColor(stateHandler.m_stateProperty);
    } catch (...) {
        Tools::BundlePool::Recycle(std::string(item->PoolLocation()), item->gameObject());
        throw;
    }
    // The key is a raw pointer. The shared pointer kept in m_sprite on the next line holds the
    // sprite alive while the icon uses it, so its address cannot pass to another sprite meanwhile.
    m_dict_stateItem[sprite.get()] = engine::Ref<StateItem_Icon>(item);
    item->m_sprite = sprite;
    item->transform()->SetParent(root, false);
    item->transform()->SetAsLastSibling();
    // A pooled icon may still carry the enlarged scale that the other overload gave it in an
    // earlier use.
    item->m_image_icon->transform()->set_localScale({1, 1, 1});
    item->m_image_icon->set_sprite(sprite);
    item->m_material_icon->set_mainTexture(sprite->texture());
    item->m_material_icon->SetColor("_OutlineColor", color);
    item->m_text_count->set_text("");
    item->m_text_time->set_text("");
    return item;
}

StateItem_Icon* StateItem_Icon::Get_StateItem(StateHandler_Base& stateHandler,
                                              const std::shared_ptr<engine::Sprite>& sprite,
                                              engine::Vector3 iconScale) {
    StateItem_Icon* item = Get_StateItem(stateHandler, sprite);
    if (item != nullptr) {
        // Works from the plain factor and not from the current scale, so repeated use does not add
        // up: an iconScale of 2 gives 3 each time.
        item->m_image_icon->transform()->set_localScale(
            {iconScale.x * 1.5f, iconScale.y * 1.5f, iconScale.z * 1.5f});
    }
    return item;
}

void StateItem_Icon::Awake() {
    m_recT = dynamic_cast<engine::RectTransform*>(transform());
    m_image_icon = ChildPart<engine::ui::Image>(*this, "Image_Icon");
    m_text_count = ChildPart<engine::ui::Text>(*this, "Text_Count");
    m_text_time = ChildPart<engine::ui::Text>(*this, "Text_Time");
    // One material per icon, because the outline colour is set on the material; a shared one would
    // recolour the other icons too.
    m_material_icon = std::make_shared<engine::Material>(OUTLINE_SHADER);
    m_image_icon->set_material(m_material_icon);
}

void StateItem_Icon::Dispose() {
    Tools::BundlePool::Recycle(std::string(PoolLocation()), gameObject());
    if (m_sprite) {
        auto found = m_dict_stateItem.find(m_sprite.get());
        // The entry is erased only if it still points to this icon, so an entry held by another
        // icon for the same picture survives.
        if (found != m_dict_stateItem.end() && found->second.get() == this) m_dict_stateItem.erase(found);
    }
    // Released last, since the lookup above needs its address as the key.
    m_sprite.reset();
}

void StateItem_Icon::set_Count(int count) {
    m_text_count->set_text(count <= 0 ? std::string() : std::to_string(count));
}

// Only 0 or less counts as endless. A short rest such as 0.4 is rounded and shows "0".
void StateItem_Icon::set_DuringTimer(float seconds) {
    m_text_time->set_text(seconds <= 0 ? std::string("∞") : Fixed(seconds, 0));
}

// The upper bound is tested before the HUD is fetched, so a polarity above 2 throws without
// touching it. A negative value passes that test and ends at the throw after the switch.
engine::Transform* StateItem_Player::Get_Root(Property stateProperty) {
    if (static_cast<int>(stateProperty) > 2) ThrowProperty(stateProperty);
    UH_Battle& hud = UH_Battle::Instance();
    switch (stateProperty) {
        case Property::增益:
            return hud.m_trans_panel_stateItem_positive_localPlayer;
        case Property::负面:
            return hud.m_trans_panel_stateItem_negative_localPlayer;
        case Property::特殊:
            return hud.m_trans_panel_stateItem_special_localPlayer;
    }
    ThrowProperty(stateProperty);
}

// Same checks in the same order as for the player, with the boss's rows.
engine::Transform* StateItem_Boss::Get_Root(Property stateProperty) {
    if (static_cast<int>(stateProperty) > 2) ThrowProperty(stateProperty);
    UH_Battle& hud = UH_Battle::Instance();
    switch (stateProperty) {
        case Property::增益:
            return hud.m_trans_panel_stateItem_positive_boss;
        case Property::负面:
            return hud.m_trans_panel_stateItem_negative_boss;
        case Property::特殊:
            return hud.m_trans_panel_stateItem_special_boss;
    }
    ThrowProperty(stateProperty);
}

// ---- Control icons -------------------------------------------------------------------------------------

BodyIconHandle StateItem_Control::Take() {
    StateItem_Control* item = Tools::BundlePool::Get<StateItem_Control>();
    if (item == nullptr) return {};
    // Called once per hand-out here and once more in GiveBack, before the icon returns to the
    // pool.
    item->NextHandOut();
    return BodyIconHandle(item, item);
}

// Clear has to run before the icon is pooled. It removes the tick listener and sets the index back
// to -1; with a leftover index of 0 the next user's set_Index(0) would return early and place
// nothing.
void StateItem_Control::GiveBack() {
    NextHandOut();
    Clear();
    Tools::BundlePool::Recycle<StateItem_Control>(this);
}

void StateItem_Control::Awake() {
    m_recT = dynamic_cast<engine::RectTransform*>(transform());
    m_image_icon = ChildPart<engine::ui::Image>(*this, "Image_Icon");
    m_text_time = ChildPart<engine::ui::Text>(*this, "Text_Time");
}

// An icon destroyed while it is the main one would otherwise leave the unit's tick event with a
// listener to a dead object.
void StateItem_Control::OnDestroy() {
    StopCountdown();
}

// Must come before set_Index, which reads the owner to find the panels and to start the countdown.
void StateItem_Control::OnInit(Enum_State::KeywordType keywordType, Controller_Base& owner) {
    m_owner = ActorHandle(&owner);
    m_keywordType = keywordType;
    // Reset first, because an owner without a manager skips the lookup and the icon would keep the
    // handler of its previous binding.
    m_stateHandler_onlyTime = nullptr;
    if (StateManager_OnlyTime* manager = StateManager_OnlyTime::Of(owner)) {
        manager->TryGetHandler(Enum_State::ToOnlyTime(keywordType), m_stateHandler_onlyTime);
    }
    m_image_icon->set_sprite(KeywordSprite(AssetsHelper::Atlas::战斗场景_UI, keywordType));
    m_text_time->set_text("");
}

// Traced: -1 to 0 moves the icon to the main panel and starts the countdown; 0 to 2 moves it to
// the row, stops the countdown and makes it sibling 1; 2 to 1 only reorders it to sibling 0.
// Without a body the reparenting is skipped, but the index, the text and the countdown still
// follow.
void StateItem_Control::set_Index(int value) {
    const int old = m_index;
    if (value == old) return;
    m_index = value;
    Controller_Base* owner = m_owner.Get();
    ActorBody* body = owner != nullptr ? owner->m_actorBody.get() : nullptr;
    // Only the main icon shows its time; a demoted one keeps its text for when it is main again.
    m_text_time->gameObject()->SetActive(value == 0);
    if (value == 0) {
        if (body != nullptr) {
            // The row's layout anchors its icons at its corner; the main icon stands at its panel's centre.
            m_recT->set_anchorMin({0.5f, 0.5f});
            m_recT->set_anchorMax({0.5f, 0.5f});
            UIHelper::SetParentAndNormalized(transform(), body->m_trans_panel_control_main);
        }
        StartCountdown();
        return;
    }
    // Only an icon coming from the main panel or from no place needs a new parent; one already in
    // the row is just reordered below.
    if (old == 0 || old == -1) {
        if (body != nullptr)
            UIHelper::SetParentAndNormalized(transform(), body->m_trans_panel_control_others);
        if (old == 0) StopCountdown();
    }
    // The row counts from 1 and siblings from 0.
    if (value > 0) transform()->SetSiblingIndex(value - 1);
}

void StateItem_Control::Clear() {
    StopCountdown();
    m_owner = ActorHandle();
    m_stateHandler_onlyTime = nullptr;
    // Written directly, not through set_Index, so unbinding neither reparents the icon nor changes
    // whether its text shows.
    m_index = -1;
}

// With 1.5 s left of 6 s the text reads "1.5" and the ring fills to 0.25. A total of 0 empties the
// ring instead of dividing by zero.
void StateItem_Control::OnTick_MainControl() {
    if (m_stateHandler_onlyTime == nullptr || m_owner.Get() == nullptr) return;
    const float remaining = m_stateHandler_onlyTime->DuringTimer();
    m_text_time->set_text(Fixed(remaining, 1));
    const float total = m_stateHandler_onlyTime->TotalTime();
    if (ActorBody* body = m_owner.Get()->m_actorBody.get()) {
        if (engine::ui::Image* ring = body->m_image_mainControlCD.get())
            ring->set_fillAmount(total > 0 ? remaining / total : 0);
    }
}

// Returns when it already listens to this owner, so one tick never runs the handler twice. A
// countdown on a different unit is stopped first.
void StateItem_Control::StartCountdown() {
    Controller_Base* owner = m_owner.Get();
    if (owner == nullptr || m_countdownUnit.Get() == owner) return;
    StopCountdown();
    owner->m_actorHandler_event->_onTick_state.AddListener_NonPersistent(
        Tools::Listener<>(this, &StateItem_Control::OnTick_MainControl));
    m_countdownUnit = ActorHandle(owner);
}

// The listener is removed with the same object and method it was added with. If the handle no
// longer yields a unit, there is nothing to unsubscribe from and only the handle is dropped.
// Calling it without a running countdown does no harm.
void StateItem_Control::StopCountdown() {
    if (Controller_Base* unit = m_countdownUnit.Get()) {
        unit->m_actorHandler_event->_onTick_state.RemoveListener_NonPersistent(
            Tools::Listener<>(this, &StateItem_Control::OnTick_MainControl));
    }
    m_countdownUnit = ActorHandle();
}

// ---- Rotating keyword icons ----------------------------------------------------------------------------

BodyIconHandle StateItem_BodyRotate::Take() {
    StateItem_BodyRotate* item = Tools::BundlePool::Get<StateItem_BodyRotate>();
    if (item == nullptr) return {};
    item->NextHandOut();
    return BodyIconHandle(item, item);
}

void StateItem_BodyRotate::GiveBack() {
    NextHandOut();
    Tools::BundlePool::Recycle<StateItem_BodyRotate>(this);
}

void StateItem_BodyRotate::Awake() {
    m_recT = dynamic_cast<engine::RectTransform*>(transform());
    // The empty path picks the image on the icon's own object.
    m_image_icon = ChildPart<engine::ui::Image>(*this, "");
}

// Reads another atlas than the control icons do, so a keyword can have a different picture in
// each.
void StateItem_BodyRotate::OnInit(Enum_State::KeywordType keywordType) {
    m_keywordType = keywordType;
    m_image_icon->set_sprite(KeywordSprite(AssetsHelper::Atlas::战斗场景_角色, keywordType));
}

}  // namespace Quor
