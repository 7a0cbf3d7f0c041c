// What an AI-controlled unit picks from: a weighted combination of skills in order, the normal attack, or
// the halo, with a condition.
//
// Authored inside a unit's ability data (read under the class name "SkillCombo"; the actor layer keeps the
// authored combos as inline objects, Container_Ability::m_list_skillCombo, and this layer reads them with
// InlineObject::As<SkillCombo>()). Each unit runs its own combos, taken from the skill pool (SkillPool) and
// filled with that unit's skill copies; a fresh combo is a skill group of priority 1 without condition or
// items. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "combat/judges/Data_Judge_SkillCombo.h"
#include "combat/skills/Data_Skill_Base.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/DataObject.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class Controller_Base;
class SkillHandler_Base;

class SkillCombo : public engine::DataObject {
  public:
    // A combination of skills, the normal attack, or the halo. Only skill groups enter a unit's combo
    // queue; of the other two only the first item's skill gets a handler.
    enum class ComboType : std::uint8_t { 技能组 = 0, 普通攻击 = 1, 光环技能 = 2 };
    friend constexpr auto QuorEnumMembers(ComboType) {
        using T = ComboType;
        return std::array{QUOR_ENUM_MEMBER(T, 技能组), QUOR_ENUM_MEMBER(T, 普通攻击),
                          QUOR_ENUM_MEMBER(T, 光环技能)};
    }

    // One skill of the combination.
    struct ComboItem {
        void Read(engine::JsonReader& reader);

        // The skill: the unit's own copy when one is set, else the authored asset (null when none).
        std::shared_ptr<Data_Skill_Base> Data_Skill() const;

        // Copied with the item; no rule reads it.
        float m_waitTime = 0;
        // The authored skill asset.
        engine::AssetRef<Data_Skill_Base> m_data_skill;
        // The unit's copy from the skill pool, in a unit's own combo; empty in authored data.
        std::shared_ptr<Data_Skill_Base> m_data_skill_copy;
    };

    // The owner's skill handler for a skill id, or null when it has none.
    using HandlerOf = std::function<SkillHandler_Base*(std::int64_t skillId)>;

    SkillCombo() = default;
    SkillCombo(const SkillCombo&) = default;
    SkillCombo& operator=(const SkillCombo&) = default;

    void Read(engine::JsonReader& reader) override;

    // Whether the owner may start the combination now: the condition (when set) holds for the owner, then
    // every item's skill, in order, passes its handler's AutoCheck (the first refusal ends the check). An
    // empty combination with a passing or missing condition succeeds. An item without a skill, or whose
    // skill has no handler, is a data error: std::out_of_range naming the skill id.
    bool Get_Success(Controller_Base& owner, const HandlerOf& handlerOf) const;

    ComboType m_comboType = ComboType::技能组;
    // The weight of the combo in the AI's random choice.
    std::int32_t m_priority = 1;
    engine::AssetRef<Data_Judge_SkillCombo> m_data_judge;
    std::vector<ComboItem> m_list_comboItem;
};

}  // namespace Quor
