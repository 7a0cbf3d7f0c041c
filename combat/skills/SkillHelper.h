// The skill utilities: the descriptive tags of a skill, the clamps of its tunable values, the skill
// filter's check, and what the unit's skill holder asks of the combat layer: a handler of the right kind, a
// unit's own copy of an authored combo, and the skill's first-target search.
//
// SkillTag is a 16-bit set of flags on every skill asset (Data_Skill_Base::m_skillTag): popups and lists
// show it, and rules read it (skill filters, the AI's summon rule, which chant effect plays). The values are
// stored in designer data and keep these numbers. A static holder, never instantiated; main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/tools/EnumHelper.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

namespace Data {
class SoDataBase;
}

class Controller_Base;
class Data_Skill_Base;
class SkillCombo;
class SkillFilter;
class SkillHandler_Base;
class Slot_Battle;

class SkillHelper final {
  public:
    SkillHelper() = delete;

    enum class SkillTag : std::uint16_t {
        空 = 0,
        伤害 = 1,
        恢复 = 2,
        增益 = 4,
        负面 = 8,
        控制 = 16,
        位移 = 32,
        光环 = 64,
        生成 = 128,
        召唤 = 256,
        特殊 = 512,
        单体 = 1024,
        群体 = 2048,
        吟唱 = 4096,
        瞬发 = 8192,
    };
    friend constexpr auto QuorEnumMembers(SkillTag) {
        using T = SkillTag;
        return std::array{QUOR_ENUM_MEMBER(T, 空),   QUOR_ENUM_MEMBER(T, 伤害), QUOR_ENUM_MEMBER(T, 恢复),
                          QUOR_ENUM_MEMBER(T, 增益), QUOR_ENUM_MEMBER(T, 负面), QUOR_ENUM_MEMBER(T, 控制),
                          QUOR_ENUM_MEMBER(T, 位移), QUOR_ENUM_MEMBER(T, 光环), QUOR_ENUM_MEMBER(T, 生成),
                          QUOR_ENUM_MEMBER(T, 召唤), QUOR_ENUM_MEMBER(T, 特殊), QUOR_ENUM_MEMBER(T, 单体),
                          QUOR_ENUM_MEMBER(T, 群体), QUOR_ENUM_MEMBER(T, 吟唱), QUOR_ENUM_MEMBER(T, 瞬发)};
    }

    // The clamps of the tunable skill values, shared by Data_Skill_Base's setters: range at least 0.1,
    // energy cost 0 to 100, fixed health cost at least 0, health cost fraction 0 to 1, cooldown at least
    // 0.1, chant and first cooldown at least 0. A value that is not a number becomes the lower bound.
    static float Set_Range(float value);
    static float Set_Consume_Energy(float value);
    static float Set_Consume_Health_Fixed(float value);
    static float Set_Consume_Health_Percent(float value);
    static float Set_Time_CD(float value);
    static float Set_Time_Chant(float value);
    static float Set_Time_StartCD(float value);

    // Whether the skill passes the filter: with no skill, only a filter with all three parts off passes;
    // the tag part wants every selected tag and no refused one; the kind part wants (or refuses) the
    // normal-attack, active-skill or halo class (a closed halo is a halo; another kind value skips the
    // part); the property part, when on, is the result: the kind's property value compared with the
    // filter's value (a skill of none of the three classes passes). A property outside its kind's table
    // raises Data::NotImplementedError.
    static bool CheckFilter(const Data_Skill_Base* skill, const SkillFilter& filter);
    // A record group's optional filter (an empty holder stands for a new filter, which passes any skill)
    // applied to any skill record (one of another class is no skill).
    static bool CheckFilter(const Data::SoDataBase* data_skill, const SkillFilter* filter);

    // The display word of one tag ("伤害" for 伤害); 空 or several tags at once raise
    // Data::NotImplementedError, so callers split a tag set first.
    static std::string ToGoodString(SkillTag tag);

    // ---- Skill handlers ----
    // A new handler of `owner` for the skill copy `data_skill`, of the kind matching the copy's class:
    // SkillHandler_NormalAtk for a normal attack, SkillHandler_Halo for a halo (a closed halo too),
    // SkillHandler_Common for an active skill. Another class raises Data::NotImplementedError "Unknown data
    // skill type,the type is <class name>."; a null copy std::invalid_argument. The handler owns the copy
    // (see SkillHandler_Base); it is neither filed in the owner's table nor on a tick.
    static std::unique_ptr<SkillHandler_Base> MakeSkillHandler(Controller_Base& owner,
                                                               std::shared_ptr<Data_Skill_Base> data_skill,
                                                               Slot_Battle* slot_battle);
    // The owner's skill handler of a skill id as a combo's Get_Success asks for it (null when it has none).
    static std::function<SkillHandler_Base*(std::int64_t)> HandlerOf(Controller_Base& owner);
    // The owner's own copy of an authored combo. A skill group (技能组) is a combo from the combo pool with
    // the authored priority and condition and the authored items in order; each item's skill gets a copy
    // from the skill pool and its handler through the owner's skill holder (no HUD button). The items
    // name the authored skill only: a skill's id finds the handler, which holds the copy, so a copy swapped
    // by a transfer is never left behind in a combo. For a normal attack (普通攻击) or halo (光环技能) only
    // the first item's skill gets its copy and handler and the result is null; another type makes nothing
    // (null). An item without a skill, or a normal-attack or halo combo without items, raises
    // std::invalid_argument; a duplicate skill id raises as the holder does, and the combo goes back.
    static std::shared_ptr<SkillCombo> LoadSkillCombo(Controller_Base& owner, const SkillCombo& authored);
    // The skill's first-target search (m_data_search_firstTarget) from `owner`, with no given target and
    // the empty record: within the search's own distance (read for this skill) when `limitDistance` or the
    // skill is flagged 检索距离内必须存在目标, else at any distance. Null when it finds nobody or the skill
    // has no search.
    static Controller_Base* SearchFirstTarget(Controller_Base& owner, const Data_Skill_Base& data_skill,
                                              bool limitDistance);
};

QUOR_FLAG_OPERATORS(SkillHelper::SkillTag)

}  // namespace Quor
