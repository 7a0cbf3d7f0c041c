// The 16-bit codes of an actor's value-change events, their editor categories and the designer event group.
//
// An actor raises a value-change event (through its event hub) before a number that effects may rewrite
// changes; the code says which number (100 damage taken, 500 energy cost, ...). Codes are stored in designer
// data by number and keep these values; their hundreds digit is the editor category. Group names one code
// with its filters (EventGroupBase). The holder is never instantiated.
#pragma once

#include <array>
#include <cstdint>

#include "data/armor_effects/EventGroupBase.h"
#include "foundation/tools/EnumNames.h"

namespace Quor::Data {

// Gives the codes whose plain numbers steer the group template: Group instantiates EventGroupBase
// with Enum, which compares eight of the numbers to decide whether attack-record masks apply and
// divides a code by 100 to find its category. A formula operand of type 事件触发值 also holds a Group,
// but its evaluation uses just m_enum, as the key of a value the source actor remembers. A new
// code therefore needs a number in the right hundred, an enumerator, and an entry in
// QuorEnumMembers.
class Enum_EventType_ValueChange final {
  public:
    Enum_EventType_ValueChange() = delete;

    // The fixed 16-bit base can also hold numbers without an enumerator, such as the 0 that
    // Group's m_enum starts from. Check_AtkRecInfoType returns true for 0 whatever the masks hold,
    // since 0 is not a damage or recovery code.
    enum class Enum : std::uint16_t {
        // IsDamageOrRecoveryCode lists 100, 101, 150, 151, 200, 201, 250 and 251 as literals, so
        // renumbering one of them here would silently take it out of the attack-record filter.
        自身生命受到的伤害值 = 100,
        自身能量受到的伤害值 = 101,
        // In the 100s and 200s, codes about the actor itself start at 00 and codes about its
        // target at 50.
        对目标生命造成的伤害值 = 150,
        对目标能量造成的伤害值 = 151,
        自身生命得到的恢复值 = 200,
        自身能量得到的恢复值 = 201,
        // 202 and 203 belong to the recovery category (202 / 100 = 2, category 1) yet are not
        // among the eight masked codes, so a group's attack-record masks do not affect them.
        自身生命的溢出值 = 202,
        自身能量的溢出值 = 203,
        对目标生命释放的恢复值 = 250,
        对目标能量释放的恢复值 = 251,
        自身获得的增益状态层数 = 300,
        自身获得的屏障层数 = 301,
        自身获得的净化层数 = 302,
        自身获得的抵御层数 = 303,
        自身获得的吸血层数 = 304,
        自身获得的反伤层数 = 305,
        自身获得的增益状态时间 = 306,
        自身获得的无敌时间 = 307,
        自身获得的霸体时间 = 308,
        自身受到的负面状态层数 = 309,
        自身受到的中毒层数 = 310,
        自身受到的出血层数 = 311,
        // Poison and bleeding damage is filed under states, not damage: 312 / 100 = 3, category 2.
        // The attack-record masks are not applied to it, unlike code 100.
        自身受到的中毒伤害值 = 312,
        自身受到的出血伤害值 = 313,
        自身受到的负面状态时间 = 314,
        自身受到的控制状态时间 = 315,
        自身受到的眩晕时间 = 316,
        自身受到的嘲讽时间 = 317,
        自身受到的魅惑时间 = 318,
        自身受到的缴械时间 = 319,
        自身受到的沉默时间 = 320,
        自身受到的禁锢时间 = 321,
        // The target's codes follow on directly here, without the offset of 50 used in the lower
        // hundreds.
        对目标使用的增益状态层数 = 322,
        对目标使用的屏障层数 = 323,
        对目标使用的净化层数 = 324,
        对目标使用的抵御层数 = 325,
        对目标使用的吸血层数 = 326,
        对目标使用的反伤层数 = 327,
        对目标使用的增益状态时间 = 328,
        对目标使用的无敌时间 = 329,
        对目标使用的霸体时间 = 330,
        对目标使用的负面状态层数 = 331,
        对目标使用的中毒层数 = 332,
        对目标使用的出血层数 = 333,
        对目标使用的负面状态时间 = 334,
        对目标使用的控制状态时间 = 335,
        对目标使用的眩晕时间 = 336,
        对目标使用的嘲讽时间 = 337,
        对目标使用的魅惑时间 = 338,
        对目标使用的缴械时间 = 339,
        对目标使用的沉默时间 = 340,
        对目标使用的禁锢时间 = 341,
        生成数量 = 400,
        生成物生效次数 = 401,
        生成物存活时间 = 402,
        生成物移动速度 = 403,
        // Damage and recovery through generated objects stay in category 3 (405 / 100 = 4) and
        // pass the attack-record check unfiltered. The number 404 is unused.
        生成物对目标生命造成的伤害值 = 405,
        生成物对目标能量造成的伤害值 = 406,
        生成物对目标生命释放的恢复值 = 407,
        生成物对目标能量释放的恢复值 = 408,
        自身生命受到生成物的伤害值 = 409,
        自身能量受到生成物的伤害值 = 410,
        自身生命得到生成物的恢复值 = 411,
        自身能量得到生成物的恢复值 = 412,
        技能释放消耗的能量值 = 500,
        技能释放消耗的生命值 = 501,
        普通攻击恢复的能量值 = 502,
        冲刺最大距离 = 600,
        冲刺速度 = 601,
        拉近击退速度 = 602,
        // 700 / 100 = 7 gives category 6, the highest GetGUICategory accepts; it throws
        // NotImplementedError for the category that a code of 800 would need.
        召唤数量上限 = 700,

    };

    // Being a friend defined inside the class, this is found only by argument-dependent lookup on
    // an Enum argument. The parameter is unnamed because its type alone selects the overload.
    friend constexpr auto QuorEnumMembers(Enum) {
        // The array's length is deduced from the entries, so an enumerator left out here still
        // compiles. Keep the entries in ascending order, like the declaration.
        return std::array{QUOR_ENUM_MEMBER(Enum, 自身生命受到的伤害值),
                          QUOR_ENUM_MEMBER(Enum, 自身能量受到的伤害值),
                          QUOR_ENUM_MEMBER(Enum, 对目标生命造成的伤害值),
                          QUOR_ENUM_MEMBER(Enum, 对目标能量造成的伤害值),
                          QUOR_ENUM_MEMBER(Enum, 自身生命得到的恢复值),
                          QUOR_ENUM_MEMBER(Enum, 自身能量得到的恢复值),
                          QUOR_ENUM_MEMBER(Enum, 自身生命的溢出值),
                          QUOR_ENUM_MEMBER(Enum, 自身能量的溢出值),
                          QUOR_ENUM_MEMBER(Enum, 对目标生命释放的恢复值),
                          QUOR_ENUM_MEMBER(Enum, 对目标能量释放的恢复值),
                          QUOR_ENUM_MEMBER(Enum, 自身获得的增益状态层数),
                          QUOR_ENUM_MEMBER(Enum, 自身获得的屏障层数),
                          QUOR_ENUM_MEMBER(Enum, 自身获得的净化层数),
                          QUOR_ENUM_MEMBER(Enum, 自身获得的抵御层数),
                          QUOR_ENUM_MEMBER(Enum, 自身获得的吸血层数),
                          QUOR_ENUM_MEMBER(Enum, 自身获得的反伤层数),
                          QUOR_ENUM_MEMBER(Enum, 自身获得的增益状态时间),
                          QUOR_ENUM_MEMBER(Enum, 自身获得的无敌时间),
                          QUOR_ENUM_MEMBER(Enum, 自身获得的霸体时间),
                          QUOR_ENUM_MEMBER(Enum, 自身受到的负面状态层数),
                          QUOR_ENUM_MEMBER(Enum, 自身受到的中毒层数),
                          QUOR_ENUM_MEMBER(Enum, 自身受到的出血层数),
                          QUOR_ENUM_MEMBER(Enum, 自身受到的中毒伤害值),
                          QUOR_ENUM_MEMBER(Enum, 自身受到的出血伤害值),
                          QUOR_ENUM_MEMBER(Enum, 自身受到的负面状态时间),
                          QUOR_ENUM_MEMBER(Enum, 自身受到的控制状态时间),
                          QUOR_ENUM_MEMBER(Enum, 自身受到的眩晕时间),
                          QUOR_ENUM_MEMBER(Enum, 自身受到的嘲讽时间),
                          QUOR_ENUM_MEMBER(Enum, 自身受到的魅惑时间),
                          QUOR_ENUM_MEMBER(Enum, 自身受到的缴械时间),
                          QUOR_ENUM_MEMBER(Enum, 自身受到的沉默时间),
                          QUOR_ENUM_MEMBER(Enum, 自身受到的禁锢时间),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用的增益状态层数),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用的屏障层数),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用的净化层数),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用的抵御层数),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用的吸血层数),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用的反伤层数),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用的增益状态时间),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用的无敌时间),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用的霸体时间),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用的负面状态层数),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用的中毒层数),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用的出血层数),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用的负面状态时间),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用的控制状态时间),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用的眩晕时间),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用的嘲讽时间),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用的魅惑时间),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用的缴械时间),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用的沉默时间),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用的禁锢时间),
                          QUOR_ENUM_MEMBER(Enum, 生成数量),
                          QUOR_ENUM_MEMBER(Enum, 生成物生效次数),
                          QUOR_ENUM_MEMBER(Enum, 生成物存活时间),
                          QUOR_ENUM_MEMBER(Enum, 生成物移动速度),
                          QUOR_ENUM_MEMBER(Enum, 生成物对目标生命造成的伤害值),
                          QUOR_ENUM_MEMBER(Enum, 生成物对目标能量造成的伤害值),
                          QUOR_ENUM_MEMBER(Enum, 生成物对目标生命释放的恢复值),
                          QUOR_ENUM_MEMBER(Enum, 生成物对目标能量释放的恢复值),
                          QUOR_ENUM_MEMBER(Enum, 自身生命受到生成物的伤害值),
                          QUOR_ENUM_MEMBER(Enum, 自身能量受到生成物的伤害值),
                          QUOR_ENUM_MEMBER(Enum, 自身生命得到生成物的恢复值),
                          QUOR_ENUM_MEMBER(Enum, 自身能量得到生成物的恢复值),
                          QUOR_ENUM_MEMBER(Enum, 技能释放消耗的能量值),
                          QUOR_ENUM_MEMBER(Enum, 技能释放消耗的生命值),
                          QUOR_ENUM_MEMBER(Enum, 普通攻击恢复的能量值),
                          QUOR_ENUM_MEMBER(Enum, 冲刺最大距离),
                          QUOR_ENUM_MEMBER(Enum, 冲刺速度),
                          QUOR_ENUM_MEMBER(Enum, 拉近击退速度),
                          QUOR_ENUM_MEMBER(Enum, 召唤数量上限)};
    }

    // The editor category of a code (its hundreds digit minus one), shared by both code families.
    using Enum_GUICategory = EventGUICategory;

    // One designer choice of a value-change code with its skill filter and attack-record filter.
    using Group = EventGroupBase<Enum, Enum_GUICategory>;
};

}  // namespace Quor::Data
