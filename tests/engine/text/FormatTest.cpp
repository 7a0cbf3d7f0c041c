// Number and composite formatting: standard and custom formats, rounding, float precision, errors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/text/Format.h"

using engine::text::FormatComposite;
using engine::text::FormatError;
using engine::text::FormatNumber;

namespace {

// The value must stay a float: its type picks the FormatNumber overload and with it the 7-digit
// rule. Stored as a double, 0.1f would carry its binary noise along.
struct FloatCase {
    float value;
    const char* format;
    const char* expected;
};

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

// Values are widened to 64 bits, so this table cannot show how a negative 32-bit number looks in
// hex; that is checked on its own below the loop.
struct IntCase {
    int64_t value;
    const char* format;
    const char* expected;
};

// A float is read at 7 significant digits before it is rounded, so binary noise never shows.
TEST(FormatNumberTest, FloatsUseSevenSignificantDigits) {
    // Without a format, small values switch to an exponent between 0.0001 and 0.00001. Ties round
    // away from zero, so 2.25f with "f1" gives 2.3.
    const FloatCase cases[] = {
        {0.1f, "", "0.1"},
        {0.1f + 0.2f, "", "0.3"},
        {1.f / 3.f, "", "0.3333333"},
        {-0.5f, "", "-0.5"},
        {100.f, "", "100"},
        {0.0001f, "", "0.0001"},
        {0.00001f, "", "1E-05"},
        {1.5e-7f, "G", "1.5E-07"},
        {12345678.f, "", "12345678"},  // whole numbers keep all their digits, no exponent
        {1e10f, "", "10000000000"},
        {1e20f, "", "1E+20"},
        {123.456f, "G4", "123.5"},
        {0.35f, "f1", "0.4"},  // exact binary value is 0.34999999...; 7 digits give 0.35
        {2.675f, "f2", "2.68"},
        {0.125f * 100, "0.##", "12.5"},
        {0.1f * 100, "0.##", "10"},
        {33.333333f, "0.##", "33.33"},
        {0.5f * 100, "f0", "50"},
        {1.15f, "f1", "1.2"},
        {2.25f, "f1", "2.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
}

TEST(FormatNumberTest, DoublesUseFifteenDigitsAndRoundHalfAwayFromZero) {
    // Rounding works on the 15-digit decimal value, not on the binary one: 1.005 is stored
    // slightly below 1.005, reads as 1.005 at 15 digits and so becomes 1.01. "R" skips that step
    // and prints as many digits as are needed to get the same double back, which is why a widened
    // 0.1f shows its noise. "F" without a count means two decimals.
    const DoubleCase cases[] = {
        {0.1 + 0.2, "", "0.3"},
        {123456789012345.0, "", "123456789012345"},
        {1e15, "", "1E+15"},
        {1e-5, "", "1E-05"},
        {2.5, "f0", "3"},
        {3.5, "f0", "4"},
        {-2.5, "f0", "-3"},
        {0.125, "f2", "0.13"},
        {1.005, "f2", "1.01"},
        {-0.4, "f0", "0"},  // no negative zero
        {-0.001, "0.##", "0"},
        {59.99, "f0", "60"},
        {9.96, "f1", "10.0"},
        {0.0, "f2", "0.00"},
        {1234.5678, "F", "1234.57"},
        {1234.5678, "N2", "1,234.57"},
        {-1234567.891, "N1", "-1,234,567.9"},
        {1234.5678, "E2", "1.23E+003"},
        {1234.5678, "e3", "1.235e+003"},
        {0.125, "P1", "12.5%"},
        {0.1, "R", "0.1"},
        {static_cast<double>(0.1f), "R", "0.10000000149011612"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
}

TEST(FormatNumberTest, CustomFormats) {
    // A '0' always prints a digit, while a '#' prints one only if it is significant, so 0.0 with
    // "#.##" gives an empty string. Semicolons separate the formats for positive, negative and
    // zero values. A negative section gets the number without its sign, so -1.234 shows as (1.23).
    // A '%' multiplies by 100 first: 0.256 becomes 25.6%.
    const DoubleCase cases[] = {
        {12.5, "0.##", "12.5"},
        {12.0, "0.##", "12"},
        {0.005, "0.##", "0.01"},
        {0.004, "0.##", "0"},
        {3.14159, "0.#", "3.1"},
        {0.0, "#.##", ""},
        {0.5, "#.##", ".5"},
        {42, "000", "042"},
        {1234, "#", "1234"},
        {1234.5, "#,##0.0", "1,234.5"},
        {1234567, "#,#", "1,234,567"},
        {1234567, "0,,", "1"},  // scaling commas divide by 1000 each
        {0.5, "0%", "50%"},
        {0.256, "0.#%", "25.6%"},
        {7.5, "0.00 'pts'", "7.50 pts"},
        {7, "\\#0", "#7"},
        {-1.234, "0.00;(0.00)", "(1.23)"},
        {1.234, "0.00;(0.00)", "1.23"},
        {0, "0;-0;zero", "zero"},
        {-5, "0;;zero", "-5"},  // an empty negative section uses the first one with a sign
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
}

TEST(FormatNumberTest, Integers) {
    // The count after "d" or "x" is a minimum: 5 is padded to 05, 123 keeps its three digits, and
    // a minus sign is not counted. The smallest int64_t has no positive counterpart, so simply
    // negating it would overflow, and the largest would lose digits if it went through a double.
    const IntCase cases[] = {
        {5, "d2", "05"},
        {-5, "D2", "-05"},
        {123, "d2", "123"},
        {0, "d", "0"},
        {5, "f1", "5.0"},
        {5, "", "5"},
        {1234567, "N0", "1,234,567"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {15, "0.##", "15"},
        {std::numeric_limits<int64_t>::min(), "", "-9223372036854775808"},
        {std::numeric_limits<int64_t>::max(), "N0", "9,223,372,036,854,775,807"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
    // Hex of a negative number shows the two's complement of its own width.
    EXPECT_EQ(FormatNumber(int32_t{-1}, "X"), "FFFFFFFF");
    EXPECT_EQ(FormatNumber(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    // This value lies above the int64_t range; taken through a signed type it would print as -1.
    EXPECT_EQ(FormatNumber(uint64_t{18446744073709551615u}), "18446744073709551615");
}

// NaN and the infinities ignore the format and print as words.
TEST(FormatNumberTest, SpecialValues) {
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "f2"), "NaN");
    EXPECT_EQ(FormatNumber(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "0.##"), "-Infinity");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::denorm_min(), "f2"), "0.00");
    // At 15 digits the largest double reads 1.79769313486232E+308, which is above the double
    // range, so the rounded digits must not be turned back into a double on the way.
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::max(), "E3"), "1.798E+308");
}

// A format that does not suit the value and an unknown letter both end in FormatError, never in
// some default text. "d2" and "X" are fine for the integers above and fail here because 5.5 is not
// one.
TEST(FormatNumberTest, MalformedFormatsThrow) {
    EXPECT_THROW(FormatNumber(5.5f, "d2"), FormatError);  // "d" needs a whole number
    EXPECT_THROW(FormatNumber(5.5, "X"), FormatError);
    EXPECT_THROW(FormatNumber(5.5, "Z"), FormatError);
    EXPECT_THROW(FormatNumber(5, "K1"), FormatError);
}

// Each argument is formatted by the rules of its own type, so a float keeps its 7 digits and a
// bool prints as True, not 1. An item may appear more than once, as {0} does in "{0}{1}{0}".
TEST(FormatCompositeTest, FillsItemsWithTheirFormats) {
    EXPECT_EQ(FormatComposite("{0}/{1:f1}", 3, 2.25f), "3/2.3");
    EXPECT_EQ(FormatComposite("{0:d2}:{1:d2}", 5, 7), "05:07");
    EXPECT_EQ(FormatComposite("战斗用时：{0:d2}:{1:d2}", 4, 59), "战斗用时：04:59");
    EXPECT_EQ(FormatComposite("剩余{0}/{1}", 0, 5), "剩余0/5");
    EXPECT_EQ(FormatComposite("{0:0.##}%", 0.125f * 100), "12.5%");
    EXPECT_EQ(FormatComposite("{0:f0}% OFF", 0.5f * 100), "50% OFF");
    EXPECT_EQ(FormatComposite("●您一共获得了{0:f1}秒无敌", 3.25), "●您一共获得了3.3秒无敌");
    EXPECT_EQ(FormatComposite("{0}{1}{0}", "a", std::string("b")), "aba");
    EXPECT_EQ(FormatComposite("{0}", true), "True");
    EXPECT_EQ(FormatComposite("{0}", 0.1f), "0.1");
    EXPECT_EQ(FormatComposite("no items"), "no items");
}

// Doubled braces stand for one literal brace, so "{{0}}" is text and not an item. A positive width
// pads on the left and a negative one on the right: "ab" in 5 columns gets three spaces.
TEST(FormatCompositeTest, BracesAndAlignment) {
    EXPECT_EQ(FormatComposite("{{0}} is {0}", 1), "{0} is 1");
    EXPECT_EQ(FormatComposite("a}}b{{"), "a}b{");
    EXPECT_EQ(FormatComposite("[{0,5}|{0,-5}]", "ab"), "[   ab|ab   ]");
    // The number format is applied before the padding: 2.0 becomes "2.0", three characters, and
    // one space fills the width of 4.
    EXPECT_EQ(FormatComposite("[{0,4:f1}]", 2.0), "[ 2.0]");
    EXPECT_EQ(FormatComposite("[{0,3}]", "中"), "[  中]");  // counted in characters, not bytes
}

// The cases are an index without an argument, an item that is never closed, a lone closing brace,
// an index that is not a number, an empty index and a comma without a width. The last one has an
// item but no arguments at all.
TEST(FormatCompositeTest, MalformedFormatsThrow) {
    EXPECT_THROW(FormatComposite("{1}", 1), FormatError);
    EXPECT_THROW(FormatComposite("{0", 1), FormatError);
    EXPECT_THROW(FormatComposite("x}", 1), FormatError);
    EXPECT_THROW(FormatComposite("{a}", 1), FormatError);
    EXPECT_THROW(FormatComposite("{}", 1), FormatError);
    EXPECT_THROW(FormatComposite("{0,}", 1), FormatError);
    EXPECT_THROW(FormatComposite("{0}"), FormatError);
}

}  // namespace
