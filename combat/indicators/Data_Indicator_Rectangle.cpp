/*
 * Sizes a box, lays it along the aim and collects what the physics engine finds inside it. A query
 * settles the start point and the aim first, as either may raise an error, and only then casts
 * with the computed sides. The cast turns start, aim and length into a centre and an angle, and
 * the collector reads the shared hit buffer before another cast can overwrite it.
 */
#include "combat/indicators/Data_Indicator_Rectangle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actor/body/PhysicsHelper.h"
#include "actor/unit/Controller_Base.h"
#include "combat/generated/Data_Generater.h"
#include "data/records/NotImplementedError.h"
#include "engine/physics/Physics2D.h"

namespace Quor {

void Data_Indicator_Rectangle::Read(engine::JsonReader& r) {
    Data_Indicator_Base::Read(r);
    r.Field("m_positionType", m_positionType);
}

float Data_Indicator_Rectangle::Get_Width(const Controller_Base* source, const Data_Skill_Base* skill,
                                          const Data_Generater* data_generater,
                                          const Data::Slot_Handler_Armor* slot_handler_armor) const {
    // The range flag is not consulted for the width; it lengthens the box without widening it.
    float width = ByEffect(m_width, source, skill);
    if (m_changedByGenerater && data_generater != nullptr) {
        // Replaces the scaled width rather than multiplying it: a width of 2 at a multiple of 1.5
        // is 3, but an object side of 4 at object scale 1.25 makes it 5.
        width = data_generater->m_generaterSize.x;
        if (source != nullptr) width *= GeneraterScale(source);
    }
    return ByArmor(width, m_widthOverride, m_width_qualityGroup, slot_handler_armor);
}

float Data_Indicator_Rectangle::Get_Height(const Controller_Base* source, const Data_Skill_Base* skill,
                                           const Data_Generater* data_generater,
                                           const Data::Slot_Handler_Armor* slot_handler_armor) const {
    float height = m_changedByRange ? RangeOr(skill, m_height) : m_height;
    height = ByEffect(height, source, skill);
    if (m_changedByGenerater && data_generater != nullptr) {
        height = data_generater->m_generaterSize.y;
        if (source != nullptr) height *= GeneraterScale(source);
    }
    height = ByArmor(height, m_heightOverride, m_height_qualityGroup, slot_handler_armor);
    // Added after every replacement, so the reach past the source's body is kept whichever step
    // set the length. It applies to both position types.
    if (source != nullptr) height += source->BodyRadius();
    return height;
}

engine::Vector2 Data_Indicator_Rectangle::Start(const Controller_Base& owner,
                                                const ExecuteInfo::Info& info) const {
    switch (m_positionType) {
        case PositionType::自身位置:
            return owner.Position();
        case PositionType::生成物位置:
            return RequireGeneraterPosition(info, "Data_Indicator_Rectangle");
    }
    throw Data::NotImplementedError(
        "<Data_Indicator_Rectangle> error,reason:position type cannot match,the type is " +
        std::to_string(static_cast<int>(m_positionType)) + ".");
}

float Data_Indicator_Rectangle::SignedAngle(engine::Vector2 direct) {
    const float length = direct.magnitude();
    // Written as a negated comparison so that a NaN length also lands here, as does a zero aim;
    // both would spoil the division below.
    if (!(length >= 1e-15f)) return 0;
    // Rounding can push the ratio slightly past 1, where acos gives NaN; the clamp prevents that.
    const float cosine = std::clamp(direct.y / length, -1.0f, 1.0f);
    const float angle = std::acos(cosine) / engine::mathf::Deg2Rad;
    // acos alone cannot tell left from right, so the sign comes from x: (1, 0) gives -90, (-1, 0)
    // gives 90 and (0, -1) gives 180.
    return direct.x <= 0 ? angle : -angle;
}

engine::Vector2 Data_Indicator_Rectangle::BoxCenter(engine::Vector2 start, engine::Vector2 direct,
                                                    float height) {
    const float length = direct.magnitude();
    if (!(length >= 1e-15f)) return start;
    // Dividing by the length normalises the aim within the same factor. From (0, 0) with aim (3,
    // 4) and height 10, the factor is 10 / 2 / 5 = 1 and the centre is (3, 4), 5 units out.
    const float along = height / 2 / length;
    return {start.x + direct.x * along, start.y + direct.y * along};
}

void Data_Indicator_Rectangle::GetActors(Controller_Base& owner, std::vector<Controller_Base*>& list,
                                         ExecuteInfo::Info& info) const {
    const engine::Vector2 start = Start(owner, info);
    const engine::Vector2 direct = RequireDirect(info, "Data_Indicator_Rectangle");
    AddHitActors(Raycast(start, direct, Width(owner, info), Height(owner, info), ActorMask()), list);
}

void Data_Indicator_Rectangle::GetGeneraters(Controller_Base& owner,
                                             std::vector<GeneraterHandler_Custom*>& list,
                                             ExecuteInfo::Info& info) const {
    const engine::Vector2 start = Start(owner, info);
    const engine::Vector2 direct = RequireDirect(info, "Data_Indicator_Rectangle");
    AddHitGeneraters(Raycast(start, direct, Width(owner, info), Height(owner, info), GeneraterMask()), list);
}

int Data_Indicator_Rectangle::Raycast(engine::Vector2 start, engine::Vector2 endOrDirect,
                                      std::optional<float> width, std::optional<float> height,
                                      std::uint32_t layerMask) const {
    const float w = width.value_or(m_width);
    const float h = height.value_or(m_height);
    // The same h sets both the centre and the side, which keeps the near edge on the start point.
    // At angle 0 the aim is straight up, so w lies across it and h along it.
    return engine::Physics2D::Instance().BoxCastNonAlloc(BoxCenter(start, endOrDirect, h), {w, h},
                                                         SignedAngle(endOrDirect), {0, 0},
                                                         PhysicsHelper::m_array_raycastHit, 0, layerMask);
}

}  // namespace Quor
