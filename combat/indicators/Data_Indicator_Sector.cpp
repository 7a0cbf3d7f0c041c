/*
 * Approximates a fan with single rays, since one overlap call does not cover this shape. A query
 * reads the aim, radius and opening once, builds the list of ray directions and casts them one by
 * one from the owner. Each cast reuses the shared hit buffer, so its hits are collected before the
 * next ray; a unit crossed by several rays is still listed once.
 */
#include "combat/indicators/Data_Indicator_Sector.h"

#include <cmath>

#include "actor/body/PhysicsHelper.h"
#include "actor/unit/Controller_Base.h"
#include "combat/generated/Data_Generater.h"
#include "engine/physics/Physics2D.h"

namespace Quor {
namespace {

// `v` turned counter-clockwise by `degrees`.
engine::Vector2 Turned(engine::Vector2 v, float degrees) {
    const float r = degrees * engine::mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

float Data_Indicator_Sector::Get_Width(const Controller_Base* source, const Data_Skill_Base* skill,
                                       const Data_Generater* data_generater,
                                       const Data::Slot_Handler_Armor* slot_handler_armor) const {
    float width = m_width;
    // Without a skill the own number stays and this first body radius is skipped. With range 5,
    // body radius 0.5 and a multiple of 1.2 the result is (5 + 0.5) × 1.2 + 0.5 = 7.1.
    if (m_changedByRange && skill != nullptr) {
        width = RangeOr(skill, m_width);
        if (source != nullptr) width += source->BodyRadius();
    }
    width = ByEffect(width, source, skill);
    if (m_changedByGenerater && data_generater != nullptr) {
        width = data_generater->LongerEdge();
        if (source != nullptr) width *= GeneraterScale(source);
    }
    width = ByArmor(width, m_widthOverride, m_width_qualityGroup, slot_handler_armor);
    if (source != nullptr) width += source->BodyRadius();
    return width;
}

float Data_Indicator_Sector::Get_Height(const Controller_Base*, const Data_Skill_Base*, const Data_Generater*,
                                        const Data::Slot_Handler_Armor* slot_handler_armor) const {
    return ByArmor(m_height, m_heightOverride, m_height_qualityGroup, slot_handler_armor);
}

int Data_Indicator_Sector::InnerPairs(float angle) {
    // Also catches NaN, which must not reach the conversion to int.
    if (!(angle > 0)) return 0;
    // The cap at 360 limits the result to 18 pairs, which is what kMaxRays is sized for; raising
    // it means enlarging that array. An opening of 90 gives floor(4.5) = 4 pairs.
    return static_cast<int>(std::floor(std::fmin(angle, 360.0f) * 0.05f));
}

void Data_Indicator_Sector::RayDirections(engine::Vector2 direct, float angle,
                                          std::array<engine::Vector2, kMaxRays>& rays, int& count) {
    const float half = angle / 2;
    const int pairs = InnerPairs(angle);
    count = 0;
    rays[static_cast<std::size_t>(count++)] = direct;
    rays[static_cast<std::size_t>(count++)] = Turned(direct, half);
    rays[static_cast<std::size_t>(count++)] = Turned(direct, -half);
    for (int k = 1; k <= pairs; ++k) {
        // Dividing by pairs + 1 keeps the inner rays off the edges already written. For an opening
        // of 90, half is 45 and the steps are 9, 18, 27 and 36 degrees to each side. Up to a full
        // turn, neighbouring rays stay less than 10 degrees apart.
        const float step = half * static_cast<float>(k) / static_cast<float>(pairs + 1);
        rays[static_cast<std::size_t>(count++)] = Turned(direct, step);
        rays[static_cast<std::size_t>(count++)] = Turned(direct, -step);
    }
}

template <class Add>
void Data_Indicator_Sector::CastRays(Controller_Base& owner, ExecuteInfo::Info& info, std::uint32_t mask,
                                     Add&& add) const {
    const engine::Vector2 direct = RequireDirect(info, "Data_Indicator_Sector");
    const engine::Vector2 start = owner.Position();
    const float radius = Width(owner, info);
    std::array<engine::Vector2, kMaxRays> rays;
    int count = 0;
    RayDirections(direct, Height(owner, info), rays, count);
    engine::Physics2D& physics = engine::Physics2D::Instance();
    for (int i = 0; i < count; ++i) {
        // The radius is the ray's length, and `add` runs inside the loop because the next cast
        // overwrites the buffer.
        add(physics.RaycastNonAlloc(start, rays[static_cast<std::size_t>(i)],
                                    PhysicsHelper::m_array_raycastHit, radius, mask));
    }
}

void Data_Indicator_Sector::GetActors(Controller_Base& owner, std::vector<Controller_Base*>& list,
                                      ExecuteInfo::Info& info) const {
    CastRays(owner, info, ActorMask(), [&list](int hits) { AddHitActors(hits, list); });
}

void Data_Indicator_Sector::GetGeneraters(Controller_Base& owner, std::vector<GeneraterHandler_Custom*>& list,
                                          ExecuteInfo::Info& info) const {
    CastRays(owner, info, GeneraterMask(), [&list](int hits) { AddHitGeneraters(hits, list); });
}

}  // namespace Quor
