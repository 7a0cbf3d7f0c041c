/*
 * Formats numbers and composite strings without going through the locale or binary rounding. Each
 * entry point packs its value into a Number, whose Decimal holds the digits; Format then sends it
 * to Standard for patterns such as "F2" and to CustomFormat for the rest. Both work on copies of
 * the Decimal, shifting its exponent to scale and rounding digits as text. FormatCompositeArgs
 * parses the braces and calls back into the same entry points through FormatArg::ToString.
 */
#include "engine/text/Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "engine/core/Utf8.h"

// Sections:
//   1. Decimal: a number as a digit string, made exactly from binary floating point, and rounding
//   2. Standard formats (F, D, N, G, E, P, X, R)
//   3. Custom formats ("0.##", "#,##0", "0%", sections separated by ';')
//   4. Entry points and composite formatting

namespace engine::text {

namespace {

// ============================================================================================
// 1. Decimal
// ============================================================================================

// value = (negative ? -1 : 1) * 0.d1d2d3... * 10^exponent. No leading or trailing zero digits; an empty
// digit string is zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    // Places the point relative to the digits: 1250 is "125" with exponent 4, and 0.05 is "5" with
    // exponent -1.
    int exponent = 0;

    bool zero() const { return digits.empty(); }
    // Number of digits before the decimal point (0 for values below 1).
    int integerDigits() const { return exponent > 0 ? exponent : 0; }
};

// Restores the digit rules after a change. A leading zero moves the point, so the exponent drops
// with it: "0050" with exponent 4 becomes "5" with exponent 2, still 50. Trailing zeros go without
// touching the exponent. A value of only zeros also loses its sign, so there is no negative zero.
void Trim(Decimal& d) {
    size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.exponent = 0;
        d.negative = false;
        return;
    }
    d.exponent -= static_cast<int>(first);
    d.digits.erase(0, first);
    size_t last = d.digits.find_last_not_of('0');
    d.digits.erase(last + 1);
}

// Keeps the first `keep` digits, rounding half away from zero on what is dropped.
void RoundDigits(Decimal& d, int keep) {
    // A negative count means even the first digit lies below the rounding place: 0.004 to one
    // decimal gives keep = -1 and becomes zero. A count of 0 goes on, because the first digit can
    // still round up, as 0.5 to no decimals becomes 1.
    if (keep < 0) {
        d = {};
        return;
    }
    if (static_cast<size_t>(keep) >= d.digits.size()) return;
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        // Carries through nines. For 9.96 kept to 2 digits, "99" turns into "00".
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            // The carry ran off the front, so a new leading 1 is added and the exponent grows:
            // 9.96 becomes "100" with exponent 2, which Trim shortens to "1", that is 10.
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[static_cast<size_t>(i)];
        }
    }
    // Needed after the carry, which leaves zeros at the end, and when dropping digits left zeros
    // or nothing at all.
    Trim(d);
}

// Rounds to `decimals` digits after the decimal point.
void RoundDecimals(Decimal& d, int decimals) {
    if (d.zero()) return;
    // Digits to keep are those before the point plus the decimals: 1.25 to one decimal has
    // exponent 1, keeps 2 digits and becomes 1.3.
    RoundDigits(d, d.exponent + decimals);
}

// The exact digits of |v| from printf (glibc prints the exact binary value), `precision` digits after the
// first, split into digit string and exponent.
void PrintDigits(double v, int precision, std::string& digits, int& exponent) {
    // The extra 32 bytes hold the first digit, the point, the exponent and the terminator.
    std::vector<char> buf(static_cast<size_t>(precision) + 32);
    std::snprintf(buf.data(), buf.size(), "%.*e", precision, std::fabs(v));
    const char* p = buf.data();
    digits.clear();
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits.push_back(*p);
    // printf counts the exponent from d.ddd and Decimal from 0.ddd, hence the + 1: 1250 prints as
    // 1.25e+03 and gets exponent 4.
    exponent = (*p == 'e') ? std::atoi(p + 1) + 1 : 1;
}

// |v| rounded half away from zero to `significant` digits, from its exact binary value.
Decimal FromBinary(double v, int significant) {
    Decimal d;
    if (v == 0 || !std::isfinite(v)) return d;
    d.negative = std::signbit(v);
    int exponent = 0;
    // For 7 significant digits this yields 32, so the tail checked below is 25 digits long.
    PrintDigits(v, significant + 24, d.digits, exponent);
    // printf rounded the tail itself; that only matters when what we drop looks like an exact half, so
    // then look at every digit of the value.
    auto tail = std::string_view(d.digits).substr(static_cast<size_t>(significant));
    // A 5 followed only by zeros may be a true half, or a value just under it that printf rounded
    // up. 1101 digits are more than any double has, so the second print settles which it is.
    if (!tail.empty() && tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string_view::npos)
        PrintDigits(v, 1100, d.digits, exponent);
    d.exponent = exponent;
    RoundDigits(d, significant);
    return d;
}

Decimal FromUnsigned(uint64_t v, bool negative) {
    Decimal d;
    // Zero arrives as "0" and is emptied by Trim, which also clears the sign.
    d.digits = std::to_string(v);
    d.exponent = static_cast<int>(d.digits.size());
    d.negative = negative;
    Trim(d);
    return d;
}

Decimal FromSigned(int64_t v) {
    // Negating as unsigned keeps the smallest int64_t in range; its magnitude, 2^63, does not fit
    // in the signed type.
    uint64_t magnitude = v < 0 ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    return FromUnsigned(magnitude, v < 0);
}

// The shortest digits that read back as the same value (float or double).
Decimal Shortest(double v, bool single) {
    // 9 digits are enough to identify every float and 17 every double, so the loop ends with a
    // match at the latest there.
    int maxDigits = single ? 9 : 17;
    for (int p = 1; p <= maxDigits; ++p) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*e", p - 1, v);
        // A float has to be read back as a float: 0.1f matches after one digit, while as a double
        // it would need many more.
        bool same =
            single ? std::strtof(buf, nullptr) == static_cast<float>(v) : std::strtod(buf, nullptr) == v;
        if (same || p == maxDigits) {
            Decimal d;
            d.negative = std::signbit(v);
            int exponent = 0;
            PrintDigits(v, p - 1, d.digits, exponent);
            d.exponent = exponent;
            Trim(d);
            return d;
        }
    }
    return {};
}

// What is being formatted: its decimal at display precision and what kind of number it came from.
struct Number {
    // For floating point this is already rounded to 7 or 15 significant digits; code that needs
    // more goes back to `binary`.
    Decimal value;
    enum class Type { Integer, Float, Double } type = Type::Integer;
    double binary = 0;     // the original value, for "R"
    uint64_t rawBits = 0;  // two's complement bits of an integer, for "X"
    // Width of the source integer, used by Hex to cut off sign extension.
    int bits = 64;
    bool special = false;  // NaN or infinity
    bool isNaN = false;
};

std::string Special(const Number& n) {
    if (n.isNaN) return "NaN";
    return n.binary < 0 ? "-Infinity" : "Infinity";
}

// ============================================================================================
// 2. Standard formats
// ============================================================================================

// Integer part digits of d (at least "0"), without grouping.
std::string IntegerPart(const Decimal& d) {
    // Digits may end before the point does: "125" with exponent 4 is filled up with a zero to
    // "1250".
    if (d.exponent <= 0 || d.zero()) return "0";
    std::string s = d.digits.substr(0, std::min(d.digits.size(), static_cast<size_t>(d.exponent)));
    s.append(static_cast<size_t>(d.exponent) - s.size(), '0');
    return s;
}

// Exactly `count` digits after the decimal point.
std::string FractionPart(const Decimal& d, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        // Negative for the zeros that follow the point: 0.05 has exponent -1, so three decimals
        // read indexes -1, 0 and 1 and give "050".
        int index = d.exponent + i;  // digit index of the i-th decimal
        s.push_back(index >= 0 && static_cast<size_t>(index) < d.digits.size()
                        ? d.digits[static_cast<size_t>(index)]
                        : '0');
    }
    return s;
}

std::string Group(const std::string& integer) {
    std::string out;
    int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i) {
        out.push_back(integer[static_cast<size_t>(i)]);
        // Counts the digits still to come, so commas are placed from the right: 1234567 gets one
        // with 6 left and one with 3 left.
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
    return out;
}

std::string Fixed(Decimal d, int decimals, bool grouping) {
    RoundDecimals(d, decimals);
    // The sign is decided after rounding, so -0.004 with two decimals prints "0.00" and not
    // "-0.00".
    std::string s = d.negative && !d.zero() ? "-" : "";
    std::string integer = IntegerPart(d);
    s += grouping ? Group(integer) : integer;
    if (decimals > 0) s += "." + FractionPart(d, decimals);
    return s;
}

// Pads only the digits, not the sign: exponent 7 with three digits and a plus sign gives "E+007".
std::string ExponentText(int e, char letter, int minDigits, bool plusSign) {
    std::string s(1, letter);
    if (e < 0)
        s.push_back('-');
    else if (plusSign)
        s.push_back('+');
    std::string digits = std::to_string(std::abs(e));
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    return s + digits;
}

// d.ddd E+xxx with `decimals` digits after the point (all significant digits when trimming).
std::string Scientific(Decimal d, int decimals, char letter, int minExpDigits, bool trimZeros) {
    // One digit stands before the point, so one more than `decimals` is kept: 1250 with two
    // decimals gives "1.25E+003".
    if (!d.zero()) RoundDigits(d, decimals + 1);
    std::string s = d.negative && !d.zero() ? "-" : "";
    int e = d.zero() ? 0 : d.exponent - 1;
    std::string digits = d.digits.empty() ? "0" : d.digits;
    s.push_back(digits[0]);
    std::string rest = digits.substr(1);
    if (!trimZeros && static_cast<int>(rest.size()) < decimals)
        rest.append(static_cast<size_t>(decimals) - rest.size(), '0');
    if (!rest.empty()) s += "." + rest;
    return s + ExponentText(e, letter, minExpDigits, true);
}

// General: positional unless the exponent is below -5 or at least the precision.
std::string General(Decimal d, int precision, char letter) {
    if (d.zero()) return "0";
    // Rounding comes before the choice of notation because a carry can raise the exponent:
    // 9999999.6 at precision 7 becomes 1E+07.
    RoundDigits(d, precision);
    int e = d.exponent - 1;
    // Exponent -4 is still positional, so 0.0001 stays as it is, while 0.00001 becomes "1E-05".
    bool plain = e > -5 && e < precision;
    if (!plain) return Scientific(d, precision - 1, letter, 2, true);
    std::string s = d.negative ? "-" : "";
    s += IntegerPart(d);
    // Zero or less when the number is whole, which leaves out the point.
    int decimals = static_cast<int>(d.digits.size()) - d.exponent;
    if (decimals > 0) s += "." + FractionPart(d, decimals);
    return s;
}

std::string Hex(const Number& n, int minDigits, bool upper) {
    uint64_t v = n.rawBits;
    // An 8-bit -1 is stored as 64 one bits and is cut to "FF" here. Width 64 skips the mask
    // because shifting by 64 is undefined.
    if (n.bits < 64) v &= (uint64_t{1} << n.bits) - 1;
    const char* table = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string s;
    // Runs at least once, so zero prints "0".
    do {
        s.insert(s.begin(), table[v & 15]);
        v >>= 4;
    } while (v);
    if (static_cast<int>(s.size()) < minDigits) s.insert(0, static_cast<size_t>(minDigits) - s.size(), '0');
    return s;
}

// True when `format` is a standard format: one letter and at most two digits.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty() || format.size() > 3) return false;
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    // -1 tells Standard that no precision was given, which differs from an explicit 0 for F, N, P
    // and E.
    precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char ch : format.substr(1)) {
            if (ch < '0' || ch > '9') return false;
            precision = precision * 10 + (ch - '0');
        }
    }
    letter = c;
    return true;
}

std::string Standard(const Number& n, char letter, int precision, std::string_view format) {
    char upper = static_cast<char>(letter >= 'a' ? letter - 32 : letter);
    bool integer = n.type == Number::Type::Integer;
    // NaN and infinity under X and D go on to the switch, where the whole-number check throws
    // FormatError.
    if (n.special && upper != 'X' && upper != 'D') return Special(n);
    switch (upper) {
        case 'F':
            return Fixed(n.value, precision < 0 ? 2 : precision, false);
        case 'N':
            return Fixed(n.value, precision < 0 ? 2 : precision, true);
        case 'P': {
            Decimal d = n.value;
            // Multiplies by 100 by moving the point, so no binary error creeps in: 0.125 gives
            // "12.50%". Zero keeps exponent 0.
            if (!d.zero()) d.exponent += 2;
            return Fixed(d, precision < 0 ? 2 : precision, false) + "%";
        }
        case 'E':
            return Scientific(n.value, precision < 0 ? 6 : precision, letter == 'e' ? 'e' : 'E', 3, false);
        case 'G': {
            // 20 digits hold any 64-bit integer, so integers are never rounded by the default.
            int defaultPrecision = n.type == Number::Type::Float    ? 7
                                   : n.type == Number::Type::Double ? 15
                                                                    : 20;
            int p = precision <= 0 ? defaultPrecision : precision;
            // A whole float below 1e15 shows every digit it has (12345678, not 12345680 or 1.234568E+07).
            if (precision <= 0 && n.type == Number::Type::Float && std::fabs(n.binary) < 1e15 &&
                n.binary == std::trunc(n.binary))
                return Fixed(FromBinary(n.binary, 17), 0, false);
            return General(n.value, p, letter == 'g' ? 'e' : 'E');
        }
        case 'R': {
            if (integer) return General(n.value, 20, 'E');
            bool single = n.type == Number::Type::Float;
            // Starts from the original value, as the digits in n.value may be too few to read back
            // the same number.
            return General(Shortest(n.binary, single), single ? 9 : 17, 'E');
        }
        case 'D': {
            if (!integer) throw FormatError("format \"" + std::string(format) + "\" needs a whole number");
            std::string digits = IntegerPart(n.value);
            // The minus sign is not counted in the width: -5 with D3 gives "-005".
            if (precision > 0 && static_cast<int>(digits.size()) < precision)
                digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
            return (n.value.negative ? "-" : "") + digits;
        }
        case 'X':
            if (!integer) throw FormatError("format \"" + std::string(format) + "\" needs a whole number");
            return Hex(n, precision, letter == 'X');
        default:
            throw FormatError("unknown number format \"" + std::string(format) + "\"");
    }
}

// ============================================================================================
// 3. Custom formats
// ============================================================================================

// Splits at ';' outside quotes and escapes.
std::vector<std::string_view> Sections(std::string_view format) {
    std::vector<std::string_view> out;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            // Steps over the escaped character, so "\;" does not split.
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            out.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last piece is added even when empty, so the result has at least one section. The views
    // point into `format` and must not outlive it.
    out.push_back(format.substr(start));
    return out;
}

struct CustomPattern {
    int integerPlaceholders = 0;
    // Counts from the first '0' to the last integer placeholder: "#0##" needs at least 3 digits.
    int minIntegerDigits = 0;
    int maxDecimals = 0;
    int minDecimals = 0;
    bool grouping = false;
    int scale = 0;  // power of ten: +2 per '%', +3 per '‰', -3 per scaling comma
    bool hasPlaceholder = false;
};

// First pass over a section: it collects the digit counts and the scale that Custom must know
// before it writes anything. Quotes and escapes are skipped by the same rules as in Custom, and
// the two have to stay in step or placeholders would be counted differently from how they are
// filled.
CustomPattern Analyse(std::string_view s) {
    CustomPattern p;
    bool afterPoint = false;
    int firstZero = -1;
    int pendingCommas = 0;  // commas right after the last integer placeholder
    char quote = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            continue;
        }
        if (c == '0' || c == '#') {
            p.hasPlaceholder = true;
            if (afterPoint) {
                ++p.maxDecimals;
                // The last '0' sets the minimum: "0.0#" has one required decimal of two, "0.0#0"
                // requires all three.
                if (c == '0') p.minDecimals = p.maxDecimals;
            } else {
                // A comma turns into grouping only once another integer placeholder follows;
                // commas still pending at the point or the end divide by 1000 each. "#,##0,,"
                // groups and scales by -6, so 1234567890 prints "1,235".
                if (pendingCommas > 0) p.grouping = true;
                pendingCommas = 0;
                if (c == '0' && firstZero < 0) firstZero = p.integerPlaceholders;
                ++p.integerPlaceholders;
            }
        } else if (c == '.') {
            if (!afterPoint) {
                afterPoint = true;
                p.scale -= 3 * pendingCommas;
                pendingCommas = 0;
            }
        } else if (c == ',') {
            if (!afterPoint && p.integerPlaceholders > 0) ++pendingCommas;
        } else if (c == '%') {
            p.scale += 2;
        } else if (s.substr(i, 3) == "\xE2\x80\xB0") {  // per mille sign
            p.scale += 3;
            // The sign takes three bytes in UTF-8; the loop steps over the first one.
            i += 2;
        }
    }
    if (!afterPoint) p.scale -= 3 * pendingCommas;
    p.minIntegerDigits = firstZero < 0 ? 0 : p.integerPlaceholders - firstZero;
    return p;
}

// Scales and rounds the value, lays it out as an integer and a fraction string, then walks the
// section again and fills the placeholders from them. Other characters are copied as they are. The
// caller decides through `writeSign` whether a minus may appear.
std::string Custom(Decimal value, std::string_view section, bool writeSign) {
    CustomPattern p = Analyse(section);
    // Scaling has to come before rounding: 0.125 with "0%" is rounded as 12.5 and gives "13%".
    if (!value.zero()) value.exponent += p.scale;
    RoundDecimals(value, p.maxDecimals);

    // Empty for values below 1, so "#.##" prints 0.5 as ".5"; a '0' placeholder brings the zero
    // back through the padding below.
    std::string integer = value.exponent > 0 && !value.zero() ? IntegerPart(value) : "";
    if (static_cast<int>(integer.size()) < p.minIntegerDigits)
        integer.insert(0, static_cast<size_t>(p.minIntegerDigits) - integer.size(), '0');
    std::string fraction = FractionPart(value, p.maxDecimals);
    while (static_cast<int>(fraction.size()) > p.minDecimals && fraction.back() == '0') fraction.pop_back();

    std::string out;
    if (writeSign && value.negative && !value.zero()) out.push_back('-');
    const int n = static_cast<int>(integer.size());
    int placeholder = 0;  // integer placeholders seen so far
    int decimal = 0;      // decimal placeholders seen so far
    bool afterPoint = false;
    auto emitDigit = [&](int index) {  // digit `index` of the integer string, with its group separator
        out.push_back(integer[static_cast<size_t>(index)]);
        int left = n - 1 - index;
        if (p.grouping && left > 0 && left % 3 == 0) out.push_back(',');
    };
    char quote = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                out.push_back(c);
            continue;
        }
        if (c == '\\') {
            if (i + 1 < section.size()) out.push_back(section[++i]);
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            continue;
        }
        if (c == '0' || c == '#') {
            if (afterPoint) {
                if (decimal < static_cast<int>(fraction.size()))
                    out.push_back(fraction[static_cast<size_t>(decimal)]);
                ++decimal;
            } else {
                // Placeholder k (from the left) holds digit k - (placeholders - n); the first placeholder
                // also takes every digit that has no placeholder of its own.
                int index = placeholder - (p.integerPlaceholders - n);
                // For 1234567 in "0-00" the first index is 0 - (3 - 7) = 4, so digits 0 to 3 are
                // written first and the result is "12345-67".
                if (placeholder == 0)
                    for (int k = 0; k < index; ++k) emitDigit(k);
                // The index is negative when there are more placeholders than digits; such a '#'
                // writes nothing.
                if (index >= 0 && index < n) emitDigit(index);
                ++placeholder;
            }
        } else if (c == '.') {
            if (!afterPoint) {
                afterPoint = true;
                // The point disappears with an empty fraction: 3 in "0.##" prints "3".
                if (!fraction.empty()) out.push_back('.');
            } else {
                out.push_back(c);
            }
        } else if (c == ',') {
            // group separators and scaling commas are not written
        } else {
            // Percent and per mille signs also end up here as text; their scaling was done above.
            out.push_back(c);
        }
    }
    return out;
}

std::string CustomFormat(const Number& n, std::string_view format) {
    if (n.special) return Special(n);
    auto sections = Sections(format);
    Decimal v = n.value;
    if (sections.size() == 1) return Custom(v, sections[0], true);
    // Two sections: positive and zero; negative. Three: positive; negative; zero. An empty section falls
    // back to the first.
    std::string_view chosen = sections[0];
    bool sign = false;
    // There are at least two sections by now, so index 1 exists. The section brings its own
    // marking and the sign is cleared: -1.5 with "0.0;(0.0)" gives "(1.5)".
    if (v.negative && !sections[1].empty()) {
        chosen = sections[1];
        v.negative = false;
    } else if (v.negative) {
        // The first section was not written for negatives, so it needs the minus put in front.
        sign = true;
    } else if (v.zero() && sections.size() >= 3 && !sections[2].empty()) {
        chosen = sections[2];
    }
    return Custom(v, chosen, sign);
}

// ============================================================================================
// 4. Entry points
// ============================================================================================

std::string Format(const Number& n, std::string_view format) {
    char letter = 0;
    int precision = -1;
    if (format.empty()) return Standard(n, 'G', -1, "G");
    // A lone letter that Standard does not know throws there; it is not treated as literal text.
    if (ParseStandard(format, letter, precision)) return Standard(n, letter, precision, format);
    return CustomFormat(n, format);
}

Number FromFloating(double v, Number::Type type) {
    Number n;
    n.type = type;
    n.binary = v;
    if (!std::isfinite(v)) {
        n.special = true;
        n.isNaN = std::isnan(v);
        return n;
    }
    // Short enough to hide binary noise, so the double 0.1 has the single digit "1"; decimals
    // asked for beyond this precision print as zeros.
    n.value = FromBinary(v, type == Number::Type::Float ? 7 : 15);
    return n;
}

}  // namespace

std::string FormatNumber(double value, std::string_view format) {
    return Format(FromFloating(value, Number::Type::Double), format);
}

std::string FormatNumber(float value, std::string_view format) {
    // Widening to double is exact; the type tag is what keeps float precision and float parsing in
    // use.
    return Format(FromFloating(value, Number::Type::Float), format);
}

std::string FormatInteger(int64_t value, int bits, std::string_view format) {
    Number n;
    n.value = FromSigned(value);
    // Sign extension fills the upper bits of a negative value; Hex later cuts them to `bits`.
    n.rawBits = static_cast<uint64_t>(value);
    n.bits = bits;
    n.binary = static_cast<double>(value);
    return Format(n, format);
}

std::string FormatUnsigned(uint64_t value, int bits, std::string_view format) {
    Number n;
    n.value = FromUnsigned(value, false);
    n.rawBits = value;
    n.bits = bits;
    n.binary = static_cast<double>(value);
    return Format(n, format);
}

std::string FormatArg::ToString(std::string_view format) const {
    switch (kind_) {
        case Kind::Text:
            // Text and Bool arguments ignore the format.
            return std::string(text_);
        case Kind::Signed:
            return FormatInteger(signed_, bits_, format);
        case Kind::Unsigned:
            return FormatUnsigned(unsigned_, bits_, format);
        case Kind::Float:
            return FormatNumber(float_, format);
        case Kind::Double:
            return FormatNumber(double_, format);
        case Kind::Bool:
            return bool_ ? "True" : "False";
    }
    return {};
}

// Copies literal text and replaces each item in a single pass from left to right. Doubled braces
// stand for one brace. A malformed item throws FormatError, so no partial result is returned.
std::string FormatCompositeArgs(std::string_view format, const FormatArg* args, size_t count) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    const size_t n = format.size();
    // Always throws, and the code after each call depends on that.
    auto fail = [&](const std::string& why) {
        throw FormatError("bad composite format \"" + std::string(format) + "\": " + why);
    };
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            fail("a lone '}' at " + std::to_string(i));
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}
        ++i;
        size_t index = 0;
        size_t digitsStart = i;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<size_t>(format[i] - '0');
            // Checked per digit, so a long run of digits is stopped well before the number could
            // overflow; the alignment below is guarded the same way.
            if (index > 1000000) fail("argument index too large");
            ++i;
        }
        if (i == digitsStart) fail("'{' without an argument index at " + std::to_string(digitsStart - 1));
        while (i < n && format[i] == ' ') ++i;
        int alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') ++i;
            bool negative = false;
            if (i < n && format[i] == '-') {
                negative = true;
                ++i;
            }
            size_t start = i;
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                alignment = alignment * 10 + (format[i] - '0');
                if (alignment > 100000) fail("alignment too large");
                ++i;
            }
            if (i == start) fail("alignment without digits");
            if (negative) alignment = -alignment;
            while (i < n && format[i] == ' ') ++i;
        }
        std::string_view itemFormat;
        if (i < n && format[i] == ':') {
            size_t start = ++i;
            // The item format ends at the first '}', even inside quotes, so a custom format cannot
            // contain that character.
            while (i < n && format[i] != '}') {
                if (format[i] == '{') fail("'{' inside a format item");
                ++i;
            }
            itemFormat = format.substr(start, i - start);
        }
        if (i >= n || format[i] != '}') fail("unclosed format item");
        ++i;
        // Tested before args is read; with no arguments even {0} fails here.
        if (index >= count)
            fail("argument {" + std::to_string(index) + "} but only " + std::to_string(count) + " given");
        std::string text = args[index].ToString(itemFormat);
        // Alignment counts characters (UTF-8 code points, a malformed byte as one, as it is shown),
        // not bytes.
        const int length = static_cast<int>(utf8::Count(text));
        // Positive alignment pads on the left, negative on the right: "{0,6:F1}" with 2.5 has
        // length 3 and gets 3 spaces in front. Text longer than the width is not cut.
        int pad = std::abs(alignment) - length;
        if (pad > 0 && alignment > 0) out.append(static_cast<size_t>(pad), ' ');
        out += text;
        if (pad > 0 && alignment < 0) out.append(static_cast<size_t>(pad), ' ');
    }
    return out;
}

}  // namespace engine::text
