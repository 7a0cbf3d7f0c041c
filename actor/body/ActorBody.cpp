/*
 * Binds a unit's body object to its engine parts and pushes state changes into them. Awake looks
 * up and caches the root, the collider and the widgets, so it has to run before the setters have
 * anything to act on; a widget that was not found is skipped, not reported. The enum and radius
 * setters record the new value first and then touch the engine, so the getters show the request
 * even when an unknown value throws. Entering play goes through set_Active, which also clears the
 * tints and chooses the parent panel from the owner's actor type.
 */
#include "actor/body/ActorBody.h"

#include <cmath>
#include <string>
#include <string_view>

#include "actor/body/PhysicsHelper.h"
#include "actor/seams/ActorToBattle.h"
#include "actor/unit/Controller_Base.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {
namespace {

// A null start or a path that leads nowhere gives null, so Awake can probe for optional children
// without checks. Paths may descend several levels, as "Image_Chant/Image_Fill" does.
template <class T>
T* Find(engine::Transform* under, std::string_view path) {
    engine::Transform* found = under != nullptr ? under->Find(path) : nullptr;
    return found != nullptr ? found->gameObject()->GetComponent<T>() : nullptr;
}

engine::Transform* FindTransform(engine::Transform* under, std::string_view path) {
    return under != nullptr ? under->Find(path) : nullptr;
}

}  // namespace

// With the owner at (0, 0) and radius 1, and the target at (3, 4) and radius 0.5, d is 5 and the
// four types give 5, 4, 4.5 and 3.5 in the order of the cases. Once the two circles overlap, the
// last type goes below zero, so callers must not take the result as a plain length.
float ActorBody::GetDistance(DistanceType distanceType, const Controller_Base& owner,
                             const Controller_Base& target) {
    const engine::Vector2 a = owner.Position();
    const engine::Vector2 b = target.Position();
    const float d = std::hypot(a.x - b.x, a.y - b.y);
    switch (distanceType) {
        case DistanceType::中心点距离:
            return d;
        case DistanceType::中心点距离减去自身半径:
            return d - owner.BodyRadius();
        case DistanceType::中心点距离减去目标半径:
            return d - target.BodyRadius();
        case DistanceType::边缘距离:
            return d - (owner.BodyRadius() + target.BodyRadius());
    }
    throw Data::NotImplementedError("<GetDistance> error,reason:distance type cannot match,the type is " +
                                    std::to_string(static_cast<int>(distanceType)) + ".");
}

void ActorBody::Awake() {
    CullMono_UI::Awake();
    // An owner already set is kept; the search through the parents is only a fallback.
    if (!m_owner) m_owner = gameObject()->GetComponentInParent<Controller_Base>();
    engine::Transform* self = transform();
    Controller_Base* owner = m_owner.get();
    // Without an owner the direct parent stands in as the root. It may be null for a body at the
    // top level, which is why later uses of the root check it.
    m_recT_root = owner != nullptr ? owner->transform() : self->parent();
    m_recT_body = self;
    m_circleCollider = gameObject()->GetComponent<engine::CircleCollider2D>();
    m_image_head = Find<engine::ui::Image>(self, "Image_Head");
    m_image_eliteIcon = Find<engine::ui::Image>(self, "Image_EliteIcon");
    m_image_health = Find<engine::ui::Image>(self, "Image_Health");
    m_text_health = Find<engine::ui::Text>(self, "Text_Health");
    m_group_gradient吸血 = Find<engine::ui::CanvasGroup>(self, "Image_吸血");
    m_group_gradient中毒 = Find<engine::ui::CanvasGroup>(self, "Image_中毒");
    m_group_chant = Find<engine::ui::CanvasGroup>(self, "Image_Chant");
    m_image_chant = Find<engine::ui::Image>(self, "Image_Chant/Image_Fill");
    m_trans_panel_bodyRotate = FindTransform(self, "Panel_BodyRotate");
    m_group_panel_control = Find<engine::ui::CanvasGroup>(self, "Panel_Control");
    // The same child as the line above, read for a different component: hiding the group also
    // hides this image.
    m_image_mainControlCD = Find<engine::ui::Image>(self, "Panel_Control");
    m_trans_panel_control_main = FindTransform(self, "Panel_Control/Panel_Main");
    m_trans_panel_control_others = FindTransform(self, "Panel_Control/Panel_Others");
}

// There is no early return for an unchanged value, so activating again reads the head icon afresh
// and attaches the root once more.
void ActorBody::set_Active(bool active) {
    m_active = active;
    if (engine::CircleCollider2D* collider = m_circleCollider.get()) collider->set_enabled(active);
    set_CullCheck(active);
    if (!active) {
        // Leaving play ends here: the tints, the head icon and the root's parent stay as they were
        // until the next activation.
        if (engine::ui::CanvasGroup* group = m_group_panel_control.get()) group->set_alpha(0);
        return;
    }
    // Goes through the setter, so the tint groups are written only when a tint was recorded as on.
    set_CurrentGradient(GradientType::清空);
    Controller_Base* owner = m_owner.get();
    // By now the collider and culling are on; a body without an owner just gets no icon and no new
    // panel.
    if (owner == nullptr) return;
    if (std::shared_ptr<engine::Sprite> icon = owner->HeadIcon()) {
        if (engine::ui::Image* head = m_image_head.get()) head->set_sprite(std::move(icon));
    }
    RootHandler& roots = GameManager::RootHandler();
    engine::Transform* panel = nullptr;
    switch (owner->_ActorType()) {
        case Controller_Base::ActorType::LocalPlayer:
            panel = roots.Trans_Panel_Player();
            break;
        case Controller_Base::ActorType::Monster:
            panel = roots.Trans_Panel_Monster();
            break;
        case Controller_Base::ActorType::Boss:
            panel = roots.Trans_Panel_Boss();
            break;
        case Controller_Base::ActorType::Summoned:
            panel = roots.Trans_Panel_Summoned();
            break;
        default:
            // An actor type without a panel stops the activation before the root is moved, but
            // after the collider, culling and icon have changed.
            throw Data::NotImplementedError(
                "<ActorBody.Active> error,reason:actor type cannot match,the type is " +
                std::to_string(static_cast<int>(owner->_ActorType())) + ".");
    }
    if (m_recT_root != nullptr) m_recT_root->SetParent(panel, false);
}

// The default radius of 0.5 gives scale 1, and a radius of 1.5 gives scale 3 on each axis. The
// stored value is also what SelfRadius reports to the culling, so scale and culling size stay in
// step only if changes come through here.
void ActorBody::set_Radius(float radius) {
    m_radius = radius;
    transform()->set_localScale({2 * radius, 2 * radius, 2 * radius});
}

// Both known layers return from inside the switch, so reaching the throw means a value outside the
// enum; the object then keeps its former layer.
void ActorBody::set_CurrentLayer(LayerType layer) {
    m_currentLayer = layer;
    switch (layer) {
        case LayerType::TeamA:
            gameObject()->set_layer(PhysicsHelper::LayerIndex(PhysicsHelper::TeamA));
            return;
        case LayerType::TeamB:
            gameObject()->set_layer(PhysicsHelper::LayerIndex(PhysicsHelper::TeamB));
            return;
    }
    throw Data::NotImplementedError("<CurrentLayer> error,reason:layer type cannot match,the type is " +
                                    std::to_string(static_cast<int>(layer)) + ".");
}

// The colour is chosen before the image is looked at, so an unknown slider throws even on a body
// without a health bar.
void ActorBody::set_CurrentSlider(SliderType slider) {
    m_currentSlider = slider;
    engine::Color color;
    switch (slider) {
        case SliderType::TeamA:
            color = m_color_sliderType_teamA;
            break;
        case SliderType::TeamB:
            color = m_color_sliderType_teamB;
            break;
        case SliderType::无敌:
            color = m_color_sliderType_无敌;
            break;
        default:
            throw Data::NotImplementedError(
                "<CurrentSlider> error,reason:slider type cannot match,the type is " +
                std::to_string(static_cast<int>(slider)) + ".");
    }
    if (engine::ui::Image* image = m_image_health.get()) image->set_color(color);
}

void ActorBody::set_CurrentGradient(GradientType gradient) {
    // A repeated value writes nothing, so an alpha changed elsewhere is not restored by setting
    // the same gradient again.
    if (gradient == m_currentGradient) return;
    m_currentGradient = gradient;
    // The value is read as two independent bits: 2 (吸血) lights only the first group, 1 (中毒) only
    // the second, and 3 lights both because 3 & 2 and 3 & 1 are both non-zero.
    const auto bits = static_cast<std::uint8_t>(gradient);
    if (engine::ui::CanvasGroup* group = m_group_gradient吸血.get())
        group->set_alpha((bits & 2) != 0 ? 1 : 0);
    if (engine::ui::CanvasGroup* group = m_group_gradient中毒.get())
        group->set_alpha((bits & 1) != 0 ? 1 : 0);
}

// The position is an anchored one, the same space BattlefieldPoint returns. The map loader is told
// on every call for the local player, even when the position has not changed.
void ActorBody::SetPosition(const engine::Vector2& position) {
    if (m_recT_root != nullptr) m_recT_root->set_anchoredPosition(position);
    Controller_Base* owner = m_owner.get();
    if (owner != nullptr && owner->_ActorType() == Controller_Base::ActorType::LocalPlayer) {
        ActorToBattle::Get().Update_MapLoader(position);
    }
}

void ActorBody::Set_EliteIcon(std::shared_ptr<engine::Sprite> sprite) {
    engine::ui::Image* icon = m_image_eliteIcon.get();
    if (icon == nullptr) return;
    // Visibility is switched through the group's alpha. An icon without a CanvasGroup still takes
    // a new sprite, but is neither hidden nor shown here.
    engine::ui::CanvasGroup* group = icon->gameObject()->GetComponent<engine::ui::CanvasGroup>();
    if (sprite == nullptr) {
        if (group != nullptr) group->set_alpha(0);
        return;
    }
    // The picture is swapped before the group is made visible; the null branch above leaves the
    // old sprite in place under alpha 0.
    icon->set_sprite(std::move(sprite));
    if (group != nullptr) group->set_alpha(1);
}

}  // namespace Quor
