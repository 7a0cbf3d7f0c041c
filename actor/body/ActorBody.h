// A unit's body in UI space: its collider, widgets, radius, physics layer, health-bar colour and tints.
//
// The battlefield is laid out on the world canvas; every unit is drawn there by its body, a component on a
// child of the unit's root. The body finds its widgets by their fixed child names when it wakes (head
// picture, elite icon when the template has one, health bar and number, two status tints, chant bar,
// rotating icons' panel, control panel), scales itself by its radius (the template is sized for a diameter
// of 1), keeps the unit's physics layer and bar colour, and parks the root under the world panel of its
// kind while the unit is in play. It hides itself outside the camera's view (CullMono_UI). Distances
// between units are measured between their roots. The body belongs to the unit's object.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/render/CullMono_UI.h"
#include "foundation/tools/EnumNames.h"

namespace engine {
class CircleCollider2D;
class Sprite;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Quor {

class Controller_Base;

class ActorBody : public Render::CullMono_UI {
  public:
    enum class DistanceType : std::uint8_t {
        中心点距离 = 0,
        中心点距离减去自身半径 = 1,
        中心点距离减去目标半径 = 2,
        边缘距离 = 3
    };
    friend constexpr auto QuorEnumMembers(DistanceType) {
        using D = DistanceType;
        return std::array{QUOR_ENUM_MEMBER(D, 中心点距离), QUOR_ENUM_MEMBER(D, 中心点距离减去自身半径),
                          QUOR_ENUM_MEMBER(D, 中心点距离减去目标半径), QUOR_ENUM_MEMBER(D, 边缘距离)};
    }
    enum class LayerType : std::uint8_t { TeamA = 0, TeamB = 1 };
    enum class SliderType : std::uint8_t { TeamA = 0, TeamB = 1, 无敌 = 2 };
    // Flags: 3 shows both tints.
    enum class GradientType : std::uint8_t { 清空 = 0, 中毒 = 1, 吸血 = 2 };

    static constexpr engine::Color m_color_sliderType_teamA = engine::Color::FromBytes(18, 255, 0, 255);
    static constexpr engine::Color m_color_sliderType_teamB = engine::Color::FromBytes(255, 0, 90, 255);
    static constexpr engine::Color m_color_sliderType_无敌 = engine::Color::FromBytes(73, 241, 255, 255);

    // The distance between two units' roots, less none, the owner's, the target's or both radii (may be
    // negative). Another type raises Data::NotImplementedError.
    static float GetDistance(DistanceType distanceType, const Controller_Base& owner,
                             const Controller_Base& target);

    // In play: collider on, view culling on, tints cleared, the head icon shown (when the unit has one) and
    // the root put under the world panel of the unit's kind. Out of play: collider and culling off, control
    // panel hidden.
    bool Active() const { return m_active; }
    void set_Active(bool active);
    float Radius() const { return m_radius; }
    // Stores the radius and scales the body by its diameter.
    void set_Radius(float radius);
    LayerType CurrentLayer() const { return m_currentLayer; }
    void set_CurrentLayer(LayerType layer);
    SliderType CurrentSlider() const { return m_currentSlider; }
    void set_CurrentSlider(SliderType slider);
    GradientType CurrentGradient() const { return m_currentGradient; }
    void set_CurrentGradient(GradientType gradient);
    // Moves the root on the battlefield; for the player's unit the map then loads the tiles around it.
    void SetPosition(const engine::Vector2& position);
    // Null hides the elite icon; a sprite shows it.
    void Set_EliteIcon(std::shared_ptr<engine::Sprite> sprite);

    // ---- CullMono_UI ----
    engine::Transform* CullTrans() override { return m_recT_root; }
    float SelfRadius() override { return m_radius; }
    // Takes the culling group, then the root, the body, the collider and the widgets by their names.
    void Awake() override;

    engine::Ref<Controller_Base> m_owner;  // set on the unit's template
    engine::RectTransform* m_recT_root = nullptr;
    engine::RectTransform* m_recT_body = nullptr;
    engine::Ref<engine::CircleCollider2D> m_circleCollider;
    engine::Ref<engine::ui::Image> m_image_head;
    engine::Ref<engine::ui::Image> m_image_eliteIcon;
    engine::Ref<engine::ui::Image> m_image_health;
    engine::Ref<engine::ui::Text> m_text_health;
    engine::Ref<engine::ui::CanvasGroup> m_group_gradient吸血;
    engine::Ref<engine::ui::CanvasGroup> m_group_gradient中毒;
    engine::Ref<engine::ui::CanvasGroup> m_group_chant;
    engine::Ref<engine::ui::Image> m_image_chant;
    engine::Transform* m_trans_panel_bodyRotate = nullptr;
    engine::Ref<engine::ui::CanvasGroup> m_group_panel_control;
    engine::Ref<engine::ui::Image> m_image_mainControlCD;
    engine::Transform* m_trans_panel_control_main = nullptr;
    engine::Transform* m_trans_panel_control_others = nullptr;

  private:
    bool m_active = false;
    float m_radius = 0.5f;
    LayerType m_currentLayer = LayerType::TeamA;
    SliderType m_currentSlider = SliderType::TeamA;
    GradientType m_currentGradient = GradientType::清空;
};

}  // namespace Quor
