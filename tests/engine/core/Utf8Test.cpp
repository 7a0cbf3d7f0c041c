/*
 * Tests the UTF-8 helpers for decoding, validating, counting, appending and moving between
 * character boundaries. One table of byte strings with their expected decoding drives three
 * parameterised tests, so the helpers are held to a single notion of a boundary: a whole
 * well-formed sequence, or one malformed byte. Separate tests cover the end of the text, views cut
 * inside a sequence, the encoder, a round trip over the scalar values, and stepping backwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Utf8.h"
#include "tests/support/CaseNames.h"

using namespace engine;

namespace {

// Next gives an empty optional for a malformed byte, which keeps an error distinct from a decoded
// U+0000.
constexpr std::optional<char32_t> kBad = std::nullopt;

// Every result Next gives, from the first byte to the last.
std::vector<std::optional<char32_t>> DecodeAll(std::string_view text) {
    std::vector<std::optional<char32_t>> out;
    // The loop has no step of its own, because Next advances i past what it has read.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t before = i;
        out.push_back(utf8::Next(text, i));
        // Without this check a Next that failed to advance would hang the test. ADD_FAILURE is
        // used because FAIL returns without a value and cannot stand in a function that returns
        // one.
        if (i <= before) {
            ADD_FAILURE() << "Next did not move at byte " << before;
            break;
        }
    }
    return out;
}

// The byte offsets Next stops at, both ends included.
std::vector<std::size_t> Boundaries(std::string_view text) {
    // Offset 0 is there even for empty text, so the list holds one more entry than Next has
    // results. For "a", a stray 0xBF and "b" it is 0, 1, 2, 3.
    std::vector<std::size_t> out{0};
    for (std::size_t i = 0; i < text.size();) {
        utf8::Next(text, i);
        out.push_back(i);
    }
    return out;
}

struct DecodeCase {
    const char* name;
    // A std::string with an explicit length can hold a NUL byte, where a plain literal would end
    // at it.
    std::string bytes;
    std::vector<std::optional<char32_t>> expected;
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<DecodeCase>& DecodeCases() {
    // Built on the first call, so it is ready for the suite below whatever the order of static
    // initialisation. Some literals are split because a hex escape takes in every hex digit after
    // it: \x80 followed directly by b would be read as one escape.
    static const std::vector<DecodeCase> cases{
        // well-formed, at the edges of each length
        {"Empty", "", {}},
        {"Nul", std::string(1, '\0'), {U'\0'}},
        {"Ascii", "A\x7F", {U'A', 0x7F}},
        {"TwoByteLowest", "\xC2\x80", {0x80}},
        {"TwoByteHighest", "\xDF\xBF", {0x7FF}},
        {"ThreeByteLowest", "\xE0\xA0\x80", {0x800}},
        {"ThreeByteChinese", "\xE4\xB8\xAD\xE6\x96\x87", {0x4E2D, 0x6587}},
        {"ThreeByteBelowSurrogates", "\xED\x9F\xBF", {0xD7FF}},
        {"ThreeByteAboveSurrogates", "\xEE\x80\x80", {0xE000}},
        {"ThreeByteHighest", "\xEF\xBF\xBF", {0xFFFF}},
        {"FourByteLowest", "\xF0\x90\x80\x80", {0x10000}},
        {"FourByteEmoji", "\xF0\x9F\x98\x80", {0x1F600}},
        {"FourByteHighest", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
        {"Mixed",
         "a\xE4\xB8\xAD\xF0\x9F\x98\x80"
         "b",
         {U'a', 0x4E2D, 0x1F600, U'b'}},
        // overlong forms: one error per byte
        {"OverlongSlashTwoBytes", "\xC0\xAF", {kBad, kBad}},
        {"OverlongC1", "\xC1\xBF", {kBad, kBad}},
        {"OverlongThreeBytes", "\xE0\x80\xAF", {kBad, kBad, kBad}},
        {"OverlongHighestThreeBytes", "\xE0\x9F\xBF", {kBad, kBad, kBad}},
        {"OverlongFourBytes", "\xF0\x80\x80\xAF", {kBad, kBad, kBad, kBad}},
        {"OverlongHighestFourBytes", "\xF0\x8F\xBF\xBF", {kBad, kBad, kBad, kBad}},
        // UTF-16 surrogates are not scalar values, alone or as an encoded pair
        {"LowestSurrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
        {"HighestSurrogate", "\xED\xBF\xBF", {kBad, kBad, kBad}},
        {"EncodedSurrogatePair", "\xED\xA0\xBD\xED\xB8\x80", {kBad, kBad, kBad, kBad, kBad, kBad}},
        // beyond U+10FFFF, and bytes that never appear in UTF-8
        {"AboveMaximum", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
        {"LeadF5", "\xF5\x80\x80\x80", {kBad, kBad, kBad, kBad}},
        {"FiveByteForm", "\xF8\x88\x80\x80\x80", {kBad, kBad, kBad, kBad, kBad}},
        {"LeadF8WithTwoContinuations", "\xF8\x88\x80", {kBad, kBad, kBad}},
        {"FeFf", "\xFE\xFF", {kBad, kBad}},
        // cut off: at the end, before ASCII, and before a whole sequence
        {"TruncatedTwoBytes", "\xC3", {kBad}},
        {"TruncatedThreeBytes", "\xE4\xB8", {kBad, kBad}},
        {"TruncatedFourBytes", "\xF0\x9F\x98", {kBad, kBad, kBad}},
        {"TruncatedThenAscii",
         "\xE4\xB8"
         "a",
         {kBad, kBad, U'a'}},
        {"TruncatedThenWhole", "\xF0\x9F\x98\xF0\x9F\x98\x80", {kBad, kBad, kBad, 0x1F600}},
        {"LeadThenLead", "\xC3\xC3\xA9", {kBad, 0xE9}},
        // continuation bytes with no lead
        {"StrayContinuation", "\x80", {kBad}},
        {"StrayBetweenAscii",
         "a\xBF"
         "b",
         {U'a', kBad, U'b'}},
        {"ContinuationAfterWhole", "\xE4\xB8\xAD\xAD", {0x4E2D, kBad}},
    };
    return cases;
}

class Utf8DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8DecodeTest, NextGivesEachCodePointOrOneErrorPerMalformedByte) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(DecodeAll(c.bytes), c.expected);
}

TEST_P(Utf8DecodeTest, ValidityAndCountAgreeWithDecoding) {
    const DecodeCase& c = GetParam();
    bool allGood = true;
    // The text is valid only if no expected result is an error, so the empty text counts as valid.
    for (const auto& r : c.expected) allGood = allGood && r.has_value();
    EXPECT_EQ(utf8::IsValid(c.bytes), allGood);
    // Errors count as well: a cut-off three-byte sequence followed by "a" gives two errors and one
    // letter, so 3.
    EXPECT_EQ(utf8::Count(c.bytes), c.expected.size());
}

TEST_P(Utf8DecodeTest, OffsetsAndBackspaceStopOnTheBoundariesNextStepsOver) {
    const std::string& text = GetParam().bytes;
    const std::vector<std::size_t> bounds = Boundaries(text);
    for (std::size_t k = 0; k < bounds.size(); ++k) {
        // The last k equals the number of results and must give the length of the text.
        EXPECT_EQ(utf8::OffsetOf(text, k), bounds[k]) << "code point " << k;
        if (k > 0) {
            // Stepping back has to undo exactly one Next, also across bad bytes. For a whole
            // three-byte character and a stray continuation the boundaries are 0, 3, 4, so 4 leads
            // to 3 and 3 to 0.
            EXPECT_EQ(utf8::PreviousBoundary(text, bounds[k]), bounds[k - 1]) << "before byte " << bounds[k];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Utf8DecodeTest, ::testing::ValuesIn(DecodeCases()), quor::test::ByName());

TEST(Utf8Test, NextAtTheEndReportsNothingAndStays) {
    std::size_t i = 2;
    // The end gives the same empty result as a malformed byte; only the unmoved index tells them
    // apart, so a loop has to test the index first. An index already past the end is left as it
    // is, not pulled back.
    EXPECT_EQ(utf8::Next("ab", i), kBad);
    EXPECT_EQ(i, 2u);
    i = 7;
    EXPECT_EQ(utf8::Next("ab", i), kBad);
    EXPECT_EQ(i, 7u);
}

TEST(Utf8Test, ASequenceCutByTheEndOfTheViewIsMalformed) {
    // The bytes after the view complete the sequence; they must not be read.
    const std::string whole = "\xE4\xB8\xAD\xF0\x9F\x98\x80";
    const std::string_view cut(whole.data(), 2);
    EXPECT_EQ(DecodeAll(cut), (std::vector<std::optional<char32_t>>{kBad, kBad}));
    EXPECT_FALSE(utf8::IsValid(std::string_view(whole.data(), 6)));
    // Six bytes hold one whole three-byte character and three of the four bytes of the next, so
    // the count is 1 + 3 = 4.
    EXPECT_EQ(utf8::Count(std::string_view(whole.data(), 6)), 4u);
    EXPECT_EQ(utf8::PreviousBoundary(std::string_view(whole.data(), 6), 6), 5u);
}

TEST(Utf8Test, AppendWritesTheShortestFormAndReplacesWhatIsNotAScalarValue) {
    struct Case {
        char32_t cp;
        std::string bytes;
    };
    // The values sit at both edges of each encoded length. Surrogates and anything above 0x10FFFF
    // come out as EF BF BD, the encoding of U+FFFD.
    const Case cases[] = {
        {0x00, std::string(1, '\0')},
        {0x41, "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x4E2D, "\xE4\xB8\xAD"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
        {0xFFFFFFFF, "\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        // The text already there shows that Append adds to the string and does not overwrite it.
        std::string out = "x";
        utf8::Append(out, c.cp);
        EXPECT_EQ(out, "x" + c.bytes) << std::hex << "U+" << static_cast<unsigned long>(c.cp);
    }
}

TEST(Utf8Test, EveryScalarValueSurvivesAppendThenNext) {
    std::size_t failures = 0;
    // Stops after five failures, so a broken encoder does not flood the log with over a million
    // messages.
    for (char32_t cp = 0; cp <= 0x10FFFF && failures < 5; ++cp) {
        // Append replaces surrogates with U+FFFD, so they could not come back unchanged.
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        std::string s;
        utf8::Append(s, cp);
        std::size_t i = 0;
        const auto back = utf8::Next(s, i);
        // Comparing the index with the length also catches extra bytes after a correctly decoded
        // value.
        if (back != cp || i != s.size()) {
            ++failures;
            ADD_FAILURE() << std::hex << "U+" << static_cast<unsigned long>(cp);
        }
    }
}

TEST(Utf8Test, OffsetsAndBackspaceWalkWholeCharacters) {
    const std::string text =
        "a\xE4\xB8\xAD\xF0\x9F\x98\x80"
        "b";  // a 中 😀 b
    // The characters take 1, 3, 4 and 1 bytes; the fifth entry is the end of the text, and larger
    // counts stop there too.
    const std::size_t starts[] = {0, 1, 4, 8, 9};
    for (std::size_t n = 0; n < 5; ++n) EXPECT_EQ(utf8::OffsetOf(text, n), starts[n]) << n;
    EXPECT_EQ(utf8::OffsetOf(text, 100), text.size());

    EXPECT_EQ(utf8::PreviousBoundary(text, 9), 8u);
    EXPECT_EQ(utf8::PreviousBoundary(text, 8), 4u);
    EXPECT_EQ(utf8::PreviousBoundary(text, 4), 1u);
    EXPECT_EQ(utf8::PreviousBoundary(text, 1), 0u);
    EXPECT_EQ(utf8::PreviousBoundary(text, 0), 0u);
    EXPECT_EQ(utf8::PreviousBoundary(text, 100), 8u) << "past the end counts from the end";
    EXPECT_EQ(utf8::PreviousBoundary("", 0), 0u);
}

TEST(Utf8Test, BackspaceOverMalformedBytesTakesOneByteAtATime) {
    // A cut-off sequence just before the end must not swallow the whole character in front of it.
    const std::string text = "\xE4\xB8\xAD\xE4\xB8";  // 中 then a cut-off 中
    // The lead at byte 3 needs three bytes but has two, so each of them is its own step. Only from
    // 3 does a step cross the whole character, back to 0.
    EXPECT_EQ(utf8::PreviousBoundary(text, 5), 4u);
    EXPECT_EQ(utf8::PreviousBoundary(text, 4), 3u);
    EXPECT_EQ(utf8::PreviousBoundary(text, 3), 0u);
    // More continuation bytes than any sequence holds.
    const std::string run = "\xF0\x9F\x98\x80\x80";
    // The first four bytes form one character, which leaves the fifth a stray: 5 goes to 4, then 4
    // to 0.
    EXPECT_EQ(utf8::PreviousBoundary(run, 5), 4u);
    EXPECT_EQ(utf8::PreviousBoundary(run, 4), 0u);
}

}  // namespace
