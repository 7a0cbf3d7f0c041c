/*
 * Loads skill assets from JSON and answers questions about them: id, flags, icons and the number
 * behind a property. A derived Read calls Data_Skill_Base::Read before its own fields, and the
 * nested Read methods load the demonstration settings. The queries work on the loaded fields;
 * PreloadReference alone keeps its result, so a skill has to be fully loaded before that is first
 * called. The kinds share the base's number fields under different meanings, and each
 * PropertyValue maps its own enumeration onto them, throwing where a property has no single
 * number.
 */
#include "combat/skills/Data_Skill_Base.h"

#include <charconv>
#include <string>

#include "combat/execute/Data_Execute_Base.h"
#include "combat/search/Data_Search_Target.h"
#include "data/records/NotImplementedError.h"
#include "engine/render/Sprite.h"
#include "foundation/assets/AssetsHelper.h"

namespace Quor {
namespace {

std::shared_ptr<engine::Sprite> BattleUiSprite(std::string_view name) {
    return AssetsHelper::GetSprite_FromAtlas(AssetsHelper::Atlas::战斗场景_UI, name);
}

// Takes a plain int so that the three unrelated Property enumerations can share it. [[noreturn]]
// lets the PropertyValue functions end with this call instead of a return value.
[[noreturn]] void ThrowUnmatchedProperty(int property) {
    throw Data::NotImplementedError("Skill property cannot match,the property is " +
                                    std::to_string(property) + ".");
}

}  // namespace

void Data_Skill_Base::SkillTestParams::MainActorInfo::Read(engine::JsonReader& r) {
    r.Field("m_healthPercent", m_healthPercent);
    r.Field("m_keywordType", m_keywordType);
    r.Field("m_keywordTime", m_keywordTime);
    r.Field("m_keywordCount", m_keywordCount);
}

void Data_Skill_Base::SkillTestParams::ActorInfo::Read(engine::JsonReader& r) {
    r.Field("m_count", m_count);
    r.Field("m_healthPercent", m_healthPercent);
    r.Field("m_overrideDistance", m_overrideDistance);
    r.Field("m_distance", m_distance);
    r.Field("m_actorType", m_actorType);
    r.Field("m_actorBehavior", m_actorBehavior);
    r.Field("m_keywordType", m_keywordType);
    r.Field("m_keywordTime", m_keywordTime);
    r.Field("m_keywordCount", m_keywordCount);
}

void Data_Skill_Base::SkillTestParams::PositionInfo::Read(engine::JsonReader& r) {
    r.Field("m_directType", m_directType);
    r.Field("m_distanceType", m_distanceType);
    r.Field("m_distance1", m_distance1);
    r.Field("m_distance2", m_distance2);
}

void Data_Skill_Base::SkillTestParams::ResetInfo::Read(engine::JsonReader& r) {
    r.Field("m_resetType", m_resetType);
    r.Field("m_timer", m_timer);
    r.Field("m_enemyLeftCount", m_enemyLeftCount);
    r.Field("m_executeLeftCount", m_executeLeftCount);
}

void Data_Skill_Base::SkillTestParams::ExecuteIntervalInfo::Read(engine::JsonReader& r) {
    r.Field("m_executeIntervalType", m_executeIntervalType);
    r.Field("m_timer", m_timer);
}

void Data_Skill_Base::SkillTestParams::Read(engine::JsonReader& r) {
    r.Field("m_list_actorInfo", m_list_actorInfo);
    r.Field("m_mainActorInfo", m_mainActorInfo);
    r.Field("m_positionInfo", m_positionInfo);
    r.Field("m_resetInfo", m_resetInfo);
    r.Field("m_executeIntervalInfo", m_executeIntervalInfo);
    r.Field("m_data_indicator", m_data_indicator);
}

// The strings are the keys used in the stored data, so renaming a member must leave its key alone.
// Data_Skill_NormalAtk adds no Read of its own and loads through this one.
void Data_Skill_Base::Read(engine::JsonReader& r) {
    r.Field("m_unlockPlayerLevel", m_unlockPlayerLevel);
    r.Field("m_describe", m_describe);
    r.Field("m_name", m_name);
    r.Field("m_skillType", m_skillType);
    r.Field("m_skillTag", m_skillTag);
    r.Field("m_specialType", m_specialType);
    r.Field("m_data_indicator_effect", m_data_indicator_effect);
    r.Field("m_limitCount", m_limitCount);
    r.Field("m_skillTestParams", m_skillTestParams);
    r.Field("m_firstTargetIsOwner", m_firstTargetIsOwner);
    r.Field("m_data_search_firstTarget", m_data_search_firstTarget);
    r.Field("m_container_execute", m_container_execute);
    r.Field("m_range", m_range);
    r.Field("m_consume_energy", m_consume_energy);
    r.Field("m_consume_health_fixed", m_consume_health_fixed);
    r.Field("m_consume_health_percent", m_consume_health_percent);
    r.Field("m_time_CD", m_time_CD);
    r.Field("m_time_chant", m_time_chant);
    r.Field("m_time_startCD", m_time_startCD);
}

// Computed from the name on each call, so renaming an asset changes its id and breaks lookups by
// the old one.
std::int64_t Data_Skill_Base::Id() const {
    return IdOfName(name());
}

std::int64_t Data_Skill_Base::IdOfName(std::string_view assetName) {
    std::string_view digits = assetName;
    // std::from_chars accepts a leading minus but not a plus, so the plus is dropped first: "+42"
    // gives 42.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int64_t id = 0;
    const char* end = digits.data() + digits.size();
    auto [last, error] = std::from_chars(digits.data(), end, id);
    // The whole name must be consumed: "12a" stops at the 'a' and gives 0, as do an empty name and
    // a number too large for 64 bits. A result of 0 therefore can't be told from an asset named
    // "0".
    if (digits.empty() || error != std::errc{} || last != end) return 0;
    return id;
}

// With several flags combined, all must be present: a skill holding 1 fails a test for 1 | 4,
// since 1 & 5 is 1, not 5. Testing for 空 is true for any skill.
bool Data_Skill_Base::HasSpecialType(SpecialType flag) const {
    return (m_specialType & flag) == flag;
}

// Same rule as HasSpecialType: a combined flag asks for all of its tags, not for one of them.
bool Data_Skill_Base::HasSkillTag(SkillHelper::SkillTag flag) const {
    return (m_skillTag & flag) == flag;
}

std::shared_ptr<engine::Sprite> Data_Skill_Base::Icon() const {
    const int skillType = static_cast<int>(m_skillType);
    // Only the upper bound needs a test because SkillType is unsigned. The check must precede the
    // cast below, which would otherwise produce an unrelated atlas.
    if (skillType > static_cast<int>(SkillType::召唤物技能)) {
        throw Data::NotImplementedError("The skill icon cannot be found,the skill type is " +
                                        std::to_string(skillType) + ".");
    }
    // Relies on the four icon atlases standing next to each other in AssetsHelper::Atlas, in
    // SkillType order: 领主技能 is 2 and so picks the second atlas after 玩家技能图标. Reordering either
    // enumeration shows wrong icons.
    const auto atlas =
        static_cast<AssetsHelper::Atlas>(static_cast<int>(AssetsHelper::Atlas::玩家技能图标) + skillType);
    return AssetsHelper::GetSprite_FromAtlas(atlas, m_name);
}

std::shared_ptr<engine::Sprite> Data_Skill_Common::SlotIcon() const {
    return BattleUiSprite(HasSkillTag(SkillHelper::SkillTag::瞬发) ? "圆形_瞬发" : "圆形_吟唱");
}

float Data_Skill_Common::PropertyValue(Property property) const {
    switch (property) {
        case Property::技能范围:
            return m_range;
        case Property::原始能量消耗:
            return m_base_consume_energy;
        case Property::能量消耗:
            return m_consume_energy;
        case Property::生命消耗_固定:
            return m_consume_health_fixed;
        case Property::生命消耗_百分比:
            return m_consume_health_percent;
        case Property::原始冷却时间:
            return m_base_time_CD;
        case Property::冷却时间:
            return m_time_CD;
        case Property::首次冷却时间:
            return m_time_startCD;
        case Property::吟唱时间:
            return m_time_chant;
        // An area is a shape, not one number, so this leaves the switch and reaches the throw
        // below. With no default label, compilers can warn when a new Property is left out.
        case Property::作用区域:
            break;
    }
    ThrowUnmatchedProperty(static_cast<int>(property));
}

const Data_Skill_Common::PreloadReference_Common& Data_Skill_Common::PreloadReference() const {
    // An engaged optional means the list was already searched, even if the kept result is empty.
    // Later changes to the execute list or tags are not picked up.
    if (m_preloadReference) return *m_preloadReference;
    PreloadReference_Common reference;
    // The tag is tested first so that the steps of other skills are not loaded just to find
    // nothing.
    if (HasSkillTag(SkillHelper::SkillTag::生成)) {
        for (const engine::AssetRef<Data_Execute_Base>& step : m_container_execute.m_list_execute) {
            const auto* generate = dynamic_cast<const Data_Execute_Generate*>(step.Get().get());
            // Covers steps of another type and null steps alike, as dynamic_cast of a null pointer
            // gives null.
            if (generate == nullptr) continue;
            reference.m_data_generate = generate->m_data_generate;
            reference.m_data_generater = generate->m_data_generater;
            // The first generate step wins; later ones are neither loaded nor considered here.
            break;
        }
    }
    // Stored only once the search is complete, so an exception while loading a step leaves the
    // optional empty. The returned reference points into this skill and must not outlive it.
    m_preloadReference = std::move(reference);
    return *m_preloadReference;
}

std::shared_ptr<engine::Sprite> Data_Skill_Halo::SlotIcon() const {
    return BattleUiSprite("圆形_光环");
}

// The numbering has gaps: 0, 3 and 5 are valid, while 1 matches no case and throws.
float Data_Skill_Halo::PropertyValue(Property property) const {
    switch (property) {
        case Property::光环范围:
            return m_range;
        case Property::维持消耗:
            return m_consume_energy;
        case Property::生效间隔:
            return m_time_CD;
    }
    ThrowUnmatchedProperty(static_cast<int>(property));
}

std::shared_ptr<engine::Sprite> Data_Skill_NormalAtk::SlotIcon() const {
    return BattleUiSprite("圆形_普攻");
}

float Data_Skill_NormalAtk::PropertyValue(Property property) const {
    switch (property) {
        case Property::攻击范围:
            return m_range;
        // The same field that is a cost for other kinds is a gain here, so callers must not
        // compare values across kinds without regard to the property.
        case Property::能量恢复:
            return m_consume_energy;
        case Property::攻击间隔:
            return m_time_CD;
        case Property::攻击区域:
            break;
    }
    ThrowUnmatchedProperty(static_cast<int>(property));
}

void Data_Skill_Common::Read(engine::JsonReader& r) {
    Data_Skill_Base::Read(r);
    r.Field("m_data_particle", m_data_particle);
    r.Field("m_base_consume_energy", m_base_consume_energy);
    r.Field("m_base_time_CD", m_base_time_CD);
}

void Data_Skill_Halo::Read(engine::JsonReader& r) {
    Data_Skill_Base::Read(r);
    r.Field("m_data_particle", m_data_particle);
    r.Field("m_haloClosedActive", m_haloClosedActive);
    r.Field("m_data_skill_haloClosed", m_data_skill_haloClosed);
    r.Field("m_targetLayer", m_targetLayer);
    r.Field("m_executeType", m_executeType);
    r.Field("m_boolean_checkTarget", m_boolean_checkTarget);
    r.Field("m_data_check_target", m_data_check_target);
    r.Field("m_rangeTarget_compareSymbol", m_rangeTarget_compareSymbol);
    r.Field("m_boolean", m_boolean);
    r.Field("m_float", m_float);
    r.Field("m_int", m_int);
    r.Field("m_container_execute2", m_container_execute2);
}

}  // namespace Quor
