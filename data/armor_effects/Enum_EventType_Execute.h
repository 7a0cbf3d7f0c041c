// The 16-bit codes of an actor's execute events, their editor categories and the designer event group.
//
// An actor raises an execute event (through its event hub) to announce what has happened under a numeric
// code (100 damage taken, 152 kill, 500 skill cast, ...). Codes are stored in designer data by number and
// keep these values; their hundreds digit is the editor category. Group names one code with its filters
// (EventGroupBase). The holder is never instantiated.
#pragma once

#include <array>
#include <cstdint>

#include "data/armor_effects/EventGroupBase.h"
#include "foundation/tools/EnumNames.h"

namespace Quor::Data {

// Keeps the codes, their member list and the two aliases that bind them to the shared event-group
// template in one scope. A new code takes two edits: an enumerator with its number, and an entry
// in QuorEnumMembers.
class Enum_EventType_Execute final {
  public:
    Enum_EventType_Execute() = delete;

    // Each number is written out, so enumerators can be added between others without shifting
    // them; renumbering one would make stored data point at another event or at none. The
    // underlying type has to be wider than a byte, because codes above 255 are in use.
    enum class Enum : std::uint16_t {
        自身生命受到伤害时 = 100,
        自身能量受到伤害时 = 101,
        自身死亡前 = 102,
        // In the 100s and 200s the actor's own events start at 0 and those aimed at a target start
        // at 50. Both halves share a category: 100 and 152 both have hundreds digit 1, and 1 - 1 =
        // 0.
        对目标生命造成伤害时 = 150,
        对目标能量造成伤害时 = 151,
        击杀目标时 = 152,
        自身生命得到恢复时 = 200,
        自身能量得到恢复时 = 201,
        自身生命溢出时 = 202,
        自身能量溢出时 = 203,
        对目标生命释放恢复时 = 250,
        对目标能量释放恢复时 = 251,
        // The 300s do not use the offset of 50. Codes 300 to 317 are states the actor receives,
        // and 318 to 335 repeat the same states in the same order for a target, so adding 18 leads
        // from one to the other: 301 becomes 319, and 317 becomes 335. A state inserted in one run
        // breaks this pairing unless the other run follows.
        自身获得增益状态时 = 300,
        自身获得无敌时 = 301,
        自身获得霸体时 = 302,
        自身获得屏障时 = 303,
        自身获得净化时 = 304,
        自身获得抵御时 = 305,
        自身获得吸血时 = 306,
        自身获得反伤时 = 307,
        // 308 names negative states in general and 311 control states in general, as 300 does for
        // gains; the codes after each name single states.
        自身受到负面状态时 = 308,
        自身受到中毒时 = 309,
        自身受到出血时 = 310,
        自身受到控制状态时 = 311,
        自身受到眩晕时 = 312,
        自身受到嘲讽时 = 313,
        自身受到魅惑时 = 314,
        自身受到缴械时 = 315,
        自身受到沉默时 = 316,
        自身受到禁锢时 = 317,
        对目标使用增益状态时 = 318,
        对目标使用无敌时 = 319,
        对目标使用霸体时 = 320,
        对目标使用屏障时 = 321,
        对目标使用净化时 = 322,
        对目标使用抵御时 = 323,
        对目标使用吸血时 = 324,
        对目标使用反伤时 = 325,
        对目标使用负面状态时 = 326,
        对目标使用中毒时 = 327,
        对目标使用出血时 = 328,
        对目标使用控制状态时 = 329,
        对目标使用眩晕时 = 330,
        对目标使用嘲讽时 = 331,
        对目标使用魅惑时 = 332,
        对目标使用缴械时 = 333,
        对目标使用沉默时 = 334,
        对目标使用禁锢时 = 335,
        // The end of a state has codes for the three general kinds only, and only for the actor's
        // own states; no code here tells which single state ended.
        当自身某增益状态结束时 = 336,
        当自身某负面状态结束时 = 337,
        当自身某控制状态结束时 = 338,
        // 400 comes before the object is made and 401 when it appears, so a listener that needs
        // the object itself cannot count on it at 400.
        生成物生成操作前 = 400,
        生成物出现时 = 401,
        生成物未命中任何目标时 = 402,
        技能释放成功时 = 500,
        技能释放消耗能量时 = 501,
        技能释放消耗生命时 = 502,
        技能吟唱被打断时 = 503,
        // This one concerns the normal attack but carries a 500 number, so it shares category 4
        // with the skill codes.
        普通攻击恢复能量时 = 504,
        // The 600s cover movement, both the actor's own dashes and teleports and being knocked
        // back or pulled; their category is 6 - 1 = 5.
        冲刺开始时 = 600,
        冲刺结束时 = 601,
        冲刺碰撞到目标时 = 602,
        传送后 = 603,
        自身被击退后 = 604,
        自身被拉近后 = 605,
        召唤后 = 700,

    };

    // As a friend defined inside the class, this is found only through its argument's type:
    // generic code calls QuorEnumMembers with an Enum value and gets this overload. The parameter
    // has no name because its value is not used.
    friend constexpr auto QuorEnumMembers(Enum) {
        // The array takes its length from the entries, so an enumerator left out here still
        // compiles but is absent from the result. The entries follow the order of the enumeration,
        // which makes the two lists easy to compare.
        return std::array{QUOR_ENUM_MEMBER(Enum, 自身生命受到伤害时),
                          QUOR_ENUM_MEMBER(Enum, 自身能量受到伤害时),
                          QUOR_ENUM_MEMBER(Enum, 自身死亡前),
                          QUOR_ENUM_MEMBER(Enum, 对目标生命造成伤害时),
                          QUOR_ENUM_MEMBER(Enum, 对目标能量造成伤害时),
                          QUOR_ENUM_MEMBER(Enum, 击杀目标时),
                          QUOR_ENUM_MEMBER(Enum, 自身生命得到恢复时),
                          QUOR_ENUM_MEMBER(Enum, 自身能量得到恢复时),
                          QUOR_ENUM_MEMBER(Enum, 自身生命溢出时),
                          QUOR_ENUM_MEMBER(Enum, 自身能量溢出时),
                          QUOR_ENUM_MEMBER(Enum, 对目标生命释放恢复时),
                          QUOR_ENUM_MEMBER(Enum, 对目标能量释放恢复时),
                          QUOR_ENUM_MEMBER(Enum, 自身获得增益状态时),
                          QUOR_ENUM_MEMBER(Enum, 自身获得无敌时),
                          QUOR_ENUM_MEMBER(Enum, 自身获得霸体时),
                          QUOR_ENUM_MEMBER(Enum, 自身获得屏障时),
                          QUOR_ENUM_MEMBER(Enum, 自身获得净化时),
                          QUOR_ENUM_MEMBER(Enum, 自身获得抵御时),
                          QUOR_ENUM_MEMBER(Enum, 自身获得吸血时),
                          QUOR_ENUM_MEMBER(Enum, 自身获得反伤时),
                          QUOR_ENUM_MEMBER(Enum, 自身受到负面状态时),
                          QUOR_ENUM_MEMBER(Enum, 自身受到中毒时),
                          QUOR_ENUM_MEMBER(Enum, 自身受到出血时),
                          QUOR_ENUM_MEMBER(Enum, 自身受到控制状态时),
                          QUOR_ENUM_MEMBER(Enum, 自身受到眩晕时),
                          QUOR_ENUM_MEMBER(Enum, 自身受到嘲讽时),
                          QUOR_ENUM_MEMBER(Enum, 自身受到魅惑时),
                          QUOR_ENUM_MEMBER(Enum, 自身受到缴械时),
                          QUOR_ENUM_MEMBER(Enum, 自身受到沉默时),
                          QUOR_ENUM_MEMBER(Enum, 自身受到禁锢时),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用增益状态时),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用无敌时),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用霸体时),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用屏障时),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用净化时),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用抵御时),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用吸血时),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用反伤时),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用负面状态时),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用中毒时),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用出血时),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用控制状态时),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用眩晕时),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用嘲讽时),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用魅惑时),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用缴械时),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用沉默时),
                          QUOR_ENUM_MEMBER(Enum, 对目标使用禁锢时),
                          QUOR_ENUM_MEMBER(Enum, 当自身某增益状态结束时),
                          QUOR_ENUM_MEMBER(Enum, 当自身某负面状态结束时),
                          QUOR_ENUM_MEMBER(Enum, 当自身某控制状态结束时),
                          QUOR_ENUM_MEMBER(Enum, 生成物生成操作前),
                          QUOR_ENUM_MEMBER(Enum, 生成物出现时),
                          QUOR_ENUM_MEMBER(Enum, 生成物未命中任何目标时),
                          QUOR_ENUM_MEMBER(Enum, 技能释放成功时),
                          QUOR_ENUM_MEMBER(Enum, 技能释放消耗能量时),
                          QUOR_ENUM_MEMBER(Enum, 技能释放消耗生命时),
                          QUOR_ENUM_MEMBER(Enum, 技能吟唱被打断时),
                          QUOR_ENUM_MEMBER(Enum, 普通攻击恢复能量时),
                          QUOR_ENUM_MEMBER(Enum, 冲刺开始时),
                          QUOR_ENUM_MEMBER(Enum, 冲刺结束时),
                          QUOR_ENUM_MEMBER(Enum, 冲刺碰撞到目标时),
                          QUOR_ENUM_MEMBER(Enum, 传送后),
                          QUOR_ENUM_MEMBER(Enum, 自身被击退后),
                          QUOR_ENUM_MEMBER(Enum, 自身被拉近后),
                          QUOR_ENUM_MEMBER(Enum, 召唤后)};
    }

    // The editor category of a code (its hundreds digit minus one), shared by both code families.
    using Enum_GUICategory = EventGUICategory;

    // One designer choice of an execute code with its skill filter and attack-record filter.
    using Group = EventGroupBase<Enum, Enum_GUICategory>;
};

}  // namespace Quor::Data
