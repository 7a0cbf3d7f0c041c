#include "tools/excel/ExcelIO.h"

#include <sys/stat.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "tools/excel/ExcelError.h"
#include "tools/excel/XlsxReader.h"

namespace Quor::Tools {

// Sections: paths, texts, column sizing, writing, reading, number text.

namespace {

using Style = ExcelStyles::Style;

// ---------------------------------------------------------------------------------------------
// Paths

// True when the text holds nothing but white space (ASCII, no-break and ideographic spaces).
bool IsBlank(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || (c >= '\t' && c <= '\r')) {
            i += 1;
        } else if (text.substr(i, 2) == "\xC2\xA0") {
            i += 2;
        } else if (text.substr(i, 3) == "\xE3\x80\x80") {
            i += 3;
        } else {
            return false;
        }
    }
    return true;
}

void CheckPath(const char* operation, const std::string& path) {
    const std::string op = std::string("<") + operation + "> error,reason:";
    if (IsBlank(path)) throw ExcelError(ExcelErrorKind::BadPath, op + "path is null or empty.");
    // Only the presence of the text is checked, so "table.xlsx.bak" passes.
    if (path.find(".xlsx") == std::string::npos) {
        throw ExcelError(ExcelErrorKind::BadPath, op + "path is not contains \".xlsx\".");
    }
}

// A file created beside the target that is removed again unless it was moved into place.
class TempFile {
  public:
    explicit TempFile(const std::string& target) {
        std::string pattern = target + ".tmp-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        const int fd = ::mkstemp(buffer.data());
        if (fd < 0) {
            throw ExcelError(ExcelErrorKind::FileAccess, "<Write> error,reason:cannot create '" + target +
                                                             "': " + std::strerror(errno) + ".");
        }
        // mkstemp makes the file private; give it the mode a newly created file would get, or the
        // mode of the file it replaces.
        struct stat existing {};
        mode_t mode = 0;
        if (::stat(target.c_str(), &existing) == 0) {
            mode = existing.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        ::fchmod(fd, mode);
        ::close(fd);
        path_.assign(buffer.data());
    }
    ~TempFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& path() const { return path_; }

    void MoveTo(const std::string& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0) {
            throw ExcelError(ExcelErrorKind::FileAccess, "<Write> error,reason:cannot replace '" + target +
                                                             "': " + std::strerror(errno) + ".");
        }
        path_.clear();
    }

  private:
    std::string path_;
};

// Writing through a symbolic link replaces the file it points to, not the link.
std::string ResolveTarget(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec)) return path;
    const auto resolved = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : resolved.string();
}

// ---------------------------------------------------------------------------------------------
// Texts

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Spreadsheet readers decode "_xHHHH_" in stored text as the character HHHH, and the writer library
// stores the text as it stands. A text that holds such a sequence literally gets its underscore
// stored as "_x005F_", which readers decode back to the underscore, so the text reads back unchanged.
std::string ProtectLiteralEscapes(const std::string& text) {
    if (text.find("_x") == std::string::npos) return text;
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool escape = i + 7 <= text.size() && text[i] == '_' && text[i + 1] == 'x' &&
                            IsHex(text[i + 2]) && IsHex(text[i + 3]) && IsHex(text[i + 4]) &&
                            IsHex(text[i + 5]) && text[i + 6] == '_';
        out += escape ? std::string("_x005F_") : std::string(1, text[i]);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Column sizing. The writer library cannot measure text, so widths are estimated: a column is as
// wide as its longest line, counted in characters of the default 11-point font, with East Asian
// wide characters counting double and the cell's font size and weight scaling the count.

bool IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

double TextWidth(std::string_view text, const ExcelStyles::Look& look) {
    double widest = 0;
    double line = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = engine::utf8::Next(text, i).value_or(engine::utf8::kReplacement);
        if (cp == '\n') {
            line = 0;
            continue;
        }
        line += IsWide(cp) ? 2.0 : 1.0;
        widest = std::max(widest, line);
    }
    const double scale = look.fontSize / 11.0 * (look.bold ? 1.1 : 1.0);
    return widest * scale;
}

constexpr double kColumnPadding = 2.0;
constexpr double kMaxColumnWidth = 255.0;

// ---------------------------------------------------------------------------------------------
// Writing

struct WorkbookDeleter {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};
using WorkbookPtr = std::unique_ptr<lxw_workbook, WorkbookDeleter>;

std::string CellWhere(const MyExcel::MySheet& sheet, const MyExcel::MyCell& cell) {
    return "(page " + sheet.SheetName() + ":" + std::to_string(cell.m_row) + "," +
           std::to_string(cell.m_column) + ")";
}

void WriteSheet(lxw_workbook* workbook, const MyExcel::MySheet& sheet, std::int32_t freezeColumn,
                std::map<Style, lxw_format*>& formats) {
    const std::string op = "<Write> error,reason:";
    if (sheet.SheetName().empty())
        throw ExcelError(ExcelErrorKind::BadContent, op + "a sheet has an empty name.");
    const lxw_error nameCheck = workbook_validate_sheet_name(workbook, sheet.SheetName().c_str());
    if (nameCheck != LXW_NO_ERROR) {
        throw ExcelError(
            ExcelErrorKind::BadContent,
            op + "sheet name '" + sheet.SheetName() + "' cannot be used: " + lxw_strerror(nameCheck) + ".");
    }
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.SheetName().c_str());
    if (worksheet == nullptr) {
        throw ExcelError(ExcelErrorKind::WriterFailure, op + "cannot add sheet '" + sheet.SheetName() + "'.");
    }
    if (freezeColumn > 0) worksheet_freeze_panes(worksheet, 0, static_cast<lxw_col_t>(freezeColumn));

    std::map<std::int32_t, double> widths;
    for (const auto& [key, cell] : sheet.Cells()) {
        if (cell.m_row >= XlsxReader::kMaxRows || cell.m_column >= XlsxReader::kMaxColumns) {
            throw ExcelError(ExcelErrorKind::BadContent,
                             op + "cell " + CellWhere(sheet, cell) + " lies outside the sheet (at most " +
                                 std::to_string(XlsxReader::kMaxRows) + " rows and " +
                                 std::to_string(XlsxReader::kMaxColumns) + " columns).");
        }
        if (!engine::utf8::IsValid(cell.m_data)) {
            throw ExcelError(ExcelErrorKind::BadContent,
                             op + "cell " + CellWhere(sheet, cell) + " holds text that is not valid UTF-8.");
        }
        // One format per style for the whole workbook: the format holds both the cell style and
        // the font, and sharing it keeps large tables under the format's limit of cell styles.
        lxw_format*& format = formats[cell.m_style];
        if (format == nullptr) {
            ExcelStyles::LookOf(cell.m_style);  // an unknown style fails before the format exists
            format = workbook_add_format(workbook);
            if (format == nullptr)
                throw ExcelError(ExcelErrorKind::WriterFailure, op + "cannot add a cell format.");
            ExcelStyles::Update_Style(cell.m_style, format);
        }
        const std::string stored = ProtectLiteralEscapes(cell.m_data);
        const lxw_error written =
            worksheet_write_string(worksheet, static_cast<lxw_row_t>(cell.m_row),
                                   static_cast<lxw_col_t>(cell.m_column), stored.c_str(), format);
        if (written != LXW_NO_ERROR) {
            throw ExcelError(
                ExcelErrorKind::WriterFailure,
                op + "cell " + CellWhere(sheet, cell) + " cannot be written: " + lxw_strerror(written) + ".");
        }
        double& width = widths[cell.m_column];
        width = std::max(width, TextWidth(cell.m_data, ExcelStyles::LookOf(cell.m_style)));
    }
    // Rows keep the default height (wrapped text makes a reader grow them); columns fit their texts.
    for (const auto& [column, width] : widths) {
        const auto col = static_cast<lxw_col_t>(column);
        worksheet_set_column(worksheet, col, col, std::min(width + kColumnPadding, kMaxColumnWidth), nullptr);
    }
}

// ---------------------------------------------------------------------------------------------
// Reading

std::string CellText(const std::string& sheetName, const XlsxCell& cell) {
    const std::string where =
        "cell " + XlsxReader::CellReference(cell.row, cell.column) + " of sheet '" + sheetName + "'";
    switch (cell.kind) {
        case XlsxCellKind::String:
            return cell.value;
        // A blank cell carries only formatting; it reads as an empty text so that empty texts
        // written by ExcelIO (stored as formatted blanks) come back as they were written.
        case XlsxCellKind::Blank:
            return std::string();
        case XlsxCellKind::Number: {
            std::string_view digits = cell.value;
            while (!digits.empty() && (digits.front() == ' ' || digits.front() == '+'))
                digits.remove_prefix(1);
            while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
            double value = 0;
            const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            if (digits.empty() || result.ec != std::errc() || result.ptr != digits.data() + digits.size() ||
                !std::isfinite(value)) {
                throw ExcelError(ExcelErrorKind::BadContent, "<Read> error,reason:" + where +
                                                                 " holds a bad number '" + cell.value + "'.");
            }
            return ExcelIO::NumberText(value);
        }
        case XlsxCellKind::Boolean:
            if (cell.value == "1" || cell.value == "true") return "True";
            if (cell.value == "0" || cell.value == "false") return "False";
            throw ExcelError(
                ExcelErrorKind::BadContent,
                "<Read> error,reason:" + where + " holds a bad truth value '" + cell.value + "'.");
        case XlsxCellKind::Formula:
        case XlsxCellKind::Error:
            break;
    }
    throw ExcelError(ExcelErrorKind::UnsupportedCell, "<Read> error,reason:" + where + " is a " +
                                                          XlsxCellKindName(cell.kind) + " cell (" +
                                                          cell.value + "), which cannot be imported.");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// ExcelIO

void ExcelIO::Write(const std::string& path, std::int32_t freezeColumn, const MyExcel& myExcel) {
    CheckPath("Write", path);
    const std::string op = "<Write> error,reason:";
    if (freezeColumn < 0 || freezeColumn >= XlsxReader::kMaxColumns) {
        throw ExcelError(ExcelErrorKind::BadPath, op + "freezeColumn " + std::to_string(freezeColumn) +
                                                      " is outside 0.." +
                                                      std::to_string(XlsxReader::kMaxColumns - 1) + ".");
    }
    // The writer library would add a default sheet of its own; a workbook needs at least one.
    if (myExcel.SheetCount() == 0)
        throw ExcelError(ExcelErrorKind::BadContent, op + "the workbook has no sheet.");

    const std::string target = ResolveTarget(path);
    TempFile temp(target);
    WorkbookPtr workbook(workbook_new(temp.path().c_str()));
    if (!workbook) throw ExcelError(ExcelErrorKind::WriterFailure, op + "cannot start a workbook.");

    std::map<Style, lxw_format*> formats;
    myExcel.Foreach_Sheet(
        [&](const MyExcel::MySheet& sheet) { WriteSheet(workbook.get(), sheet, freezeColumn, formats); });

    // Closing writes the package and frees the workbook whatever the outcome.
    const lxw_error closed = workbook_close(workbook.release());
    if (closed != LXW_NO_ERROR) {
        throw ExcelError(closed == LXW_ERROR_CREATING_XLSX_FILE ? ExcelErrorKind::FileAccess
                                                                : ExcelErrorKind::WriterFailure,
                         op + "cannot write '" + path + "': " + lxw_strerror(closed) + ".");
    }
    temp.MoveTo(target);
    engine::Log::Info("Excel: write success.");
}

void ExcelIO::Read(const std::string& path, MyExcel& myExcel) {
    CheckPath("Read", path);
    XlsxReader reader(path);  // the archive closes when the reader goes, on every path
    MyExcel result;
    for (std::size_t index = 0; index < reader.SheetCount(); ++index) {
        MyExcel::MySheet& sheet = result.Get_Sheet(reader.SheetName(index));
        std::vector<XlsxCell> cells = reader.ReadSheet(index);
        // Rows top to bottom, cells left to right, whatever order the file stores them in.
        std::stable_sort(cells.begin(), cells.end(), [](const XlsxCell& a, const XlsxCell& b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        });
        for (const XlsxCell& cell : cells) {
            sheet.Add_Datas({cell.row, cell.column, CellText(sheet.SheetName(), cell), Style::首行标题});
        }
    }
    engine::Log::Info("Excel: read success.");
    myExcel = result;
}

// ---------------------------------------------------------------------------------------------
// Number text

std::string ExcelIO::NumberText(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    // Shortest round-trip digits in scientific form: "-d.ddde+XX".
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const auto e = text.find('e');
    const bool negative = text.front() == '-';
    std::string digits;
    for (char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
        if (c != '.') digits += c;
    }
    int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());

    std::string out = negative ? "-" : "";
    if (exponent >= 15 || exponent < -4) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (exponent < 0) {
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits + std::string(whole - digits.size(), '0');
        } else {
            out += digits.substr(0, whole) + "." + digits.substr(whole);
        }
    }
    return out;
}

}  // namespace Quor::Tools
