/*
 * Sizes and places a circular area, then collects what the physics engine finds inside it. Both
 * queries take the same path: find the centre, work out the radius from the run's record, overlap
 * the circle on one layer mask and pass the hit count to the matching collector. The count
 * describes the shared hit buffer only until the next cast, so it is used up at once.
 */
#include "combat/indicators/Data_Indicator_Circle.h"

#include <string>

#include "actor/body/PhysicsHelper.h"
#include "actor/unit/Controller_Base.h"
#include "combat/generated/Data_Generater.h"
#include "data/records/NotImplementedError.h"
#include "engine/physics/Physics2D.h"

namespace Quor {

void Data_Indicator_Circle::Read(engine::JsonReader& r) {
    Data_Indicator_Base::Read(r);
    r.Field("m_startPoint", m_startPoint);
}

// The order of the steps decides the radius: the generated object's size discards the range and
// the effect multiple, and an armour override discards all three. The body radius comes last, so
// it survives each replacement. With range 5, a multiple of 1.2 and a body radius of 0.5, a circle
// around the owner gets 5 × 1.2 + 0.5 = 6.5.
float Data_Indicator_Circle::Get_Width(const Controller_Base* source, const Data_Skill_Base* skill,
                                       const Data_Generater* data_generater,
                                       const Data::Slot_Handler_Armor* slot_handler_armor) const {
    float width = m_changedByRange ? RangeOr(skill, m_width) : m_width;
    width = ByEffect(width, source, skill);
    if (m_changedByGenerater && data_generater != nullptr) {
        width = data_generater->LongerEdge();
        if (source != nullptr) width *= GeneraterScale(source);
    }
    width = ByArmor(width, m_widthOverride, m_width_qualityGroup, slot_handler_armor);
    if (m_startPoint == StartPoint::自身位置 && source != nullptr) width += source->BodyRadius();
    return width;
}

float Data_Indicator_Circle::Get_Height(const Controller_Base*, const Data_Skill_Base*, const Data_Generater*,
                                        const Data::Slot_Handler_Armor*) const {
    return m_height;
}

engine::Vector2 Data_Indicator_Circle::Center(const Controller_Base& owner,
                                              const ExecuteInfo::Info& info) const {
    switch (m_startPoint) {
        case StartPoint::自身位置:
            return owner.Position();
        case StartPoint::目标位置:
            return info.m_memoryPosition;
        case StartPoint::生成物位置:
            return RequireGeneraterPosition(info, "Data_Indicator_Circle");
    }
    // Reached when the stored number matches no case; the enum's type alone does not rule that
    // out.
    throw Data::NotImplementedError(
        "<Data_Indicator_Circle> error,reason:start point cannot match,the type is " +
        std::to_string(static_cast<int>(m_startPoint)) + ".");
}

void Data_Indicator_Circle::GetActors(Controller_Base& owner, std::vector<Controller_Base*>& list,
                                      ExecuteInfo::Info& info) const {
    const engine::Vector2 center = Center(owner, info);
    AddHitActors(Raycast(center, {0, 0}, Width(owner, info), std::nullopt, ActorMask()), list);
}

void Data_Indicator_Circle::GetGeneraters(Controller_Base& owner, std::vector<GeneraterHandler_Custom*>& list,
                                          ExecuteInfo::Info& info) const {
    const engine::Vector2 center = Center(owner, info);
    AddHitGeneraters(Raycast(center, {0, 0}, Width(owner, info), std::nullopt, GeneraterMask()), list);
}

int Data_Indicator_Circle::Raycast(engine::Vector2 start, engine::Vector2, std::optional<float> width,
                                   std::optional<float>, std::uint32_t layerMask) const {
    // The zero direction and distance keep the circle in place, making the cast an overlap. An
    // absent width falls back to the bare m_width, without scaling or body radius.
    return engine::Physics2D::Instance().CircleCastNonAlloc(start, width.value_or(m_width), {0, 0},
                                                            PhysicsHelper::m_array_raycastHit, 0, layerMask);
}

}  // namespace Quor
