// The designer's choice of one actor event code, with a skill filter and an attack-record filter.
//
// Enum_EventType_Execute::Group and Enum_EventType_ValueChange::Group are this template over their own code
// and category enumerations; states, armour effects and formulas hold one to name the event they react to.
// A listener first compares the event's code with `m_enum`, then asks Check_TypeIsOK (the attack-record
// masks, which only the eight damage and recovery codes apply) and the skill filter, which belongs to the
// combat layer and is kept here as an InlineObject ("SkillFilter"). Plain data owned by its record.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/InlineObject.h"
#include "data/records/NotImplementedError.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"

namespace Quor::Data {

// The editor category of an event code (its hundreds digit minus one); execute and value-change codes
// share it.
enum class EventGUICategory : std::uint8_t {
    伤害类 = 0,
    恢复类 = 1,
    状态类 = 2,
    生成类 = 3,
    技能释放类 = 4,
    位移类 = 5,
    召唤类 = 6,
};

constexpr auto QuorEnumMembers(EventGUICategory) {
    return std::array{
        QUOR_ENUM_MEMBER(EventGUICategory, 伤害类),     QUOR_ENUM_MEMBER(EventGUICategory, 恢复类),
        QUOR_ENUM_MEMBER(EventGUICategory, 状态类),     QUOR_ENUM_MEMBER(EventGUICategory, 生成类),
        QUOR_ENUM_MEMBER(EventGUICategory, 技能释放类), QUOR_ENUM_MEMBER(EventGUICategory, 位移类),
        QUOR_ENUM_MEMBER(EventGUICategory, 召唤类)};
}

template <class Code, class Category>
class EventGroupBase {
  public:
    // The attack-record flags a new group asks for and excludes: 空信息 1 in both, so a new group that
    // listens to a damage or recovery code never passes until its masks are authored.
    static constexpr std::uint16_t kDefaultMask = 1;
    // The highest category (召唤类 6).
    static constexpr int kMaxCategory = 6;

    // The attack-record filter for the flags an event carries (none counts as no flag). True for a code other
    // than the damage and recovery codes 100, 101, 150, 151, 200, 201, 250, 251; otherwise true when the
    // flags hold every bit of `m_atkRecInfoType_allMatch` and none of `m_atkRecInfoType_except`.
    bool Check_AtkRecInfoType(std::optional<std::uint16_t> atkRecInfoType) const {
        if (!IsDamageOrRecoveryCode(m_enum)) return true;
        const std::uint16_t flags = atkRecInfoType.value_or(0);
        return (flags & m_atkRecInfoType_allMatch) == m_atkRecInfoType_allMatch &&
               (flags & m_atkRecInfoType_except) == 0;
    }
    // The same for an event payload (ExecuteInfo's InvokeParams_Execute / InvokeParams_ValueChange), read
    // through its optional `m_atkRecInfoType`.
    template <class Params>
    bool Check_TypeIsOK(const Params& invokeParams) const {
        std::optional<std::uint16_t> flags;
        if (invokeParams.m_atkRecInfoType) flags = static_cast<std::uint16_t>(*invokeParams.m_atkRecInfoType);
        return Check_AtkRecInfoType(flags);
    }

    // The codes of the group's category (the codes whose hundreds digit is category + 1), ascending. A
    // category above 6 raises NotImplementedError.
    std::vector<Code> GetGUICategory() const {
        const int category = static_cast<int>(m_enum_guiCategory);
        if (category < 0 || category > kMaxCategory) {
            throw NotImplementedError("<GetGUICategory> error,reason:gui category cannot match,the type is " +
                                      std::to_string(category) + ".");
        }
        std::vector<Code> codes;
        for (const auto& member : Tools::EnumNames<Code>::Members()) {
            if (static_cast<int>(member.value) / 100 == category + 1) codes.push_back(member.value);
        }
        return codes;
    }

    // True for the eight codes whose events carry an attack record (own or a target's health or energy
    // damaged or restored).
    static bool IsDamageOrRecoveryCode(Code code) {
        switch (static_cast<int>(code)) {
            case 100:
            case 101:
            case 150:
            case 151:
            case 200:
            case 201:
            case 250:
            case 251:
                return true;
            default:
                return false;
        }
    }

    void Read(engine::JsonReader& r) {
        r.Field("m_enum", m_enum);
        r.Field("m_enum_guiCategory", m_enum_guiCategory);
        InlineObject::Field(r, "m_skillFilter", m_skillFilter, "SkillFilter");
        r.Field("m_atkRecInfoType_allMatch", m_atkRecInfoType_allMatch);
        r.Field("m_atkRecInfoType_except", m_atkRecInfoType_except);
    }

    Code m_enum{};                  // the event code
    Category m_enum_guiCategory{};  // narrows the code's choice while authoring
    InlineObject m_skillFilter;     // the combat layer's SkillFilter; empty = a new filter
    // ExecuteInfo.AtkRecInfo.InfoType flags (16-bit) the event's record must all carry / must not carry.
    std::uint16_t m_atkRecInfoType_allMatch = kDefaultMask;
    std::uint16_t m_atkRecInfoType_except = kDefaultMask;
};

}  // namespace Quor::Data
