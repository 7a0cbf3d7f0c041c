// The four fixed cell styles of exported tables and how each one is applied to a writer format.
//
// ExcelStyles owns the style table: for every Style it knows the horizontal alignment, the border
// line on all four sides, the fill colour (an index of the standard indexed palette), whether the
// cell is locked, and the font size and weight. ExcelIO calls Update_Style once per style used in a
// workbook; the table itself is also readable (LookOf) so that tools can describe a style.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct lxw_format;  // the writer library's cell format (cell style and font in one object)

namespace Quor::Tools {

class ExcelStyles {
  public:
    enum class Style : std::uint8_t {
        首行标题 = 0,    // header row
        首列标题 = 1,    // header column
        左对齐正文 = 2,  // body, left-aligned
        居中正文 = 3,    // body, centred
    };

    enum class Horizontal : std::uint8_t { Left, Centre };
    enum class BorderLine : std::uint8_t { Thin, Medium, Thick };

    // What one style sets on a cell. Every style also centres vertically, fills solid and wraps text.
    struct Look {
        Horizontal horizontal;
        BorderLine border;       // the same line on all four sides
        std::uint8_t fillIndex;  // standard indexed palette
        bool locked;
        double fontSize;  // points
        bool bold;
    };

    // The table row of a style; a style of 4 or more raises ExcelError (NotImplemented).
    static const Look& LookOf(Style style);

    // Applies the style's look to a fresh writer format (cell style and font together).
    // A style of 4 or more raises ExcelError (NotImplemented) and leaves the format untouched.
    static void Update_Style(Style style, lxw_format* format);

    // Name table: the member name ("首行标题", ...) or nullptr for a value without a member.
    static const char* StyleName(Style style);
    // Parses a member name; none for an unknown name.
    static std::optional<Style> StyleFromName(std::string_view name);

    // RGB (0xRRGGBB) of an index of the standard indexed palette (8..63); none outside it.
    static std::optional<std::uint32_t> PaletteRgb(std::uint8_t index);

    static constexpr int kStyleCount = 4;
};

}  // namespace Quor::Tools
