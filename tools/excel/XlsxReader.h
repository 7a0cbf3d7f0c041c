// Reads the sheets and cells of an .xlsx workbook as they are stored, before any conversion.
//
// XlsxReader opens the package (XlsxArchive), follows the package relationships to the workbook,
// lists its sheets in workbook order and loads the shared strings; ReadSheet then yields every
// stored cell of one sheet with its kind and raw value. ExcelIO::Read builds on it and decides
// which kinds it accepts. Malformed XML, broken references and impossible positions raise
// ExcelError naming the part or the cell, never crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/excel/XlsxArchive.h"

namespace Quor::Tools {

enum class XlsxCellKind { Number, String, Boolean, Formula, Blank, Error };

// "numeric", "string", "boolean", "formula", "blank", "error".
const char* XlsxCellKindName(XlsxCellKind kind);

struct XlsxCell {
    std::int32_t row = 0;  // from 0
    std::int32_t column = 0;
    XlsxCellKind kind = XlsxCellKind::Blank;
    // Number: the stored decimal text; String: the text with shared/inline/rich runs resolved;
    // Boolean: "0" or "1" as stored; Formula: the formula; Error: the error code ("#DIV/0!"); Blank: "".
    std::string value;
    std::uint32_t styleIndex = 0;  // index into the cell formats of xl/styles.xml
};

class XlsxReader {
  public:
    // Opens the file and reads the workbook part, its relationships and the shared strings.
    explicit XlsxReader(const std::string& path);

    std::size_t SheetCount() const { return sheets_.size(); }
    const std::string& SheetName(std::size_t index) const { return sheets_.at(index).name; }
    // The package part of the sheet ("xl/worksheets/sheet1.xml"); empty for a sheet without cells
    // of its own, such as a chart sheet.
    const std::string& SheetPart(std::size_t index) const { return sheets_.at(index).part; }

    // Every stored cell of the sheet, in file order.
    std::vector<XlsxCell> ReadSheet(std::size_t index) const;

    // Any part of the package as bytes (styles, themes, ...), for tools that look deeper.
    std::string ReadPart(const std::string& partName) const { return archive_.Read(partName); }

    // "A1" style reference of a zero-based position.
    static std::string CellReference(std::int32_t row, std::int32_t column);

    static constexpr std::int32_t kMaxRows = 1048576;
    static constexpr std::int32_t kMaxColumns = 16384;

  private:
    struct SheetEntry {
        std::string name;
        std::string part;
    };

    XlsxArchive archive_;
    std::vector<SheetEntry> sheets_;
    std::vector<std::string> sharedStrings_;
};

}  // namespace Quor::Tools
