/*
 * Turns a skill's area shape and generated-object motion into an IndicatorParams value, then sizes
 * and fades the shared indicator objects to match it. Get_IndicatorParams picks a type from the
 * shape first and may then overwrite it from the motion; it touches no indicator. Show and Hide
 * switch on that type and reach the objects through getters that build them through Make when
 * their static ref is empty. The sector object serves two types, the full circle and the sector,
 * so Show sets its opening and edge lines again on both paths.
 */
#include "combat/indicators/IndicatorHelper.h"

#include <string>

#include "actor/components/ActorHandler_GeneraterTransfer.h"
#include "actor/unit/Controller_Base.h"
#include "combat/generated/Data_Generater.h"
#include "combat/indicators/Data_Indicator_Base.h"
#include "combat/indicators/Data_Indicator_Circle.h"
#include "combat/indicators/Data_Indicator_Direct.h"
#include "combat/indicators/Data_Indicator_Rectangle.h"
#include "combat/indicators/Data_Indicator_Sector.h"
#include "combat/indicators/IndicatorHandler.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/steps/Data_Generate.h"
#include "data/records/NotImplementedError.h"
#include "engine/assets/AssetError.h"
#include "engine/core/GameObject.h"
#include "engine/effects/Material.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "foundation/assets/BundleHelper.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"

namespace Quor {
namespace {

using Type = IndicatorParams::IndicatorType;

// Maps the shape's runtime class to a type. No shape, and a circle that starts at the caster's own
// position, both give the range circle alone; a circle starting anywhere else needs a second
// circle to show where it lands.
Type TypeOf(const Data_Indicator_Base* data_indicator) {
    if (data_indicator == nullptr) return Type::仅范围指示器;
    if (const auto* circle = dynamic_cast<const Data_Indicator_Circle*>(data_indicator)) {
        return circle->m_startPoint != Data_Indicator_Circle::StartPoint::自身位置 ? Type::附加圆形
                                                                                   : Type::仅范围指示器;
    }
    if (dynamic_cast<const Data_Indicator_Sector*>(data_indicator) != nullptr) return Type::附加扇形;
    if (dynamic_cast<const Data_Indicator_Rectangle*>(data_indicator) != nullptr) return Type::附加矩形;
    if (dynamic_cast<const Data_Indicator_Direct*>(data_indicator) != nullptr) return Type::附加指向;
    throw Data::NotImplementedError(
        "<Get_IndicatorParams> error,reason:indicator type cannot match,the shape is " +
        data_indicator->location() + ".");
}

// `v` turned counter-clockwise by `degrees`.
engine::Vector2 Turned(engine::Vector2 v, float degrees) {
    // Standard rotation by the angle in radians: (0, 1) turned by -45 degrees becomes about (0.71,
    // 0.71), and by +45 degrees about (-0.71, 0.71).
    const float r = degrees * engine::mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

void SetSize(IndicatorHandler* indicator, float width, float height) {
    indicator->RecT()->set_sizeDelta({width, height});
}

// An indicator without an image material is left as it is; its size and alpha still apply.
void SetAngle(IndicatorHandler* indicator, float angle) {
    if (engine::Material* material = indicator->ImageMaterial())
        material->SetFloat(IndicatorHelper::SHADER_ANGLE, angle);
}

}  // namespace

// Works in two passes: type and size from the shape, then a possible override from the motion.
// Each early return keeps what the first pass wrote, so params are complete at every exit.
void IndicatorHelper::Get_IndicatorParams(const Controller_Base& owner, const Data_Skill_Base& skill,
                                          const Data_Indicator_Base* data_indicator,
                                          const Data_Generate* data_generate,
                                          const Data_Generater* data_generater, IndicatorParams& params) {
    params.m_indicatorType = TypeOf(data_indicator);
    // The reach counts from the edge of the caster's body: a body radius of 0.5 and a skill range
    // of 6 give a circle of radius 6.5.
    params.m_range = owner.BodyRadius() + skill.Range();
    // This branch also covers a null shape, for which TypeOf returns this type, so the other
    // branch can dereference data_indicator. The size of 1 by 1 still matters: a motion that
    // switches to the circle type below draws a circle of radius 1.
    if (params.m_indicatorType == Type::仅范围指示器) {
        params.m_width = 1;
        params.m_height = 1;
    } else {
        params.m_width = data_indicator->Get_Width(&owner, &skill, data_generater, nullptr);
        params.m_height = data_indicator->Get_Height(&owner, &skill, data_generater, nullptr);
    }

    // A skill that generates shows how its object moves, whatever its shape: the object's motion after the
    // unit's transfers decides.
    if (!skill.HasSkillTag(SkillHelper::SkillTag::生成) || data_generate == nullptr ||
        data_generater == nullptr)
        return;
    ActorHandler_GeneraterTransfer* transfer = owner.m_actorHandler_generaterTransfer.get();
    if (transfer == nullptr) return;
    ActorHandler_GeneraterTransfer::MotionInfo motion;
    // The step's own motion goes in and the resulting one comes out in `motion`, limited by the
    // kinds the generated object's data allows. The radius handed over is the skill's range when
    // the step says so, otherwise the step's own.
    transfer->Get_MotionInfo(
        nullptr, skill.Range(),
        {static_cast<std::uint8_t>(data_generate->m_motionType), data_generate->m_speed,
         data_generate->m_radius_useSkillRange ? skill.Range() : data_generate->m_radius},
        static_cast<std::uint8_t>(data_generater->m_motionType_allow), motion);
    switch (static_cast<Data_Generate::MotionType>(motion.m_motionType)) {
        case Data_Generate::MotionType::静止并指定位置:
            // Width stays as the first pass set it, so the landing circle takes its radius from
            // the shape, or 1 without one.
            params.m_indicatorType = Type::附加圆形;
            break;
        case Data_Generate::MotionType::静止并随机位置:
        case Data_Generate::MotionType::公转:
            params.m_indicatorType = Type::仅范围指示器;
            // The motion's radius replaces the reach computed above, body radius included, since
            // the object stays or circles within that radius and the player aims at nothing.
            params.m_range = motion.m_radius;
            break;
        case Data_Generate::MotionType::直线:
            params.m_indicatorType = Type::附加指向;
            params.m_width = 1;
            // The arrow is as long as the full reach, body radius included: with the 6.5 from
            // above it is sized 1 by 6.5.
            params.m_height = params.m_range;
            break;
        default:
            break;
    }
}

// Raises the alpha of the indicators its type uses and leaves the others untouched, so a caller
// changing type has to Hide the old params first.
void IndicatorHelper::Show(const IndicatorParams& params) {
    switch (params.m_indicatorType) {
        case Type::仅范围指示器: {
            IndicatorHandler* range = Indicator_Range();
            SetAlpha(range, 1);
            // sizeDelta takes the full extent while m_range is a radius, hence the doubling: 6.5
            // gives a square 13 wide.
            SetSize(range, 2 * params.m_range, 2 * params.m_range);
            return;
        }
        case Type::附加圆形: {
            IndicatorHandler* range = Indicator_Range();
            SetAlpha(range, 1);
            SetSize(range, 2 * params.m_range, 2 * params.m_range);
            IndicatorHandler* sector = Indicator_Sector();
            SetAlpha(sector, 1);
            // The circle is drawn by the sector object opened to 360 degrees; m_width is its
            // radius and m_height is not used.
            SetAngle(sector, 360);
            SetSize(sector, 2 * params.m_width, 2 * params.m_width);
            // A full circle has no edges, and the lines may still be active from an earlier
            // sector.
            Indicator_Sector_Line1()->gameObject()->SetActive(false);
            Indicator_Sector_Line2()->gameObject()->SetActive(false);
            // Clears the rotation an earlier aimed sector may have left on the shared object.
            sector->RecT()->set_up({0, 1});
            return;
        }
        case Type::附加扇形: {
            IndicatorHandler* sector = Indicator_Sector();
            SetAlpha(sector, 1);
            SetSize(sector, 2 * params.m_width, 2 * params.m_width);
            // For a sector m_width is the radius and m_height the opening in degrees, not a
            // length.
            SetAngle(sector, params.m_height);
            // The edges are placed relative to the direction the sector faces now, half the
            // opening to either side. Facing (0, 1) with an opening of 90, line1 points to about
            // (0.71, 0.71) and line2 to about (-0.71, 0.71).
            const engine::Vector2 up = sector->RecT()->up();
            engine::RectTransform* line1 = Indicator_Sector_Line1();
            line1->gameObject()->SetActive(true);
            // Each edge is as long as the radius and 4 percent as thick: a radius of 5 gives 5 by
            // 0.2.
            line1->set_sizeDelta({params.m_width, 0.04f * params.m_width});
            line1->set_right(Turned(up, -params.m_height / 2));
            engine::RectTransform* line2 = Indicator_Sector_Line2();
            line2->gameObject()->SetActive(true);
            line2->set_sizeDelta({params.m_width, 0.04f * params.m_width});
            line2->set_right(Turned(up, params.m_height / 2));
            return;
        }
        case Type::附加矩形: {
            IndicatorHandler* rectangle = Indicator_Rectangle();
            SetAlpha(rectangle, 1);
            SetSize(rectangle, params.m_width, params.m_height);
            return;
        }
        case Type::附加指向: {
            IndicatorHandler* direct = Indicator_Direct();
            SetAlpha(direct, 1);
            SetSize(direct, params.m_width, params.m_height);
            return;
        }
    }
}

// Clears just the indicators Show raises for the same type, so it needs the type that was shown:
// hiding a circle with rectangle params would leave the range and sector visible. The getters here
// also build an indicator that has not been made yet.
void IndicatorHelper::Hide(const IndicatorParams& params) {
    switch (params.m_indicatorType) {
        case Type::仅范围指示器:
            SetAlpha(Indicator_Range(), 0);
            return;
        case Type::附加圆形:
            SetAlpha(Indicator_Range(), 0);
            SetAlpha(Indicator_Sector(), 0);
            return;
        case Type::附加扇形:
            SetAlpha(Indicator_Sector(), 0);
            return;
        case Type::附加矩形:
            SetAlpha(Indicator_Rectangle(), 0);
            return;
        case Type::附加指向:
            SetAlpha(Indicator_Direct(), 0);
            return;
    }
}

IndicatorHandler* IndicatorHelper::Indicator_Range() {
    if (!m_indicator_range) {
        m_indicator_range = Make(LOCATION_RANGE);
        // Making is lazy, so the range circle may come after the others; creation order alone
        // would not keep it beneath them.
        m_indicator_range->transform()->SetAsFirstSibling();
    }
    return m_indicator_range.get();
}

IndicatorHandler* IndicatorHelper::Indicator_Sector() {
    if (!m_indicator_sector) {
        IndicatorHandler* sector = Make(LOCATION_SECTOR);
        engine::Transform* line1 = sector->transform()->Find("Line1");
        engine::Transform* line2 = sector->transform()->Find("Line2");
        // Both lines are checked before any ref is stored, so a filled m_indicator_sector means
        // both line refs are filled too. The line getters rely on this.
        if (line1 == nullptr || line2 == nullptr) {
            throw engine::AssetError(LOCATION_SECTOR,
                                     "the sector indicator has no child \"Line1\" or \"Line2\"");
        }
        m_indicator_sector = sector;
        m_indicator_sector_line1 = line1->gameObject();
        m_indicator_sector_line2 = line2->gameObject();
    }
    return m_indicator_sector.get();
}

engine::RectTransform* IndicatorHelper::Indicator_Sector_Line1() {
    // Called for its side effect: it fills the line ref, which would be empty here if no sector
    // had been read before.
    Indicator_Sector();
    return m_indicator_sector_line1->rectTransform();
}

engine::RectTransform* IndicatorHelper::Indicator_Sector_Line2() {
    Indicator_Sector();
    return m_indicator_sector_line2->rectTransform();
}

IndicatorHandler* IndicatorHelper::Indicator_Direct() {
    if (!m_indicator_direct) m_indicator_direct = Make(LOCATION_DIRECT);
    return m_indicator_direct.get();
}

IndicatorHandler* IndicatorHelper::Indicator_Rectangle() {
    if (!m_indicator_rectangle) m_indicator_rectangle = Make(LOCATION_RECTANGLE);
    return m_indicator_rectangle.get();
}

IndicatorHandler* IndicatorHelper::Make(const char* location) {
    engine::GameObject* object = BundleHelper::Instantiate_Sync(location);
    if (object == nullptr) throw engine::AssetError(location, "the indicator template could not be built");
    IndicatorHandler* indicator = object->GetComponent<IndicatorHandler>();
    // The template may come with or without the handler component; one is added if it is missing.
    if (indicator == nullptr) indicator = object->AddComponent<IndicatorHandler>();
    engine::RectTransform* recT = indicator->RecT();
    // Parented before the position is zeroed, because the anchored position is relative to the
    // parent.
    recT->SetParent(GameManager::RootHandler().Trans_Panel_Indicator(), false);
    recT->set_anchoredPosition3D({0, 0, 0});
    // A new indicator starts hidden, so a getter can be called at any time without anything
    // appearing on screen.
    SetAlpha(indicator, 0);
    return indicator;
}

// An indicator without a canvas group keeps its alpha, so neither Show nor Hide changes its
// visibility.
void IndicatorHelper::SetAlpha(IndicatorHandler* indicator, float alpha) {
    if (engine::ui::CanvasGroup* group = indicator->Group()) group->set_alpha(alpha);
}

}  // namespace Quor
