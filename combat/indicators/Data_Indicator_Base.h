// An area shape: where a skill acts. The area searches ask it for the units and the generated objects
// inside it, measured from the owner; the aim indicators, effects and popups read its sizes.
//
// Abstract; its kinds (circle, sector, rectangle, direction) give the sizes and the queries. The width is a
// circle's or sector's radius and a rectangle's side across the aim; the height a sector's opening angle in
// degrees and a rectangle's or direction's length along the aim. Each size starts from the shape's own
// number or the skill's range and may be scaled by the source's effect-range multiple, taken from the
// generated object's data or replaced by an armour piece's quality value; without the skill, the data or the
// piece a step keeps the number it has. Each query takes the skill, the generated object and the armour
// piece from the run's record, casts into PhysicsHelper's hit buffer through the engine's 2D physics
// (actors on "TeamA" | "TeamB", shown generated objects on the three "Generater_To" layers), adds what it
// hit to the caller's list unless it is there already (the list is not emptied first) and leaves the team
// filters to the caller. A shared read-only asset of the package; main thread only, and no two queries
// interleave (they share the hit buffer).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "actor/events/ExecuteInfo.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/Math.h"

namespace Quor {

namespace Data {
class Slot_Handler_Armor;
}

class Controller_Base;
class Data_Generater;
class Data_Skill_Base;
class GeneraterHandler_Custom;

class Data_Indicator_Base : public Data::SoDataBase {
  public:
    void Read(engine::JsonReader& reader) override;

    // The shape's width and height for a source (may be null), a skill, a generated object's data and an
    // armour piece (each may be null). Each kind sizes itself; a kind that does not gives its own numbers.
    virtual float Get_Width(const Controller_Base* source, const Data_Skill_Base* skill,
                            const Data_Generater* data_generater,
                            const Data::Slot_Handler_Armor* slot_handler_armor) const;
    virtual float Get_Height(const Controller_Base* source, const Data_Skill_Base* skill,
                             const Data_Generater* data_generater,
                             const Data::Slot_Handler_Armor* slot_handler_armor) const;
    // Adds the units inside the shape to `list`.
    virtual void GetActors(Controller_Base& owner, std::vector<Controller_Base*>& list,
                           ExecuteInfo::Info& info) const = 0;
    // Adds the shown generated objects inside the shape to `list`.
    virtual void GetGeneraters(Controller_Base& owner, std::vector<GeneraterHandler_Custom*>& list,
                               ExecuteInfo::Info& info) const = 0;
    // One cast of the shape from `start` (toward `endOrDirect`, an aim direction or end point as the kind
    // reads it) into PhysicsHelper's hit buffer, with the given sizes (the kind's own meaning); returns the
    // number of hits written, at most the buffer's size. A kind without a cast of its own (the sector casts
    // its rays itself, the direction has no area) raises Data::NotImplementedError.
    virtual int Raycast(engine::Vector2 start, engine::Vector2 endOrDirect, std::optional<float> width,
                        std::optional<float> height, std::uint32_t layerMask) const;

    // The source's multiple of area sizes for the skill's kind: normal attacks and active skills each have
    // their own; any other kind, no skill or no source gives 1.
    static float EffectRangeMultiple(const Controller_Base* source, const Data_Skill_Base* skill);
    // The factor each side of the source's generated objects is scaled by; 1 without a source.
    static float GeneraterScale(const Controller_Base* source);
    // The masks of the actor and of the shown generated-object layers.
    static std::uint32_t ActorMask();
    static std::uint32_t GeneraterMask();

    // The base size is the skill's range instead of the shape's own number.
    bool m_changedByRange = false;
    // The size is multiplied by the source's effect-range multiple.
    bool m_changedByEffect = false;
    // The size is taken from the generated object's data.
    bool m_changedByGenerater = false;
    float m_width = 1;
    // The width is an armour piece's quality value of `m_width_qualityGroup` instead.
    bool m_widthOverride = false;
    std::int32_t m_width_qualityGroup = 0;
    float m_height = 1;
    // The height is an armour piece's quality value of `m_height_qualityGroup` instead.
    bool m_heightOverride = false;
    std::int32_t m_height_qualityGroup = 0;

  protected:
    Data_Indicator_Base() = default;

    // What a query sizes the shape with: the run's skill, its generated object's data and armour piece.
    struct Sizing {
        const Data_Skill_Base* skill = nullptr;
        const Data_Generater* data_generater = nullptr;
        const Data::Slot_Handler_Armor* slot_handler_armor = nullptr;
    };
    static Sizing SizingOf(const ExecuteInfo::Info& info);
    float Width(const Controller_Base& owner, const ExecuteInfo::Info& info) const;
    float Height(const Controller_Base& owner, const ExecuteInfo::Info& info) const;

    // The shared steps of the sizes: the skill's range (or `own` without a skill), the effect multiple, an
    // armour override (kept as `value` without a piece).
    float RangeOr(const Data_Skill_Base* skill, float own) const;
    float ByEffect(float value, const Controller_Base* source, const Data_Skill_Base* skill) const;
    static float ByArmor(float value, bool overridden, std::int32_t group,
                         const Data::Slot_Handler_Armor* slot_handler_armor);

    // Adds the units and the generated objects of the first `count` hits of the buffer to the lists, each
    // once; colliders of neither kind are skipped.
    static void AddHitActors(int count, std::vector<Controller_Base*>& list);
    static void AddHitGeneraters(int count, std::vector<GeneraterHandler_Custom*>& list);
    // The run's aim direction, which a sector and a rectangle need (a std::logic_error naming `who` when
    // unset); the run's generated object's position (the same without one).
    static engine::Vector2 RequireDirect(const ExecuteInfo::Info& info, std::string_view who);
    static engine::Vector2 RequireGeneraterPosition(const ExecuteInfo::Info& info, std::string_view who);
};

}  // namespace Quor
