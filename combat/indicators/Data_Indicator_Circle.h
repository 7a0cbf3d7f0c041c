// A circle around the owner, the run's remembered position or the run's generated object.
//
// Its radius is the width: the shape's own number or the skill's range, scaled by the source's effect-range
// multiple, replaced by the generated object's longer half side (times the source's object scale) or by an
// armour piece's quality value, and around the owner widened by the owner's body radius. The query is a
// circle overlap at the centre. A shared read-only asset of the package.
#pragma once

#include <array>
#include <cstdint>

#include "combat/indicators/Data_Indicator_Base.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class Data_Indicator_Circle : public Data_Indicator_Base {
  public:
    enum class StartPoint : std::uint8_t { 自身位置 = 0, 目标位置 = 1, 生成物位置 = 2 };
    friend constexpr auto QuorEnumMembers(StartPoint) {
        using S = StartPoint;
        return std::array{QUOR_ENUM_MEMBER(S, 自身位置), QUOR_ENUM_MEMBER(S, 目标位置),
                          QUOR_ENUM_MEMBER(S, 生成物位置)};
    }

    void Read(engine::JsonReader& reader) override;

    float Get_Width(const Controller_Base* source, const Data_Skill_Base* skill,
                    const Data_Generater* data_generater,
                    const Data::Slot_Handler_Armor* slot_handler_armor) const override;
    float Get_Height(const Controller_Base* source, const Data_Skill_Base* skill,
                     const Data_Generater* data_generater,
                     const Data::Slot_Handler_Armor* slot_handler_armor) const override;
    // A start point outside the table raises Data::NotImplementedError; 生成物位置 without the run's
    // generated object a std::logic_error.
    void GetActors(Controller_Base& owner, std::vector<Controller_Base*>& list,
                   ExecuteInfo::Info& info) const override;
    void GetGeneraters(Controller_Base& owner, std::vector<GeneraterHandler_Custom*>& list,
                       ExecuteInfo::Info& info) const override;
    // A circle overlap of radius `width` (the own width when absent) at `start`; the direction is unused.
    int Raycast(engine::Vector2 start, engine::Vector2 endOrDirect, std::optional<float> width,
                std::optional<float> height, std::uint32_t layerMask) const override;

    // The centre of the circle for the owner and the run.
    engine::Vector2 Center(const Controller_Base& owner, const ExecuteInfo::Info& info) const;

    StartPoint m_startPoint = StartPoint::自身位置;
};

}  // namespace Quor
