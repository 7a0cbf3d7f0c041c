// Tests of EnumHelper (flag tests and flag names) and EnumNames (member tables, names and parsing),
// with the game's two flag enumerations as test enums.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "foundation/tools/EnumHelper.h"
#include "foundation/tools/EnumNames.h"

namespace {

using Quor::Tools::EnumHelper;
using Quor::Tools::EnumNames;

// Each nonzero member is a single bit, so a combination is a plain sum: 伤害 | 控制 is 1 + 16 = 17.
// The 16-bit unsigned storage bounds what may be parsed as a number, 0 to 65535.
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
QUOR_FLAG_OPERATORS(SkillTag)

// Registered out of value order on purpose: the table is sorted by value.
constexpr auto QuorEnumMembers(SkillTag) {
    // std::array takes its size from this list, so a member left out here silently shortens the
    // table. The count of 15 expected below catches that.
    return std::array{
        QUOR_ENUM_MEMBER(SkillTag, 瞬发), QUOR_ENUM_MEMBER(SkillTag, 伤害), QUOR_ENUM_MEMBER(SkillTag, 空),
        QUOR_ENUM_MEMBER(SkillTag, 恢复), QUOR_ENUM_MEMBER(SkillTag, 增益), QUOR_ENUM_MEMBER(SkillTag, 负面),
        QUOR_ENUM_MEMBER(SkillTag, 控制), QUOR_ENUM_MEMBER(SkillTag, 位移), QUOR_ENUM_MEMBER(SkillTag, 光环),
        QUOR_ENUM_MEMBER(SkillTag, 生成), QUOR_ENUM_MEMBER(SkillTag, 召唤), QUOR_ENUM_MEMBER(SkillTag, 特殊),
        QUOR_ENUM_MEMBER(SkillTag, 单体), QUOR_ENUM_MEMBER(SkillTag, 群体), QUOR_ENUM_MEMBER(SkillTag, 吟唱),
    };
}

// A flag enum with no member of value 0, registered as a hidden friend of its enclosing class.
struct AtkRecInfo {
    // The value 8 is unused and nothing has the value 0, so both 0 and unnamed bits can be tried
    // against this enum.
    enum class InfoType : std::uint16_t { 空信息 = 1, 真实伤害的 = 2, 考虑吸血的 = 4, 暴击的 = 16 };
    // A friend defined inside the class is found only by argument-dependent lookup. That works
    // because the class enclosing InfoType is associated with the enum.
    friend constexpr auto QuorEnumMembers(InfoType) {
        return std::array{QUOR_ENUM_MEMBER(InfoType, 空信息), QUOR_ENUM_MEMBER(InfoType, 真实伤害的),
                          QUOR_ENUM_MEMBER(InfoType, 考虑吸血的), QUOR_ENUM_MEMBER(InfoType, 暴击的)};
    }
};
QUOR_FLAG_OPERATORS(AtkRecInfo::InfoType)

using InfoType = AtkRecInfo::InfoType;

TEST(EnumHelperTest, MatchAllValueNeedsEveryBitOfTheSecondValue) {
    struct Case {
        SkillTag value1;
        SkillTag value2;
        bool match;
    };
    // A match means that value1 & value2 equals value2. 17 against 1 leaves 1 and matches; 1
    // against 17 leaves 1 and does not. A second value of 0 asks for no bits, so it matches any
    // first value, 0 included.
    const Case cases[] = {
        {SkillTag::伤害 | SkillTag::控制, SkillTag::伤害, true},
        {SkillTag::伤害, SkillTag::伤害 | SkillTag::控制, false},
        {SkillTag::伤害 | SkillTag::控制, SkillTag::伤害 | SkillTag::控制, true},
        {SkillTag::恢复, SkillTag::空, true},
        {SkillTag::空, SkillTag::空, true},
        {SkillTag::空, SkillTag::瞬发, false},
        {SkillTag::瞬发 | SkillTag::吟唱, SkillTag::瞬发, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnumHelper<SkillTag>::Match_AllValue(c.value1, c.value2), c.match)
            << static_cast<int>(c.value1) << " vs " << static_cast<int>(c.value2);
    }
}

// The zero member has no bits that could be missing, so it counts as contained in every value and
// leads each text. Callers that show the text get "空, 伤害" for a single flag, not "伤害".
TEST(EnumHelperTest, FlagsStringNamesTheFlagsAndKeepsTheZeroMemberInFront) {
    struct Case {
        SkillTag value;
        const char* text;
    };
    const Case cases[] = {
        {SkillTag::空, "空"},
        {SkillTag::伤害, "空, 伤害"},
        {SkillTag::伤害 | SkillTag::控制, "空, 伤害, 控制"},
        {SkillTag::瞬发 | SkillTag::恢复, "空, 恢复, 瞬发"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnumHelper<SkillTag>::Get_FlagsString(c.value), c.text);
    }
}

TEST(EnumHelperTest, FlagsStringOfAnEnumWithoutAZeroMember) {
    // Zero without a zero member falls back to the number, whereas the unnamed bit 256 below gives
    // an empty text.
    EXPECT_EQ(EnumHelper<InfoType>::Get_FlagsString(static_cast<InfoType>(0)), "0");
    // The names follow member value, 1 before 16, and not the order of the operands.
    EXPECT_EQ(EnumHelper<InfoType>::Get_FlagsString(InfoType::暴击的 | InfoType::空信息), "空信息, 暴击的");
    // Bits no member names contribute nothing.
    EXPECT_EQ(EnumHelper<InfoType>::Get_FlagsString(static_cast<InfoType>(256)), "");
}

TEST(EnumNamesTest, MembersAreSortedByValue) {
    const auto members = EnumNames<SkillTag>::Members();
    ASSERT_EQ(members.size(), 15u);
    EXPECT_EQ(members.front().name, "空");
    EXPECT_EQ(members.back().name, "瞬发");
    // The strict comparison also rules out two members sharing a value.
    for (std::size_t i = 1; i < members.size(); ++i) {
        EXPECT_LT(static_cast<int>(members[i - 1].value), static_cast<int>(members[i].value));
    }
}

TEST(EnumNamesTest, NamesAndParsing) {
    EXPECT_EQ(EnumNames<SkillTag>::NameOf(SkillTag::控制), "控制");
    // NameOf knows exact members only, so the combination 17 yields an empty name, while ToString
    // falls back to the digits.
    EXPECT_EQ(EnumNames<SkillTag>::NameOf(SkillTag::伤害 | SkillTag::控制), "");
    EXPECT_EQ(EnumNames<SkillTag>::ToString(SkillTag::伤害 | SkillTag::控制), "17");

    struct Case {
        const char* text;
        bool ok;
        SkillTag value;
    };
    // Rows that fail carry 特殊, the value the variable starts with, which shows that a failed parse
    // leaves its output untouched. A number need not name a member: 17 is accepted as a
    // combination. Text must match whole, so a trailing space or trailing letters fail, and 70000
    // exceeds the 16-bit limit of 65535.
    const Case cases[] = {
        {"召唤", true, SkillTag::召唤},
        {"17", true, SkillTag::伤害 | SkillTag::控制},
        {"0", true, SkillTag::空},
        {"", false, SkillTag::特殊},
        {"召唤 ", false, SkillTag::特殊},
        {"-1", false, SkillTag::特殊},  // outside the unsigned 16-bit storage
        {"70000", false, SkillTag::特殊},
        {"12abc", false, SkillTag::特殊},
    };
    for (const Case& c : cases) {
        SkillTag value = SkillTag::特殊;
        EXPECT_EQ(EnumNames<SkillTag>::TryParse(c.text, value), c.ok) << "'" << c.text << "'";
        EXPECT_EQ(value, c.value) << "'" << c.text << "'";
    }
}

}  // namespace
