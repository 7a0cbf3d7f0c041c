/*
 * Holds what area shapes share: their authored sizes, the factors that change those sizes, and the
 * reading of cast results. Width and Height draw the skill, the generated object's data and the
 * armor piece from a run's info and pass them to Get_Width and Get_Height. ByEffect, ByArmor and
 * RangeOr are the building blocks for sizes that depend on those sources. The AddHit methods turn
 * the shared hit buffer of PhysicsHelper into lists of units or generated objects without
 * duplicates.
 */
#include "combat/indicators/Data_Indicator_Base.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "actor/body/ActorBody.h"
#include "actor/body/PhysicsHelper.h"
#include "actor/components/ActorHandler_GeneraterTransfer.h"
#include "actor/components/ActorHandler_SkillTransfer.h"
#include "actor/unit/Controller_Base.h"
#include "combat/generated/Data_Generater.h"
#include "combat/generated/GeneraterHandler_Custom.h"
#include "combat/skills/Data_Skill_Base.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace Quor {

void Data_Indicator_Base::Read(engine::JsonReader& r) {
    r.Field("m_changedByRange", m_changedByRange);
    r.Field("m_changedByEffect", m_changedByEffect);
    r.Field("m_changedByGenerater", m_changedByGenerater);
    r.Field("m_width", m_width);
    r.Field("m_widthOverride", m_widthOverride);
    r.Field("m_width_qualityGroup", m_width_qualityGroup);
    r.Field("m_height", m_height);
    r.Field("m_heightOverride", m_heightOverride);
    r.Field("m_height_qualityGroup", m_height_qualityGroup);
}

// Gives the authored number and ignores every source; the change flags have no effect here.
float Data_Indicator_Base::Get_Width(const Controller_Base*, const Data_Skill_Base*, const Data_Generater*,
                                     const Data::Slot_Handler_Armor*) const {
    return m_width;
}

float Data_Indicator_Base::Get_Height(const Controller_Base*, const Data_Skill_Base*, const Data_Generater*,
                                      const Data::Slot_Handler_Armor*) const {
    return m_height;
}

// Throws instead of returning 0, so a shape without a cast is not mistaken for one that hit
// nothing. The message names the shape by its location.
int Data_Indicator_Base::Raycast(engine::Vector2, engine::Vector2, std::optional<float>, std::optional<float>,
                                 std::uint32_t) const {
    throw Data::NotImplementedError("<Raycast> error,reason:the area shape " + location() +
                                    " has no cast of its own.");
}

float Data_Indicator_Base::EffectRangeMultiple(const Controller_Base* source, const Data_Skill_Base* skill) {
    // Normal attacks and active skills each take the multiple the unit's skill transfers give their kind.
    if (source == nullptr || skill == nullptr || source->m_actorHandler_skillTransfer == nullptr) return 1;
    // The casts pick the factor by the skill's type. A skill of neither type gets 1, as does a
    // missing source, skill or transfer handler, so callers can multiply without checking.
    if (dynamic_cast<const Data_Skill_NormalAtk*>(skill) != nullptr)
        return source->m_actorHandler_skillTransfer->EffectRangeMultiple_NormalAtk;
    if (dynamic_cast<const Data_Skill_Common*>(skill) != nullptr)
        return source->m_actorHandler_skillTransfer->EffectRangeMultiple_Common;
    return 1;
}

// A factor for generated objects, again 1 when there is no source or no transfer handler.
float Data_Indicator_Base::GeneraterScale(const Controller_Base* source) {
    if (source == nullptr || source->m_actorHandler_generaterTransfer == nullptr) return 1;
    return source->m_actorHandler_generaterTransfer->ScaleMultiple_Generater();
}

// Covers both teams, so a cast with this mask does not tell friend from foe; that choice is left
// to the caller.
std::uint32_t Data_Indicator_Base::ActorMask() {
    return PhysicsHelper::m_layerHelper_teamA.Mask() | PhysicsHelper::m_layerHelper_teamB.Mask();
}

// Joins the layers of objects aimed at either team and at all.
std::uint32_t Data_Indicator_Base::GeneraterMask() {
    return PhysicsHelper::m_layerHelper_generater_toTeamA.Mask() |
           PhysicsHelper::m_layerHelper_generater_toTeamB.Mask() |
           PhysicsHelper::m_layerHelper_generater_toAll.Mask();
}

// Collects the optional sources of a size. Each may end up null: the cast gives null when the
// run's data is not a Data_Skill_Base, and the generated object's data is read only when the run
// has such an object.
Data_Indicator_Base::Sizing Data_Indicator_Base::SizingOf(const ExecuteInfo::Info& info) {
    Sizing sizing;
    sizing.skill = dynamic_cast<const Data_Skill_Base*>(info.m_data_skill);
    if (info.m_generaterHandler != nullptr)
        sizing.data_generater = info.m_generaterHandler->DataGenerater().get();
    sizing.slot_handler_armor = info.m_slot_handler_armor;
    return sizing;
}

float Data_Indicator_Base::Width(const Controller_Base& owner, const ExecuteInfo::Info& info) const {
    const Sizing s = SizingOf(info);
    return Get_Width(&owner, s.skill, s.data_generater, s.slot_handler_armor);
}

float Data_Indicator_Base::Height(const Controller_Base& owner, const ExecuteInfo::Info& info) const {
    const Sizing s = SizingOf(info);
    return Get_Height(&owner, s.skill, s.data_generater, s.slot_handler_armor);
}

// The skill's range replaces the shape's own number and is not combined with it; without a skill,
// `own` is returned.
float Data_Indicator_Base::RangeOr(const Data_Skill_Base* skill, float own) const {
    return skill != nullptr ? skill->Range() : own;
}

// Scales only shapes marked m_changedByEffect: a value of 2 with a multiple of 1.5 gives 3, and
// without the mark it stays 2.
float Data_Indicator_Base::ByEffect(float value, const Controller_Base* source,
                                    const Data_Skill_Base* skill) const {
    if (!m_changedByEffect || source == nullptr) return value;
    return value * EffectRangeMultiple(source, skill);
}

// The piece's value for the quality group takes the place of `value`; the two are not multiplied.
float Data_Indicator_Base::ByArmor(float value, bool overridden, std::int32_t group,
                                   const Data::Slot_Handler_Armor* slot_handler_armor) {
    // Sizing without a piece (the aim indicators, effects) keeps the shape's own number.
    if (!overridden || slot_handler_armor == nullptr) return value;
    return slot_handler_armor->Get_QualityValue(group);
}

// Reads the shared hit buffer, so it must run before another cast overwrites it. `count` is the
// result of that cast. The list is added to and not cleared, so several casts can gather into one
// list.
void Data_Indicator_Base::AddHitActors(int count, std::vector<Controller_Base*>& list) {
    // A count above the buffer's size would read past its end; a count of zero or less adds
    // nothing.
    const int n = std::min(count, PhysicsHelper::HIT_BUFFER_SIZE);
    for (int i = 0; i < n; ++i) {
        engine::Collider2D* collider =
            PhysicsHelper::m_array_raycastHit[static_cast<std::size_t>(i)].collider;
        if (collider == nullptr) continue;
        const ActorBody* body = collider->gameObject()->GetComponent<ActorBody>();
        // A collider without a body, or a body without an owner, is skipped.
        Controller_Base* unit = body != nullptr ? body->m_owner.get() : nullptr;
        if (unit == nullptr) continue;
        // A unit hit through several colliders, or already in the list from an earlier cast, is
        // entered once. The order of first hits is kept.
        if (std::find(list.begin(), list.end(), unit) == list.end()) list.push_back(unit);
    }
}

// Works on the same buffer under the same rules as AddHitActors, but looks for the generated
// object on the collider's own game object.
void Data_Indicator_Base::AddHitGeneraters(int count, std::vector<GeneraterHandler_Custom*>& list) {
    const int n = std::min(count, PhysicsHelper::HIT_BUFFER_SIZE);
    for (int i = 0; i < n; ++i) {
        engine::Collider2D* collider =
            PhysicsHelper::m_array_raycastHit[static_cast<std::size_t>(i)].collider;
        if (collider == nullptr) continue;
        // Finds GeneraterHandler_Custom objects only; other kinds of generated object give null
        // and are skipped.
        GeneraterHandler_Custom* object = collider->gameObject()->GetComponent<GeneraterHandler_Custom>();
        if (object == nullptr) continue;
        if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
    }
}

// For shapes that cannot work without an aim. The direction is optional in the info, so its
// absence raises an error that carries the caller's name from `who`, instead of reading an empty
// optional.
engine::Vector2 Data_Indicator_Base::RequireDirect(const ExecuteInfo::Info& info, std::string_view who) {
    if (!info.m_indicatorDirect) {
        throw std::logic_error("<" + std::string(who) + "> error,reason:the run has no aim direction.");
    }
    return *info.m_indicatorDirect;
}

// Gives the object's position at the time of the call, so a moving object yields a new value each
// time. A run that did not come with a generated object raises the error.
engine::Vector2 Data_Indicator_Base::RequireGeneraterPosition(const ExecuteInfo::Info& info,
                                                              std::string_view who) {
    if (info.m_generaterHandler == nullptr) {
        throw std::logic_error("<" + std::string(who) + "> error,reason:the run has no generated object.");
    }
    return info.m_generaterHandler->Position();
}

}  // namespace Quor
