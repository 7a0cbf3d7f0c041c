/*
 * Holds the looks and names of the styles in two arrays indexed by the style value, plus the
 * colour palette. Update_Style fetches a row through LookOf and turns it into libxlsxwriter format
 * calls, translating the border and fill on the way. LookOf throws for an unknown style, whereas
 * the name and palette lookups report a miss through an empty result.
 */
#include "tools/excel/ExcelStyles.h"

#include <xlsxwriter.h>

#include <array>
#include <string>

#include "tools/excel/ExcelError.h"

namespace Quor::Tools {

namespace {

using Style = ExcelStyles::Style;
using Look = ExcelStyles::Look;
using H = ExcelStyles::Horizontal;
using B = ExcelStyles::BorderLine;

// Indexed by the Style value.
constexpr std::array<Look, ExcelStyles::kStyleCount> kLooks = {{
    {H::Centre, B::Thick, 31, true, 14.0, true},  // 首行标题: light cornflower blue
    {H::Left, B::Medium, 57, true, 14.0, true},   // 首列标题: sea green
    {H::Left, B::Thin, 9, false, 12.0, false},    // 左对齐正文: white
    {H::Centre, B::Thin, 9, false, 12.0, false},  // 居中正文: white
}};

// Must keep the order of the Style values, because StyleFromName casts a position straight back to
// a Style. A missing entry would be a null pointer, which that comparison cannot take.
constexpr std::array<const char*, ExcelStyles::kStyleCount> kNames = {
    "首行标题",
    "首列标题",
    "左对齐正文",
    "居中正文",
};

// The standard indexed palette of the spreadsheet format, indices 8 to 63.
constexpr std::array<std::uint32_t, 56> kPalette = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,  // 8..15
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,  // 16..23
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,  // 24..31
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,  // 32..39
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,  // 40..47
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,  // 48..55
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,  // 56..63
};

std::uint8_t BorderOf(B line) {
    switch (line) {
        case B::Thin:
            return LXW_BORDER_THIN;
        case B::Medium:
            return LXW_BORDER_MEDIUM;
        case B::Thick:
            return LXW_BORDER_THICK;
    }
    // Covers a value outside the enumerators.
    return LXW_BORDER_THIN;
}

}  // namespace

const Look& ExcelStyles::LookOf(Style style) {
    const auto index = static_cast<std::size_t>(style);
    if (index >= kLooks.size()) {
        throw ExcelError(ExcelErrorKind::NotImplemented, "<Update_Style> error,reason:style " +
                                                             std::to_string(index) + " is not implemented.");
    }
    return kLooks[index];
}

void ExcelStyles::Update_Style(Style style, lxw_format* format) {
    // Looked up before the null test, so an unknown style raises its error even when no format is
    // given.
    const Look& look = LookOf(style);
    if (format == nullptr) return;

    format_set_align(format, look.horizontal == H::Centre ? LXW_ALIGN_CENTER : LXW_ALIGN_LEFT);
    // Adds to the previous call and does not replace it, since the library keeps horizontal and
    // vertical alignment apart.
    format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
    format_set_border(format, BorderOf(look.border));
    // The writer stores colours as RGB; the palette index is translated through the standard palette,
    // which is what a reader shows for that index.
    format_set_pattern(format, LXW_PATTERN_SOLID);
    // In a solid pattern the foreground colour is the one that fills the cell. Fill index 57, for
    // example, becomes 0x339966.
    format_set_fg_color(format, static_cast<lxw_color_t>(PaletteRgb(look.fillIndex).value_or(0xFFFFFF)));
    format_set_text_wrap(format);
    // A new format starts out locked, so only the unlocked case needs a call.
    if (!look.locked) format_set_unlocked(format);
    format_set_font_size(format, look.fontSize);
    if (look.bold) format_set_bold(format);
}

const char* ExcelStyles::StyleName(Style style) {
    const auto index = static_cast<std::size_t>(style);
    return index < kNames.size() ? kNames[index] : nullptr;
}

std::optional<ExcelStyles::Style> ExcelStyles::StyleFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) return static_cast<Style>(i);
    }
    return std::nullopt;
}

std::optional<std::uint32_t> ExcelStyles::PaletteRgb(std::uint8_t index) {
    if (index < 8 || index > 63) return std::nullopt;
    // The table starts at index 8, hence the shift: 8 reads entry 0 and 63 reads entry 55, the
    // last one.
    return kPalette[index - 8];
}

}  // namespace Quor::Tools
