// A box along the aim: width across the aim direction, length (the height) along it, starting at the owner
// or at the run's generated object.
//
// The width is the shape's own number, the length its own number or the skill's range; both may be scaled
// by the source's effect-range multiple, taken from the sides of the generated object's data (times the
// source's object scale) or replaced by an armour piece's quality value, and the length then reaches one
// body radius of the source further. The query is a box overlap centred half the length down the aim,
// turned as the aim is turned from straight up. A shared read-only asset of the package.
#pragma once

#include <array>
#include <cstdint>

#include "combat/indicators/Data_Indicator_Base.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class Data_Indicator_Rectangle : public Data_Indicator_Base {
  public:
    enum class PositionType : std::uint8_t { 自身位置 = 0, 生成物位置 = 1 };
    friend constexpr auto QuorEnumMembers(PositionType) {
        return std::array{QUOR_ENUM_MEMBER(PositionType, 自身位置),
                          QUOR_ENUM_MEMBER(PositionType, 生成物位置)};
    }

    void Read(engine::JsonReader& reader) override;

    float Get_Width(const Controller_Base* source, const Data_Skill_Base* skill,
                    const Data_Generater* data_generater,
                    const Data::Slot_Handler_Armor* slot_handler_armor) const override;
    float Get_Height(const Controller_Base* source, const Data_Skill_Base* skill,
                     const Data_Generater* data_generater,
                     const Data::Slot_Handler_Armor* slot_handler_armor) const override;
    // The run's aim direction must be set (a std::logic_error otherwise), as must its generated object for
    // 生成物位置; a position type outside the table raises Data::NotImplementedError.
    void GetActors(Controller_Base& owner, std::vector<Controller_Base*>& list,
                   ExecuteInfo::Info& info) const override;
    void GetGeneraters(Controller_Base& owner, std::vector<GeneraterHandler_Custom*>& list,
                       ExecuteInfo::Info& info) const override;
    // A box overlap from `start` along the aim direction `endOrDirect`, of `width` across and `height` along
    // (the own numbers when absent).
    int Raycast(engine::Vector2 start, engine::Vector2 endOrDirect, std::optional<float> width,
                std::optional<float> height, std::uint32_t layerMask) const override;

    // Where the box starts for the owner and the run.
    engine::Vector2 Start(const Controller_Base& owner, const ExecuteInfo::Info& info) const;
    // The signed angle in degrees that turns (0, 1) onto `direct`: + when the aim points left, straight up
    // or straight down (x <= 0), else -; 0 for a direction too short to have one.
    static float SignedAngle(engine::Vector2 direct);
    // The box's centre: half the length down the (normalised) aim from the start.
    static engine::Vector2 BoxCenter(engine::Vector2 start, engine::Vector2 direct, float height);

    PositionType m_positionType = PositionType::自身位置;
};

}  // namespace Quor
