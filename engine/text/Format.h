// .NET-style number and composite text formatting: "f1", "d2", "N0", "0.##", "{0}/{1:f1}".
//
// Game texts are written in the composite form of .NET ("剩余{0}/{1}", "{0:f0}% OFF", "{0:d2}:{1:d2}")
// and numbers are shown with its standard ("F", "D", "N", "G", "E", "P", "X", "R") and custom ("0.##",
// "#,##0.0", "0%", "pos;neg;zero") format strings, for the invariant / Chinese culture ('.' decimal
// point, ',' group separator, "n%" percent). These free functions are used by every layer that builds
// texts; they keep no state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::text {

class FormatError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// ---- Numbers ----
// Rounding works as in the game's original runtime: a number is first taken at the display precision of
// its type (7 significant digits for a float, 15 for a double, every digit for an integer), and that
// decimal is then rounded half away from zero to what the format asks for; so 0.35f with "f1" gives
// "0.4" and 2.5 with "f0" gives "3". A value that rounds to zero never shows a minus sign.
// An empty format is the general text ("G"): at most 7 significant digits for a float (15 for a double),
// with an exponent below 0.0001 and from 1E+07 (1E+15 for a double) on, except that a whole float below
// 1e15 prints all its digits (12345678, not 1.234568E+07).
// Malformed formats (an unknown standard letter, "D" or "X" for a fractional type, an unclosed or stray
// brace, an argument index beyond the list) throw FormatError, as .NET throws FormatException.
std::string FormatNumber(double value, std::string_view format = {});
std::string FormatNumber(float value, std::string_view format = {});
std::string FormatInteger(int64_t value, int bits, std::string_view format = {});
std::string FormatUnsigned(uint64_t value, int bits, std::string_view format = {});

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) std::string
    FormatNumber(T value, std::string_view format = {}) {
    if constexpr (std::is_signed_v<T>)
        return FormatInteger(static_cast<int64_t>(value), static_cast<int>(sizeof(T) * 8), format);
    else
        return FormatUnsigned(static_cast<uint64_t>(value), static_cast<int>(sizeof(T) * 8), format);
}

// ---- Composite formatting ----
// One argument of FormatComposite: a text, a whole number (with its width in bits, for "X"), a float, a
// double or a bool ("True" / "False"). It refers to the caller's text, so it lives only for the call.
class FormatArg {
  public:
    enum class Kind { Text, Signed, Unsigned, Float, Double, Bool };

    FormatArg(const char* s) : kind_(Kind::Text), text_(s ? s : "") {}  // NOLINT: implicit on purpose
    FormatArg(const std::string& s) : kind_(Kind::Text), text_(s) {}    // NOLINT
    FormatArg(std::string_view s) : kind_(Kind::Text), text_(s) {}      // NOLINT
    FormatArg(float v) : kind_(Kind::Float), float_(v) {}               // NOLINT
    FormatArg(double v) : kind_(Kind::Double), double_(v) {}            // NOLINT
    FormatArg(bool v) : kind_(Kind::Bool), bool_(v) {}                  // NOLINT
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) FormatArg(T v)
        : bits_(static_cast<int>(sizeof(T) * 8)) {  // NOLINT
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            signed_ = v;
        } else {
            kind_ = Kind::Unsigned;
            unsigned_ = v;
        }
    }

    Kind kind() const { return kind_; }
    // The argument written with `format` (ignored for texts and bools).
    std::string ToString(std::string_view format) const;

  private:
    Kind kind_ = Kind::Text;
    std::string_view text_;
    int64_t signed_ = 0;
    uint64_t unsigned_ = 0;
    float float_ = 0;
    double double_ = 0;
    bool bool_ = false;
    int bits_ = 64;
};

// Replaces every "{index[,alignment][:format]}" of `format` by the argument written with that format,
// right-aligned in `alignment` characters (left-aligned when negative). "{{" and "}}" are literal braces.
std::string FormatCompositeArgs(std::string_view format, const FormatArg* args, size_t count);

template <class... Args>
std::string FormatComposite(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatCompositeArgs(format, nullptr, 0);
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatCompositeArgs(format, list, sizeof...(Args));
    }
}

}  // namespace engine::text
