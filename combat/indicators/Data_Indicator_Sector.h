// A fan from the owner, centred on the aim direction: its radius is the width, its opening angle in degrees
// the height.
//
// The radius is the shape's own number or the skill's range widened by the source's body radius, scaled by
// the source's effect-range multiple, replaced by the generated object's longer half side (times the
// source's object scale) or by an armour piece's quality value, and then widened by the body radius again:
// a fan sized by the range reaches two body radii beyond it, and the aim indicator draws it just as large.
// The opening is the own number or an armour piece's quality value. The query casts rays of the radius from
// the owner: along the aim, along both edges, then n pairs evenly between them (n = floor(angle / 20)).
// A shared read-only asset of the package.
#pragma once

#include <array>
#include <cstdint>

#include "combat/indicators/Data_Indicator_Base.h"

namespace Quor {

class Data_Indicator_Sector : public Data_Indicator_Base {
  public:
    float Get_Width(const Controller_Base* source, const Data_Skill_Base* skill,
                    const Data_Generater* data_generater,
                    const Data::Slot_Handler_Armor* slot_handler_armor) const override;
    float Get_Height(const Controller_Base* source, const Data_Skill_Base* skill,
                     const Data_Generater* data_generater,
                     const Data::Slot_Handler_Armor* slot_handler_armor) const override;
    // The run's aim direction must be set (a std::logic_error otherwise). Each ray's hits are added before
    // the next ray is cast.
    void GetActors(Controller_Base& owner, std::vector<Controller_Base*>& list,
                   ExecuteInfo::Info& info) const override;
    void GetGeneraters(Controller_Base& owner, std::vector<GeneraterHandler_Custom*>& list,
                       ExecuteInfo::Info& info) const override;

    // The number of pairs of rays between the middle and the edges for an opening `angle`: floor(angle /
    // 20), none for an angle that is not a positive number, and an opening beyond a full turn counts as one.
    static int InnerPairs(float angle);
    // The ray directions in casting order for the aim `direct` and opening `angle`; `count` receives how
    // many were written (3 + 2 × InnerPairs, at most kMaxRays).
    static constexpr int kMaxRays = 3 + 2 * 18;
    static void RayDirections(engine::Vector2 direct, float angle,
                              std::array<engine::Vector2, kMaxRays>& rays, int& count);

  private:
    template <class Add>
    void CastRays(Controller_Base& owner, ExecuteInfo::Info& info, std::uint32_t mask, Add&& add) const;
};

}  // namespace Quor
